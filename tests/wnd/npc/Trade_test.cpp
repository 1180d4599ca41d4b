// The trade from another player's request to the concluded exchange, as the server's packets drive
// the prompt and the trade window and the player answers with the mouse and the keys: the typed money
// held to what the character has, an item dropped on the window, each button's request sent once, the
// buttons moving as the offers lock, the screenshot box; the prompt's second line; the window's state
// records.
#include <algorithm>
#include <string>
#include <vector>

#include "NpcWindowsTest.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/UIExchangeAcceptWnd.h"
#include "wnd/UIExchangeWnd.h"
#include "wnd/UIItemDropCntWnd.h"

namespace {

constexpr std::uint32_t kMarenId = 150002;

class TradeWindowTest : public NpcWindowsTest {
 protected:
  TradeWindowTest() {
    LoadTextsWith({{1832, "[trade_%s]"}});
    StartTalk();
    g_clientState.m_money = 1000;
  }
  ~TradeWindowTest() override {
    g_clientState.m_inventory.clear();
    g_clientState.ClearMyTradeOffer();
    g_clientState.ClearPartnerTradeOffer();
  }
  static UIExchangeWnd* Trade() { return Open<UIExchangeWnd>(kExchangeWnd); }
  void AskToTrade(const char* name, std::uint32_t number, int level) {
    Bytes p = AtTableLength(0x01F4);
    PutText(p, 2, name);
    Put(p, 26, 4, number);
    Put(p, 30, 2, level);
    FeedAndPass(p);
  }
  // The partner accepted: the trade window opens (named after the one asked).
  void TradeOpens() {
    if (mode->m_tradePartnerName.empty()) mode->m_tradePartnerName = "Maren";
    Bytes p = AtTableLength(0x01F5);
    p[2] = 3;
    Put(p, 3, 4, kMarenId);
    Put(p, 7, 2, 55);
    FeedAndPass(p);
  }
  void Feed3(int id, int value) {
    Bytes p = AtTableLength(id);
    p[2] = static_cast<std::uint8_t>(value);
    FeedAndPass(p);
  }
  static InventoryItem Hold(int index, int itemId, int count) {
    InventoryItem item;
    item.index = index;
    item.count = count;
    item.identified = 1;
    item.SetItemId(itemId);
    g_clientState.AddInventoryItem(item, true);
    return item;
  }
  // An inventory item dragged and released over the window.
  void DropOnTrade(const InventoryItem& item, int count) {
    mode->BeginItemDrag(1, item, count, 0);
    const UIExchangeWnd* trade = Trade();
    Mgr().TakeDrop(trade->X() + 100, trade->Y() + 60, &mode->m_dragObject);
  }
  // The money offers the game mode sent (0x00E8 with index 0).
  std::vector<std::int32_t> MoneyOffers() const {
    std::vector<std::int32_t> offers;
    for (const Bytes& b : connection.Of(0x00E8))
      if (U16At(b, 2) == 0) offers.push_back(static_cast<std::int32_t>(U32At(b, 4)));
    return offers;
  }
  int ButtonRow() const { return UIExchangeWnd::kHeight - 23; }
};

TEST_F(TradeWindowTest, ATradeRunsFromTheRequestToTheExchange) {
  AskToTrade("Maren", 1234, 55);
  auto* ask = Open<UIExchangeAcceptWnd>(kExchangeAcceptWnd);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->Question(), "(Maren)M93PN : OHUT     Lv.55");
  ClickOn(ChildById(ask, kIdOk));
  ASSERT_EQ(Requests(0x00E6).size(), 1u);
  EXPECT_EQ(Requests(0x00E6)[0][2], 3);
  Flush();
  EXPECT_EQ(Open<UIExchangeAcceptWnd>(kExchangeAcceptWnd), nullptr);

