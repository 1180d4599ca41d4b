// The sound and animation effects: their sounds on their frames, the end with the animation, the
// looping and lingering ones, the self-destruct's blue hit sparks, the rising columns and the berserk
// glow with its tint and sparks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelSoundStrTest : public VelFixture {
 protected:
  // Gives each id its .str animation of `frames` frames.
  void AddStrOf(std::initializer_list<int> ids, int frames) {
    for (int id : ids) {
      int repeats = 0;
      const std::string name = CVelEffect::StrFileOf(id, false, repeats);
      if (!name.empty()) AddStr(name, frames);
    }
  }
  std::uint32_t OwnerRgb() const { return owner_->m_color & 0xFFFFFFu; }
};

TEST_F(VelSoundStrTest, SoundsOnTheirFramesAndEndWithTheAnimation) {
  AddStrOf({67, 101, 129, 154, 23}, 60);
  MountFiles();
  const struct {
    int id;
    const char* sound;
    int plays;
  } cases[] = {
      {67, "effect\\swordman_provoke.wav", 2},
      {101, "effect\\black_weapon_repair_a.wav", 2},
      {129, "effect\\assasin_venomsplasher.wav", 1},
      {154, "effect\\bs_refinesuccess.wav", 1},
      {23, "", 0},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->m_strRes, nullptr) << c.id;
    const int updates = UpdatesUntilGone(e, 2000);
    EXPECT_EQ(waves_.Count(c.sound), c.plays) << c.id;
    EXPECT_LT(updates, 100) << c.id << " ends with its animation, long before its duration";
  }
}

TEST_F(VelSoundStrTest, WithoutAnimationTheSoundPlaysAndTheEffectEndsAtOnce) {
  CVelEffect* e = Launch(77);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->m_strRes, nullptr);
  Update();
  EXPECT_EQ(waves_.Count("effect\\priest_resurrection.wav"), 1);
  EXPECT_FALSE(InWorld(e));
}

TEST_F(VelSoundStrTest, QuagmireSoundIsRareAndRaised) {
  int heard = 0;
  std::srand(7);
  for (int i = 0; i < 240; ++i) {
    waves_.placed.clear();
    CVelEffect* e = Launch(95);
    ASSERT_NE(e, nullptr);
    Update();
    if (!waves_.placed.empty()) {
      ++heard;
      EXPECT_FLOAT_EQ(waves_.placed[0].y, -100.0f);
    }
  }
  EXPECT_GT(heard, 5);
  EXPECT_LT(heard, 45) << "about one launch in twelve";
}

TEST_F(VelSoundStrTest, TwoHandQuickenLingersAfterItsAnimation) {
  AddStrOf({130}, 5);
  MountFiles();
  CVelEffect* e = Launch(130);
  ASSERT_NE(e, nullptr);
  Update(50);
  EXPECT_TRUE(InWorld(e));
  EXPECT_EQ(e->GetDuration(), 9999);
  EXPECT_EQ(waves_.Count("effect\\knight_twohandquicken.wav"), 1);
}

TEST_F(VelSoundStrTest, ShockWaveRestartsItsAnimation) {
  AddStrOf({145}, 10);
  MountFiles();
  CVelEffect* e = Launch(145);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->m_strRes, nullptr);
  Update(100);
  EXPECT_TRUE(InWorld(e));
  EXPECT_LT(e->m_frame, 20) << "the restart rewinds the frame count";
}

TEST_F(VelSoundStrTest, SelfDestructShakesOnThreeFramesAndTargetPointKeepsTheOwner) {
  CVelEffect* e = Launch(183);
  ASSERT_NE(e, nullptr);
  e->SetDuration(20);
  while (e->OnProcess()) {
  }
  EXPECT_EQ(game_.Of(122).size(), 0u) << "no animation: it ends on the first update";

  CVelEffect* t = Launch(185);
  ASSERT_NE(t, nullptr);
  t->m_offset = Vector3(500.0f, 0.0f, 600.0f);
  const Vector3 before = owner_->m_pos;
  t->OnProcess();
  EXPECT_FLOAT_EQ(owner_->m_pos.x, before.x);
  EXPECT_FLOAT_EQ(owner_->m_pos.z, before.z);
}

