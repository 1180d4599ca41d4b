// The hot-key and emotion queries and the skill tree's set-up through the scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaStateFixture.h"

namespace {

// The hot-key script: list sizes by script list number (the state's list + 1) and one entry.
const char* kHotKeyScript =
    "Sizes = {}\n"
    "function GetOriginalHotKeyListSize(list) return Sizes[list] or 0 end\n"
    "function GetHotKey(list, index) if list == 2 and index == 7 then return 65, 3, 'Alt', nil end "
    "return -1, -1, '', '' end\n";

// The skill-tree script: a job chain, the views it is asked for (job and hasNext each), and the tree
// it lays out through the client's script functions.
const char* kTreeScript =
    "Chain = 0\n"
    "Views = {}\n"
    "function GetInheritJob(job) MyJob = job return Chain end\n"
    "function InitSkillTreeView(job, hasNext)\n"
    "  Views[#Views + 1] = job .. ':' .. hasNext\n"
    "  c_AddSkillList(0, job * 10 + 1, 'SKILL_' .. job, #Views, 10, 0)\n"
    "  c_AddNeedSkillList(job * 10 + 1, 1, #Views)\n"
    "end\n";

std::vector<std::string> Views(CLuaBridge& lua) {
  std::vector<std::string> views;
  for (int i = 1;; ++i) {
    const std::string v = lua.GetTableString("Views", i);
    if (v.empty()) return views;
    views.push_back(v);
  }
}

}  // namespace

TEST(HotKeys, ReservedEntries) {
  const struct {
    int list, index;
    bool reserved;
  } rows[] = {{1, 50, true}, {1, 51, false}, {2, 30, false}, {1, 30, true},  {1, 36, true}, {1, 42, true},
              {1, 58, true}, {1, 59, false}, {1, 29, false}, {0, 30, false}, {1, 52, true}, {1, 41, false}};
  for (const auto& r : rows)
    EXPECT_EQ(CClientState::IsReservedHotKeyIndex(r.list, r.index), r.reserved) << r.list << " " << r.index;
}

// The shown size of a list: list 1 leaves out the reserved entries its walk from 30 meets.
TEST(HotKeys, ListSizes) {
  const struct {
    int list, scriptSize, shown;
  } rows[] = {{1, 60, 42}, {1, 30, 30}, {1, 20, 20},
              {1, 31, 30}, {1, 37, 35}, {1, 1000, 982},
              {0, 60, 60}, {2, 60, 60}, {1, 2147483647, 2147483647 - 18}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.list) + " " + std::to_string(r.scriptSize));
    LuaStateFixture f;
    f.Open();
    ASSERT_TRUE(f.Run(std::string(kHotKeyScript) + "Sizes[" + std::to_string(r.list + 1) +
                      "] = " + std::to_string(r.scriptSize)));
    EXPECT_EQ(f.state->GetHotKeyListSize(r.list), r.shown);
  }
  LuaStateFixture f;
  f.Open();
  EXPECT_EQ(f.state->GetHotKeyListSize(1), 0) << "no hot-key script";
  EXPECT_TRUE(f.boxes.shown.empty());
}

// The list index of the entry shown at a position steps over the reserved entries.
TEST(HotKeys, PositionToIndex) {
  LuaStateFixture f;
  f.Open();
  ASSERT_TRUE(f.Run(std::string(kHotKeyScript) + "Sizes[2] = 60 Sizes[1] = 10"));
  const struct {
    int list, position, index;
  } rows[] = {{1, 30, 31}, {1, 0, 0},   {1, 29, 29}, {1, 31, 32}, {1, 35, 37}, {1, 36, 38},
              {1, 41, 59}, {1, 42, -1}, {1, -3, -1}, {0, 5, 5},   {0, 10, -1}, {1, 2147483647, -1}};
  for (const auto& r : rows)
    EXPECT_EQ(f.state->HotKeyPositionToIndex(r.list, r.position), r.index) << r.list << " " << r.position;
}

TEST(HotKeys, EntriesAndTheirFailures) {
  LuaStateFixture f;
  f.Open();
  HotKeyInfo none = f.state->GetHotKey(1, 7);
  EXPECT_EQ(none.key, 0);
  EXPECT_EQ(none.text1, "");
  ASSERT_TRUE(f.Run(kHotKeyScript));
  const HotKeyInfo info = f.state->GetHotKey(1, 7);
  EXPECT_EQ(info.key, 65);
  EXPECT_EQ(info.value2, 3);
  EXPECT_EQ(info.text1, "Alt");
  EXPECT_EQ(info.text2, "") << "nil is no text";
  ASSERT_TRUE(f.Run("function GetHotKey() error('broken') end"));
  none = f.state->GetHotKey(1, 7);
  EXPECT_EQ(none.key, 0);
  EXPECT_EQ(none.value2, 0);
  EXPECT_EQ(f.boxes.shown.size(), 1u) << "a script error shows its box";
}

