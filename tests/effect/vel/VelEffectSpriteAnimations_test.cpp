// The sprite animations on one primitive: the styles of the sprite effect and the values each sets,
// the late style of the triple action, the actions that follow the facing angle and turn with the
// camera, the fireworks' sound at the listener, the rewind, and the demonstration sprite.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

#define VEL_TEST_EFFECT_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"  // "이팩트\"

class VelSpriteAnimationTest : public VelFixture {
 protected:
  // Launches the effect toward a target point and runs `updates` of its updates.
  CVelEffect* Run(int id, int updates, const Vector3& target = Vector3(60.0f, 0.0f, 20.0f)) {
    CVelEffect* e = Launch(id);
    e->m_offset = target;
    for (int i = 0; i < updates; ++i) e->OnProcess();
    return e;
  }
  // Mounts a sprite and action file by their name without extension.
  void AddSprite(const std::string& name) {
    AddFile(name + ".spr", MakeSpr({{4, 4}}));
    AddFile(name + ".act", MakeLayers({Layer(0)}, 8));
  }
};

TEST_F(VelSpriteAnimationTest, StylesSetTheirValues) {
  constexpr int kNone = -1;
  const struct {
    int id;
    int blend, flags, delay, loop;
    float anchorY, alpha;
    int action, motion;
  } cases[] = {
      // Item icons and the castling: only the common values, no action.
      {570, 513, 0x200, 2, 0, 0.0f, 254.0f, 0, 0},
      {576, 513, 0x200, 2, 0, 0.0f, 254.0f, 0, 0},
      {583, 513, 0, 3, 0, 0.0f, 220.0f, 0, 0},
      {586, 513, 0x200, 4, 1, 0.0f, 254.0f, 0, 0},
      {631, 1, 0x200, 6, 0, -6.0f, 254.0f, 0, 1},
      {633, 513, 0x200, 2, 0, -6.0f, 254.0f, 0, 1},
      // The spheres and traps lie on the ground and loop.
      {638, 1, 0x200, 2, 1, -1.0f, 254.0f, 0, 1},
      {1120, 1, 0x200, 2, 1, -1.0f, 254.0f, 0, 1},
      {743, 1, 0x200, 2, 1, -1.0f, 254.0f, 0, 1},
      {739, 1, 0x200, 2, 1, -1.0f, 254.0f, 0, 1},
      {643, 513, 0x200, 4, 0, 0.0f, 254.0f, 0, 1},
      {644, 513, 0x200, 2, 0, 0.0f, 254.0f, 0, 1},
      {919, 5, 0, 6, 1, -1.0f, 255.0f, kNone, 1},
      {1610, 5, 0, 6, 1, -1.0f, 255.0f, kNone, 1},
      {947, 513, 0x200, 2, 1, 0.0f, 254.0f, 0, 0},
      {958, 513, 0x200, 2, 1, 0.0f, 254.0f, 0, 0},
      {961, 513, 0x200, 4, 1, 0.0f, 254.0f, 0, 0},
      {962, 513, 0x200, 4, 0, 0.0f, 254.0f, 0, 0},
      {1026, 1, 0x200, 10, 1, -1.0f, 254.0f, 0, 0},
      {1028, 1, 0x200, 10, 0, -1.0f, 254.0f, 0, 1},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 3);
    const auto ps = OfKind(e, 5);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_EQ(p->m_duration, e->m_duration) << c.id;
    EXPECT_EQ(p->m_blend, c.blend) << c.id;
    EXPECT_EQ(p->m_flags, c.flags) << c.id;
    EXPECT_EQ(p->m_frameDelay, c.delay) << c.id;
    EXPECT_EQ(p->m_loop, c.loop) << c.id;
    EXPECT_FLOAT_EQ(p->m_anchorOffset.y, c.anchorY) << c.id;
    EXPECT_FLOAT_EQ(p->m_alpha, c.alpha) << c.id;
    EXPECT_FLOAT_EQ(p->m_alphaSpeed, 0.0f) << c.id;
    if (c.action != kNone) {
      EXPECT_EQ(p->m_curAction, c.action) << c.id;
    }
    EXPECT_EQ(p->m_motionType, c.motion) << c.id;
  }
}

