// The cash shop as a player uses it: opened by its call button and the server's reply, the goods of
// the tab packets by category and page, goods dragged into the cart through the amount window, the
// cart's limit and scrolling, the purchase request after the confirmation box, the search, the
// remembered category and the close request.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "platform/api/Registry.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "wnd/UIItemBaseWnd.h"
#include "wnd/UIItemDropCntWnd.h"
#include "wnd/UIItemWnd.h"
#include "wnd/UIzCashWnd.h"
#include "wnd/UIzCash_CallWnd.h"

namespace {

struct Good {
  int itemId;
  int price;
};

class CashShop : public ItemWindowsTest {
 protected:
  // Every button with a small bitmap of its own (the pages' buttons stand 13 pixels apart).
  CashShop() {
    CQPakWriter archive;
    const int ids[] = {374, 375, 376, 377, 378, 379, 380, 381, 382, 372, 301, 302, 373, 209, 371, 186, 350};
    for (int id : ids)
      for (int state = 0; state < 4; ++state)
        archive.Add("data\\texture\\" + UIzCashWnd::ButtonBitmap(id, state),
                    fixtures::PlainBitmap("button", 12, 12, 0xFF808080u).bytes);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  }
  // The goods of a tab (0x08CA).
  void FeedTab(int tab, const std::vector<Good>& goods) {
    Bytes p = Make(0x08CA, 8 + 6 * static_cast<int>(goods.size()), true);
    Put(p, 4, 2, static_cast<std::int64_t>(goods.size()));
    Put(p, 6, 2, tab);
    for (std::size_t i = 0; i < goods.size(); ++i) {
      Put(p, 8 + 6 * static_cast<int>(i), 2, goods[i].itemId);
      Put(p, 10 + 6 * static_cast<int>(i), 4, goods[i].price);
    }
    FeedAndPass(p);
  }
  // The server's open reply with both balances.
  UIzCashWnd* OpenShop(int cash, int freeCash) {
    Bytes p = Make(0x0845, 10, false);
    Put(p, 2, 4, cash);
    Put(p, 6, 4, freeCash);
    FeedAndPass(p);
    auto* shop = dynamic_cast<UIzCashWnd*>(Window(kZCashWnd));
    if (shop) shop->Move(100, 40);
    return shop;
  }
  void Press(UIzCashWnd* shop, int id) {
    int x = 0, y = 0;
    ScreenPoint(shop->Button(id), 2, 2, x, y);
    Click(x, y);
  }
  // A good of the page (place 0-7) dragged into the cart column, the amount typed.
  void PutInCart(UIzCashWnd* shop, int place, const char* amount) {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    ScreenPoint(shop, place < 4 ? 100 : 300, 60 + 106 * (place % 4), fromX, fromY);
    ScreenPoint(shop, 500, 100, toX, toY);
    Drag(fromX, fromY, toX, toY);
    Type(amount);
    Key(plat::kVkReturn);
  }
  static void StoreCategory(std::uint32_t value) {
    plat::RegSetDword(plat::RegRoot::kLocalMachine, UIzCashWnd::CategoryKey(), UIzCashWnd::kCategoryValue,
                      value);
  }
};

TEST_F(CashShop, TheCallButtonAsksForTheShopUnlessAShopIsOpen) {
  auto* call = dynamic_cast<UIzCash_CallWnd*>(Window(kZCashCallWnd));
  ASSERT_NE(call, nullptr) << "the map entry opens it";
  EXPECT_EQ(call->X(), 1024 - 187);
  int x = 0, y = 0;
  ScreenPoint(call, 20, 20, x, y);
  Click(x, y);
  std::vector<Bytes> asked = Sent(0x0844);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].size(), 2u);
  OpenWindow(kItemShopWnd);
  Click(x, y);
  EXPECT_EQ(Sent(0x0844).size(), 1u) << "not while the NPC shop is open";
  CloseWindow(kItemShopWnd);
  OpenShop(100, 0);
  Click(x, y);
  EXPECT_EQ(Sent(0x0844).size(), 1u) << "not while the cash shop is open";
}

