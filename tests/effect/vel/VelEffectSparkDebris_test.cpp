// The sparks, sprays, sprites and debris: the electric spokes' frames and angles, the sprays' particle
// counts and arcs, the torch aimed at its target, the ghosts and bats, the stone burst with its camera
// shake, the explosion flashes by style, the star sparks by layer count, the falling petals and leaves,
// and the stop and confine sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelSparkDebrisTest : public VelFixture {
 protected:
  // Launches the effect toward a target point and runs `updates` of its updates.
  CVelEffect* Run(int id, int updates, const Vector3& target = Vector3(60.0f, -4.0f, 20.0f)) {
    CVelEffect* e = Launch(id);
    e->m_offset = target;
    for (int i = 0; i < updates; ++i) e->OnProcess();
    return e;
  }
  static float FloatOfBits(std::int64_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
};

TEST_F(VelSparkDebrisTest, ElectricSpokesOnFramesTwentyToTwentyThree) {
  CVelEffect* e = Launch(432);
  e->SetDuration(60);
  std::vector<int> spawnFrames;
  for (int f = 0; f < 40; ++f) {
    const std::size_t before = OfKind(e, 101).size();
    e->OnProcess();
    for (std::size_t n = before; n < OfKind(e, 101).size(); ++n) spawnFrames.push_back(f);
  }
  EXPECT_EQ(spawnFrames, (std::vector<int>{20, 20, 21, 21, 22, 22, 23, 23}));
  const auto spokes = OfKind(e, 101);
  ASSERT_EQ(spokes.size(), 8u);
  std::set<int> tilts;
  for (std::size_t i = 0; i < spokes.size(); ++i) {
    const CEffectPrim* p = spokes[i];
    EXPECT_EQ(p->m_blend, 5);
    EXPECT_EQ(p->m_textures[0], Tex("effect\\elec1.tga"));
    EXPECT_FLOAT_EQ(p->m_size, 0.0f);
    for (int k = 0; k < 4; ++k) {
      const PrimSlot& s = p->m_slots[k];
      EXPECT_EQ(s.active, 1);
      EXPECT_EQ(s.tilt, (i % 2 == 0 ? 0 : 180) + 45 * k);
      EXPECT_FLOAT_EQ(s.corners[1].y, 20.0f);
      EXPECT_GE(s.corners[1].x, 0.0f);
      EXPECT_LE(s.corners[1].x, 0.1f + 1e-6f);
      EXPECT_FLOAT_EQ(s.heightMax, 0.1f);
      EXPECT_EQ(s.param, 0);
      tilts.insert(s.tilt);
    }
  }
  EXPECT_EQ(tilts.size(), 8u) << "32 spokes at eight angles 45 degrees apart";
  // The case's own sound on frame 25.
  EXPECT_EQ(waves_.Count("effect\\T_\xC0\xFC\xB1\xE2.wav"), 1);
}

TEST_F(VelSparkDebrisTest, SpraysThrowTheirParticles) {
  const struct { int id, updates, count; } cases[] = {{378, 8, 3}, {383, 8, 15}, {1207, 8, 15}, {1208, 3, 9}};
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, c.updates);
    const auto ps = OfKind(e, 8);
    ASSERT_EQ(ps.size(), static_cast<std::size_t>(c.count)) << c.id;
    for (std::size_t i = 0; i < ps.size(); ++i) {
      const CEffectPrim* p = ps[i];
      EXPECT_EQ(p->m_duration, 60);
      EXPECT_EQ(p->m_partCount, 7);
      EXPECT_FLOAT_EQ(p->m_spin, -90.0f + 90.0f * static_cast<float>(i % 3)) << c.id;
      EXPECT_FLOAT_EQ(p->m_speed, 2.0f * p->m_radius / 60.0f);
      EXPECT_FLOAT_EQ(p->m_riseAccel, -4.0f / 60.0f);
      EXPECT_FLOAT_EQ(p->m_pitchAccel, 4.0f / 60.0f);
      EXPECT_EQ(p->m_blend, 1);
    }
  }
}

