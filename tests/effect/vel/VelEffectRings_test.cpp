// The ring and wave effects: shockwave tilts over their frames, spreading rings every 100 frames, the
// scattered rings' sizes and distances, the four rings of short effects, discs and sphere flashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelRingTest : public VelFixture {};

TEST_F(VelRingTest, ShockwavesSweepTheirTiltsOverTheirFrames) {
  const struct {
    int id, kind;
    std::vector<int> tilts;  // layer 0 of each primitive
    int step;
    float radius;
  } cases[] = {
      {896, 163, {0, 120, 240}, 30, 50.0f},   {897, 164, {0, 120, 240}, 30, 100.0f},
      {898, 165, {0, 120, 240}, 30, 0.0f},    {895, 162, {0, 120, 240}, 30, 100.0f},
      {900, 166, {0, 0, 180, 180}, 45, 6.0f},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 10, 100);
    const auto ps = OfKind(e, c.kind);
    ASSERT_EQ(ps.size(), c.tilts.size()) << c.id;
    for (std::size_t k = 0; k < ps.size(); ++k) {
      EXPECT_EQ(ps[k]->m_slots[0].tilt, c.tilts[k]) << c.id;
      EXPECT_EQ(ps[k]->m_slots[3].tilt, c.tilts[k] + 3 * c.step) << c.id;
    }
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].radius, c.radius) << c.id;
  }
  EXPECT_FLOAT_EQ(OfKind(Run(900, 1), 166)[1]->m_slots[0].radius, 10.5f);
  EXPECT_EQ(OfKind(Run(898, 1), 165)[0]->m_slots[0].alpha, 0);
}

TEST_F(VelRingTest, SpreadingRingsStartEveryHundredFrames) {
  CVelEffect* e = Launch(822);
  e->SetDuration(250);
  std::vector<int> frames;
  while (e->m_frame < e->m_duration) {
    const std::size_t before = OfKind(e, 63).size();
    const int f = e->m_frame;
    e->OnProcess();
    if (OfKind(e, 63).size() > before) frames.push_back(f);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 100, 200}));
  const CEffectPrim* p = OfKind(e, 63)[0];
  EXPECT_FLOAT_EQ(p->m_size, 4.0f);
  EXPECT_EQ(p->m_slots[2].age, -20);
  EXPECT_EQ(p->m_slots[2].pointFlags[20], 1);
  EXPECT_EQ(p->m_slots[3].active, 0);
  EXPECT_EQ(p->m_slots[3].param, 4);
  const CEffectPrim* sized = OfKind(Run(1569, 1), 63)[0];
  EXPECT_FLOAT_EQ(sized->m_size, 28.0f);
  EXPECT_EQ(sized->m_slots[3].param, 1);
  // The plumes of 829 come with their spreading rings.
  CVelEffect* plume = Run(829, 1);
  EXPECT_EQ(OfKind(plume, 143).size(), 3u);
  EXPECT_FLOAT_EQ(OfKind(plume, 63)[0]->m_size, 6.0f);
}

TEST_F(VelRingTest, ScatteredRingsBySizeAndDistance) {
  for (int round = 0; round < 5; ++round) {
    for (const CEffectPrim* p : OfKind(Run(899, 1), 137)) {
      EXPECT_TRUE(p->m_size == 4.0f || p->m_size == 40.0f || p->m_size == 41.0f) << p->m_size;
      EXPECT_EQ(p->m_slots[1].alpha, 130);
    }
    const auto white = OfKind(Run(718, 1), 137);
    ASSERT_EQ(white.size(), 3u);
    for (const CEffectPrim* p : white) {
      const Vector3& pt = p->m_slots[2].corners[0];
      const float d = std::sqrt(pt.x * pt.x + pt.z * pt.z);
      EXPECT_GE(d, 5.99f);
      EXPECT_LE(d, 9.01f);
      EXPECT_FLOAT_EQ(p->m_size, 5.0f);
    }
  }
  CVelEffect* aimed = Launch(804);
  aimed->m_offset = Vector3(40.0f, -5.0f, 60.0f);
  aimed->OnProcess();
  const auto as = OfKind(aimed, 137);
  ASSERT_EQ(as.size(), 7u);
  EXPECT_FLOAT_EQ(as[6]->m_slots[1].corners[3].x, 30.0f);
  EXPECT_FLOAT_EQ(as[6]->m_slots[1].corners[3].z, 40.0f);
  // Frame 0 only: later updates spawn nothing.
  aimed->OnProcess();
  EXPECT_EQ(OfKind(aimed, 137).size(), 7u);
}

TEST_F(VelRingTest, FourRingsStaggerOnShortEffects) {
  const struct {
    int duration;
    std::vector<int> ages;
    int alpha0;
  } cases[] = {{58, {0, -5, -10, -15}, 0}, {100, {0, 0, 0, 0}, 25 + 135}, {20, {0, -5, -10, -15}, 0}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(805);
    e->SetDuration(c.duration);
    e->OnProcess();
    EXPECT_EQ(e->m_duration, std::max(c.duration, 56));
    const auto ps = OfKind(e, 139);
    ASSERT_EQ(ps.size(), 2u);
    std::vector<int> ages;
    for (const PrimSlot& s : ps[0]->m_slots) ages.push_back(s.age);
    EXPECT_EQ(ages, c.ages) << c.duration;
    EXPECT_EQ(ps[0]->m_slots[0].alpha, c.alpha0);
  }
}

TEST_F(VelRingTest, DiscsFlashesAndMagicCircle) {
  CVelEffect* col = Run(831, 1);
  const auto discs = OfKind(col, 161);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_FLOAT_EQ(discs[0]->m_size, 18.0f);
  EXPECT_FLOAT_EQ(discs[0]->m_slots[1].radius, 24.0f);
  EXPECT_EQ(discs[0]->m_slots[1].tilt, 180);
  EXPECT_EQ(discs[0]->m_slots[2].active, 0);

  const auto flashes = OfKind(Run(909, 1), 159);
  ASSERT_EQ(flashes.size(), 40u);
  for (const CEffectPrim* p : flashes) {
    const Vector3& pt = p->m_slots[0].corners[0];
    EXPECT_NEAR(std::sqrt(pt.x * pt.x + (pt.y + 5.0f) * (pt.y + 5.0f) + pt.z * pt.z), 70.0f, 0.5f);
    EXPECT_EQ(p->m_slots[0].pointFlags[2], 2);
    EXPECT_LE(p->m_slots[0].age, 0);
    EXPECT_GE(p->m_slots[0].age, -100);
  }

  waves_.placed.clear();
  CVelEffect* circle = Run(911, 3);
  EXPECT_EQ(OfKind(circle, 30).size(), 2u);
  EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), 1);

  const CEffectPrim* glow = OfKind(Run(884, 1), 60)[0];
  EXPECT_FLOAT_EQ(glow->m_size, 16.0f);
  EXPECT_FLOAT_EQ(glow->m_slots[2].heightMax, 80.0f);
  EXPECT_EQ(glow->m_slots[0].param, 3080);
  EXPECT_EQ(glow->m_slots[3].active, 0);
}

}  // namespace