TEST_F(CashShop, OpensOnTheStoredCategoryKeptWithinTheTabs) {
  FeedTab(0, {{kPotion, 100}});
  struct Case {
    std::uint32_t stored;
    int category;
  };
  for (const Case c : {Case{12, 8}, Case{static_cast<std::uint32_t>(-3), 0}, Case{5, 5}}) {
    SCOPED_TRACE(c.category);
    StoreCategory(c.stored);
    UIzCashWnd* shop = OpenShop(1500, 200);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Category(), c.category);
    EXPECT_EQ(shop->Page(), 1);
    EXPECT_EQ(shop->PageCount(), 1) << "an empty category still shows page 1 of 1";
    EXPECT_EQ(shop->CashBalance(), 1500);
    EXPECT_EQ(shop->FreeCash(), 200);
    shop->UpdateSurface();
    const std::vector<std::string> texts = shop->DrawnTexts();
    for (const char* shown : {"1 / 1", "free 200 C", "own 1,500 C"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    // A second open reply closes it.
    OpenShop(0, 0);
    EXPECT_EQ(Window(kZCashWnd), nullptr);
    Release(0, 0);
  }
}

TEST_F(CashShop, TabsAndPagesShowTheCategorysGoods) {
  std::vector<Good> many;
  for (int i = 0; i < 17; ++i) many.push_back({7000 + i, 10});
  FeedTab(2, many);
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(1000, 0);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->Items().empty());
  Press(shop, UIzCashWnd::kIdFirstTab + 2);
  EXPECT_EQ(shop->Category(), 2);
  EXPECT_EQ(shop->Items().size(), 17u);
  EXPECT_EQ(shop->PageCount(), 3);
  std::uint32_t stored = 0;
  ASSERT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, UIzCashWnd::CategoryKey(),
                                UIzCashWnd::kCategoryValue, stored));
  EXPECT_EQ(stored, 2u);
  Press(shop, UIzCashWnd::kIdPrevPage);
  EXPECT_EQ(shop->Page(), 1);
  Press(shop, UIzCashWnd::kIdNextPage);
  Press(shop, UIzCashWnd::kIdNextPage);
  Press(shop, UIzCashWnd::kIdNextPage);
  EXPECT_EQ(shop->Page(), 3);
  Press(shop, UIzCashWnd::kIdFirstPage);
  EXPECT_EQ(shop->Page(), 1);
  Press(shop, UIzCashWnd::kIdLastPage);
  EXPECT_EQ(shop->Page(), 3);
  // The last page holds the 17th good alone, in the first place.
  const UIzCashWnd::Hit hit = shop->HitTest(100, 60);
  EXPECT_EQ(hit.kind, UIzCashWnd::Hit::Kind::kProduct);
  EXPECT_EQ(hit.position, 16);
  EXPECT_EQ(shop->HitTest(100, 170).kind, UIzCashWnd::Hit::Kind::kNone);
}

TEST_F(CashShop, RowsShowTheLabelledPriceAndTheCartsCount) {
  FeedTab(0, {{kPotion, 1500}, {kApple, 7}});
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(100000, 0);
  ASSERT_NE(shop, nullptr);
  const auto shown = [shop](const std::string& text) {
    shop->UpdateSurface();
    const std::vector<std::string>& texts = shop->DrawnTexts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  };
  struct Case {
    const char* text;
    int goodsOnly, withCart;
  };
  // 1854: the price label, 1855: the count label, 1856: the count's unit.
  const Case cases[] = {
      {" 1,500 P", 1, 2}, {" 7 P", 1, 1},    {"M1854", 2, 3}, {"M1855", 0, 1},
      {" 3 M1856", 0, 1}, {"1,500 C", 0, 0}, {"x 3", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.goodsOnly) << c.text;
  PutInCart(shop, 0, "3");
  ASSERT_EQ(shop->CartItems().size(), 1u);
  for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.withCart) << c.text;
}

