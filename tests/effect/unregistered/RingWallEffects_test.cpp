// The ring and wall effects that no effect id launches (the Frigg song ring, the map pillars, the heal
// walls, the magnum break rings and sphere, the glass wall): run through the manager's lists under test
// ids, tick by tick, checking their particles, fades, geometry, end and the particles' return.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "effect/classes/FriggSongEffect.h"
#include "effect/classes/GlassWall.h"
#include "effect/classes/HealSp.h"
#include "effect/classes/MagnumBreak.h"
#include "effect/classes/MappillarEffect.h"
#include "effect/classes/RingWall.h"
#include "support/effect/EffectFixture.h"

namespace {

class RingWallTest : public EffectFixture {
 protected:
  RingWallTest() {
    AddPlayerAt(1, Vector3());
    std::srand(7);
  }

 public:  // the case tables launch through it
  using EffectFixture::Launch;
};

TEST_F(RingWallTest, EachClassTakesItsParticlesLivesItsTimeAndGivesThemBack) {
  struct Row {
    const char* name;
    CEffect* (*launch)(RingWallTest&);
    std::size_t plain;
    int ticks;
  };
  const Row rows[] = {
      {"frigg", [](RingWallTest& t) -> CEffect* { return t.Launch<CFriggSongEffect>(9001); }, 22, 350},
      {"healsp", [](RingWallTest& t) -> CEffect* { return t.Launch<CHealSp>(9002); }, 30, 100},
      {"magnum", [](RingWallTest& t) -> CEffect* { return t.Launch<CMagnumBreak>(9003); }, 70, 30},
      {"glass", [](RingWallTest& t) -> CEffect* { return t.Launch<CGlassWall>(9004); }, 4, 9999},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CEffect* e = row.launch(*this);
    ASSERT_NE(e, nullptr);
    const int id = e->effectId;
    EXPECT_EQ(Pool(kPoolParticle)->MadeCount() - Pool(kPoolParticle)->FreeCount(), row.plain);
    for (int i = 0; i < row.ticks; ++i) manager_->Update();
    EXPECT_EQ(e->frameCount, row.ticks);
    EXPECT_EQ(manager_->FindEffect(0, id), e) << "still listed after its last tick";
    manager_->Update();
    EXPECT_EQ(manager_->FindEffect(0, id), nullptr);
    DrawnQuads();  // destroyed at the end of the frame
    ExpectAllGivenBack();
  }
}

TEST_F(RingWallTest, PoolThatGivesNothingLeavesTheParticlesOut) {
  Pool(kPoolParticle)->SetLimit(0);
  Pool(kPoolSprite)->SetLimit(0);
  CMagnumBreak* m = Launch<CMagnumBreak>(9003);
  CHealSp* h = Launch<CHealSp>(9002);
  CMappillarEffect* p = Launch<CMappillarEffect>(9005);
  ASSERT_TRUE(m && h && p);
  EXPECT_TRUE(m->ringSegments.empty());
  EXPECT_TRUE(h->walls.empty());
  EXPECT_TRUE(p->particles.empty());
  for (int i = 0; i < 10; ++i) manager_->Update();
  EXPECT_TRUE(h->sparks.empty());
  EXPECT_EQ(DrawnQuads(), 0u);
}

TEST_F(RingWallTest, FriggSongPlaysOnlyAsSevenFifteenOnTheFirstTick) {
  Launch<CFriggSongEffect>(9001);
  manager_->Update();
  EXPECT_TRUE(sound_.waves.empty());
  Launch<CFriggSongEffect>(CFriggSongEffect::kSongEffectId);
  EXPECT_TRUE(sound_.waves.empty());
  manager_->Update();
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"effect\\wm_frigg_song.wav"}));
}

TEST_F(RingWallTest, FriggSongRingGrowsIntoAPillarAndSinks) {
  CFriggSongEffect* e = Launch<CFriggSongEffect>(9001);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->particles.size(), 22u);
  EXPECT_EQ(e->duration, 350);
  const CParticle& p = *e->particles[5];
  EXPECT_EQ(p.alpha, 50);
  EXPECT_EQ(p.green, 200);
  EXPECT_EQ(p.renderFlags, 5);
  EXPECT_EQ(p.tags[2], 5);
  auto height = [&] { return p.userData[ringwall::kHeight].f; };
  // Segment 5 spans from 72 to 90 degrees on a circle of radius 2.5, standing straight up 120 units.
  EXPECT_NEAR(p.corners[3].x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.corners[3].z, 2.5f, 1e-4f);
  EXPECT_NEAR(p.corners[1].y, -120.0f, 1e-3f);
  EXPECT_NEAR(p.corners[2].x, 2.5f * std::cos(72.0f * 3.141592f / 180.0f), 1e-4f);
  for (int i = 0; i < 20; ++i) manager_->Update();
  EXPECT_EQ(height(), 1.0f);
  EXPECT_EQ(DrawnQuads(), 20u) << "segments 1 to 20";
  for (int i = 20; i < 111; ++i) manager_->Update();
  EXPECT_NEAR(height(), 120.0f, 1e-3f) << "peak at age 110";
  for (int i = 111; i < 141; ++i) manager_->Update();
  EXPECT_NEAR(height(), 103.92f, 0.01f);
  manager_->Update();
  EXPECT_NEAR(height(), 118.3f, 1e-3f) << "the decay starts from the full radius";
  for (int i = 142; i < 263; ++i) manager_->Update();
  EXPECT_LT(height(), 0.5f);
  EXPECT_NEAR(p.transform.m[4], height() / 100.0f * 1.1f, 1e-5f);
}

