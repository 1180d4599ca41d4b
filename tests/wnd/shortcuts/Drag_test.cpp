// Filling and emptying the slots with the mouse: skills dragged in from the skill list, items from the
// inventory, skills moved or copied between slots and rows and dragged off; every changed slot goes to
// the server at once (game message 253, request 0x02BA with the slot's seven bytes); every drop ends
// the drag (game message 18).
#include <string>
#include <vector>

#include "ShortcutsTest.h"
#include "platform/api/Window.h"

namespace {

using Lines = std::vector<std::string>;

class ShortcutDragTest : public ShortcutsTest {
 protected:
  void SetUp() override {
    Enter();
    GiveSkill(28, 10, "AL_HEAL");
    GiveSkill(29, 5, "AL_INCAGI", 0);  // no SP cost
  }
  void DragSkillIn(int skill, int level, int x, int y) {
    mode->BeginSkillDrag(kSkillListSource, skill, "AL_HEAL", level, -1);
    Drop(x, y);
  }
  void DragSlot(int from, int to) {
    int fx = 0, fy = 0, tx = 0, ty = 0;
    SlotPoint(from, fx, fy);
    SlotPoint(to, tx, ty);
    Drag(fx, fy, tx, ty);
  }
  void Sent(const Lines& expected) {
    EXPECT_EQ(ShortcutRequests(), expected);
    EXPECT_EQ(ModeMessages(253).size(), expected.size()) << "one game message 253 a request";
    EXPECT_FALSE(ModeMessages(18).empty()) << "the drag ended";
    connection.sent.clear();
    mode->modeMessages.clear();
  }
};

TEST_F(ShortcutDragTest, ASkillFromTheSkillListGoesIntoTheSlotItIsDroppedOn) {
  int x = 0, y = 0;
  SlotPoint(5, x, y);
  DragSkillIn(28, 3, x, y);
  Sent({"5 1 28 3"});
  EXPECT_EQ(Stored(5), "1 28 3");
  EXPECT_EQ(Shown(5), "1 28 10") << "no use level chosen: the bar shows the skill's level";
  // A skill that may not be used from a slot, and a drop beside the slots, change nothing.
  DragSkillIn(29, 5, x, y);
  Sent({});
  EXPECT_EQ(Stored(5), "1 28 3");
  DragSkillIn(28, 3, x + 15, y);  // the gap between two slots
  Sent({});
  // The quick slots take it the same way.
  QuickPoint(1, x, y);
  DragSkillIn(28, 4, x, y);
  Sent({"37 1 28 4"});
  EXPECT_EQ(ShownQuick(1), "1 28 10");
}

TEST_F(ShortcutDragTest, DroppedInItsOwnRowASkillMovesIntoAnotherRowItIsCopied) {
  Key(plat::kVkF12);  // two rows
  FeedShortcutList({{3, 1, 28, 10}});
  DragSlot(3, 5);
  Sent({"3 0 0 0", "5 1 28 10"});
  EXPECT_EQ(Stored(3), "0 0 0");
  EXPECT_EQ(Stored(5), "1 28 10");
  DragSlot(5, 14);
  Sent({"14 1 28 10"});
  EXPECT_EQ(Stored(5), "1 28 10");
  EXPECT_EQ(Stored(14), "1 28 10");
  // The same skill at another level stays beside it in its row.
  int x = 0, y = 0;
  SlotPoint(8, x, y);
  DragSkillIn(28, 4, x, y);
  Sent({"8 1 28 4"});
  EXPECT_EQ(Stored(5), "1 28 10");
}

TEST_F(ShortcutDragTest, ASkillDraggedOffTheBarLeavesItsSlot) {
  FeedShortcutList({{2, 1, 28, 10}, {4, 1, 28, 10}, {36, 1, 28, 10}});
  struct Case {
    const char* where;
    int slot;
    int x, y;  // from the bar's corner
  };
  const Case cases[] = {
      {"a free spot of the bar", 2, 31, 16},  // between the first two columns
      {"the world", 4, 140, -200},            // no window there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    int x = 0, y = 0;
    SlotPoint(c.slot, x, y);
    Drag(x, y, Bar()->X() + c.x, Bar()->Y() + c.y);
    Sent({std::to_string(c.slot) + " 0 0 0"});
    EXPECT_EQ(Stored(c.slot), "0 0 0");
    EXPECT_EQ(Shown(c.slot), "0 0 0");
  }
  // A quick slot's skill likewise, onto the world.
  int x = 0, y = 0;
  QuickPoint(0, x, y);
  Drag(x, y, 400, 400);
  Sent({"36 0 0 0"});
  // A skill dragged from the bar onto the quick-slot window beside its slots changes nothing.
  FeedShortcutList({{2, 1, 28, 10}});
  SlotPoint(2, x, y);
  Drag(x, y, Quick()->X() + 31, Quick()->Y() + 10);
  Sent({});
  EXPECT_EQ(Stored(2), "1 28 10");
  EXPECT_EQ(Stored(36), "0 0 0");
}

// The server's shortcut list may fill the slot a skill was picked up from anew while it is on the
// cursor: dragged off then, the skill leaves the slot's new content where it is.
TEST_F(ShortcutDragTest, ASlotFilledAnewMidDragKeepsItsContentWhenTheSkillIsDraggedOff) {
  GiveSkill(30, 3, "AL_BLESSING");
  struct Case {
    const char* what;
    int quick;     // 1: the quick slot 0 (table slot 36), else bar slot 2
    int refilled;  // the skill the list puts there meanwhile (0: none, the slot unchanged)
    Lines sent;
  };
  const Case cases[] = {
      {"bar, unchanged", 0, 0, {"2 0 0 0"}},
      {"bar, filled with another skill", 0, 30, {}},
      {"quick slot, unchanged", 1, 0, {"36 0 0 0"}},
      {"quick slot, filled with another skill", 1, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int slot = c.quick ? 36 : 2;
    FeedShortcutList({{slot, 1, 28, 10}});
    connection.sent.clear();
    mode->modeMessages.clear();
    int x = 0, y = 0;
    if (c.quick)
      QuickPoint(0, x, y);
    else
      SlotPoint(2, x, y);
    mouse.Press(x, y);
    windows->ProcessMouse();
    mouse.Move(400, 400);
    windows->ProcessMouse();
    if (c.refilled) FeedShortcutList({{slot, 1, c.refilled, 3}});
    Drop(400, 400);  // onto the world
    Sent(c.sent);
    EXPECT_EQ(Stored(slot), c.refilled ? "1 30 3" : "0 0 0");
  }
}

TEST_F(ShortcutDragTest, InventoryItemsGoIntoSlotsByTheirType) {
  struct Case {
    int type;
    std::uint32_t location;
    bool identified;
    bool taken;
  };
  const Case cases[] = {
      {0, 0, true, true},      {2, 0, true, true},   {10, 0x8000, true, true},  {19, 0, true, true},
      {4, 0x0002, true, true}, {4, 0, true, false},  {11, 0x0100, true, true},  {3, 0, true, false},
      {6, 0, true, false},     {18, 0, true, false}, {21, 0x0002, true, false}, {0, 0, false, false},
  };
  int index = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.location) + " " +
                 std::to_string(c.identified));
    GiveItem(++index, kPotion, c.type, 3, c.location, c.identified);
    const InventoryItem item = g_clientState.GetInventoryItemByIndex(index);
    mode->BeginItemDrag(kInventorySource, item, item.count, -1);
    int x = 0, y = 0;
    SlotPoint(7, x, y);
    Drop(x, y);
    Sent(c.taken ? Lines{"7 0 501 0"} : Lines{});
    FeedShortcutList({});
    g_clientState.RemoveInventoryItem(index, 3);
    clock.Advance(3000);
  }
}

