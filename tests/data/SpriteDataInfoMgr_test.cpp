#include "data/SpriteDataInfoMgr.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "SpriteNames.h"

namespace {

namespace sn = sprite_names;

// Every case starts and ends without an instance.
class SpriteDataInfoMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { CSpriteDataInfoMgr::DestroyInstance(); }
  void TearDown() override { CSpriteDataInfoMgr::DestroyInstance(); }

  static CSpriteDataInfoMgr& Built() {
    EXPECT_TRUE(CSpriteDataInfoMgr::CreateInstance());
    CSpriteDataInfoMgr* mgr = CSpriteDataInfoMgr::GetInstance();
    EXPECT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->Init());
    return *mgr;
  }
};

TEST_F(SpriteDataInfoMgrTest, LifecycleOfTheSingleton) {
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  CSpriteDataInfoMgr::DestroyInstance();  // nothing to destroy: no effect

  ASSERT_TRUE(CSpriteDataInfoMgr::CreateInstance());
  CSpriteDataInfoMgr* first = CSpriteDataInfoMgr::GetInstance();
  ASSERT_NE(first, nullptr);
  // Before Init both tables are empty and every read answers 0.
  EXPECT_TRUE(first->FrameCounts().empty());
  EXPECT_TRUE(first->FrameDelays().empty());
  EXPECT_EQ(first->GetFrameCount(sn::kSwordsmanM, 0), 0);
  EXPECT_EQ(first->GetFrameDelay(sn::kSwordsmanM, 0), 0.0f);

  ASSERT_TRUE(first->Init());
  // A second creation fails and leaves the first instance with its tables.
  EXPECT_FALSE(CSpriteDataInfoMgr::CreateInstance());
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), first);
  EXPECT_EQ(first->FrameDelays().size(), 432u);
  EXPECT_EQ(first->GetFrameDelay(sn::kSwordsmanM, 8), 3.0f);

  CSpriteDataInfoMgr::DestroyInstance();
  EXPECT_EQ(CSpriteDataInfoMgr::GetInstance(), nullptr);
  ASSERT_TRUE(CSpriteDataInfoMgr::CreateInstance());
  EXPECT_TRUE(CSpriteDataInfoMgr::GetInstance()->FrameCounts().empty());
  EXPECT_TRUE(CSpriteDataInfoMgr::GetInstance()->FrameDelays().empty());
}

TEST_F(SpriteDataInfoMgrTest, TablesHoldTheSameNamesAndRowLengths) {
  const CSpriteDataInfoMgr& mgr = Built();
  EXPECT_EQ(mgr.FrameDelays().size(), 432u);
  EXPECT_EQ(mgr.FrameCounts().size(), 398u);

  std::size_t values = 0;
  for (const auto& [name, delays] : mgr.FrameDelays()) {
    values += delays.size();
    for (float d : delays) EXPECT_GE(d, 1.0f) << name;
    const auto counts = mgr.FrameCounts().find(name);
    if (counts == mgr.FrameCounts().end()) continue;
    EXPECT_EQ(counts->second.size(), delays.size()) << name;
    for (std::int32_t c : counts->second) {
      EXPECT_GE(c, 1) << name;
      EXPECT_LE(c, 81) << name;
    }
  }
  EXPECT_EQ(values, 41864u);
  for (const auto& [name, counts] : mgr.FrameCounts()) EXPECT_EQ(mgr.FrameDelays().count(name), 1u) << name;

  // The monster and NPC files without counts of their own: delays only, and every count read is 0
  // so the actor takes the action file's count.
  for (const char* name : sn::kWithoutFrameCounts) {
    EXPECT_EQ(mgr.FrameCounts().count(name), 0u) << name;
    EXPECT_EQ(mgr.FrameDelays().count(name), 1u) << name;
    for (int slot = -1; slot <= 72; ++slot) EXPECT_EQ(mgr.GetFrameCount(name, slot), 0) << name << slot;
  }
}

struct Expect {
  const char* name;
  int slot;
  std::int32_t count;
  float delay;
};

