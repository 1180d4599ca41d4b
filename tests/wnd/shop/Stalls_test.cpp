// The street stalls as a player uses them: the vending set-up filled from the cart's mirror (amount
// prompt, the mirror's count going down and back up), its prices and title checked and its open
// request's bytes with the sale list in the chat; the buying store's amount check, its open request
// and its buy list; another player's vending shop bought from, with the amount cut to what it offers,
// the money checked and the request's bytes; the own open shop shown and closed.
#include <functional>
#include <string>
#include <vector>

#include "ShopTest.h"
#include "core/WindowMessages.h"
#include "game/GroupCWindowsLink.h"
#include "render/DCBitmap.h"
#include "state/ClientState.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "wnd/GroupCWindows.h"
#include "wnd/UIItemDropCntWnd.h"
#include "wnd/UIMerchantItemMyShopWnd.h"
#include "wnd/UIMerchantItemPurchaseWnd.h"
#include "wnd/UIMerchantItemShopWnd.h"
#include "wnd/UIMerchantMirrorItemWnd.h"
#include "wnd/UIMerchantShopMakeWnd.h"

namespace {

class Stalls : public ShopTest {
 protected:
  template <typename W>
  W* Get(int id) const {
    return dynamic_cast<W*>(Window(id));
  }
  // A click into an edit box, its text selected and replaced by typing.
  void TypeInto(UIEditCtrl* edit, const char* text) {
    ASSERT_NE(edit, nullptr);
    ClickAt(edit->Parent(), edit->X() + 3, edit->Y() + 3);
    edit->SelectAll();
    Type(text);
  }
  // A drag from a grid cell of one window to a window point of another, with the amount when asked.
  void DragCell(const UIItemBaseWnd* from, int column, const UIWindow* to, int wx, int wy,
                const char* amount) {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    CellPoint(from, column, 0, fromX, fromY);
    ScreenPoint(to, wx, wy, toX, toY);
    Drag(fromX, fromY, toX, toY);
    if (!amount) return;
    Type(amount);
    Key(plat::kVkReturn);
  }
  CGroupCWindows groupC;
};

TEST_F(Stalls, TheServerChoosesTheRowsWithinTheirLimits) {
  struct Case {
    int asked, rows;
  };
  for (const Case& c : {Case{20, 13}, Case{1, 3}, Case{7, 7}}) {
    FeedVendingSetup(c.asked);
    auto* setUp = Get<UIMerchantShopMakeWnd>(kMerchantShopMakeWnd);
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->RowCount(), c.rows);
    EXPECT_NE(setUp->PriceEdit(c.rows - 1), nullptr);
    EXPECT_EQ(setUp->PriceEdit(c.rows), nullptr);
    EXPECT_EQ(setUp->Scrollable(), c.rows > 4);
    CloseWindow(kMerchantShopMakeWnd);
    EXPECT_EQ(Window(kMerchantMirrorItemWnd), nullptr) << "the mirror goes with its set-up window";
  }
}

TEST_F(Stalls, AVendingShopIsSetUpFromTheCartAndOpened) {
  FeedCartItems({{21, kApple, 0, 5}, {22, kPotion, 0, 1}});
  FeedVendingSetup(5);
  auto* setUp = Get<UIMerchantShopMakeWnd>(kMerchantShopMakeWnd);
  auto* mirror = Get<UIMerchantMirrorItemWnd>(kMerchantMirrorItemWnd);
  ASSERT_NE(setUp, nullptr);
  ASSERT_NE(mirror, nullptr);
  ASSERT_EQ(mirror->Items().size(), 2u);
  // Two of the five apples, through the amount prompt; the single potion at once.
  DragCell(mirror, 0, setUp, 10, 60, "2");
  DragCell(mirror, 1, setUp, 10, 60, nullptr);
  ASSERT_EQ(setUp->Items().size(), 2u);
  EXPECT_EQ(g_clientState.GetShopMakeItemCountByIndex(21), 2);
  EXPECT_EQ(g_clientState.GetMirrorItemCountByIndex(21), 3);
  EXPECT_EQ(g_clientState.GetMirrorItemCountByIndex(22), 0);
  EXPECT_EQ(g_clientState.GetCartItemCountByIndex(21), 5) << "the cart itself keeps its items";
  // A price with a dot is refused; one with commas is read without them.
  TypeInto(setUp->TitleEdit(), "Fine wares");
  TypeInto(setUp->PriceEdit(0), "1.500");
  TypeInto(setUp->PriceEdit(1), "99,990,001");
  ClickAt(setUp, setUp->Width() - 92 + 3, setUp->Height() - 24 + 3);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M602");
  EXPECT_TRUE(Sent(0x01B2).empty());
  // Above the cap the player is asked; a no keeps the window open.
  TypeInto(setUp->PriceEdit(0), "1,500");
  answers.push_back(kIdNo);
  ClickAt(setUp, setUp->Width() - 92 + 3, setUp->Height() - 24 + 3);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "M920");
  EXPECT_TRUE(Sent(0x01B2).empty());
  answers.push_back(kIdYes);
  ClickAt(setUp, setUp->Width() - 92 + 3, setUp->Height() - 24 + 3);
  const Bytes open = LastSent(0x01B2);
  ASSERT_EQ(open.size(), 85u + 16u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(open.data() + 4)), "Fine wares");
  EXPECT_EQ(open[84], 1);
  EXPECT_EQ(U16At(open, 85), 21u);
  EXPECT_EQ(U16At(open, 87), 2u);
  EXPECT_EQ(U32At(open, 89), 1500u);
  EXPECT_EQ(U16At(open, 93), 22u);
  EXPECT_EQ(U16At(open, 95), 1u);
  EXPECT_EQ(U32At(open, 97), 99990001u);
  const std::vector<std::string> lines = ChatTexts();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[lines.size() - 5], "======================  SALE LIST  ======================");
  EXPECT_EQ(lines[lines.size() - 4], "    Apple  :  1,500  Zeny");
  EXPECT_EQ(lines[lines.size() - 3], "    RedPotion  :  99,990,000  Zeny")
      << "the price shown stops at the cap";
}

