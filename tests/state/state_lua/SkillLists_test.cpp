// The skill lists, their sync with the tree pages, the look-ups, and the skill queries through the
// scripts with their fixed answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaStateFixture.h"
#include "state/SkillQueries.h"

namespace {

SkillEntry Skill(std::uint32_t id, int level, std::uint32_t targetType = 0) {
  SkillEntry e;
  e.valid = 1;
  e.skillId = id;
  e.level = level;
  e.spCost = level * 2;
  e.range = 1;
  e.upgradable = 1;
  e.targetType = targetType;
  e.idName = "ID_" + std::to_string(id);
  return e;
}

const std::vector<std::string> kPlayerRefresh = {"send 23 to 37", "send 23 to 36", "send 23 to 159"};

}  // namespace

// A skill the tree places updates the tree entry and the player list, never the other skills; one it
// does not place goes once to the other skills with no cell.
TEST(SkillLists, PlayerSkillsAndTheTree) {
  LuaStateFixture f;
  f.Open();
  CClientState& s = *f.state;
  s.AddSkillTreeEntry(1, 5, "SM_BASH", 3, 10, 1);

  EXPECT_TRUE(s.UpdatePlayerSkill(Skill(5, 3, 16), false));
  const SkillEntry* tree = s.FindSkillTreeEntry(5);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->level, 3);
  EXPECT_EQ(tree->spCost, 6);
  EXPECT_EQ(tree->targetType, 16u);
  EXPECT_EQ(tree->treeCell, 3) << "the tree's own fields stay";
  EXPECT_EQ(tree->idName, "SM_BASH");
  EXPECT_EQ(s.FindPlayerSkill(5).level, 3);
  EXPECT_TRUE(s.m_skillTreeIndex.empty());
  EXPECT_EQ(f.windows.events, kPlayerRefresh) << "the tree sync refreshes the skill windows";

  f.windows.events.clear();
  EXPECT_TRUE(s.UpdatePlayerSkill(Skill(7, 1), true));
  EXPECT_FALSE(s.UpdatePlayerSkill(Skill(7, 2), false));
  ASSERT_EQ(s.m_skillTreeIndex.size(), 1u);
  EXPECT_EQ(s.m_skillTreeIndex.front().treeCell, -1);
  EXPECT_EQ(s.m_skillTreeIndex.front().treeValue, 0);
  EXPECT_EQ(s.m_skillTreeIndex.front().level, 2);
  EXPECT_EQ(s.m_playerSkills.size(), 2u);
  // Appended without a refresh, then the asked refresh; the second update refreshes through the sync.
  std::vector<std::string> twice = kPlayerRefresh;
  twice.insert(twice.end(), kPlayerRefresh.begin(), kPlayerRefresh.end());
  EXPECT_EQ(f.windows.events, twice);

  // An entry that is not valid never joins the other skills.
  s.UpdatePlayerSkill(SkillEntry::Missing(9), false);
  EXPECT_EQ(s.m_skillTreeIndex.size(), 1u);
}

// The target type: kept by the plain update, replaced by the "AndType" one.
TEST(SkillLists, TargetType) {
  LuaStateFixture f;
  CClientState& s = *f.state;
  s.UpdatePlayerSkill(Skill(40, 1, 4), false);
  s.UpdatePlayerSkill(Skill(40, 2, 16), false);
  EXPECT_EQ(s.FindPlayerSkill(40).targetType, 4u);
  EXPECT_EQ(s.FindPlayerSkill(40).level, 2);
  s.UpdatePlayerSkillAndType(Skill(40, 3, 16), false);
  EXPECT_EQ(s.FindPlayerSkill(40).targetType, 16u);
  EXPECT_EQ(s.m_playerSkills.size(), 1u);
}

// Raising a skill whose use level can be chosen: a stored use level above the new level (or none)
// becomes the new level; one below stays.
TEST(SkillLists, UseLevels) {
  const struct {
    int stored, newLevel, levelUse, expected;
  } rows[] = {{5, 4, 1, 4}, {2, 4, 1, 2}, {0, 4, 1, 4}, {5, 0, 1, 5}, {5, 4, 0, 5}, {4, 4, 1, 4}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.stored) + " " + std::to_string(r.newLevel) + " " +
                 std::to_string(r.levelUse));
    LuaStateFixture f;
    f.Open();
    ASSERT_TRUE(f.Run("function IsLevelUseSkill(id) return id == 5 and " +
                      std::string(r.levelUse ? "true" : "false") + " end"));
    CClientState& s = *f.state;
    s.SizeSkillValueTables();
    s.AddSkillTreeEntry(0, 5, "SM_BASH", 0, 10, 0);
    s.SetSkillUseLevel(5, r.stored);
    s.UpdatePlayerSkill(Skill(5, r.newLevel), false);
    EXPECT_EQ(s.GetSkillUseLevel(5), r.expected);
  }
}

