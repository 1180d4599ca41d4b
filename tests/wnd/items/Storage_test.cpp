// The storage window, its category windows and its search as a player uses them at the storage NPC:
// filled by the storage packets, items dragged in from the inventory and the cart (the amount window
// for stacks) and out to the inventory, the refusals during a trade, the categories and their own
// windows with the mask that brings them back, the sort and back buttons, the search edit and the
// search window, the resize steps and the replay records.
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "core/WindowIds.h"
#include "render/DCBitmap.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "state/ClientState.h"
#include "ui/ReplayRecords.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIItemDropCntWnd.h"
#include "wnd/UIItemStoreFindWnd.h"
#include "wnd/UIItemStoreSubWnd.h"
#include "wnd/UIItemStoreWnd.h"
#include "wnd/UIItemWnd.h"
#include "wnd/UIMerchantItemWnd.h"

namespace {

class Storage : public ItemWindowsTest {
 protected:
  Storage() {
    CQPakWriter archive;
    for (const char* base : {"btn_close", "btn_sort", "btn_find", "btn_back"})
      for (const char* suffix : {"", "_a", "_b"}) {
        const fixtures::InterfaceBitmap b =
            fixtures::PlainBitmap(std::string(base) + suffix + ".bmp", 42, 20, 0xFF808080u);
        archive.Add("data\\texture\\" + std::string(kUiFolder) + b.name, b.bytes);
      }
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    UIItemStoreWnd::Register();
    UIItemStoreSubWnd::Register();
    UIItemStoreFindWnd::Register();
  }
  ~Storage() override {
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    UnregisterWindowClass(kItemStoreWnd);
    UnregisterWindowClass(kItemStoreFindWnd);
    for (int id = kFirstItemStoreSubWnd; id <= kLastItemStoreSubWnd; ++id) UnregisterWindowClass(id);
  }
  // The storage list (which opens the window) and the stored count and capacity (0x00F2).
  UIItemStoreWnd* OpenStorage(const std::vector<ListedItem>& items, int stored = 3, int capacity = 600) {
    FeedStorageItems(items);
    Bytes count = Make(0x00F2, 6, false);
    Put(count, 2, 2, stored);
    Put(count, 4, 2, capacity);
    FeedAndPass(count);
    auto* w = dynamic_cast<UIItemStoreWnd*>(Window(kItemStoreWnd));
    if (w) w->Move(100, 100);
    return w;
  }
  // The screen point in the middle of the icon of a row of the storage window, or of a category or
  // search window.
  static void StoreRowPoint(const UIWindow* w, int row, int& x, int& y) {
    const int left =
        dynamic_cast<const UIItemStoreWnd*>(w) ? UIItemBaseWnd::kGridLeft : UIItemStoreSubWnd::kColumnLeft;
    ScreenPoint(w, left + 16, UIItemBaseWnd::kGridTop + UIItemBaseWnd::kCell * row + 16, x, y);
  }
  static std::vector<int> Indices(const UIItemBaseWnd* w) {
    std::vector<int> out;
    for (const InventoryItem& item : w->Items()) out.push_back(item.index);
    return out;
  }
  void ClickAt(const UIWindow* w, int wx, int wy) {
    int x = 0, y = 0;
    ScreenPoint(w, wx, wy, x, y);
    Click(x, y);
  }
};

TEST_F(Storage, ListsTheStorageWithItsCountAndCategories) {
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}, {2, kKnife, 4, 1}, {3, kApple, 2, 10}}, 3, 600);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->CountText(), "3/600");
  // Category 0 (usable items) holds the potion and the apple; the weapon is in category 2.
  EXPECT_EQ(Indices(w), (std::vector<int>{1, 3}));
  // The third tab of the strip (20 x 209 at (0, 17), 29 pixels a tab).
  ClickAt(w, 10, 17 + 2 * 29 + 5);
  EXPECT_EQ(w->CurrentCategory(), 2);
  EXPECT_EQ(Indices(w), (std::vector<int>{2}));
  // The categories of the types.
  struct Case {
    int type, category;
  };
  for (const Case c : {Case{4, 2}, Case{15, 3}, Case{6, 5}, Case{3, 6}, Case{7, 6}, Case{18, 1}, Case{19, 4},
                       Case{0, 0}, Case{20, -1}}) {
    SCOPED_TRACE(c.type);
    for (int k = 0; k < UIItemStoreWnd::kCategoryCount; ++k)
      EXPECT_EQ(UIItemStoreWnd::InCategory(k, c.type, UIItemStoreWnd::kShowAll), k == c.category) << k;
  }
  // A count from outside is printed whole, however large.
  w->SendMsg(nullptr, UIItemStoreWnd::kMsgCount, INT64_C(5000000000), -7);
  EXPECT_EQ(w->CountText(), "2147483647/-7");
  // The storage's name from the list packet is cut to the title label.
  UIItemStoreWnd::ShowStorageTitle("A storage with a name far too long for its label");
  EXPECT_EQ(w->TitleLabel()->GetText(), "A storage with a name far too long for its label");
  EXPECT_NE(w->TitleLabel()->ShownText(), w->TitleLabel()->GetText());
}

