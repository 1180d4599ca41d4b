// The equipment window: its slots under the mouse, items taken off with a double click and put on by
// dropping them from the inventory, the slots a dragged item would go to, the special (costume) page,
// the open-equipment check box, the leave and cart buttons, the status window kept under it, the item
// description opened with a right click, the fold, and another player's view.
#include <array>
#include <string>
#include <vector>

#include "CharInfoTest.h"
#include "game/mode/GameMode.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UITabControl.h"
#include "ui/UITextButton.h"
#include "wnd/UIEquipWnd.h"
#include "wnd/UIItemCollectionWnd.h"

namespace {

constexpr int kCapIndex = 5, kKnifeIndex = 6, kArrowIndex = 7, kCostumeIndex = 8;
// Points of the own window (slot area top 20): the first row of each column, and the second.
constexpr int kLeftX = 10, kRightX = 260, kRow0Y = 45, kRow1Y = 70;

class EquipTest : public CharInfoTest {
 protected:
  EquipTest() {
    StartLoop();
    CClientState& s = g_clientState;
    InventoryItem cap = Item(kCapIndex, kTestCap, 5, 0x300);
    cap.wearLocation = 0x300;
    cap.viewSprite = 17;
    s.EquipItem(cap);
    InventoryItem knife = Item(kKnifeIndex, kTestKnife, 4, 0x2);
    knife.wearLocation = 0x2;
    s.EquipItem(knife);
    s.AddInventoryItem(Item(kArrowIndex, kTestPotion, 10, 0x8000, 30), false);
    s.AddInventoryItem(Item(9, kTestCap, 5, 0x300), false);
  }
  UIEquipWnd* Own() { return Make<UIEquipWnd>(kEquipWnd); }
  // The take-off requests sent: the inventory index of each.
  std::vector<int> TakeOffsSent() const {
    std::vector<int> sent;
    for (const Bytes& p : Sent(0x00AB)) sent.push_back(p[2] | p[3] << 8);
    return sent;
  }
  // The equip requests sent: index and location.
  std::vector<std::pair<int, std::uint32_t>> EquipsSent() const {
    std::vector<std::pair<int, std::uint32_t>> sent;
    for (const Bytes& p : Sent(0x0998))
      sent.emplace_back(p[2] | p[3] << 8,
                        static_cast<std::uint32_t>(p[4] | p[5] << 8 | p[6] << 16 | p[7] << 24));
    return sent;
  }
  // Drops the game mode's dragged item at a point of a window, as the release over the screen does.
  void DropOn(const UIWindow* w, int x, int y) {
    int ax = 0, ay = 0;
    w->GetAbsolutePos(ax, ay);
    mode->SendMsg(17, ax + x, ay + y);
    clock.Advance(3000);
  }
};

TEST_F(EquipTest, PointsHitTheirSlots) {
  struct Case {
    int x, y, slot;
  };
  const Case cases[] = {
      {6, 37, 8},    {29, 37, 8},   {30, 45, -1},  {251, 45, 9},  {274, 45, 9},  {275, 45, -1},
      {10, 63, 0},   {10, 165, 3},  {10, 166, -1}, {10, 36, -1},  {260, 63, 4},  {260, 140, 6},
      {260, 141, 7}, {116, 65, 15}, {116, 64, -1}, {138, 87, 15}, {139, 87, -1}, {115, 70, -1},
  };
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  for (const Case& c : cases) EXPECT_EQ(equip->SlotAt(c.x, c.y), c.slot) << c.x << ", " << c.y;
}

TEST_F(EquipTest, ADoubleClickOnAWornItemTakesItOff) {
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  DoubleClickAt(equip, kLeftX, kRow1Y + 26);  // slot 1: the knife
  EXPECT_EQ(TakeOffsSent(), std::vector<int>{kKnifeIndex});
  clock.Advance(3000);
  DoubleClickAt(equip, kRightX, kRow1Y);  // slot 4: empty
  EXPECT_EQ(TakeOffsSent(), std::vector<int>{kKnifeIndex});
  DoubleClickAt(equip, kRightX, kRow0Y);  // slot 9: the cap, worn on 8 and 9
  EXPECT_EQ(TakeOffsSent(), (std::vector<int>{kKnifeIndex, kCapIndex}));
  // A double click on the title strip folds the window instead.
  DoubleClickAt(equip, 150, 8);
  EXPECT_EQ(equip->Height(), UIEquipWnd::kFoldedHeight);
  EXPECT_EQ(TakeOffsSent().size(), 2u);
  DoubleClickAt(equip, 150, 8);
  EXPECT_EQ(equip->Height(), UIEquipWnd::kHeight + UIEquipWnd::kStripHeight);
}

TEST_F(EquipTest, APressPicksAWornItemUp) {
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  ClickAt(equip, kLeftX, kRow1Y + 26);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, UIEquipWnd::kDragFromEquipment);
  EXPECT_EQ(mode->m_dragObject.index, kKnifeIndex);
  mode->SendMsg(18);
  ClickAt(equip, kRightX, kRow1Y);  // an empty slot picks nothing up
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
}

