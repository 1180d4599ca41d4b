// The making material and result windows: materials dragged from the inventory fill the three slots
// (materials only, one each, at most one element stone), a slot's item goes back to the inventory, OK
// sends the making request with the slots' item ids, Cancel sends target 0 and gives the materials
// back; the targets 994 to 1000 take no materials. The result window keeps its success once set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupDWindowsTest.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "wnd/UIMakeTargetProcessWnd.h"
#include "wnd/UIMakeTargetResultWnd.h"

namespace {

constexpr std::int32_t kTarget = 1520;

class MakingTest : public GroupDWindowsTest {
 protected:
  MakingTest() {
    UIMakeTargetProcessWnd::Register();
    UIMakeTargetResultWnd::Register();
  }
  ~MakingTest() override {
    Stop();
    Mgr().DestroyAllWindows();
    UnregisterWindowClass(kMakeTargetProcessWnd);
    UnregisterWindowClass(kMakeTargetResultWnd);
  }

  // The mode with an inventory of element stones (994 at 2, 995 at 3), steel (1000 at 4) and an apple
  // (501 at 5), and the material window open for a target.
  UIMakeTargetProcessWnd* OpenFor(std::int32_t target) {
    Begin();
    g_clientState.ClearInventoryAndEquipment();
    const std::pair<int, int> held[] = {{2, 994}, {3, 995}, {4, 1000}, {5, 501}};
    for (const auto& [index, id] : held) {
      InventoryItem item;
      item.Clear();
      item.index = index;
      item.SetItemId(id);
      item.count = 3;
      item.identified = 1;
      g_clientState.AddInventoryItem(item, false);
    }
    auto* process = dynamic_cast<UIMakeTargetProcessWnd*>(Mgr().MakeWindow(kMakeTargetProcessWnd));
    if (process) process->SendMsg(nullptr, UIMakeTargetProcessWnd::kMsgTarget, target);
    return process;
  }
  // The player drags the inventory item of an index and lets it go over the window.
  void DropFromInventory(const UIWindow* window, std::int32_t index) {
    mode->BeginItemDrag(1, g_clientState.GetInventoryItemByIndex(index), 1, -1);
    const int x = window->X() + 50, y = window->Y() + 60;
    mouse.Release(x, y);
    Mgr().ProcessMouse();
    mode->SendMsg(17, x, y);
  }
  static int Held(std::int32_t index) { return g_clientState.GetInventoryItemByIndex(index).count; }
  static std::vector<std::string> SlotIds(const UIMakeTargetProcessWnd* process) {
    std::vector<std::string> ids;
    for (const InventoryItem& slot : process->Slots()) ids.push_back(slot.index ? slot.itemId : "-");
    return ids;
  }
  static Bytes MakeRequest(int target, int a, int b, int c) {
    Bytes r(10, 0);
    Put(r, 0, 2, 0x018E);
    Put(r, 2, 2, target);
    Put(r, 4, 2, a);
    Put(r, 6, 2, b);
    Put(r, 8, 2, c);
    return r;
  }
};

TEST_F(MakingTest, MaterialsFillTheSlotsByTheRulesAndOkSendsThem) {
  UIMakeTargetProcessWnd* process = OpenFor(kTarget);
  ASSERT_NE(process, nullptr);
  struct Step {
    std::int32_t index;
    std::vector<std::string> slots;  // after the drop
  };
  const Step steps[] = {
      {2, {"994", "-", "-"}},        // an element stone
      {4, {"994", "1000", "-"}},     // steel
      {3, {"994", "1000", "-"}},     // a second element stone: refused
      {5, {"994", "1000", "-"}},     // no material
      {77, {"994", "1000", "-"}},    // an index the inventory lacks
      {4, {"994", "1000", "1000"}},  // steel again
      {4, {"994", "1000", "1000"}},  // no empty slot
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.index);
    DropFromInventory(process, s.index);
    EXPECT_EQ(SlotIds(process), s.slots);
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "every drop ends the drag";
  }
  EXPECT_EQ(Held(2), 2);
  EXPECT_EQ(Held(3), 3);
  EXPECT_EQ(Held(4), 1);
  EXPECT_EQ(Held(5), 3);
  ClickOn(ChildById(process, kIdOk));
  EXPECT_EQ(Requests(0x018E), std::vector<Bytes>{MakeRequest(kTarget, 994, 1000, 1000)});
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kMakeTargetProcessWnd), nullptr);
  EXPECT_EQ(Held(4), 1) << "OK leaves the materials to the server's answer";
}