TEST_F(Stalls, ARowDraggedBackReturnsToTheMirror) {
  FeedCartItems({{21, kApple, 0, 5}});
  FeedVendingSetup(3);
  auto* setUp = Get<UIMerchantShopMakeWnd>(kMerchantShopMakeWnd);
  auto* mirror = Get<UIMerchantMirrorItemWnd>(kMerchantMirrorItemWnd);
  DragCell(mirror, 0, setUp, 10, 60, "2");
  ASSERT_EQ(g_clientState.GetMirrorItemCountByIndex(21), 3);
  // The set-up row's icon, back onto the mirror: both of them.
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  ScreenPoint(setUp, 15, 60, fromX, fromY);
  CellPoint(mirror, 3, 0, toX, toY);
  Drag(fromX, fromY, toX, toY);
  Type("2");
  Key(plat::kVkReturn);
  EXPECT_EQ(g_clientState.GetMirrorItemCountByIndex(21), 5);
  EXPECT_EQ(g_clientState.GetShopMakeItemCount(), 0);
  EXPECT_TRUE(setUp->Items().empty());
}

// A typed price belongs to its row's item: when a row is dragged back to the mirror, the rows below it
// move up with their prices, the row left empty starts over, and the shop opens with each item at the
// price typed for it.
TEST_F(Stalls, PricesMoveWithTheirItemsWhenARowLeaves) {
  FeedCartItems({{21, kApple, 0, 1}, {22, kPotion, 0, 1}, {23, kKnife, 4, 1}});
  struct Case {
    int leaves;                          // the row dragged back
    std::vector<std::string> prices;     // the price fields of rows 0 to 2 after it
    std::vector<std::uint32_t> indexes;  // the open request's items, in order
    std::vector<std::uint32_t> charged;  // and their prices
  } const cases[] = {
      {0, {"200", "300", "0,000"}, {22, 23}, {200, 300}},
      {1, {"100", "300", "0,000"}, {21, 23}, {100, 300}},
      {2, {"100", "200", "0,000"}, {21, 22}, {100, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaves);
    FeedVendingSetup(3);
    auto* setUp = Get<UIMerchantShopMakeWnd>(kMerchantShopMakeWnd);
    auto* mirror = Get<UIMerchantMirrorItemWnd>(kMerchantMirrorItemWnd);
    ASSERT_NE(setUp, nullptr);
    ASSERT_NE(mirror, nullptr);
    for (int i = 0; i < 3; ++i) DragCell(mirror, 0, setUp, 10, 60, nullptr);
    ASSERT_EQ(setUp->Items().size(), 3u);
    TypeInto(setUp->TitleEdit(), "Wares");
    TypeInto(setUp->PriceEdit(0), "100");
    TypeInto(setUp->PriceEdit(1), "200");
    TypeInto(setUp->PriceEdit(2), "300");
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    ScreenPoint(setUp, 15, 60 + 32 * c.leaves, fromX, fromY);
    CellPoint(mirror, 3, 0, toX, toY);
    Drag(fromX, fromY, toX, toY);
    ASSERT_EQ(setUp->Items().size(), 2u);
    std::vector<std::string> prices;
    for (int row = 0; row < 3; ++row) prices.push_back(setUp->PriceEdit(row)->GetText());
    EXPECT_EQ(prices, c.prices);
    ClickAt(setUp, setUp->Width() - 92 + 3, setUp->Height() - 24 + 3);
    const Bytes open = LastSent(0x01B2);
    ASSERT_EQ(open.size(), 85u + 16u);
    std::vector<std::uint32_t> indexes, charged;
    for (std::size_t at = 85; at + 8 <= open.size(); at += 8) {
      indexes.push_back(U16At(open, at));
      charged.push_back(U32At(open, at + 4));
    }
    EXPECT_EQ(indexes, c.indexes);
    EXPECT_EQ(charged, c.charged);
    CloseWindow(kMerchantShopMakeWnd);
    g_clientState.ClearShopMakeList();
  }
}

TEST_F(Stalls, APriceFieldScrolledAwayKeepsNoKeyboard) {
  struct Case {
    int row;         // the price field typed into
    int scrolled;    // rows scrolled down (four rows show)
    bool keepsKeys;  // still in sight
  } cases[] = {{0, 1, false}, {3, 1, true}, {3, 3, true}, {1, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " scrolled " << c.scrolled);
    FeedVendingSetup(7);
    auto* setUp = Get<UIMerchantShopMakeWnd>(kMerchantShopMakeWnd);
    ASSERT_NE(setUp, nullptr);
    UIEditCtrl* price = setUp->PriceEdit(c.row);
    TypeInto(price, "1");
    ASSERT_EQ(GetFocusWindow(), price);
    setUp->SendMsg(nullptr, kWndMsgScrollRows, c.scrolled);
    EXPECT_EQ(GetFocusWindow() == price, c.keepsKeys);
    Type("2");
    EXPECT_EQ(price->GetText(), c.keepsKeys ? "12" : "1");
    CloseWindow(kMerchantShopMakeWnd);
  }
}

TEST_F(Stalls, ABuyingStoreChecksItsAmountsAndPrintsItsBuyList) {
  SetGroupCWindowsLink(&groupC);
  g_clientState.m_buyingStoreItemIds = {kApple};
  g_clientState.m_money = 5000000;
  FeedNormalItems({{2, kApple, 0, 1000}, {4, kPotion, 0, 3}});
  Bytes setup = Make(0x0810, 3, false);
  Put(setup, 2, 1, 9);
  FeedAndPass(setup);
  auto* setUp = Get<UIMerchantShopMakeWnd>(kBuyingStoreMakeWnd);
  auto* mirror = Get<UIMerchantMirrorItemWnd>(kBuyingStoreMirrorItemWnd);
  ASSERT_NE(setUp, nullptr);
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(setUp->RowCount(), 5);
  ASSERT_EQ(mirror->Items().size(), 1u) << "only what the store table names";
  DragCell(mirror, 0, setUp, 10, 60, nullptr);
  ASSERT_EQ(setUp->Items().size(), 1u);
  EXPECT_TRUE(mirror->Items().empty()) << "an item is in the mirror or in the set-up, never both";
  TypeInto(setUp->TitleEdit(), "Apples wanted");
  TypeInto(setUp->PriceEdit(0), "500");
  TypeInto(setUp->ZenyLimitEdit(), "1,000,000");
  // 9001 wanted on top of 1000 held is too many; 9000 pass.
  TypeInto(setUp->AmountEdit(0), "9001");
  ClickAt(setUp, setUp->Width() - 92 + 3, setUp->Height() - 24 + 3);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M1728");
  EXPECT_TRUE(Sent(0x0811).empty());
  TypeInto(setUp->AmountEdit(0), "9000");
  ClickAt(setUp, setUp->Width() - 92 + 3, setUp->Height() - 24 + 3);
  const Bytes open = LastSent(0x0811);
  ASSERT_EQ(boxes.size(), 1u) << boxes.back().text;
  ASSERT_EQ(open.size(), 89u + 8u);
  EXPECT_EQ(U32At(open, 4), 1000000u) << "the limit without its commas";
  EXPECT_EQ(open[8], 1);
  EXPECT_EQ(U16At(open, 89), static_cast<std::uint32_t>(kApple));
  EXPECT_EQ(U16At(open, 91), 9000u);
  EXPECT_EQ(U32At(open, 93), 500u);
  // The server opens the store: the set-up window writes its buy list, then goes.
  Bytes opened = Make(0x0813, 12 + 9, true);
  Put(opened, 8, 4, 1000000);
  Put(opened, 12, 4, 500);
  Put(opened, 16, 2, 9000);
  Put(opened, 19, 2, kApple);
  FeedAndPass(opened);
  const std::vector<std::string> lines = ChatTexts();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "======================  BUY LIST  ======================");
  EXPECT_EQ(lines[lines.size() - 3], "Apple : 500 z, 9,000 ea");
  EXPECT_EQ(Window(kBuyingStoreMakeWnd), nullptr);
  auto* own = Get<UIMerchantItemMyShopWnd>(kBuyingStoreItemMyShopWnd);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->ZenyLimit(), 1000000);
  EXPECT_EQ(own->LimitText()->GetText(), "limit 1,000,000");
  EXPECT_EQ(own->Items().size(), 1u);
  SetGroupCWindowsLink(nullptr);
}

