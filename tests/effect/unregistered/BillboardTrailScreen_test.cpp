// The billboard, trail and screen effects that no effect id launches (the bind trap decal, the fortune
// kiss and rich man pictures, the hit lines, the bash flash), run through the manager's lists under test
// ids.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "effect/EffectFunctions.h"
#include "effect/classes/Bash.h"
#include "effect/classes/BindTrapEffect.h"
#include "effect/classes/FloatingPicture.h"
#include "effect/classes/FortuneKiss.h"
#include "effect/classes/HitLineEffect.h"
#include "effect/classes/RichManKim.h"
#include "support/effect/EffectFixture.h"

namespace {

class BillboardTest : public EffectFixture {
 protected:
  BillboardTest() {
    AddPlayerAt(1, Vector3());
    std::srand(11);
  }
  // Distinct quads filed in one drawn frame: a face filed twice from one quad would show only its last
  // corners.
  std::size_t DistinctQuads() {
    manager_->Render(view_.viewMatrix);
    std::set<const RenderPrimitive*> seen;
    for (int l = 0; l < kRenderListCount; ++l)
      for (const RenderPrimitive* q : renderer_.ListPrimitives(static_cast<RenderListId>(l))) seen.insert(q);
    renderer_.DrawScene();
    return seen.size();
  }
};

TEST_F(BillboardTest, BindTrapDecalSizeFollowsTheIdAndOtherIdsDrawNothing) {
  struct Case {
    int id;
    std::size_t count;
    float size;
  };
  const Case cases[] = {{1069, 1, 9.0f}, {1070, 1, 15.0f}, {1071, 1, 21.0f}, {1072, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    AddActorAt(500, Vector3());
    CBindTrapEffect* e = Launch<CBindTrapEffect>(c.id, 500);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->particles.size(), c.count);
    for (int i = 0; i < 100; ++i) manager_->Update();
    EXPECT_EQ(DrawnQuads(), c.count);
    if (c.count) {
      EXPECT_EQ(e->particles[0]->size, c.size);
      // Flat on the ground: the unit quad's top corner lies at y 0 after the transform, at the size.
      const Vector3 top = e->particles[0]->transform.TransformPoint(Vector3(1.0f, 1.0f, 1.0f));
      EXPECT_NEAR(top.y, -1.0f, 1e-4f);
    }
    EXPECT_EQ(manager_->FindEffect(500, c.id), e) << "lives while its owner does";
    world_.ClearObjects();
    AddPlayerAt(1, Vector3());
    manager_->Update();
    DrawnQuads();
    ExpectAllGivenBack();
  }
}

TEST_F(BillboardTest, FloatingPicturesBobAroundTheirStartLift) {
  struct Case {
    const char* name;
    int id;
    int alpha;
    int grey;
    float width;
    float swing;  // about 57 x A
  };
  const Case cases[] = {{"kiss", 293, 255, 255, 10.0f, 2.9f}, {"pocket", 279, 200, 200, 2.0f, 4.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CEffect* e = c.id == 293 ? static_cast<CEffect*>(Launch<CFortuneKiss>(c.id))
                             : static_cast<CEffect*>(Launch<CRichManKim>(c.id));
    ASSERT_NE(e, nullptr);
    CParticle* p = c.id == 293 ? static_cast<CFortuneKiss*>(e)->particles.at(0)
                               : static_cast<CRichManKim*>(e)->particles.at(0);
    EXPECT_EQ(p->alpha, c.alpha);
    EXPECT_EQ(p->red, c.grey);
    const float start = p->userData[floatpic::kLift].f;
    EXPECT_LE(start, -5.0f);
    EXPECT_GE(start, -9.0f);
    float lo = start, hi = start, wlo = 100.0f, whi = 0.0f;
    for (int i = 0; i < 361; ++i) {
      manager_->Update();
      lo = std::min(lo, p->userData[floatpic::kLift].f);
      hi = std::max(hi, p->userData[floatpic::kLift].f);
      const float width = std::fabs(p->transform.m[0]);
      wlo = std::min(wlo, width);
      whi = std::max(whi, width);
    }
    EXPECT_NEAR(hi - lo, 2.0f * c.swing, 0.3f);
    EXPECT_GT(whi, wlo);
    EXPECT_NEAR((whi + wlo) / 2.0f, c.width, 1.0f);
    EXPECT_NEAR(p->transform.m[10], p->userData[floatpic::kLift].f, 1e-5f) << "lifted";
    EXPECT_EQ(DrawnQuads(), 1u);
    manager_->StopEffect(0, c.id);
    DrawnQuads();
    ExpectAllGivenBack();
  }
}

TEST_F(BillboardTest, HitLinesStartLateFadeFromTheTailAndAreDarkByFrame95) {
  CHitLineEffect* e = Launch<CHitLineEffect>(9010);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->particles.size(), 320u);
  int latest = 0;
  for (const CParticle* p : e->particles) {
    EXPECT_LE(p->age, 0);
    EXPECT_GE(p->age, -25);
    latest = std::max(latest, -p->age);
  }
  EXPECT_EQ(DrawnQuads(), 0u) << "nothing before a trail starts";
  for (int i = 0; i < 40; ++i) manager_->Update();
  EXPECT_GT(DrawnQuads(), 0u);
  // The head never goes farther than 93.3 units.
  for (const CHitLineEffect::Segment& s : e->segments) {
    const Vector3 head = CHitLineEffect::TrailPoint(s, 0);
    EXPECT_LE(std::sqrt(head.x * head.x + head.z * head.z), 93.4f);
  }
  for (int i = 40; i < 95; ++i) manager_->Update();
  EXPECT_EQ(DrawnQuads(), 0u) << "every trail dark by frame 95";
  for (const CHitLineEffect::Segment& s : e->segments) EXPECT_EQ(s.intensity, 0);
  for (int i = 95; i < 200; ++i) manager_->Update();
  EXPECT_EQ(manager_->FindEffect(0, 9010), e) << "lives to frame 200";
  manager_->Update();
  DrawnQuads();
  ExpectAllGivenBack();
}

TEST_F(BillboardTest, HitLineSegmentIsATubeOfThreeFacesThatFadesFromTheTail) {
  CHitLineEffect* e = Launch<CHitLineEffect>(9010);
  for (CParticle* p : e->particles) p->age = 1;  // every trail starts now
  for (CHitLineEffect::Segment& s : e->segments) s.intensity = 100;
  for (int i = 0; i < 30; ++i) manager_->Update();
  // Segment c shows while 100 - 5c > 0: segments 0 to 19 are all lit at intensity 100 (c < 20).
  EXPECT_EQ(DrawnQuads(), 320u * 3u);
  EXPECT_EQ(DistinctQuads(), 320u * 3u) << "each face from a quad of its own";
  for (CHitLineEffect::Segment& s : e->segments) s.intensity = 50;  // segments 10 to 19 go dark
  EXPECT_EQ(DrawnQuads(), 160u * 3u);
  const CParticle& seg = *e->particles[3];
  EXPECT_EQ(seg.alpha, 50 - 15);
  EXPECT_EQ(seg.blue, 7 * 3 + 10);
}

TEST_F(BillboardTest, BashWedgesAndSpikesRiseAndFallByTheirWholeSteps) {
  CBash* e = Launch<CBash>(9011);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->discWedges.size(), 10u);
  ASSERT_EQ(e->sparks.size(), 20u);
  const CParticle& wedge = *e->discWedges[0];
  const CParticle& spike = *e->sparks[0];
  const int wedgeAt[] = {28, 56, 84, 112, 140, 168, 170};
  for (int f = 0; f < 7; ++f) {
    manager_->Update();
    EXPECT_EQ(wedge.alpha, wedgeAt[f]) << f;
  }
  for (int f = 7; f < 10; ++f) manager_->Update();
  EXPECT_EQ(spike.alpha, 200) << "200 at frame 9";
  for (int f = 10; f < 30; ++f) manager_->Update();
  EXPECT_EQ(spike.alpha, 200 - 3 * 15) << "falls by 15 from frame 27";
  EXPECT_EQ(wedge.alpha, 170);
  manager_->Update();
  EXPECT_EQ(wedge.alpha, 153) << "falls by 17 from frame 30";
  for (int f = 31; f < 40; ++f) manager_->Update();
  EXPECT_EQ(wedge.alpha, 0);
  EXPECT_EQ(spike.alpha, 5);
  // Flat on the screen, centred 40 pixels above the projected point.
  EXPECT_EQ(DrawnQuads(), 30u);
  EXPECT_EQ(e->discWedges[0]->quad.quad[2].x, e->centerX);
  EXPECT_EQ(e->discWedges[0]->quad.quad[2].y, e->centerY);
  EXPECT_NEAR(e->discWedges[0]->quad.quad[0].x, e->centerX + 100.0f, 1e-3f);
  float projected[4] = {};
  renderer_.ProjectVertex(Vector3(), view_.viewMatrix, projected);
  EXPECT_FLOAT_EQ(e->centerY, projected[1] - 40.0f);
  manager_->Update();
  DrawnQuads();
  ExpectAllGivenBack();
}

// The running game with its simplified-effects switch on.
class SimplifiedGameMode : public RecordingActorGameMode {
 public:
  bool SimplifiedEffects() override { return true; }
};

TEST_F(BillboardTest, BashDrawsTenSpikesWithSimplifiedEffects) {
  SimplifiedGameMode simplified;
  simplified.view = game_.view;
  simplified.world = game_.world;
  world_.gameMode = &simplified;
  SetGameModeLink(&simplified);
  CBash* e = Launch<CBash>(9011);
  EXPECT_EQ(e->sparks.size(), 10u);
  manager_->Clear();
  renderer_.DrawScene();
  world_.gameMode = &game_;
  SetGameModeLink(&game_);
}

}  // namespace
