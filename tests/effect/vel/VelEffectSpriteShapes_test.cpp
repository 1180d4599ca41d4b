// The sprite shapes around the owner: the ring's frames and angles, the digital space that starts
// over before its end, and the mavka swarm's ten images.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelSpriteShapeTest : public VelFixture {
 protected:
  static std::vector<CEffectPrim*> OfKind(const CVelEffect* e, int kind) {
    std::vector<CEffectPrim*> out;
    for (CEffectPrim* p : e->m_primitives)
      if (p->m_kind == kind) out.push_back(p);
    return out;
  }
};

TEST_F(VelSpriteShapeTest, SpriteRingOnItsFirstTwoFrames) {
  const struct { int id, mode; } cases[] = {{901, 0}, {923, 1}, {941, 4}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    for (int i = 0; i < 5; ++i) e->OnProcess();
    const auto ps = OfKind(e, 167);
    ASSERT_EQ(ps.size(), 2u) << c.id;
    EXPECT_EQ(ps[1]->m_slots[3].startAngle, 135 + 180);
    EXPECT_EQ(ps[0]->m_slots[0].pointFlags[0], c.mode);
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].corners[0].x, 5.0f);
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].corners[0].y, -5.0f);
    EXPECT_EQ(ps[0]->m_loop, 0);
    EXPECT_EQ(ps[0]->m_blend, 5);
    EXPECT_EQ(ps[0]->m_duration, e->m_duration);
  }
}

TEST_F(VelSpriteShapeTest, DigitalSpaceNeverEndsByItself) {
  CVelEffect* e = Launch(1240);
  e->SetDuration(5);
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(e->OnProcess()) << i;
  const auto ps = OfKind(e, 168);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_EQ(ps[0]->m_blend, 521);
  EXPECT_EQ(ps[0]->m_frameDelay, 8);
  EXPECT_LT(e->m_frame, 5);
}

TEST_F(VelSpriteShapeTest, MavkaSwarmSpawnsOnFramesZeroToNine) {
  CVelEffect* e = Launch(852);
  e->SetDuration(50);
  for (int i = 0; i < 20; ++i) e->OnProcess();
  const auto ps = OfKind(e, 152);
  ASSERT_EQ(ps.size(), 10u);
  EXPECT_FLOAT_EQ(ps[0]->m_size, 0.3f);
  EXPECT_FLOAT_EQ(ps[0]->m_alpha, 0.0f);
  EXPECT_EQ(ps[0]->m_slots[2].pointFlags[0], 2);
  EXPECT_FLOAT_EQ(ps[0]->m_slots[1].radius, 2.0f);
  EXPECT_NE(ps[0]->m_blend & 0x200, 0);
}

}  // namespace
