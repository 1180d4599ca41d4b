// The slots of the shortcut bar and of the quick slots: the server's shortcut list filling them, what a
// slot shows of the client state (a skill's level, an item's presence), and using a slot by a double
// click or by its hot key through the window manager.
#include <string>
#include <vector>

#include "ShortcutsTest.h"
#include "platform/api/Window.h"

namespace {

using Lines = std::vector<std::string>;

class ShortcutSlotsTest : public ShortcutsTest {};

TEST_F(ShortcutSlotsTest, TheShortcutListFillsTheBarAndTheQuickSlotsWithWhatThePlayerHas) {
  Enter();
  GiveSkill(28, 10, "AL_HEAL");
  GiveSkill(29, 5, "AL_INCAGI", 0);  // no SP cost: never shown
  GiveItem(2, kPotion, 0, 7);
  GiveItem(3, kScroll, 2, 1, 0, false);  // not identified: not shown
  FeedShortcutList({{0, 1, 28, 4},
                    {1, 1, 29, 5},
                    {2, 0, kPotion, 0},
                    {3, 0, kScroll, 0},
                    {10, 1, 999, 1},  // a skill the player does not have
                    {36, 1, 28, 2},
                    {37, 0, kPotion, 0}});
  // The table keeps what the server sent; the windows show what can be used.
  EXPECT_EQ(Stored(1), "1 29 5");
  EXPECT_EQ(Stored(10), "1 999 1");
  const Lines bar = {Shown(0), Shown(1), Shown(2), Shown(3), Shown(10)};
  EXPECT_EQ(bar, (Lines{"1 28 10", "0 0 0", "0 501 0", "0 0 0", "0 0 0"}))
      << "without a chosen use level a skill shows its current level";
  EXPECT_EQ(ShownQuick(0), "1 28 10");
  EXPECT_EQ(ShownQuick(1), "0 501 0");
  EXPECT_TRUE(ShortcutRequests().empty()) << "reading the list sends nothing back";

  // The identified scroll comes: the item windows' refresh shows it.
  GiveItem(4, kScroll, 2, 1);
  EXPECT_EQ(Shown(3), "0 7000 0");
}

TEST_F(ShortcutSlotsTest, AChosenUseLevelIsKeptOnTheBarUpToTheSkillsLevelAndAsItIsOnTheQuickSlots) {
  Enter();
  GiveSkill(28, 10, "AL_HEAL");
  g_clientState.SetSkillUseLevel(28, 7);
  FeedShortcutList({{0, 1, 28, 7}, {9, 1, 28, 9}, {36, 1, 28, 9}});
  EXPECT_EQ(Shown(0), "1 28 7");
  EXPECT_EQ(Shown(9), "1 28 9");
  EXPECT_EQ(ShownQuick(0), "1 28 9");
  // The skill drops to level 5: the bar caps both slots and tells the server; the quick slot keeps 9.
  GiveSkill(28, 5, "AL_HEAL");
  EXPECT_EQ(Shown(0), "1 28 5");
  EXPECT_EQ(Shown(9), "1 28 5");
  EXPECT_EQ(Stored(0), "1 28 5");
  EXPECT_EQ(Stored(9), "1 28 5");
  EXPECT_EQ(ShownQuick(0), "1 28 9");
  EXPECT_EQ(Stored(36), "1 28 9");
  const Lines sent = ShortcutRequests();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "0 1 28 5"), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "9 1 28 5"), sent.end());
  for (const std::string& s : sent) EXPECT_NE(s.rfind("36 ", 0), 0u) << s;
}

