// The NPC shop as a player uses it: the goods listed by the shop packet, rows dragged into the purchase
// window with the amount prompt, the total, the money and the 30000 cap checked without overflow, an
// equipment item chosen once, the purchase request's bytes; selling with the move-all box and the
// sale request's bytes.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ShopTest.h"
#include "render/DCBitmap.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIItemCollectionWnd.h"
#include "wnd/UIItemDropCntWnd.h"
#include "wnd/UIItemPurchaseWnd.h"
#include "wnd/UIItemSellWnd.h"
#include "wnd/UIItemSellWnd2.h"
#include "wnd/UIItemShopWnd.h"
#include "wnd/UIItemShopWnd2.h"

namespace {

class NpcShop : public ShopTest {
 protected:
  UIItemShopWnd* Shop() const { return dynamic_cast<UIItemShopWnd*>(Window(kItemShopWnd)); }
  UIItemPurchaseWnd* Purchase() const { return dynamic_cast<UIItemPurchaseWnd*>(Window(kItemPurchaseWnd)); }
  UIItemSellWnd* SellList() const { return dynamic_cast<UIItemSellWnd*>(Window(kItemSellWnd)); }
  // Drags an offer row into the purchase window and answers the amount prompt when it comes.
  void Choose(int row, const char* amount) {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    RowPoint(Shop(), row, fromX, fromY);
    RowPoint(Purchase(), 0, toX, toY);
    Drag(fromX, fromY, toX, toY);
    if (!amount) return;
    auto* prompt = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->AmountMode(), UIItemPurchaseWnd::kAmountMode);
    Type(amount);
    Key(plat::kVkReturn);
  }
};

TEST_F(NpcShop, GoodsAreBoughtWithTheirAmountAndTotal) {
  FeedNpcGoods({{kPotion, 50, 40, 0}, {kApple, 15, 15, 0}});
  ASSERT_NE(Shop(), nullptr);
  ASSERT_NE(Purchase(), nullptr);
  EXPECT_FALSE(Shop()->SellMode());
  ASSERT_EQ(Shop()->Items().size(), 2u);
  // A discounted price shows the list price, an arrow and the price paid; an equal one shows one. The
  // unit is cut to four characters.
  EXPECT_EQ(Shop()->RowPriceText(Shop()->Items().front()), " 50 -> 40 M364");
  EXPECT_EQ(Shop()->RowPriceText(Shop()->Items().back()), " 15 M364");
  Choose(0, "3");
  Choose(1, "1200");
  ASSERT_EQ(g_clientState.GetPurchaseItemCount(), 2);
  EXPECT_EQ(g_clientState.GetPurchaseItemAt(0).count, 3);
  EXPECT_EQ(Purchase()->TotalText()->GetText(), "Total 18,120");
  // Two more potions join their row.
  Choose(0, "2");
  EXPECT_EQ(g_clientState.GetPurchaseItemAt(0).count, 5);
  // The buy button sends the list and ends the deal.
  UIItemPurchaseWnd* purchase = Purchase();
  ClickAt(purchase, purchase->Width() - 106 + 5, purchase->Height() - 24 + 5);
  const Bytes buy = LastSent(0x00C8);
  ASSERT_EQ(buy.size(), 12u);
  EXPECT_EQ(U16At(buy, 2), 12u);
  EXPECT_EQ(U16At(buy, 4), 5u);
  EXPECT_EQ(U16At(buy, 6), static_cast<std::uint32_t>(kPotion));
  EXPECT_EQ(U16At(buy, 8), 1200u);
  EXPECT_EQ(U16At(buy, 10), static_cast<std::uint32_t>(kApple));
  EXPECT_EQ(Window(kItemShopWnd), nullptr);
  EXPECT_EQ(Window(kItemPurchaseWnd), nullptr);
  EXPECT_EQ(g_clientState.GetPurchaseItemCount(), 0);
}