TEST_F(VelSparkDebrisTest, TargetSprayFliesFromTheTarget) {
  // The effect stands at the owner (10, 0, 20); the target lies 50 along +x.
  CVelEffect* e = Run(378, 1);
  const auto ps = OfKind(e, 8);
  ASSERT_EQ(ps.size(), 3u);
  for (const CEffectPrim* p : ps) {
    EXPECT_FLOAT_EQ(p->m_anchorOffset.x, 50.0f);
    EXPECT_FLOAT_EQ(p->m_anchorOffset.y, -10.0f);
    EXPECT_FLOAT_EQ(p->m_anchorOffset.z, 0.0f);
    EXPECT_FLOAT_EQ(p->m_radius, 25.0f);
    EXPECT_EQ(p->m_blue, 255);
    EXPECT_GE(p->m_red, 160);
    EXPECT_LE(p->m_red, 240);
    EXPECT_GE(p->m_size, 1.5f);
    EXPECT_LE(p->m_size, 2.0f + 1e-6f);
  }
  // Greys of the other colour styles: one value for all three channels.
  const struct { int id, low, high; } greys[] = {{1207, 200, 254}, {1208, 20, 119}};
  for (const auto& g : greys) {
    for (const CEffectPrim* p : OfKind(Run(g.id, 1), 8)) {
      EXPECT_EQ(p->m_red, p->m_green) << g.id;
      EXPECT_EQ(p->m_red, p->m_blue) << g.id;
      EXPECT_GE(p->m_red, g.low) << g.id;
      EXPECT_LE(p->m_red, g.high) << g.id;
      EXPECT_FLOAT_EQ(p->m_radius, 0.0f);
    }
  }
}

TEST_F(VelSparkDebrisTest, TorchFlameFacesItsTarget) {
  CVelEffect* e = Run(787, 3);
  const auto ps = OfKind(e, 133);
  ASSERT_EQ(ps.size(), 1u);
  const CEffectPrim* p = ps[0];
  ASSERT_EQ(p->m_textures.size(), 13u);
  EXPECT_EQ(p->m_frameCount, 13);
  EXPECT_EQ(p->m_textures[0], Tex("effect\\torch_red01.bmp"));
  EXPECT_EQ(p->m_textures[12], Tex("effect\\torch_red13.bmp"));
  EXPECT_EQ(p->m_blend, 5);
  const PrimSlot& s = p->m_slots[0];
  EXPECT_EQ(s.active, 1);
  // The effect lies 50 along -x from the target: heading 180, turned by 180 to 0.
  EXPECT_EQ(s.tilt, 0);
  EXPECT_EQ(s.arc, 135);
  EXPECT_FLOAT_EQ(s.corners[0].x, 60.0f);
  EXPECT_FLOAT_EQ(s.corners[0].y, -12.0f);
  EXPECT_FLOAT_EQ(s.corners[0].z, 20.0f);
  EXPECT_FLOAT_EQ(p->m_offset.x, 60.0f);
  EXPECT_EQ(s.pointFlags[2], 4);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(p->m_slots[k].active, 0);
  // A target behind the effect along -x: heading 0, turned to 180.
  const auto q = OfKind(Run(787, 1, Vector3(-40.0f, 0.0f, 20.0f)), 133);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0]->m_slots[0].tilt, 180);
}

TEST_F(VelSparkDebrisTest, GhostsAndBatsOnTheirFirstTenFrames) {
  const struct {
    int id, variant;
    float first, second;
  } cases[] = {{358, 0, 30.0f, 27.0f}, {359, 1, 30.0f, 27.0f}, {360, 2, 250.0f, 27.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->SetDuration(100);
    for (int i = 0; i < 20; ++i) e->OnProcess();
    const auto ps = OfKind(e, 84);
    ASSERT_EQ(ps.size(), 10u) << c.id;
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].heights[1], c.first) << c.id;
    EXPECT_FLOAT_EQ(ps[1]->m_slots[0].heights[1], c.second) << c.id;
    EXPECT_FLOAT_EQ(ps[9]->m_slots[0].heights[1], 3.0f) << c.id;
    for (const CEffectPrim* p : ps) {
      EXPECT_EQ(p->m_blend, 513);
      EXPECT_EQ(p->m_frameDelay, 2);
      EXPECT_EQ(p->m_slots[0].pointFlags[0], c.variant == 2 ? 2 : 1);
      EXPECT_EQ(p->m_slots[0].pointFlags[2], c.variant);
      EXPECT_FLOAT_EQ(p->m_slots[0].radius, 16.0f);
      EXPECT_EQ(p->m_slots[1].active, 0);
    }
  }
}

