// Skill level rises the player asked for and their reconciliation with the skill packets.
#include <gtest/gtest.h>

#include "ListsFixture.h"

using namespace lists;

namespace {

SkillEntry Skill(std::uint32_t id, std::int32_t level) {
  SkillEntry e;
  e.valid = 1;
  e.skillId = id;
  e.level = level;
  return e;
}

using Pairs = std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>>;

}  // namespace

TEST(SkillRises, NoteSkillRaise) {
  ListsFixture f;
  f.S().m_skillTreeMaps[1] = {Skill(5, 2), Skill(6, 3)};
  f.S().m_skillTreeMaps[2] = {Skill(5, 0)};
  f.S().NoteSkillRaise(5, 4);
  f.S().NoteSkillRaise(6, 0);   // level 0: ignored
  f.S().NoteSkillRaise(6, 2);   // not above the tree's level
  f.S().NoteSkillRaise(99, 3);  // not in the tree
  EXPECT_EQ(f.S().m_skillLevelPairs, (Pairs{{5, {2, 4}}}));
  EXPECT_EQ(f.S().m_skillRaisePending, (std::set<std::int32_t>{5}));

  f.S().m_skillLevelPairs[7] = {1, 2};
  f.S().m_skillIdsToForget = {5, 8};
  f.S().ForgetPendingSkills();
  EXPECT_EQ(f.S().m_skillLevelPairs, (Pairs{{7, {1, 2}}}));
  EXPECT_TRUE(f.S().m_skillRaisePending.empty());
  EXPECT_TRUE(f.S().m_skillIdsToForget.empty());
}

// A received level equal to the old one or above the new one ends the rise; one strictly between
// moves the old level up and shows the new level.
TEST(SkillRises, ReconcileReceivedLevels) {
  const struct {
    std::int32_t received;
    std::int32_t shown;
    Pairs after;
  } rows[] = {
      {2, 2, {}}, {6, 6, {}}, {3, 5, {{5, {3, 5}}}}, {5, 5, {{5, {2, 5}}}}, {1, 1, {{5, {2, 5}}}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().m_skillLevelPairs[5] = {2, 5};
    f.S().m_skillRaisePending = {5};
    SkillEntry received = Skill(5, row.received);
    f.S().ReconcileSkillLevel(received);
    EXPECT_EQ(received.level, row.shown) << row.received;
    EXPECT_EQ(f.S().m_skillLevelPairs, row.after) << row.received;
    EXPECT_EQ(f.S().m_skillRaisePending.count(5), row.after.empty() ? 0u : 1u) << row.received;
  }
  ListsFixture f;
  SkillEntry unknown = Skill(9, 4);
  f.S().ReconcileSkillLevel(unknown);
  EXPECT_EQ(unknown.level, 4);
}

TEST(SkillRises, RepliesAndResults) {
  ListsFixture f;
  f.S().m_skillLevelPairs[5] = {2, 4};
  f.S().m_skillLevelPairs[3] = {1, 2};
  f.S().m_skillRaisePending = {5};
  SkillEntry entry = Skill(5, 4);
  f.S().ApplySkillLevelReply(5, 3, entry);
  EXPECT_EQ(entry.level, 2);
  EXPECT_TRUE(f.S().m_skillIdsToForget.empty());
  f.S().ApplySkillLevelReply(5, 4, entry);
  EXPECT_EQ(f.S().m_skillIdsToForget, (std::vector<std::int32_t>{5}));
  SkillEntry other = Skill(9, 7);
  f.S().ApplySkillLevelReply(9, 7, other);
  EXPECT_EQ(other.level, 7);

  std::int32_t out = -1;
  f.S().TakeSkillLevelResult(out, 5, 5);  // marked: the old level, and the mark goes
  EXPECT_EQ(out, 2);
  out = -1;
  f.S().TakeSkillLevelResult(out, 5, 5);
  EXPECT_EQ(out, -1);
  f.S().TakeSkillLevelResult(out, 7, 5);  // another id: the second id's old level
  EXPECT_EQ(out, 2);
  out = -1;
  f.S().TakeSkillLevelResult(out, 5, 9);
  EXPECT_EQ(out, -1);

  f.S().ClearFirstSkillRise();
  EXPECT_EQ(f.S().m_skillLevelPairs[3].first, 0);
  EXPECT_EQ(f.S().m_skillLevelPairs[5].first, 2);
  f.S().ClearSkillRaiseTables();
  f.S().ClearFirstSkillRise();
  EXPECT_TRUE(f.S().m_skillLevelPairs.empty());
}

// Arming marks every recorded rise again: the clicked skill's start level is its old level once more,
// once; ids without a record stay unmarked.
TEST(SkillRises, ArmingMarksEveryRecordAgain) {
  ListsFixture f;
  f.S().m_skillLevelPairs[5] = {2, 4};
  f.S().m_skillLevelPairs[6] = {1, 3};
  std::int32_t out = 9;
  f.S().TakeSkillLevelResult(out, 5, 5);  // never marked: the start stays
  EXPECT_EQ(out, 9);
  f.S().ArmRaisedLevelRecords();
  EXPECT_EQ(f.S().m_skillRaisePending, (std::set<std::int32_t>{5, 6}));
  f.S().TakeSkillLevelResult(out, 5, 5);
  EXPECT_EQ(out, 2);
  out = 9;
  f.S().TakeSkillLevelResult(out, 5, 5);
  EXPECT_EQ(out, 9);
  f.S().ArmRaisedLevelRecords();
  f.S().TakeSkillLevelResult(out, 5, 5);
  EXPECT_EQ(out, 2);
  f.S().ClearSkillRaiseTables();
  f.S().ArmRaisedLevelRecords();
  EXPECT_TRUE(f.S().m_skillRaisePending.empty());
}