// Using a slot by a double click, by type.
TEST_F(ShortcutSlotsTest, ADoubleClickUsesTheSlotByWhatItHolds) {
  Enter();
  GiveSkill(28, 10, "AL_HEAL");
  g_clientState.SetSkillUseLevel(28, 3);
  GiveItem(2, kPotion, 0, 7);
  GiveItem(5, kArrow, 10, 100, 0x8000);
  GiveItem(6, kScroll, 18, 1);
  GiveItem(7, kArrow, 4, 1, 0x0002);  // something to wear
  FeedShortcutList({{0, 1, 28, 3}, {1, 0, kPotion, 0}, {2, 0, kArrow, 0}, {3, 0, kScroll, 0}});
  struct Case {
    int slot;
    std::vector<int> answers;
    int manner;
    Lines messages;  // the game messages 113, 27, 20, 87 and 19 it sent
    int boxes;
  };
  const Case cases[] = {
      {0, {}, 0, {"113"}, 0},           {1, {}, 0, {"27 2"}, 0},
      {2, {}, 0, {"20 15", "87 5"}, 0}, {3, {kIdYes}, 0, {"27 6"}, 1},
      {3, {kIdNo}, 0, {}, 1},           {3, {}, -1, {}, 0},  // a chat ban runs: not even asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    g_clientState.m_manner = c.manner;
    mode->modeMessages.clear();
    connection.sent.clear();
    boxes.clear();
    answers.assign(c.answers.begin(), c.answers.end());
    int x = 0, y = 0;
    SlotPoint(c.slot, x, y);
    DoubleClick(x, y);
    clock.Advance(3000);  // past the item requests' spacing
    Lines sent;
    for (const std::string& m : mode->modeMessages) {
      const std::string id = m.substr(0, m.find(' '));
      if (id == "113") sent.push_back(id);
      if (id == "27" || id == "20" || id == "87" || id == "19") sent.push_back(m);
    }
    EXPECT_EQ(sent, c.messages);
    EXPECT_EQ(static_cast<int>(boxes.size()), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(boxes[0].text, "Read Odd Scroll?");
    }
    if (c.slot == 0) {
      // The game mode used the skill at the slot's level on the player.
      const auto used = connection.Of(0x0438);
      ASSERT_EQ(used.size(), 1u);
      EXPECT_EQ(used[0][2], 3) << "level";
      EXPECT_EQ(used[0][4], 28) << "skill";
    }
  }
  g_clientState.m_manner = 0;
  // Something to wear that is not worn: equipped.
  FeedShortcutList({{4, 0, kArrow, 0}});
  mode->modeMessages.clear();
  g_clientState.RemoveInventoryItem(5, 100);  // the arrows go: the slot finds the worn-to-be item
  int x = 0, y = 0;
  SlotPoint(4, x, y);
  DoubleClick(x, y);
  EXPECT_EQ(ModeMessages(19), Lines{"19 7"});
}

TEST_F(ShortcutSlotsTest, HotKeysUseTheSlotsOfTheFirstRowWhetherTheBarIsShownOrNot) {
  Enter();
  GiveItem(2, kPotion, 0, 7);
  FeedShortcutList({{4, 0, kPotion, 0}, {13, 0, kPotion, 0}});
  Key(plat::kVkF1 + 4);  // F5: slot 4
  EXPECT_EQ(ModeMessages(27), Lines{"27 2"});
  Key(plat::kVkF1 + 3);  // F4: an empty slot
  EXPECT_EQ(ModeMessages(27), Lines{"27 2"});
  windows->SetWindowVisible(kShortCutWnd, false);
  clock.Advance(3000);
  mode->modeMessages.clear();
  Key(plat::kVkF1 + 4);
  EXPECT_EQ(ModeMessages(27), Lines{"27 2"}) << "a hidden bar still takes its keys";
  // Values from outside the bar's slots use nothing.
  mode->modeMessages.clear();
  Bar()->SendMsg(nullptr, kWndMsgShortcutKey, 9, 0);
  Bar()->SendMsg(nullptr, kWndMsgShortcutKey, 0, 4);
  Bar()->SendMsg(nullptr, kWndMsgShortcutKey, -1, 1);
  EXPECT_TRUE(ModeMessages(27).empty());
}

TEST_F(ShortcutSlotsTest, TheRowKeyWalksTheRowsAndHidesTheBarWithTheQuickSlots) {
  Enter();
  Lines seen;
  auto state = [&] {
    seen.push_back(std::string(Bar()->IsShown() ? "shown " : "hidden ") + std::to_string(Bar()->Rows()) +
                   " " + std::to_string(Bar()->Height()) + (Quick()->IsShown() ? " quick" : ""));
  };
  state();
  for (int press = 0; press < 5; ++press) {
    Key(plat::kVkF12);
    state();
  }
  EXPECT_EQ(seen, (Lines{"shown 1 34 quick", "shown 2 66 quick", "shown 3 99 quick", "shown 4 132 quick",
                         "hidden 1 33", "shown 1 33 quick"}));
  // The close button hides both too.
  ClickOn(Bar(), kIdClose);
  EXPECT_FALSE(Bar()->IsShown());
  EXPECT_FALSE(Quick()->IsShown());
}

}  // namespace
