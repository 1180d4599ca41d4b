// The spark and flash bursts: on which frames each id spawns its spark primitives and how many, the
// flash pictures by style, where the flashes start, the firework around the player and its bang that
// comes back every 2002 frames, and the scattered flashes that cover the circle in quarters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelSparkBurstTest : public VelFixture {
 protected:
  // The frames on which an update spawned primitives of the kind, and how many it spawned.
  struct Spawns {
    std::vector<int> frames;
    std::vector<std::size_t> counts;
  };
  static Spawns SpawnsOf(CVelEffect* e, int kind, int updates) {
    Spawns out;
    for (int i = 0; i < updates && e->m_frame < e->m_duration; ++i) {
      const std::size_t before = OfKind(e, kind).size();
      const int frame = e->m_frame;
      e->OnProcess();
      const std::size_t after = OfKind(e, kind).size();
      if (after > before) {
        out.frames.push_back(frame);
        out.counts.push_back(after - before);
      }
    }
    return out;
  }
  static std::vector<int> EveryFourth(int first, int last) {
    std::vector<int> frames;
    for (int f = first; f <= last; f += 4) frames.push_back(f);
    return frames;
  }
};

TEST_F(VelSparkBurstTest, SpawnFramesAndCountsById) {
  const struct {
    int id, kind;
    std::vector<int> frames;
    std::size_t perFrame;
  } cases[] = {
      {556, 59, {0}, 1},
      {543, 59, EveryFourth(0, 80), 1},
      {546, 59, EveryFourth(40, 120), 1},
      {572, 59, EveryFourth(0, 80), 1},
      {518, 115, {30}, 4},
      {1150, 96, {0}, 30},
      {1150, 94, {0}, 16},
      {411, 96, {35}, 30},
      {411, 94, {35}, 16},
      {462, 96, {0}, 30},
      {463, 96, {0}, 30},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    const Spawns s = SpawnsOf(e, c.kind, 130);
    EXPECT_EQ(s.frames, c.frames) << c.id << " kind " << c.kind;
    for (std::size_t n : s.counts) EXPECT_EQ(n, c.perFrame) << c.id << " kind " << c.kind;
    for (const CEffectPrim* p : OfKind(e, c.kind)) {
      EXPECT_EQ(p->m_blend, 5) << c.id;
      EXPECT_EQ(p->m_duration, CVelEffect::DurationOf(c.id)) << c.id;
      EXPECT_FLOAT_EQ(p->m_size, 0.0f) << c.id;
    }
  }
  // The first frame of 1150 makes 46 primitives in all.
  CVelEffect* e = Launch(1150);
  e->OnProcess();
  EXPECT_EQ(e->m_primitives.size(), 46u);
}

TEST_F(VelSparkBurstTest, CometBurstRisesAroundTheTargetPoint) {
  CVelEffect* e = Launch(556);
  e->m_offset = Vector3(100.0f, -30.0f, 50.0f);
  e->OnProcess();
  const auto ps = OfKind(e, 59);
  ASSERT_EQ(ps.size(), 1u);
  const CEffectPrim* p = ps[0];
  // Style 1: the thunder ball's second and third pictures; the case's own picture is not used.
  ASSERT_EQ(p->m_textures.size(), 2u);
  EXPECT_EQ(p->m_frameCount, 2);
  EXPECT_EQ(p->m_textures[0], Tex("effect\\thunder_ball_0002.bmp"));
  EXPECT_EQ(p->m_textures[1], Tex("effect\\thunder_ball_0003.bmp"));
  EXPECT_FLOAT_EQ(p->m_pos.x, e->m_pos.x);
  EXPECT_FLOAT_EQ(p->m_pos.z, e->m_pos.z);
  for (const PrimSlot& s : p->m_slots) {
    EXPECT_EQ(s.active, 1);
    EXPECT_GE(s.corners[0].x, 96.0f);
    EXPECT_LE(s.corners[0].x, 104.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -36.0f);
    EXPECT_GE(s.corners[0].z, 46.0f);
    EXPECT_LE(s.corners[0].z, 54.0f);
    EXPECT_GE(s.radius, 1.2f);
    EXPECT_LE(s.radius, 1.93f);
    EXPECT_GE(s.heights[2], 0.1f);
    EXPECT_LE(s.heights[2], 0.2901f);
    EXPECT_EQ(s.pointFlags[1], 1);
    EXPECT_EQ(s.pointFlags[2], 1);
  }
}

