// Ground marks and guard shells: footprints, cloud rings, the grand cross with its cross rings, the
// magic rings, the ring stack, the magnum burst and the endless poison glow.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelGuardRingTest : public VelFixture {};

TEST_F(VelGuardRingTest, FootprintsTurnByTheOffsetCutTowardZero) {
  const struct {
    int id;
    float offsetX;
    int angle;
    float size, radius;
  } cases[] = {{326, 89.9f, 89, 0.0f, 5.0f}, {448, -45.7f, -45, 100.0f, 6.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->m_offset.x = c.offsetX;
    Step(e, 2);
    const std::vector<CEffectPrim*> p = OfKind(e, 67);
    ASSERT_EQ(p.size(), 1u) << c.id;
    EXPECT_EQ(p[0]->m_blend, 1);
    EXPECT_EQ(p[0]->m_slots[0].startAngle, c.angle) << c.id;
    EXPECT_FLOAT_EQ(p[0]->m_size, c.size);
    EXPECT_FLOAT_EQ(p[0]->m_slots[0].radius, c.radius);
    EXPECT_EQ(p[0]->m_slots[0].alpha, 150);
    EXPECT_EQ(p[0]->m_slots[1].active, 0);
  }
}

TEST_F(VelGuardRingTest, CloudRingsByStyle) {
  const struct {
    int id;
    int alpha;
    float length1, length3;
    float drop;
  } cases[] = {{307, 40, 3.0f, 2.0f, 300.0f}, {322, 40, 6.0f, 4.0f, 300.0f}, {323, 30, 1.5f, 1.0f, 300.0f},
               {324, 25, 3.0f, 2.0f, 60.0f},  {581, 0, 6.0f, 4.0f, 300.0f},  {825, 30, 1.5f, 1.0f, 300.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    Step(e, 2);
    const std::vector<CEffectPrim*> p = OfKind(e, 66);
    ASSERT_EQ(p.size(), 1u) << c.id;
    const PrimSlot* s = p[0]->m_slots;
    EXPECT_EQ(s[0].alpha, c.alpha) << c.id;
    EXPECT_FLOAT_EQ(s[1].heightMax, c.length1) << c.id;
    EXPECT_FLOAT_EQ(s[3].heightMax, c.length3) << c.id;
    EXPECT_EQ(s[3].age, 180);
    EXPECT_EQ(s[2].startAngle, 50);
    EXPECT_FLOAT_EQ(e->m_offset.y, owner_->m_pos.y - c.drop) << c.id;
    EXPECT_FLOAT_EQ(s[0].corners[3].x, e->m_offset.x);
  }
}

TEST_F(VelGuardRingTest, GrandCrossWithItsCrossRings) {
  const struct {
    int id;
    const char* cross;
    const char* rings;
    float size;
  } cases[] = {{226, "effect\\ring_white.tga", "effect\\ring_yellow.tga", 1.0f},
               {450, "effect\\ring_black.tga", "effect\\ring_black.tga", 12.0f}};
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    Step(e, 3);
    const std::vector<CEffectPrim*> cross = OfKind(e, 34);
    const std::vector<CEffectPrim*> rings = OfKind(e, 37);
    ASSERT_EQ(cross.size(), 1u) << c.id;
    ASSERT_EQ(rings.size(), 1u) << c.id;
    EXPECT_EQ(cross[0]->m_textures[0], g_texMgr.GetTexture(c.cross, false));
    EXPECT_EQ(rings[0]->m_textures[0], g_texMgr.GetTexture(c.rings, false));
    EXPECT_FLOAT_EQ(cross[0]->m_size, c.size);
    EXPECT_EQ(static_cast<std::int8_t>(cross[0]->m_slots[1].pointFlags[1]), -23);
    EXPECT_EQ(static_cast<std::int8_t>(cross[0]->m_slots[2].pointFlags[0]), -23);
    EXPECT_EQ(cross[0]->m_slots[3].startAngle, 270);
    EXPECT_EQ(rings[0]->m_slots[1].startAngle, 90);
    EXPECT_EQ(rings[0]->m_slots[2].active, 0);
    EXPECT_EQ(waves_.Count("effect\\cru_grand cross.wav"), 1);
  }
}

TEST_F(VelGuardRingTest, MagicRingsFromTwoCalls) {
  CVelEffect* e = Launch(337);
  EXPECT_EQ(SpawnFrames(e, 75, 10), std::vector<int>({5}));
  const std::vector<CEffectPrim*> r = OfKind(e, 75);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]->m_slots[1].startAngle, 90);
  EXPECT_EQ(r[1]->m_slots[3].startAngle, 315);
  EXPECT_FLOAT_EQ(r[0]->m_size, 9.0f);

  CVelEffect* blue = Launch(590);
  EXPECT_EQ(SpawnFrames(blue, 75, 30), std::vector<int>({15}));
  EXPECT_EQ(OfKind(blue, 75).size(), 2u);
  EXPECT_FLOAT_EQ(OfKind(blue, 75)[0]->m_slots[0].heightMax, 1.5f);
}

TEST_F(VelGuardRingTest, MagnumBurstSpawnsTenShrinkingPairs) {
  CVelEffect* e = Launch(339);
  e->SetDuration(100);
  EXPECT_EQ(SpawnFrames(e, 73, 70), std::vector<int>({25, 28, 31, 34, 37, 40, 43, 46, 49, 52}));
  const std::vector<CEffectPrim*> p = OfKind(e, 73);
  ASSERT_EQ(p.size(), 10u);
  EXPECT_FLOAT_EQ(p[0]->m_slots[0].heightMax, 20.0f);
  EXPECT_LT(p[1]->m_slots[0].heightMax, p[0]->m_slots[0].heightMax);
  EXPECT_GT(p[1]->m_slots[0].radius, p[0]->m_slots[0].radius);
  EXPECT_EQ(p[0]->m_slots[1].tilt, 120 - 50 - 8);
  EXPECT_EQ(p[0]->m_slots[1].param, 1);
  EXPECT_EQ(waves_.Count("permeter_attack.wav"), 1);
  EXPECT_EQ(waves_.Count("effect\\EF_MagnumBreak.wav"), 1);
}

TEST_F(VelGuardRingTest, RingStackAndGuardShells) {
  CVelEffect* stack = Launch(247);
  Step(stack, 2);
  const std::vector<CEffectPrim*> s = OfKind(stack, 41);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0]->m_slots[3].age, 90);
  EXPECT_FLOAT_EQ(s[0]->m_slots[3].radius, 12.5f);
  EXPECT_EQ(s[0]->m_slots[0].alpha, 70);

  CVelEffect* kyrie = Launch(1149);
  Step(kyrie, 2);
  const std::vector<CEffectPrim*> k = OfKind(kyrie, 61);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0]->m_slots[0].pointFlags[0], 4);
  EXPECT_EQ(k[0]->m_textures[1], g_texMgr.GetTexture("effect\\guardK2.tga", false));
  EXPECT_EQ(waves_.Count("effect\\kyrie_guard.wav"), 1);
}

TEST_F(VelGuardRingTest, PoisonGlowNeverEndsByItself) {
  CVelEffect* e = Launch(335);
  Step(e);
  const std::vector<CEffectPrim*> p = OfKind(e, 72);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->m_blend, 513);
  EXPECT_FLOAT_EQ(e->m_pos.y, owner_->m_pos.y - 9.0f);
  e->m_frame = 99999998;
  e->SetDuration(99999999);
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(e->m_duration, 99999999);
  EXPECT_EQ(OfKind(e, 72).size(), 2u) << "the rewound frame 0 lays the glow again";
}

}  // namespace