// Single reads of both tables, across first, last, odd-shaped and missing rows.
TEST_F(SpriteDataInfoMgrTest, LookupsAnswerStoredValuesOrZero) {
  const CSpriteDataInfoMgr& mgr = Built();
  const Expect cases[] = {
      // First and last rows of the list, and the standard body profile.
      {sn::kFirstRow, 0, 3, 4.0f},
      {"zombie.act", 8, 0, 1.0f},
      {"zombie.act", 39, 0, 2.0f},
      {sn::kSwordsmanM, 7, 3, 4.0f},
      {sn::kSwordsmanM, 8, 8, 3.0f},
      {sn::kSwordsmanM, 16, 3, 4.0f},
      {sn::kSwordsmanM, 80, 9, 4.0f},
      {sn::kSwordsmanM, 103, 6, 4.0f},
      {sn::kSwordsmanM, 104, 0, 0.0f},
      {sn::kSwordsmanM, -1, 0, 0.0f},
      {sn::kSwordsmanM, INT_MIN, 0, 0.0f},
      {sn::kSwordsmanM, INT_MAX, 0, 0.0f},
      {sn::kNoviceF, 15, 8, 3.0f},
      {sn::kDancerTrousersM, 16, 3, 5.0f},
      {sn::kDancerTrousersM, 17, 3, 4.0f},
      {sn::kDancerF, 16, 3, 5.0f},
      {sn::kWanderer1F, 16, 3, 5.0f},
      {sn::kSummerM, 10, 8, 5.0f},
      {sn::kSummerM, 14, 8, 5.0f},
      {sn::kSummerM, 11, 8, 4.0f},
      {sn::kSummerF, 10, 8, 4.0f},
      {sn::kGryphonGuardM, 49, 3, 9.5f},
      {sn::kGryphonGuardM, 50, 3, 4.0f},
      {sn::kGryphonGuardM, 93, 8, 9.5f},
      {sn::kGryphonGuardF, 49, 3, 4.0f},
      {sn::kRangerWolfF, 80, 9, 8.5f},
      {sn::kRangerWolfF, 83, 9, 8.0f},
      {sn::kRangerWolfF, 95, 8, 7.5f},
      {sn::kRangerWolfF1, 80, 9, 4.0f},
      // The 14-action row beside its 13-action twin.
      {sn::kLordKnightQuotedM, 96, 12, 4.0f},
      {sn::kLordKnightQuotedM, 104, 8, 4.0f},
      {sn::kLordKnightQuotedM, 111, 8, 4.0f},
      {sn::kLordKnightQuotedM, 112, 0, 0.0f},
      {sn::kLordKnightM, 96, 6, 4.0f},
      {sn::kLordKnightM, 104, 0, 0.0f},
      // Body rows whose counts differ from the standard profile.
      {sn::kRogueF, 96, 5, 4.0f},
      {sn::kRogueM, 96, 6, 4.0f},
      {sn::kAssassinCrossM, 40, 4, 4.0f},
      {sn::kSwordMercenary, 48, 2, 4.0f},
      {sn::kBowMercenary, 48, 2, 4.0f},
      {sn::kSpearMercenary, 48, 3, 4.0f},
      {sn::kGameMaster2M, 0, 8, 4.0f},
      {sn::kGameMaster2M, 103, 8, 4.0f},
      {sn::kSoulStarFusionF, 6, 3, 4.0f},
      {sn::kSoulStarFusionF, 7, 4, 4.0f},
      {sn::kStarFusionF, 30, 3, 4.0f},
      {sn::kStarFusionF, 31, 4, 4.0f},
      {sn::kFoxSorcererM1, 88, 9, 4.0f},
      {sn::kFoxSorcererM1, 90, 8, 4.0f},
      {sn::kFoxSorcererM1, 95, 9, 4.0f},
      {sn::kWedding, 0, 3, 4.0f},
      // Repeated names keep their (identical) first row.
      {sn::kWeddingM, 103, 6, 4.0f},
      {sn::kWeddingF, 8, 8, 4.0f},
      {sn::kOstrichBardM, 104, 0, 0.0f},
      // Monster and NPC rows.
      {"FACEWORM.act", 0, 0, 4.0f},
      {"FACEWORM.act", 16, 0, 2.5f},
      {"FACEWORM.act", 23, 0, 2.5f},
      {"FACEWORM.act", 39, 0, 4.0f},
      {"FACEWORM.act", 40, 0, 0.0f},
      {"FACEWORM.act", -1, 0, 0.0f},
      {"FACEWORM_QUEEN.act", 16, 0, 2.5f},
      {"MM_MOROCC_ADT.act", 0, 12, 3.0f},
      {"MM_MOROCC_ADT.act", 16, 11, 2.5f},
      {"MM_MOROCC_ADT.act", 32, 26, 4.0f},
      {"MM_MOROCC_ADT.act", 34, 27, 4.0f},
      {"MM_MOROCC_ADT.act", 39, 26, 4.0f},
      {"mavka_bullet.act", 0, 7, 8.0f},
      {"mavka_bullet.act", 2, 7, 8.0f},
      {"mavka_bullet.act", 3, 7, 7.5f},
      {"mavka_bullet.act", 7, 7, 8.0f},
      {"mavka_bullet.act", 8, 0, 0.0f},
      {"mavka.act", 24, 0, 3.0f},
      {"golem.act", 40, 9, 8.0f},
      {"golem.act", 41, 9, 8.0f},
      {"golem.act", 42, 10, 9.0f},
      {"golem.act", 47, 9, 8.0f},
      {"golem.act", 63, 9, 6.0f},
      {"didiri.act", 16, 28, 1.0f},
      {"didiri.act", 42, 16, 2.5f},
      {"didiri.act", 46, 16, 4.0f},
      {"didiri.act", 71, 18, 2.5f},
      {"didiri.act", 72, 0, 0.0f},
      {"smokie.act", 48, 81, 2.5f},
      {"smokie.act", 63, 33, 6.0f},
      {"eremes.act", 22, 8, 2.0f},
      {"eremes.act", 23, 8, 2.5f},
      {"eremes.act", 24, 3, 4.0f},
      {"celia.act", 16, 9, 4.0f},
      {"celia.act", 39, 1, 4.0f},
      {"celia.act", 40, 0, 0.0f},
      {"ghoul.act", 8, 0, 2.0f},
      {"ghoul.act", 9, 0, 1.0f},
      {"bacsojin.act", 1, 0, 8.0f},
      {"bacsojin.act", 2, 0, 4.0f},
      {"bacsojin.act", 14, 0, 8.0f},
      {"sohee.act", 63, 0, 2.0f},
      {"sohee.act", 64, 0, 0.0f},
      // Names the tables do not hold.
      {"cursors.act", 0, 0, 0.0f},
      {"faceworm.act", 16, 0, 0.0f},
      {"mm_morocc_adt.act", 0, 0, 0.0f},
      {"Zombie.act", 8, 0, 0.0f},
      {"zombie.ACT", 8, 0, 0.0f},
      {"zombie", 8, 0, 0.0f},
      {"zombie.act ", 8, 0, 0.0f},
      {"", 0, 0, 0.0f},
      {"data\\sprite\\zombie.act", 8, 0, 0.0f},
      {sn::kClownM, 0, 3, 4.0f},
      {sn::kOstrichClownM, 0, 3, 4.0f},
      {sn::kOstrichBardF, 0, 0, 0.0f},
      {sn::kMinstrelF, 0, 0, 0.0f},
      {sn::kOboroM, 0, 0, 0.0f},
      {sn::kOktoberfestM, 0, 0, 0.0f},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(std::string(e.name) + " slot " + std::to_string(e.slot));
    EXPECT_EQ(mgr.GetFrameCount(e.name, e.slot), e.count);
    EXPECT_EQ(mgr.GetFrameDelay(e.name, e.slot), e.delay);
  }
}