TEST_F(Stalls, AnotherPlayersShopSellsWhatItOffersForTheMoneyHeld) {
  FeedOtherShop(3000123, 77, {{kPotion, 100, 100, 0, 5, 6}, {kKnife, 5000, 5000, 4, 6, 1}});
  auto* shop = Get<UIMerchantItemShopWnd>(kMerchantItemShopWnd);
  auto* purchase = Get<UIMerchantItemPurchaseWnd>(kMerchantItemPurchaseWnd);
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(shop->OwnerId(), 3000123u);
  EXPECT_EQ(purchase->StoreId(), 77u);
  ASSERT_EQ(shop->Items().size(), 2u);
  // Ten asked, six offered.
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  RowPoint(shop, 0, fromX, fromY);
  RowPoint(purchase, 0, toX, toY);
  Drag(fromX, fromY, toX, toY);
  auto* prompt = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->AmountMode(), UIMerchantItemPurchaseWnd::kAmountMode);
  Type("10");
  Key(plat::kVkReturn);
  EXPECT_EQ(g_clientState.GetVendingPurchaseCountByIndex(5), 6);
  ASSERT_FALSE(ChatTexts().empty());
  EXPECT_EQ(ChatTexts().back(), "only 6");
  EXPECT_EQ(purchase->TotalText()->GetText(), "Total : 600 Zeny");
  // The knife costs more than is left.
  g_clientState.m_money = 5000;
  RowPoint(shop, 1, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  EXPECT_EQ(ChatTexts().back(), "M55");
  EXPECT_EQ(g_clientState.GetVendingPurchaseCountByIndex(6), 0);
  ClickAt(purchase, purchase->Width() - 106 + 5, purchase->Height() - 24 + 5);
  const Bytes buy = LastSent(0x0801);
  ASSERT_EQ(buy.size(), 16u);
  EXPECT_EQ(U16At(buy, 2), 16u);
  EXPECT_EQ(U32At(buy, 4), 3000123u);
  EXPECT_EQ(U32At(buy, 8), 77u);
  EXPECT_EQ(U16At(buy, 12), 6u);
  EXPECT_EQ(U16At(buy, 14), 5u);
  EXPECT_EQ(Window(kMerchantItemShopWnd), nullptr);
  EXPECT_EQ(Window(kMerchantItemPurchaseWnd), nullptr);
}

