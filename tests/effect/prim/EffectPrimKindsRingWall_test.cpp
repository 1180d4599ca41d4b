// Ring walls: the band of quads RenderKind23 files for each active slot (its points round the circle,
// closing, lifted feet, hidden and degenerate arcs, texture columns) and the animations of the ring
// kinds that their spawners rely on (arches growing, restarts, slots switched off, colour cycling).
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class RingWallTest : public PrimFixture {
 protected:
  RingWallTest() { owner_.position = Vector3(); }
  // A ring in slot k: full circle, radius 10, upright, height 5 at every point.
  static void Ring(CEffectPrim* p, int k, int arc = 360, int start = 0) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.arc = static_cast<std::int16_t>(arc);
    s.startAngle = static_cast<std::int16_t>(start);
    s.radius = 10.0f;
    s.tilt = 90;
    s.alpha = 200;
    s.heightMax = 5.0f;
    for (float& h : s.heights) h = 5.0f;
  }
  // The screen position of a world point.
  Vector3 Screen(const Vector3& p) const {
    float xyzw[4];
    renderer_.ProjectVertex(p, camera_, xyzw);
    return Vector3(xyzw[0], xyzw[1], xyzw[3]);
  }
};

TEST_F(RingWallTest, FullRingIsTwentyQuadsAndHiddenOrDegenerateArcsDrawNothing) {
  CEffectPrim* p = Spawn(23);
  Ring(p, 0);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 40u);
  renderer_.ResetRenderLists();
  for (int k = 1; k < 4; ++k) Ring(p, k);
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 160u);
  renderer_.ResetRenderLists();
  for (int k = 0; k < 4; ++k) p->m_slots[k].active = 0;
  Ring(p, 0, -1);
  Ring(p, 1, 10);  // no whole step: nothing
  Ring(p, 2);
  p->m_slots[2].active = 2;  // only 1 means active
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(RingWallTest, FullRingClosesAtItsStartAngle) {
  CEffectPrim* p = Spawn(23);
  Ring(p, 0, 360, 350);
  p->Render(camera_);
  const PrimTriangle* t = p->m_triangles;
  // First quad's first foot at 350 degrees, the second point at 8; the last quad's second foot at
  // 350 again.
  const Vector3 at350 = Screen(Vector3(10.0f * CosDeg(350), 0.0f, 10.0f * SinDeg(350)));
  const Vector3 at8 = Screen(Vector3(10.0f * CosDeg(8), 0.0f, 10.0f * SinDeg(8)));
  EXPECT_FLOAT_EQ(t[0].v[0].x, at350.x);
  EXPECT_FLOAT_EQ(t[0].v[1].x, at8.x);
  EXPECT_FLOAT_EQ(t[38].v[1].x, at350.x);
  EXPECT_FLOAT_EQ(t[38].v[1].y, at350.y);
  // Segment s shows texture column s - 1: the last one column 19.
  EXPECT_FLOAT_EQ(t[38].v[0].u, 19.0f / 21.0f);
  // The foot edge at the top of the v range, the top edge at v 0.
  EXPECT_FLOAT_EQ(t[0].v[0].v, 1.0f);
  EXPECT_FLOAT_EQ(t[0].v[2].v, 0.0f);
}

TEST_F(RingWallTest, MarkedHeightsLiftTheFoot) {
  struct Case {
    float heightMax;
    float foot;
  };
  for (const Case& c : {Case{6.0f, 0.0f}, Case{6.001f, -2.0f}, Case{24.001f, -1.0f}}) {
    CEffectPrim* p = Spawn(23);
    Ring(p, 0);
    p->m_slots[0].heightMax = c.heightMax;
    p->Render(camera_);
    const Vector3 foot = Screen(Vector3(10.0f, c.foot, 0.0f));
    EXPECT_FLOAT_EQ(p->m_triangles[0].v[0].y, foot.y) << c.heightMax;
    // The wall rises 5 above its foot.
    EXPECT_FLOAT_EQ(p->m_triangles[0].v[2].y,
                    Screen(Vector3(10.0f * CosDeg(18), c.foot - 5.0f, 10.0f * SinDeg(18))).y);
    renderer_.ResetRenderLists();
  }
}

TEST_F(RingWallTest, ArchGrowsOverNinetyTicksAndSchemeThreeAnimatesSlotThreeOnly) {
  CEffectPrim* p = Spawn(23);
  p->m_duration = 500;
  for (int k = 0; k < 4; ++k) {
    Ring(p, k);
    p->m_slots[k].alpha = 0;
    for (float& h : p->m_slots[k].heights) h = 0.0f;
    p->m_slots[k].heightMax = 10.0f;
  }
  p->m_size = 3.0f;
  for (int i = 0; i < 90; ++i) p->OnProcess();
  EXPECT_EQ(p->m_slots[0].age, 0);
  EXPECT_EQ(p->m_slots[0].startAngle, 0);
  const PrimSlot& s = p->m_slots[3];
  EXPECT_EQ(s.age, 90);
  EXPECT_NEAR(s.heights[10], 10.0f, 1e-4f);  // the middle point at full height
  EXPECT_NEAR(s.heights[0], 0.0f, 1e-4f);
  EXPECT_NEAR(s.heights[20], 0.0f, 1e-3f);
  EXPECT_EQ(s.alpha, 60);
  p->Render(camera_);
  // Every active slot is drawn in scheme 3: white, alpha 80, alpha-blended.
  ASSERT_EQ(Filed(1).size(), 160u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x50FFFFFFu);
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
}