TEST_F(RingWallTest, MapPillarRingsRiseInTurnStandAndFlattenWhileTheOwnerLasts) {
  PlacedObject* owner = AddActorAt(77, Vector3(5.0f, 0.0f, 5.0f));
  CMappillarEffect* e = Launch<CMappillarEffect>(9005, 77);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->particles.size(), 88u);
  const CParticle& ring0 = *e->particles[0];
  const CParticle& ring3 = *e->particles[66];
  EXPECT_EQ(ring3.tags[3], 3);
  EXPECT_EQ(ring3.age, 90);
  EXPECT_EQ(ring3.size, 12.5f);
  auto h = [](const CParticle& p) { return p.userData[ringwall::kHeight].f; };
  for (int i = 0; i < 112; ++i) manager_->Update();
  EXPECT_EQ(h(ring0), 0.0f);
  EXPECT_GT(h(ring3), 0.0f) << "ring 3 rises from frame 110";
  owner->MoveTo(Vector3(8.0f, 0.0f, 5.0f));
  for (int i = 112; i < 830; ++i) manager_->Update();
  EXPECT_EQ(ring0.position.x, 8.0f) << "the rings follow the owner";
  EXPECT_EQ(h(ring3), 0.0f) << "ring 3 flat from frame 829";
  EXPECT_GT(h(ring0), 0.0f);
  for (int i = 830; i < 920; ++i) manager_->Update();
  EXPECT_EQ(h(ring0), 0.0f) << "ring 0 flat from frame 919";
  EXPECT_EQ(manager_->FindEffect(77, 9005), e);
  world_.ClearObjects();
  AddPlayerAt(1, Vector3());
  manager_->Update();
  DrawnQuads();
  ExpectAllGivenBack();
}

TEST_F(RingWallTest, HealWallsFadeInAndOutAndTheSparklesFollowThemAtTheEnd) {
  CHealSp* e = Launch<CHealSp>(9002);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->walls.size(), 30u);
  const CParticle& outer = *e->walls[29];
  EXPECT_EQ(outer.size, 35.0f);
  manager_->Update();
  EXPECT_EQ(e->sparks.size(), 1u) << "a sparkle every even frame";
  manager_->Update();
  EXPECT_EQ(e->sparks.size(), 1u);
  manager_->Update();
  EXPECT_EQ(e->sparks.size(), 2u);
  EXPECT_EQ(e->sparks.front()->alpha, 254);
  for (int i = 3; i < 30; ++i) manager_->Update();
  EXPECT_EQ(outer.alpha, 60) << "2.0 a tick for 30 ticks";
  EXPECT_EQ(e->sparks.size(), 15u) << "a sparkle lives 30 ticks";
  const CSpriteParticle* s = e->sparks.back();
  for (int i = 30; i < 80; ++i) manager_->Update();
  EXPECT_EQ(outer.alpha, 64);
  EXPECT_NE(s, e->sparks.front());
  manager_->Update();
  EXPECT_EQ(e->wallAlpha, 60) << "-64 / 20 a tick from frame 80";
  for (const CSpriteParticle* sp : e->sparks) EXPECT_EQ(sp->alpha, 60);
  // Every wall segment is drawn (the sparkles' sprite files do not exist here).
  EXPECT_EQ(DrawnQuads(), 30u);
  for (int i = 81; i < 99; ++i) manager_->Update();
  EXPECT_LE(e->wallAlpha, 3);
}

TEST_F(RingWallTest, HealSparkleClimbsAndFadesOverItsLastTenTicks) {
  CHealSp* e = Launch<CHealSp>(9002);
  manager_->Update();
  const CSpriteParticle* s = e->sparks.front();
  const float y0 = s->position.y;
  for (int i = 0; i < 19; ++i) manager_->Update();
  EXPECT_LT(s->position.y, y0) << "it climbs";
  EXPECT_EQ(s->alpha, 254);
  const float dx = s->position.x, dz = s->position.z;
  EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), 6.0f, 1e-3f);
  manager_->Update();
  EXPECT_EQ(s->alpha, 228) << "254 - 25.4";
  for (int i = 0; i < 9; ++i) manager_->Update();
  EXPECT_EQ(e->sparks.front(), s);
  EXPECT_LE(s->alpha, 1);
  manager_->Update();
  EXPECT_NE(e->sparks.front(), s) << "given back after 30 ticks";
}

