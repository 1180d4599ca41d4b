// The test server's party and guild chat: a line is told back to the player's party (0x0109, with the
// speaker's account id) once there is a party, and to the guild (0x017F), which the player leads from
// the start; empty lines and party lines without a party get no answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "net/PacketBytes.h"
#include "platform/headless/FakeClock.h"
#include "test-server/TestServer.h"
#include "tools/testserver/ServerClient.h"

namespace {

using serverclient::Id;
using serverclient::NextOf;
using serverclient::Request;
using testserver::Bytes;

class ServerChatLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(serverclient::EnterMap(client));
  }
  // A chat line packet of the id: the line and its terminator after the length word.
  static Bytes Line(int id, const std::string& text) {
    Bytes b(4 + text.size() + 1, 0);
    b[0] = static_cast<std::uint8_t>(id);
    b[1] = static_cast<std::uint8_t>(id >> 8);
    b[2] = static_cast<std::uint8_t>(b.size());
    std::copy(text.begin(), text.end(), b.begin() + 4);
    return b;
  }
  static std::string Text(const Bytes& b, std::size_t at) {
    return at <= b.size() ? std::string(reinterpret_cast<const char*>(b.data()) + at) : "<short>";
  }

  plat::ScopedFakeClock clock{1000};
  testserver::Settings settings;
  testserver::TestServer server{settings};
  serverclient::Client client{server};
};

TEST_F(ServerChatLinesTest, APartyLineIsToldBackOnceThereIsAParty) {
  client.Send(Line(0x0108, "Aria : alone"));
  Bytes party = Request(0x01E8);
  const std::string name = "Walkers";
  std::copy(name.begin(), name.end(), party.begin() + 2);
  client.Send(party);
  ASSERT_EQ(NextOf(client, 0x00FA).size(), 3u) << "the party made";
  client.Send(Line(0x0108, ""));
  client.Send(Line(0x0108, "Aria : hi party"));
  const Bytes said = NextOf(client, 0x0109);
  ASSERT_EQ(said.size(), 8u + 15u + 1u) << "only the line sent in the party is answered";
  EXPECT_EQ(GetU16(said.data(), 2), said.size());
  EXPECT_EQ(GetU32(said.data(), 4), static_cast<std::uint32_t>(settings.accountId));
  EXPECT_EQ(Text(said, 8), "Aria : hi party");
}

TEST_F(ServerChatLinesTest, AGuildLineIsToldBack) {
  client.Send(Line(0x017E, ""));
  client.Send(Line(0x017E, "Aria : hi guild"));
  const Bytes said = NextOf(client, 0x017F);
  ASSERT_EQ(said.size(), 4u + 15u + 1u) << "the empty line gets no answer";
  EXPECT_EQ(GetU16(said.data(), 2), said.size());
  EXPECT_EQ(Text(said, 4), "Aria : hi guild");
}

}  // namespace