TEST_F(EquipTest, AnInventoryItemDroppedOnTheWindowIsPutOn) {
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  struct Case {
    InventoryItem item;
    std::vector<std::pair<int, std::uint32_t>> sent;
  };
  InventoryItem unknown = Item(11, kTestCap, 5, 0x100);
  unknown.identified = 0;
  g_clientState.AddInventoryItem(unknown, false);
  const Case cases[] = {
      {g_clientState.GetInventoryItemByIndex(9), {{9, 0x300}}},  // a cap: with the bind check
      {g_clientState.GetInventoryItemByIndex(kArrowIndex), {{kArrowIndex, 0x8000}}},  // arrows
      {g_clientState.GetInventoryItemByIndex(11), {}},  // not identified: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.index);
    connection.sent.clear();
    mode->BeginItemDrag(1, c.item, c.item.count, 0);
    DropOn(equip, 150, 100);
    EXPECT_EQ(EquipsSent(), c.sent);
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ends";
  }
  // While the trade window is open the window takes no item.
  ASSERT_NE(Mgr().MakeWindow(kExchangeWnd), nullptr);
  connection.sent.clear();
  mode->BeginItemDrag(1, g_clientState.GetInventoryItemByIndex(9), 1, 0);
  DropOn(equip, 150, 100);
  EXPECT_TRUE(EquipsSent().empty());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
}

TEST_F(EquipTest, ADraggedItemLightsTheSlotsItWouldTake) {
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  mode->BeginItemDrag(1, g_clientState.GetInventoryItemByIndex(9), 1, 0);
  HoverAt(equip, 150, 100);
  EXPECT_EQ(equip->Highlights(), (std::array<int, 3>{8, 9, -1})) << "a two-slot headgear";
  // The pointer leaves the window: the slots go out.
  mouse_.Move(2, 2);
  Mgr().ProcessMouse();
  Mgr().ProcessWindows();
  EXPECT_EQ(equip->Highlights(), (std::array<int, 3>{-1, -1, -1}));
  // Back over it after the drag ended: nothing lights.
  mode->SendMsg(18);
  HoverAt(equip, 150, 100);
  EXPECT_EQ(equip->Highlights(), (std::array<int, 3>{-1, -1, -1}));
}

TEST_F(EquipTest, TheSpecialPageShowsAndTakesOffTheCostumeSlots) {
  InventoryItem costume = Item(kCostumeIndex, kTestCap, 5, 0x400);
  costume.wearLocation = 0x400;
  g_clientState.EquipCostumeItem(costume);
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->GetItemAt(kLeftX, kRow0Y).index, kCapIndex);
  UITabControl* tabs = equip->Tabs();
  ASSERT_NE(tabs, nullptr);
  ClickAt(tabs, tabs->StripWidth() - 5, 5);  // the second tab
  ASSERT_TRUE(equip->SpecialMode());
  EXPECT_EQ(equip->GetItemAt(kLeftX, kRow0Y).index, kCostumeIndex);
  EXPECT_EQ(equip->GetItemAt(kLeftX, kRow1Y + 26).index, 0) << "no costume on the knife's slot";
  DoubleClickAt(equip, kLeftX, kRow0Y);
  EXPECT_EQ(TakeOffsSent(), std::vector<int>{kCostumeIndex});
}

TEST_F(EquipTest, TheCheckBoxAsksTheServerAndFollowsItsAnswer) {
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  UICheckBox* box = equip->OpenCheckBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetCheck(), 0);
  ClickOn(box);
  ASSERT_EQ(Sent(0x02D8).size(), 1u);
  EXPECT_EQ(Sent(0x02D8)[0][6], 1);
  // The server's setting, whatever was asked, is what the box shows; no request goes out for it.
  Bytes setting = Packet(0x02D9, 10);
  Put32(setting, 6, 0);
  FeedAndPass(setting);
  EXPECT_EQ(box->GetCheck(), 0);
  Put32(setting, 6, 1);
  FeedAndPass(setting);
  EXPECT_EQ(box->GetCheck(), 1);
  EXPECT_EQ(Sent(0x02D8).size(), 1u);
}