TEST_F(VelSparkBurstTest, RisingFlashesFollowTheOwnerWithTheStyleMode) {
  const struct {
    int id;
    int mode;
    int firstFrame;
  } cases[] = {{543, 1, 0}, {546, 1, 40}, {572, 13, 0}};
  for (const auto& c : cases) {
    owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    CVelEffect* e = Launch(c.id);
    while (e->m_frame < c.firstFrame) e->OnProcess();
    owner_->m_pos = Vector3(-60.0f, -12.0f, 35.0f);
    e->OnProcess();
    const auto ps = OfKind(e, 59);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    EXPECT_EQ(ps[0]->m_textures[0], Tex("effect\\pok1.tga"));
    EXPECT_EQ(ps[0]->m_textures[1], Tex("effect\\pok3.tga"));
    for (const PrimSlot& s : ps[0]->m_slots) {
      EXPECT_LE(std::fabs(s.corners[0].x + 60.0f), 5.0f) << c.id;
      EXPECT_FLOAT_EQ(s.corners[0].y, -18.0f) << c.id;
      EXPECT_LE(std::fabs(s.corners[0].z - 35.0f), 5.0f) << c.id;
      EXPECT_GE(s.radius, 2.0f);
      EXPECT_LE(s.radius, 2.91f);
      EXPECT_EQ(s.pointFlags[2], c.mode) << c.id;
    }
  }
}

TEST_F(VelSparkBurstTest, FireworkStartsBesideThePlayerAndFollowsItAfter) {
  PlacedObject* player = AddPlayerAt(5, Vector3(200.0f, -10.0f, 300.0f));
  CVelEffect* e = Launch(297);
  e->OnProcess();
  const auto ps = OfKind(e, 52);
  ASSERT_EQ(ps.size(), 1u);
  const CEffectPrim* p = ps[0];
  ASSERT_EQ(p->m_textures.size(), 3u);
  EXPECT_EQ(p->m_textures[2], Tex("effect\\pok2.tga"));
  EXPECT_FLOAT_EQ(p->m_size, 1.0f);  // the draw size is left as constructed
  EXPECT_FLOAT_EQ(e->m_pos.x, 185.0f);
  for (const PrimSlot& s : p->m_slots) {
    for (const Vector3& c : s.corners) {
      EXPECT_FLOAT_EQ(c.x, 185.0f);
      EXPECT_FLOAT_EQ(c.y, -10.0f);
      EXPECT_FLOAT_EQ(c.z, 300.0f);
    }
    EXPECT_LE(s.age, -300);
    EXPECT_GE(s.age, -349);
    EXPECT_EQ(s.pointFlags[2] % 20, 0);
    EXPECT_LE(s.pointFlags[2], 60);
    EXPECT_LT(s.pointFlags[0], 5);
    EXPECT_FLOAT_EQ(s.heightMax, 2.0f);
  }
  player->MoveTo(Vector3(-40.0f, 0.0f, 7.0f));
  e->OnProcess();
  EXPECT_FLOAT_EQ(e->m_pos.x, -40.0f);
  EXPECT_FLOAT_EQ(e->m_pos.z, 7.0f);
  EXPECT_EQ(OfKind(e, 52).size(), 1u);
}

TEST_F(VelSparkBurstTest, FireworkBangComesBackEvery2002Frames) {
  const char* bang = "effect\\\xC6\xF8\xC1\xD7.wav";  // "effect\폭죽.wav"
  CVelEffect* e = Launch(301);
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(e->OnProcess());
  EXPECT_EQ(waves_.Count(bang), 0);
  e->OnProcess();
  EXPECT_EQ(waves_.Count(bang), 1);
  // Heard at the listener, wherever the effect is.
  EXPECT_FLOAT_EQ(waves_.placed.back().x, 0.0f);
  EXPECT_FLOAT_EQ(waves_.placed.back().z, 0.0f);
  for (int i = 0; i < 2001; ++i) ASSERT_TRUE(e->OnProcess());
  EXPECT_EQ(waves_.Count(bang), 1);
  EXPECT_EQ(e->m_frame, 300);
  e->OnProcess();
  EXPECT_EQ(waves_.Count(bang), 2);
  EXPECT_TRUE(e->m_primitives.empty());
}