TEST_F(VelSparkDebrisTest, StoneBurstShakesTheViewOnce) {
  game_.messages.clear();
  CVelEffect* e = Run(522, 5);
  const auto shakes = game_.Of(122);
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_EQ(shakes[0].v1, 1);
  const auto amplitudes = game_.Of(135);
  ASSERT_EQ(amplitudes.size(), 1u);
  EXPECT_FLOAT_EQ(FloatOfBits(amplitudes[0].v1), 1.0f);
  EXPECT_FLOAT_EQ(FloatOfBits(amplitudes[0].v2), 0.24f);
  EXPECT_FLOAT_EQ(FloatOfBits(amplitudes[0].v3), 0.2f);
  const auto ps = OfKind(e, 117);
  ASSERT_EQ(ps.size(), 4u);
  for (std::size_t i = 0; i < ps.size(); ++i) {
    const CEffectPrim* p = ps[i];
    EXPECT_EQ(p->m_textures[0], Tex(i < 2 ? "effect\\stone.bmp" : "effect\\ice.tga"));
    EXPECT_EQ(p->m_blend, 1);
    EXPECT_EQ(p->m_flags, 1);
    EXPECT_EQ(p->m_stopFrame, 15);
    EXPECT_EQ(p->m_keyFrame, 12);
    EXPECT_FLOAT_EQ(p->m_speedTarget, -1.2f);
    EXPECT_EQ(p->m_fadeOutFrame, e->m_duration - 10);
    EXPECT_GE(p->m_pitch, 60.0f);
    EXPECT_LT(p->m_pitch, 100.0f);
    EXPECT_GE(p->m_size, 3.0f);
    EXPECT_LT(p->m_size, 3.5f);
  }
}

TEST_F(VelSparkDebrisTest, ExplosionFlashByStyle) {
  const struct {
    int id;
    const char* texture;
    int age;
    float size;
  } cases[] = {
      {365, "effect\\explosive_1_128.bmp", -28, 1.0f}, {906, "effect\\explosive_1_128.bmp", -28, 1.0f},
      {930, "effect\\explosive_1_128.bmp", -28, 1.0f}, {894, "effect\\explosive_1_128.bmp", 0, 113.0f},
      {905, "effect\\explosive_1_128.bmp", 0, 114.0f}, {497, "effect\\bbbb.bmp", -16, 101.0f},
      {498, "effect\\bbbb.bmp", -16, 102.0f},          {499, "effect\\bbbb.bmp", -16, 1.0f},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 4);
    const auto ps = OfKind(e, 88);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_EQ(p->m_textures[0], Tex(c.texture)) << c.id;
    EXPECT_FLOAT_EQ(p->m_size, c.size) << c.id;
    const PrimSlot& s = p->m_slots[0];
    EXPECT_EQ(s.age, c.age) << c.id;
    EXPECT_FLOAT_EQ(s.radius, 15.0f) << c.id;
    EXPECT_FLOAT_EQ(s.heights[0], -5.0f) << c.id;
    EXPECT_EQ(p->m_slots[1].active, 0);
  }
}

TEST_F(VelSparkDebrisTest, SixThunderBallsInOneFrame) {
  CVelEffect* e = Run(799, 1);
  const auto ps = OfKind(e, 88);
  ASSERT_EQ(ps.size(), 6u);
  for (std::size_t i = 0; i < ps.size(); ++i) {
    const CEffectPrim* p = ps[i];
    EXPECT_EQ(p->m_textures[0], Tex("effect\\thunder_ball_000" + std::to_string(i + 1) + ".bmp"));
    EXPECT_EQ(p->m_slots[0].age, -10 - 4 * static_cast<int>(i));
    EXPECT_FLOAT_EQ(p->m_size, 111.0f);
    EXPECT_FLOAT_EQ(p->m_slots[0].radius, 13.0f);
    EXPECT_LE(p->m_slots[0].heights[0], -5.0f);
    EXPECT_GE(p->m_slots[0].heights[0], -10.0f);
  }
}