// Each price of another player's shop is printed in the colour of its number of digits, before a
// "Z" in black.
TEST_F(Stalls, AnotherPlayersPricesTakeTheColourOfTheirSize) {
  struct Case {
    int price;
    std::uint32_t colour;  // as the surface holds it (red, green, blue)
  };
  const Case cases[] = {{12345, 0x008000}, {1234567, 0xB400B4}, {100000000, 0xDC0000}};
  std::vector<ShopOffer> records;
  for (int n = 0; n < 3; ++n) records.push_back({kPotion, cases[n].price, cases[n].price, 0, 5 + n, 1});
  FeedOtherShop(3000123, 77, records);
  auto* shop = Get<UIMerchantItemShopWnd>(kMerchantItemShopWnd);
  ASSERT_NE(shop, nullptr);
  shop->SendMsg(nullptr, kWndMsgResize, UIMerchantItemShopWnd::kResizeBottom, 280, 312);
  ASSERT_EQ(shop->Items().size(), 3u);
  shop->Invalidate();
  shop->UpdateSurface();
  const CDCBitmap* surface = shop->Surface();
  ASSERT_NE(surface, nullptr);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(cases[n].price);
    const int top = 17 + 32 * n + 12;
    int coloured = 0;
    for (int y = top; y < top + 12; ++y)
      for (int x = 76; x < shop->Width() - 18; ++x)
        if ((surface->Pixel(x, y) & 0xFFFFFFu) == cases[n].colour) ++coloured;
    EXPECT_GT(coloured, 0);
    EXPECT_EQ(surface->Pixel(shop->Width() - 18 - 2, top + 5) & 0xFFFFFFu, 0u) << "the Z";
  }
}