TEST_F(RingWallTest, MagnumBreakAlphaClimbsBySixteenAndFallsBySixteen) {
  CMagnumBreak* e = Launch<CMagnumBreak>(9003);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->ringSegments.size(), 20u);
  ASSERT_EQ(e->domePatches.size(), 50u);
  EXPECT_EQ(e->ringSegments[0]->renderFlags, 513);
  const CParticle& ring = *e->ringSegments[3];
  for (int f = 0; f < 30; ++f) {
    const int before = e->sharedAlpha;
    manager_->Update();
    EXPECT_EQ(ring.alpha, before) << "the particles take the previous tick's alpha, frame " << f;
    EXPECT_EQ(e->sharedAlpha, f < 15 ? (f + 1) * 16 : 240 - (f - 14) * 16) << f;
  }
  EXPECT_EQ(e->sharedAlpha, 0);
  EXPECT_EQ(ring.size, 12.0f) << "the width stops at 12";
  EXPECT_GT(ring.userData[4].f, 12.0f);
}

TEST_F(RingWallTest, MagnumBreakSpherePatchesLieOnTheSphere) {
  CMagnumBreak* e = Launch<CMagnumBreak>(9003);
  for (int i = 0; i < 10; ++i) manager_->Update();
  CParticle& patch = *e->domePatches[23];  // pitch -18, yaw 108
  EXPECT_EQ(patch.tags[3], -18);
  EXPECT_EQ(patch.tags[2], 108);
  CMagnumBreak::BuildDomePatch(patch);
  for (const TLVertex& c : patch.corners)
    EXPECT_NEAR(std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z), patch.size, 1e-3f);
  EXPECT_GT(patch.size, 0.0f);
  EXPECT_EQ(DrawnQuads(), 70u);
}

TEST_F(RingWallTest, GlassWallPanelsFadeInBobAndStayWhereLaunched) {
  PlacedObject* owner = AddActorAt(88, Vector3(10.0f, 0.0f, 0.0f));
  CGlassWall* e = Launch<CGlassWall>(9004, 88, Vector3(10.0f, 0.0f, 0.0f));
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->panels.size(), 4u);
  const CParticle& p = *e->panels[2];
  EXPECT_EQ(p.size, 2.6f);
  for (int i = 0; i < 6; ++i) {
    manager_->Update();
    EXPECT_EQ(p.alpha, 30 * (i + 1));
  }
  manager_->Update();
  EXPECT_EQ(p.alpha, 180);
  owner->MoveTo(Vector3(40.0f, 0.0f, 0.0f));
  float lowest = 100.0f, highest = 0.0f;
  for (int i = 7; i < 200; ++i) {
    manager_->Update();
    lowest = std::min(lowest, p.userData[5].f);
    highest = std::max(highest, p.userData[5].f);
  }
  EXPECT_FLOAT_EQ(lowest, 27.75f);
  EXPECT_FLOAT_EQ(highest, 40.25f);
  EXPECT_FLOAT_EQ(p.transform.m[9], 13.0f) << "the launch position plus the panel's offset";
  EXPECT_EQ(DrawnQuads(), 4u);
}

TEST_F(RingWallTest, GlassWallDrivesItsOwnStrChildThatStaysUnlistedAndIsGivenBack) {
  AddActorAt(88, Vector3(10.0f, 0.0f, 0.0f));
  CGlassWall* e = Launch<CGlassWall>(9004, 88, Vector3(10.0f, 0.0f, 5.0f));
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->strEffect, nullptr) << "the child .str animation is made at Init";
  const CEffect& child = *e->strEffect;
  EXPECT_EQ(child.effectId, 9004);
  EXPECT_EQ(child.ownerId, 88);
  EXPECT_FLOAT_EQ(child.position.x, 10.0f);
  EXPECT_FLOAT_EQ(child.position.z, 5.0f);
  EXPECT_EQ(Pool(kPoolStr)->MadeCount() - Pool(kPoolStr)->FreeCount(), 1u) << "the child's one particle";
  for (int i = 0; i < 10; ++i) manager_->Update();
  EXPECT_EQ(child.frameCount, 0) << "only the glass wall drives the child";
  manager_->StopEffect(88, 9004);
  manager_->Update();
  DrawnQuads();
  ExpectAllGivenBack();
}

}  // namespace