TEST_F(VelSparkDebrisTest, StarSparksFillTheirLayers) {
  const struct { int id, layers, mode; } cases[] = {{203, 1, 0}, {254, 4, 0}, {455, 2, 1}};
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 1);
    const auto ps = OfKind(e, 35);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    ASSERT_EQ(p->m_textures.size(), 5u);
    EXPECT_EQ(p->m_textures[4], Tex("effect\\super5.bmp"));
    for (int k = 0; k < 4; ++k) {
      const PrimSlot& s = p->m_slots[k];
      EXPECT_EQ(s.active, k < c.layers ? 1 : 0) << c.id << " layer " << k;
      if (k >= c.layers) continue;
      EXPECT_FLOAT_EQ(s.radius, 3.5f);
      EXPECT_EQ(s.pointFlags[4], c.mode);
      EXPECT_FLOAT_EQ(s.heights[13], 250.0f);
      EXPECT_LE(s.corners[2].y, 0.0f);
      EXPECT_GT(s.corners[2].y, -10.0f);
    }
  }
}

TEST_F(VelSparkDebrisTest, SakuraPetalsAndTheirSounds) {
  CVelEffect* e = Launch(618);
  e->SetDuration(60);
  for (int i = 0; i < 30; ++i) e->OnProcess();
  const auto ps = OfKind(e, 124);
  ASSERT_EQ(ps.size(), 20u);
  int sounds = 0;
  for (int n = 1; n <= 3; ++n) sounds += waves_.Count("effect\\EF_FireArrow" + std::to_string(n) + ".wav");
  EXPECT_EQ(sounds, 4);
  for (const CEffectPrim* p : ps) {
    const PrimSlot& s = p->m_slots[0];
    EXPECT_FLOAT_EQ(p->m_alpha, 250.0f);
    EXPECT_EQ(p->m_motionType, 0);
    EXPECT_LT(p->m_curAction, 3);
    EXPECT_NEAR(std::hypot(s.corners[2].x - 10.0f, s.corners[2].z - 20.0f), 8.0f, 1e-3f);
    EXPECT_EQ(p->m_slots[1].active, 0);
  }
}

TEST_F(VelSparkDebrisTest, MapleLeavesFallEveryOtherFrameAndNeverEnd) {
  CVelEffect* e = Launch(333);
  e->SetDuration(99999999);
  for (int i = 0; i < 210; ++i) e->OnProcess();
  const auto ps = OfKind(e, 40);
  ASSERT_EQ(ps.size(), 100u);
  for (const CEffectPrim* p : ps) {
    const PrimSlot& s = p->m_slots[0];
    EXPECT_FLOAT_EQ(s.corners[2].y, -200.0f);
    EXPECT_GE(s.corners[2].x, -140.0f);
    EXPECT_LT(s.corners[2].x, 160.0f);
    EXPECT_EQ(s.pointFlags[0], 1);
    EXPECT_FLOAT_EQ(p->m_alpha, 200.0f);
  }
  e->m_frame = 99999998;
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(e->m_duration, 99999999);
  EXPECT_EQ(OfKind(e, 40).size(), 101u);
}

TEST_F(VelSparkDebrisTest, StopAndConfineSprites) {
  const struct {
    int id;
    float y, alpha;
    int delay, loop, flags, motion;
  } cases[] = {{453, -7.0f, 200.0f, 4, 1, 0, 0}, {604, 0.0f, 100.0f, 12, 0, 0x800, 0}};
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 3);
    const auto ps = OfKind(e, 51);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_EQ(p->m_blend, 513) << c.id;
    EXPECT_EQ(p->m_duration, e->m_duration) << c.id;
    EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].y, c.y) << c.id;
    EXPECT_FLOAT_EQ(p->m_alpha, c.alpha) << c.id;
    EXPECT_EQ(p->m_frameDelay, c.delay) << c.id;
    EXPECT_EQ(p->m_loop, c.loop) << c.id;
    EXPECT_EQ(p->m_flags, c.flags) << c.id;
    EXPECT_EQ(p->m_slots[0].pointFlags[4], 1) << c.id;
  }
}

}  // namespace