// Each row shows the icon with its count and, right of it, the name 12 pixels below the row's top (the
// test font fills each glyph's box from one pixel below the text's top).
TEST_F(Storage, EachRowsNameStandsBesideItsIcon) {
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}});
  ASSERT_NE(w, nullptr);
  w->UpdateSurface();
  const CDCBitmap* surface = w->Surface();
  ASSERT_NE(surface, nullptr);
  // The area right of the icon column, where no name is drawn.
  const std::uint32_t background = surface->Pixel(250, 17 + 20);
  const int nameX = 40 + 40 + 2;
  EXPECT_EQ(surface->Pixel(nameX, 17 + 12 - 1), background);
  EXPECT_NE(surface->Pixel(nameX, 17 + 12 + 1), background);
  EXPECT_NE(surface->Pixel(nameX, 17 + 12 + 9), background);
}

// The name takes the item's name colour: a bound item's name is yellow (the surface keeps 0xAARRGGBB).
TEST_F(Storage, ABoundItemsNameIsYellow) {
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}});
  ASSERT_NE(w, nullptr);
  InventoryItem bound = g_clientState.GetStorageItemAt(0);
  ASSERT_TRUE(g_clientState.RemoveStorageItem(bound));
  bound.bindType = 2;
  ASSERT_TRUE(g_clientState.AddStorageItem(bound, true));
  w->UpdateSurface();
  const CDCBitmap* surface = w->Surface();
  ASSERT_NE(surface, nullptr);
  const std::uint32_t pixel = surface->Pixel(40 + 40 + 2, 17 + 12 + 4);
  EXPECT_EQ((pixel >> 16) & 0xFFu, 0xFFu) << std::hex << pixel;  // red
  EXPECT_EQ((pixel >> 8) & 0xFFu, 0xFFu) << std::hex << pixel;   // green
  EXPECT_EQ(pixel & 0xFFu, 0u) << std::hex << pixel;             // blue
}

TEST_F(Storage, ItemsComeInFromTheInventoryAndTheCart) {
  FeedNormalItems({{2, kPotion, 0, 1}, {4, kApple, 0, 10}});
  FeedCartItems({{21, kApple, 0, 7}});
  UIItemStoreWnd* storage = OpenStorage({{1, kPotion, 0, 5}});
  UIItemWnd* inventory = OpenInventory();
  ASSERT_NE(storage, nullptr);
  ASSERT_NE(inventory, nullptr);
  inventory->Move(500, 100);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  StoreRowPoint(storage, 1, toX, toY);
  CellPoint(inventory, 0, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  std::vector<Bytes> moved = Sent(0x0364);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].size(), 8u);
  EXPECT_EQ(U16At(moved[0], 2), 2u);
  EXPECT_EQ(U32At(moved[0], 4), 1u);
  // Ten apples through the amount window: twelve asked, ten moved.
  CellPoint(inventory, 1, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->AmountMode(), UIItemDropCntWnd::kModeIntoStorage);
  Type("12");
  Key(plat::kVkReturn);
  moved = Sent(0x0364);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(U16At(moved[1], 2), 4u);
  EXPECT_EQ(U32At(moved[1], 4), 10u);
  // From the cart: request 0x0129.
  inventory->Move(600, 400);
  auto* cart = dynamic_cast<UIMerchantItemWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kMerchantItemWnd));
  ASSERT_NE(cart, nullptr);
  cart->Move(500, 100);
  CellPoint(cart, 0, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  Type("3");
  Key(plat::kVkReturn);
  const std::vector<Bytes> fromCart = Sent(0x0129);
  ASSERT_EQ(fromCart.size(), 1u);
  EXPECT_EQ(U16At(fromCart[0], 2), 21u);
  EXPECT_EQ(U32At(fromCart[0], 4), 3u);
}

