#include "login/LoginRequests.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <random>

#include "core/ClientInfo.h"
#include "core/CommandLine.h"
#include "core/nlib/NIPAddr.h"
#include "net/Aes.h"
#include "net/CharacterRecord.h"
#include "net/Connection.h"
#include "net/Md5.h"
#include "net/PacketBytes.h"
#include "net/PasswordBlock.h"
#include "net/Rijndael.h"
#include "platform/api/Registry.h"
#include "platform/api/Sockets.h"

const char kFallbackLocalIp[] = "111.111.111.111";
const char kAdapterAddressText[] = "111111111111";

namespace {

// A fixed-length request of `id`, zero-filled, its id written.
RequestBytes Fixed(int id) {
  RequestBytes bytes(static_cast<std::size_t>(CConnection::GetPacketSize(id)), 0);
  PutU16(bytes.data(), 0, static_cast<std::uint32_t>(id));
  return bytes;
}

// Copies a text of a field of at least `width` bytes into a packet field of `width` bytes: the bytes up
// to its terminator (at most `width`), zero behind.
void PutText(RequestBytes& bytes, std::size_t at, std::size_t width, const char* text) {
  std::memset(bytes.data() + at, 0, width);
  if (text) std::memcpy(bytes.data() + at, text, strnlen(text, width));
}

// The first `width` bytes of a text as a zero-padded work buffer (for a cipher or the digest).
template <std::size_t N>
void TakeText(std::array<std::uint8_t, N>& out, const char* text) {
  out.fill(0);
  if (text) std::memcpy(out.data(), text, strnlen(text, N));
}

}  // namespace

int GetClientType(int serviceType, int serverType) {
  // {test server (1), pk server (5), other servers}
  static const int kTable[21][3] = {
      {2, 0, 0},    {14, 0, 1},   {9, 28, 3},  {4, 0, 4},   {5, 0, 5},   {7, 29, 7},  {13, 34, 12},
      {18, 27, 15}, {16, 0, 16},  {17, 0, 17}, {20, 0, 20}, {21, 0, 21}, {22, 0, 22}, {23, 0, 23},
      {25, 0, 25},  {33, 32, 26}, {2, 0, 0},   {2, 0, 30},  {2, 0, 31},  {35, 0, 35}, {36, 0, 36},
  };
  const int column = serverType == 1 ? 0 : serverType == 5 ? 1 : 2;
  if (serviceType < 0 || serviceType > 20) return column == 0 ? 2 : 0;
  return kTable[serviceType][column];
}

int ChooseLoginRequest(int serviceType, bool passwordEncrypt) {
  if (serviceType == 14 || serviceType == 20) return kReqLoginCommandLine;
  if (passwordEncrypt) return kReqSalt;
  if (serviceType == 0 || serviceType == 12 || serviceType == 18) return kReqLoginWithAddress;
  return kReqLogin;
}

namespace {

// The look-up of this machine's own address: started ahead of the login request and read when the
// request is built, so that building it never waits for the resolver. An answer, once had, stays for
// the run.
struct LocalAddressLookUp {
  std::unique_ptr<plat::IHostLookUp> pending;
  std::string dotted;
};

LocalAddressLookUp& LocalAddress() {
  static LocalAddressLookUp lookUp;
  return lookUp;
}

// Takes the pending look-up's answer when it has come.
void CollectLocalIpv4() {
  LocalAddressLookUp& local = LocalAddress();
  if (!local.pending) return;
  std::uint32_t address = 0;
  const plat::LookUpStatus status = local.pending->Poll(&address);
  if (status == plat::LookUpStatus::kPending) return;
  local.pending.reset();
  if (status == plat::LookUpStatus::kResolved) local.dotted = NIPAddr::ToText(address);
}

}  // namespace

void StartLocalIpv4LookUp() {
  LocalAddressLookUp& local = LocalAddress();
  CollectLocalIpv4();
  if (!local.dotted.empty() || local.pending) return;
  std::string host;
  if (!plat::Sockets().HostName(&host) || host.empty()) return;
  local.pending = plat::Sockets().StartLookUp(host);
  // A numeric name or an answer at hand is taken at once.
  CollectLocalIpv4();
}

std::string LocalIpv4Text() {
  StartLocalIpv4LookUp();
  const LocalAddressLookUp& local = LocalAddress();
  return local.dotted.empty() ? std::string(kFallbackLocalIp) : local.dotted;
}