// Only the first word of a chat line, lower-cased, is looked up.
TEST(HotKeys, EmotionText) {
  LuaStateFixture f;
  f.Open();
  EXPECT_FALSE(f.state->IsEmotionText("/lv")) << "no emotion script";
  ASSERT_TRUE(
      f.Run("Words = { ['/lv'] = 3, ['/!'] = 0 }\n"
            "function ReqEmotionByMsgStr(w) return Words[w] or -1 end"));
  const struct {
    const char* text;
    bool emotion;
  } rows[] = {{"/lv", true}, {"/LV hello", true}, {"  /! ", true}, {"hello /lv", false},
              {"", false},   {"   ", false},      {"/lvx", false}, {"\"/lv\" x", true}};
  for (const auto& r : rows) EXPECT_EQ(f.state->IsEmotionText(r.text), r.emotion) << r.text;
  EXPECT_FALSE(f.state->IsEmotionText(nullptr));
  EXPECT_TRUE(f.boxes.shown.empty());
}

// The start-up's two hot-key resets.
TEST(HotKeys, Reset) {
  LuaStateFixture f;
  f.Open();
  f.state->ResetHotKeys();  // no script: nothing, no box
  ASSERT_TRUE(f.Run(
      "Calls = {} function ResetTheHotKey(a, b, c, d) Calls[#Calls + 1] = a..' '..b..' '..c..' '..d end"));
  f.state->ResetHotKeys();
  EXPECT_EQ(GetLuaBridge().GetTableString("Calls", 1), "1 132 192 18");
  EXPECT_EQ(GetLuaBridge().GetTableString("Calls", 2), "1 135 36 18");
  EXPECT_EQ(GetLuaBridge().GetTableString("Calls", 3), "");
  EXPECT_TRUE(f.boxes.shown.empty());
}

// Entry n of the chain: "JOB_INHERIT_LIST2" wins, "JobInheritTable" otherwise, -1 from neither.
TEST(SkillTree, JobInheritEntries) {
  LuaStateFixture f;
  f.Open();
  EXPECT_EQ(f.state->GetJobInheritEntry(1), -1);
  ASSERT_TRUE(
      f.Run("JobInheritTable = { [1] = 1, [2] = 7, [3] = 0 }\nJOB_INHERIT_LIST2 = { [2] = 4008, [4] = 12 }"));
  const struct {
    int position, job;
  } rows[] = {{1, 1}, {2, 4008}, {3, 0}, {4, 12}, {5, -1}, {0, -1}, {-1, -1}};
  for (const auto& r : rows) EXPECT_EQ(f.state->GetJobInheritEntry(r.position), r.job) << r.position;
}

