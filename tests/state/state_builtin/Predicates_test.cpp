// Job, actor, map and status predicates of the client state, and the option word's bit tests.
#include <gtest/gtest.h>

#include <vector>

#include "BuiltinFixture.h"
#include "core/ClientInfo.h"
#include "state/OptionBits.h"
#include "support/core/CoreLinkDoubles.h"

namespace {

using JobTest = bool (*)(int);

struct RangeCase {
  const char* what;
  JobTest test;
  std::vector<int> yes;
  std::vector<int> no;
};

}  // namespace

TEST(Predicates, IdRanges) {
  const RangeCase cases[] = {
      {"player", &CClientState::IsPlayerJob, {0, 30, 4001, 5999}, {-1, 31, 4000, 6000}},
      {"player id", &CClientState::IsPlayerJobId, {30, 5999}, {31, 4000, 6000}},
      {"npc", &CClientState::IsNpcJob, {45, 999, 10001, 19998}, {44, 1000, 19999, 10000}},
      {"third", &CClientState::IsThirdJob, {4054, 4112}, {4053, 4113}},
      {"baby",
       &CClientState::IsBabyJob,
       {4023, 4045, 4096, 4158, 4182, 4191, 4193, 4196, 4205, 4210},
       {4022, 4046, 4113, 4157, 4183, 4190, 4192, 4197, 4211}},
      {"super novice", &CClientState::IsSuperNoviceJob, {23, 4045, 4128, 4172}, {24, 4190}},
      {"super novice 2", &CClientState::IsSuperNovice2Job, {4190, 4193}, {23, 4194}},
      {"any super novice", &CClientState::IsAnySuperNoviceJob, {23, 4172, 4190, 4193}, {4189, 4194}},
      {"kagerou oboro", &CClientState::IsKagerouOboroJob, {4211, 4214}, {4210, 4215}},
      {"homunculus", &CClientState::IsHomunculusJob, {6001, 6016, 6048, 6052}, {6000, 6017, 6047, 6053}},
      {"homun or merc", &CClientState::IsHomunOrMercJob, {6001, 6030, 6052}, {6000, 6053}},
      {"centred", &CClientState::IsCentredDirectionJob, {6018, 6052}, {6017, 6053}},
      {"emblem guardian", &CClientState::IsEmblemGuardianJob, {1285, 1287}, {1284, 1288}},
      {"hidden name", &CClientState::IsHiddenNameId, {291, 303}, {290, 304}},
      {"homun skill", &CClientState::IsHomunSkillId, {8000, 8044}, {7999, 8045}},
      {"merc skill", &CClientState::IsMercSkillId, {8200, 8241, 8400, 8457}, {8199, 8242, 8399, 8458}},
      {"percent sp", &CClientState::IsPercentSpSkill, {2039, 2464}, {2040}},
      {"pet egg", &CClientState::IsPetEggItem, {9001, 9499}, {9000, 9500}},
      {"item group A", &CClientState::IsItemTypeGroupA, {0, 1, 2, 18}, {3, 19}},
      {"item group B", &CClientState::IsItemTypeGroupB, {4, 5, 8, 9, 11, 15}, {6, 10, 16}},
      {"item group C", &CClientState::IsItemTypeGroupC, {3, 6, 7, 10, 16, 17, 19}, {2, 18, 20}},
      {"action type", &CClientState::IsActionType0Or4, {0, 4}, {1, 5}},
  };
  for (const RangeCase& c : cases) {
    for (int v : c.yes) EXPECT_TRUE(c.test(v)) << c.what << " " << v;
    for (int v : c.no) EXPECT_FALSE(c.test(v)) << c.what << " " << v;
  }
}