TEST_F(Storage, ItemsGoOutToTheInventoryAndNothingComesInDuringATrade) {
  FeedNormalItems({{2, kPotion, 0, 1}});
  UIItemStoreWnd* storage = OpenStorage({{1, kKnife, 0, 1}});
  UIItemWnd* inventory = OpenInventory();
  ASSERT_NE(storage, nullptr);
  inventory->Move(500, 100);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  StoreRowPoint(storage, 0, fromX, fromY);
  CellPoint(inventory, 3, 0, toX, toY);
  Drag(fromX, fromY, toX, toY);
  const std::vector<Bytes> out = Sent(0x0365);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(U16At(out[0], 2), 1u);
  // A trade is open: the potion is not taken in.
  UIWindowMgr::GetInstance()->MakeWindow(kExchangeWnd);
  CellPoint(inventory, 0, 0, fromX, fromY);
  StoreRowPoint(storage, 1, toX, toY);
  Drag(fromX, fromY, toX, toY);
  EXPECT_TRUE(Sent(0x0364).empty());
  // The name area right of the icons picks nothing up.
  ClearLogs();
  int x = 0, y = 0;
  ScreenPoint(storage, UIItemBaseWnd::kGridLeft + 40, UIItemBaseWnd::kGridTop + 5, x, y);
  Drag(x, y, toX, toY);
  EXPECT_TRUE(Sent(0x0365).empty());
}

// The server may close the storage while one of its items is on the cursor or waits in the amount
// window: the drop onto the inventory then takes nothing out (the index names no stored item).
TEST_F(Storage, AnItemWhoseStorageClosedMidDragIsNotTakenOut) {
  struct Case {
    const char* what;
    int row;
    bool closedBeforeRelease, closedWhileAsked;
    int index, count;  // what 0x0365 takes out (index 0: nothing is sent)
  };
  const Case cases[] = {
      {"one potion, the storage open", 0, false, false, 1, 1},
      {"one potion, the storage closed before the release", 0, true, false, 0, 0},
      {"five apples, three asked, the storage open", 1, false, false, 2, 3},
      {"five apples, the storage closed before the release", 1, true, false, 0, 0},
      {"five apples, the storage closed while the amount is asked", 1, false, true, 0, 0},
  };
  UIItemWnd* inventory = OpenInventory();
  ASSERT_NE(inventory, nullptr);
  inventory->Move(500, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIItemStoreWnd* storage = OpenStorage({{1, kPotion, 0, 1}, {2, kApple, 0, 5}});
    ASSERT_NE(storage, nullptr);
    clock.Advance(1000);
    connection.sent.clear();
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    StoreRowPoint(storage, c.row, fromX, fromY);
    CellPoint(inventory, 3, 1, toX, toY);
    Press(fromX, fromY);
    mouse.Move(toX, toY);
    UIWindowMgr::GetInstance()->ProcessMouse();
    if (c.closedBeforeRelease) FeedAndPass(Make(0x00F8, 2, false));
    Release(toX, toY);
    if (UIWindow* amount = Window(kItemDropCntWnd); amount && amount->IsShown()) {
      if (c.closedWhileAsked) FeedAndPass(Make(0x00F8, 2, false));
      Type("3");
      Key(plat::kVkReturn);
    }
    const std::vector<Bytes> out = Sent(0x0365);
    if (c.index == 0) {
      EXPECT_TRUE(out.empty());
    } else {
      ASSERT_EQ(out.size(), 1u);
      EXPECT_EQ(U16At(out[0], 2), static_cast<std::uint32_t>(c.index));
      EXPECT_EQ(U32At(out[0], 4), static_cast<std::uint32_t>(c.count));
    }
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
    FeedAndPass(Make(0x00F8, 2, false));
  }
}