TEST_F(CashShop, GoodsGoIntoTheCartThroughTheAmountWindowUpToEightEntries) {
  std::vector<Good> goods;
  for (int i = 0; i < 9; ++i) goods.push_back({7100 + i, 5 + i});
  FeedTab(0, goods);
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(1000, 0);
  ASSERT_NE(shop, nullptr);
  PutInCart(shop, 0, "3");
  ASSERT_EQ(shop->CartItems().size(), 1u);
  EXPECT_EQ(shop->CartItems().front().count, 3);
  EXPECT_EQ(shop->CartTotal(), 15);
  EXPECT_FALSE(shop->CartScrollBar()->IsShown());
  // The same good again adds up.
  PutInCart(shop, 0, "2");
  EXPECT_EQ(shop->CartItems().size(), 1u);
  EXPECT_EQ(shop->CartItems().front().count, 5);
  // 100 or more are not bought.
  PutInCart(shop, 1, "100");
  EXPECT_EQ(shop->CartItems().size(), 1u);
  for (int place = 1; place < 4; ++place) PutInCart(shop, place, "1");
  ASSERT_EQ(shop->CartItems().size(), 4u);
  EXPECT_TRUE(shop->CartScrollBar()->IsShown());
  EXPECT_EQ(shop->CartTop(), 1) << "four entries: the view starts at the second row";
  for (int place = 4; place < 8; ++place) PutInCart(shop, place, "1");
  ASSERT_EQ(shop->CartItems().size(), 8u);
  Press(shop, UIzCashWnd::kIdNextPage);
  PutInCart(shop, 0, "1");
  EXPECT_EQ(shop->CartItems().size(), 8u) << "a ninth entry is refused";
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  // The wheel over the cart moves its view within the entries.
  int x = 0, y = 0;
  ScreenPoint(shop, 500, 100, x, y);
  Wheel(x, y, 120);
  Wheel(x, y, 120);
  EXPECT_EQ(shop->CartTop(), 2);
  // A double click takes an entry out.
  const int before = static_cast<int>(shop->CartItems().size());
  ScreenPoint(shop, 500, 60, x, y);
  DoubleClick(x, y);
  EXPECT_EQ(static_cast<int>(shop->CartItems().size()), before - 1);
  EXPECT_EQ(g_clientState.GetPurchaseItemCount(), before - 1);
  // The empty-cart button.
  Press(shop, UIzCashWnd::kIdEmptyCart);
  EXPECT_TRUE(shop->CartItems().empty());
  EXPECT_EQ(shop->CartTotal(), 0);
  EXPECT_FALSE(shop->CartScrollBar()->IsShown());
}

TEST_F(CashShop, BuyingAsksFirstAndSendsTheWholeCart) {
  FeedTab(3, {{kPotion, 40}, {kApple, 7}});
  StoreCategory(3);
  UIzCashWnd* shop = OpenShop(1000, 50);
  ASSERT_NE(shop, nullptr);
  PutInCart(shop, 0, "2");
  PutInCart(shop, 1, "5");
  ASSERT_EQ(shop->CartTotal(), 115);
  // Free points as typed: 0 asks with the total alone.
  shop->FreeCashEdit()->SetText("0");
  answers = {kIdNo};
  Press(shop, UIzCashWnd::kIdBuy);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "pay 115?");
  EXPECT_TRUE(Sent(0x0848).empty()) << "no";
  answers = {kIdYes};
  Press(shop, UIzCashWnd::kIdBuy);
  std::vector<Bytes> bought = Sent(0x0848);
  ASSERT_EQ(bought.size(), 1u);
  const Bytes& p = bought[0];
  ASSERT_EQ(p.size(), 30u);
  EXPECT_EQ(U16At(p, 2), 30u);
  EXPECT_EQ(U16At(p, 4), 2u);
  EXPECT_EQ(U32At(p, 6), 0u);
  EXPECT_EQ(U32At(p, 10), static_cast<std::uint32_t>(kPotion));
  EXPECT_EQ(U32At(p, 14), 2u);
  EXPECT_EQ(U16At(p, 18), 3u) << "the tab the good came from";
  EXPECT_EQ(U32At(p, 20), static_cast<std::uint32_t>(kApple));
  EXPECT_EQ(U32At(p, 24), 5u);
  // The purchase result: the new balances, the cart emptied and the free points back to 0.
  Bytes result = Make(0x0849, 16, false);
  Put(result, 6, 2, 0);
  Put(result, 8, 4, 885);
  Put(result, 12, 4, 50);
  FeedAndPass(result);
  EXPECT_EQ(shop->CashBalance(), 885);
  EXPECT_TRUE(shop->CartItems().empty());
  EXPECT_EQ(g_clientState.GetPurchaseItemCount(), 0);
  EXPECT_EQ(shop->FreeCashEdit()->GetText(), "0");
}