TEST_F(VelSpriteAnimationTest, SpritesComeFromTheEffectOrMonsterFolder) {
  AddSprite(VEL_TEST_EFFECT_FOLDER "m_ef01");
  AddSprite("\xB8\xF3\xBD\xBA\xC5\xCD\\breeze");  // "몬스터\breeze"
  MountFiles();
  CVelEffect* fire = Run(583, 1);
  const auto f = OfKind(fire, 5);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NE(f[0]->GetSprRes(), nullptr);
  EXPECT_NE(f[0]->GetActRes(), nullptr);
  EXPECT_EQ(waves_.Count("effect\\ef_firehit.wav"), 1);
  // 921 plays the breeze twice: the second faster and with action 4.
  CVelEffect* breeze = Run(921, 1);
  const auto b = OfKind(breeze, 5);
  ASSERT_EQ(b.size(), 2u);
  for (CEffectPrim* p : b) {
    EXPECT_NE(p->GetSprRes(), nullptr);
    EXPECT_EQ(p->m_blend, 5);
    EXPECT_FLOAT_EQ(p->m_size, 2.5f);
    EXPECT_EQ(p->m_red, 155);
    EXPECT_FLOAT_EQ(p->m_alpha, 205.0f);
  }
  EXPECT_EQ(b[0]->m_frameDelay, 3);
  EXPECT_EQ(b[0]->m_curAction, 0);
  EXPECT_EQ(b[1]->m_frameDelay, 2);
  EXPECT_EQ(b[1]->m_curAction, 4);
  // A sprite that is not there leaves the primitive without one.
  CVelEffect* castling = Run(570, 1);
  const auto c = OfKind(castling, 5);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0]->GetSprRes(), nullptr);
}

TEST_F(VelSpriteAnimationTest, TripleActionWaitsForFrameThirty) {
  CVelEffect* e = Run(648, 30);
  EXPECT_TRUE(OfKind(e, 5).empty());
  e->OnProcess();
  ASSERT_EQ(OfKind(e, 5).size(), 1u);
  e->OnProcess();
  EXPECT_EQ(OfKind(e, 5).size(), 1u);
}

TEST_F(VelSpriteAnimationTest, ActionsFollowTheFacingAngleAndTheCamera) {
  // The owner stands at (10, 0, 20); the target lies along +x, so the heading from it is 180 degrees.
  const struct {
    int id;
    float longitude;
    int action;
  } cases[] = {
      {584, 0.0f, 2},  {584, 90.0f, 1},  {584, -90.0f, 3}, {584, 180.0f, 0},  {645, 0.0f, 4},
      {645, 90.0f, 2}, {645, 180.0f, 0}, {645, -90.0f, 6}, {267, -135.0f, 2}, {267, 120.0f, 3},
      {267, 0.0f, 0},  {607, -10.0f, 1}, {606, 450.0f, 3}, {723, -180.0f, 2},
  };
  for (const auto& c : cases) {
    view_.longitude = c.longitude;
    CVelEffect* e = Run(c.id, 1);
    const auto ps = OfKind(e, c.id == 584 || c.id == 645 ? 5 : 46);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    EXPECT_EQ(ps[0]->m_curAction, c.action) << c.id << " at " << c.longitude;
    EXPECT_EQ(ps[0]->m_motionType, 1) << c.id;
  }
}

TEST_F(VelSpriteAnimationTest, FacingSpritesByStyle) {
  const struct {
    int id;
    float size, alpha;
    int delay, loop, flags;
    bool sound;
  } cases[] = {
      {267, 2.5f, 200.0f, 2, 1, 0, true},
      {607, 1.0f, 254.0f, 6, 0, 0x200, false},
      {606, 1.0f, 254.0f, 6, 0, 0x200, false},
      {723, 1.0f, 254.0f, 6, 0, 0x200, false},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Run(c.id, 5);
    const auto ps = OfKind(e, 46);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_EQ(p->m_blend, 513) << c.id;
    EXPECT_FLOAT_EQ(p->m_size, c.size) << c.id;
    EXPECT_FLOAT_EQ(p->m_alpha, c.alpha) << c.id;
    EXPECT_EQ(p->m_frameDelay, c.delay) << c.id;
    EXPECT_EQ(p->m_loop, c.loop) << c.id;
    EXPECT_EQ(p->m_flags, c.flags) << c.id;
    EXPECT_EQ(p->m_slots[0].active, 1);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(p->m_slots[k].active, 0) << c.id;
    EXPECT_EQ(waves_.Count("effect\\mon_\xC4\xA7\xC5\xF5\xB0\xE6.wav"), c.sound ? 1 : 0) << c.id;
  }
}

