// The test server's chat room: making one is answered with success and the room's sign over the
// player, carrying the request's limit, public flag and title; changing it sends the new settings;
// leaving names the player gone and closes the emptied room, whose sign goes.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/FakeClock.h"
#include "test-server/TestServer.h"
#include "tools/testserver/ServerClient.h"

namespace {

using serverclient::NextOf;
using testserver::Bytes;

class ServerChatRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(serverclient::EnterMap(client));
  }
  // A make or change request: limit, public flag, an empty password and the title.
  static Bytes RoomRequest(int id, int limit, int isPublic, const std::string& title) {
    Bytes b(15 + title.size(), 0);
    b[0] = static_cast<std::uint8_t>(id);
    b[1] = static_cast<std::uint8_t>(id >> 8);
    b[2] = static_cast<std::uint8_t>(b.size());
    b[4] = static_cast<std::uint8_t>(limit);
    b[6] = static_cast<std::uint8_t>(isPublic);
    std::copy(title.begin(), title.end(), b.begin() + 15);
    return b;
  }
  static std::string Tail(const Bytes& b, std::size_t at) {
    return at <= b.size() ? std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.end()) : "<short>";
  }

  plat::ScopedFakeClock clock{1000};
  testserver::Settings settings;
  testserver::TestServer server{settings};
  serverclient::Client client{server};
};

TEST_F(ServerChatRoomTest, MakingChangingAndLeavingTheRoomAreAnswered) {
  client.Send(RoomRequest(0x00D5, 5, 1, "Fishing talk"));
  const Bytes made = NextOf(client, 0x00D6);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[2], 0) << "made";
  const Bytes sign = NextOf(client, 0x00D7);
  ASSERT_EQ(sign.size(), 17u + 12u);
  EXPECT_EQ(sign[2], sign.size());
  EXPECT_EQ(sign[4] | sign[5] << 8 | sign[6] << 16 | sign[7] << 24, settings.accountId) << "over the player";
  EXPECT_EQ(sign[12], 5) << "the limit asked for";
  EXPECT_EQ(sign[14], 1) << "the player alone";
  EXPECT_EQ(sign[16], 1) << "public";
  EXPECT_EQ(Tail(sign, 17), "Fishing talk");

  client.Send(RoomRequest(0x00DE, 10, 0, "Quiet"));
  const Bytes changed = NextOf(client, 0x00DF);
  ASSERT_EQ(changed.size(), 17u + 5u);
  EXPECT_EQ(changed[12], 10);
  EXPECT_EQ(changed[16], 0);
  EXPECT_EQ(Tail(changed, 17), "Quiet");

  client.Send(Bytes{0xE3, 0x00});
  const Bytes left = NextOf(client, 0x00DD);
  ASSERT_EQ(left.size(), 29u);
  EXPECT_NE(left[4], 0) << "the player's name";
  const Bytes closed = NextOf(client, 0x00D8);
  ASSERT_EQ(closed.size(), 6u);
  EXPECT_EQ(closed[2] | closed[3] << 8 | closed[4] << 16 | closed[5] << 24,
            sign[8] | sign[9] << 8 | sign[10] << 16 | sign[11] << 24)
      << "the room of the sign";
}

}  // namespace
