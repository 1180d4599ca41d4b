#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "support/state/StateLinkDoubles.h"

TEST(OptionBits, SingleBitsAndTheirChanges) {
  using Test = int (*)(std::uint32_t);
  using Changed = int (*)(std::uint32_t, std::uint32_t);
  const struct {
    const char* name;
    Test test;
    Changed changed;
    int bit;
  } rows[] = {
      {"hidden 1", IsOptionHiddenBit1, IsOptionHiddenBit1Changed, 1},
      {"hidden 2", IsOptionHiddenBit2, IsOptionHiddenBit2Changed, 2},
      {"falcon", IsOptionFalcon, IsOptionFalconChanged, 4},
      {"riding", IsOptionRiding, IsOptionRidingChanged, 5},
      {"married", IsOptionMarried, nullptr, 12},
      {"bit 14", IsOptionBit14, nullptr, 14},
      {"dragon", IsOptionDragon, IsOptionDragonChanged, 19},
      {"madogear", IsOptionMadogear, IsOptionMadogearChanged, 22},
      {"dragon 2", IsOptionDragon2, IsOptionDragon2Changed, 23},
      {"dragon 3", IsOptionDragon3, IsOptionDragon3Changed, 24},
      {"dragon 4", IsOptionDragon4, IsOptionDragon4Changed, 25},
      {"dragon 5", IsOptionDragon5, IsOptionDragon5Changed, 26},
      {"hanbok", IsOptionHanbok, nullptr, 27},
  };
  for (const auto& row : rows) {
    const std::uint32_t bit = 1u << row.bit;
    EXPECT_EQ(row.test(bit), 1) << row.name;
    EXPECT_EQ(row.test(~bit), 0) << row.name;
    if (!row.changed) continue;
    EXPECT_EQ(row.changed(0, bit), 1) << row.name;
    EXPECT_EQ(row.changed(bit, 0), 1) << row.name;
    EXPECT_EQ(row.changed(bit, bit | 1u), 0) << row.name;
    EXPECT_EQ(row.changed(~bit, 0xFFFFFFFFu), 1) << row.name;
  }
  EXPECT_EQ(IsOptionRiding(0x20), 1);
  EXPECT_EQ(IsOptionRidingChanged(0x20, 0x21), 0);
  EXPECT_EQ(IsOptionRidingChanged(0x00, 0x20), 1);
  EXPECT_EQ(IsOptionNone(0), 1);
  EXPECT_EQ(IsOptionNone(0x1000), 0);
}

TEST(ClientStateServices, BlankOrSpaceEdgedNames) {
  const struct {
    const char* name;
    int result;
  } rows[] = {{"", 1},     {nullptr, 1}, {" ", 1},   {" Bob", 1},
              {"Bob ", 1}, {"Bo b", 0},  {"Bob", 0}, {"\tBob", 0}};
  for (const auto& row : rows)
    EXPECT_EQ(CClientState::IsBlankOrSpaceEdged(row.name), row.result) << (row.name ? row.name : "(null)");
}

// The basic information refresh: only while the game runs; with HP or SP above its maximum nothing
// at all happens; without the window the status displays are still told.
TEST(ClientStateServices, BasicInfoRefresh) {
  const struct {
    const char* what;
    bool running, windowOpen;
    int hp, maxHp, sp, maxSp;
    std::vector<std::string> events;
    int statusRefreshes;
  } rows[] = {
      {"open window", true, true, 100, 100, 10, 20, {"redraw 0"}, 1},
      {"HP above its maximum", true, true, 120, 100, 10, 20, {}, 0},
      {"SP above its maximum", true, true, 100, 100, 30, 20, {}, 0},
      {"no window", true, false, 100, 100, 10, 20, {}, 1},
      {"no window, HP above its maximum", true, false, 120, 100, 10, 20, {}, 1},
      {"no game", false, true, 100, 100, 10, 20, {}, 0},
  };
  for (const auto& row : rows) {
    RecordingStateWindowLink windows;
    RecordingStateGameLink game;
    game.running = row.running;
    if (row.windowOpen) windows.open.insert(kBasicInfoWnd);
    auto s = std::make_unique<CClientState>();
    s->m_hp = row.hp, s->m_maxHp = row.maxHp, s->m_sp = row.sp, s->m_maxSp = row.maxSp;
    s->RefreshBasicInfoWnd();
    EXPECT_EQ(windows.events, row.events) << row.what;
    EXPECT_EQ(game.statusRefreshes, row.statusRefreshes) << row.what;
  }
}

