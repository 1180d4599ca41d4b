// The amount window as item windows use it: shown for a dragged stack with an amount mode, the amount
// typed and confirmed with Enter or OK, held to what the source list holds, purchases capped, and the
// target told with message 38 while the drag still holds the amount; the wheel edit box.
#include <map>
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "state/ClientState.h"
#include "support/ui/RecordingReplayRecorder.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/ItemWindows.h"
#include "wnd/UIEditCtrlWheel.h"
#include "wnd/UIItemBaseWnd.h"
#include "wnd/UIItemDropCntWnd.h"

namespace {

// A target window: the drag's count when message 38 arrives, by window id.
class AmountTarget : public UIWindow {
 public:
  AmountTarget(int id, std::map<int, int>& got) : id_(id), got_(got) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t, std::int64_t, std::int64_t,
                       std::int64_t) override {
    if (message == UIItemBaseWnd::kMsgConfirmDrop)
      if (CGameMode* mode = UIItemBaseWnd::GameMode()) got_[id_] = mode->m_dragObject.count;
    return 0;
  }

 private:
  int id_;
  std::map<int, int>& got_;
};

constexpr int kAmountTargets[] = {
    kItemWnd,     kItemPurchaseWnd,    kItemSellWnd,     kItemShopWnd,
    kExchangeWnd, kItemStoreWnd,       kMerchantItemWnd, kMerchantItemPurchaseWnd,
    kZCashWnd,    kMerchantShopMakeWnd};

class AmountWnd : public ItemWindowsTest {
 protected:
  AmountWnd() {
    for (int id : kAmountTargets) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new AmountTarget(windowId, got); };
      RegisterWindowClass(id, c);
      OpenWindow(id);
    }
  }
  ~AmountWnd() override {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DestroyAllWindows();
    for (int id : kAmountTargets) UnregisterWindowClass(id);
    RegisterItemWindows();
  }
  // A drag of an item of the index and count from a source, and the amount window shown for it in a
  // mode, as a target window does it.
  UIItemDropCntWnd* Ask(int source, int index, int count, int mode, const char* itemIdText = "501") {
    InventoryItem item;
    item.Clear();
    item.index = index;
    item.itemId = itemIdText;
    item.identified = 1;
    item.count = count;
    this->mode->BeginItemDrag(source, item, count, -1);
    UIWindowMgr::GetInstance()->SetWindowVisible(kItemDropCntWnd, true);
    auto* w = dynamic_cast<UIItemDropCntWnd*>(Window(kItemDropCntWnd));
    if (w) w->SendMsg(nullptr, UIItemDropCntWnd::kMsgSelectMode, mode);
    return w;
  }
  std::map<int, int> got;
};

