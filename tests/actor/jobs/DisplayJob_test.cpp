// Display jobs: costumes before mounts, the mount rules, the fold-back to the base job, the job
// classes and the head offsets of the mounted jobs.
#include "actor/DisplayJob.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t Bit(int n) {
  return 1u << n;
}

TEST(DisplayJob, TheFirstRuleThatAppliesChoosesTheJobShown) {
  struct Case {
    const char* what;
    int job;
    std::uint32_t option;
    int shown;
  } cases[] = {
      {"no bits", 4054, 0, 4054},
      {"dragon before its colour", 4054, Bit(19) | Bit(23), 4080},
      {"dragon colour 2", 4054, Bit(23), 4088},
      {"dragon colour 3", 4060, Bit(24), 4091},
      {"dragon colour 4", 4054, Bit(25), 4092},
      {"dragon colour 5", 4060, Bit(26), 4095},
      {"wedding before riding", 7, Bit(12) | Bit(5), 22},
      {"riding", 7, Bit(5), 13},
      {"riding 4037", 4037, Bit(5), 4044},
      {"riding a job without a mount", 4054, Bit(5), 4054},
      {"bit 15 suppresses winter and turns 4047", 4047, Bit(15) | Bit(16), 4048},
      {"winter", 4047, Bit(16), 26},
      {"summer", 10, Bit(18), 27},
      {"festive", 10, Bit(27), 28},
      {"bit 15 suppresses summer and festive", 10, Bit(15) | Bit(18) | Bit(27), 10},
      {"wedding is not suppressed", 10, Bit(15) | Bit(12), 22},
      {"wolf", 4098, Bit(21), 4111},
      {"machine", 4064, Bit(22), 4087},
      {"a monster keeps its job", 1002, 0xFFFFFFFFu & ~(Bit(12) | Bit(16) | Bit(18) | Bit(27)), 1002},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayJobOf(c.job, c.option), c.shown) << c.what;
  }
  // A record's job takes the mount rules only.
  EXPECT_EQ(MountedDisplayJob(7, Bit(12) | Bit(5)), 13);
  EXPECT_EQ(MountedDisplayJob(4047, Bit(16) | Bit(15)), 4048);
  EXPECT_EQ(MountedDisplayJob(10, Bit(16)), 10);
}

TEST(DisplayJob, EveryMountedJobFoldsBackToTheJobItCameFrom) {
  struct Case {
    int job;
    std::uint32_t option;
  } mounts[] = {
      {7, Bit(5)},     {14, Bit(5)},    {4008, Bit(5)},  {4030, Bit(5)},  {4015, Bit(5)},  {4066, Bit(5)},
      {4073, Bit(5)},  {4102, Bit(5)},  {4037, Bit(5)},  {4047, Bit(15)}, {4054, Bit(19)}, {4060, Bit(19)},
      {4096, Bit(19)}, {4054, Bit(23)}, {4060, Bit(23)}, {4054, Bit(24)}, {4060, Bit(24)}, {4054, Bit(25)},
      {4060, Bit(25)}, {4054, Bit(26)}, {4060, Bit(26)}, {4056, Bit(21)}, {4062, Bit(21)}, {4098, Bit(21)},
      {4058, Bit(22)}, {4064, Bit(22)}, {4100, Bit(22)},
  };
  for (const Case& c : mounts) {
    const int shown = DisplayJobOf(c.job, c.option);
    EXPECT_NE(shown, c.job) << c.job;
    EXPECT_EQ(BaseJobOf(shown), c.job) << c.job << " shown as " << shown;
  }
  EXPECT_EQ(BaseJobOf(4093), 4060);
  for (int kept : {0, 7, 22, 1002, 4054, -1}) EXPECT_EQ(BaseJobOf(kept), kept);
}

TEST(DisplayJob, JobClassesByRange) {
  struct Case {
    int job;
    bool player, monster;
  } cases[] = {
      {0, true, false},     {30, true, false},    {31, false, false},    {4000, false, false},
      {4001, true, false},  {5999, true, false},  {6000, false, false},  {1000, false, false},
      {1001, false, true},  {3998, false, true},  {3999, false, false},  {20020, false, false},
      {20021, false, true}, {31999, false, true}, {32000, false, false}, {-1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlayerJob(c.job), c.player) << c.job;
    EXPECT_EQ(IsMonsterJob(c.job), c.monster) << c.job;
  }
}

TEST(DisplayJob, MountedJobsFixTheHeadEffectOffset) {
  struct Case {
    int job;
    bool fixed;
    float offset;
  } cases[] = {
      {4036, true, 4.0f},  {4044, true, 4.0f}, {4109, true, 4.0f},  {4112, true, 4.0f},  {13, true, 6.0f},
      {21, true, 6.0f},    {4014, true, 6.0f}, {4022, true, 6.0f},  {4080, true, 6.0f},  {4095, true, 6.0f},
      {4096, false, 0.0f}, {7, false, 0.0f},   {4113, false, 0.0f}, {4079, false, 0.0f},
  };
  for (const Case& c : cases) {
    float offset = 0.0f;
    EXPECT_EQ(MountedHeadEffectOffset(c.job, offset), c.fixed) << c.job;
    EXPECT_FLOAT_EQ(offset, c.offset) << c.job;
  }
}

}  // namespace
