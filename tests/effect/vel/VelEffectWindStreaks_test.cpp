// The wind, slash and streak strokes: on which frames each id spawns its stroke primitives and how
// many, the blades' looks by style, the swirls by level, the burst's shifts, the slashes' circle, the
// sonic wave's textures, and the streaks aimed at the target point with their seeded spread.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

// "effect\270바람.tga".
constexpr const char* kWindTexture = "effect\\270\xB9\xD9\xB6\xF7.tga";

class VelWindStreakTest : public VelFixture {
 protected:
  // Runs the effect's updates; answers the number of primitives of the kind each update spawned,
  // by the frame it ran in (frames that spawned none are left out).
  static std::vector<std::pair<int, std::size_t>> Spawns(CVelEffect* e, int kind, int updates) {
    std::vector<std::pair<int, std::size_t>> out;
    for (int i = 0; i < updates && e->m_frame < e->m_duration; ++i) {
      const std::size_t before = OfKind(e, kind).size();
      const int frame = e->m_frame;
      e->OnProcess();
      const std::size_t made = OfKind(e, kind).size() - before;
      if (made > 0) out.emplace_back(frame, made);
    }
    return out;
  }
};

TEST_F(VelWindStreakTest, SpawnFramesAndCountsById) {
  using Spawned = std::vector<std::pair<int, std::size_t>>;
  const struct {
    int id, kind;
    Spawned spawns;
  } cases[] = {
      {555, 120, {{0, 1}}},
      {551, 120, {{0, 1}}},
      {1204, 120, {{0, 1}}},
      {553, 122, {{0, 2}}},
      {769, 122, {{0, 2}}},
      {1206, 122, {{0, 2}}},
      {624, 126, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {547, 119, {{0, 1}}},
      {409, 92, {{0, 8}}},
      {361, 86, {{0, 1}}},
      {720, 86, {{0, 1}}},
      {733, 86, {{0, 1}}},
      {388, 69, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {393, 69, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
      {329, 69, {{0, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    EXPECT_EQ(Spawns(e, c.kind, 40), c.spawns) << c.id;
    for (const CEffectPrim* p : e->m_primitives) {
      EXPECT_EQ(p->m_duration, e->m_duration) << c.id;
      for (const PrimSlot& s : p->m_slots) EXPECT_EQ(s.active, 1) << c.id;
    }
  }
}

TEST_F(VelWindStreakTest, EnergyWispsKeepTheDefaultsAndCarryTheirMode) {
  const struct { int id, mode; } cases[] = {{555, 1}, {551, 0}, {1204, 99}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->m_offset = Vector3(50.0f, -3.0f, 70.0f);
    e->OnProcess();
    const auto ps = OfKind(e, 120);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_EQ(p->m_blend, 1) << "the primitive's own render flags";
    EXPECT_EQ(p->m_frameCount, 0);
    EXPECT_TRUE(p->m_textures.empty());
    EXPECT_FLOAT_EQ(p->m_size, 0.0f);
    EXPECT_FLOAT_EQ(p->m_offset.x, 50.0f);
    EXPECT_FLOAT_EQ(p->m_offset.z, 70.0f);
    EXPECT_FLOAT_EQ(p->m_pos.x, e->m_pos.x);
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = p->m_slots[i];
      EXPECT_EQ(s.age, i - 3);
      EXPECT_EQ(s.pointFlags[0], c.mode);
      EXPECT_FLOAT_EQ(s.heights[1], 0.8f);
      EXPECT_GE(s.corners[0].y, e->m_pos.y - 10.0f);
      EXPECT_LE(s.corners[0].y, e->m_pos.y - 6.0f);
    }
  }
}

TEST_F(VelWindStreakTest, WindBladesByStyle) {
  const struct {
    int id;
    const char* texture;
    float radius[2];
    int look[2], turn[2], narrow[2];
  } cases[] = {
      {553, kWindTexture, {25.0f, 25.0f}, {0, 0}, {0, 1}, {0, 0}},
      // "유저인터페이스\item\마사무네.bmp".
      {769,
       "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xB8\xB6\xBB\xE7\xB9\xAB\xB3\xD7.bmp",
       {6.0f, 6.0f},
       {2, 2},
       {0, 1},
       {1, 1}},
      {1206, kWindTexture, {25.0f, 25.0f}, {3, 3}, {0, 1}, {0, 0}},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->m_offset = Vector3(40.0f, 0.0f, 20.0f);
    e->OnProcess();
    const auto ps = OfKind(e, 122);
    ASSERT_EQ(ps.size(), 2u) << c.id;
    for (int k = 0; k < 2; ++k) {
      const CEffectPrim* p = ps[static_cast<std::size_t>(k)];
      EXPECT_EQ(p->m_textures[0], Tex(c.texture)) << c.id;
      EXPECT_EQ(p->m_blend, 5);
      EXPECT_FLOAT_EQ(p->m_offset.x, 40.0f) << "aimed at the target point";
      for (int i = 0; i < 4; ++i) {
        const PrimSlot& s = p->m_slots[i];
        EXPECT_FLOAT_EQ(s.radius, c.radius[k]) << c.id;
        EXPECT_EQ(s.pointFlags[3], c.look[k]) << c.id;
        EXPECT_EQ(s.pointFlags[2], c.turn[k]) << c.id;
        EXPECT_EQ(s.pointFlags[4], c.narrow[k]) << c.id;
        EXPECT_EQ(s.tilt, i);
        EXPECT_FLOAT_EQ(s.corners[0].y, e->m_pos.y - 10.0f);
      }
    }
  }
}

TEST_F(VelWindStreakTest, WindSwirlsOnePerLevelTakingTurns) {
  CVelEffect* none = Launch(621);
  none->m_level = 0;
  none->OnProcess();
  EXPECT_TRUE(none->m_primitives.empty());

  CVelEffect* e = Launch(621);
  e->SendMsg(nullptr, IStateEffect::kMsgLevel, 5, 0, 0, 0);
  ASSERT_EQ(e->m_level, 5);
  e->OnProcess();
  e->OnProcess();
  const auto ps = OfKind(e, 125);
  ASSERT_EQ(ps.size(), 5u) << "only on frame 0";
  const int turns[5] = {0, 1, 0, 1, 0};
  for (std::size_t k = 0; k < ps.size(); ++k) {
    for (const PrimSlot& s : ps[k]->m_slots) {
      EXPECT_EQ(s.pointFlags[2], turns[k]);
      EXPECT_EQ(s.pointFlags[3], 1);
      EXPECT_GE(s.radius, 10.0f);
      EXPECT_LE(s.radius, 15.0f);
      EXPECT_GE(s.heights[1], 1.0f);
      EXPECT_LE(s.heights[1], 3.0f + 1e-5f);
    }
  }
  // "effect\풍인.wav" on the first frame of each of the two effects, with or without swirls.
  EXPECT_EQ(waves_.Count("effect\\\xC7\xB3\xC0\xCE.wav"), 2);
}

TEST_F(VelWindStreakTest, WindBurstShiftsEachFrameInAnotherDirection) {
  CVelEffect* e = Launch(624);
  for (int i = 0; i < 6; ++i) e->OnProcess();
  const auto ps = OfKind(e, 126);
  ASSERT_EQ(ps.size(), 5u);
  const float shift[5][2] = {{0.0f, 0.0f}, {5.0f, 0.0f}, {-5.0f, 0.0f}, {0.0f, 5.0f}, {0.0f, -5.0f}};
  for (std::size_t k = 0; k < ps.size(); ++k) {
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = ps[k]->m_slots[i];
      EXPECT_FLOAT_EQ(s.corners[0].x, owner_->m_pos.x + shift[k][0]) << k;
      EXPECT_FLOAT_EQ(s.corners[0].z, owner_->m_pos.z + shift[k][1]) << k;
      EXPECT_EQ(s.age, i - 3);
      EXPECT_GE(s.startAngle, 0);
      EXPECT_LT(s.startAngle, 360);
    }
  }
  EXPECT_EQ(waves_.Count("effect\\t_\xB9\xD9\xB6\xF7\xB9\xE6\xC3\xE2.wav"), 1);  // "effect\t_바람방출.wav"
}

TEST_F(VelWindStreakTest, PurpleSlashesCircleWithOneDelayAPrimitive) {
  CVelEffect* e = Launch(409);
  e->OnProcess();
  const auto ps = OfKind(e, 92);
  ASSERT_EQ(ps.size(), 8u);
  for (std::size_t k = 0; k < ps.size(); ++k) {
    const CEffectPrim* p = ps[k];
    EXPECT_EQ(p->m_textures[0], Tex("effect\\purpleslash.tga"));
    const int delay = -28 - p->m_slots[0].age;
    EXPECT_GE(delay, 0);
    EXPECT_LE(delay, 5);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p->m_slots[i].startAngle, static_cast<int>(45 * k));
      EXPECT_EQ(p->m_slots[i].age, -28 - delay + i) << "the layers follow one another";
    }
  }
}

TEST_F(VelWindStreakTest, SonicWaveTexturesByMode) {
  CVelEffect* plain = Launch(361);
  plain->OnProcess();
  const CEffectPrim* one = OfKind(plain, 86).at(0);
  EXPECT_EQ(one->m_frameCount, 1);
  ASSERT_EQ(one->m_textures.size(), 1u);
  EXPECT_EQ(one->m_textures[0], Tex("effect\\purpleslash.tga"));
  EXPECT_EQ(one->m_slots[2].pointFlags[1], 0);
  EXPECT_EQ(one->m_slots[2].age, -26);

  CVelEffect* waves = Launch(733);
  waves->OnProcess();
  const CEffectPrim* four = OfKind(waves, 86).at(0);
  EXPECT_EQ(four->m_frameCount, 4);
  ASSERT_EQ(four->m_textures.size(), 4u);
  EXPECT_EQ(four->m_textures[3], Tex("effect\\sonic_wave4.tga"));
  EXPECT_EQ(four->m_slots[0].pointFlags[1], 1);
}

TEST_F(VelWindStreakTest, ShotStreaksAimAtTheTargetAndStartStaggered) {
  CVelEffect* e = Launch(388);
  const Vector3 at = owner_->m_pos;
  e->m_offset = Vector3(at.x + 100.0f, 0.0f, at.z);  // 100 straight along +x
  for (int i = 0; i < 4; ++i) e->OnProcess();
  const auto ps = OfKind(e, 69);
  ASSERT_EQ(ps.size(), 4u);
  for (const CEffectPrim* p : ps) {
    EXPECT_EQ(p->m_textures[0], Tex("effect\\alpha_center.tga"));
    EXPECT_FLOAT_EQ(p->m_offset.x, at.x + 100.0f);
    for (const PrimSlot& s : p->m_slots) {
      EXPECT_EQ(s.startAngle, 0);
      EXPECT_GE(s.radius, 100.0f);
      EXPECT_LE(s.radius, 159.4f + 1e-3f);
      EXPECT_GE(s.age, -64);
      EXPECT_LE(s.age, -45);
      // Jittered by -4 to 3.92, then pulled back along -x by 0 to 14.85.
      EXPECT_GE(s.corners[0].x, at.x - 4.0f - 14.85f - 1e-3f);
      EXPECT_LE(s.corners[0].x, at.x + 3.92f + 1e-3f);
      EXPECT_FLOAT_EQ(s.corners[0].x, s.corners[1].x);
      EXPECT_FLOAT_EQ(s.corners[0].z, s.corners[1].z);
      EXPECT_FLOAT_EQ(s.corners[1].y, at.y);
      EXPECT_FLOAT_EQ(s.heightMax, 0.05f);
      EXPECT_FLOAT_EQ(s.heights[4], 2.0f);
    }
  }
}

TEST_F(VelWindStreakTest, StreakRandomsComeInTheListedOrder) {
  CVelEffect* e = Launch(388);
  const Vector3 at = owner_->m_pos;
  e->m_offset = Vector3(at.x + 60.0f, 0.0f, at.z);  // along +x: 0 degrees
  std::srand(7);
  std::vector<int> r(6);
  for (int& v : r) v = std::rand();
  std::srand(7);
  e->OnProcess();
  const PrimSlot& s = OfKind(e, 69).at(0)->m_slots[0];
  EXPECT_EQ(s.startAngle, 0);
  EXPECT_EQ(s.age, -45 - r[0] % 20);
  const float step = 0.15f * static_cast<float>(r[3] % 100);
  EXPECT_FLOAT_EQ(s.heights[1], step);
  EXPECT_FLOAT_EQ(s.corners[0].x, at.x + 0.08f * static_cast<float>(r[1] % 100) - 4.0f - step);
  EXPECT_FLOAT_EQ(s.corners[0].z, at.z + 0.08f * static_cast<float>(r[2] % 100) - 4.0f);
  EXPECT_FLOAT_EQ(s.heights[0], 8.0f + 0.04f * static_cast<float>(r[4] % 100));
  EXPECT_FLOAT_EQ(s.radius, 60.0f + 0.6f * static_cast<float>(r[5] % 100));
}

TEST_F(VelWindStreakTest, ArrowAndCloudStreaks) {
  CVelEffect* arrows = Launch(393);
  arrows->m_offset = Vector3(owner_->m_pos.x - 30.0f, 0.0f, owner_->m_pos.z);
  arrows->OnProcess();
  for (const PrimSlot& s : OfKind(arrows, 69).at(0)->m_slots) {
    EXPECT_EQ(s.startAngle, 180);
    EXPECT_GE(s.age, -139);
    EXPECT_LE(s.age, -30);
    EXPECT_GE(s.heightMax, 0.02f);
    EXPECT_LE(s.heightMax, 0.1f + 1e-5f);
    EXPECT_GE(s.radius, 30.0f);
    EXPECT_LE(s.radius, 59.7f + 1e-3f);
    EXPECT_FLOAT_EQ(s.heights[4], 3.0f);
  }

  // The cloud streaks are 20 to 39.8 long whatever the distance, with hits on frames 10, 20 and 30.
  CVelEffect* clouds = Launch(329);
  clouds->m_offset = Vector3(owner_->m_pos.x + 500.0f, 0.0f, owner_->m_pos.z);
  const int duration = clouds->GetDuration();  // read before the updates end (and delete) the effect
  EXPECT_EQ(UpdatesUntilGone(clouds, 200), duration);
  EXPECT_EQ(waves_.Count("effect\\EF_hit2.wav"), 2);
  EXPECT_EQ(waves_.Count("effect\\EF_hit4.wav"), 1);
}

TEST_F(VelWindStreakTest, CloudStreakLengthsDoNotFollowTheDistance) {
  CVelEffect* clouds = Launch(329);
  clouds->m_offset = Vector3(owner_->m_pos.x + 500.0f, 0.0f, owner_->m_pos.z);
  clouds->OnProcess();
  const CEffectPrim* p = OfKind(clouds, 69).at(0);
  EXPECT_EQ(p->m_textures[0], Tex("effect\\cloud11.tga"));
  for (const PrimSlot& s : p->m_slots) {
    EXPECT_GE(s.radius, 20.0f);
    EXPECT_LE(s.radius, 39.8f + 1e-3f);
    EXPECT_GE(s.age, -19);
    EXPECT_LE(s.age, 0);
    EXPECT_FLOAT_EQ(s.heightMax, 0.25f);
    EXPECT_FLOAT_EQ(s.heights[4], 0.0f);
  }
}

}  // namespace