TEST_F(NpcShop, MoneyAndTheCapAreCheckedWithoutOverflow) {
  struct Case {
    const char* what;
    std::int32_t money;
    int price;
    std::vector<const char*> amounts;
    int wantCount;
    std::vector<std::string> wantLines;
  };
  const Case cases[] = {
      {"short of zeny", 100, 40, {"3"}, 0, {"M55"}},
      {"within the money", 120, 40, {"3"}, 3, {}},
      {"the cap cuts the second stack", 2000000000, 40, {"20000", "15000"}, 30000, {"at most 30000"}},
      {"at the cap nothing more", 2000000000, 40, {"30000", "1"}, 30000, {"at most 30000", "at most 30000"}},
      // 30000 at two thousand million each would not fit 32 bits: refused, nothing wraps.
      {"a huge price", 2147483647, 2000000000, {"30000"}, 0, {"at most 30000", "M55"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    g_clientState.m_money = c.money;
    FeedNpcGoods({{kPotion, c.price, c.price, 0}});
    const std::size_t before = ChatTexts().size();
    for (const char* amount : c.amounts) Choose(0, amount);
    const InventoryItem chosen = g_clientState.FindPurchaseItemByIdText(std::to_string(kPotion));
    EXPECT_EQ(chosen.count, c.wantCount);
    const std::vector<std::string> lines = ChatTexts();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end()), c.wantLines);
    EXPECT_GE(g_clientState.GetPurchaseTotal(), 0);
  }
}

TEST_F(NpcShop, AnEquipmentItemIsChosenOnceAndGoesBackToTheList) {
  FeedNpcGoods({{kKnife, 500, 500, 4}});
  Choose(0, nullptr);  // equipment: no amount asked
  ASSERT_EQ(g_clientState.GetPurchaseItemCount(), 1);
  EXPECT_EQ(g_clientState.GetPurchaseItemAt(0).count, 1);
  Choose(0, nullptr);
  EXPECT_EQ(g_clientState.GetPurchaseItemAt(0).count, 1);
  ASSERT_FALSE(ChatTexts().empty());
  EXPECT_EQ(ChatTexts().back(), "M119");
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the refused drag ended";
  // Dragged back onto the offer list, the knife leaves the purchase list.
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  RowPoint(Purchase(), 0, fromX, fromY);
  RowPoint(Shop(), 0, toX, toY);
  Drag(fromX, fromY, toX, toY);
  EXPECT_EQ(g_clientState.GetPurchaseItemCount(), 0);
  EXPECT_TRUE(Purchase()->Items().empty());
}

// A press right of a row's icon shows the row's item in the description window and still picks the
// row up; pressing there again keeps the description shown (a right click on the same item would
// close it).
TEST_F(NpcShop, APressBesideTheIconKeepsTheDescriptionShown) {
  struct Case {
    const char* what;
    int window;
  };
  UIItemCollectionWnd::Register();  // the description window itself, over the fixture's recording one
  for (const Case& c : {Case{"the offer list", kItemShopWnd}, Case{"the purchase list", kItemPurchaseWnd},
                        Case{"the sell list", kItemSellWnd}}) {
    SCOPED_TRACE(c.what);
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    g_clientState.ClearShopLists();
    if (c.window == kItemSellWnd) {
      FeedNormalItems({{2, kApple, 0, 10}});
      FeedNpcPrices({{0, 7, 7, 0, 2}});
      int fromX = 0, fromY = 0, toX = 0, toY = 0;
      RowPoint(Shop(), 0, fromX, fromY);
      RowPoint(SellList(), 0, toX, toY);
      Drag(fromX, fromY, toX, toY);
      Type("4");
      Key(plat::kVkReturn);
      ASSERT_EQ(g_clientState.GetShopSellItemCount(), 1);
    } else {
      FeedNpcGoods({{kPotion, 50, 40, 0}});
      if (c.window == kItemPurchaseWnd) Choose(0, "2");
    }
    UIWindow* list = Window(c.window);
    ASSERT_NE(list, nullptr);
    for (int press = 0; press < 2; ++press) {
      SCOPED_TRACE(press);
      ClickAt(list, 150, 17 + 16);
      UIWindow* description = Window(kItemCollectionWnd);
      ASSERT_NE(description, nullptr);
      description->Move(list->X() + list->Width(), 0);  // out of the way of the next press
      EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the pick-up ended on its own list";
    }
  }
}

TEST_F(NpcShop, CancelClosesBothWindowsAndBuysNothing) {
  FeedNpcGoods({{kPotion, 50, 40, 0}});
  Choose(0, "2");
  UIItemPurchaseWnd* purchase = Purchase();
  ClickAt(purchase, purchase->Width() - 61 + 5, purchase->Height() - 24 + 5);
  EXPECT_TRUE(Sent(0x00C8).empty());
  EXPECT_EQ(Window(kItemShopWnd), nullptr);
  EXPECT_EQ(Window(kItemPurchaseWnd), nullptr);
  EXPECT_EQ(g_clientState.GetShopOfferItemCount(), 0);
}

