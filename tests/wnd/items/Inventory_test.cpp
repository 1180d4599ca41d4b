// The inventory as a player uses it: filled by the item list packets through the connection, its tabs
// clicked, items double-clicked to use or equip, dragged onto the world, onto its tab strip (the
// favourites) and in from other windows, its title bar double-clicked to roll it up, its place and
// state kept in its record.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "data/MessageNumbers.h"
#include "render/DCBitmap.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "ui/UITabControl.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIItemDropCntWnd.h"
#include "wnd/UIItemWnd.h"

namespace {

std::vector<int> ShownIds(const UIItemBaseWnd* w) {
  std::vector<int> ids;
  for (const InventoryItem& item : w->Items()) ids.push_back(item.GetItemIdNumber());
  return ids;
}

class Inventory : public ItemWindowsTest {
 protected:
  // A screen point in the middle of a tab of the strip.
  void TabPoint(UIItemWnd* w, int tab, int& x, int& y) const {
    const UITabControl* strip = w->TabStrip();
    const int step = (strip->Height() - 1) / strip->GetTabCount();
    ScreenPoint(strip, strip->Width() / 2, step * tab + step / 2, x, y);
  }
  void ClickTab(UIItemWnd* w, int tab) {
    int x = 0, y = 0;
    TabPoint(w, tab, x, y);
    Click(x, y);
  }
  // An item of the inventory picked up from its cell and released at a screen point.
  void DragCellTo(UIItemWnd* w, int column, int row, int toX, int toY) {
    int x = 0, y = 0;
    CellPoint(w, column, row, x, y);
    Drag(x, y, toX, toY);
  }
  // A point of the world: left of the windows.
  static constexpr int kWorldX = 600, kWorldY = 500;
};

TEST_F(Inventory, ShowsThePacketsItemsOnTheirTabsAndFollowsTheInventory) {
  FeedNormalItems({{2, kPotion, 0, 5},
                   {4, kApple, 0, 2},
                   {6, 7001, 3, 10},
                   {8, 7002, 21, 1},
                   {9, 7003, 2, 1, true, 0, 0, true}});
  FeedEquipment({{3, kKnife, 4, 1, true, 2}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->CurrentTab(), 0);
  EXPECT_EQ(ShownIds(w), (std::vector<int>{kPotion, kApple})) << "the favourite is on tab 3 only";
  ClickTab(w, 1);
  EXPECT_EQ(w->CurrentTab(), 1);
  EXPECT_EQ(ShownIds(w), std::vector<int>{kKnife});
  ClickTab(w, 2);
  EXPECT_EQ(ShownIds(w), std::vector<int>{7001}) << "type 21 shows on no tab";
  ClickTab(w, 3);
  EXPECT_EQ(ShownIds(w), std::vector<int>{7003});
  // The server takes the favourite mark off: the item goes back to its type's tab.
  Bytes flag = Make(0x0908, 5, false);
  Put(flag, 2, 2, 9);
  Put(flag, 4, 1, 1);
  FeedAndPass(flag);
  EXPECT_TRUE(ShownIds(w).empty());
  ClickTab(w, 0);
  EXPECT_EQ(ShownIds(w), (std::vector<int>{kPotion, kApple, 7003}));
  // A used potion leaves with its last count.
  Bytes used = Make(0x00AF, 6, false);
  Put(used, 2, 2, 2);
  Put(used, 4, 2, 5);
  FeedAndPass(used);
  EXPECT_EQ(ShownIds(w), (std::vector<int>{kApple, 7003}));
}

// The four captions are message texts that the client lists among those it asks for, so that a message
// table written for it (the sample data's) gives each a text.
TEST_F(Inventory, TabCaptionsAreListedMessageTexts) {
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  const UITabControl* strip = w->TabStrip();
  ASSERT_EQ(strip->GetTabCount(), 4);
  const int captions[] = {1465, 2050, 1471, 2051};
  for (int tab = 0; tab < 4; ++tab) {
    EXPECT_EQ(strip->GetCaption(tab), GetMessageText(captions[tab])) << tab;
    EXPECT_TRUE(IsClientMessageNumber(captions[tab])) << captions[tab];
  }
}

TEST_F(Inventory, DrawsEachItemsIconInItsCell) {
  FeedNormalItems({{2, kPotion, 0, 5}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  w->UpdateSurface();
  // The icon is drawn 4 pixels into cell (0, 0); the count is printed on it.
  const CDCBitmap* surface = w->Surface();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Pixel(44 + 12, 21 + 2) | 0xFF000000u, kPotionColour);
  const std::vector<std::string> texts = w->DrawnTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "5"), texts.end());
}

TEST_F(Inventory, ADoubleClickUsesOrEquipsByType) {
  g_clientState.m_manner = 0;
  struct Case {
    const char* what;
    ListedItem item;
    bool equipment;
    int request;           // the request sent, 0 for none
    std::uint32_t second;  // its second field (the location), when it has one
  };
  const Case cases[] = {
      {"a potion is used", {2, kPotion, 0, 5}, false, 0x00A7, 0},
      {"an identified knife is worn", {3, kKnife, 4, 1, true, 2}, true, 0x0998, 2},
      {"an unidentified knife is not", {3, kKnife, 4, 1, false, 2}, true, 0, 0},
      {"a card asks where it fits", {5, 4001, 6, 1}, false, 0x017A, 0},
      {"arrows are put on without the bind prompt", {7, 1750, 10, 1, true, 0x8000}, true, 0x0998, 0x8000},
      {"a wrapped item is unwrapped after a yes", {8, 12000, 18, 1}, false, 0x00A7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearInventoryAndEquipment();
    if (c.equipment)
      FeedEquipment({c.item});
    else
      FeedNormalItems({c.item});
    UIItemWnd* w = OpenInventory();
    ASSERT_NE(w, nullptr);
    const int tab = c.item.type == 0 || c.item.type == 18 ? 0 : c.item.type == 4 ? 1 : 2;
    ClickTab(w, tab);
    ASSERT_EQ(w->Items().size(), 1u);
    mode->m_useItemPending = 0;
    clock.Advance(3000);
    connection.sent.clear();
    boxes.clear();
    answers = {kIdYes};
    int x = 0, y = 0;
    CellPoint(w, 0, 0, x, y);
    DoubleClick(x, y);
    if (c.request == 0) {
      EXPECT_TRUE(connection.sent.empty());
      continue;
    }
    const std::vector<Bytes> sent = Sent(c.request);
    ASSERT_EQ(sent.size(), 1u) << std::hex << c.request;
    EXPECT_EQ(U16At(sent[0], 2), static_cast<std::uint32_t>(c.item.index));
    if (c.request == 0x0998) {
      EXPECT_EQ(U32At(sent[0], 4), c.second);
    }
    if (c.item.type == 18) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text.rfind("wrap ", 0), 0u) << boxes[0].text;
    }
  }
}