// Resting the pointer on a category's box names the category (texts 1465 to 1471) below the box.
TEST_F(Storage, EachCategorysBoxNamesItsCategory) {
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}});
  ASSERT_NE(w, nullptr);
  struct Case {
    int category;
    const char* name;
  };
  for (const Case c : {Case{0, "A"}, Case{3, "M1468"}, Case{6, "C"}}) {
    SCOPED_TRACE(c.category);
    const UICheckBox* box = w->CategoryBox(c.category);
    ASSERT_NE(box, nullptr);
    int x = 0, y = 0;
    ScreenPoint(w, box->X() + 5, box->Y() + 5, x, y);
    Hover(x, y);
    const auto* balloon = static_cast<const UITransBalloonText*>(mode->balloon);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->GetLine(0), c.name);
  }
}

TEST_F(Storage, CategoryWindowsOpenByTheirBoxesAndComeBackWithTheStorage) {
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}, {2, kKnife, 4, 1}});
  ASSERT_NE(w, nullptr);
  // The box of category 2 (at (45 + 60, h - 52)).
  ClickAt(w, 45 + 2 * 30 + 5, w->Height() - 52 + 5);
  auto* weapons = dynamic_cast<UIItemStoreSubWnd*>(Window(kItemStoreSubWnd2));
  ASSERT_NE(weapons, nullptr);
  EXPECT_EQ(weapons->Category(), 2);
  EXPECT_EQ(Indices(weapons), (std::vector<int>{2}));
  EXPECT_EQ(w->SubWndMask(), 0x04);
  w->SendMsg(nullptr, kWndMsgNotice, UIItemStoreWnd::kIdFirstCategory + 3, 1);
  EXPECT_EQ(w->SubWndMask(), 0x0C);
  // Closed by the window manager: the box is cleared.
  UIWindowMgr::GetInstance()->DeleteWindow(kItemStoreSubWnd3);
  EXPECT_EQ(w->CategoryBox(3)->GetCheck(), 0);
  EXPECT_EQ(w->SubWndMask(), 0x04);
  // The storage's close button closes its windows and tells the server; the mask stays for next time.
  ClickAt(w, w->Width() - 61 + 5, w->Height() - 24 + 5);
  EXPECT_EQ(Window(kItemStoreSubWnd2), nullptr);
  EXPECT_EQ(Sent(0x00F7).size(), 1u);
  FeedAndPass(Make(0x00F8, 2, false));
  UIWindowMgr::GetInstance()->ProcessWindows();
  EXPECT_EQ(Window(kItemStoreWnd), nullptr);
  WindowInfoRecord* record = UIWindowMgr::GetInstance()->GetInfoRecord(kItemStoreWnd);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Field(UIItemStoreWnd::kFieldSubWnd), 0x04);
  // A record with the mask 0x09 reopens categories 0 and 3 and ticks their boxes.
  record->Field(UIItemStoreWnd::kFieldSubWnd) = 0x09;
  w = OpenStorage({{1, kPotion, 0, 5}});
  ASSERT_NE(w, nullptr);
  EXPECT_NE(Window(kItemStoreSubWnd0), nullptr);
  EXPECT_NE(Window(kItemStoreSubWnd3), nullptr);
  EXPECT_EQ(Window(kItemStoreSubWnd2), nullptr);
  EXPECT_EQ(w->CategoryBox(0)->GetCheck(), 1);
  EXPECT_EQ(w->CategoryBox(3)->GetCheck(), 1);
  EXPECT_EQ(w->SubWndMask(), 0x09);
  // However the storage closes, its windows go with it.
  UIWindowMgr::GetInstance()->DeleteWindow(kItemStoreWnd);
  EXPECT_EQ(Window(kItemStoreSubWnd0), nullptr);
}