// Escape through the window manager does what the stall window's cancel or close does, once: the
// set-up (whose source list Escape meets first) answers the server with the cancel, the own stall is
// closed, a visit ends; the world clicks the stall held come back and no stall window is left behind.
TEST_F(Stalls, EscapeEndsEachStallAsItsCancelDoes) {
  g_clientState.m_buyingStoreItemIds = {kApple};
  FeedNormalItems({{2, kApple, 0, 10}});
  struct Case {
    const char* what;
    std::function<void()> open;
    int window;        // the window the stall opened
    int request;       // the one request Escape sends (0: none)
    int flagAt;        // the request's open flag, which the cancel form leaves 0 (-1: none)
    int quietRequest;  // a request Escape must not send
    bool locks;        // the stall held the world clicks
  };
  const auto otherStore = [this] {
    Bytes p = Make(0x0818, 16, true);
    Put(p, 4, 4, 3000123);
    Put(p, 8, 4, 77);
    Put(p, 12, 4, 100000);
    FeedAndPass(p);
  };
  const auto storeSetUp = [this] {
    Bytes p = Make(0x0810, 3, false);
    Put(p, 2, 1, 9);
    FeedAndPass(p);
  };
  const Case cases[] = {
      {"vending set-up",
       [this] {
         FeedCartItems({{21, kApple, 0, 5}});
         FeedVendingSetup(3);
       },
       kMerchantShopMakeWnd, 0x01B2, 84, 0, false},
      {"buying-store set-up", storeSetUp, kBuyingStoreMakeWnd, 0x0811, 8, 0, false},
      {"own stall",
       [this] {
         FeedOwnShop({{kApple, 10, 10, 0, 3, 4}});
       },
       kMerchantItemMyShopWnd, 0x012E, -1, 0, true},
      {"another player's stall",
       [this] {
         FeedOtherShop(3000123, 77, {{kPotion, 100, 100, 0, 5, 6}});
       },
       kMerchantItemPurchaseWnd, 0, -1, 0x0801, true},
      {"another player's buying store", otherStore, kBuyingStoreItemSellWnd, 0, -1, 0x0819, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    connection.sent.clear();
    c.open();
    ASSERT_NE(Window(c.window), nullptr);
    if (c.locks) {
      EXPECT_EQ(mode->m_worldClickLock, 1);
    }
    Key(plat::kVkEscape);
    Key(plat::kVkEscape);
    UIWindowMgr::GetInstance()->ProcessMouse();
    if (c.request) {
      ASSERT_EQ(Sent(c.request).size(), 1u);
    }
    if (c.flagAt >= 0) {
      EXPECT_EQ(Sent(c.request)[0].at(static_cast<std::size_t>(c.flagAt)), 0) << "the cancel form";
    }
    if (c.quietRequest) {
      EXPECT_TRUE(Sent(c.quietRequest).empty());
    }
    for (const int id :
         {kMerchantShopMakeWnd, kMerchantMirrorItemWnd, kMerchantItemMyShopWnd, kMerchantItemShopWnd,
          kMerchantItemPurchaseWnd, kBuyingStoreMakeWnd, kBuyingStoreMirrorItemWnd, kBuyingStoreItemShopWnd,
          kBuyingStoreItemSellWnd, kBuyingStoreMirrorSellListWnd}) {
      EXPECT_EQ(Window(id), nullptr) << id;
    }
    EXPECT_EQ(mode->m_worldClickLock, 0);
  }
}

TEST_F(Stalls, TheOwnOpenShopIsShownAndClosed) {
  g_clientState.m_shopTitle = "Fine wares";
  FeedOwnShop({{kApple, 10, 10, 0, 3, 4}, {kPotion, 25, 25, 0, 7, 2}});
  auto* own = Get<UIMerchantItemMyShopWnd>(kMerchantItemMyShopWnd);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Items().size(), 2u);
  EXPECT_EQ(own->Title()->GetText(), "M226 : Fine wares");
  // Its items stay where they are.
  int x = 0, y = 0;
  CellPoint(own, 0, 0, x, y);
  Press(x, y);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  Release(x, y);
  ClickAt(own, own->Width() - 61 + 5, own->Height() - 24 + 5);
  EXPECT_EQ(Sent(0x012E).size(), 1u);
  EXPECT_EQ(Window(kMerchantItemMyShopWnd), nullptr);
  EXPECT_EQ(g_clientState.GetMyVendingItemCount(), 0);
}

}  // namespace
