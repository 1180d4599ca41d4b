// The cart window as a merchant uses it: filled by the cart packets, its load line from the cart-load
// packet, items moved in from the inventory and from storage and out to the inventory by drag and
// drop (the amount window for stacks), the refusals, its resize steps and its record.
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "state/ClientState.h"
#include "ui/UIStaticText.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIItemDropCntWnd.h"
#include "wnd/UIItemWnd.h"
#include "wnd/UIMerchantItemWnd.h"

namespace {

class Cart : public ItemWindowsTest {
 protected:
  UIMerchantItemWnd* OpenCart() {
    return dynamic_cast<UIMerchantItemWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kMerchantItemWnd));
  }
  // The inventory beside the cart: the cart at (100, 100), the inventory at (500, 100).
  void PlaceWindows(UIMerchantItemWnd* cart, UIItemWnd* inventory) {
    cart->Move(100, 100);
    inventory->Move(500, 100);
  }
};

TEST_F(Cart, ListsTheCartAndShowsItsLoad) {
  FeedCartItems({{21, kApple, 0, 10}, {22, kPotion, 0, 3}});
  FeedCartLoad(2, 100, 12345, 80000);
  UIMerchantItemWnd* w = OpenCart();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Items().size(), 2u);
  EXPECT_EQ(w->Items().front().index, 21);
  EXPECT_EQ(w->StatusLabel()->GetText(), "2/100 1234/8000");
  FeedCartLoad(3, 100, 20000, 80000);
  EXPECT_EQ(w->StatusLabel()->GetText(), "3/100 2000/8000");
  // The pointer resting on the apples names them with their count.
  int x = 0, y = 0;
  CellPoint(w, 0, 0, x, y);
  Hover(x, y);
  const auto* balloon = static_cast<const UITransBalloonText*>(mode->balloon);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->GetLine(0), "Apple 10 M588");
  // A new item in the cart: the window reads the cart again.
  Bytes added = Make(0x01C5, 22, false);
  Put(added, 2, 2, 23);
  Put(added, 4, 4, 1);
  Put(added, 8, 2, kKnife);
  Put(added, 10, 1, 4);
  Put(added, 11, 1, 1);
  FeedAndPass(added);
  EXPECT_EQ(w->Items().size(), 3u);
}

TEST_F(Cart, ResizesInItsOwnSteps) {
  UIMerchantItemWnd* w = OpenCart();
  ASSERT_NE(w, nullptr);
  struct Case {
    int width, height, wantWidth, wantHeight, columns, rows;
  };
  const Case cases[] = {{300, 200, 280, 184, 7, 4}, {320, 240, 312, 216, 8, 5}, {280, 100, 280, 120, 7, 2}};
  for (const Case& c : cases) {
    w->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, c.width, c.height);
    EXPECT_EQ(w->Width(), c.wantWidth);
    EXPECT_EQ(w->Height(), c.wantHeight);
    EXPECT_EQ(w->Columns(), c.columns);
    EXPECT_EQ(w->VisibleRows(), c.rows);
    EXPECT_EQ(w->StatusLabel()->Y(), c.wantHeight - 19);
  }
  // The record keeps the size across a close.
  UIWindowMgr::GetInstance()->DeleteWindow(kMerchantItemWnd);
  Release(0, 0);
  const WindowInfoRecord* record = UIWindowMgr::GetInstance()->GetInfoRecord(kMerchantItemWnd);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->width, 280);
  EXPECT_EQ(record->height, 120);
  w = OpenCart();
  w->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, 320, 240);
  UIWindowMgr::GetInstance()->DeleteWindow(kMerchantItemWnd);
  Release(0, 0);
  w = OpenCart();
  EXPECT_EQ(w->Width(), 312);
  EXPECT_EQ(w->Height(), 216);
}