// Escape through the window manager asks the server to close the storage as the close button does,
// once however often either is pressed; the window waits for the server's answer and goes with it.
TEST_F(Storage, EscapeAsksToCloseTheStorageOnceAndWaitsForTheAnswer) {
  for (const bool buttonFirst : {false, true}) {
    SCOPED_TRACE(buttonFirst);
    connection.sent.clear();
    UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}});
    ASSERT_NE(w, nullptr);
    if (buttonFirst) ClickAt(w, w->Width() - 61 + 5, w->Height() - 24 + 5);
    Key(plat::kVkEscape);
    Key(plat::kVkEscape);
    UIWindowMgr::GetInstance()->ProcessMouse();
    EXPECT_EQ(Sent(0x00F7).size(), 1u);
    EXPECT_EQ(Window(kItemStoreWnd), w) << "open until the server closes the storage";
    FeedAndPass(Make(0x00F8, 2, false));
    UIWindowMgr::GetInstance()->ProcessMouse();
    EXPECT_EQ(Window(kItemStoreWnd), nullptr);
  }
}

TEST_F(Storage, SortAndBackAndTheSearchWindow) {
  UIItemStoreWnd* w =
      OpenStorage({{1, kPotion, 0, 5}, {2, kApple, 0, 1}, {3, kPotion, 0, 2}, {4, kApple, 0, 3}});
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, kWndMsgNotice, UIItemStoreWnd::kIdFirstCategory, 1);
  auto* usable = dynamic_cast<UIItemStoreSubWnd*>(Window(kItemStoreSubWnd0));
  ASSERT_NE(usable, nullptr);
  usable->Move(600, 100);
  // Sort (349 at (w - 105, h - 24)): by name in byte order, equal names in storage order; the back
  // button takes its place and the category window sorts too. Only the two buttons move: the boxes
  // and the scroll bar stay where they were made.
  const int boxY = w->CategoryBox(0)->Y(), barLength = w->ScrollBar()->Length();
  ASSERT_EQ(boxY, w->Height() - 52);
  ClickAt(w, w->Width() - 105 + 5, w->Height() - 24 + 5);
  EXPECT_TRUE(w->Sorted());
  EXPECT_EQ(Indices(w), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(Indices(usable), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(w->BackButton()->X(), w->Width() - 105);
  EXPECT_GT(w->SortButton()->Y(), w->Height());
  EXPECT_EQ(w->CategoryBox(0)->Y(), boxY);
  EXPECT_EQ(w->ScrollBar()->Length(), barLength);
  ClickAt(w, w->Width() - 105 + 5, w->Height() - 24 + 5);
  EXPECT_FALSE(w->Sorted());
  EXPECT_EQ(w->SortButton()->Y(), w->Height() - 24);
  EXPECT_GT(w->BackButton()->Y(), w->Height());
  EXPECT_EQ(w->CategoryBox(0)->Y(), boxY);
  EXPECT_EQ(Indices(w), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Indices(usable), (std::vector<int>{1, 2, 3, 4}));
  // The search edit and Enter: the search window lists the names holding the text, in its case.
  int x = 0, y = 0;
  ScreenPoint(w->SearchEdit(), 5, 5, x, y);
  Click(x, y);
  Type("Pot");
  Key(plat::kVkReturn);
  auto* found = dynamic_cast<UIItemStoreFindWnd*>(Window(kItemStoreFindWnd));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->SearchText(), "Pot");
  EXPECT_EQ(Indices(found), (std::vector<int>{1, 3}));
  EXPECT_EQ(w->SearchEdit()->GetText(), "");
  // The same text in other letter case finds nothing; an empty edit does nothing.
  w->SearchEdit()->SetText("pot");
  w->SendMsg(nullptr, kWndMsgNotice, UIItemStoreWnd::kIdFind);
  EXPECT_TRUE(found->Items().empty());
  w->SendMsg(nullptr, kWndMsgNotice, UIItemStoreWnd::kIdFind);
  EXPECT_TRUE(found->Items().empty());
  EXPECT_EQ(found->SearchText(), "pot");
}