TEST_F(VelSoundStrTest, SelfDestructBlueHitSparksOnceAndShakesWithItsAnimation) {
  AddStrOf({183}, 20);
  MountFiles();
  CVelEffect* e = Launch(183);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->m_strRes, nullptr);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(e->OnProcess()) << i;
  const auto sparks = OfKind(e, 0);
  ASSERT_EQ(sparks.size(), 8u) << "the star burst of frame 0 only";
  for (const CEffectPrim* p : sparks) {
    EXPECT_EQ(p->m_red, 120);
    EXPECT_EQ(p->m_green, 120);
    EXPECT_EQ(p->m_blue, 255) << "blue";
  }
  EXPECT_EQ(waves_.Count("effect\\EF_hit2.wav"), 1);
  ASSERT_EQ(game_.Of(122).size(), 3u) << "frames 3, 7 and 9";
  for (const auto& m : game_.Of(122)) EXPECT_EQ(m.v1, 1) << "the short (200 ms) shake";

  // The plain star burst (id 1) keeps its white sparks.
  CVelEffect* plain = Launch(1);
  ASSERT_NE(plain, nullptr);
  plain->OnProcess();
  const auto white = OfKind(plain, 0);
  ASSERT_EQ(white.size(), 8u);
  EXPECT_EQ(white[0]->m_red, 255);
  EXPECT_EQ(white[0]->m_green, 255);
}

TEST_F(VelSoundStrTest, RisingColumnsOfConcentrationAndAwakening) {
  CVelEffect* c = Launch(221);
  ASSERT_NE(c, nullptr);
  Update(3);
  const auto columns = OfKind(c, 13);
  ASSERT_EQ(columns.size(), 3u) << "a new column every update";
  EXPECT_EQ(columns[0]->m_duration, 50);
  EXPECT_NEAR(columns[0]->m_heightSpeed, 1.0f, 0.05f) << "rising at 1.0, gaining 0.01 an update";
  EXPECT_FLOAT_EQ(columns[0]->m_topRadius, 4.5f);
  EXPECT_FLOAT_EQ(columns[0]->m_alphaSpeed, 4.5f);
  EXPECT_EQ(columns[0]->m_fadeOutFrame, 40);

  AddStrOf({219}, 100);
  MountFiles();
  owner_->m_pos = Vector3(400.0f, 0.0f, 400.0f);
  CVelEffect* a = Launch(219);
  ASSERT_NE(a, nullptr);
  Update(30);
  EXPECT_TRUE(OfKind(a, 13).empty());
  EXPECT_EQ(waves_.Count("effect\\ac_concentration.wav"), 0);
  Update();
  const auto rising = OfKind(a, 13);
  ASSERT_EQ(rising.size(), 1u);
  EXPECT_EQ(rising[0]->m_duration, 30);
  ASSERT_EQ(waves_.Count("effect\\ac_concentration.wav"), 1);
  EXPECT_FLOAT_EQ(waves_.placed.back().x, 0.0f) << "heard at the listener, far as the owner is";
}

TEST_F(VelSoundStrTest, RedBerserkTintsSparksAndEndsAfterFrame150) {
  CVelEffect* e = Launch(220);
  ASSERT_NE(e, nullptr);
  Update();
  EXPECT_EQ(OwnerRgb(), 0xFA7878u);
  EXPECT_EQ(OfKind(e, 13).size(), 1u);
  Update(18);
  ASSERT_EQ(game_.Of(122).size(), 1u);
  EXPECT_EQ(game_.Of(122)[0].v1, 1) << "the short (200 ms) shake";
  EXPECT_EQ(waves_.Count("effect\\ac_concentration.wav"), 1);
  const int updates = UpdatesUntilGone(e, 500);
  EXPECT_EQ(updates, 152 - 19) << "ends in its 152nd update";
  EXPECT_EQ(OwnerRgb(), 0xFFFFFFu);
}

TEST_F(VelSoundStrTest, BerserkSparksEveryFourthFrameFrom16To108) {
  CVelEffect* e = Launch(756);
  ASSERT_NE(e, nullptr);
  std::vector<int> sparkFrames;
  for (int i = 0; i < 120; ++i) {
    const CEffectPrim* before = e->m_lastPrim;
    const int frame = e->m_frame;
    Update();
    const CEffectPrim* p = e->m_lastPrim;
    if (!p || p == before || p->m_kind != 16) continue;
    sparkFrames.push_back(frame);
    EXPECT_EQ(p->m_red, 240);
    EXPECT_EQ(p->m_green, 240);
    EXPECT_EQ(p->m_blue, 120);
    EXPECT_GE(p->m_speed, 20.0f / 60.0f);
    EXPECT_LT(p->m_speed, 70.0f / 60.0f);
    EXPECT_EQ(p->m_mode, 0);
  }
  ASSERT_EQ(sparkFrames.size(), 24u) << "frames 16, 20, ... 108";
  EXPECT_EQ(sparkFrames.front(), 16);
  EXPECT_EQ(sparkFrames.back(), 108);
  EXPECT_EQ(waves_.Count("effect\\ac_concentration.wav"), 0) << "the yellow one only shakes";
  Update(40);
  EXPECT_TRUE(InWorld(e)) << "its false result is not used: it lives to its duration";
  EXPECT_EQ(OwnerRgb(), 0xFFFFFFu);
}

}  // namespace
