// The flakes, the meteor vortex and cloaking: the flakes of each id on the even updates with their
// colours and lift, the vortex's layer values by id with its timed sounds beside the shakes and ring
// scatters of its ids, the cloaked owner's colour, and the fire wall's animation that never ends the
// effect early.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelFlakeTest : public VelFixture {};

TEST_F(VelFlakeTest, FlakesOnEvenUpdatesWithTheirColoursAndLift) {
  // Kind of flake: 0 colour (muted or full channels), 1 reddish, 2 bluish.
  const struct {
    int id;
    std::vector<int> looks;  // the flakes of one even update, in spawn order
  } cases[] = {{813, {0}}, {818, {0}}, {847, {1}}, {848, {2}}, {864, {2, 0}}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    e->SetDuration(10);
    Run(e, 10);
    const auto flakes = OfKind(e, 16);
    ASSERT_EQ(flakes.size(), 5 * c.looks.size()) << c.id << ": updates 0, 2, 4, 6 and 8";
    for (std::size_t i = 0; i < flakes.size(); ++i) {
      const CEffectPrim* p = flakes[i];
      const int look = c.looks[i % c.looks.size()];
      EXPECT_EQ(p->m_duration, 50) << c.id;
      EXPECT_FLOAT_EQ(p->m_height, 0.18f);
      EXPECT_GE(p->m_width, 3.0f);
      EXPECT_LE(p->m_width, 8.9f);
      EXPECT_FLOAT_EQ(p->m_alpha, 0.0f);
      EXPECT_FLOAT_EQ(p->m_alphaMax, 200.0f);
      EXPECT_FLOAT_EQ(p->m_alphaSpeed, 10.0f);
      EXPECT_EQ(p->m_fadeOutFrame, 30);
      EXPECT_EQ(p->m_mode, 0);
      EXPECT_EQ(p->m_textures.size(), 1u);
      // 3 to 9 units out in a random direction, lifted 20 (colour) or 5 (tinted).
      const float out =
          std::sqrt(p->m_anchorOffset.x * p->m_anchorOffset.x + p->m_anchorOffset.z * p->m_anchorOffset.z);
      EXPECT_GE(out, 2.99f) << c.id;
      EXPECT_LE(out, 9.01f) << c.id;
      EXPECT_FLOAT_EQ(p->m_anchorOffset.y, look == 0 ? -20.0f : -5.0f) << c.id;
      EXPECT_FLOAT_EQ(p->m_speedAccel, look == 0 ? 0.015f : -0.015f) << c.id;
      if (look == 0) {
        for (const int channel : {p->m_red, p->m_green, p->m_blue})
          EXPECT_TRUE(channel == 140 || channel == 255) << c.id << ": " << channel;
      } else if (look == 1) {
        EXPECT_EQ(p->m_red, 255);
        EXPECT_EQ(p->m_green, p->m_blue);
      } else {
        EXPECT_EQ(p->m_blue, 255) << c.id;
        EXPECT_EQ(p->m_green, p->m_red) << c.id;
      }
    }
  }
}

TEST_F(VelFlakeTest, VortexLayersByIdWithItsSoundsShakesAndScatters) {
  const struct {
    int id;
    float param;
    int scheme;
    float radius;
  } cases[] = {{970, 0.0f, 20, 30.0f},
               {971, 0.0f, 18, 30.0f},
               {972, 12.0f, 17, 12.0f},
               {973, -4.0f, 19, 30.0f},
               {804, 0.0f, 0, 30.0f}};
  for (const auto& c : cases) {
    game_.messages.clear();
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id, 30.0f, -2.0f, 40.0f);
    ASSERT_NE(e, nullptr);
    e->SetDuration(600);
    e->m_param1 = c.param;
    Run(e, 81);
    const auto vortex = OfKind(e, 140);
    ASSERT_EQ(vortex.size(), 4u) << c.id << ": updates 0, 25, 50 and 75";
    for (const CEffectPrim* p : vortex) {
      EXPECT_EQ(p->m_blend, 5);
      EXPECT_EQ(p->m_duration, 600);
      EXPECT_EQ(p->m_textures.size(), 8u);
      EXPECT_FLOAT_EQ(p->m_size, 0.0f);
      const PrimSlot& s = p->m_slots[0];
      EXPECT_EQ(s.active, 1);
      EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id;
      EXPECT_EQ(s.pointFlags[2], c.scheme) << c.id;
      EXPECT_FLOAT_EQ(s.heights[10], 1.0f);
      EXPECT_EQ(s.arc, 120);
      EXPECT_EQ(s.alpha, 200);
      EXPECT_EQ(s.pointFlags[4], 4);
      EXPECT_GE(s.startAngle, 0);
      EXPECT_LT(s.startAngle, 360);
      EXPECT_FLOAT_EQ(s.corners[0].x, e->m_offset.x);
      EXPECT_FLOAT_EQ(s.corners[0].y, e->m_offset.y - 35.0f);
      EXPECT_FLOAT_EQ(s.corners[2].y, e->m_pos.y - 10.0f);
      for (int layer = 1; layer < 4; ++layer) EXPECT_EQ(p->m_slots[layer].active, 0);
    }
    EXPECT_EQ(waves_.Count("effect\\wizard_meteo.wav"), 1) << c.id;
    EXPECT_EQ(waves_.Count("effect\\hunter_blastmine.wav"), 1) << c.id;
    EXPECT_EQ(waves_.Count("effect\\wl_tetravortex.wav"), 4) << c.id << ": updates 10, 20, 50 and 80";
    EXPECT_EQ(game_.Of(122).size(), 3u) << c.id << ": the shakes of updates 0, 40 and 80";
    EXPECT_GT(e->m_primitives.size(), vortex.size()) << c.id << ": the ring scatters still follow";
  }
}

TEST_F(VelFlakeTest, CloakingDarkensTheOwnerEveryUpdate) {
  CVelEffect* e = Launch(809);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetDuration(), 99999999);
  e->OnProcess();
  EXPECT_EQ(owner_->m_color, 0x32000000u) << "alpha 50, black";
  owner_->SetColor(255, 255, 255, 255);
  Run(e, 2);
  EXPECT_EQ(owner_->m_color, 0x32000000u) << "rewritten in every update";
  EXPECT_EQ(waves_.Count("effect\\assasin_cloaking.wav"), 1);
  EXPECT_TRUE(e->m_primitives.empty());
}

TEST_F(VelFlakeTest, FireWallAnimationRunsWithoutTicksAndNeverEndsTheEffectEarly) {
  AddStr("Firewall_per.str", 10);
  MountFiles();
  CVelEffect* e = Launch(920);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->m_strRes, nullptr);
  ASSERT_EQ(e->GetDuration(), 40);
  game_.ticks = 0;
  for (int i = 0; i < 39; ++i) ASSERT_TRUE(e->OnProcess()) << i << ": the animation's end is not used";
  EXPECT_EQ(e->m_frame, 39) << "drawn updates count";
  EXPECT_FALSE(e->OnProcess()) << "ends by its duration";
}

}  // namespace