TEST_F(VelSparkBurstTest, PillarSparksAtFrame30WithTheirSound) {
  CVelEffect* e = Launch(518);
  for (int i = 0; i < 40; ++i) e->OnProcess();
  const auto ps = OfKind(e, 115);
  ASSERT_EQ(ps.size(), 4u);
  EXPECT_EQ(waves_.Count("effect\\wizard_fire_pillar_b.wav"), 1);
  for (const CEffectPrim* p : ps) {
    EXPECT_EQ(p->m_textures[0], Tex("effect\\whitelight.tga"));
    for (const PrimSlot& s : p->m_slots) {
      EXPECT_FLOAT_EQ(s.heights[12], 230.0f);
      EXPECT_FLOAT_EQ(s.heights[13], 230.0f);
      EXPECT_FLOAT_EQ(s.heights[14], 230.0f);
      EXPECT_GE(s.heights[15], 1.0f);
      EXPECT_LE(s.heights[15], 3.0f);
      EXPECT_LT(s.heights[2], 180.0f);
      EXPECT_GE(s.radius, 2.5f);
      EXPECT_LE(s.radius, 3.01f);
    }
  }
}

TEST_F(VelSparkBurstTest, ScatteredFlashesCoverTheCircleInQuarters) {
  CVelEffect* e = Launch(1150);
  e->OnProcess();
  const auto ps = OfKind(e, 94);
  ASSERT_EQ(ps.size(), 16u);
  const char* pictures[4] = {"effect\\peong1.tga", "effect\\peong2.tga", "effect\\peong3.tga",
                             "effect\\peong2.tga"};
  for (std::size_t n = 0; n < ps.size(); ++n) {
    const int quarter = static_cast<int>(n / 4);
    EXPECT_EQ(ps[n]->m_textures[0], Tex(pictures[n % 4])) << n;
    for (const PrimSlot& s : ps[n]->m_slots) {
      EXPECT_GE(s.tilt, 90 * quarter) << n;
      EXPECT_LT(s.tilt, 90 * quarter + 90) << n;
      EXPECT_NEAR(std::hypot(s.corners[2].x, s.corners[2].z), 4.0f, 1e-4f);
      EXPECT_FLOAT_EQ(s.corners[0].y, -4.0f);
      EXPECT_LE(s.age, 0);
      EXPECT_GE(s.age, -10);
      EXPECT_FLOAT_EQ(s.heightMax, 0.03f);
    }
  }
}

TEST_F(VelSparkBurstTest, BurstSparksLayersByMode) {
  const struct {
    int id, frames, layersOn, mode;
    float reach;
  } cases[] = {{411, 36, 1, 1, 2.5f}, {462, 1, 4, 2, 3.5f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    for (int i = 0; i < c.frames; ++i) e->OnProcess();
    const auto ps = OfKind(e, 96);
    ASSERT_EQ(ps.size(), 30u) << c.id;
    for (const CEffectPrim* p : ps) {
      for (int i = 0; i < 4; ++i) {
        const PrimSlot& s = p->m_slots[i];
        EXPECT_EQ(s.active, i < c.layersOn ? 1 : 0) << c.id;
        if (i >= c.layersOn) continue;
        EXPECT_EQ(s.pointFlags[0], c.mode);
        EXPECT_NEAR(std::hypot(s.corners[2].x, s.corners[2].z), c.reach, 1e-4f);
        EXPECT_LE(s.corners[2].y, 0.0f);
        EXPECT_GE(s.corners[2].y, -7.0f);
        EXPECT_GE(s.age, -25);
      }
    }
  }
  // The dodge sound of the case comes at frame 15.
  CVelEffect* dodge = Launch(463);
  for (int i = 0; i < 16; ++i) dodge->OnProcess();
  EXPECT_EQ(waves_.Count("effect\\T_\xC8\xB8\xC7\xC7.wav"), 1);  // "effect\T_회피.wav"
}

TEST_F(VelSparkBurstTest, SeededBurstsRepeatTheirSpread) {
  auto radii = [this] {
    std::srand(17);
    CVelEffect* e = Launch(1150);
    e->OnProcess();
    std::vector<float> out;
    for (const CEffectPrim* p : e->m_primitives)
      for (const PrimSlot& s : p->m_slots) out.push_back(s.radius + s.heights[0] + static_cast<float>(s.age));
    return out;
  };
  EXPECT_EQ(radii(), radii());
}

}  // namespace