  TradeOpens();
  UIExchangeWnd* trade = Trade();
  ASSERT_NE(trade, nullptr);
  EXPECT_EQ(trade->PartnerName(), "Maren");
  EXPECT_EQ(trade->PartnerText(), "Maren  Lv55 (" + CClientState::MakeIdDisplayCode(kMarenId) + ")");
  EXPECT_EQ(trade->ExchangeButton()->Y(), ButtonRow() + UIExchangeWnd::kHiddenOffset)
      << "not before both lock";
  EXPECT_EQ(GetFocusWindow(), trade->MoneyEdit()) << "the money box takes the keys";

  // A knife dragged from the inventory onto the window is offered; the server takes it.
  const InventoryItem knife = Hold(5, 1201, 1);
  DropOnTrade(knife, 1);
  ASSERT_EQ(Requests(0x00E8).size(), 1u);
  EXPECT_EQ(U16At(Requests(0x00E8)[0], 2), 5);
  EXPECT_EQ(U32At(Requests(0x00E8)[0], 4), 1u);
  Bytes ack = AtTableLength(0x00EA);
  Put(ack, 2, 2, 5);
  FeedAndPass(ack);
  ASSERT_EQ(trade->MyItems().size(), 1u);
  EXPECT_EQ(trade->MyItems()[0].index, 5);
  // The partner offers a potion.
  Bytes partner = AtTableLength(0x080F);
  Put(partner, 2, 2, 501);
  Put(partner, 5, 4, 3);
  FeedAndPass(partner);
  ASSERT_EQ(trade->PartnerItems().size(), 1u);
  EXPECT_EQ(trade->PartnerItems()[0].count, 3);

  // 150 typed, then OK: the money goes first, then the lock; a second OK sends nothing.
  Type("150");
  ClickOn(trade->OkButton());
  EXPECT_EQ(MoneyOffers(), std::vector<std::int32_t>{150});
  EXPECT_EQ(Requests(0x00EB).size(), 1u);
  ClickOn(trade->OkButton());
  EXPECT_EQ(Requests(0x00EB).size(), 1u);

  // The server locks the player's offer: OK and the money box go out of sight.
  Feed3(0x00EC, 0);
  EXPECT_TRUE(trade->MyOfferLocked());
  EXPECT_EQ(trade->MoneyEdit(), nullptr);
  EXPECT_EQ(trade->OkButton()->Y(), ButtonRow() + UIExchangeWnd::kHiddenOffset);
  EXPECT_EQ(trade->ExchangeButton()->Y(), ButtonRow() + UIExchangeWnd::kHiddenOffset);
  // A drop on a locked offer only ends the drag.
  connection.sent.clear();
  DropOnTrade(knife, 1);
  EXPECT_TRUE(Requests(0x00E8).empty());
  // The partner locks: "exchange" shows, and the screenshot box asks for a picture of the deal.
  Feed3(0x00EC, 1);
  EXPECT_EQ(trade->ExchangeButton()->Y(), ButtonRow());
  ClickOn(trade->ScreenshotCheck());
  ClickOn(trade->ExchangeButton());
  EXPECT_EQ(Requests(0x00EF).size(), 1u);
  EXPECT_TRUE(mode->screenshotRequest);
  EXPECT_EQ(mode->screenshotText, "[trade_Maren]");
  EXPECT_EQ(trade->ExchangeButton()->Y(), ButtonRow() + UIExchangeWnd::kHiddenOffset) << "pressed once";
  // The server ends the trade and closes the window.
  Feed3(0x00F0, 0);
  Flush();
  EXPECT_EQ(Trade(), nullptr);
}

