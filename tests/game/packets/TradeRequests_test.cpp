// The trade, storage and cart messages through the game mode's message handler as the trade, storage
// and cart windows and the popup menu send them, checked by the bytes the connection sent: the trade
// request with its name look-up and the shop windows it closes, the add to the trade with its
// refusals and the replay's event, the transfers with the entries they mark, and the requests that
// carry their id alone; a map entered again forgets an add that awaits its reply.
#include <cstring>

#include "core/Mode.h"
#include "game/packets/TradeTest.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"

namespace {

using TradeRequestsTest = TradeTest;

TEST_F(TradeRequestsTest, AddingToTheTradeIsRefusedForAnOfferedIndexOrAFullOfferExceptMoney) {
  StartOnGrid();
  struct Case {
    const char* what;
    bool full;
    std::int64_t index;
    bool pending;
    bool sent;
    const char* line;  // "" for none
  };
  const Case cases[] = {
      {"money into a full offer", true, 0, false, true, ""},
      {"an item into a full offer", true, 5, false, false, "chat M297 FF"},
      {"an index already offered", true, 103, false, false, "chat M51 FF"},
      {"an item while an add is pending", false, 5, true, false, ""},
      {"an item", false, 5, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearMyTradeOffer();
    if (c.full) FillMyOffer();
    mode->m_tradeAddPending = c.pending ? 1 : 0;
    connection.sent.clear();
    log.events.clear();
    Msg(51, c.index, 7);
    if (c.sent) {
      ASSERT_EQ(connection.sent.size(), 1u);
      EXPECT_EQ(connection.sent[0],
                (Bytes{0xE8, 0x00, static_cast<std::uint8_t>(c.index), 0x00, 7, 0, 0, 0}));
      EXPECT_EQ(mode->m_tradeAddPending, 1);
      EXPECT_EQ(mode->m_lastTradeAddCount, 7);
    } else {
      EXPECT_TRUE(connection.sent.empty());
    }
    if (*c.line) {
      EXPECT_EQ(log.events, (std::vector<std::string>{"wndmgr 3", c.line}));
    } else {
      EXPECT_TRUE(ChatLines().empty());
    }
  }
}

TEST_F(TradeRequestsTest, TheSameIndexTwiceIsRefusedTheSecondTime) {
  StartOnGrid();
  Hold(4, 501, 10);
  Msg(51, 4, 3);
  ASSERT_EQ(connection.sent.size(), 1u);
  Bytes ack = Make(0x00EA, 5, false);
  Put(ack, 2, 2, 4);
  FeedAndPass(ack);
  log.events.clear();
  Msg(51, 4, 3);
  EXPECT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"chat M51 FF"}));
}

TEST_F(TradeRequestsTest, AnAddStillAwaitingItsReplyIsForgottenWhenTheMapIsEnteredAgain) {
  StartOnGrid();
  std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
  std::strcpy(g_clientState.m_currentMapName, "prontera");
  Hold(4, 501, 10);
  Hold(5, 502, 10);
  Msg(51, 4, 3);
  Msg(67, 28);
  Msg(51, 5, 2);
  EXPECT_EQ(connection.Ids(), (std::vector<int>{0x00E8, 0x0112})) << "the second add waits for the first";
  // The server moves the player on the same map: the map is entered again on the same mode.
  Bytes change = Make(0x0091, 22, false);
  PutText(change, 2, "prontera.gat");
  Put(change, 18, 2, 21);
  Put(change, 20, 2, 22);
  // The fade-out waits on the clock; its start time is the modes' own and goes back as it was.
  ScopedValue<std::uint32_t> fade(CMode::fadeStartTime);
  clock.step = 1;
  FeedAndPass(change);
  clock.step = 0;
  EXPECT_EQ(mode->m_tradeAddPending, 0);
  EXPECT_EQ(mode->m_lastTradeAddCount, 0);
  EXPECT_EQ(mode->m_skillUpPending, 0);
  connection.sent.clear();
  Msg(51, 5, 2);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], (Bytes{0xE8, 0x00, 5, 0x00, 2, 0, 0, 0}));
}

