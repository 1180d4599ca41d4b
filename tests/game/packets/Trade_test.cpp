// The trade packets through the game mode's connection: the acknowledgement of the player's own added
// item or money with its refusals, the partner's items and money, the cancellation and the result,
// and a whole trade through the packet loop that fails and leaves the inventory and the money as they
// began.
#include <string>

#include "game/packets/TradeTest.h"

namespace {

class TradePacketsTest : public TradeTest {
 protected:
  static Bytes Ack(int index, int result) {
    Bytes p = Make(0x00EA, 5, false);
    Put(p, 2, 2, index);
    Put(p, 4, 1, result);
    return p;
  }
  static Bytes Partner(int itemId, std::int32_t count, bool options = false) {
    Bytes p = Make(options ? 0x0A09 : 0x080F, options ? 45 : 20, false);
    Put(p, 2, 2, itemId);
    Put(p, 4, 1, 5);
    Put(p, 5, 4, count);
    Put(p, 9, 1, 1);
    Put(p, 11, 1, 4);
    Put(p, 12, 2, 4001);
    if (options) Put(p, 20, 2, 33);
    return p;
  }
  static Bytes Result(int result) {
    Bytes p = Make(0x00F0, 3, false);
    Put(p, 2, 1, result);
    return p;
  }
  // An add of `count` asked for, as the trade window's request leaves it awaiting its answer.
  void AskedToAdd(int count) {
    mode->m_lastTradeAddCount = count;
    mode->m_tradeAddPending = 1;
  }
};

TEST_F(TradePacketsTest, AnAcceptedAmountMovesFromTheMoneyToTheOffer) {
  StartOnGrid();
  g_clientState.m_money = 1000;
  g_clientState.m_myTradeMoney = 50;
  mode->m_lastTradeAddCount = 300;
  mode->m_tradeAddPending = 1;
  FeedAndPass(Ack(0, 0));
  EXPECT_EQ(mode->m_tradeAddPending, 0);
  EXPECT_EQ(g_clientState.m_money, 700);
  EXPECT_EQ(g_clientState.m_myTradeMoney, 350);
}

TEST_F(TradePacketsTest, AnAcceptedItemLeavesTheInventoryForTheFirstFreeSlot) {
  StartOnGrid();
  Hold(5, 501, 10);
  Hold(6, 502, 3);
  g_clientState.m_myTradeItems[0] = Item(9, 503, 1);
  AskedToAdd(4);
  FeedAndPass(Ack(5, 0));
  EXPECT_EQ(HeldCount(5), 6);
  EXPECT_EQ(g_clientState.GetMyTradeItem(1).index, 5);
  EXPECT_EQ(g_clientState.GetMyTradeItem(1).count, 4);
  // More than the entry holds offers what it holds; an index not held offers nothing.
  AskedToAdd(9);
  FeedAndPass(Ack(6, 0));
  EXPECT_EQ(HeldCount(6), 0);
  EXPECT_EQ(g_clientState.GetMyTradeItem(2).count, 3);
  AskedToAdd(9);
  FeedAndPass(Ack(40, 0));
  EXPECT_EQ(g_clientState.CountMyTradeItems(), 3);
}

// An acceptance moves the amount of the add asked for, once: one that answers no add (none asked
// for, or the same acceptance again) leaves the inventory, the money and the offer as they are.
TEST_F(TradePacketsTest, AnAcceptanceWithoutAnAddAwaitingItMovesNothing) {
  StartOnGrid();
  struct Case {
    const char* what;
    bool asked;
    int index;
    int acks;
    int held, money, offered, offeredMoney;
  };
  const Case cases[] = {
      {"an item, no add asked for", false, 5, 1, 10, 1000, 0, 0},
      {"money, no add asked for", false, 0, 1, 10, 1000, 0, 0},
      {"an item accepted twice", true, 5, 2, 6, 1000, 1, 0},
      {"money accepted twice", true, 0, 2, 10, 700, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearMyTradeOffer();
    g_clientState.RemoveInventoryItem(5, 100);
    Hold(5, 501, 10);
    g_clientState.m_money = 1000;
    mode->m_lastTradeAddCount = c.index == 0 ? 300 : 4;
    mode->m_tradeAddPending = c.asked ? 1 : 0;
    for (int i = 0; i < c.acks; ++i) FeedAndPass(Ack(c.index, 0));
    EXPECT_EQ(mode->m_tradeAddPending, 0);
    EXPECT_EQ(HeldCount(5), c.held);
    EXPECT_EQ(g_clientState.m_money, c.money);
    EXPECT_EQ(g_clientState.CountMyTradeItems(), c.offered);
    EXPECT_EQ(g_clientState.m_myTradeMoney, c.offeredMoney);
  }
}

TEST_F(TradePacketsTest, AnEleventhAcceptedItemStaysInTheInventory) {
  StartOnGrid();
  Hold(5, 501, 10);
  FillMyOffer();
  AskedToAdd(4);
  FeedAndPass(Ack(5, 0));
  EXPECT_EQ(HeldCount(5), 10);
  EXPECT_EQ(g_clientState.CountMyTradeItems(), 10);
}

TEST_F(TradePacketsTest, RefusedAddsNameTheirReasonExceptResultTwo) {
  StartOnGrid();
  Hold(5, 501, 10);
  g_clientState.m_money = 1000;
  mode->m_lastTradeAddCount = 4;
  const std::pair<int, std::vector<std::string>> cases[] = {
      {1, {"wndmgr 3", "chat M73 FF"}},
      {2, {}},
      {3, {"wndmgr 3", "chat M1938 FF"}},
      {4, {"wndmgr 3", "chat M1939 FF"}},
  };
  for (const auto& [result, events] : cases) {
    SCOPED_TRACE(result);
    log.events.clear();
    mode->m_tradeAddPending = 1;
    FeedAndPass(Ack(5, result));
    FeedAndPass(Ack(0, result));
    std::vector<std::string> twice = events;
    twice.insert(twice.end(), events.begin(), events.end());
    EXPECT_EQ(log.events, twice);
    EXPECT_EQ(mode->m_tradeAddPending, 0);
    EXPECT_EQ(HeldCount(5), 10);
    EXPECT_EQ(g_clientState.m_money, 1000);
    EXPECT_EQ(g_clientState.CountMyTradeItems(), 0);
  }
}

TEST_F(TradePacketsTest, ThePartnersOfferFillsItsSlotsAndANegativeCountCancels) {
  StartOnGrid();
  mode->modeMessages.clear();
  FeedAndPass(Partner(0, -250));
  ASSERT_FALSE(mode->modeMessages.empty());
  EXPECT_EQ(mode->modeMessages.front(), "53 0");
  EXPECT_EQ(connection.Of(0x00ED).size(), 1u) << "message 53 cancels the trade";
  EXPECT_EQ(g_clientState.m_partnerTradeMoney, -250);

  FeedAndPass(Partner(1201, 2));
  FeedAndPass(Partner(1202, 1, true));
  const InventoryItem first = g_clientState.GetPartnerTradeItem(0);
  EXPECT_EQ(first.GetItemIdNumber(), 1201);
  EXPECT_EQ(first.count, 2);
  EXPECT_EQ(first.type, 5);
  EXPECT_EQ(first.identified, 1);
  EXPECT_EQ(first.refine, 4);
  EXPECT_EQ(first.card[0], 4001u);
  EXPECT_EQ(first.index, -1);
  EXPECT_EQ(first.optionCount, 0);
  EXPECT_EQ(g_clientState.GetPartnerTradeItem(1).optionCount, 1);
  // An item past the ten slots is dropped.
  for (int i = 2; i < 12; ++i) FeedAndPass(Partner(1300 + i, 1));
  EXPECT_EQ(g_clientState.CountPartnerTradeItems(), 10);
  EXPECT_EQ(g_clientState.GetPartnerTradeItem(9).GetItemIdNumber(), 1309);
}

TEST_F(TradePacketsTest, TheResultKeepsOrReturnsTheOffer) {
  StartOnGrid();
  struct Case {
    int result;
    std::vector<std::string> lines;
    bool returned;
  };
  const Case cases[] = {
      {0, {"chat M75 FFFF00"}, false},
      {1, {"chat M76 FF"}, true},
      {2, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    g_clientState.m_inventory.clear();
    g_clientState.ClearMyTradeOffer();
    g_clientState.m_money = 100;
    g_clientState.m_myTradeMoney = 40;
    g_clientState.m_myTradeItems[0] = Item(5, 501, 3);
    mode->m_tradeOpen = 1;
    Open(kExchangeWnd);
    Open(kExchangeAcceptWnd);
    FeedAndPass(Result(c.result));
    EXPECT_FALSE(IsOpen(kExchangeWnd));
    EXPECT_TRUE(IsOpen(kExchangeAcceptWnd));
    EXPECT_EQ(ChatLines(), c.lines);
    EXPECT_TRUE(log.Has("wndmgr 3"));
    EXPECT_EQ(mode->m_tradeOpen, c.returned ? 0 : 1);
    EXPECT_EQ(HeldCount(5), c.returned ? 3 : 0);
    EXPECT_EQ(g_clientState.m_money, c.returned ? 140 : 100);
    EXPECT_EQ(g_clientState.CountMyTradeItems(), c.returned ? 0 : 1);
    EXPECT_EQ(mode->modeMessages.back(), "18 0") << "the drag ends";
  }
}

TEST_F(TradePacketsTest, ACancellationAfterADoneTradeStillReturnsWhatTheSlotsHold) {
  StartOnGrid();
  g_clientState.m_money = 100;
  g_clientState.m_myTradeMoney = 40;
  g_clientState.m_myTradeItems[0] = Item(5, 501, 3);
  mode->m_tradeOpen = 1;
  mode->m_tradeAddPending = 1;
  FeedAndPass(Result(0));
  Open(kExchangeAcceptWnd);
  FeedAndPass(Make(0x00EE, 2, false));
  EXPECT_EQ(HeldCount(5), 3);
  EXPECT_EQ(g_clientState.m_money, 140);
  EXPECT_EQ(g_clientState.CountMyTradeItems(), 0);
  EXPECT_EQ(mode->m_tradeOpen, 0);
  EXPECT_EQ(mode->m_tradeAddPending, 0);
  EXPECT_FALSE(IsOpen(kExchangeAcceptWnd));
  EXPECT_EQ(ChatLines().back(), "chat M74 FF");
}

TEST_F(TradePacketsTest, AFailedTradeThroughTheLoopLeavesInventoryAndMoneyAsTheyBegan) {
  StartOnGrid();
  Hold(5, 501, 10);
  Hold(6, 1201, 1);
  g_clientState.m_money = 1000;
  // The trade is open, as the trade-reply handlers leave it.
  mode->m_tradeOpen = 1;
  Open(kExchangeWnd);
  Msg(51, 5, 4);
  FeedAndPass(Ack(5, 0));
  Msg(51, 0, 300);
  FeedAndPass(Ack(0, 0));
  EXPECT_EQ(HeldCount(5), 6);
  EXPECT_EQ(g_clientState.m_money, 700);
  FeedAndPass(Partner(1202, 1));
  FeedAndPass(Partner(0, 50));
  Msg(52);
  FeedAndPass(Result(1));
  EXPECT_EQ(connection.Ids(), (std::vector<int>{0x00E8, 0x00E8, 0x00EB}));
  EXPECT_EQ(HeldCount(5), 10);
  EXPECT_EQ(HeldCount(6), 1);
  EXPECT_EQ(g_clientState.GetInventoryCount(), 2);
  EXPECT_EQ(g_clientState.m_money, 1000);
  EXPECT_EQ(mode->m_tradeOpen, 0);
}

}  // namespace