void ResetLocalIpv4LookUp() {
  LocalAddress() = LocalAddressLookUp();
}

RequestBytes BuildLoginRequest(std::int32_t version, const char* account, const char* password,
                               int serviceType, int clientType) {
  RequestBytes b = Fixed(kReqLogin);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(version));
  PutText(b, 6, 24, account);
  std::array<std::uint8_t, 24> plain;
  TakeText(plain, password);
  if (serviceType == 7) {
    EncryptLoginFieldAes(plain.data(), b.data() + 30, 24);
  } else if (serviceType == 4) {
    EncryptLoginField192(plain.data(), b.data() + 30);
  } else {
    std::memcpy(b.data() + 30, plain.data(), plain.size());
  }
  WipeSecret(plain.data(), plain.size());
  PutU8(b.data(), 54, static_cast<std::uint32_t>(clientType));
  return b;
}

RequestBytes BuildLoginWithAddress(std::int32_t version, const char* account, const char* password,
                                   int clientType, const std::string& localIp, int loginPath) {
  RequestBytes b = Fixed(kReqLoginWithAddress);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(version));
  PutText(b, 6, 24, account);
  std::array<std::uint8_t, 24> plain;
  TakeText(plain, password);
  EncryptLoginFieldAes(plain.data(), b.data() + 30, 24);
  WipeSecret(plain.data(), plain.size());
  PutU8(b.data(), 54, static_cast<std::uint32_t>(clientType));
  PutFieldText(b.data(), 55, 16, localIp);
  PutFieldText(b.data(), 71, 13, kAdapterAddressText);
  PutU8(b.data(), 84, static_cast<std::uint32_t>(loginPath));
  return b;
}

RequestBytes BuildLoginCommandLine(std::int32_t version, const char* account, const char* password,
                                   CommandLineAccountRecord& commandLine, int clientType) {
  RequestBytes b = Fixed(kReqLoginCommandLine);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(version));
  std::array<std::uint8_t, 32> plain;
  if (commandLine.pending) {
    PutText(b, 6, 16, commandLine.account);
    TakeText(plain, commandLine.password);
    commandLine.pending = false;
  } else {
    PutText(b, 6, 16, account);
    TakeText(plain, password);
  }
  EncryptLoginField256(plain.data(), b.data() + 22);
  WipeSecret(plain.data(), plain.size());
  PutU8(b.data(), 54, static_cast<std::uint32_t>(clientType));
  return b;
}

RequestBytes BuildSaltRequest() {
  return Fixed(kReqSalt);
}

RequestBytes BuildDigestLogin(int serviceType, std::int32_t version, const char* account,
                              const char* password, const std::uint8_t* salt, int saltLength,
                              bool passwordFirst, int clientType) {
  RequestBytes b = Fixed(serviceType == 2 ? kReqDigestLoginJp : kReqDigestLogin);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(version));
  PutText(b, 6, 24, account);
  // The digest takes the password text: a terminated copy of the 64-byte field.
  std::array<std::uint8_t, 64> text;
  TakeText(text, password);
  text[63] = 0;
  std::array<std::uint8_t, 16> digest = MD5SaltedPassword(reinterpret_cast<const char*>(text.data()), salt,
                                                          std::max(saltLength, 0), passwordFirst);
  std::memcpy(b.data() + 30, digest.data(), digest.size());
  WipeSecret(text.data(), text.size());
  WipeSecret(digest.data(), digest.size());
  PutU8(b.data(), 46, static_cast<std::uint32_t>(clientType));
  return b;
}

RequestBytes BuildCharServerEnter(std::int32_t accountId, std::int32_t loginId1, std::int32_t loginId2,
                                  int sex, const std::uint8_t installationId[16]) {
  RequestBytes b = Fixed(kReqCharServerEnter);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(accountId));
  PutU32(b.data(), 6, static_cast<std::uint32_t>(loginId1));
  PutU32(b.data(), 10, static_cast<std::uint32_t>(loginId2));
  PutU8(b.data(), 16, static_cast<std::uint32_t>(sex));
  std::memcpy(b.data() + 17, installationId, 16);
  return b;
}

RequestBytes BuildCharSelect(int slot) {
  RequestBytes b = Fixed(kReqCharSelect);
  PutU8(b.data(), 2, static_cast<std::uint32_t>(slot));
  return b;
}

