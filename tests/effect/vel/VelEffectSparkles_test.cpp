// The scattered-piece effects: on which frames they spawn their particle primitives, with which
// textures and layer records, their sounds, the sphere count and the endless sparkle cloud.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelSparkleTest : public VelFixture {
 protected:
  // Frames on which an update of the effect spawned a primitive of the kind.
  static std::vector<int> SpawnFrames(CVelEffect* e, int kind, int updates) {
    std::vector<int> frames;
    for (int i = 0; i < updates && e->m_frame < e->m_duration; ++i) {
      const std::size_t before = OfKind(e, kind).size();
      const int frame = e->m_frame;
      e->OnProcess();
      if (OfKind(e, kind).size() > before) frames.push_back(frame);
    }
    return frames;
  }
};

TEST_F(VelSparkleTest, SpawnFramesById) {
  const struct {
    int id, kind, duration, updates;
    std::vector<int> frames;
  } cases[] = {
      {861, 132, 400, 30, {0, 10}},
      {331, 59, 300, 30, {0, 4, 8, 12, 16, 20}},
      {944, 157, 35, 60, {0, 10, 20, 30}},
      {726, 59, 300, 120, {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96}},
      {892, 69, 100, 30, {0, 1}},
      {811, 141, 200, 10, {0}},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->SetDuration(c.duration);
    EXPECT_EQ(SpawnFrames(e, c.kind, c.updates), c.frames) << c.id;
  }
}

TEST_F(VelSparkleTest, SoundsOfRisingSparklesAndDust) {
  Launch(331)->OnProcess();
  ASSERT_EQ(waves_.Count("_heal_effect.wav"), 1);
  EXPECT_FLOAT_EQ(waves_.placed.back().y, -40.0f);
  CVelEffect* dust = Launch(892);
  for (int i = 0; i < 25; ++i) dust->OnProcess();
  EXPECT_EQ(waves_.Count("effect\\EF_hit2.wav"), 1);
  EXPECT_EQ(waves_.Count("effect\\EF_hit4.wav"), 1);
}

TEST_F(VelSparkleTest, OrbitingSpheresTakeTheirCountFromTheOffset) {
  const struct {
    float x;
    std::size_t spheres;
  } cases[] = {{0.0f, 0}, {-3.0f, 0}, {2.0f, 2}, {7.9f, 5}, {1e30f, 5}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(833);
    e->m_offset.x = c.x;
    e->OnProcess();
    const auto ps = OfKind(e, 145);
    ASSERT_EQ(ps.size(), c.spheres) << c.x;
    if (c.x == 7.9f) {
      EXPECT_NEAR(ps[1]->m_slots[0].heights[6], 45.57f, 0.01f);
      EXPECT_NEAR(ps[4]->m_slots[0].heights[6], 182.28f, 0.01f);
      EXPECT_EQ(ps[0]->m_slots[0].active, 1);
      EXPECT_EQ(ps[0]->m_slots[1].active, 0);
      EXPECT_EQ(ps[0]->m_slots[3].age, -60);
      EXPECT_EQ(ps[0]->m_textures[1], g_texMgr.GetTexture("effect\\freeze_a.bmp", false));
    }
  }
}

TEST_F(VelSparkleTest, IceShardsCountByIdAndStyledLayers) {
  const struct { int id, count; } cases[] = {{861, 2}, {867, 4}, {877, 8}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->OnProcess();
    const auto ps = OfKind(e, 132);
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_FLOAT_EQ(ps[0]->m_slots[2].heights[5], static_cast<float>(c.count)) << c.id;
    EXPECT_FLOAT_EQ(ps[0]->m_slots[2].heights[3], 2.0f);
  }
  // Style 2 (the spanner) turns off layers 2 and 3; style 3 and snow style 3 pick their modes.
  CVelEffect* spanner = Launch(785);
  spanner->OnProcess();
  const CEffectPrim* s = OfKind(spanner, 59)[0];
  EXPECT_EQ(s->m_slots[1].active, 1);
  EXPECT_EQ(s->m_slots[2].active, 0);
  EXPECT_EQ(s->m_slots[0].pointFlags[2], 11);
  EXPECT_EQ(s->m_textures[0], s->m_textures[1]);
  EXPECT_LE(std::abs(s->m_slots[3].corners[0].x - spanner->m_pos.x), 9.0f);
  CVelEffect* pale = Launch(793);
  pale->OnProcess();
  EXPECT_EQ(OfKind(pale, 59)[0]->m_slots[3].pointFlags[2], 18);
  EXPECT_FLOAT_EQ(OfKind(pale, 59)[0]->m_slots[0].corners[0].y, pale->m_pos.y - 6.0f);
}

TEST_F(VelSparkleTest, SparkleCloudRestartsAtItsWrap) {
  CVelEffect* e = Launch(714);
  e->OnProcess();
  ASSERT_EQ(OfKind(e, 130).size(), 1u);
  const CEffectPrim* p = OfKind(e, 130)[0];
  EXPECT_EQ(p->m_slots[0].active, 1);
  EXPECT_EQ(p->m_slots[1].active, 0);
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].x, 0.0f);
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[0].y, 0.0f);
  EXPECT_EQ(p->m_slots[0].pointFlags[5], 8);
  e->OnProcess();
  EXPECT_EQ(OfKind(e, 130).size(), 1u);
  e->m_frame = 99999998;
  e->OnProcess();
  EXPECT_EQ(OfKind(e, 130).size(), 2u);
  EXPECT_EQ(e->m_duration, 99999999);
  EXPECT_EQ(e->m_frame, 1);
}

TEST_F(VelSparkleTest, GlowsAndDustAimAtTheirPoints) {
  CVelEffect* g = Launch(931);
  g->OnProcess();
  const auto gs = OfKind(g, 151);
  ASSERT_EQ(gs.size(), 2u);
  EXPECT_EQ(gs[0]->m_slots[0].pointFlags[0], 2);
  EXPECT_EQ(gs[1]->m_slots[0].pointFlags[0], 1);
  EXPECT_FLOAT_EQ(gs[0]->m_slots[0].corners[1].x, 5.0f);
  EXPECT_FLOAT_EQ(gs[0]->m_slots[0].corners[2].y, -40.0f);
  EXPECT_EQ(gs[0]->m_slots[1].active, 0);

  CVelEffect* w = Launch(1030);
  w->m_offset = Vector3(110.0f, 0.0f, 20.0f);  // along +x from the owner at (10, 20)
  w->OnProcess();
  const auto ws = OfKind(w, 69);
  ASSERT_EQ(ws.size(), 1u);
  const PrimSlot& s = ws[0]->m_slots[0];
  EXPECT_EQ(s.startAngle, 0);
  EXPECT_FLOAT_EQ(s.heights[1], 100.0f);
  EXPECT_FLOAT_EQ(s.heights[4], 5.0f);
  // Pulled back 100 from a start within 15 of the owner.
  EXPECT_LE(s.corners[0].x, 10.0f + 15.0f - 100.0f + 0.01f);
  EXPECT_FLOAT_EQ(s.corners[1].x, s.corners[0].x);
  EXPECT_FLOAT_EQ(s.corners[1].z, s.corners[0].z);
  EXPECT_GE(s.radius, 100.0f);
}

}  // namespace
