// Tubes and beams: the beam that shoots to its target actor in 15 ticks and stops when the target
// goes, the pillar's sides and steady alpha, the straight beam's end point and the bouncing trail's
// history and hops.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class TubeKindsTest : public PrimFixture {
 protected:
  TubeKindsTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int alpha = 100) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.heightMax = 1.0f;
    return s;
  }
};

TEST_F(TubeKindsTest, BeamReachesItsTargetAtTick15AndStopsWhenItGoes) {
  PlacedObject* target = AddActorAt(77, Vector3(0.0f, 0.0f, 30.0f));
  CEffectPrim* p = Spawn(38);
  PrimSlot& s = Slot(p, 0);
  s.heights[0] = 77.0f;
  s.heights[4] = 2.0f;
  for (int i = 0; i < 15; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.corners[3].z, 30.0f);
  EXPECT_FLOAT_EQ(s.corners[3].y, -8.0f);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 40u);  // two passes of ten sides
  float x, y, rhw;
  renderer_.ProjectPoint(Vector3(0.0f, -8.0f + 1.0f * 0.0f, 30.0f + 0.0f), camera_, x, y, rhw);
  // The end ring is centred on the target: its first point lies one unit from it.
  const TLVertex& atEnd = p->m_triangles[0].v[2];
  EXPECT_NEAR(atEnd.rhw, rhw, 1e-3f);
  target->MoveTo(Vector3(10.0f, 0.0f, 30.0f));
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.corners[3].x, 10.0f);  // follows the moving target
  renderer_.ResetRenderLists();
  world_.RemoveActor(77);
  p->OnProcess();
  EXPECT_EQ(s.active, 0);
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(TubeKindsTest, BeamWithoutTargetNeverDraws) {
  CEffectPrim* p = Spawn(38);
  Slot(p, 0);
  p->OnProcess();
  EXPECT_EQ(p->m_slots[0].active, 0);
  EXPECT_EQ(p->m_slots[0].alpha, 0);
}

TEST_F(TubeKindsTest, PillarHasFiveSidesAndPlainColoursKeepTheirAlpha) {
  CEffectPrim* p = Spawn(66);
  PrimSlot& s = Slot(p, 0);
  s.pointFlags[0] = 10;
  s.corners[3] = Vector3(0.0f, -50.0f, 0.0f);
  for (int i = 0; i < 200; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 100);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 10u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x64E6FFE6u);
}

TEST_F(TubeKindsTest, StraightBeamEndsAtItsLengthAlongItsHeading) {
  CEffectPrim* p = Spawn(69);
  PrimSlot& s = Slot(p, 0);
  s.startAngle = 90;
  s.radius = 40.0f;
  s.corners[0] = Vector3(5.0f, 0.0f, 5.0f);
  p->OnProcess();
  EXPECT_NEAR(s.corners[1].x, 5.0f, 1e-4f);
  EXPECT_NEAR(s.corners[1].z, 45.0f, 1e-4f);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 20u);              // two passes of five sides
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);   // the inner pass blended
  EXPECT_EQ(p->m_triangles[10].destBlend, 2u);  // the outer pass additive
}

TEST_F(TubeKindsTest, TrailKeepsItsHistoryOfHops) {
  CEffectPrim* p = Spawn(70);
  PrimSlot& s = Slot(p, 0);
  s.radius = 10.0f;
  for (int i = 0; i < 19; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[20], 0.0f);  // not yet reached by the history
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[20], 8.0f);  // the first tick's angle
  for (int i = 0; i < 5; ++i) p->OnProcess();
  EXPECT_EQ(s.pointFlags[0], 1);  // 25 × 8 = 200: the second hop
  EXPECT_FLOAT_EQ(s.heights[0], 20.0f);
  EXPECT_FLOAT_EQ(s.heights[1], 20.0f);
  p->Render(camera_);
  EXPECT_GT(Filed(1).size(), 0u);
}

}  // namespace