TEST_F(VelSpriteAnimationTest, FireworksAndSoulSoundsPlayAtTheListener) {
  const struct {
    int id;
    const char* wave;
  } cases[] = {
      {682, "effect\\itempokjuk.wav"},
      {686, "effect\\itempokjuk.wav"},
      {729, "effect\\t_\xBF\xA1\xB3\xCA\xC1\xF6\xB9\xE6\xC3\xE2.wav"},
      {730, "effect\\\xB8\xC5\xC1\xF7 \xC5\xA9\xB7\xA1\xBD\xAC.wav"},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Run(c.id, 4);
    ASSERT_EQ(OfKind(e, 5).size(), 1u) << c.id;
    ASSERT_EQ(waves_.placed.size(), 1u) << c.id;
    EXPECT_EQ(waves_.placed[0].name, c.wave);
    EXPECT_FLOAT_EQ(waves_.placed[0].x, 0.0f) << c.id;
    EXPECT_FLOAT_EQ(waves_.placed[0].z, 0.0f) << c.id;
  }
  // The blood lust's sound plays at the effect, on the owner at (10, 0, 20).
  waves_.placed.clear();
  Run(571, 1);
  ASSERT_EQ(waves_.placed.size(), 1u);
  EXPECT_EQ(waves_.placed[0].name, "effect\\h_blood_lust.wav");
  EXPECT_FLOAT_EQ(waves_.placed[0].x, 10.0f);
}

TEST_F(VelSpriteAnimationTest, RandomStylesStayInTheirRanges) {
  std::set<int> shadowActions, treeActions;
  for (int i = 0; i < 24; ++i) {
    const auto shadow = OfKind(Run(630, 1), 5);
    ASSERT_EQ(shadow.size(), 1u);
    shadowActions.insert(shadow[0]->m_curAction);
    const auto fire = OfKind(Run(634, 1), 5);
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_GE(fire[0]->m_frameDelay, 3);
    EXPECT_LE(fire[0]->m_frameDelay, 7);
    const auto tree = OfKind(Run(912, 1), 5);
    ASSERT_EQ(tree.size(), 1u);
    const CEffectPrim* t = tree[0];
    EXPECT_GE(t->m_frameDelay, 8);
    EXPECT_LE(t->m_frameDelay, 10);
    EXPECT_GE(t->m_alpha, 70.0f);
    EXPECT_LE(t->m_alpha, 140.0f);
    EXPECT_GE(t->m_size, 0.4f - 1e-6f);
    EXPECT_LE(t->m_size, 0.8f + 1e-6f);
    EXPECT_EQ(t->m_green, 255);
    EXPECT_EQ(t->m_red, 85);
    treeActions.insert(t->m_curAction);
  }
  EXPECT_EQ(shadowActions, (std::set<int>{0, 4}));
  for (const int a : treeActions) {
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 8);
  }
  EXPECT_GT(treeActions.size(), 2u);
}

TEST_F(VelSpriteAnimationTest, RandomActionsFollowTheParityOfTheirNumber) {
  // The shadow cut and the fog cut take their other action on an even number, the stapo on an odd one.
  const struct { int id, evenAction, oddAction; } cases[] = {{630, 4, 0}, {632, 2, 0}, {797, 0, 7}};
  for (const auto& c : cases) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << "id " << c.id << " seed " << seed);
      CVelEffect* e = Launch(c.id);
      std::srand(seed);
      const bool even = std::rand() % 2 == 0;
      std::srand(seed);
      e->OnProcess();
      const auto sprites = OfKind(e, 5);
      ASSERT_EQ(sprites.size(), 1u);
      EXPECT_EQ(sprites[0]->m_curAction, even ? c.evenAction : c.oddAction);
    }
  }
}

TEST_F(VelSpriteAnimationTest, FollowsTheOwnerAndSpawnsAgainAfterTheRewind) {
  CVelEffect* e = Run(577, 2);
  owner_->m_pos = Vector3(-30.0f, 0.0f, 5.0f);
  e->OnProcess();
  EXPECT_FLOAT_EQ(e->m_pos.x, -30.0f);
  EXPECT_EQ(OfKind(e, 5).size(), 1u);
  e->SetDuration(99999999);
  e->m_frame = 99999998;
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(OfKind(e, 5).size(), 2u);
}

TEST_F(VelSpriteAnimationTest, DemonstrationSpriteStaysWhereItStarted) {
  CVelEffect* e = Launch(302);
  e->OnProcess();
  owner_->m_pos = Vector3(-30.0f, 0.0f, 5.0f);
  for (int i = 0; i < 3; ++i) e->OnProcess();
  EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f);
  const auto ps = OfKind(e, 51);
  ASSERT_EQ(ps.size(), 1u);
  const CEffectPrim* p = ps[0];
  EXPECT_EQ(p->m_blend, 1);
  EXPECT_FLOAT_EQ(p->m_size, 1.2f);
  EXPECT_FLOAT_EQ(p->m_alpha, 200.0f);
  EXPECT_EQ(p->m_frameDelay, 4);
  EXPECT_EQ(p->m_motionType, 0);
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].x, 10.0f);
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].y, -1.0f);
  EXPECT_EQ(p->m_slots[0].pointFlags[4], 0);
}

#undef VEL_TEST_EFFECT_FOLDER

}  // namespace