RequestBytes BuildCharCreate(const CharacterRecord& newChar, int slot) {
  RequestBytes b = Fixed(kReqCharCreate);
  std::memcpy(b.data() + 2, newChar.Bytes() + CharacterRecord::kNameAt, CharacterRecord::kNameWidth);
  PutU8(b.data(), 26, static_cast<std::uint32_t>(slot));
  PutU16(b.data(), 27, static_cast<std::uint32_t>(newChar.HairColor()));
  PutU16(b.data(), 29, static_cast<std::uint32_t>(newChar.HairStyle()));
  PutU8(b.data(), 35, static_cast<std::uint32_t>(newChar.Sex()));
  return b;
}

RequestBytes BuildCharDelete(std::int32_t charId, const char* text) {
  const std::size_t n = text ? strnlen(text, 127) : 0;
  RequestBytes b(8 + n, 0);
  PutU16(b.data(), 0, kReqCharDelete);
  PutU16(b.data(), 2, static_cast<std::uint32_t>(8 + n));
  PutU32(b.data(), 4, static_cast<std::uint32_t>(charId));
  if (n) std::memcpy(b.data() + 8, text, n);
  return b;
}

RequestBytes BuildMapServerEnter(std::int32_t accountId, std::int32_t charId, std::int32_t loginId1,
                                 std::uint32_t time, int sex) {
  RequestBytes b = Fixed(kReqMapServerEnter);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(accountId));
  PutU32(b.data(), 6, static_cast<std::uint32_t>(charId));
  PutU32(b.data(), 10, static_cast<std::uint32_t>(loginId1));
  PutU32(b.data(), 14, time);
  PutU8(b.data(), 18, static_cast<std::uint32_t>(sex));
  return b;
}

RequestBytes BuildKeepAlive(std::int32_t accountId) {
  RequestBytes b = Fixed(kReqKeepAlive);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(accountId));
  return b;
}

RequestBytes BuildMapStateChoice(int slot, int mapState) {
  RequestBytes b = Fixed(kReqMapStateChoice);
  PutU8(b.data(), 2, static_cast<std::uint32_t>(slot));
  PutU8(b.data(), 3, static_cast<std::uint32_t>(mapState));
  return b;
}

RequestBytes BuildClientTypeAnswer() {
  RequestBytes b = Fixed(kReqClientTypeAnswer);
  PutU8(b.data(), 2, 1);
  return b;
}

RequestBytes BuildRenameConfirm(std::int32_t charId) {
  RequestBytes b = Fixed(kReqRenameConfirm);
  PutU32(b.data(), 2, static_cast<std::uint32_t>(charId));
  return b;
}

RequestBytes BuildNextPageRequest() {
  return Fixed(kReqNextPage);
}

RequestBytes BuildSecondPasswordBlock(int value2, std::int32_t first, std::int32_t second) {
  RequestBytes b = Fixed(kReqSecondPasswordBlock);
  PutU16(b.data(), 2, static_cast<std::uint32_t>(value2));
  EncryptPasswordBlock(first, b.data() + 4);
  EncryptPasswordBlock(second, b.data() + 20);
  return b;
}

void SendRequest(CConnection& connection, RequestBytes& bytes) {
  if (bytes.empty()) return;
  connection.Send(static_cast<int>(bytes.size()), bytes.data());
  WipeSecret(bytes.data(), bytes.size());
}

namespace {

constexpr char kInstallationIdValue[] = "InstallationId";

struct InstallationIdCache {
  bool ready = false;
  std::array<std::uint8_t, 16> bytes{};
};

InstallationIdCache& Cache() {
  static InstallationIdCache cache;
  return cache;
}

}  // namespace

void GetEncryptMACAddress(std::uint8_t out[16], int) {
  InstallationIdCache& cache = Cache();
  if (!cache.ready) {
    const std::string& key = ClientInfo().registryKey;
    if (!plat::RegGetBinary(plat::RegRoot::kCurrentUser, key, kInstallationIdValue, cache.bytes.data(), 16)) {
      std::random_device random;
      for (std::size_t i = 0; i < cache.bytes.size(); i += 4) {
        const std::uint32_t v = random();
        std::memcpy(cache.bytes.data() + i, &v, 4);
      }
      // When it cannot be kept, the value still serves this run.
      plat::RegSetBinary(plat::RegRoot::kCurrentUser, key, kInstallationIdValue, cache.bytes.data(), 16);
    }
    cache.ready = true;
  }
  std::memcpy(out, cache.bytes.data(), 16);
}

void ResetInstallationIdCache() {
  Cache() = InstallationIdCache();
}