// Escape through the window manager ends the NPC deal as cancel does, from the buy-or-sell choice, the
// purchase list and the sale list alike: every shop window goes, nothing is bought or sold, and the
// world clicks the shop held come back.
TEST_F(NpcShop, EscapeEndsTheDealAsCancelDoes) {
  enum Step { kChoice, kGoods, kPrices };
  for (const Step step : {kChoice, kGoods, kPrices}) {
    SCOPED_TRACE(step);
    connection.sent.clear();
    Bytes choice = Make(0x00C4, 6, false);
    Put(choice, 2, 4, 110001);
    FeedAndPass(choice);
    ASSERT_NE(Window(kChooseSellBuyWnd), nullptr);
    if (step == kGoods) FeedNpcGoods({{kPotion, 50, 40, 0}});
    if (step == kPrices) FeedNpcPrices({{kPotion, 20, 20, 0, 2}});
    EXPECT_EQ(mode->m_worldClickLock, 1);
    Key(plat::kVkEscape);
    UIWindowMgr::GetInstance()->ProcessMouse();
    EXPECT_EQ(mode->m_worldClickLock, 0);
    for (const int id : {kChooseSellBuyWnd, kItemShopWnd, kItemPurchaseWnd, kItemSellWnd}) {
      EXPECT_EQ(Window(id), nullptr) << id;
    }
    EXPECT_TRUE(Sent(0x00C8).empty());
    EXPECT_TRUE(Sent(0x00C9).empty());
    EXPECT_EQ(g_clientState.GetShopOfferItemCount(), 0);
  }
}

TEST_F(NpcShop, ItemsAreSoldWholeWithTheMoveAllBox) {
  FeedNormalItems({{2, kApple, 0, 10}, {4, kPotion, 0, 3}});
  FeedNpcPrices({{0, 7, 7, 0, 2}, {0, 20, 20, 0, 4}});
  UIItemShopWnd* shop = Shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(SellList(), nullptr);
  EXPECT_TRUE(shop->SellMode());
  ASSERT_EQ(shop->Items().size(), 2u);
  // A double click without the box moves nothing.
  int x = 0, y = 0;
  RowPoint(shop, 0, x, y);
  DoubleClick(x, y);
  EXPECT_EQ(g_clientState.GetShopSellItemCount(), 0);
  ClickAt(shop, 12 + 4, shop->Height() - 20 + 4);
  EXPECT_EQ(UIWindowMgr::GetInstance()->moveAllFlag, 1);
  DoubleClick(x, y);
  ASSERT_EQ(g_clientState.GetShopSellItemCount(), 1);
  EXPECT_EQ(g_clientState.GetShopSellItemAt(0).count, 10);
  EXPECT_EQ(SellList()->TotalText()->GetText(), "Total 70");
  // The potions dragged over move whole too.
  int toX = 0, toY = 0;
  RowPoint(shop, 0, x, y);
  RowPoint(SellList(), 1, toX, toY);
  Drag(x, y, toX, toY);
  ASSERT_EQ(g_clientState.GetShopSellItemCount(), 2);
  EXPECT_EQ(SellList()->TotalText()->GetText(), "Total 130");
  UIItemSellWnd* sell = SellList();
  ClickAt(sell, sell->Width() - 106 + 5, sell->Height() - 24 + 5);
  const Bytes sale = LastSent(0x00C9);
  ASSERT_EQ(sale.size(), 12u);
  EXPECT_EQ(U16At(sale, 4), 2u);
  EXPECT_EQ(U16At(sale, 6), 10u);
  EXPECT_EQ(U16At(sale, 8), 4u);
  EXPECT_EQ(U16At(sale, 10), 3u);
  EXPECT_EQ(Window(kItemSellWnd), nullptr);
  UIWindowMgr::GetInstance()->moveAllFlag = 0;
}

