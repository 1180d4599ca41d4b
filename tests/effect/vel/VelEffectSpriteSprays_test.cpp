// The sprite sprays and circlers: their sprites on their frames with their fields, the circle points,
// the trap removal sparks, and the torch's guarded parameters.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelSpriteSprayTest : public VelFixture {
 protected:
  static std::vector<CEffectPrim*> OfKind(const CVelEffect* e, int kind) {
    std::vector<CEffectPrim*> out;
    for (CEffectPrim* p : e->m_primitives)
      if (p->m_kind == kind) out.push_back(p);
    return out;
  }
  static void Run(CVelEffect* e, int n) {
    for (int i = 0; i < n; ++i) e->OnProcess();
  }
};

TEST_F(VelSpriteSprayTest, TrapRemovalSpawns24SparksAtFrames0And7) {
  CVelEffect* e = Launch(100);
  ASSERT_NE(e, nullptr);
  Run(e, 7);
  EXPECT_EQ(OfKind(e, 7).size(), 12u);
  Run(e, 10);
  const auto sparks = OfKind(e, 7);
  ASSERT_EQ(sparks.size(), 24u);
  for (const CEffectPrim* p : sparks) {
    EXPECT_GE(p->m_riseAccel, 0.08f);
    EXPECT_LT(p->m_riseAccel, 0.0901f);
    EXPECT_EQ(p->m_fadeOutFrame, 35);
  }
  EXPECT_EQ(waves_.Count("effect\\hunter_removetrap.wav"), 1);
}

TEST_F(VelSpriteSprayTest, CirclersPlaceTheirLightsAndShadowsOnTheCircle) {
  const struct {
    int id;
    int frames;
    std::size_t sprites;
    float lightHeight;
  } cases[] = {{33, 7, 6, -10.0f}, {22, 5, 6, -20.0f}, {601, 5, 3, -20.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    Run(e, c.frames);
    const auto sprites = OfKind(e, 5);
    ASSERT_EQ(sprites.size(), c.sprites) << c.id;
    EXPECT_FLOAT_EQ(sprites[0]->m_anchorOffset.y, c.lightHeight) << c.id;
    EXPECT_FLOAT_EQ(sprites[0]->m_anchorOffset.z, -15.0f) << c.id << " frame 0: angle 0";
    const CEffectPrim* second = sprites[c.id == 601 ? 1 : 2];
    const float dx = second->m_anchorOffset.x, dz = second->m_anchorOffset.z;
    EXPECT_NEAR(dx * dx + dz * dz, 225.0f, 0.5f) << c.id << " 15 units out";
  }
}

TEST_F(VelSpriteSprayTest, TorchNeverDrawsWithoutSizeOrInterval) {
  CVelEffect* e = Launch(47);
  ASSERT_NE(e, nullptr);
  e->m_param1 = -2.0f;
  e->m_param2 = 0.5f;
  Run(e, 2);
  ASSERT_EQ(e->m_primitives.size(), 1u);
  EXPECT_FLOAT_EQ(e->m_primitives.front()->m_size, 1.0f);
  EXPECT_EQ(e->m_primitives.front()->m_frameDelay, 1);

  CVelEffect* big = Launch(47);
  ASSERT_NE(big, nullptr);
  big->m_param1 = 3.0f;
  big->m_param2 = 1.0e30f;
  Run(big, 1);
  ASSERT_EQ(big->m_primitives.size(), 1u);
  EXPECT_FLOAT_EQ(big->m_primitives.front()->m_size, 3.0f);
  EXPECT_EQ(big->m_primitives.front()->m_frameDelay, 1000000) << "held, not overflowed";
}

TEST_F(VelSpriteSprayTest, OneSpriteOnFrameZeroAndMotesEveryFifthFrame) {
  const struct {
    int id;
    int frames;
    std::size_t sprites;
  } cases[] = {{53, 10, 1}, {622, 10, 1}, {171, 11, 3}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    Run(e, c.frames);
    EXPECT_EQ(OfKind(e, 5).size(), c.sprites) << c.id;
  }
  EXPECT_EQ(waves_.Count("effect\\EF_ThunderStorm.wav"), 1);
}

}  // namespace
