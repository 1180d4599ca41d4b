// Weapon types of item ids and pairs, the per-skill effect defaults, and the hit sounds.
#include <gtest/gtest.h>

#include <string>

#include "BuiltinFixture.h"

TEST(Weapons, TypesOfItemIds) {
  const std::pair<int, int> cases[] = {
      {1472, 10},  {1473, 10},  {1471, 5},   {1474, 5},   {1450, 5},   {1499, 5},   {13158, 19}, {13157, 19},
      {13177, 19}, {13185, 19}, {13156, 18}, {13199, 18}, {13150, 18}, {13167, 20}, {13186, 20}, {13179, 21},
      {13187, 21}, {13200, -1}, {1750, -1},  {1799, -1},  {0, 0},      {-1, -1},    {1, -1},     {1100, 2},
      {13499, 2},  {1150, 3},   {21999, 3},  {1201, 1},   {28799, 1},  {1250, 16},  {28099, 16}, {1300, 6},
      {1350, 7},   {28150, 7},  {1400, 4},   {1500, 8},   {1550, 15},  {28600, 15}, {1600, 10},  {1700, 11},
      {1800, 12},  {1900, 13},  {1950, 14},  {2000, 23},  {2099, 23},  {2100, -1},  {13000, 1},  {13100, 17},
      {13300, 22}, {16000, 8},  {18100, 11}, {18499, 11}, {18500, -1}};
  for (const auto& [id, type] : cases) EXPECT_EQ(CClientState::GetWeaponTypeByItemId(id), type) << id;

  const struct {
    int right, left, type;
  } pairs[] = {{0, 1201, 1},    {1201, 1101, 28}, {1101, 1201, 2},  {1301, 1301, 27},   {1150, 1101, 0},
               {0, 0, 0},       {1101, 1101, 26}, {1101, 1301, 30}, {1201, 1201, 25},   {1201, 1301, 29},
               {1301, 1101, 6}, {1301, 1201, 6},  {0, 1301, 6},     {13000, 13400, 28}, {1201, 0, 1}};
  for (const auto& p : pairs)
    EXPECT_EQ(CClientState::GetDualWeaponType(p.right, p.left), p.type) << p.right << " " << p.left;
}

TEST(Weapons, SkillEffectDefaults) {
  BuiltinFixture f;
  const CClientState& s = f.state;
  const struct {
    int skill, first, second;
  } cases[] = {{7, 16, 17},    {50, 16, 1},    {53, 16, 1},     {13, 15, 1},
               {80, 96, 49},   {341, 93, 452}, {724, 1053, -1}, {0, -1, 0},
               {1, -1, 1},     {2518, -1, 1},  {722, -1, 1052}, {2204, -1, 51},
               {5394, -1, -1}, {5395, -1, -1}, {-1, -1, -1},    {100000, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(s.GetSkillEffectId(c.skill), c.first) << c.skill;
    EXPECT_EQ(s.GetSkillEffectId2(c.skill), c.second) << c.skill;
  }
  EXPECT_EQ(s.m_skillEffectIds.size(), 5395u);
  EXPECT_EQ(s.m_skillEffectIds2.size(), 5395u);
}

TEST(HitSounds, WeaponSounds) {
  BuiltinFixture f;
  CClientState& s = f.state;
  f.random.values = {0, 1, 2, 3, 6};
  const std::string fists[] = {"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"};
  for (const std::string& fist : fists)
    EXPECT_EQ(s.GetWeaponHitSound(0), fist) << "rand() % 4 picks the fist";
  EXPECT_STREQ(s.GetWeaponHitSound(0xFFFFFFFFu), "_enemy_hit_normal3.wav") << "6 % 4";
  EXPECT_STREQ(s.GetWeaponHitSound(1), "_hit_sword.wav");
  EXPECT_STREQ(s.GetWeaponHitSound(11), "_hit_arrow.wav");
  EXPECT_STREQ(s.GetWeaponHitSound(17), K("_hit_권총.wav").c_str());
  EXPECT_STREQ(s.GetWeaponHitSound(18), K("_hit_라이플.wav").c_str());
  EXPECT_STREQ(s.GetWeaponHitSound(104), "_hit_mace.wav");
  EXPECT_EQ(s.GetWeaponHitSound(105), nullptr) << "no sound";
  EXPECT_EQ(s.GetWeaponHitSound(0xFFFFFFFEu), nullptr);
  s.m_job = 4046;
  EXPECT_STREQ(s.GetWeaponHitSound(0), "_hit_mace.wav") << "shown as job 4046 the bare hand is a mace";
  s.m_job = 4047;
  s.m_effectState = 0x8000;  // shown as 4048
  f.random.values = {1};
  f.random.drawn = 0;
  EXPECT_STREQ(s.GetWeaponHitSound(0), "_hit_fist2.wav");
}

TEST(HitSounds, JobSoundsAndEnemySounds) {
  BuiltinFixture f;
  CClientState& s = f.state;
  f.random.values = {2};
  const struct {
    int job;
    const char* sound;
  } cases[] = {
      {4008, "player_metal.wav"},        {1, "player_metal.wav"},           {4046, "player_wooden_male.wav"},
      {4212, "player_wooden_male.wav"},  {4001, "player_clothes.wav"},      {0, "player_clothes.wav"},
      {1000, "player_clothes.wav"},      {3999, "player_clothes.wav"},      {20020, "player_clothes.wav"},
      {32000, "player_clothes.wav"},     {1002, "_enemy_hit_normal3.wav"},  {31, "_enemy_hit_normal3.wav"},
      {3998, "_enemy_hit_normal3.wav"},  {31999, "_enemy_hit_normal3.wav"}, {40000, "_enemy_hit_normal3.wav"},
      {32001, "_enemy_hit_normal3.wav"}, {-1, "_enemy_hit_normal3.wav"}};
  for (const auto& c : cases) EXPECT_STREQ(s.GetJobHitSound(c.job), c.sound) << c.job;

  f.random.values = {0, 1, 3, 5};
  f.random.drawn = 0;
  EXPECT_STREQ(CClientState::GetEnemyHitSound(3), "_enemy_hit_fire1.wav");
  EXPECT_STREQ(CClientState::GetEnemyHitSound(4), "_enemy_hit_wind2.wav");
  EXPECT_STREQ(CClientState::GetEnemyHitSound(0), "_enemy_hit_normal4.wav");
  EXPECT_STREQ(CClientState::GetEnemyHitSound(3), "_enemy_hit_fire2.wav");
}