// The offer list's selection names an item: the row pressed to sell its stack whole is selected, and
// once its item has left the list nothing is, rather than the item that moved into its row.
TEST_F(NpcShop, ARowSoldOffItsListTakesTheSelectionWithIt) {
  for (int sold = 0; sold < 3; ++sold) {
    SCOPED_TRACE(sold);
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    g_clientState.ClearShopLists();
    FeedNormalItems({{2, kApple, 0, 10}, {4, kPotion, 0, 3}, {6, kKnife, 4, 1}});
    FeedNpcPrices({{0, 7, 7, 0, 2}, {0, 20, 20, 0, 4}, {0, 9, 9, 0, 6}});
    UIItemShopWnd* shop = Shop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Items().size(), 3u);
    // The whole stack with the move-all box, by a double click on its row.
    ClickAt(shop, 12 + 4, shop->Height() - 20 + 4);
    int x = 0, y = 0;
    RowPoint(shop, sold, x, y);
    DoubleClick(x, y);
    UIWindowMgr::GetInstance()->moveAllFlag = 0;
    ASSERT_EQ(shop->Items().size(), 2u);
    EXPECT_EQ(shop->Selected(), -1);
    // A press on a row selects that row's item again.
    RowPoint(shop, 1, x, y);
    Click(x, y);
    EXPECT_EQ(shop->Selected(), 1);
  }
}

// The sell total is taken wide and held at the ends of its range: counts and prices come from the
// server, and a few huge stacks at a huge price never wrap the total round.
TEST_F(NpcShop, TheSellTotalHoldsAtTheEndsOfItsRange) {
  LoadTextsWith({{3649, "Total %s"}});
  struct Entry {
    std::int32_t count, price;
  };
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    const char* total;
  };
  const std::int32_t most = INT32_MAX, least = INT32_MIN;
  const Case cases[] = {
      {"plain", {{3, 7}, {2, 20}}, "Total 61"},
      {"three huge stacks", {{most, most}, {most, most}, {most, most}}, "Total 9,223,372,036,854,775,807"},
      {"below the least", {{most, least}, {most, least}, {most, least}}, "Total -9,223,372,036,854,775,808"},
  };
  FeedNpcPrices({});
  ASSERT_NE(SellList(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_shopSellList.clear();
    int index = 2;
    for (const Entry& e : c.entries) {
      InventoryItem item;
      item.Clear();
      item.index = index++;
      item.count = e.count;
      item.price = item.price2 = e.price;
      g_clientState.m_shopSellList.push_back(item);
    }
    SellList()->SendMsg(nullptr, kWndMsgReadDataAgain);
    EXPECT_EQ(SellList()->TotalText()->GetText(), c.total);
  }
  g_clientState.m_shopSellList.clear();
}

// An item with random options keeps them on its way from the offer list into the sell list and back:
// the sell window names it with its options, and the offer list gets them again.
TEST_F(NpcShop, AnItemSoldKeepsItsRandomOptions) {
  LoadTextsWith({{3649, "Total %s"}, {2759, "%s [%d] %d %s %s %s"}});
  // An identified knife with two random options, in an equipment list whose records carry options.
  Bytes list = Make(0x0A0D, 4 + 57, true);
  Put(list, 4, 2, 2);
  Put(list, 6, 2, kKnife);
  Put(list, 8, 1, 4);
  Put(list, 9, 4, 2);
  Put(list, 4 + 31, 2, 13);
  Put(list, 4 + 33, 2, 5);
  Put(list, 4 + 36, 2, 17);
  Put(list, 4 + 38, 2, 3);
  Put(list, 4 + 56, 1, 1);
  FeedAndPass(list);
  ASSERT_EQ(g_clientState.GetInventoryItemByIndex(2).optionCount, 2);
  FeedNpcPrices({{0, 300, 300, 0, 2}});
  UIItemShopWnd* shop = Shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(SellList(), nullptr);
  int x = 0, y = 0, toX = 0, toY = 0;
  RowPoint(shop, 0, x, y);
  RowPoint(SellList(), 0, toX, toY);
  Drag(x, y, toX, toY);
  ASSERT_EQ(g_clientState.GetShopSellItemCount(), 1);
  const InventoryItem sold = g_clientState.GetShopSellItemAt(0);
  EXPECT_EQ(sold.optionCount, 2);
  EXPECT_EQ(sold.options[1].id, 17);
  EXPECT_EQ(sold.options[1].value, 3);
  Hover(toX, toY);
  const auto* balloon = static_cast<const UITransBalloonText*>(mode->balloon);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->GetLine(0), "Knife [2] 1 M588 300 Zeny");
  // Taken back, the offer list's entry has its options again.
  Drag(toX, toY, x, y);
  ASSERT_EQ(g_clientState.GetShopSellItemCount(), 0);
  ASSERT_EQ(g_clientState.GetShopOfferItemCount(), 1);
  EXPECT_EQ(g_clientState.GetShopOfferItemAt(0).optionCount, 2);
  EXPECT_EQ(g_clientState.GetShopOfferItemAt(0).options[0].id, 13);
}