TEST(ClientStateServices, CompanionWindowsAndDataRefresh) {
  RecordingStateWindowLink windows;
  RecordingStateGameLink game;
  auto s = std::make_unique<CClientState>();
  windows.open = {kHomunInfoWnd, kMerInfoWnd};
  s->RefreshHomunInfoWnd();  // no game: nothing
  game.running = true;
  s->RefreshHomunInfoWnd();
  s->RefreshMerInfoWnd();
  windows.open.erase(kMerInfoWnd);
  s->RefreshMerInfoWnd();
  s->RedrawWindows();
  EXPECT_EQ(windows.events, (std::vector<std::string>{"redraw 113", "redraw 125", "data"}));
}

TEST(ClientStateServices, GreetingGoesToEveryFriend) {
  const struct {
    const char* text;
    int awaitingBefore;
    const char* message;
    int awaitingAfter;
  } rows[] = {
      {nullptr, 0, "(Hi) *^_^*", 3},
      {"hello", 10, "(Hi) hello", 13},
      {nullptr, 39, "(Hi) *^_^*", 40},
      {nullptr, 40, "(Hi) *^_^*", 40},
  };
  for (const auto& row : rows) {
    RecordingStateWindowLink windows;
    RecordingStateGameLink game;
    game.whispersAwaiting = row.awaitingBefore;
    auto s = std::make_unique<CClientState>();
    for (const char* name : {"Ann", "Ben", "Cid"}) {
      PartyMemberInfo f;
      f.valid = 1;
      f.name = name;
      s->m_friends.push_back(f);
    }
    s->SendGreetingToFriends(row.text);
    const auto whispers = game.Of(IGameModeLink::kMsgWhisper);
    ASSERT_EQ(whispers.size(), 3u);
    EXPECT_EQ(whispers[0].text, "Ann");
    EXPECT_EQ(whispers[2].text, "Cid");
    // The pending text is set before each whisper.
    const std::string pending = std::string("pending ") + row.message;
    EXPECT_EQ(windows.events, (std::vector<std::string>{pending, pending, pending}));
    EXPECT_EQ(game.whispersAwaiting, row.awaitingAfter);
  }
  RecordingStateGameLink game;
  auto s = std::make_unique<CClientState>();
  s->SendGreetingToFriends("nobody");
  EXPECT_TRUE(game.messages.empty());
}

TEST(ClientStateServices, ExtraSkillsSkillSetAndCompanionCommands) {
  auto s = std::make_unique<CClientState>();
  SkillEntry missing = s->FindExtraSkill(28);
  EXPECT_EQ(missing.skillId, 0xFFFFFFFFu);
  EXPECT_EQ(missing.valid, 0);
  EXPECT_EQ(missing.idName, "Unknown-Skill");

  SkillEntry heal;
  heal.valid = 1;
  heal.skillId = 28;
  heal.level = 10;
  heal.treeLinks = {{1, 2}};
  s->m_extraSkills.push_back(heal);
  heal.level = 3;
  s->m_extraSkills.push_back(heal);  // a second entry of the same id: the first wins
  const SkillEntry found = s->FindExtraSkill(28);
  EXPECT_EQ(found.valid, 1);
  EXPECT_EQ(found.level, 10);
  EXPECT_EQ(found.treeLinks.size(), 1u);
  EXPECT_EQ(s->FindExtraSkill(29).skillId, 0xFFFFFFFFu);

  s->m_skillSet = {{1, 0}, {5, 0}, {9, 1}};
  s->FlagAllSkillSetEntries();
  for (const auto& entry : s->m_skillSet) EXPECT_EQ(entry.second, 1) << entry.first;

  s->m_homunValues.command = CompanionCommand{1, 2, 3, 4, 5, 6};
  s->m_mercValues.command = CompanionCommand{1, 2, 3, 4, 5, 6};
  s->m_homunValues.level = 9;
  s->ClearHomunculusInfo();
  EXPECT_EQ(s->m_homunValues.command.targetY, 0);
  EXPECT_EQ(s->m_homunValues.command.value2, 0);
  EXPECT_EQ(s->m_homunValues.level, 9);
  EXPECT_EQ(s->m_mercValues.command.kind, 1);
  s->ClearMercenaryInfo();
  EXPECT_EQ(s->m_mercValues.command.kind, 0);
  EXPECT_EQ(s->m_mercValues.command.pending, 0);
}
