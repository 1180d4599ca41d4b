// The ground rings and symbols: coloured discs by variant, the glass wall, the lock-on marker on the
// ground, the shock ring, the flasher and the adrenaline rush.
#include <gtest/gtest.h>

#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelGroundTest : public VelFixture {};

TEST_F(VelGroundTest, ColouredDiscsByVariant) {
  const struct {
    int id;  // the id that passes the variant
    const char* sound;
    int keyFrame, fadeOut, red, green;
  } cases[] = {
      {119, "effect\\hunter_detecting.wav", 17, 40, 255, 255},
      {725, "effect\\priest_benedictio.wav", 17, 40, 255, 255},
      {778, nullptr, 10, 30, 255, 255},
      {780, "effect\\cru_grand cross.wav", 17, 40, 255, 140},
      {812, nullptr, 10, 30, 10, 10},
      {722, nullptr, 17, 40, 250, 210},
      {724, nullptr, 17, 40, 140, 255},
      {786, "effect\\ANALYZE.wav", 17, 40, 210, 250},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    Step(e, 3);
    const std::vector<CEffectPrim*> discs = OfKind(e, 15);
    ASSERT_EQ(discs.size(), 1u) << c.id;
    EXPECT_EQ(discs[0]->m_keyFrame, c.keyFrame) << c.id;
    EXPECT_EQ(discs[0]->m_fadeOutFrame, c.fadeOut) << c.id;
    EXPECT_EQ(discs[0]->m_red, c.red) << c.id;
    EXPECT_EQ(discs[0]->m_green, c.green) << c.id;
    EXPECT_EQ(discs[0]->m_textures[0], g_texMgr.GetTexture("effect\\fashasha.tga", false));
    if (c.sound) {
      EXPECT_EQ(waves_.Count(c.sound), 1) << c.id;
    }
  }
}

TEST_F(VelGroundTest, GlassWallKeepsItsDurationAfterTheAnimation) {
  owner_->m_angle = 180.0f;
  CVelEffect* e = Launch(13);
  e->SetDuration(40);
  Step(e);
  EXPECT_EQ(waves_.Count("effect\\EF_GlassWall.wav"), 1);
  const std::vector<CEffectPrim*> panels = OfKind(e, 15);
  ASSERT_EQ(panels.size(), 4u);
  EXPECT_NEAR(panels[0]->m_anchorOffset.z, 2.6f, 1e-4f);
  EXPECT_FLOAT_EQ(panels[0]->m_width, 3.0f);
  EXPECT_NEAR(panels[3]->m_anchorOffset.x, -3.0f, 1e-4f);
  EXPECT_EQ(panels[3]->m_fadeOutFrame, 34);
  EXPECT_EQ(UpdatesUntilGone(e, 200), 39) << "no animation, yet it lasts its duration";
}

TEST_F(VelGroundTest, ShockRingBurstAndShortRing) {
  CVelEffect* e = Launch(17);
  e->SetDuration(60);
  Step(e, 2);
  const std::vector<CEffectPrim*> rings = OfKind(e, 12);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0]->m_duration, 60);
  EXPECT_EQ(rings[1]->m_duration, 30);
  EXPECT_FLOAT_EQ(rings[1]->m_radiusAccel, -0.5f * 1.75f / 30.0f);
  EXPECT_EQ(rings[1]->m_fadeOutFrame, 15);
  ASSERT_EQ(OfKind(e, 14).size(), 1u);
  EXPECT_EQ(waves_.Count("effect\\EF_MagnumBreak.wav"), 1);
}

TEST_F(VelGroundTest, LockOnMarkerFollowsTheOwnerAndShrinks) {
  CVelEffect* e = Launch(60);
  Step(e);
  const std::vector<CEffectPrim*> marks = OfKind(e, 15);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_FLOAT_EQ(marks[1]->m_angle, 45.0f);
  EXPECT_EQ(marks[0]->m_greenStep, -15);
  EXPECT_NE(marks[0]->m_flags & 0x800, 0);
  owner_->m_pos = Vector3(-30.0f, 0.0f, 4.0f);
  Step(e);
  EXPECT_FLOAT_EQ(e->m_pos.x, -30.0f);
}

TEST_F(VelGroundTest, FlasherAndAdrenalineRush) {
  CVelEffect* flash = Launch(99);
  Step(flash, 2);
  ASSERT_EQ(OfKind(flash, 15).size(), 1u);
  const CEffectPrim* f = OfKind(flash, 15)[0];
  EXPECT_EQ(f->m_alphaKeyTimes, (std::vector<float>{40.0f, 100.0f}));
  EXPECT_EQ(f->m_alphaKeyMaxValues, (std::vector<float>{200.0f, 80.0f}));
  EXPECT_EQ(OfKind(flash, 3).size(), 20u);
  CVelEffect* rush = Launch(98);
  Step(rush, 31);
  EXPECT_EQ(rush->m_duration, 300);
  EXPECT_EQ(waves_.Count("effect\\black_adrenalinerush_a.wav"), 1);
  EXPECT_EQ(waves_.Count("effect\\black_adrenalinerush_b.wav"), 1);
  EXPECT_EQ(OfKind(rush, 3).size(), 20u);
  const std::vector<CEffectPrim*> motes = OfKind(rush, 7);
  ASSERT_EQ(motes.size(), 4u);
  EXPECT_FLOAT_EQ(motes[3]->m_angle, 270.0f);
  EXPECT_FLOAT_EQ(motes[0]->m_angleSpeed, 0.3f);
}

}  // namespace