TEST_F(MakingTest, OnlySteelHeldTakesOneElementStone) {
  UIMakeTargetProcessWnd* process = OpenFor(kTarget);
  ASSERT_NE(process, nullptr);
  DropFromInventory(process, 4);
  DropFromInventory(process, 3);
  DropFromInventory(process, 2);
  EXPECT_EQ(SlotIds(process), (std::vector<std::string>{"1000", "995", "-"}));
}

TEST_F(MakingTest, CancelGivesTheMaterialsBackAndSendsTargetZero) {
  UIMakeTargetProcessWnd* process = OpenFor(kTarget);
  ASSERT_NE(process, nullptr);
  DropFromInventory(process, 2);
  DropFromInventory(process, 4);
  EXPECT_EQ(Held(2), 2);
  ClickOn(ChildById(process, kIdCancel));
  EXPECT_EQ(Requests(0x018E), std::vector<Bytes>{MakeRequest(0, 0, 0, 0)});
  EXPECT_EQ(Held(2), 3);
  EXPECT_EQ(Held(4), 3);
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kMakeTargetProcessWnd), nullptr);
}

TEST_F(MakingTest, ASlotItemIsDraggedOutAndTheHigherTwinGoesBackFirst) {
  UIMakeTargetProcessWnd* process = OpenFor(kTarget);
  ASSERT_NE(process, nullptr);
  DropFromInventory(process, 4);
  DropFromInventory(process, 4);
  EXPECT_EQ(Held(4), 1);
  // A press on slot 1 starts a drag of its item by name; the slot keeps it.
  mode->modeMessages.clear();
  ClickIn(process, 36 + 10, process->Height() - 44);
  ASSERT_FALSE(mode->modeMessages.empty());
  EXPECT_EQ(mode->modeMessages[0].rfind("134 ", 0), 0u) << mode->modeMessages[0];
  EXPECT_EQ(SlotIds(process), (std::vector<std::string>{"1000", "1000", "-"}));
  // The inventory takes "1000" back: the higher slot empties first; an id in no slot changes nothing.
  process->SendMsg(nullptr, UIMakeTargetProcessWnd::kMsgTakeMaterial, V("1000"));
  EXPECT_EQ(SlotIds(process), (std::vector<std::string>{"1000", "-", "-"}));
  EXPECT_EQ(Held(4), 2);
  process->SendMsg(nullptr, UIMakeTargetProcessWnd::kMsgTakeMaterial, V("100"));
  process->SendMsg(nullptr, UIMakeTargetProcessWnd::kMsgTakeMaterial, 0);
  EXPECT_EQ(SlotIds(process), (std::vector<std::string>{"1000", "-", "-"}));
}

