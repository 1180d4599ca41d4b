// Auras, casting circles and after-images: the tilted aura rings, the flashes of 881, the wisp variants,
// the discs and wisp columns of the casting circles and the endless auras.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/BlurPC.h"
#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelAuraCircleTest : public VelFixture {};

TEST_F(VelAuraCircleTest, AuraRingsAndFlashes) {
  CVelEffect* rings = Launch(679);
  Step(rings, 3);
  const std::vector<CEffectPrim*> r = OfKind(rings, 23);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_FLOAT_EQ(r[0]->m_size, 7.0f);
  EXPECT_EQ(r[0]->m_slots[2].tilt, 45);
  EXPECT_FLOAT_EQ(r[0]->m_slots[1].radius, 4.1f);
  EXPECT_EQ(r[0]->m_slots[0].alpha, 120);
  EXPECT_EQ(r[0]->m_slots[3].active, 0);

  CVelEffect* flash = Launch(881);
  Step(flash);
  const std::vector<CEffectPrim*> f = OfKind(flash, 28);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0]->m_textures[0], g_texMgr.GetTexture("effect\\emp shock.tga", false));
  EXPECT_FLOAT_EQ(f[0]->m_size, 17.0f);
  EXPECT_FLOAT_EQ(f[0]->m_slots[0].radius, 15.0f);
  EXPECT_FLOAT_EQ(f[1]->m_size, 18.0f);
  EXPECT_FLOAT_EQ(f[1]->m_slots[1].radius, 24.0f);
  EXPECT_EQ(f[1]->m_slots[1].tilt, 180);
  EXPECT_EQ(f[1]->m_blend, 13);
}

TEST_F(VelAuraCircleTest, AurasRewindInsteadOfEnding) {
  CVelEffect* e = Launch(202);
  Step(e);
  e->m_frame = 99999998;
  e->SetDuration(99999999);
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(e->m_duration, 99999999);
}

TEST_F(VelAuraCircleTest, WispVariants) {
  const struct {
    int id;
    int layersOn;
    float radius;
    int mode;
  } cases[] = {{202, 4, 0.8f, 0},  {362, 4, 2.4f, 1},  {692, 1, 3.2f, 11},
               {703, 4, 2.4f, 14}, {710, 4, 2.4f, 15}, {712, 2, 0.8f, 15}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    Step(e, 2);
    const std::vector<CEffectPrim*> w = OfKind(e, 29);
    ASSERT_EQ(w.size(), 1u) << c.id;
    int on = 0;
    for (const PrimSlot& s : w[0]->m_slots) on += s.active;
    EXPECT_EQ(on, c.layersOn) << c.id;
    EXPECT_FLOAT_EQ(w[0]->m_slots[0].radius, c.radius) << c.id;
    EXPECT_EQ(w[0]->m_slots[0].pointFlags[0], c.mode) << c.id;
  }
  CVelEffect* fixed = Launch(703);
  Step(fixed);
  const PrimSlot& s = OfKind(fixed, 29)[0]->m_slots[0];
  EXPECT_FLOAT_EQ(s.corners[2].y, -40.0f) << "wisp 0";
  EXPECT_FLOAT_EQ(s.corners[0].y, -50.0f) << "wisp 1";
  EXPECT_FLOAT_EQ(s.corners[3].y, -60.0f) << "wisp 2";
  EXPECT_FLOAT_EQ(s.corners[1].y, -70.0f) << "wisp 3";
}

TEST_F(VelAuraCircleTest, CastingCircles) {
  CVelEffect* e = Launch(650);
  Step(e, 2);
  ASSERT_EQ(OfKind(e, 26).size(), 2u);
  ASSERT_EQ(OfKind(e, 28).size(), 1u);
  ASSERT_EQ(OfKind(e, 23).size(), 1u);
  EXPECT_EQ(e->m_primitives.back()->m_kind, 23) << "the arcs come last";
  EXPECT_EQ(OfKind(e, 26)[1]->m_slots[0].startAngle, 358);

  CVelEffect* w = Launch(651);
  Step(w, 2);
  const std::vector<CEffectPrim*> wisps = OfKind(w, 27);
  ASSERT_EQ(wisps.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(wisps[i]->m_slots[3].corners[1].y, -4.0f * (i + 1));
  EXPECT_FLOAT_EQ(OfKind(w, 26)[0]->m_slots[0].radius, 40.0f);
}

TEST_F(VelAuraCircleTest, DiscRadiusFromTheLauncherParameters) {
  const struct {
    float param;
    float radius;
  } cases[] = {{55.0f, 55.0f}, {0.0f, 40.0f}, {-3.0f, 40.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(687);
    e->m_param1 = c.param;
    Step(e);
    const std::vector<CEffectPrim*> d = OfKind(e, 26);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_FLOAT_EQ(d[0]->m_slots[0].radius, c.radius) << c.param;
    EXPECT_FLOAT_EQ(d[1]->m_slots[0].heights[4], 14.0f);
    EXPECT_FLOAT_EQ(d[1]->m_size, 111.0f);
  }
}

TEST_F(VelAuraCircleTest, AfterImagesTintTheOwnerAndRewind) {
  CVelEffect* e = Launch(617);
  Step(e);
  EXPECT_FLOAT_EQ(e->m_pos.z, 255.0f);
  e->m_frame = 9998;
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
}

TEST_F(VelAuraCircleTest, PlayerOwnersLeaveAfterImagesOnTheirRhythm) {
  const struct {
    int id;
    int frames;
    int images;
  } cases[] = {{617, 41, 3}, {752, 41, 5}};
  owner_ = std::make_unique<CPc>();
  owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
  auto afterImages = [this] {
    int n = 0;
    for (const auto& o : world_.Objects()) n += dynamic_cast<const CBlurPC*>(o.get()) != nullptr;
    return n;
  };
  for (const auto& c : cases) {
    const int before = afterImages();
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    e->SetDuration(100);
    Step(e, c.frames);
    EXPECT_EQ(afterImages() - before, c.images) << c.id;
  }
}

}  // namespace