TEST_F(NpcShop, TheListResizesInItsSteps) {
  FeedNpcGoods({{kPotion, 50, 40, 0}});
  UIItemShopWnd* shop = Shop();
  struct Case {
    int width, height, wantWidth, wantHeight, rows;
  };
  const Case cases[] = {{1000, 1000, 312, 312, 8}, {10, 10, 248, 120, 2}, {290, 200, 280, 184, 4}};
  for (const Case& c : cases) {
    shop->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, c.width, c.height);
    EXPECT_EQ(shop->Width(), c.wantWidth);
    EXPECT_EQ(shop->Height(), c.wantHeight);
    EXPECT_EQ(shop->VisibleRows(), c.rows);
  }
  // The points shop leaves 20 pixels for the balances: one row less at 312.
  shop->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, 312, 312);
  shop->SendMsg(nullptr, UIItemShopWnd::kMsgShopMode, 0, 1);
  EXPECT_EQ(shop->VisibleRows(), 7);
}

// The purchase list's area takes the chip colour over all its whole rows, its slots stop one row short
// (the points line's room): no part of the list is left unpainted.
TEST_F(NpcShop, ThePurchaseListIsPaintedOverAllItsRows) {
  constexpr std::uint32_t kSlotColour = 0xFF203040u;  // the fixture's slot bitmap
  FeedNpcGoods({{kPotion, 50, 40, 0}});
  UIItemPurchaseWnd* purchase = Purchase();
  ASSERT_NE(purchase, nullptr);
  const std::uint32_t chip = ColorChipArgb(2, 2);
  ASSERT_NE(chip, kSlotColour);
  ASSERT_NE(chip, 0xFFFF00FFu);
  struct Case {
    int height, rows, slots;
  };
  for (const Case& c : {Case{152, 3, 2}, Case{184, 4, 3}, Case{312, 8, 7}}) {
    SCOPED_TRACE(c.height);
    purchase->SendMsg(nullptr, kWndMsgResize, UIItemPurchaseWnd::kResizeBottom, 280, c.height);
    ASSERT_EQ(purchase->Height(), c.height);
    purchase->Invalidate();
    purchase->UpdateSurface();
    const CDCBitmap* surface = purchase->Surface();
    ASSERT_NE(surface, nullptr);
    for (int r = 0; r < c.rows; ++r) {
      const int y = 17 + 32 * r + 16;
      EXPECT_EQ(surface->Pixel(150, y), chip) << r;
      EXPECT_EQ(surface->Pixel(40 + 16, y), r < c.slots ? kSlotColour : chip) << r;
    }
  }
}

// The points shop's list has one row less; the cell under it is no slot but takes the chip colour, as
// the rest of that row does. The buy list keeps a slot there.
TEST_F(NpcShop, ThePointsShopLeavesNoSlotUnderItsList) {
  constexpr std::uint32_t kSlotColour = 0xFF203040u;  // the fixture's slot bitmap
  const std::uint32_t chip = ColorChipArgb(2, 2);
  ASSERT_NE(chip, kSlotColour);
  struct Case {
    bool points;
    int height, lastRow;
    bool chipped;
  };
  for (const Case& c : {Case{false, 312, 7, false}, Case{true, 312, 7, true}, Case{true, 184, 3, true},
                        Case{true, 120, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.points << " " << c.height);
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    if (c.points) {
      Bytes list = Make(0x0287, 12 + 11, true);
      Put(list, 4, 4, 150);
      Put(list, 8, 4, 100);
      Put(list, 12, 4, 100);
      Put(list, 16, 4, 100);
      Put(list, 21, 2, kPotion);
      FeedAndPass(list);
    } else {
      FeedNpcGoods({{kPotion, 50, 40, 0}});
    }
    UIItemShopWnd* shop = Shop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->PointsShop(), c.points);
    shop->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, 280, c.height);
    ASSERT_EQ(shop->Height(), c.height);
    EXPECT_EQ(shop->VisibleRows(), c.points ? c.lastRow : c.lastRow + 1);
    shop->Invalidate();
    shop->UpdateSurface();
    const CDCBitmap* surface = shop->Surface();
    ASSERT_NE(surface, nullptr);
    const int y = 17 + 32 * c.lastRow + 16;
    EXPECT_EQ(surface->Pixel(40 + 16, y), c.chipped ? chip : kSlotColour);
    EXPECT_EQ(surface->Pixel(150, y), chip);
  }
}

