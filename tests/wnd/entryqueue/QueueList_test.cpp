// The battleground table read from a data script through AddEntryQueue, and scripts that would hang
// the start or take the machine's memory stopped by the script budget.
#include <gtest/gtest.h>

#include <string>

#include "EntryQueueTest.h"
#include "core/ScriptBudget.h"
#include "support/ScopedValue.h"

namespace {

using EntryQueueListTest = EntryQueueTest;

std::vector<std::int32_t> TableIds() {
  std::vector<std::int32_t> ids;
  for (const auto& [key, record] : EntryQueueTable()) ids.push_back(record->id);
  return ids;
}

TEST_F(EntryQueueListTest, TheScriptFillsTheTableInUnsignedIdOrderKeepingTheFirstOfAnId) {
  const std::string longText(300, 'x');
  const std::string script =
      "function ReadEntryQueueList()\n"
      "  AddEntryQueue(5, 'five', 'Five', 10, 12, 257, -1, 3, 4, 3, 50, 90, 'w', 'd', 'l', 'g', 'p.bmp')\n"
      "  AddEntryQueue(5, 'again', 'Again', 1, 1, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '')\n"
      "  AddEntryQueue(-2, 'neg', 'Negative', -1, 1e12, 0, 0, 0, 0, 0, '7', 0/0, nil, 42, '" +
      longText +
      "', '', '')\n"
      "  AddEntryQueue(0, 'zero', 'Zero', 2.9, -2.9)\n"
      "end\n";
  MakeQueue(script.c_str());
  EXPECT_EQ(TableIds(), (std::vector<std::int32_t>{0, 5, -2})) << "a negative id comes after the others";

  const EntryQueueRecord* five = CEntryQueueMgr::FindEntry(5);
  ASSERT_NE(five, nullptr);
  EXPECT_STREQ(five->name, "five") << "the first record of an id stays";
  EXPECT_STREQ(five->displayName, "Five");
  EXPECT_EQ(five->teamSize1, 10);
  EXPECT_EQ(five->teamSize2, 12);
  EXPECT_EQ(five->values[0], 1) << "the low byte of 257";
  EXPECT_EQ(five->values[1], 0xFF) << "the low byte of -1";
  EXPECT_EQ(five->levelRule, 3);
  EXPECT_EQ(five->level1, 50);
  EXPECT_EQ(five->level2, 90);
  EXPECT_STREQ(five->goal, "g");
  EXPECT_STREQ(five->imageName, "p.bmp");

  const EntryQueueRecord* neg = CEntryQueueMgr::FindEntry(-2);
  ASSERT_NE(neg, nullptr);
  EXPECT_EQ(neg->teamSize1, -1);
  EXPECT_EQ(neg->teamSize2, INT32_MAX) << "a number past the field saturates";
  EXPECT_EQ(neg->level1, 7) << "a text holding a number counts as that number";
  EXPECT_EQ(neg->level2, 0) << "not a number reads as 0";
  EXPECT_STREQ(neg->winReward, "") << "nil is an empty text";
  EXPECT_STREQ(neg->drawReward, "42") << "a number where a text belongs becomes its text";
  EXPECT_EQ(std::string(neg->loseReward), longText.substr(0, 259)) << "cut to the field";

  const EntryQueueRecord* zero = CEntryQueueMgr::FindEntry(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->teamSize1, 2) << "truncated toward zero";
  EXPECT_EQ(zero->teamSize2, -2);
  EXPECT_STREQ(zero->goal, "") << "missing arguments are empty";

  // The manager holds nothing current yet and is made only once; its end empties the table.
  EXPECT_EQ(Queue().currentEntry, nullptr);
  EXPECT_FALSE(Queue().queued);
  EXPECT_FALSE(CEntryQueueMgr::CreateInstance());
  CEntryQueueMgr::DestroyInstance();
  EXPECT_TRUE(EntryQueueTable().empty());
}

TEST_F(EntryQueueListTest, AMissingListFunctionLeavesTheTableEmptyAndTheManagerMade) {
  MakeQueue("x = 1\n");
  EXPECT_NE(CEntryQueueMgr::GetInstance(), nullptr);
  EXPECT_TRUE(EntryQueueTable().empty());
}

TEST_F(EntryQueueListTest, AScriptThatLoopsOrAllocatesWithoutEndIsStoppedAndTheStartGoesOn) {
  struct Case {
    const char* what;
    const char* body;
  } const cases[] = {
      {"a loop", "  while true do end\n"},
      {"a table growing",
       "  local t = {} local i = 0 while true do i = i + 1 t[i] = string.rep('x', 4096) end\n"},
      {"battlegrounds without end",
       "  local i = 10 while true do i = i + 1 AddEntryQueue(i, 'n', 'N') end\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedValue<ScriptBudget> budget(ScriptBudgetSettings(), ScriptBudget{100000, std::size_t{8} << 20});
    const std::string script = std::string("function ReadEntryQueueList()\n") +
                               "  AddEntryQueue(1, 'first', 'First')\n" + c.body + "end\n";
    MakeQueue(script.c_str());
    ASSERT_NE(CEntryQueueMgr::FindEntry(1), nullptr) << "the entries added before the stop stay";
    EXPECT_LT(EntryQueueTable().size(), CEntryQueueMgr::kMaxEntries);
    CEntryQueueMgr::DestroyInstance();
    lua.Close();
  }
}

}  // namespace