TEST(SkillLists, CompanionAndGuildLists) {
  LuaStateFixture f;
  CClientState& s = *f.state;
  EXPECT_TRUE(s.UpdateHomunSkill(Skill(8001, 1, 2), true));
  EXPECT_FALSE(s.UpdateHomunSkill(Skill(8001, 2, 4), true));
  EXPECT_EQ(s.FindHomunSkill(8001).targetType, 4u) << "the homunculus update sets the target type";
  EXPECT_TRUE(s.UpdateMercSkill(Skill(8201, 1), true));
  EXPECT_TRUE(s.UpdateGuildSkill(Skill(10000, 1, 2)));
  EXPECT_FALSE(s.UpdateGuildSkill(Skill(10000, 3, 8)));
  EXPECT_EQ(s.GetGuildSkillAt(0).level, 3);
  EXPECT_EQ(s.GetGuildSkillAt(0).targetType, 2u);
  EXPECT_EQ(f.windows.events, (std::vector<std::string>{"send 23 to 114", "send 23 to 36", "send 23 to 114",
                                                        "send 23 to 36", "send 23 to 126", "send 23 to 36"}));
  EXPECT_EQ(s.GetHomunSkillAt(0).skillId, 8001u);
  EXPECT_EQ(s.GetMercSkillAt(0).skillId, 8201u);
  const SkillEntry fresh = s.GetMercSkillAt(1);
  EXPECT_EQ(fresh.valid, 0);
  EXPECT_EQ(fresh.idName, "Unknown-Skill");
  EXPECT_EQ(s.GetHomunSkillAt(-1).valid, 0);
  EXPECT_EQ(s.FindPlayerSkill(8001).valid, 0);
}

// GetSkillInfo by the id ranges; the guild list is not searched.
TEST(SkillLists, SkillInfoByRange) {
  LuaStateFixture f;
  CClientState& s = *f.state;
  s.SizeSkillValueTables();
  for (std::uint32_t id : {8000u, 8044u, 8100u, 8200u, 8241u, 8400u, 8457u, 8458u, 10000u, 1u})
    s.m_playerSkills.push_back(Skill(id, 1));
  s.m_homunSkills.push_back(Skill(8000, 2));
  s.m_homunSkills.push_back(Skill(8044, 2));
  s.m_mercSkills.push_back(Skill(8200, 3));
  s.m_mercSkills.push_back(Skill(8241, 3));
  s.m_mercSkills.push_back(Skill(8400, 3));
  s.m_mercSkills.push_back(Skill(8457, 3));
  s.m_guildSkills.push_back(Skill(10001, 4));
  const struct {
    std::uint32_t id;
    int level;  // 1 player, 2 homunculus, 3 mercenary, 0 fresh
  } rows[] = {{8000, 2}, {8044, 2}, {8100, 1},  {8200, 3},  {8241, 3}, {8400, 3},
              {8457, 3}, {8458, 1}, {10000, 1}, {10001, 0}, {1, 1},    {8045, 0}};
  for (const auto& r : rows) EXPECT_EQ(s.GetSkillInfo(r.id).level, r.level) << r.id;

  s.SetSkillUseLevel(100, 6);
  s.SetHomunSkillValue(8003, 7);
  s.SetMercSkillValue(8401, 8);
  EXPECT_EQ(s.GetSkillValueById(100), 6);
  EXPECT_EQ(s.GetSkillValueById(8003), 7);
  EXPECT_EQ(s.GetSkillValueById(8401), 8);
}