// The points shop at its least height shows one row: the wheel and the scroll bar's pages still move
// the list, a row at a time, and stop at both ends.
TEST_F(NpcShop, AListOneRowHighStillScrollsByWheelAndPage) {
  Bytes list = Make(0x0287, 12 + 11 * 5, true);
  Put(list, 4, 4, 150);
  Put(list, 8, 4, 100);
  for (int i = 0; i < 5; ++i) {
    Put(list, 12 + 11 * i, 4, 100 + i);
    Put(list, 16 + 11 * i, 4, 100 + i);
    Put(list, 21 + 11 * i, 2, kPotion);
  }
  FeedAndPass(list);
  UIItemShopWnd* shop = Shop();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->PointsShop());
  shop->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, 280, 120);
  ASSERT_EQ(shop->VisibleRows(), 1);
  ASSERT_EQ(shop->ScrollBar()->GetMax(), 4);
  int x = 0, y = 0;
  RowPoint(shop, 0, x, y);
  enum Input { kWheelDown, kWheelUp, kPageDown, kPageUp };
  struct Step {
    Input input;
    int first;
  } const steps[] = {{kWheelUp, 0},   {kWheelDown, 1}, {kWheelDown, 2}, {kWheelUp, 1},
                     {kPageDown, 2},  {kPageDown, 3},  {kPageDown, 4},  {kPageDown, 4},
                     {kWheelDown, 4}, {kPageUp, 3},    {kWheelUp, 2}};
  for (const Step& st : steps) {
    if (st.input == kWheelDown || st.input == kWheelUp) {
      Wheel(x, y, st.input == kWheelDown ? -120 : 120);
    } else {
      // What the bar sends for a press on its track below or above the thumb.
      shop->SendMsg(shop->ScrollBar(), st.input == kPageDown ? kWndMsgPageDown : kWndMsgPageUp);
    }
    EXPECT_EQ(shop->FirstRow(), st.first) << st.input;
  }
}

// Message 34 hands a list the window manager's record of its place: a record on the screen places the
// list and sizes it in its steps; one off the screen is reset to the list's default place first. The
// records are static: the lists write their place back into them when they close.
TEST_F(NpcShop, EachListTakesItsPlaceRecordOrResetsAnOffScreenOne) {
  FeedNpcGoods({{kPotion, 50, 40, 0}});
  FeedNpcPrices({});
  static WindowInfoRecord kept[3], away[3];
  UIWindow* lists[] = {Shop(), Purchase(), SellList()};
  for (int n = 0; n < 3; ++n) {
    UIWindow* list = lists[n];
    ASSERT_NE(list, nullptr) << n;
    kept[n] = WindowInfoRecord{};
    kept[n].x = 30 + n;
    kept[n].y = 40;
    kept[n].width = 290;
    kept[n].height = 200;
    list->SendMsg(nullptr, kWndMsgInfoRecord, reinterpret_cast<std::intptr_t>(&kept[n]));
    EXPECT_EQ(list->X(), 30 + n) << n;
    EXPECT_EQ(list->Y(), 40) << n;
    EXPECT_EQ(list->Width(), 280) << n;
    away[n] = kept[n];
    away[n].x = 5000;
    list->SendMsg(nullptr, kWndMsgInfoRecord, reinterpret_cast<std::intptr_t>(&away[n]));
    EXPECT_NE(away[n].x, 5000) << n;
    EXPECT_EQ(list->X(), away[n].x) << n;
    EXPECT_EQ(list->Y(), away[n].y) << n;
    EXPECT_GE(list->Width(), 248) << n;
  }
}

// (replay family) The move-all box's click goes into a recording, and the window manager keeps its
// state for the shop and sell windows and the game mode.
TEST_F(NpcShop, TheMoveAllBoxIsRecordedAndKeptByTheWindowManager) {
  FeedNormalItems({{2, kApple, 0, 10}});
  FeedNpcPrices({{0, 7, 7, 0, 2}});
  UIItemShopWnd* shop = Shop();
  ASSERT_NE(shop, nullptr);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  mgr->moveAllFlag = 0;
  {
    RecordingReplayRecorder replay;
    replay.state = ReplayState::kRecording;
    for (const int state : {1, 0}) {
      replay.records.clear();
      ClickAt(shop, 12 + 4, shop->Height() - 20 + 4);
      EXPECT_EQ(mgr->moveAllFlag, state);
      ASSERT_EQ(replay.records.size(), 1u);
      EXPECT_EQ(replay.records[0].bytes,
                UIWindow::MakeReplayWindowEvent(kItemShopWnd, kIdCheckBox, state, 0, 0));
    }
  }
  // In buy mode the box cannot be ticked.
  shop->SendMsg(nullptr, UIItemShopWnd::kMsgShopMode, 0, 0);
  ClickAt(shop, 12 + 4, shop->Height() - 20 + 4);
  EXPECT_EQ(mgr->moveAllFlag, 0);
}

