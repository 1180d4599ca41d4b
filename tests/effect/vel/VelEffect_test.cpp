// The skill effect object: what Init takes by id (duration, .str animation, place, offset), the update
// step (owner gone, updates without a logic tick, frame counting, the results that end an effect, the
// owner's draw state), the .str animation and its drawing, and the messages between the effect, its
// owner and its primitives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "effect/vel/VelFixture.h"

namespace {

TEST(VelEffectTables, DurationsByIdIncludingRunsOfOwnIdsAndIdsOutsideTheTable) {
  const struct {
    int id, duration;
  } cases[] = {{0, 50},       {10, 100},        {13, 9999},   {23, 999},       {25, 40},    {145, 32797},
               {161, 0},      {164, 999999999}, {300, 300},   {490, 400},      {491, 100},  {926, 32797},
               {1021, 20000}, {1095, 999},      {1096, 1096}, {1148, 9999999}, {1664, 100}, {2097, 2094},
               {2287, 2286},  {2300, 100},      {2301, 9999}, {2302, 0},       {60000, 0},  {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(CVelEffect::DurationOf(c.id), c.duration) << c.id;
}

TEST(VelEffectTables, StrFilesByIdWithMinimalNamesAndNumbers) {
  int repeats = -1;
  EXPECT_EQ(CVelEffect::StrFileOf(66, false, repeats), "Cure.str");
  EXPECT_EQ(CVelEffect::StrFileOf(66, true, repeats), "cure_min.str");
  EXPECT_EQ(CVelEffect::StrFileOf(29, true, repeats), "Lightning.str") << "no small name: the same";
  EXPECT_EQ(CVelEffect::StrFileOf(188, false, repeats), "yunta_3.str");
  EXPECT_EQ(CVelEffect::StrFileOf(596, false, repeats), "food_agi.str");
  EXPECT_EQ(CVelEffect::StrFileOf(26, false, repeats), "");
  EXPECT_EQ(repeats, 0);
  EXPECT_EQ(CVelEffect::StrFileOf(1021, false, repeats), "dust.str");
  EXPECT_EQ(repeats, 10);
  // Numbered names draw 1..n.
  std::srand(7);
  bool seen[5] = {};
  for (int i = 0; i < 200; ++i) {
    const std::string name = CVelEffect::StrFileOf(109, false, repeats);
    ASSERT_EQ(name.size(), std::string("Bubble1.str").size()) << name;
    const int n = name[6] - '0';
    ASSERT_TRUE(n >= 1 && n <= 4) << name;
    seen[n] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);
  for (int i = 0; i < 50; ++i) {
    const std::string name = CVelEffect::StrFileOf(25, false, repeats);
    EXPECT_TRUE(name == "Firewall1.str" || name == "Firewall2.str") << name;
  }
}

TEST(VelEffectTables, NoTickListHoldsItsIds) {
  for (int id : {25, 37, 200, 203, 312, 473, 490, 536, 940, 1122})
    EXPECT_TRUE(CVelEffect::ActsWithoutTick(id)) << id;
  for (int id : {24, 41, 204, 300, 491, 1121}) EXPECT_FALSE(CVelEffect::ActsWithoutTick(id)) << id;
}

class VelEffectTest : public VelFixture {};

TEST_F(VelEffectTest, LaunchBindsOwnerPlaceDurationAndTurnedOffset) {
  CVelEffect* e = Launch(13, 10.0f, -5.0f, 0.0f, 90);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(InWorld(e));
  EXPECT_EQ(owner_->FindEffect(13), e);
  EXPECT_EQ(e->m_owner, owner_.get());
  EXPECT_EQ(e->m_effectId, 13);
  EXPECT_EQ(e->m_frame, 0);
  EXPECT_EQ(e->GetDuration(), 9999);
  EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f);
  EXPECT_FLOAT_EQ(e->m_pos.z, 20.0f);
  EXPECT_FLOAT_EQ(e->m_angle, 90.0f);
  // The launcher turned the offset by its angle; Init stores it as it is.
  EXPECT_NEAR(e->m_offset.x, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(e->m_offset.y, -5.0f);
  EXPECT_NEAR(e->m_offset.z, 10.0f, 1e-4f);
  EXPECT_EQ(e->m_strRes, nullptr) << "SafetyWall.str is not there: no animation";
}

TEST_F(VelEffectTest, InitLoadsTheAnimationOfTheIdAndTheSmallOneWithMinimalEffects) {
  AddStr("Cure.str", 5);
  AddStr("cure_min.str", 5);
  MountFiles();
  CVelEffect* big = Launch(66);
  ASSERT_NE(big, nullptr);
  ASSERT_NE(big->m_strRes, nullptr);
  EXPECT_EQ(big->m_activeLayers, 1) << "layer 0 has no keys";
  game_.simplified = true;
  CVelEffect* small = Launch(66);
  ASSERT_NE(small->m_strRes, nullptr);
  EXPECT_NE(small->m_strRes, big->m_strRes);
}

TEST_F(VelEffectTest, EffectWithoutOwnerEndsAtItsNextUpdateEvenInTheNoTickList) {
  CVelEffect* e = Launch(25);
  ASSERT_NE(e, nullptr);
  owner_.reset();  // the owner tells its effects that it goes (24)
  EXPECT_EQ(e->m_owner, nullptr);
  game_.ticks = 0;
  Update();
  EXPECT_FALSE(InWorld(e));
}

TEST_F(VelEffectTest, UpdateWithoutTickRunsOnlyTheNoTickIds) {
  CVelEffect* quiet = Launch(105);
  CVelEffect* busy = Launch(37);
  game_.ticks = 0;
  Update(3);
  EXPECT_EQ(quiet->m_frame, 0);
  EXPECT_EQ(busy->m_frame, 3);
  game_.ticks = 1;
  Update();
  EXPECT_EQ(quiet->m_frame, 1);
}

TEST_F(VelEffectTest, EffectLivesItsDurationInProcessedUpdates) {
  EXPECT_EQ(UpdatesUntilGone(Launch(105), 1000), 250) << "nothing but counting";
  EXPECT_EQ(UpdatesUntilGone(Launch(161), 10), 1) << "duration 0 ends after its first update";
  // Ids whose results do not count live their whole duration without an animation.
  EXPECT_EQ(UpdatesUntilGone(Launch(305), 1000), 90) << "slot 13";
  EXPECT_EQ(UpdatesUntilGone(Launch(569), 1000), 60) << "from 491";
  EXPECT_EQ(UpdatesUntilGone(Launch(136), 1000), 80) << "main table, result ignored";
}

TEST_F(VelEffectTest, CountingResultEndsAtOnceWithoutAnimation) {
  CVelEffect* e = Launch(41);
  ASSERT_NE(e, nullptr);
  Update();
  EXPECT_FALSE(InWorld(e)) << "no Angelus.str: the routine's false ends it before the frame counts";
  EXPECT_EQ(waves_.Count("effect\\EF_Angelus.wav"), 1) << "its frame-0 sound came first";
}

TEST_F(VelEffectTest, IdsWithoutEntryShowTheErrorBoxOnceAndEnd) {
  for (int id : {19, 243}) {
    errors_.texts.clear();
    CVelEffect* e = Launch(id);
    ASSERT_NE(e, nullptr);
    Update(2);
    EXPECT_FALSE(InWorld(e));
    EXPECT_EQ(errors_.texts, std::vector<std::string>{"Invalid Effect Id " + std::to_string(id)});
  }
}

TEST_F(VelEffectTest, OwnerDrawStateIsClearedByTheFirstTickedUpdateAfterADraw) {
  Launch(105);
  owner_->m_drawFlags = 0x41;
  owner_->m_drawn = 0;
  Update();
  EXPECT_EQ(owner_->m_drawFlags, 0x41u) << "not drawn since";
  owner_->m_drawn = 1;
  game_.ticks = 0;
  Update();
  EXPECT_EQ(owner_->m_drawFlags, 0x41u) << "no tick";
  game_.ticks = 1;
  Update();
  EXPECT_EQ(owner_->m_drawFlags, 0u);
  EXPECT_EQ(owner_->m_drawn, 0);
}

TEST_F(VelEffectTest, AnimationEndsTheCountingEffectOnceItHasPlayedOut) {
  AddStr("Cure.str", 5);
  MountFiles();
  CVelEffect* e = Launch(66);
  ASSERT_NE(e->m_strRes, nullptr);
  // Frames 0..5 play (the layer finishes at its frame-5 key); the sixth update finds it over.
  EXPECT_EQ(UpdatesUntilGone(e, 100), 7);
  EXPECT_EQ(waves_.Count("effect\\Acolyte_cure.wav"), 1);
}

TEST_F(VelEffectTest, DustPlaysElevenTimesBeforeItReportsTheEnd) {
  AddStr("dust.str", 2);
  MountFiles();
  CVelEffect* e = Launch(1021);
  ASSERT_NE(e->m_strRes, nullptr);
  EXPECT_EQ(e->m_strRepeats, 10);
  int steps = 0;
  while (e->ProcessStrAnimation(0.0f, -80.0f, 0.0f) && steps < 1000) {
    ++steps;
    ++e->m_frame;
  }
  EXPECT_EQ(steps, 11 * 3) << "three frames a play";
  EXPECT_EQ(e->m_strPlays, 11);
}

TEST_F(VelEffectTest, RenderDrawsTheVisibleLayersButLayerZeroAroundTheOwnersScreenPoint) {
  AddStr("devotion.str", 10);
  MountFiles();
  CVelEffect* e = Launch(251);
  ASSERT_NE(e->m_strRes, nullptr);
  Update();
  float x = 0.0f, y = 0.0f, rhw = 0.0f;
  renderer_.ProjectPoint(owner_->m_pos, view_.viewMatrix, x, y, rhw);
  EXPECT_FLOAT_EQ(e->m_screenPos.x, x);
  EXPECT_FLOAT_EQ(e->m_screenPos.y, y - 20.0f) << "id 251 draws 20 pixels above, not 80";
  EXPECT_EQ(e->m_hasStrOffset, 1);
  EXPECT_EQ(e->m_layerVisible[1], 1);
  const std::size_t before = Queued().size();
  e->Render(view_.viewMatrix);
  ASSERT_EQ(Queued().size(), before + 1) << "one quad: layer 1";
  owner_.reset();
  e->Render(view_.viewMatrix);
  EXPECT_EQ(Queued().size(), before + 1) << "nothing without an owner";
}

// ---- Messages ----

TEST_F(VelEffectTest, EndingEffectLetsItsPrimitivesGoThenTellsItsOwner) {
  CVelEffect* e = Launch(105);
  CEffectPrim* prims[3] = {e->SpawnPrimitive(5, 0, 0, 0), e->SpawnPrimitive(5, 1, 0, 0),
                           e->SpawnPrimitive(12, 0, 2, 0)};
  for (CEffectPrim* p : prims) {
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(InWorld(p));
    EXPECT_EQ(p->m_owner, static_cast<IEffectPrimOwner*>(e));
  }
  EXPECT_EQ(e->m_lastPrim, prims[2]);
  EXPECT_EQ(e->m_primitives.size(), 3u);
  EXPECT_EQ(prims[2]->m_kind, 12);
  EXPECT_FLOAT_EQ(prims[1]->m_offset.x, 1.0f);

  world_.DeleteObject(e);
  EXPECT_EQ(owner_->FindEffect(105), nullptr) << "message 23 took it out of the owner's list";
  for (CEffectPrim* p : prims) {
    EXPECT_EQ(p->m_owner, nullptr) << "message 24";
    EXPECT_TRUE(InWorld(p)) << "they stay until their next tick";
  }
  Update();
  for (CEffectPrim* p : prims) EXPECT_FALSE(InWorld(p));
}

TEST_F(VelEffectTest, PrimitiveThatEndsLeavesTheEffectsList) {
  CVelEffect* e = Launch(105);
  CEffectPrim* first = e->SpawnPrimitive(5, 0, 0, 0);
  CEffectPrim* last = e->SpawnPrimitive(5, 0, 0, 0);
  world_.DeleteObject(last);  // message 25
  EXPECT_EQ(e->m_primitives, std::list<CEffectPrim*>{first});
  EXPECT_EQ(e->m_lastPrim, nullptr) << "no pointer to a freed primitive";
  // Message 25 with a value lets every primitive go.
  e->SendMsg(nullptr, CVelEffect::kMsgPrimitiveEnded, 1, 0, 0, 0);
  EXPECT_TRUE(e->m_primitives.empty());
  EXPECT_EQ(first->m_owner, nullptr);
  Update();
  EXPECT_FALSE(InWorld(first));
  EXPECT_TRUE(InWorld(e));
}

TEST_F(VelEffectTest, MessagesSetOffsetsLevelPresetPositionsParametersDurationAndColour) {
  CVelEffect* e = Launch(105);
  const float offset[3] = {1.0f, 2.0f, 3.0f}, target[3] = {4.0f, 5.0f, 6.0f};
  e->SendMsg(owner_.get(), CVelEffect::kMsgVector, reinterpret_cast<std::intptr_t>(offset), 0, 0, 0);
  EXPECT_FLOAT_EQ(e->m_offset.z, 3.0f);
  EXPECT_FLOAT_EQ(e->m_targetPos.x, 0.0f) << "no second point given";
  e->SendMsg(owner_.get(), CVelEffect::kMsgVector, 0, reinterpret_cast<std::intptr_t>(target), 0, 0);
  EXPECT_FLOAT_EQ(e->m_offset.z, 3.0f);
  EXPECT_FLOAT_EQ(e->m_targetPos.y, 5.0f);

  const struct {
    std::int64_t v1;
    int level;
  } levels[] = {{40, 40}, {60, 50}, {0xFFFD, 50}, {-3, -3}};
  for (const auto& c : levels) {
    e->SendMsg(owner_.get(), CVelEffect::kMsgLevel, c.v1, 0, 0, 0);
    EXPECT_EQ(e->m_level, c.level) << c.v1;
  }
  e->SendMsg(owner_.get(), CVelEffect::kMsgLevel, 0xFFFF, 243, 77, 0);
  EXPECT_FLOAT_EQ(e->m_pos.y, 250.0f);
  EXPECT_EQ(e->GetDuration(), 77);
  e->SendMsg(owner_.get(), CVelEffect::kMsgLevel, 0xFFFE, 130, 0, 0);
  EXPECT_FLOAT_EQ(e->m_pos.x, -2.0f);
  EXPECT_EQ(e->m_level, -3) << "a preset position leaves the level";

  const std::int32_t params[4] = {0x3F800000, 0x40000000, 0x40400000, 9};  // 1.0f, 2.0f, 3.0f, 9
  e->SendMsg(owner_.get(), CVelEffect::kMsgParams, reinterpret_cast<std::intptr_t>(params), 0, 0, 0);
  EXPECT_FLOAT_EQ(e->m_param2, 2.0f);
  EXPECT_EQ(e->m_param4, 9);
  // Message 80 sets the duration, a value past the range of int held at its end.
  e->SendMsg(owner_.get(), ISkillEffect::kMsgSetValue, 123, 0, 0, 0);
  EXPECT_EQ(e->GetDuration(), 123);
  e->SendMsg(owner_.get(), ISkillEffect::kMsgSetValue, std::int64_t{1} << 40, 0, 0, 0);
  EXPECT_EQ(e->GetDuration(), 2147483647);
  e->SendMsg(nullptr, CVelEffect::kMsgColour, 10, 20, 30, 0);
  EXPECT_EQ(e->PrimOwnerMsgValue(1), 20);
  EXPECT_EQ(e->PrimOwnerMsgValue(3), -1);
  EXPECT_EQ(e->PrimOwnerMsgValue(7), -1);
}

TEST_F(VelEffectTest, OwnerMessage109EndsTheEffectAtItsNextUpdate) {
  CVelEffect* e = Launch(105);
  owner_->SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, 105, 0, 0, 0);
  EXPECT_EQ(e->m_owner, nullptr);
  EXPECT_EQ(owner_->FindEffect(105), nullptr);
  Update();
  EXPECT_FALSE(InWorld(e));
}

}  // namespace