TEST_F(TradeWindowTest, TypedMoneyIsHeldToWhatTheCharacterHas) {
  struct Case {
    const char* typed;
    std::int32_t inTrade;
    std::int32_t offered;
  };
  const Case cases[] = {{"abc", 0, 0}, {"5000", 0, 1000}, {"-5", 0, 0}, {"40", 30, 70}, {"abc", 30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    connection.sent.clear();
    mode->m_tradeAddPending = 0;  // the server answered the last offer
    TradeOpens();
    g_clientState.m_myTradeMoney = c.inTrade;  // money already in this trade
    Type(c.typed);
    ClickOn(Trade()->OkButton());
    EXPECT_EQ(MoneyOffers(), std::vector<std::int32_t>{c.offered});
    Mgr().DeleteWindow(kExchangeWnd);
    Flush();
  }
  g_clientState.m_myTradeMoney = 0;
}

TEST_F(TradeWindowTest, CancelIsSentOnceAndDropsOfOtherKindsOnlyEndTheDrag) {
  TradeOpens();
  UIExchangeWnd* trade = Trade();
  ClickOn(trade->CancelButton());
  ClickOn(trade->CancelButton());
  EXPECT_EQ(Requests(0x00ED).size(), 1u);
  // A stack needs the amount window; without one the drag ends and nothing is offered.
  const InventoryItem potions = Hold(2, 501, 5);
  mode->modeMessages.clear();
  DropOnTrade(potions, 5);
  EXPECT_TRUE(Requests(0x00E8).empty());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
}

// The offer may lock while a stack waits in the amount window: confirming the amount then offers
// nothing, and the drag ends.
TEST_F(TradeWindowTest, AStackWhoseOfferLockedWhileItsAmountWasAskedIsNotOffered) {
  UIItemDropCntWnd::Register();
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked meanwhile" : "still open");
    connection.sent.clear();
    mode->m_tradeAddPending = 0;
    TradeOpens();
    const InventoryItem potions = Hold(2, 501, 5);
    DropOnTrade(potions, 5);
    UIWindow* amount = Mgr().GetWindow(kItemDropCntWnd);
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(amount->IsShown());
    if (locked) {
      Feed3(0x00EC, 0);
      // The lock takes the keys from every box; Enter hands them to the amount field again.
      Key(plat::kVkReturn);
    }
    Type("3");
    Key(plat::kVkReturn);
    const std::vector<Bytes> offered = Requests(0x00E8);
    if (locked) {
      EXPECT_TRUE(offered.empty());
    } else {
      ASSERT_EQ(offered.size(), 1u);
      EXPECT_EQ(U16At(offered[0], 2), 2);
      EXPECT_EQ(U32At(offered[0], 4), 3u);
    }
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
    Mgr().DeleteWindow(kExchangeWnd);
    Flush();
  }
  Mgr().DestroyAllWindows();
  UnregisterWindowClass(kItemDropCntWnd);
}

TEST_F(TradeWindowTest, EscapeBreaksTheTradeOffAsCancelDoes) {
  TradeOpens();
  Key(plat::kVkEscape);
  Key(plat::kVkEscape);
  EXPECT_EQ(Requests(0x00ED).size(), 1u) << "the cancel, once";
  EXPECT_NE(Trade(), nullptr) << "the window waits for the server's answer";
}

