// The test server's packet capture: what a login records (both directions, the password field
// zeroed), the secret fields of the client's other packets zeroed, files that are not whole captures,
// and `velmoria-tool packet decode` of a capture.
#include "test-server/PacketCapture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "login/LoginRequests.h"
#include "net/Connection.h"
#include "net/PacketBytes.h"
#include "platform/headless/FakeClock.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"
#include "test-server/LoginPackets.h"
#include "test-server/TestServer.h"
#include "tools/testserver/ServerClient.h"

namespace {

using testserver::CapturedPacket;
using testserver::PacketCapture;

const std::string kCaptureTool = std::string(VELMORIA_BINARY_DIR) + "/tools/velmoria-tool";

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool Contains(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Serves the client's connection until a whole packet arrives (empty when none comes).
std::vector<std::uint8_t> NextFromServer(testserver::TestServer& server, CConnection& connection) {
  std::vector<std::uint8_t> buffer(CConnection::kPacketBufferSize);
  for (int i = 0; i < 300; ++i) {
    if (!connection.Poll()) return {};
    std::uint16_t length = 0;
    if (connection.ReadPacket(buffer.data(), &length)) return {buffer.begin(), buffer.begin() + length};
    server.Step(2);
  }
  return {};
}

TEST(PacketCapture, RecordsBothDirectionsWithoutThePassword) {
  TempWorkFolder dir;
  const std::string path = dir.Host("s.bin");
  testserver::TestServer server;
  ASSERT_TRUE(server.StartCapture(path));
  ASSERT_TRUE(server.Start());
  CConnection connection;
  ServerAddress address;
  std::strcpy(address.ip, "127.0.0.1");
  address.port = server.AccountPort();
  ASSERT_TRUE(connection.Connect(address));
  for (int i = 0; i < 50 && server.Accepted(testserver::Role::kAccount) == 0; ++i) server.Step(2);
  // A plain login carries the password itself: 0x0064, version, name (24), password (24), type.
  login_packets::Bytes plain = login_packets::Fixed(0x0064, 55);
  login_packets::PutText(plain, 6, "player");
  login_packets::PutText(plain, 30, "Pw-7f3a91");
  connection.Send(static_cast<int>(plain.size()), plain.data());
  ASSERT_EQ(GetU16(NextFromServer(server, connection).data(), 0), 0x0AC9);
  RequestBytes saltRequest = BuildSaltRequest();
  connection.Send(static_cast<int>(saltRequest.size()), saltRequest.data());
  const std::vector<std::uint8_t> salt = NextFromServer(server, connection);
  ASSERT_EQ(GetU16(salt.data(), 0), 0x01DC);
  char account[] = "player", password[] = "Pw-7f3a91";
  RequestBytes digest =
      BuildDigestLogin(0, 1, account, password, salt.data() + 4, static_cast<int>(salt.size()) - 4, false, 0);
  connection.Send(static_cast<int>(digest.size()), digest.data());
  ASSERT_EQ(GetU16(NextFromServer(server, connection).data(), 0), 0x0AC9);
  connection.Disconnect();
  server.Stop();

  std::vector<CapturedPacket> packets;
  std::string error;
  ASSERT_TRUE(PacketCapture::Read(path, &packets, &error)) << error;
  struct Expected {
    int direction, id;
  };
  const Expected expected[] = {{0, 0x0064}, {1, 0x0AC9}, {0, 0x01DB}, {1, 0x01DC}, {0, 0x01DD}, {1, 0x0AC9}};
  ASSERT_EQ(packets.size(), std::size(expected));
  for (std::size_t i = 0; i < packets.size(); ++i) {
    EXPECT_EQ(packets[i].direction, expected[i].direction) << i;
    EXPECT_EQ(packets[i].role, 0) << i;
    EXPECT_EQ(GetU16(packets[i].bytes.data(), 0), expected[i].id) << i;
  }
  // The account name stays, the password and the digest are zeros; the file holds neither.
  EXPECT_EQ(GetFieldText(packets[0].bytes.data(), 6, 24), "player");
  EXPECT_EQ(packets[0].bytes.size(), plain.size());
  EXPECT_TRUE(
      std::all_of(packets[0].bytes.begin() + 30, packets[0].bytes.end(), [](auto b) { return b == 0; }));
  EXPECT_TRUE(
      std::all_of(packets[4].bytes.begin() + 30, packets[4].bytes.end(), [](auto b) { return b == 0; }));
  const std::vector<std::uint8_t> file = FileBytes(path);
  EXPECT_FALSE(Contains(file, "Pw-7f3a91"));
  EXPECT_FALSE(Contains(file, std::string(digest.begin() + 30, digest.begin() + 46)));
}

// Every secret field of a client packet is kept as zeros, whole or as much of it as a short packet
// holds; the other fields and the servers' packets stay as they were.
TEST(PacketCapture, SecretFieldsOfTheClientsPacketsAreZeroed) {
  using Bytes = std::vector<std::uint8_t>;
  // A packet of `size` bytes: the id, then every byte from 2 on its own offset (never 0).
  auto packet = [](int id, std::size_t size) {
    Bytes b(size);
    b[0] = static_cast<std::uint8_t>(id);
    b[1] = static_cast<std::uint8_t>(id >> 8);
    for (std::size_t i = 2; i < size; ++i) b[i] = static_cast<std::uint8_t>(0x80 | (i & 0x7F));
    return b;
  };
  struct Case {
    const char* what;
    int id;
    std::size_t size;
    std::size_t from, to;  // the zeroed bytes [from, to)
  };
  const Case cases[] = {
      {"chat room made with a password", 0x00D5, 30, 7, 15},
      {"chat room changed", 0x00DE, 20, 7, 15},
      {"chat room joined with its password", 0x00D9, 14, 6, 14},
      {"chat room join cut inside the password", 0x00D9, 10, 6, 10},
      {"second password check", 0x08B8, 10, 6, 10},
      {"second password change", 0x08BE, 30, 6, 30},
      {"storage password blocks", 0x023B, 36, 4, 36},
      {"cash-shop password", 0x02AB, 36, 4, 36},
      {"character deletion text", 0x098F, 20, 8, 20},
      {"no secret field", 0x0066, 3, 0, 0},
      {"a login request: all after the name", 0x0064, 55, 30, 55},
  };
  for (const Case& c : cases) {
    const Bytes sent = packet(c.id, c.size);
    const Bytes kept = PacketCapture::Blanked(sent);
    ASSERT_EQ(kept.size(), sent.size()) << c.what;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const bool zeroed = i >= c.from && i < c.to;
      EXPECT_EQ(kept[i], zeroed ? 0 : sent[i]) << c.what << ", byte " << i;
    }
  }
  // End to end: a chat room made on the map server with a password; the capture keeps the title.
  plat::ScopedFakeClock clock{1000};
  TempWorkFolder dir;
  const std::string path = dir.Host("room.bin");
  testserver::TestServer server;
  ASSERT_TRUE(server.StartCapture(path));
  ASSERT_TRUE(server.Start());
  serverclient::Client client(server);
  ASSERT_TRUE(serverclient::EnterMap(client));
  const std::string title = "Fishing talk";
  Bytes room(15 + title.size(), 0);
  room[0] = 0xD5;
  room[2] = static_cast<std::uint8_t>(room.size());
  room[4] = 5;
  std::memcpy(room.data() + 7, "Qz-81x!", 7);
  std::copy(title.begin(), title.end(), room.begin() + 15);
  client.Send(room);
  ASSERT_EQ(serverclient::NextOf(client, 0x00D6).size(), 3u);
  server.Stop();
  const std::vector<std::uint8_t> file = FileBytes(path);
  EXPECT_FALSE(Contains(file, "Qz-81x!"));
  EXPECT_TRUE(Contains(file, title));
}

TEST(PacketCapture, FilesThatAreNotWholeCaptures) {
  TempWorkFolder dir;
  const std::string path = dir.Host("c.bin");
  {
    PacketCapture capture;
    ASSERT_TRUE(capture.Open(path));
    capture.Record(1, 2, 7, {0x7F, 0x00, 0x10, 0x27, 0x00, 0x00});
    capture.Record(0, 2, 9, {0x60, 0x03, 1, 2, 3, 4});
  }
  const std::vector<std::uint8_t> whole = FileBytes(path);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool ok;
    std::size_t kept;
    const char* error;
  };
  std::vector<std::uint8_t> longer = whole;
  longer[5 + 6] = 0xFF;  // the first record claims 255 bytes more than there are
  std::vector<std::uint8_t> version = whole;
  version[4] = 2;
  const Case cases[] = {
      {"whole", whole, true, 2, ""},
      {"cut inside the second record", {whole.begin(), whole.end() - 3}, false, 1, "ends inside a record"},
      {"cut inside a record's head", {whole.begin(), whole.begin() + 5 + 16 + 4}, false, 1, "ends inside"},
      {"a length past the end", longer, false, 0, "ends inside a record"},
      {"another version", version, false, 0, "version 2"},
      {"not a capture", {'V', 'R', 'F', 0, 1}, false, 0, "not a packet capture"},
      {"empty", {}, false, 0, "not a packet capture"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(dir.Write("case.bin", c.bytes));
    std::vector<CapturedPacket> packets;
    std::string error;
    EXPECT_EQ(PacketCapture::Read(dir.Host("case.bin"), &packets, &error), c.ok) << c.what;
    EXPECT_EQ(packets.size(), c.kept) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

// In a child process: a server capturing into path, a size limit that the file reaches within the
// answer to the first request, and that request sent; exits with 0 when the log says the capture stopped.
[[noreturn]] void FillTheCaptureThenExit(const std::string& path) {
  std::signal(SIGXFSZ, SIG_IGN);  // the write fails as on a full disk
  testserver::TestServer server;
  if (!server.Start() || !server.StartCapture(path)) _exit(2);
  const rlim_t size = 5 + 10 + 2 + 3;  // the head, the salt request, part of the answer
  const rlimit limit{size, size};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
  serverclient::Client client(server);
  if (!client.Connect(server.AccountPort())) _exit(4);
  client.Send(BuildSaltRequest());
  client.Next();
  const auto& log = server.Log();
  const char* const line = "capture: the file takes no more packets; the capture stops here";
  _exit(std::find(log.begin(), log.end(), line) != log.end() ? 0 : 5);
}

// A capture file that takes no more bytes (a full disk) ends the capture: a device that takes nothing
// is no capture at all; a file that fills up keeps its whole records, and the server's log says that the
// capture stopped. The full disk is a file size limit in a child process.
TEST(PacketCapture, AFileThatTakesNoMoreBytesEndsTheCapture) {
  PacketCapture none;
  EXPECT_FALSE(none.Open("/dev/full"));
  EXPECT_FALSE(none.IsOpen());

  TempWorkFolder dir;
  const std::string path = dir.Host("full.bin");
  EXPECT_EXIT(FillTheCaptureThenExit(path), ::testing::ExitedWithCode(0), "");
  std::vector<CapturedPacket> packets;
  std::string error;
  EXPECT_TRUE(PacketCapture::Read(path, &packets, &error)) << error;
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].bytes, (std::vector<std::uint8_t>{0xDB, 0x01}));
}

TEST(PacketCapture, TheToolPrintsALinePerPacket) {
  TempWorkFolder dir;
  {
    PacketCapture capture;
    ASSERT_TRUE(capture.Open(dir.Host("s.bin")));
    capture.Record(0, 2, 5, {0x60, 0x03, 0x10, 0x27, 0x00, 0x00});
    capture.Record(1, 2, 6, {0x7F, 0x00, 0x10, 0x27, 0x00, 0x00});
    capture.Record(1, 1, 8, {0x81, 0x84, 0x1E, 0x00});  // the raw account id, not a packet
  }
  const ProcessRun run = RunInFolder(dir.Path(), kCaptureTool, "packet decode s.bin");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("       5 -> map       0x0360"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("       6 <- map       0x007F server tick, 6 bytes: server tick: 10000\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("       8 <- character 4 bytes, not one packet of the table\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("3 packets\n"), std::string::npos) << run.out;
  ASSERT_TRUE(dir.Write("bad.bin", std::vector<std::uint8_t>{'V', 'C', 'A', 'P', 1, 0}));
  const ProcessRun bad = RunInFolder(dir.Path(), kCaptureTool, "packet decode bad.bin");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("ends inside a record"), std::string::npos) << bad.out;
}

}  // namespace