TEST_F(Storage, TheSearchWindowTakesDropsAsTheStorageDoes) {
  FeedNormalItems({{2, kPotion, 0, 1}, {4, kApple, 0, 10}});
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}});
  ASSERT_NE(w, nullptr);
  w->SearchEdit()->SetText("Red");
  w->SendMsg(nullptr, kWndMsgNotice, UIItemStoreWnd::kIdFind);
  auto* found = dynamic_cast<UIItemStoreFindWnd*>(Window(kItemStoreFindWnd));
  ASSERT_NE(found, nullptr);
  found->Move(300, 400);
  UIItemWnd* inventory = OpenInventory();
  inventory->Move(600, 100);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  StoreRowPoint(found, 1, toX, toY);
  CellPoint(inventory, 0, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  ASSERT_EQ(Sent(0x0364).size(), 1u);
  CellPoint(inventory, 1, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  auto* amount = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
  ASSERT_NE(amount, nullptr);
  EXPECT_TRUE(amount->IsShown());
  EXPECT_EQ(amount->AmountMode(), UIItemDropCntWnd::kModeIntoStorage);
  // While a trade is open it stores nothing, as the storage window does not.
  UIWindowMgr::GetInstance()->MakeWindow(kExchangeWnd);
  connection.sent.clear();
  CellPoint(inventory, 0, 0, fromX, fromY);
  Drag(fromX, fromY, toX, toY);
  EXPECT_TRUE(Sent(0x0364).empty());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
  UIWindowMgr::GetInstance()->DeleteWindow(kExchangeWnd);
  // Its close button (at (w - 16, 3)).
  found->SendMsg(nullptr, kWndMsgNotice, kIdClose);
  EXPECT_EQ(Window(kItemStoreFindWnd), nullptr);
}

TEST_F(Storage, ResizeSteps) {
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}});
  ASSERT_NE(w, nullptr);
  struct Case {
    int screenHeight, width, height, wantWidth, wantHeight;
  };
  for (const Case c :
       {Case{480, 280, 400, 280, 330}, Case{768, 400, 600, 320, 522}, Case{768, 100, 100, 232, 330}}) {
    SCOPED_TRACE(c.height);
    UIWindowMgr::GetInstance()->SetScreenSize(1024, c.screenHeight);
    w->SendMsg(nullptr, kWndMsgResize, 3, c.width, c.height);
    EXPECT_EQ(w->Width(), c.wantWidth);
    EXPECT_EQ(w->Height(), c.wantHeight);
    EXPECT_EQ(w->VisibleRows(), (c.wantHeight - 74) / 32);
  }
  UIWindowMgr::GetInstance()->SetScreenSize(1024, 768);
  w->SendMsg(nullptr, kWndMsgNotice, UIItemStoreWnd::kIdFirstCategory + 1, 1);
  auto* sub = dynamic_cast<UIItemStoreSubWnd*>(Window(kItemStoreSubWnd1));
  ASSERT_NE(sub, nullptr);
  for (const Case c : {Case{0, 200, 200, 172, 177}, Case{0, 999, 999, 300, 305}, Case{0, 10, 10, 140, 145}}) {
    SCOPED_TRACE(c.width);
    sub->SendMsg(nullptr, kWndMsgResize, UIFrameWnd::kResizeDirection, c.width, c.height);
    EXPECT_EQ(sub->Width(), c.wantWidth);
    EXPECT_EQ(sub->Height(), c.wantHeight);
    EXPECT_EQ(sub->VisibleRows(), 3 + (c.wantHeight - 145) / 32);
  }
}

TEST_F(Storage, ReplayRecordsRefillTheList) {
  UIItemStoreWnd* w = OpenStorage({{1, kPotion, 0, 5}});
  ASSERT_NE(w, nullptr);
  std::vector<std::uint8_t> records;
  w->GetStateRecords(records);
  EXPECT_EQ(records, (std::vector<std::uint8_t>{0xA4, 0x51, 0, 0, 0, 0, 0xA5, 0x51, 0, 0, 0, 0}));
  // The list has changed behind the window; the records read it again. A cut record reads nothing.
  InventoryItem extra;
  extra.Clear();
  extra.index = 9;
  extra.SetItemId(kApple);
  extra.count = 1;
  g_clientState.AddStorageItem(extra, false);
  w->SendMsg(nullptr, kWndMsgStateRecords, gamewnd::ValueOf(records.data()), 9);
  EXPECT_EQ(w->Items().size(), 1u);
  w->SendMsg(nullptr, kWndMsgStateRecords, gamewnd::ValueOf(records.data()),
             static_cast<std::int64_t>(records.size()));
  EXPECT_EQ(w->Items().size(), 2u);
}

}  // namespace