TEST_F(AmountWnd, EachModeHoldsTheAmountToItsSourceAndTellsItsTarget) {
  struct Case {
    const char* what;
    int source, mode;
    const char* typed;
    int target;  // -1: no target told
    int count;   // the drag's count then
  };
  // What the lists hold: the inventory's index 2 has 5, the cart's index 21 has 4, the storage's index
  // 12 has 7, the shop's offer list's index 2 has 3 (a sale from it), the sell list's index 2 has 3 (a
  // sale taken back).
  const Case cases[] = {
      {"a purchase is capped at 30000", 4, 1, "45000", kItemPurchaseWnd, 30000},
      {"a purchase below the cap", 4, 1, "12", kItemPurchaseWnd, 12},
      {"a sale is held to the offer list", 3, 2, "9", kItemSellWnd, 3},
      {"a sale of nothing listed is cancelled", 3, 2, "0", -1, 0},
      {"a sale taken back is held to the sell list", 5, 4, "9", kItemShopWnd, 3},
      {"into storage: 0 is raised to 1", 1, 7, "0", kItemStoreWnd, 1},
      {"into storage from the cart: held to the cart", kDragFromCart, 7, "9", kItemStoreWnd, 4},
      {"into storage from a shop list: nothing", 3, 7, "2", -1, 0},
      {"into the cart from storage: held to storage", kDragFromStorage, 8, "9", kMerchantItemWnd, 7},
      {"into the inventory from storage", kDragFromStorage, 6, "6", kItemWnd, 6},
      {"a trade offer above the stack", 1, 5, "50", kExchangeWnd, 5},
      {"a vending purchase takes the amount as it is", 12, 12, "77", kMerchantItemPurchaseWnd, 77},
      {"a cash purchase of 99", 6, 19, "99", kZCashWnd, 99},
      {"a cash purchase of 150 buys nothing", 6, 19, "150", -1, 0},
      {"the vending set-up takes only its mirror's items", 1, 9, "3", -1, 0},
      {"mode 14 does nothing", 1, 14, "3", -1, 0},
      {"out of the cash cart: held to the entry", 4, 20, "9", kZCashWnd, 5},
      {"out of the cash cart: 0 is cancelled", 4, 20, "0", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearInventoryAndEquipment();
    g_clientState.ClearCartList();
    g_clientState.ClearStorageList();
    g_clientState.ClearShopLists();
    Hold(2, kPotion, 5);
    InventoryItem cart = Hold(21, kApple, 4);
    g_clientState.AddCartItem(cart);
    InventoryItem stored = Hold(12, kApple, 7);
    g_clientState.AddStorageItem(stored, false);
    g_clientState.ClearPurchaseList();
    InventoryItem inCart;
    inCart.Clear();
    inCart.itemId = "501";
    inCart.count = 5;
    g_clientState.AddToPurchaseList(inCart);
    if ((c.mode == 2 || c.mode == 4) && c.target >= 0) {
      InventoryItem sold = g_clientState.GetInventoryItemByIndex(2);
      sold.count = 3;
      if (c.mode == 2) g_clientState.AddToShopOfferList(sold);
      if (c.mode == 4) g_clientState.AddToSellList(sold);
    }
    got.clear();
    const int index = c.source == kDragFromCart ? 21 : c.source == kDragFromStorage ? 12 : 2;
    UIItemDropCntWnd* w = Ask(c.source, index, 5, c.mode);
    ASSERT_NE(w, nullptr);
    Type(c.typed);
    Key(plat::kVkReturn);
    if (c.target < 0) {
      EXPECT_TRUE(got.empty());
    } else {
      ASSERT_EQ(got.count(c.target), 1u);
      EXPECT_EQ(got[c.target], c.count);
    }
    EXPECT_FALSE(w->IsShown());
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
  }
}

// While the amount is asked the stack may leave the inventory and its index pass to another item: a
// trade offer of it is then cancelled, as one of an index the inventory no longer holds.
TEST_F(AmountWnd, AnOfferWhoseStackLeftWhileAskedIsCancelled) {
  struct Case {
    const char* what;
    int itemId;  // what the inventory's index 2 holds when the amount is confirmed (0: nothing)
    bool told;
  };
  const Case cases[] = {
      {"the potion still there", kPotion, true},
      {"the index given to an apple", kApple, false},
      {"the index free", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.ClearInventoryAndEquipment();
    Hold(2, kPotion, 5);
    got.clear();
    UIItemDropCntWnd* w = Ask(kDragFromInventory, 2, 5, 5);
    ASSERT_NE(w, nullptr);
    g_clientState.ClearInventoryAndEquipment();
    if (c.itemId != 0) Hold(2, c.itemId, 5);
    Type("3");
    Key(plat::kVkReturn);
    EXPECT_EQ(got.count(kExchangeWnd), c.told ? 1u : 0u);
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
  }
}

// A drag that starts while the amount is asked replaces the one asked for: the window hides, so the
// amount is never applied to the new drag (here a material picked up by its name, message 134).
TEST_F(AmountWnd, ANewDragHidesTheAmountAskedForTheLastOne) {
  UIItemDropCntWnd* w = Ask(4, 2, 5, 1);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->IsShown());
  static const char kMaterial[] = "1000";
  mode->SendMsg(134, reinterpret_cast<std::intptr_t>(kMaterial));
  EXPECT_FALSE(w->IsShown());
  Key(plat::kVkReturn);
  EXPECT_TRUE(got.empty()) << "no target told";
  EXPECT_EQ(mode->m_dragObject.name, kMaterial) << "the new drag goes on";
}

TEST_F(AmountWnd, CapsAreToldInTheChatInRed) {
  const auto& lines = UIWindowMgr::GetInstance()->PendingChatLines();
  UIItemDropCntWnd* w = Ask(4, 2, 5, 1);
  ASSERT_NE(w, nullptr);
  Type("45000");
  Key(plat::kVkReturn);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "at most 30000");
  EXPECT_EQ(lines[0].colour, 0x0000FFu);
  Ask(6, -1, 1, 19);
  Type("150");
  Key(plat::kVkReturn);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "at most 100");
}

