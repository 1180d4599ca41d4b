// The NPC conversation messages through the game mode's message handler as the dialog windows and the
// interaction code send them, checked by the bytes the connection sent: the contact and its server
// wait, "next", the menu choice, the close, the number and text inputs, the illustration's name and
// the closing of the NPC windows.
#include "game/packets/TradeTest.h"

namespace {

class NpcRequestsTest : public TradeTest {
 protected:
  std::int64_t Contact(std::uint32_t target, std::uint32_t job, std::uint8_t type) {
    CGameMode::NpcContact contact;
    contact.targetId = target;
    contact.job = job;
    contact.type = type;
    return Msg(10, reinterpret_cast<std::int64_t>(&contact));
  }
  std::int64_t Text(int id, std::int64_t v1, const char* text) {
    return mode->SendMsg(id, v1, reinterpret_cast<std::int64_t>(text));
  }
};

TEST_F(NpcRequestsTest, AContactWithJobFortyFiveWaitsForTheServer) {
  StartOnGrid();
  Contact(0x01020304, 45, 1);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], (Bytes{0x90, 0x00, 0x04, 0x03, 0x02, 0x01, 0x01}));
  EXPECT_EQ(mode->m_serverWait, 1);
  EXPECT_EQ(mode->m_serverWaitTime, plat::TimeGetTime());

  Contact(0x01020304, 45, 1);
  EXPECT_EQ(connection.sent.size(), 1u) << "nothing until the wait clears";
  Contact(77, 1000, 0);
  ASSERT_EQ(connection.sent.size(), 2u) << "another job does not wait";
  EXPECT_EQ(connection.sent[1], (Bytes{0x90, 0x00, 77, 0, 0, 0, 0}));

  mode->m_serverWait = 0;
  Contact(0x01020304, 45, 1);
  EXPECT_EQ(connection.sent.size(), 3u);
}

TEST_F(NpcRequestsTest, TheDialogAnswersCarryTheNpcAndTheirValues) {
  StartOnGrid();
  StandPc(700, 22, 22);
  struct Case {
    const char* what;
    int message;
    std::int64_t v1, v2;
    Bytes sent;  // empty: nothing goes out
  };
  const Case cases[] = {
      {"next", 22, 700, 0, {0xB9, 0x00, 0xBC, 0x02, 0, 0}},
      {"menu choice", 23, 3, 700, {0xB8, 0x00, 0xBC, 0x02, 0, 0, 3}},
      {"menu cancel", 23, -1, 700, {0xB8, 0x00, 0xBC, 0x02, 0, 0, 0xFF}},
      {"number", 99, 700, 123456, {0x43, 0x01, 0xBC, 0x02, 0, 0, 0x40, 0xE2, 0x01, 0x00}},
      {"number, negative", 99, 700, -1, {0x43, 0x01, 0xBC, 0x02, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"number for an NPC not in the world", 99, 701, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    connection.sent.clear();
    Msg(c.message, c.v1, c.v2);
    if (c.sent.empty()) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      ASSERT_EQ(connection.sent.size(), 1u);
      EXPECT_EQ(connection.sent[0], c.sent);
    }
  }
}

TEST_F(NpcRequestsTest, ATextInputSendsItsTextAndZeroForAnNpcInTheWorldOrIdZero) {
  StartOnGrid();
  StandPc(700, 22, 22);
  Text(165, 700, "abc");
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], (Bytes{0xD5, 0x01, 12, 0, 0xBC, 0x02, 0, 0, 'a', 'b', 'c', 0}));
  connection.sent.clear();
  Text(165, 0, "");
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], (Bytes{0xD5, 0x01, 9, 0, 0, 0, 0, 0, 0}));
  connection.sent.clear();
  Text(165, 701, "abc");
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(NpcRequestsTest, TheCloseEndsTheLockAndClosesTheDialogAndMenu) {
  StartOnGrid();
  Open(kSayDialogWnd);
  Open(kChooseWnd);
  Open(kItemShopWnd);
  mode->m_worldClickLock = 1;
  Msg(89, 700);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], (Bytes{0x46, 0x01, 0xBC, 0x02, 0, 0}));
  EXPECT_EQ(mode->m_worldClickLock, 0);
  EXPECT_FALSE(IsOpen(kSayDialogWnd));
  EXPECT_FALSE(IsOpen(kChooseWnd));
  EXPECT_TRUE(IsOpen(kItemShopWnd)) << "the shop is not the dialog";
}

TEST_F(NpcRequestsTest, TheIllustrationNameEndsInBmpOnce) {
  StartOnGrid();
  const std::pair<const char*, const char*> cases[] = {
      {"x.BMP", "x.BMP"}, {"x", "x.bmp"}, {"x.bmp", "x.bmp"}, {"", ".bmp"}, {"a.bmpx", "a.bmpx"}};
  for (const auto& [name, stored] : cases) {
    SCOPED_TRACE(name);
    mode->SendMsg(100, reinterpret_cast<std::int64_t>(name), 3);
    EXPECT_EQ(mode->m_illustrationName, stored);
  }
  mode->SendMsg(100, reinterpret_cast<std::int64_t>("p"), 3);
  EXPECT_EQ(mode->m_illustrationPlace, 3);
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(NpcRequestsTest, ClosingTheNpcWindowsEndsTheIllustration) {
  StartOnGrid();
  for (int id : {kSayDialogWnd, kChooseWnd, kItemShopWnd, kBuyingStoreMirrorSellListWnd}) Open(id);
  mode->SendMsg(100, reinterpret_cast<std::int64_t>("face"), 2);
  mode->m_worldClickLock = 1;
  Msg(40);
  for (int id : {kSayDialogWnd, kChooseWnd, kItemShopWnd, kBuyingStoreMirrorSellListWnd})
    EXPECT_FALSE(IsOpen(id)) << id;
  EXPECT_EQ(mode->m_worldClickLock, 0);
  EXPECT_EQ(mode->m_illustrationPlace, -1);
  EXPECT_EQ(mode->m_illustrationName, ".bmp");
  EXPECT_TRUE(connection.sent.empty());
}

}  // namespace