TEST(Predicates, ShieldsWeaponsAndAttackMotions) {
  const struct {
    int job, value;
    bool shield;
  } shields[] = {{1, 1, true},        {1, 4, true},       {4, 2, true},    {4, 3, false},
                 {0, 1, true},        {0, 2, false},      {13, 1, false},  {1, 0, false},
                 {1, 5, false},       {-1, 1, false},     {1, 2101, true}, {13, 2101, false},
                 {4088, 2101, false}, {4300, 2101, true}, {1, 2000, false}};
  for (const auto& c : shields)
    EXPECT_EQ(CClientState::CanJobUseShield(c.job, c.value), c.shield) << c.job << " " << c.value;

  const struct {
    int job, type;
    bool yes;
  } weapons[] = {{4050, 77, true}, {4050, -1, true}, {24, 16, false}, {24, 17, true},
                 {4200, 1, true},  {4200, 2, false}, {0, 23, true},   {0, 3, false},
                 {4096, 9, true},  {12, 30, true},   {12, 24, false}, {-7, 1, true}};
  for (const auto& c : weapons)
    EXPECT_EQ(CClientState::CanJobUseWeaponType(c.job, c.type), c.yes) << c.job << " " << c.type;

  const struct {
    int job, sex, weapon;
    bool alt;
  } motions[] = {
      {3, 0, 11, false},
      {3, 1, 12, true},
      {3, 1, 11, false},
      {3, 2, 12, false},
      {3, -1, 12, false},
      {0, 0, 1, true},
      {0, 1, 1, false},
      {0, 1, 23, true},
      {9, 0, 10, true},
      {9, 1, 10, false},
      {9, 1, 1, true},
      {4, 1, 8, false},
      {15, 0, 0, true},
      {24, 1, 18, true},
      {4200, 1, 1, false},
      // Pairs of item ids: a two-weapon job with a left-hand dagger takes the pair's type.
      {12, 0, 1201 | (1201 << 16), true},   // two daggers: 25
      {12, 0, 1101 | (1150 << 16), false},  // a two-handed sword in the left hand has no pair type: 2
      {2, 1, 1201, true},                   // the right item's type: a dagger (1)
      {2, 1, 1101 | (1201 << 16), false},   // not a two-weapon job: the right item's type (2)
  };
  for (const auto& c : motions)
    EXPECT_EQ(CClientState::UsesAltAttackMotion(c.job, c.sex, c.weapon), c.alt)
        << c.job << " " << c.sex << " " << c.weapon;
}

TEST(Predicates, OwnIdsGuildAndAdminRights) {
  BuiltinFixture f;
  CClientState& s = f.state;
  s.m_petId = -1;
  s.m_homunId = 11;
  s.m_mercId = -1;
  s.m_companionId = 13;
  EXPECT_FALSE(s.IsMyPet(-1)) << "no pet: its id -1 names nothing";
  s.m_petId = 10;
  EXPECT_TRUE(s.IsMyPet(10));
  EXPECT_TRUE(s.IsMyHomunculus(11));
  EXPECT_FALSE(s.IsMyMercenary(-1));
  EXPECT_TRUE(s.IsMyCompanion(11));
  EXPECT_TRUE(s.IsMyCompanion(13));
  EXPECT_FALSE(s.IsMyCompanion(10));
  EXPECT_FALSE(s.IsMyCompanion(-1));

  EXPECT_FALSE(s.IsOwnGuildId(77)) << "no player actor";
  f.world.actors.emplace_back(5, 4008, 77);
  f.world.actors.emplace_back(6, 1002, 0);
  f.world.playerId = 5;
  EXPECT_TRUE(s.IsOwnGuildId(77));
  EXPECT_FALSE(s.IsOwnGuildId(78));
  f.world.actors[0] = FakeStateActor(5, 4008, 0);
  EXPECT_FALSE(s.IsOwnGuildId(0)) << "0 is no guild";
  EXPECT_EQ(CClientState::FindActor(6), &f.world.actors[1]);
  EXPECT_EQ(CClientState::FindActor(7), nullptr);
  EXPECT_TRUE(CClientState::IsMonsterActor(CClientState::FindActor(6)));
  EXPECT_FALSE(CClientState::IsMonsterActor(CClientState::FindActor(5)));
  EXPECT_FALSE(CClientState::IsMonsterActor(nullptr));

  s.m_accountId = 2000001;
  ClientInfoValues& info = ClientInfo();
  const std::vector<std::uint32_t> saved = info.adminList;
  info.adminList = {2000001};
  EXPECT_TRUE(s.IsAdminFor(7));
  EXPECT_FALSE(s.IsAdminFor(6));
  s.m_accountId = 2000002;
  EXPECT_FALSE(s.IsAdminFor(7));
  info.adminList = saved;

  f.service.Set(0);
  EXPECT_TRUE(CClientState::IsKoreanService());
  f.service.Set(19);
  EXPECT_FALSE(CClientState::IsKoreanService());
}