TEST_F(AmountWnd, TheFieldTakesSixCharactersAndAnEmptyFieldConfirmsNothing) {
  g_clientState.AddStorageItem(Hold(12, kPotion, 7), false);
  UIItemDropCntWnd* w = Ask(kDragFromStorage, 12, 5, 6);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NumberField()->GetText(), "5") << "the whole stack is offered";
  EXPECT_EQ(w->PromptLine()->GetText(), "RedPotion");
  Type("12345678");
  EXPECT_EQ(w->NumberField()->GetText(), "123456");
  w->NumberField()->SetText("");
  Key(plat::kVkReturn);
  EXPECT_TRUE(w->IsShown()) << "nothing to confirm";
  EXPECT_TRUE(got.empty());
  // OK with a number: the window hides and the focus leaves it.
  Type("2");
  int x = 0, y = 0;
  ScreenPoint(w, w->Width() - 55 + 3, w->Height() - 32 + 3, x, y);
  Click(x, y);
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(got[kItemWnd], 2);
}

TEST_F(AmountWnd, APlayedBackConfirmationBringsItsAmountAndMode) {
  Hold(2, kPotion, 5);
  UIItemDropCntWnd* w = Ask(1, 2, 5, 0);
  ASSERT_NE(w, nullptr);
  mode->m_amountDropPending = 1;
  ScopedValue<bool> replaying(ReplayPlayback, true);
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk, UIItemDropCntWnd::kReplayMarker, 3, 7);
  EXPECT_EQ(mode->m_amountDropPending, 0);
  EXPECT_EQ(got[kItemStoreWnd], 3) << "the recorded mode (7, into storage), not the window's";
}

TEST_F(AmountWnd, ARecordingKeepsTheConfirmationWithItsAmountAndMode) {
  g_clientState.AddStorageItem(Hold(12, kPotion, 7), false);
  UIItemDropCntWnd* w = Ask(kDragFromStorage, 12, 7, UIItemDropCntWnd::kModeIntoInventory);
  ASSERT_NE(w, nullptr);
  RecordingReplayRecorder recorder;
  recorder.state = ReplayState::kRecording;
  Type("4");
  Key(plat::kVkReturn);
  const std::vector<std::uint8_t> expected = UIWindow::MakeReplayWindowEvent(
      kItemDropCntWnd, kIdOk, UIItemDropCntWnd::kReplayMarker, 4, UIItemDropCntWnd::kModeIntoInventory);
  bool found = false;
  for (const auto& r : recorder.records) found = found || r.bytes == expected;
  EXPECT_TRUE(found);
  EXPECT_EQ(got[kItemWnd], 4);
}

// A grid window with a number field, as the vending set-up window has them: the wheel over the field
// scrolls the grid.
class WheelGridWnd : public UIItemBaseWnd {
 public:
  void OnCreate(int, int) override {
    MakeGripAndScrollBar(kGridTop);
    SetGridFromSize();
    field = new UIEditCtrlWheel;
    field->UIWindow::Create(60, 16);
    field->Move(60, 20);
    AddChild(field);
    for (int i = 0; i < 100; ++i) {
      InventoryItem item;
      item.Clear();
      item.index = i + 2;
      item.itemId = "501";
      m_items.push_back(item);
    }
    UpdateScrollBar();
  }
  UIEditCtrlWheel* field = nullptr;
};

TEST_F(AmountWnd, TheWheelOverAWheelFieldScrollsItsWindow) {
  auto* w = new WheelGridWnd;
  w->Create(280, 198);
  w->Move(100, 100);
  UIWindowMgr::GetInstance()->AddWindow(w);
  ASSERT_TRUE(w->Scrollable());
  int x = 0, y = 0;
  ScreenPoint(w->field, 5, 5, x, y);
  Wheel(x, y, -120);
  EXPECT_EQ(w->FirstRow(), 3) << "five rows shown: the wheel steps three";
  Wheel(x, y, 120);
  EXPECT_EQ(w->FirstRow(), 0);
}

}  // namespace

// Escape closes the prompt as the newest window: nothing is moved, the drag lets the item go, and the
// next stack dropped is asked for again.
TEST_F(AmountWnd, EscapeClosesThePromptAndLetsTheDragGo) {
  const struct {
    const char* what;
    const char* typed;
  } cases[] = {{"as offered", ""}, {"typed", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(2, kPotion, 5);
    got.clear();
    ASSERT_NE(Ask(1, 2, 5, UIItemDropCntWnd::kModeIntoStorage), nullptr);
    Type(c.typed);
    Key(plat::kVkEscape);
    UIWindowMgr::GetInstance()->ProcessMouse();  // the next frame: the closed prompt goes
    const UIWindow* prompt = Window(kItemDropCntWnd);
    EXPECT_TRUE(!prompt || !prompt->IsShown()) << "still asking";
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the item still hangs on the cursor";
    UIItemDropCntWnd* again = Ask(1, 2, 5, UIItemDropCntWnd::kModeIntoStorage);
    ASSERT_NE(again, nullptr);
    Type("2");
    Key(plat::kVkReturn);
    EXPECT_EQ(got[kItemStoreWnd], 2);
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
  }
}