TEST_F(NpcShop, ThePointsShopBuysOneKindWithBonusPointsAfterAsking) {
  Bytes list = Make(0x0287, 12 + 22, true);
  Put(list, 4, 4, 150);  // the shop currency
  Put(list, 8, 4, 100);  // the bonus points
  Put(list, 12, 4, 100);
  Put(list, 16, 4, 100);
  Put(list, 21, 2, kPotion);
  Put(list, 23, 4, 30);
  Put(list, 27, 4, 30);
  Put(list, 32, 2, kApple);
  FeedAndPass(list);
  ASSERT_NE(Purchase(), nullptr);
  EXPECT_TRUE(Purchase()->PointsMode());
  EXPECT_TRUE(Shop()->PointsShop());
  Choose(1, "2");
  const std::size_t before = ChatTexts().size();
  // Another item replaces the first, with a line that says so.
  Choose(0, "2");
  ASSERT_EQ(g_clientState.GetPurchaseItemCount(), 1);
  EXPECT_EQ(g_clientState.GetPurchaseItemAt(0).GetItemIdNumber(), kPotion);
  ASSERT_EQ(ChatTexts().size(), before + 1);
  EXPECT_EQ(ChatTexts().back(), "M1216");
  // Nine nines typed: Enter keeps the bonus balance, the buy button the purchase total.
  UIItemPurchaseWnd* purchase = Purchase();
  UIEditCtrl* points = purchase->PointsEdit();
  ClickAt(purchase, points->X() + 3, points->Y() + 3);
  points->SelectAll();
  Type("999999999");
  Key(plat::kVkReturn);
  EXPECT_EQ(points->GetText(), "100");
  answers.push_back(kIdYes);
  ClickAt(purchase, purchase->Width() - 106 + 5, purchase->Height() - 24 + 5);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.back().text, "pay 100 and 100 free?");
  const Bytes buy = LastSent(0x0288);
  ASSERT_EQ(buy.size(), 10u);
  EXPECT_EQ(U16At(buy, 2), static_cast<std::uint32_t>(kPotion));
  EXPECT_EQ(U16At(buy, 4), 2u);
  EXPECT_EQ(U32At(buy, 6), 100u);
}

// The points shop's total names the currency of the service: the Korean cash in code page 949, as the
// interface draws every Korean text.
TEST_F(NpcShop, ThePointsTotalNamesTheCurrencyOfTheService) {
  const struct {
    int service;
    const char* total;
  } cases[] = {
      {0, "Total : 60 \xC4\xB3\xBD\xC3"},  // "Total : 60 캐시"
      {6, "Total : 60 Zulk"},
      {3, "Total : 60 Point"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.service);
    ScopedValue<int> service(ServiceType, c.service);
    Bytes list = Make(0x0287, 12 + 11, true);
    Put(list, 4, 4, 150);  // the shop currency
    Put(list, 8, 4, 100);  // the bonus points
    Put(list, 12, 4, 30);
    Put(list, 16, 4, 30);
    Put(list, 21, 2, kPotion);
    FeedAndPass(list);
    ASSERT_NE(Purchase(), nullptr);
    ASSERT_TRUE(Purchase()->PointsMode());
    Choose(0, "2");
    EXPECT_EQ(Purchase()->TotalText()->GetText(), c.total);
    Purchase()->SendMsg(nullptr, UIItemPurchaseWnd::kMsgShopMode, 1, 0);
    EXPECT_EQ(Purchase()->TotalText()->GetText(), std::string(c.total).replace(8, 2, "0"))
        << "the total of nothing chosen";
    ClickAt(Purchase(), Purchase()->Width() - 61 + 5, Purchase()->Height() - 24 + 5);  // cancel
    ASSERT_EQ(Purchase(), nullptr);
  }
}