TEST_F(CashShop, PointsThatDoNotAddUpAreRefusedBeforeTheBox) {
  FeedTab(3, {{kPotion, 40}, {kApple, 7}});
  StoreCategory(3);
  struct Case {
    int cash, freeCash;
    const char* points;
    const char* said;  // the red chat line, or null when the box asks
    const char* asked;
  };
  const Case cases[] = {
      {1000, 50, "60", "M1254", nullptr},
      {60, 50, "50", "M1254", nullptr},
      {1000, 200, "120", "M1860", nullptr},
      {1000, 200, "-5", "M1254", nullptr},
      {1000, 200, "115", nullptr, "pay 0 and 115 free?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    if (Window(kZCashWnd)) OpenShop(0, 0);
    Release(0, 0);
    UIzCashWnd* shop = OpenShop(c.cash, c.freeCash);
    ASSERT_NE(shop, nullptr);
    PutInCart(shop, 0, "2");
    PutInCart(shop, 1, "5");
    shop->FreeCashEdit()->SetText(c.points);
    boxes.clear();
    answers = {kIdNo};
    const std::size_t lines = UIWindowMgr::GetInstance()->PendingChatLines().size();
    Press(shop, UIzCashWnd::kIdBuy);
    const auto& said = UIWindowMgr::GetInstance()->PendingChatLines();
    if (c.said) {
      EXPECT_TRUE(boxes.empty());
      ASSERT_EQ(said.size(), lines + 1);
      EXPECT_EQ(said.back().text, c.said);
      EXPECT_EQ(said.back().colour, 0x0000FFu);
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.asked);
    }
    EXPECT_TRUE(Sent(0x0848).empty());
  }
}

TEST_F(CashShop, ASearchListsEachMatchOnceOnTheSearchTab) {
  FeedTab(0, {{kApple, 7}});
  FeedTab(4, {{kApple, 7}, {kPotion, 40}});
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(100, 0);
  ASSERT_NE(shop, nullptr);
  int x = 0, y = 0;
  ScreenPoint(shop->SearchEdit(), 3, 3, x, y);
  Click(x, y);
  Type("APPLE");
  Press(shop, UIzCashWnd::kIdFind);
  EXPECT_EQ(shop->Category(), UIzCashWnd::kSearchCategory);
  ASSERT_EQ(shop->Items().size(), 1u);
  EXPECT_EQ(shop->Items().front().GetItemIdNumber(), kApple);
  EXPECT_EQ(shop->SearchEdit()->GetText(), "");
  EXPECT_TRUE(boxes.empty());
  // Nothing found: a box says so and the empty search tab shows.
  Press(shop, UIzCashWnd::kIdFirstTab);
  Click(x, y);
  Type("zzz");
  Press(shop, UIzCashWnd::kIdFind);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M1069");
  EXPECT_EQ(shop->Category(), UIzCashWnd::kSearchCategory);
  EXPECT_TRUE(shop->Items().empty());
}

TEST_F(CashShop, CartEntriesDraggedOutLeaveTheCart) {
  FeedTab(0, {{kPotion, 40}, {kApple, 7}});
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(1000, 0);
  ASSERT_NE(shop, nullptr);
  PutInCart(shop, 0, "1");
  PutInCart(shop, 1, "5");
  ASSERT_EQ(shop->CartItems().size(), 2u);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  ScreenPoint(shop, 500, 60, fromX, fromY);
  ScreenPoint(shop, 150, 200, toX, toY);
  // A single potion: out at once.
  Drag(fromX, fromY, toX, toY);
  ASSERT_EQ(shop->CartItems().size(), 1u);
  EXPECT_EQ(shop->CartItems().front().GetItemIdNumber(), kApple);
  // Five apples: the amount window asks how many leave.
  Drag(fromX, fromY, toX, toY);
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->AmountMode(), UIItemDropCntWnd::kModeCashList);
  Type("9");
  Key(plat::kVkReturn);
  EXPECT_TRUE(shop->CartItems().empty()) << "held to the five in the cart";
  EXPECT_EQ(shop->CartTotal(), 0);
}