TEST_F(EquipTest, TheLeaveButtonNamesWhatItReleases) {
  struct Case {
    int cart;
    std::uint32_t option;
    const char* tooltip;  // "" with the button out of sight
    const char* message;  // the game-mode message of a press
  };
  const Case cases[] = {
      {1, 0x10, "M223", "80 0"},        // a cart and a falcon: the cart first
      {0, 0x10, "M441", "132 0"},       // a falcon
      {0, 0x20, "M442", "133 0"},       // riding
      {0, 0x80000, "M1463", "133 0"},   // a dragon
      {0, 0x400000, "M1464", "133 0"},  // a machine mount
      {0, 0, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooltip);
    g_clientState.m_cartState = c.cart;
    g_clientState.m_effectState = c.option;
    UIEquipWnd* equip = Own();
    ASSERT_NE(equip, nullptr);
    UIBitmapButton* leave = equip->LeaveButton();
    EXPECT_EQ(leave->ToolTip(), c.tooltip);
    EXPECT_EQ(leave->Y() < equip->Height(), c.message != nullptr) << "shown only with something to leave";
    EXPECT_EQ(equip->CartButton()->Y() < equip->Height(), c.cart > 0);
    mode->modeMessages.clear();
    if (c.message) {
      ClickOn(leave);
      ASSERT_FALSE(mode->modeMessages.empty());
      EXPECT_EQ(mode->modeMessages.front(), c.message);
    }
    Mgr().DeleteWindow(kEquipWnd);
    Settle();
  }
  // While the own shop is open the mount stays: a chat line says why.
  g_clientState.m_cartState = 0;
  g_clientState.m_effectState = 0x20;
  ASSERT_NE(Mgr().MakeWindow(kMerchantItemMyShopWnd), nullptr);
  UIEquipWnd* equip = Own();
  mode->modeMessages.clear();
  ClickOn(equip->LeaveButton());
  EXPECT_TRUE(mode->modeMessages.empty());
  bool told = false;
  for (const UIWindowMgr::PendingChatLine& line : Mgr().PendingChatLines())
    told = told || (line.text == "M525" && line.colour == 0x0000FF);
  EXPECT_TRUE(told);
  g_clientState.m_effectState = 0;
}

TEST_F(EquipTest, TheStatusWindowStaysUnderItAndTheStripButtonTogglesIt) {
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  UIWindow* status = Mgr().GetWindow(kStatusWnd);
  ASSERT_NE(status, nullptr) << "opened with the window";
  EXPECT_EQ(status->X(), equip->X());
  EXPECT_EQ(status->Y(), equip->Y() + equip->Height());
  equip->Move(100, 80);
  EXPECT_EQ(status->X(), 100);
  EXPECT_EQ(status->Y(), 80 + equip->Height());
  ClickOn(equip->StatusButton());
  EXPECT_FALSE(equip->StatusAttached());
  EXPECT_EQ(Mgr().GetWindow(kStatusWnd), nullptr);
  Settle();
  ClickOn(equip->StatusButton());
  status = Mgr().GetWindow(kStatusWnd);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Y(), 80 + equip->Height());
}

TEST_F(EquipTest, ARightClickDescribesTheItemAndASecondClosesIt) {
  UIEquipWnd* equip = Own();
  ASSERT_NE(equip, nullptr);
  RightClickAt(equip, kLeftX, kRow1Y + 26);
  auto* described = dynamic_cast<UIItemCollectionWnd*>(Mgr().GetWindow(kItemCollectionWnd));
  ASSERT_NE(described, nullptr);
  EXPECT_EQ(described->Item().index, kKnifeIndex);
  RightClickAt(equip, kLeftX, kRow1Y + 26);
  EXPECT_EQ(Mgr().GetWindow(kItemCollectionWnd), nullptr);
  RightClickAt(equip, kRightX, kRow1Y);  // empty
  EXPECT_EQ(Mgr().GetWindow(kItemCollectionWnd), nullptr);
}

TEST_F(EquipTest, AnotherPlayersEquipmentIsViewOnly) {
  CClientState& s = g_clientState;
  s.m_viewedPlayer.name = "Maren";
  InventoryItem cap = Item(31, kTestCap, 5, 0x300);
  cap.wearLocation = 0x300;
  s.SetViewedEquipItem(cap);
  UIEquipWnd* other = Make<UIEquipWnd>(kOtherEquipWnd);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->IsOther());
  EXPECT_EQ(other->Height(), UIEquipWnd::kHeight) << "no bottom strip";
  EXPECT_EQ(other->OpenCheckBox(), nullptr);
  EXPECT_EQ(other->LeaveButton(), nullptr);
  EXPECT_TRUE(Holds(Drawn(other), "Maren's equipment"));
  EXPECT_EQ(other->GetItemAt(kLeftX, kRow0Y).index, 31);
  DoubleClickAt(other, kLeftX, kRow0Y);
  ClickAt(other, kLeftX, kRow0Y);
  EXPECT_TRUE(TakeOffsSent().empty());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "nothing is picked up";
  // A drop on it is refused and ends the drag.
  mode->BeginItemDrag(1, s.GetInventoryItemByIndex(9), 1, 0);
  DropOn(other, 150, 100);
  EXPECT_TRUE(EquipsSent().empty());
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0);
}

}  // namespace