TEST_F(Inventory, AWrappedItemIsOpenedOnlyOnYesAndNotWithBadManners) {
  FeedNormalItems({{8, 12000, 18, 1}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  CellPoint(w, 0, 0, x, y);
  answers.push_back(kIdNo);
  DoubleClick(x, y);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, kBoxKindYesNo);
  EXPECT_TRUE(Sent(0x00A7).empty());
  g_clientState.m_manner = -1;
  DoubleClick(x, y);
  EXPECT_EQ(boxes.size(), 1u) << "no box while the manner value is below 0";
  EXPECT_TRUE(Sent(0x00A7).empty());
}

TEST_F(Inventory, AnItemDraggedOntoTheWorldIsDroppedWithTheAmountAsked) {
  FeedNormalItems({{2, kPotion, 0, 1}, {4, kApple, 0, 5}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  // One potion: dropped at once.
  DragCellTo(w, 0, 0, kWorldX, kWorldY);
  std::vector<Bytes> drops = Sent(0x0363);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(U16At(drops[0], 2), 2u);
  EXPECT_EQ(U16At(drops[0], 4), 1u);
  // Five apples: the amount window asks, showing the whole stack and the apple's name.
  Bytes dropped = Make(0x00AF, 6, false);  // the server's answer takes the potion and frees the drop
  Put(dropped, 2, 2, 2);
  Put(dropped, 4, 2, 1);
  FeedAndPass(dropped);
  mode->m_dropPending = 0;
  clock.Advance(3000);
  connection.sent.clear();
  DragCellTo(w, 0, 0, kWorldX, kWorldY);
  EXPECT_TRUE(Sent(0x0363).empty());
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
  ASSERT_NE(amount, nullptr);
  EXPECT_TRUE(amount->IsShown());
  EXPECT_EQ(amount->AmountMode(), UIItemDropCntWnd::kModeGround);
  EXPECT_EQ(amount->NumberField()->GetText(), "5");
  EXPECT_EQ(amount->PromptLine()->GetText(), "Apple");
  // More than the stack drops nothing; three drop three.
  Type("9");
  Key(plat::kVkReturn);
  EXPECT_TRUE(Sent(0x0363).empty());
  EXPECT_FALSE(amount->IsShown());
  DragCellTo(w, 0, 0, kWorldX, kWorldY);
  EXPECT_TRUE(amount->IsShown()) << "shown again for the next stack";
  Type("3");
  Key(plat::kVkReturn);
  drops = Sent(0x0363);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(U16At(drops[0], 2), 4u);
  EXPECT_EQ(U16At(drops[0], 4), 3u);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
}

// While the amount window asks, the stack may leave the inventory or shrink: only what is still held
// of the item picked up drops; otherwise the drag ends and nothing is sent.
TEST_F(Inventory, AStackThatShrankOrLeftWhileTheAmountWasAskedDropsOnlyWhatIsHeld) {
  struct Case {
    const char* what;
    int removed;                    // taken by the server (0x00AF) while the window asks
    std::vector<ListedItem> after;  // else, when not empty, the server's new list
    const char* typed;
    int dropped;  // 0: nothing sent
  };
  const Case cases[] = {
      {"nothing changed", 0, {}, "3", 3},
      {"two of five left, three asked", 3, {}, "3", 0},
      {"two of five left, two asked", 3, {}, "2", 2},
      {"the whole stack gone", 5, {}, "1", 0},
      {"its index given to a potion stack", 0, {{4, kPotion, 0, 5}}, "1", 0},
  };
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FeedNormalItems({{4, kApple, 0, 5}});
    mode->m_dropPending = 0;
    clock.Advance(3000);
    connection.sent.clear();
    DragCellTo(w, 0, 0, kWorldX, kWorldY);
    auto* amount = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(amount->IsShown());
    if (c.removed > 0) {
      Bytes removed = Make(0x00AF, 6, false);
      Put(removed, 2, 2, 4);
      Put(removed, 4, 2, c.removed);
      FeedAndPass(removed);
    }
    if (!c.after.empty()) FeedNormalItems(c.after);
    Type(c.typed);
    Key(plat::kVkReturn);
    const std::vector<Bytes> drops = Sent(0x0363);
    if (c.dropped == 0) {
      EXPECT_TRUE(drops.empty());
    } else {
      ASSERT_EQ(drops.size(), 1u);
      EXPECT_EQ(U16At(drops[0], 2), 4u);
      EXPECT_EQ(U16At(drops[0], 4), static_cast<std::uint32_t>(c.dropped));
    }
    EXPECT_FALSE(amount->IsShown());
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
  }
}

// The server may take the item on the cursor away and give its index to another: the release then
// moves nothing, onto the world or onto another window, and the drag ends.
TEST_F(Inventory, AnItemWhoseIndexPassedToAnotherMidDragMovesNothing) {
  struct Case {
    const char* what;
    bool onCart;
    bool replaced;
  };
  const Case cases[] = {
      {"onto the world, unchanged", false, false},
      {"onto the world, the index given to an apple", false, true},
      {"onto the cart, unchanged", true, false},
      {"onto the cart, the index given to an apple", true, true},
  };
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  auto* cart = dynamic_cast<UIItemBaseWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kMerchantItemWnd));
  ASSERT_NE(cart, nullptr);
  cart->Move(500, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FeedNormalItems({{2, kPotion, 0, 1}});
    mode->m_dropPending = 0;
    clock.Advance(3000);
    connection.sent.clear();
    int fromX = 0, fromY = 0, toX = kWorldX, toY = kWorldY;
    CellPoint(w, 0, 0, fromX, fromY);
    if (c.onCart) CellPoint(cart, 1, 0, toX, toY);
    Press(fromX, fromY);
    mouse.Move(toX, toY);
    UIWindowMgr::GetInstance()->ProcessMouse();
    if (c.replaced) FeedNormalItems({{2, kApple, 0, 1}});
    Release(toX, toY);
    const std::vector<Bytes> sent = Sent(c.onCart ? 0x0126 : 0x0363);
    if (c.replaced) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(U16At(sent[0], 2), 2u);
    }
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
  }
}