TEST_F(TradeWindowTest, TheRequestsSecondLineSpellsTheNumber) {
  struct Case {
    std::uint32_t number;
    int level;
    int service;
    std::string second;
  };
  const Case cases[] = {
      {20, 10, 0, "PN : HR     Lv.10"},
      {305, 99, 0, "PN : URN     Lv.99"},
      {305, 1, 12, "PN : URN     Nv.1"},
      {305, 7, 6, "     Lv.7"},
      {0, 10, 0, ""},
      {305, 100, 0, ""},
      {305, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ScopedValue<int> service(ServiceType, c.service);
    AskToTrade("Maren", c.number, c.level);
    EXPECT_EQ(Open<UIExchangeAcceptWnd>(kExchangeAcceptWnd)->Question(), "(Maren)M93" + c.second);
    Key(plat::kVkEscape);
    Flush();
    EXPECT_TRUE(Requests(0x00E6).empty()) << "Escape answers nothing";
  }
}

TEST_F(TradeWindowTest, ItemsUnderThePointAndThePartnerLine) {
  TradeOpens();
  UIExchangeWnd* trade = Trade();
  for (int i = 0; i < 2; ++i) {
    InventoryItem item;
    item.index = 10 + i;
    item.count = 1;
    item.SetItemId(501);
    g_clientState.m_myTradeItems[i] = item;
    g_clientState.m_partnerTradeItems[i] = item;
  }
  trade->SendMsg(nullptr, kWndMsgReadDataAgain);
  struct Case {
    int x, y;
    bool found, partner;
    int row;
  };
  const Case cases[] = {{50, 25, true, false, 0},   {279, 50, true, false, 1}, {280, 50, true, true, 1},
                        {50, 80, false, false, 0},  {3, 25, false, false, 0},  {50, 19, false, false, 0},
                        {557, 25, false, false, 0}, {556, 25, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.y);
    bool partner = false;
    int row = -1;
    EXPECT_EQ(trade->ItemAt(c.x, c.y, partner, row), c.found);
    if (c.found) {
      EXPECT_EQ(partner, c.partner);
      EXPECT_EQ(row, c.row);
    }
  }
  trade->SendMsg(nullptr, UIExchangeWnd::kMsgPartner, V("Maren"), 0, 40);
  EXPECT_EQ(trade->PartnerText(), "Maren") << "no number: the name only";
  ScopedValue<int> service(ServiceType, 6);
  trade->SendMsg(nullptr, UIExchangeWnd::kMsgPartner, V("Maren"), 9, 40);
  EXPECT_EQ(trade->PartnerText(), "Maren  Lv40");
}

TEST_F(TradeWindowTest, AFlaggedPetEggTakesNoRowOfTheOffer) {
  TradeOpens();
  UIExchangeWnd* trade = Trade();
  struct Offer {
    int itemId, count, eggFlag;
  };
  // A flagged egg is not drawn; an egg without the flag and other items are.
  const Offer offers[] = {{9001, 77, 1}, {501, 11, 0}, {9002, 12, 0}, {502, 13, 1}, {9499, 78, 1}};
  int slot = 0;
  for (const Offer& o : offers) {
    InventoryItem item;
    item.index = 10 + slot;
    item.count = o.count;
    item.damaged = static_cast<std::uint8_t>(o.eggFlag);
    item.SetItemId(o.itemId);
    g_clientState.m_partnerTradeItems[slot++] = item;
  }
  trade->SendMsg(nullptr, kWndMsgReadDataAgain);
  trade->UpdateSurface();
  const std::vector<std::string> texts = trade->DrawnTexts();
  const auto drawn = [&texts](const char* text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_FALSE(drawn("77"));
  EXPECT_FALSE(drawn("78"));
  EXPECT_TRUE(drawn("11"));
  EXPECT_TRUE(drawn("12"));
  EXPECT_TRUE(drawn("13"));
  // The point still counts the egg's place in the list.
  bool partner = false;
  int row = -1;
  ASSERT_TRUE(trade->ItemAt(300, 17 + 30 * 4, partner, row));
  EXPECT_TRUE(partner);
  EXPECT_EQ(row, 4);
}

TEST_F(TradeWindowTest, RestoredFlagsKeepTheButtonsFromSendingAgain) {
  TradeOpens();
  UIExchangeWnd* trade = Trade();
  ClickOn(trade->OkButton());
  Feed3(0x00EC, 0);
  Feed3(0x00EC, 1);
  std::vector<std::uint8_t> records;
  trade->GetStateRecords(records);
  Mgr().DeleteWindow(kExchangeWnd);
  Flush();
  connection.sent.clear();
  trade = dynamic_cast<UIExchangeWnd*>(Mgr().MakeWindow(kExchangeWnd));
  trade->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()), static_cast<std::int64_t>(records.size()));
  EXPECT_EQ(trade->PartnerName(), "Maren");
  EXPECT_EQ(trade->PartnerCharId(), static_cast<std::int32_t>(kMarenId));
  EXPECT_EQ(trade->PartnerLevel(), 55);
  EXPECT_TRUE(trade->MyOfferLocked());
  EXPECT_TRUE(trade->PartnerOfferLocked());
  EXPECT_EQ(trade->MoneyEdit(), nullptr);
  EXPECT_EQ(trade->ExchangeButton()->Y(), ButtonRow());
  trade->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  EXPECT_TRUE(connection.sent.empty()) << "OK was sent before the snapshot";
}

}  // namespace