TEST_F(TradeRequestsTest, ATradeRequestClosesTheShopWindowsAndNeedsTheActorsName) {
  StartOnGrid();
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd, kMerchantItemShopWnd}) Open(id);
  g_clientState.m_purchaseList.push_back(Item(1, 501, 1));
  g_clientState.m_shopSellList.push_back(Item(2, 502, 1));
  mode->m_worldClickLock = 1;
  Msg(49, 77);
  EXPECT_TRUE(connection.sent.empty()) << "no name is known for actor 77";
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd, kMerchantItemShopWnd})
    EXPECT_FALSE(IsOpen(id)) << id;
  EXPECT_TRUE(g_clientState.m_purchaseList.empty());
  EXPECT_TRUE(g_clientState.m_shopSellList.empty());
  EXPECT_EQ(mode->m_worldClickLock, 0);
  EXPECT_TRUE(mode->m_tradePartnerName.empty());

  mode->m_actorNames[77] = "Bob";
  Msg(49, 77);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], (Bytes{0xE4, 0x00, 77, 0, 0, 0}));
  EXPECT_EQ(mode->m_tradePartnerName, "Bob");

  // The answer closes the shop windows too.
  Open(kItemShopWnd);
  Msg(50, 3);
  EXPECT_EQ(connection.sent.back(), (Bytes{0xE6, 0x00, 3}));
  EXPECT_FALSE(IsOpen(kItemShopWnd));
}

TEST_F(TradeRequestsTest, WithTheRequestPromptOpenServiceSixRefusesATradeRequest) {
  StartOnGrid();
  mode->m_actorNames[77] = "Bob";
  ScopedValue<int> six(ServiceType, 6);
  Open(kExchangeAcceptWnd);
  Open(kItemShopWnd);
  Msg(49, 77);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(log.events, (std::vector<std::string>{"wndmgr 3", "chat M72 FF"}));
  EXPECT_TRUE(IsOpen(kItemShopWnd)) << "refused before the shop windows close";

  ScopedValue<int> other(ServiceType, 1);
  Msg(49, 77);
  EXPECT_EQ(connection.sent.size(), 1u) << "other services ask even with the prompt open";
}

TEST_F(TradeRequestsTest, ATransferMarksItsSourceEntryAndIsSentEvenWhenTheListLacksIt) {
  StartOnGrid();
  struct Case {
    int message;
    std::uint8_t id;
    int held;  // the index the source list holds
  };
  const Case cases[] = {{55, 0x64, 3}, {56, 0x65, 3}, {76, 0x26, 3}, {77, 0x27, 3},
                        {78, 0x28, 3}, {79, 0x29, 3}, {55, 0x64, 8}, {79, 0x29, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SCOPED_TRACE(c.held);
    g_clientState.m_inventory.clear();
    g_clientState.m_storage.clear();
    g_clientState.m_cart.clear();
    for (auto* list : {&g_clientState.m_inventory, &g_clientState.m_storage, &g_clientState.m_cart})
      list->push_back(Item(c.held, 501, 20));
    connection.sent.clear();
    Msg(c.message, 3, 10);
    ASSERT_EQ(connection.sent.size(), 1u);
    const std::uint8_t high = (c.message == 55 || c.message == 56) ? 0x03 : 0x01;
    EXPECT_EQ(connection.sent[0], (Bytes{c.id, high, 0x03, 0x00, 0x0A, 0x00, 0x00, 0x00}));
    const bool fromInventory = c.message == 55 || c.message == 76;
    const bool fromStorage = c.message == 56 || c.message == 78;
    const bool fromCart = c.message == 77 || c.message == 79;
    const bool held = c.held == 3;
    EXPECT_EQ(g_clientState.m_inventory.front().damaged, held && fromInventory ? 1 : 0);
    EXPECT_EQ(g_clientState.m_storage.front().damaged, held && fromStorage ? 1 : 0);
    EXPECT_EQ(g_clientState.m_cart.front().damaged, held && fromCart ? 1 : 0);
  }
}

TEST_F(TradeRequestsTest, TheRequestsOfTheirIdAlone) {
  StartOnGrid();
  const std::pair<int, Bytes> cases[] = {
      {52, {0xEB, 0x00}}, {53, {0xED, 0x00}},  {54, {0xEF, 0x00}},  {57, {0xF7, 0x00}},
      {80, {0x2A, 0x01}}, {132, {0x2A, 0x01}}, {133, {0x2A, 0x01}},
  };
  for (const auto& [message, bytes] : cases) {
    SCOPED_TRACE(message);
    connection.sent.clear();
    Msg(message);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], bytes);
  }
}

TEST_F(TradeRequestsTest, AnAddWhileRecordingWritesItsCountAfterTheRequest) {
  StartOnGrid();
  LoopReplay replay(connection);
  Msg(51, 0, 500);
  EXPECT_TRUE(replay.records.empty()) << "nothing is written while no recording runs";
  mode->m_tradeAddPending = 0;
  replay.state = ReplayState::kRecording;
  connection.sent.clear();
  Msg(51, 0, 500);
  ASSERT_EQ(replay.records.size(), 1u);
  EXPECT_EQ(replay.records[0], (Bytes{0xAE, 0x08, 0x87, 0x03, 0x0A, 0x00, 0xF4, 0x01, 0x00, 0x00}));
  EXPECT_EQ(replay.sentAtRecord[0], 1u);
}

}  // namespace