TEST(Predicates, MapPropertiesFlagsStatusesAndTexts) {
  BuiltinFixture f;
  CClientState& s = f.state;
  s.m_mapType = 3;
  f.world.properties[{3, 7}] = 70;
  f.world.properties[{3, 19}] = 190;
  f.world.properties[{4, 8}] = 80;
  EXPECT_EQ(s.GetCurMapProperty7(), 70);
  EXPECT_EQ(s.GetCurMapProperty19(), 190);
  EXPECT_EQ(s.GetCurMapProperty8(), 0) << "another map type's value";
  s.m_mapType = 4;
  EXPECT_EQ(s.GetCurMapProperty8(), 80);
  EXPECT_FALSE(CClientState::IsGuildWarWorld());
  f.world.flags[9] = 1;
  f.world.flags[19] = 5;
  EXPECT_TRUE(CClientState::IsGuildWarWorld());
  EXPECT_EQ(CClientState::GetWorldMapFlag19(), 5);

  EXPECT_EQ(s.GetMapObjLight("unlisted.rsw"), 1) << "an unlisted map is lit";

  EXPECT_FALSE(CClientState::HasStatus107());
  f.game.statuses = {107, 29};
  EXPECT_TRUE(CClientState::HasStatus107());
  EXPECT_TRUE(CClientState::HasStatus29());
  EXPECT_FALSE(CClientState::HasPlayerStatus(30));

  EXPECT_TRUE(CClientState::IsAsciiOnly("Poring 1"));
  EXPECT_TRUE(CClientState::IsAsciiOnly(""));
  EXPECT_TRUE(CClientState::IsAsciiOnly(nullptr));
  EXPECT_FALSE(CClientState::IsAsciiOnly("a\xB0\xA1"));
  EXPECT_FALSE(CClientState::IsShownNpcState('-'));
  EXPECT_FALSE(CClientState::IsShownNpcState('h'));
  EXPECT_FALSE(CClientState::IsShownNpcState('o'));
  EXPECT_TRUE(CClientState::IsShownNpcState('x'));
  char buffer[8] = "keep";
  EXPECT_FALSE(CClientState::GetSpecialNpcName(45, buffer));
  EXPECT_STREQ(buffer, "keep");
}

TEST(Predicates, OptionWordBits) {
  const struct {
    int (*test)(std::uint32_t);
    int bit;
  } bits[] = {{&IsOptionBit0, 0},    {&IsOptionHiddenBit6, 6}, {&IsOptionBit11, 11},
              {&IsOptionBit13, 13},  {&IsOptionStar2, 15},     {&IsOptionSanta, 16},
              {&IsOptionSummer, 18}, {&IsOptionBit20, 20},     {&IsOptionWolfRiding, 21}};
  for (const auto& b : bits) {
    EXPECT_EQ(b.test(1u << b.bit), 1) << b.bit;
    EXPECT_EQ(b.test(~(1u << b.bit)), 0) << b.bit;
  }
  const struct {
    int (*changed)(std::uint32_t, std::uint32_t);
    int bit;
  } changes[] = {{&OptionBit0Changed, 0},   {&OptionBit6Changed, 6},   {&OptionBit13Changed, 13},
                 {&OptionBit15Changed, 15}, {&OptionBit20Changed, 20}, {&OptionBit21Changed, 21}};
  for (const auto& c : changes) {
    EXPECT_EQ(c.changed(0, 1u << c.bit), 1) << c.bit;
    EXPECT_EQ(c.changed(1u << c.bit, 0), 1) << c.bit;
    EXPECT_EQ(c.changed(0xFFFFFFFFu, 0xFFFFFFFFu), 0) << c.bit;
  }
  EXPECT_EQ(IsOptionStar2(0x8000), 1);
  EXPECT_EQ(OptionBit15Changed(0x8000, 0x8001), 0);
}
