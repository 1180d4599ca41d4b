#pragma once
// The request packets of the login flow, each built into its own byte buffer with the packet's length
// (fixed forms take it from the packet-length table), the bytes no field covers left at zero and texts
// zero-terminated within their width. SendRequest hands a buffer to the connection and wipes it.
//
// The password field of 0x0064 goes out unchanged for most services, and the enciphered forms use the
// protocol's fixed key: both are what the account servers expect, and both are obfuscation, not
// protection.
#include <cstdint>
#include <string>
#include <vector>

class CConnection;
class CharacterRecord;
struct CommandLineAccountRecord;

using RequestBytes = std::vector<std::uint8_t>;

// Request ids.
enum : int {
  kReqLogin = 0x0064,
  kReqCharSelect = 0x0066,
  kReqKeepAlive = 0x0187,
  kReqClientTypeAnswer = 0x01BF,
  kReqSalt = 0x01DB,
  kReqDigestLogin = 0x01DD,
  kReqSecondPasswordBlock = 0x023B,
  kReqCharServerEnter = 0x0275,
  kReqDigestLoginJp = 0x027C,
  kReqRenameConfirm = 0x028F,
  kReqLoginWithAddress = 0x02B0,
  kReqMapServerEnter = 0x0436,
  kReqMapStateChoice = 0x0841,
  kReqCharDelete = 0x098F,
  kReqNextPage = 0x09A1,
  kReqCharCreate = 0x0A39,
  kReqLoginCommandLine = 0x0B01,
};

// The client-type byte of the login requests, by service type and server type.
int GetClientType(int serviceType, int serverType);

// The login request that follows the account server's connect: 0x0B01 for service types 14 and 20,
// else 0x01DB when a password-encryption flag is set, else 0x02B0 for service types 0, 12 and 18, else
// 0x0064.
int ChooseLoginRequest(int serviceType, bool passwordEncrypt);

// The fallback texts of 0x02B0 when the local address cannot be found and for the adapter address
// (no hardware identity leaves the machine).
extern const char kFallbackLocalIp[];
extern const char kAdapterAddressText[];

// The first IPv4 address of this machine's host name as dotted text, or kFallbackLocalIp while it is
// not known. The address is looked up without waiting for the resolver: StartLocalIpv4LookUp starts the
// look-up ahead of the request (the login mode's start), LocalIpv4Text takes its answer when it has
// come (starting the look-up when none was). An answer, once had, is kept for the run; a failed look-up
// is tried again by the next start.
void StartLocalIpv4LookUp();
std::string LocalIpv4Text();
// Forgets the answer and gives up a pending look-up (tests).
void ResetLocalIpv4LookUp();

// `account` and `password` are the login mode's 64-byte fields.
RequestBytes BuildLoginRequest(std::int32_t version, const char* account, const char* password,
                               int serviceType, int clientType);
RequestBytes BuildLoginWithAddress(std::int32_t version, const char* account, const char* password,
                                   int clientType, const std::string& localIp, int loginPath);
// Takes the command-line account and password while its login is pending (and clears the flag).
RequestBytes BuildLoginCommandLine(std::int32_t version, const char* account, const char* password,
                                   CommandLineAccountRecord& commandLine, int clientType);
RequestBytes BuildSaltRequest();
// The digest login answering a salt: 0x027C for service type 2, else 0x01DD. The digest runs over the
// salt then the password text, or the password first with `passwordFirst`.
RequestBytes BuildDigestLogin(int serviceType, std::int32_t version, const char* account,
                              const char* password, const std::uint8_t* salt, int saltLength,
                              bool passwordFirst, int clientType);
RequestBytes BuildCharServerEnter(std::int32_t accountId, std::int32_t loginId1, std::int32_t loginId2,
                                  int sex, const std::uint8_t installationId[16]);
RequestBytes BuildCharSelect(int slot);
RequestBytes BuildCharCreate(const CharacterRecord& newChar, int slot);
// The text is cut to 127 bytes; the packet is 8 bytes plus its length.
RequestBytes BuildCharDelete(std::int32_t charId, const char* text);
RequestBytes BuildMapServerEnter(std::int32_t accountId, std::int32_t charId, std::int32_t loginId1,
                                 std::uint32_t time, int sex);
RequestBytes BuildKeepAlive(std::int32_t accountId);
RequestBytes BuildMapStateChoice(int slot, int mapState);
RequestBytes BuildClientTypeAnswer();
RequestBytes BuildRenameConfirm(std::int32_t charId);
RequestBytes BuildNextPageRequest();
RequestBytes BuildSecondPasswordBlock(int value2, std::int32_t first, std::int32_t second);

// Sends the bytes and wipes them once the connection has copied them.
void SendRequest(CConnection& connection, RequestBytes& bytes);

// The 16 bytes the character-server enter request carries where the original client sent a digest of
// the network adapter: a random value made once per installation and kept in the registry, so that the
// server can tell installations apart without any hardware identity leaving the machine. `mode` is
// accepted for the original call's shape and not used.
void GetEncryptMACAddress(std::uint8_t out[16], int mode);
// Forgets the value kept for this run (tests; the registry keeps its own copy).
void ResetInstallationIdCache();