// Only an inventory item goes into a slot: a drag from another list carries that list's index, which
// may name some other inventory entry; so may the index of an item that left the inventory mid-drag.
TEST_F(ShortcutDragTest, AnItemOfAnotherListOrThatLeftTheInventoryTakesNoSlot) {
  struct Case {
    const char* what;
    int source;
    int itemId;  // the item dragged (the inventory's index 3 holds a potion)
    bool taken;
  };
  const Case cases[] = {
      {"the potion from the inventory", kInventorySource, kPotion, true},
      {"an arrow of the storage under the same index", 6, kArrow, false},
      {"an arrow of the cart under the same index", 9, kArrow, false},
      {"an arrow whose index now names the potion", kInventorySource, kArrow, false},
  };
  GiveItem(3, kPotion, 0, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InventoryItem dragged = g_clientState.GetInventoryItemByIndex(3);
    dragged.SetItemId(c.itemId);
    mode->BeginItemDrag(c.source, dragged, dragged.count, -1);
    int x = 0, y = 0;
    SlotPoint(4, x, y);
    Drop(x, y);
    EXPECT_EQ(ShortcutRequests(), c.taken ? Lines{"4 0 501 0"} : Lines{});
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
    connection.sent.clear();
    QuickPoint(1, x, y);
    mode->BeginItemDrag(c.source, dragged, dragged.count, -1);
    Drop(x, y);
    EXPECT_EQ(ShortcutRequests(), c.taken ? Lines{"37 0 501 0"} : Lines{});
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
    connection.sent.clear();
    FeedShortcutList({});
    clock.Advance(3000);
  }
}

TEST_F(ShortcutDragTest, AnItemOnlyLeavesTheBarByBeingOverwritten) {
  GiveItem(2, kPotion, 0, 7);
  FeedShortcutList({{1, 0, kPotion, 0}});
  int x = 0, y = 0;
  SlotPoint(1, x, y);
  Drag(x, y, 400, 400);  // onto the world: the game mode refuses it
  Sent({});
  EXPECT_EQ(Stored(1), "0 501 0");
  int tx = 0, ty = 0;
  SlotPoint(3, tx, ty);
  clock.Advance(3000);
  Drag(x, y, tx, ty);  // onto another slot of its row: moved there
  Sent({"1 0 0 0", "3 0 501 0"});
  int sx = 0, sy = 0;
  SlotPoint(3, sx, sy);
  DragSkillIn(28, 10, sx, sy);  // overwritten
  Sent({"3 1 28 10"});
}

TEST_F(ShortcutDragTest, TheQuickSlotsMoveASkillAtTheSameLevelAndKeepItAtAnother) {
  FeedShortcutList({{36, 1, 28, 10}});
  int x = 0, y = 0, tx = 0, ty = 0;
  QuickPoint(0, x, y);
  QuickPoint(1, tx, ty);
  Drag(x, y, tx, ty);
  Sent({"36 0 0 0", "37 1 28 10"});
  EXPECT_EQ(Stored(36), "0 0 0");
  DragSkillIn(28, 4, x, y);
  Sent({"36 1 28 4"});
  EXPECT_EQ(Stored(37), "1 28 10");
}

TEST_F(ShortcutDragTest, NoDragStartsWhileAReplayPlaysBack) {
  FeedShortcutList({{3, 1, 28, 10}});
  LoopReplay replay(connection);
  replay.state = ReplayState::kPlaying;
  DragSlot(3, 5);
  EXPECT_TRUE(ShortcutRequests().empty());
  EXPECT_EQ(Stored(3), "1 28 10");
}

}  // namespace