// The tree is built job by job from the end of the chain; the views fill the tree pages through the
// client's script functions.
TEST(SkillTree, SetUpFromTheJobChain) {
  const struct {
    const char* what;
    const char* script;
    std::vector<std::string> views;  // "job:hasNext"
    bool emptied;
  } rows[] = {
      {"a chain of 0 empties the tree and asks for no view", "Chain = 0", {}, true},
      {"a chain of 3", "Chain = 3 JobInheritTable = { 1, 7, 14 }", {"14:1", "7:1", "1:1"}, true},
      {"the last job of a chain before a 0",
       "Chain = 3 JobInheritTable = { 1, 7, 14, 0 }",
       {"14:0", "7:1", "1:1"},
       true},
      {"the next entry 0 ends the chain", "Chain = 2 JobInheritTable = { 1, 7, 0 }", {"7:0", "1:1"}, true},
      {"a missing next entry counts as a job", "Chain = 2 JobInheritTable = { 1, 7 }", {"7:1", "1:1"}, true},
      {"the second table wins",
       "Chain = 1 JobInheritTable = { 1 } JOB_INHERIT_LIST2 = { 4001, 0 }",
       {"4001:0"},
       true},
      {"a job 0 has no next", "Chain = 1 JobInheritTable = { 0, 5 }", {"0:0"}, true},
      {"-1 changes nothing", "Chain = -1", {}, false},
      {"a failing script changes nothing", "function GetInheritJob() error('broken') end", {}, false},
      {"no script changes nothing", "GetInheritJob = nil", {}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    LuaStateFixture f;
    f.Open();
    ASSERT_TRUE(f.Run(std::string(kTreeScript) + row.script));
    f.state->m_job = 4008;
    f.state->AddSkillTreeEntry(1, 999, "OLD", 0, 1, 0);
    f.state->m_skillTreeIndex.push_back(SkillEntry::Missing(77));
    f.state->InitSkillTree();
    EXPECT_EQ(Views(GetLuaBridge()), row.views);
    EXPECT_EQ(f.state->FindSkillTreeEntry(999) == nullptr, row.emptied);
    EXPECT_EQ(f.state->m_skillTreeIndex.empty(), row.emptied);
    if (!row.views.empty() && row.emptied) {
      EXPECT_EQ(GetLuaBridge().GetGlobalNumber("MyJob"), 4008);
      EXPECT_EQ(f.state->m_skillTreeMaps[0].size(), row.views.size());
    }
  }
}

// A chain longer than any job has is cut.
TEST(SkillTree, TheChainLengthIsCapped) {
  LuaStateFixture f;
  f.Open();
  ASSERT_TRUE(f.Run(std::string(kTreeScript) + "Chain = 1000000000"));
  f.state->InitSkillTree();
  EXPECT_EQ(Views(GetLuaBridge()).size(), 32u);
}

// The script's entries: valid, level 0, on their page; pairs go to a valid entry only; skills 2000 to
// 2532 always on page 2.
TEST(SkillTree, TheScriptFillsThePages) {
  LuaStateFixture f;
  f.Open();
  ASSERT_TRUE(
      f.Run("c_AddSkillList(0, 5, 'SM_BASH', 3, 10, 1)\n"
            "c_AddSkillList(1, 2001, 'RK_ENCHANT', 4, 5, 0)\n"
            "c_AddSkillList(1, 6, 'SM_PROVOKE', 2, 10, 0)\n"
            "c_AddNeedSkillList(5, 1, 3)\n"
            "c_AddNeedSkillList(404, 1, 3)\n"));
  ASSERT_EQ(f.state->m_skillTreeMaps[0].size(), 1u);
  ASSERT_EQ(f.state->m_skillTreeMaps[1].size(), 1u);
  ASSERT_EQ(f.state->m_skillTreeMaps[2].size(), 1u);
  const SkillEntry& bash = f.state->m_skillTreeMaps[0].front();
  EXPECT_EQ(bash.valid, 1);
  EXPECT_EQ(bash.skillId, 5u);
  EXPECT_EQ(bash.idName, "SM_BASH");
  EXPECT_EQ(bash.treeCell, 3);
  EXPECT_EQ(bash.maxLevel, 10);
  EXPECT_EQ(bash.treeValue, 1);
  EXPECT_EQ(bash.level, 0);
  EXPECT_EQ(bash.treeLinks, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}}));
  EXPECT_EQ(f.state->m_skillTreeMaps[2].front().skillId, 2001u);
  f.state->FindSkillTreeEntry(6)->valid = 0;
  f.state->AddSkillTreeLink(6, 1, 1);
  EXPECT_TRUE(f.state->FindSkillTreeEntry(6)->treeLinks.empty());
  EXPECT_EQ(f.state->FindSkillTreeEntry(404), nullptr);
}

// A script that adds skills or prerequisites in a loop adds nothing past the stated limits: 1024
// skills a page, 32 prerequisites a skill (no skill tree of the game comes near either).
TEST(SkillTree, TheScriptsEntriesAreCapped) {
  LuaStateFixture f;
  f.Open();
  ASSERT_TRUE(
      f.Run("for i = 1, 5000 do c_AddSkillList(0, 100000 + i, 'MANY', 1, 1, 0) end\n"
            "for i = 1, 100 do c_AddNeedSkillList(100001, i, 1) end\n"));
  EXPECT_EQ(f.state->m_skillTreeMaps[0].size(), 1024u);
  ASSERT_NE(f.state->FindSkillTreeEntry(100001), nullptr);
  EXPECT_EQ(f.state->FindSkillTreeEntry(100001)->treeLinks.size(), 32u);
  EXPECT_EQ(f.state->FindSkillTreeEntry(101025), nullptr);
}

// The refresh rebuilds the tree, then tells the skill list window and the basic information window.
TEST(SkillTree, Refresh) {
  LuaStateFixture f;
  f.Open();
  ASSERT_TRUE(f.Run(std::string(kTreeScript) + "Chain = 1 JobInheritTable = { 3 }"));
  f.windows.open = {kNewSkillListWnd};
  f.state->RefreshSkillTree();
  EXPECT_EQ(Views(GetLuaBridge()), std::vector<std::string>{"3:1"});
  EXPECT_EQ(f.windows.events, (std::vector<std::string>{"send 60 to 37", "layout"}));
}
