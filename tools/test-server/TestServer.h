#pragma once
// A small account, character and map server on 127.0.0.1 that speaks just enough of the login protocol
// to carry a client from the login request to the map server's accept: any account and password are
// taken, one character server is offered at its own character port, the character server lists two
// sample characters and names the sample map at the map port, and the map server accepts at the
// sample map's start cell, answers the clock requests (0x0360 with 0x007F), tells the map's type once
// the map is loaded (0x007D, then 0x01D6), lists two sample skills (0x010F: a heal, 28, and a ground
// skill, 21) and, when asked, moves the client to itself a while after
// the map entry (0x0092 with its own port and the map; the reconnect's 0x0436 is accepted again). Settings
// make it refuse, stay silent or close at a stage for negative tests.
//
// It runs on the caller's thread: Step() accepts and serves what has arrived, so a test can drive it
// between the client's frames (in-process) and the velmoria-testserver program loops over it. Packets
// are framed by the protocol's packet-length table. Every packet gets one log line with its id and its
// name in the packet table (the rows `velmoria-tool login decode` reads); password fields are never
// logged (the digest and the enciphered field are kept for tests to check, never printed).
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/Sockets.h"

namespace testserver {

using Bytes = std::vector<std::uint8_t>;

enum class Role { kAccount = 0, kCharacter = 1, kMap = 2 };
enum class Stage { kNone = -1, kAccount = 0, kCharacter = 1, kMap = 2 };

// The sample map's start cell and the packed position bytes that carry it (x 40, y 40, direction 0).
inline constexpr int kStartCellX = 40;
inline constexpr int kStartCellY = 40;

struct Settings {
  std::uint16_t accountPort = 0;  // 0: any free port
  std::uint16_t characterPort = 0;
  std::uint16_t mapPort = 0;
  int refuseCode = -1;                 // >= 0: every login is answered with 0x006A and this code
  Stage silentAt = Stage::kNone;       // requests of this stage are read and never answered
  Stage closeAfter = Stage::kNone;     // the link of this stage is closed after its first request
  int serverCount = 1;                 // character servers in the login accept
  int characterCount = 2;              // characters in the list (the first two are the samples)
  bool withholdRawId = false;          // the character server never sends the raw account id
  bool pagedList = false;              // the list as 0x099D pages instead of one 0x0448
  bool slotCounts = true;              // 0x082D before the list
  std::string mapText = "sample.gat";  // the map named in 0x0071 and 0x0092
  int moveAfterSeconds = -1;           // >= 0: this long after a map entry, a 0x0092 to this map server
  std::uint8_t packedPosition[3] = {static_cast<std::uint8_t>(kStartCellX >> 2),
                                    static_cast<std::uint8_t>(((kStartCellX & 3) << 6) | (kStartCellY >> 4)),
                                    static_cast<std::uint8_t>((kStartCellY & 0x0F) << 4)};
  Bytes salt = {0x51, 0x7A, 0x33, 0x0C, 0x9E, 0x41, 0x28, 0xD5};
  std::int32_t accountId = 2000001;
  std::int32_t loginId1 = 0x1234567;
  std::int32_t loginId2 = 0x89ABCD;
  int sex = 1;
};

// One packet the server received, as framed (ids as sent; the client's key stream is reset to zero
// keys on every connect).
struct Received {
  Role role;
  int id;
  Bytes bytes;
};

class TestServer {
 public:
  explicit TestServer(Settings settings = {});
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Opens the three listeners; false (with a log line) when one cannot be opened.
  bool Start();
  void Stop();
  std::uint16_t AccountPort() const { return ports_[0]; }
  std::uint16_t CharacterPort() const { return ports_[1]; }
  std::uint16_t MapPort() const { return ports_[2]; }

  // Waits up to timeoutMs for something to do, then accepts new links and serves every whole packet.
  void Step(int timeoutMs);

  // Where log lines go besides the kept list (the program prints them).
  std::function<void(const std::string&)> onLog;
  const std::vector<std::string>& Log() const { return log_; }
  const std::vector<Received>& ReceivedPackets() const { return received_; }
  // The packets of one id, in order.
  std::vector<Bytes> Of(int id) const;
  // The raw bytes a role's links received, concatenated (for checks that a secret never arrived).
  const Bytes& RawBytes(Role role) const { return raw_[static_cast<int>(role)]; }
  // Links accepted so far per role.
  int Accepted(Role role) const { return accepted_[static_cast<int>(role)]; }
  Settings& GetSettings() { return settings_; }

 private:
  struct Link {
    Role role;
    plat::SocketHandle socket;
    Bytes in;
    int requests = 0;
    bool movePending = false;
    std::chrono::steady_clock::time_point moveAt{};
  };
  // Sends the due server moves.
  void SendDueMoves();
  void Serve(Link& link);
  void Handle(Link& link, const Bytes& packet);
  void HandleAccount(Link& link, int id, const Bytes& packet);
  void HandleCharacter(Link& link, int id, const Bytes& packet);
  void HandleMap(Link& link, int id, const Bytes& packet);
  void SendTo(Link& link, const Bytes& bytes, const char* what);
  // Sends a packet, logged with its id, its name in the packet table and the detail.
  void SendPacket(Link& link, const Bytes& bytes, const std::string& detail = "");
  void Close(Link& link);
  void Write(const std::string& line);
  Bytes LoginAccept() const;
  Bytes CharacterRecordBytes(int index) const;

  Settings settings_;
  plat::SocketHandle listeners_[3] = {plat::kNoSocket, plat::kNoSocket, plat::kNoSocket};
  std::uint16_t ports_[3] = {0, 0, 0};
  std::vector<Link> links_;
  std::vector<std::string> log_;
  std::vector<Received> received_;
  Bytes raw_[3];
  int accepted_[3] = {0, 0, 0};
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

const char* RoleName(Role role);

}  // namespace testserver