// The item exchange (0x07E3): the items of its kind listed, part of a stack chosen through the amount
// prompt, and the exchange asked for first; a refusal still answers with an exchange of nothing.
TEST_F(NpcShop, TheExchangeAsksFirstAndAnswersEvenWhenRefused) {
  struct Case {
    int answer;
    std::size_t length;
    std::uint32_t agreed;
  };
  for (const Case& c : {Case{kIdYes, 16u, 1u}, Case{kIdNo, 12u, 0u}}) {
    SCOPED_TRACE(c.answer);
    FeedNormalItems({{2, 994, 0, 5}, {4, kApple, 0, 3}});
    Bytes open = Make(0x07E3, 6, false);
    Put(open, 2, 4, 1);
    FeedAndPass(open);
    auto* list = dynamic_cast<UIItemShopWnd2*>(Window(kItemShopWnd2));
    auto* exchange = dynamic_cast<UIItemSellWnd2*>(Window(kItemSellWnd2));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(exchange, nullptr);
    ASSERT_EQ(list->Items().size(), 1u) << "only the kind's items";
    EXPECT_EQ(exchange->ExchangeKind(), 1);
    // The exchange button does nothing while nothing is chosen.
    ClickAt(exchange, exchange->Width() - 106 + 5, exchange->Height() - 24 + 5);
    EXPECT_TRUE(boxes.empty());
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    RowPoint(list, 0, fromX, fromY);
    RowPoint(exchange, 0, toX, toY);
    Drag(fromX, fromY, toX, toY);
    Type("3");
    Key(plat::kVkReturn);
    ASSERT_EQ(g_clientState.GetShopSellItemCount(), 1);
    EXPECT_EQ(g_clientState.GetShopSellItemAt(0).count, 3);
    EXPECT_EQ(g_clientState.GetShopOfferCountByIndex(2), 2);
    answers.push_back(c.answer);
    ClickAt(exchange, exchange->Width() - 106 + 5, exchange->Height() - 24 + 5);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "M1584");
    const Bytes sent = LastSent(0x07E4);
    ASSERT_EQ(sent.size(), c.length);
    EXPECT_EQ(U32At(sent, 4), 1u);
    EXPECT_EQ(U32At(sent, 8), c.agreed);
    if (c.agreed) {
      EXPECT_EQ(U16At(sent, 12), 2u);
      EXPECT_EQ(U16At(sent, 14), 3u);
    }
    EXPECT_EQ(Window(kItemSellWnd2), nullptr);
    EXPECT_EQ(Window(kItemShopWnd2), nullptr);
    boxes.clear();
    connection.sent.clear();
  }
}

// Escape on the item exchange answers as its cancel does: an exchange of nothing, once, and both of
// its windows go.
TEST_F(NpcShop, EscapeOnTheExchangeAnswersWithNothingExchanged) {
  FeedNormalItems({{2, 994, 0, 5}});
  Bytes open = Make(0x07E3, 6, false);
  Put(open, 2, 4, 1);
  FeedAndPass(open);
  ASSERT_NE(Window(kItemSellWnd2), nullptr);
  Key(plat::kVkEscape);
  Key(plat::kVkEscape);
  const std::vector<Bytes> sent = Sent(0x07E4);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(U32At(sent[0], 4), 1u);
  EXPECT_EQ(U32At(sent[0], 8), 0u);
  EXPECT_EQ(Window(kItemSellWnd2), nullptr);
  EXPECT_EQ(Window(kItemShopWnd2), nullptr);
}

// (replay family) The purchase window's snapshot records reopen the offer list in buy mode when they
// are played back; records cut short reopen nothing.
TEST_F(NpcShop, ASnapshotReopensTheOfferListAndACutOneNothing) {
  FeedNpcGoods({{kPotion, 50, 40, 0}});
  UIItemPurchaseWnd* purchase = Purchase();
  std::vector<std::uint8_t> records;
  purchase->GetStateRecords(records);
  ASSERT_EQ(records.size(), 12u);
  CloseWindow(kItemShopWnd);
  purchase->SendMsg(nullptr, kWndMsgStateRecords,
                    static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(records.data())),
                    static_cast<std::int64_t>(records.size()) - 2);
  EXPECT_EQ(Window(kItemShopWnd), nullptr);
  purchase->SendMsg(nullptr, kWndMsgStateRecords,
                    static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(records.data())),
                    static_cast<std::int64_t>(records.size()));
  ASSERT_NE(Shop(), nullptr);
  EXPECT_FALSE(Shop()->SellMode());
  EXPECT_EQ(Shop()->Items().size(), 1u);
}

}  // namespace