// The goods share the storage's drag source kind but are no stored items: dropped on the inventory or
// on the cart they take nothing out of the storage, a single good or a stack, and the drag ends.
TEST_F(CashShop, GoodsDroppedOnTheInventoryOrTheCartTakeNothingFromStorage) {
  FeedTab(0, {{kPotion, 40}});
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(1000, 0);
  ASSERT_NE(shop, nullptr);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIItemBaseWnd* inventory = OpenInventory();
  auto* cart = dynamic_cast<UIItemBaseWnd*>(mgr->MakeWindow(kMerchantItemWnd));
  ASSERT_NE(inventory, nullptr);
  ASSERT_NE(cart, nullptr);
  inventory->Move(760, 40);
  cart->Move(760, 300);
  for (UIItemBaseWnd* target : {inventory, cart}) {
    SCOPED_TRACE(target == cart ? "the cart" : "the inventory");
    connection.sent.clear();
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    ScreenPoint(shop, 100, 60, fromX, fromY);
    CellPoint(target, 1, 0, toX, toY);
    Drag(fromX, fromY, toX, toY);
    if (UIWindow* amount = Window(kItemDropCntWnd); amount && amount->IsShown()) {
      Type("1");
      Key(plat::kVkReturn);
    }
    EXPECT_TRUE(Sent(0x0365).empty());
    EXPECT_TRUE(Sent(0x0128).empty());
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  }
}

// A stored item shares the goods' drag source kind; let go over the cart column it is no good of the
// shop: nothing goes into the cart, and the drag ends. A good still goes in.
TEST_F(CashShop, AStoredItemDroppedOnTheCartIsNotBought) {
  FeedTab(0, {{kPotion, 40}});
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(1000, 0);
  ASSERT_NE(shop, nullptr);
  FeedStorageItems({{7, kPotion, 0, 3}, {8, kApple, 0, 2}});
  int x = 0, y = 0;
  ScreenPoint(shop, 500, 100, x, y);
  for (const int index : {7, 8}) {
    SCOPED_TRACE(index);
    mode->BeginItemDrag(kDragFromStorage, g_clientState.FindStorageItemByIndex(index), 1, -1);
    Release(x, y);
    if (UIWindow* amount = Window(kItemDropCntWnd); amount && amount->IsShown()) {
      Type("1");
      Key(plat::kVkReturn);
    }
    EXPECT_TRUE(shop->CartItems().empty());
    EXPECT_EQ(shop->CartTotal(), 0);
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  }
  PutInCart(shop, 0, "2");
  ASSERT_EQ(shop->CartItems().size(), 1u);
  EXPECT_EQ(shop->CartTotal(), 80);
}

// The amount window offers the whole cart entry selected: what the player types replaces it.
TEST_F(CashShop, TheAmountTypedForACartEntryReplacesTheOfferedCount) {
  const struct {
    const char* typed;
    std::size_t entriesLeft;
    std::int32_t countLeft;
  } cases[] = {{"2", 1, 3}, {"4", 1, 1}, {"5", 0, 0}, {"9", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FeedTab(0, {{kPotion, 40}, {kApple, 7}});
    StoreCategory(0);
    UIzCashWnd* shop = OpenShop(1000, 0);
    ASSERT_NE(shop, nullptr);
    PutInCart(shop, 1, "5");
    ASSERT_EQ(shop->CartItems().size(), 1u);
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    ScreenPoint(shop, 500, 60, fromX, fromY);
    ScreenPoint(shop, 150, 200, toX, toY);
    Drag(fromX, fromY, toX, toY);
    ASSERT_NE(dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd)), nullptr);
    Type(c.typed);
    Key(plat::kVkReturn);
    ASSERT_EQ(shop->CartItems().size(), c.entriesLeft);
    if (c.entriesLeft) {
      EXPECT_EQ(shop->CartItems().front().count, c.countLeft);
    }
    UIWindowMgr::GetInstance()->DeleteWindow(kZCashWnd);
  }
}

TEST_F(CashShop, CloseSaysSoToTheServer) {
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(10, 0);
  ASSERT_NE(shop, nullptr);
  connection.sent.clear();
  Press(shop, kIdClose);
  const std::vector<Bytes> closed = Sent(0x084A);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].size(), 2u);
  EXPECT_EQ(Window(kZCashWnd), nullptr);
}

// Escape through the window manager closes the shop as its close button does: the server hears of it
// once.
TEST_F(CashShop, EscapeClosesTheShopAndSaysSo) {
  StoreCategory(0);
  UIzCashWnd* shop = OpenShop(10, 0);
  ASSERT_NE(shop, nullptr);
  connection.sent.clear();
  Key(plat::kVkEscape);
  Key(plat::kVkEscape);
  ASSERT_EQ(Sent(0x084A).size(), 1u);
  EXPECT_EQ(Window(kZCashWnd), nullptr);
}

}  // namespace