TEST(SkillLists, Removal) {
  LuaStateFixture f;
  CClientState& s = *f.state;
  s.AddSkillTreeEntry(0, 5, "SM_BASH", 0, 10, 0);
  s.AddSkillTreeEntry(2, 5, "SM_BASH_AGAIN", 0, 10, 0);
  s.m_playerSkills.push_back(Skill(5, 1));
  s.m_playerSkills.push_back(Skill(7, 1));
  s.m_playerSkills.push_back(Skill(8, 1));
  s.m_skillTreeIndex.push_back(Skill(7, 1));

  s.RemovePlayerSkill(5);  // from the first page that has it; the player list keeps it
  EXPECT_TRUE(s.m_skillTreeMaps[0].empty());
  EXPECT_EQ(s.m_skillTreeMaps[2].size(), 1u);
  EXPECT_EQ(s.FindPlayerSkill(5).valid, 1);
  EXPECT_EQ(f.windows.events, kPlayerRefresh);

  f.windows.events.clear();
  s.RemovePlayerSkill(7);
  EXPECT_EQ(s.FindPlayerSkill(7).valid, 0);
  EXPECT_TRUE(s.m_skillTreeIndex.empty());
  EXPECT_EQ(f.windows.events, kPlayerRefresh);

  f.windows.events.clear();
  s.RemovePlayerSkill(8);  // in the player list only: no refresh
  EXPECT_EQ(s.FindPlayerSkill(8).valid, 0);
  EXPECT_TRUE(f.windows.events.empty());
}

// Names, SP costs and pet accessories through the scripts, with their fixed answers.
TEST(SkillQueries, ThroughTheScripts) {
  LuaStateFixture f;
  CLuaBridge& lua = f.Open();
  EXPECT_EQ(QuerySkillName(&lua, 5), "Unknown-Skill");
  EXPECT_EQ(QuerySkillIdName(&lua, 5), "Zero Skill");
  EXPECT_EQ(QuerySkillSpCost(&lua, Skill(5, 1), 3), 0);
  EXPECT_FALSE(QueryIsLevelUseSkill(&lua, 5));
  EXPECT_FALSE(f.state->IsPetAccessory(10001));
  EXPECT_EQ(QuerySkillName(nullptr, 5), "Unknown-Skill");

  ASSERT_TRUE(
      f.Run("Names = { [5] = 'Bash' } Ids = { [5] = 'SM_BASH', [6] = '' }\n"
            "function GetSkillName(id) return Names[id] end\n"
            "function GetSkillIdName(id) return Ids[id] end\n"
            "function GetLevelUseSpAmount(id, level) return id + level * 2 end\n"
            "function IsLevelUseSkill(id) return id == 5 end\n"
            "function IsPetAccessory(id) return id == 10001 end\n"));
  EXPECT_EQ(QuerySkillName(&lua, 5), "Bash");
  EXPECT_EQ(QuerySkillName(&lua, 6), "Unknown-Skill") << "no name (nil) from the script";
  EXPECT_EQ(QuerySkillIdName(&lua, 5), "SM_BASH");
  EXPECT_EQ(QuerySkillIdName(&lua, 6), "") << "an empty name is a name";
  EXPECT_EQ(QuerySkillIdName(&lua, 7), "Zero Skill");
  EXPECT_EQ(QuerySkillSpCost(&lua, Skill(5, 1), 3), 11);
  EXPECT_TRUE(QueryIsLevelUseSkill(&lua, 5));
  EXPECT_TRUE(f.state->IsPetAccessory(10001));
  EXPECT_FALSE(f.state->IsPetAccessory(10002));

  // The forms without a host ask the program's client state's.
  ScopedValue<CLuaBridge*> host(g_clientState.m_luaHost, &lua);
  EXPECT_EQ(GetSkillEntryName(Skill(5, 1)), "Bash");
  EXPECT_EQ(GetSkillEntryIdName(Skill(5, 1)), "SM_BASH");
  EXPECT_EQ(QuerySkillSpCost(Skill(5, 1), 1), 7);
  EXPECT_TRUE(QueryIsLevelUseSkill(5));
  host.Set(nullptr);
  EXPECT_EQ(GetSkillEntryName(Skill(5, 1)), "Unknown-Skill");
  EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(SkillQueries, BuiltInLists) {
  const struct {
    std::int32_t id;
    bool a, b, c;  // in list A, in list B, in list C
  } rows[] = {{30, false, true, true},    {2027, false, true, false},  {8221, false, true, false},
              {8226, true, false, false}, {2026, true, true, false},   {4, true, false, false},
              {29, true, true, true},     {11, false, false, true},    {21, false, false, true},
              {22, false, false, false},  {3034, true, false, false},  {3035, false, false, false},
              {2536, false, false, true}, {2535, false, false, false}, {0, false, false, false},
              {-1, false, false, false}};
  for (const auto& r : rows) {
    EXPECT_EQ(IsFriendlyTargetSkill(r.id), r.a) << r.id;
    EXPECT_EQ(IsFriendlyTargetSkillShift(r.id), r.b) << r.id;
    EXPECT_EQ(IsSkillOutsideSpecialList(r.id), !r.c) << r.id;
  }
}