TEST_F(Cart, InventoryItemsComeInAtOnceOrThroughTheAmountWindow) {
  FeedNormalItems({{2, kPotion, 0, 1}, {4, kApple, 0, 10}});
  UIMerchantItemWnd* cart = OpenCart();
  UIItemWnd* inventory = OpenInventory();
  ASSERT_NE(cart, nullptr);
  ASSERT_NE(inventory, nullptr);
  PlaceWindows(cart, inventory);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  CellPoint(cart, 2, 0, toX, toY);
  CellPoint(inventory, 0, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  std::vector<Bytes> moved = Sent(0x0126);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(U16At(moved[0], 2), 2u);
  EXPECT_EQ(U32At(moved[0], 4), 1u);
  // Ten apples: twelve asked, ten moved.
  CellPoint(inventory, 1, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->AmountMode(), UIItemDropCntWnd::kModeIntoCart);
  Type("12");
  Key(plat::kVkReturn);
  moved = Sent(0x0126);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(U16At(moved[1], 2), 4u);
  EXPECT_EQ(U32At(moved[1], 4), 10u);
}

TEST_F(Cart, CartItemsGoToTheInventoryAndStorageItemsComeIn) {
  FeedCartItems({{21, kApple, 0, 10}});
  FeedStorageItems({{12, kPotion, 0, 1}});
  UIMerchantItemWnd* cart = OpenCart();
  UIItemWnd* inventory = OpenInventory();
  PlaceWindows(cart, inventory);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  CellPoint(cart, 0, 0, fromX, fromY);
  CellPoint(inventory, 3, 0, toX, toY);
  Drag(fromX, fromY, toX, toY);
  Type("3");
  Key(plat::kVkReturn);
  const std::vector<Bytes> out = Sent(0x0127);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(U16At(out[0], 2), 21u);
  EXPECT_EQ(U32At(out[0], 4), 3u);
  // A single potion from storage: moved at once.
  mode->BeginItemDrag(kDragFromStorage, g_clientState.FindStorageItemByIndex(12), 1, -1);
  CellPoint(cart, 1, 1, toX, toY);
  Release(toX, toY);
  const std::vector<Bytes> in = Sent(0x0128);
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(U16At(in[0], 2), 12u);
  EXPECT_EQ(U32At(in[0], 4), 1u);
}

TEST_F(Cart, NothingMovesWhileANpcTalksOrTheShopIsSetUp) {
  FeedNormalItems({{2, kPotion, 0, 1}});
  FeedCartItems({{21, kApple, 0, 10}});
  UIMerchantItemWnd* cart = OpenCart();
  UIItemWnd* inventory = OpenInventory();
  PlaceWindows(cart, inventory);
  int cartX = 0, cartY = 0, invX = 0, invY = 0;
  CellPoint(cart, 0, 0, cartX, cartY);
  CellPoint(inventory, 0, 0, invX, invY);
  for (int talking : {kSayDialogWnd, kChooseWnd, kExchangeWnd}) {
    SCOPED_TRACE(talking);
    OpenWindow(talking);
    Drag(invX, invY, cartX + 32, cartY);
    EXPECT_TRUE(connection.sent.empty());
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
    CloseWindow(talking);
  }
  // The vending set-up window keeps the cart's items where they are.
  OpenWindow(kMerchantShopMakeWnd);
  Press(cartX, cartY);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  Release(invX, invY);
  EXPECT_TRUE(connection.sent.empty());
  CloseWindow(kMerchantShopMakeWnd);
  Press(cartX, cartY);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, kDragFromCart);
  EXPECT_EQ(mode->m_dragObject.index, 21);
}

TEST_F(Cart, ThePetEggInUseStaysInTheInventory) {
  FeedNormalItems({{6, 9001, 0, 1}});
  g_clientState.m_petEggIndex = 6;
  UIMerchantItemWnd* cart = OpenCart();
  UIItemWnd* inventory = OpenInventory();
  PlaceWindows(cart, inventory);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  CellPoint(inventory, 0, 0, fromX, fromY);
  CellPoint(cart, 0, 0, toX, toY);
  Drag(fromX, fromY, toX, toY);
  EXPECT_TRUE(Sent(0x0126).empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M657");
}

}  // namespace