TEST_F(RingWallTest, LeaningWallRestartsAfterFadingOut) {
  CEffectPrim* p = Spawn(30);
  p->m_duration = 1000;
  Ring(p, 0);
  PrimSlot& s = p->m_slots[0];
  s.param = 22;
  s.radius = 3.37f;
  s.tilt = 64;
  s.alpha = 0;
  bool restarted = false;
  float lastRadius = s.radius;
  for (int i = 0; i < 200 && !restarted; ++i) {
    p->OnProcess();
    restarted = s.radius < lastRadius;
    lastRadius = s.radius;
  }
  ASSERT_TRUE(restarted);
  EXPECT_FLOAT_EQ(s.radius, 3.37f);
  EXPECT_EQ(s.tilt, 64);
  EXPECT_EQ(s.alpha, 0);
}

TEST_F(RingWallTest, ShockRingVariantFourStopsAfter121Ticks) {
  CEffectPrim* p = Spawn(63);
  Ring(p, 0);
  p->m_slots[0].radius = 0.0f;
  p->m_slots[0].alpha = 0;
  p->m_slots[3].param = 4;  // the control record: variant 4
  int restarts = 0;
  for (int i = 0; i < 400 && p->m_slots[0].active == 1; ++i) {
    p->OnProcess();
    restarts += p->m_slots[0].age == 0;
  }
  EXPECT_EQ(p->m_slots[0].active, 0);
  EXPECT_GE(p->m_slots[3].age, 121);
  EXPECT_GE(restarts, 1);  // before 121 ticks it restarted
}

TEST_F(RingWallTest, ColourCyclingRingChangesSchemeEveryQuarter) {
  CEffectPrim* p = Spawn(139);
  Ring(p, 0);
  std::vector<float> sizes;
  for (int i = 0; i < 100; ++i) {
    p->OnProcess();
    if (p->m_slots[0].age % 25 == 0) sizes.push_back(p->m_size);
  }
  EXPECT_EQ(sizes, (std::vector<float>{6.0f, 7.0f, 8.0f, 4.0f}));
}

TEST_F(RingWallTest, RingsFollowTheirEffectButKind57StaysPut) {
  CEffectPrim* follows = Spawn(24);
  CEffectPrim* stays = Spawn(57);
  owner_.position = Vector3(7.0f, 0.0f, 0.0f);
  follows->OnProcess();
  stays->OnProcess();
  EXPECT_FLOAT_EQ(follows->m_pos.x, 7.0f);
  EXPECT_FLOAT_EQ(stays->m_pos.x, 0.0f);
}

TEST_F(RingWallTest, FunnelShrinksAndStartsAgain) {
  CEffectPrim* p = Spawn(65);
  Ring(p, 0);
  p->m_slots[0].radius = 0.1f;
  p->OnProcess();
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_slots[0].radius, 10.0f);
  EXPECT_EQ(p->m_slots[0].tilt, 0);  // flat at radius 10
  EXPECT_FLOAT_EQ(p->m_slots[0].heights[5], 10.0f);
}

TEST_F(RingWallTest, TenSegmentRingUsesHalfTheColumns) {
  CEffectPrim* p = Spawn(36);
  Ring(p, 0);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 20u);
  EXPECT_FLOAT_EQ(p->m_triangles[18].v[1].u, 10.0f / 21.0f);  // the last quad: column 9
  renderer_.ResetRenderLists();
  Ring(p, 0, 90);  // points every 9 degrees
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 20u);
  const Vector3 at9 = Screen(Vector3(10.0f * CosDeg(9), 0.0f, 10.0f * SinDeg(9)));
  EXPECT_FLOAT_EQ(p->m_triangles[0].v[1].x, at9.x);
}

TEST_F(RingWallTest, TenSegmentRingShiftsWithTheCamera) {
  CEffectPrim* p = Spawn(110);
  Ring(p, 0);
  p->m_slots[0].pointFlags[0] = 33;
  p->m_slots[0].corners[0] = Vector3(20.0f, 1234.5f, 0.0f);
  view_.longitude = 270.0f;  // turn 90: the offset (20, 0) lies at (0, 20)
  p->OnProcess();
  EXPECT_EQ(p->m_slots[2].param, 90);
  p->Render(camera_);
  const Vector3 foot = Screen(Vector3(10.0f * CosDeg(p->m_slots[0].startAngle), 0.0f,
                                      10.0f * SinDeg(p->m_slots[0].startAngle) + 20.0f));
  EXPECT_NEAR(p->m_triangles[0].v[0].x, foot.x, 1e-2f);
  EXPECT_NEAR(p->m_triangles[0].v[0].y, foot.y, 1e-2f);
}

TEST_F(RingWallTest, NarrowWallBrightensFadesAndRestarts) {
  CEffectPrim* p = Spawn(36);
  Ring(p, 0);
  PrimSlot& s = p->m_slots[0];
  s.radius = 2.14f;
  s.alpha = 0;
  s.tilt = 74;
  p->OnProcess();
  EXPECT_EQ(s.alpha, 20);
  int ticks = 1;
  while (s.radius < 2.5f && ticks < 100) {
    p->OnProcess();
    ++ticks;
  }
  const int peak = s.alpha;
  p->OnProcess();
  EXPECT_EQ(s.alpha, peak - 2);  // fading by 2 a tick
  for (int i = 0; i < 400 && s.radius > 2.2f; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.radius, 2.14f);
  EXPECT_EQ(s.tilt, 74);
}

}  // namespace
