// Droplets and bubbles: the alpha each style takes with the height, the doubled and the hidden
// droplets, the falling drops' restart, the wandering spark's fade and snap back, and kind 80's
// bubbles spread along z.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class DropletTest : public PrimFixture {
 protected:
  DropletTest() { owner_.position = Vector3(); }
  // One slot of style c, every droplet at height y.
  static void Droplets(CEffectPrim* p, int style, float y) {
    PrimSlot& s = p->m_slots[0];
    s.active = 1;
    s.radius = 1.0f;
    s.pointFlags[0] = static_cast<std::uint8_t>(style);
    for (Vector3& c : s.corners) c = Vector3(0.0f, y, 0.0f);
  }
};

TEST_F(DropletTest, AlphaFollowsTheHeightByStyle) {
  struct Case {
    int style;
    float y;
    std::size_t triangles;
    std::uint32_t alpha;
  };
  const Case cases[] = {
      {0, -25.0f, 16, 125}, {0, -30.0f, 16, 0}, {0, 1.0f, 0, 0},      {14, -9.9f, 8, 148},
      {14, -10.1f, 8, 100}, {14, -41.0f, 8, 0}, {11, -25.0f, 2, 250}, {7, -2.0f, 8, 50},
  };
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(29);
    Droplets(p, c.style, c.y);
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), c.triangles) << c.style << " " << c.y;
    if (c.triangles > 0) {
      EXPECT_EQ(p->m_triangles[0].v[0].diffuse >> 24, c.alpha) << c.style << " " << c.y;
    }
    renderer_.ResetRenderLists();
  }
}

TEST_F(DropletTest, FallingDropRestartsAboveWhenItReachesTheGround) {
  CEffectPrim* p = Spawn(29);
  Droplets(p, 14, -40.0f);
  p->m_slots[0].heightMax = 10.0f;
  for (int i = 0; i < 4; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].y, 0.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].y, 10.0f);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].y, -30.0f);  // restarted at -40, then fell 10
}

TEST_F(DropletTest, WanderingSparkOffCentreFadesAndSnapsBack) {
  CEffectPrim* p = Spawn(29);
  Droplets(p, 15, 0.0f);
  p->m_slots[0].corners[2].x = 12.0f;  // droplet D0
  for (int i = 0; i < 23; ++i) p->OnProcess();
  EXPECT_EQ(p->m_slots[0].pointFlags[1], 115);
  p->Render(camera_);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse >> 24, 25u);
  p->OnProcess();
  EXPECT_EQ(p->m_slots[0].pointFlags[1], 0);
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[2].x, 0.0f);
}

TEST_F(DropletTest, BubblesSpreadAlongZWhenSwapped) {
  CEffectPrim* p = Spawn(80);
  Droplets(p, 0, -9.0f);
  p->m_slots[0].pointFlags[11] = 1;
  p->m_slots[0].heightMax = 0.5f;
  p->OnProcess();
  for (const Vector3& c : p->m_slots[0].corners) {
    EXPECT_LE(std::fabs(c.x), 5.0f);
    EXPECT_LE(std::fabs(c.z), 22.0f);
    EXPECT_GE(c.y, -0.5f);
  }
}

}  // namespace