TEST_F(SpriteDataInfoMgrTest, NamesCompareByteForByte) {
  const CSpriteDataInfoMgr& mgr = Built();
  const std::string swordsman = sn::kSwordsmanM;
  // With a folder in front, or a byte cut off or added, the name is not found.
  EXPECT_EQ(mgr.GetFrameDelay("sprite\\" + swordsman, 8), 0.0f);
  EXPECT_EQ(mgr.GetFrameDelay(swordsman.substr(1), 8), 0.0f);
  EXPECT_EQ(mgr.GetFrameDelay(swordsman + '\0', 8), 0.0f);
  EXPECT_EQ(mgr.GetFrameDelay(swordsman, 8), 3.0f);
  // Every key, Hangul (bytes above 0x7F) or ASCII, is found, and its row ends where it should.
  for (const auto& [name, delays] : mgr.FrameDelays()) {
    ASSERT_EQ(mgr.GetFrameDelay(name, 0), delays[0]) << name;
    ASSERT_EQ(mgr.GetFrameDelay(name, static_cast<std::int32_t>(delays.size())), 0.0f) << name;
  }
}

TEST_F(SpriteDataInfoMgrTest, FrameCountDiffers) {
  const CSpriteDataInfoMgr& mgr = Built();
  EXPECT_FALSE(mgr.FrameCountDiffers("golem.act", 42, 10));
  EXPECT_TRUE(mgr.FrameCountDiffers("golem.act", 42, 9));
  EXPECT_FALSE(mgr.FrameCountDiffers("golem.act", 64, 1));
  EXPECT_FALSE(mgr.FrameCountDiffers("golem.act", -1, 1));
  EXPECT_FALSE(mgr.FrameCountDiffers("cursors.act", 0, 1));
  EXPECT_FALSE(mgr.FrameCountDiffers("FACEWORM.act", 0, 1));  // no count row
}

}  // namespace