TEST_F(MakingTest, SlotsLieAlongTheBottomBetweenTheirBounds) {
  UIMakeTargetProcessWnd* process = OpenFor(kTarget);
  ASSERT_NE(process, nullptr);
  DropFromInventory(process, 2);
  DropFromInventory(process, 4);
  DropFromInventory(process, 4);
  const int h = process->Height();
  struct Case {
    int x, y;
    const char* id;  // "" for none
  };
  const Case cases[] = {
      {4, h - 55, "994"}, {34, h - 33, "994"},  {35, h - 40, ""}, {36, h - 40, "1000"}, {66, h - 40, "1000"},
      {67, h - 40, ""},   {98, h - 40, "1000"}, {99, h - 40, ""}, {10, h - 56, ""},     {10, h - 32, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(process->GetSlotAt(c.x, c.y).itemId, c.id);
  }
}

TEST_F(MakingTest, StonesAndSteelTakeNoMaterials) {
  UIMakeTargetProcessWnd* process = OpenFor(994);
  ASSERT_NE(process, nullptr);
  DropFromInventory(process, 4);
  EXPECT_EQ(SlotIds(process), (std::vector<std::string>{"-", "-", "-"}));
  EXPECT_EQ(Held(4), 3);
  EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended: nothing is left on the cursor";
  process->SendMsg(nullptr, UIMakeTargetProcessWnd::kMsgTarget, 1000);
  EXPECT_TRUE(process->GetSlotAt(10, process->Height() - 44).itemId.empty());
  ClickOn(ChildById(process, kIdOk));
  EXPECT_EQ(Requests(0x018E), std::vector<Bytes>{MakeRequest(1000, 0, 0, 0)});
}

// The window closed another way than by its buttons (a map change, the end of the game mode) gives
// the materials it holds back to the inventory list; after OK they are the server's and stay out.
TEST_F(MakingTest, MaterialsComeBackWhenTheWindowGoesWithoutItsButtons) {
  enum How { kMapChange, kAllWindows, kOkThenMapChange };
  for (const How how : {kMapChange, kAllWindows, kOkThenMapChange}) {
    SCOPED_TRACE(how);
    UIMakeTargetProcessWnd* process = OpenFor(kTarget);
    ASSERT_NE(process, nullptr);
    DropFromInventory(process, 2);
    DropFromInventory(process, 4);
    ASSERT_EQ(Held(2), 2);
    if (how == kOkThenMapChange) ClickOn(ChildById(process, kIdOk));
    if (how == kAllWindows) {
      Mgr().DestroyAllWindows();
    } else {
      Mgr().DestroyWindowsForMapChange();
    }
    Flush();
    EXPECT_EQ(Mgr().GetWindow(kMakeTargetProcessWnd), nullptr);
    const int expected = how == kOkThenMapChange ? 2 : 3;
    EXPECT_EQ(Held(2), expected);
    EXPECT_EQ(Held(4), expected);
    Stop();  // the next case starts the mode again
  }
}

TEST_F(MakingTest, TheTargetComesBackFromItsStateRecords) {
  UIMakeTargetProcessWnd* process = OpenFor(kTarget);
  ASSERT_NE(process, nullptr);
  std::vector<std::uint8_t> records;
  process->GetStateRecords(records);
  EXPECT_EQ(records.size(), 6u + 10u + 6u);
  Mgr().DeleteWindow(kMakeTargetProcessWnd);
  Flush();
  auto* again = dynamic_cast<UIMakeTargetProcessWnd*>(Mgr().MakeWindow(kMakeTargetProcessWnd));
  ASSERT_NE(again, nullptr);
  again->SendMsg(nullptr, kWndMsgStateRecords, V(records.data()), static_cast<std::int64_t>(records.size()));
  EXPECT_EQ(again->TargetItemId(), kTarget);
  // A longer target record sets only the target's four bytes.
  const std::vector<std::uint8_t> longer = {0xF0, 0x55, 0, 0, 0, 0, 0xF2, 0x55, 8,    0, 0, 0, 0x21,
                                            0x04, 0,    0, 9, 9, 9, 9,    0xF1, 0x55, 0, 0, 0, 0};
  again->SendMsg(nullptr, kWndMsgStateRecords, V(longer.data()), static_cast<std::int64_t>(longer.size()));
  EXPECT_EQ(again->TargetItemId(), 0x0421);
}

TEST_F(MakingTest, TheResultKeepsItsSuccessAndClosesOnOk) {
  Begin();
  auto* result = dynamic_cast<UIMakeTargetResultWnd*>(Mgr().MakeWindow(kMakeTargetResultWnd));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Height(), 120);
  result->SendMsg(nullptr, UIMakeTargetResultWnd::kMsgResult, kTarget, 0);
  EXPECT_FALSE(result->Succeeded());
  result->SendMsg(nullptr, UIMakeTargetResultWnd::kMsgResult, kTarget, 5);
  EXPECT_TRUE(result->Succeeded());
  result->SendMsg(nullptr, UIMakeTargetResultWnd::kMsgResult, 1521, 0);
  EXPECT_TRUE(result->Succeeded());
  EXPECT_EQ(result->ItemId(), 1521);
  ClickOn(ChildById(result, kIdOk));
  Flush();
  EXPECT_EQ(Mgr().GetWindow(kMakeTargetResultWnd), nullptr);
}

}  // namespace
