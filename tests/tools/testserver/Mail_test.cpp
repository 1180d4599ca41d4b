// The test server's mailbox: opening it tells the mail count and lists Tova's one mail, complete; asking for
// that mail sends its text; another mail id gets nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/FakeClock.h"
#include "test-server/TestServer.h"
#include "tools/testserver/ServerClient.h"

namespace {

using serverclient::NextOf;
using testserver::Bytes;

class ServerMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(serverclient::EnterMap(client));
  }
  static Bytes Request(int id, std::size_t length) {
    Bytes b(length, 0);
    b[0] = static_cast<std::uint8_t>(id);
    b[1] = static_cast<std::uint8_t>(id >> 8);
    return b;
  }
  static std::string Text(const Bytes& b, std::size_t at, std::size_t length) {
    if (at + length > b.size()) return "<short>";
    const std::string text(b.begin() + static_cast<std::ptrdiff_t>(at),
                           b.begin() + static_cast<std::ptrdiff_t>(at + length));
    return text.substr(0, text.find('\0'));
  }

  plat::ScopedFakeClock clock{1000};
  testserver::TestServer server{testserver::Settings{}};
  serverclient::Client client{server};
};

TEST_F(ServerMailTest, TheMailboxListsTovasMailAndSendsItsText) {
  client.Send(Request(0x0AC0, 26));
  // The count of mails the list shows: status 824 of the player, its second value.
  const Bytes count = NextOf(client, 0x0983);
  ASSERT_EQ(count.size(), 29u);
  EXPECT_EQ(count[2] | count[3] << 8, 824);
  EXPECT_EQ(GetU32(count.data(), 4), static_cast<std::uint32_t>(testserver::Settings{}.accountId));
  EXPECT_EQ(count[8], 1) << "on";
  EXPECT_EQ(GetU32(count.data(), 21), 1u) << "one mail";
  const Bytes list = NextOf(client, 0x0A7D);
  ASSERT_GE(list.size(), 58u);
  EXPECT_EQ(list[2] | list[3] << 8, static_cast<int>(list.size()));
  EXPECT_EQ(list[4], 0) << "the default box";
  EXPECT_EQ(list[5], 1) << "one mail";
  EXPECT_EQ(list[6], 1) << "complete";
  EXPECT_EQ(list[7], 1) << "its id";
  EXPECT_EQ(Text(list, 17, 24), "Tova");
  EXPECT_EQ(Text(list, 51, list[49]), "Welcome");

  Bytes read = Request(0x09EA, 11);
  read[3] = 1;
  client.Send(read);
  const Bytes contents = NextOf(client, 0x09EB);
  ASSERT_GE(contents.size(), 24u);
  EXPECT_EQ(contents[5], 1);
  const std::size_t length = static_cast<std::size_t>(contents[13] | contents[14] << 8);
  EXPECT_EQ(Text(contents, 24, length), "Welcome to Velmoria, traveller! Come and see me by the pond.");
  EXPECT_EQ(contents[23], 0) << "no items";

  read[3] = 2;
  client.Send(read);
  EXPECT_TRUE(NextOf(client, 0x09EB).empty()) << "no such mail";
}

}  // namespace