TEST_F(Inventory, TheNoDropBoxKeepsItemsFromTheGround) {
  FeedNormalItems({{2, kPotion, 0, 1}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NoDropBox()->GetCheck(), 0);
  int x = 0, y = 0;
  ScreenPoint(w->NoDropBox(), 3, 3, x, y);
  Click(x, y);
  EXPECT_EQ(g_clientState.m_bLockItemDropFromItemWnd, 1);
  EXPECT_EQ(w->NoDropBox()->GetCheck(), 1);
  DragCellTo(w, 0, 0, kWorldX, kWorldY);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(Window(kItemDropCntWnd), nullptr);
  Click(x, y);
  EXPECT_EQ(g_clientState.m_bLockItemDropFromItemWnd, 0);
  DragCellTo(w, 0, 0, kWorldX, kWorldY);
  EXPECT_EQ(Sent(0x0363).size(), 1u);
}

TEST_F(Inventory, AnItemDroppedOnTheTabStripMovesInOrOutOfTheFavourites) {
  FeedNormalItems({{2, kPotion, 0, 5}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  struct Case {
    int tab;  // -1: the grid itself
    int flag;
  };
  for (const Case c : {Case{3, 0}, Case{0, 1}, Case{2, 1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.tab);
    connection.sent.clear();
    int x = 0, y = 0;
    if (c.tab >= 0) {
      TabPoint(w, c.tab, x, y);
    } else {
      CellPoint(w, 3, 1, x, y);
    }
    DragCellTo(w, 0, 0, x, y);
    const std::vector<Bytes> sent = Sent(0x0907);
    if (c.tab < 0) {
      EXPECT_TRUE(connection.sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 5u);
    EXPECT_EQ(U16At(sent[0], 2), 2u);
    EXPECT_EQ(sent[0][4], c.flag);
    EXPECT_EQ(w->CurrentTab(), 0) << "a drop selects no tab";
  }
}

TEST_F(Inventory, StacksFromStorageAndTheCartComeInThroughTheAmountWindow) {
  FeedStorageItems({{11, kApple, 0, 1}, {12, kPotion, 0, 5}});
  FeedCartItems({{21, kApple, 0, 10}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  CellPoint(w, 2, 1, x, y);
  // A single apple from storage: taken at once.
  mode->BeginItemDrag(kDragFromStorage, g_clientState.FindStorageItemByIndex(11), 1, -1);
  Release(x, y);
  std::vector<Bytes> taken = Sent(0x0365);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(U16At(taken[0], 2), 11u);
  EXPECT_EQ(U32At(taken[0], 4), 1u);
  // Five potions: the amount window, whose amount is held to the stack.
  mode->BeginItemDrag(kDragFromStorage, g_clientState.FindStorageItemByIndex(12), 5, -1);
  Release(x, y);
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->AmountMode(), UIItemDropCntWnd::kModeIntoInventory);
  Type("999999");
  Key(plat::kVkReturn);
  taken = Sent(0x0365);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(U32At(taken[1], 4), 5u);
  // Ten apples from the cart, four asked; while the vending set-up window is open, none.
  mode->BeginItemDrag(kDragFromCart, g_clientState.FindCartItemByIndex(21), 10, -1);
  Release(x, y);
  Type("4");
  Key(plat::kVkReturn);
  std::vector<Bytes> fromCart = Sent(0x0127);
  ASSERT_EQ(fromCart.size(), 1u);
  EXPECT_EQ(U16At(fromCart[0], 2), 21u);
  EXPECT_EQ(U32At(fromCart[0], 4), 4u);
  OpenWindow(kMerchantShopMakeWnd);
  mode->BeginItemDrag(kDragFromCart, g_clientState.FindCartItemByIndex(21), 10, -1);
  Release(x, y);
  Type("4");
  Key(plat::kVkReturn);
  EXPECT_EQ(Sent(0x0127).size(), 1u);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
}

// While the vending set-up window is open the cart gives nothing: a single item no more than a stack.
TEST_F(Inventory, NothingLeavesTheCartWhileAShopIsSetUp) {
  FeedCartItems({{21, kApple, 0, 1}, {22, kPotion, 0, 4}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  CellPoint(w, 2, 1, x, y);
  for (const bool settingUp : {true, false}) {
    SCOPED_TRACE(settingUp ? "the set-up window open" : "no set-up window");
    if (settingUp) {
      OpenWindow(kMerchantShopMakeWnd);
      Window(kMerchantShopMakeWnd)->Move(900, 700);  // away from the inventory
    }
    connection.sent.clear();
    mode->BeginItemDrag(kDragFromCart, g_clientState.FindCartItemByIndex(21), 1, -1);
    Release(x, y);
    mode->BeginItemDrag(kDragFromCart, g_clientState.FindCartItemByIndex(22), 4, -1);
    Release(x, y);
    Type("2");
    Key(plat::kVkReturn);
    const std::vector<Bytes> out = Sent(0x0127);
    if (settingUp) {
      EXPECT_TRUE(out.empty());
    } else {
      ASSERT_EQ(out.size(), 2u);
      EXPECT_EQ(U16At(out[0], 2), 21u);
      EXPECT_EQ(U16At(out[1], 2), 22u);
      EXPECT_EQ(U32At(out[1], 4), 2u);
    }
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
    UIWindowMgr::GetInstance()->DeleteWindow(kMerchantShopMakeWnd);
  }
}

TEST_F(Inventory, TypingZeroMovesNothingAndTradeRefusesEveryDrop) {
  FeedStorageItems({{12, kPotion, 0, 5}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  CellPoint(w, 1, 0, x, y);
  mode->BeginItemDrag(kDragFromStorage, g_clientState.FindStorageItemByIndex(12), 5, -1);
  Release(x, y);
  Type("0");
  Key(plat::kVkReturn);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  OpenWindow(kExchangeWnd);
  mode->BeginItemDrag(kDragFromStorage, g_clientState.FindStorageItemByIndex(12), 1, -1);
  Release(x, y);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_FALSE(Window(kItemDropCntWnd)->IsShown());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
}

TEST_F(Inventory, AWornItemDraggedInIsTakenOff) {
  FeedEquipment({{3, kKnife, 4, 1, true, 2, 2}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  InventoryItem knife = g_clientState.GetEquippedItem(1);
  ASSERT_EQ(knife.index, 3);
  mode->BeginItemDrag(kDragFromEquipment, knife, 1, 1);
  int x = 0, y = 0;
  CellPoint(w, 0, 0, x, y);
  Release(x, y);
  const std::vector<Bytes> off = Sent(0x00AB);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(U16At(off[0], 2), 3u);
}

TEST_F(Inventory, TheTitleBarRollsTheWindowUpAndTheRecordKeepsIt) {
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  const int least = w->TabStrip()->Height() + UIItemBaseWnd::kVerticalMargin;
  const int full = w->Height();
  EXPECT_GE(full, least);
  int x = 0, y = 0;
  ScreenPoint(w, 60, 8, x, y);
  DoubleClick(x, y);
  EXPECT_EQ(w->Height(), UIFrameWnd::kTitleBarHeight);
  DoubleClick(x, y);
  EXPECT_EQ(w->Height(), full);
  // Rolled up when it closes: it opens rolled up, and unrolls to its full height.
  DoubleClick(x, y);
  UIWindowMgr::GetInstance()->DeleteWindow(kItemWnd);
  Release(0, 0);
  WindowInfoRecord* record = UIWindowMgr::GetInstance()->GetInfoRecord(kItemWnd);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->height, UIFrameWnd::kTitleBarHeight);
  EXPECT_EQ(record->Field(UIItemWnd::kFieldOrgHeight), full);
  record->Field(UIItemWnd::kFieldOrgHeight) = least + 64;
  record->Field(UIItemWnd::kFieldCurTab) = 9;  // out of range: the last tab
  w = OpenInventory();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Height(), UIFrameWnd::kTitleBarHeight);
  EXPECT_EQ(w->CurrentTab(), UIItemWnd::kFavouriteTab);
  EXPECT_EQ(w->TabStrip()->GetSelected(), UIItemWnd::kFavouriteTab);
  w->SendMsg(nullptr, kWndMsgNotice, kIdMinimize);
  EXPECT_EQ(w->Height(), least + 64);
  EXPECT_EQ(w->VisibleRows(), (least + 64 - 38) / 32);
}

TEST_F(Inventory, ItsOwnResizeKeepsTheTabStripInView) {
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  const int least = w->TabStrip()->Height() + UIItemBaseWnd::kVerticalMargin;
  struct Case {
    int width, height, wantWidth, wantHeight;
  };
  const Case cases[] = {
      {280, 200, 280, least + (200 - least) / 32 * 32},
      {1000, 1000, 312, least + (240 - least) / 32 * 32},
      {10, 10, 248, least},
  };
  for (const Case& c : cases) {
    w->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, c.width, c.height);
    EXPECT_EQ(w->Width(), c.wantWidth);
    EXPECT_EQ(w->Height(), c.wantHeight);
    EXPECT_EQ(w->Columns(), (c.wantWidth - 40) / 32);
    EXPECT_EQ(w->FullHeight(), c.wantHeight);
    EXPECT_EQ(w->NoDropBox()->Y(), c.wantHeight - 16);
  }
}

TEST_F(Inventory, HoverNamesTheItemAndARightClickDescribesIt) {
  FeedNormalItems({{2, kPotion, 0, 5}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  CellPoint(w, 0, 0, x, y);
  Hover(x, y);
  const auto* balloon = static_cast<const UITransBalloonText*>(mode->balloon);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->GetLine(0), "RedPotion 5 ea");
  RightClick(x, y);
  EXPECT_TRUE(log.Has("make 12"));
  EXPECT_GE(IndexStarting("send 12 24 "), 0);
}

TEST_F(Inventory, TheDraggedItemShowsItsGroundSpriteOnlyWhenTheDataHasIt) {
  FeedNormalItems({{2, kPotion, 0, 5}});
  UIItemWnd* w = OpenInventory();
  ASSERT_NE(w, nullptr);
  int x = 0, y = 0;
  CellPoint(w, 0, 0, x, y);
  Press(x, y);
  ASSERT_EQ(mode->m_dragObject.sourceWindow, kDragFromInventory);
  mode->m_overlaySprites.clear();
  errors.texts.clear();
  mode->DrawDragObject();
  EXPECT_TRUE(mode->m_overlaySprites.empty());
  EXPECT_TRUE(errors.texts.empty()) << "a missing sprite is not reported: " << errors.texts[0];
  const std::string sprite = CClientState::GetItemSpritePath("501", true);
  CQPakWriter archive;
  fixtures::ActFileDesc act;
  act.actions.push_back({fixtures::ActFrameDesc{}});
  archive.Add("data\\sprite\\" + sprite + ".act", fixtures::WriteAct(act));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  mode->DrawDragObject();
  ASSERT_EQ(mode->m_overlaySprites.size(), 1u);
  EXPECT_EQ(mode->m_overlaySprites[0].name, sprite);
}

TEST_F(Inventory, ADraggedSkillWithoutASpriteIsNotReported) {
  mode->BeginSkillDrag(8, 28, "AL_HEAL", 1, -1);
  mode->m_dragObject.displayName = "heal";
  mode->m_overlaySprites.clear();
  errors.texts.clear();
  mode->DrawDragObject();
  EXPECT_TRUE(mode->m_overlaySprites.empty());
  EXPECT_TRUE(errors.texts.empty()) << "a missing sprite is not reported: " << errors.texts[0];
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 8);
}

}  // namespace
