// Lightning tubes: the arch built on the first tick, the segments drawn (never segment 0), the bolt's
// triangle count, the sparks following their owner and the sheets of kind 135.
#include <gtest/gtest.h>

#include "PrimFixture.h"

namespace {

class LightningTest : public PrimFixture {
 protected:
  LightningTest() { owner_.position = Vector3(); }
  static PrimSlot& Slot(CEffectPrim* p, int k, int segments, int alpha = 200) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = static_cast<std::int16_t>(alpha);
    s.heightMax = 0.1f;
    s.radius = 10.0f;
    s.corners[1] = Vector3(0.5f, static_cast<float>(segments), 0.0f);
    return s;
  }
};

TEST_F(LightningTest, ArchIsBuiltOnTheFirstTick) {
  CEffectPrim* p = Spawn(101);
  PrimSlot& s = Slot(p, 0, 20, 0);
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[0], 180.0f);
  EXPECT_FLOAT_EQ(s.heights[1], 180.0f);
  for (int k = 2; k <= 20; ++k) EXPECT_FLOAT_EQ(s.heights[k], 9.0f * static_cast<float>(21 - k)) << k;
}

TEST_F(LightningTest, ShortOrUnstartedLinesDrawNothing) {
  CEffectPrim* p = Spawn(102);
  Slot(p, 0, 1).age = 5;
  Slot(p, 1, 0).age = 5;
  Slot(p, 2, 20).age = 0;
  Slot(p, 3, 99).age = 5;  // more segments than the history holds: 20
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 18u * 3u * 2u);
}

TEST_F(LightningTest, FourBoltsFile432Triangles) {
  CEffectPrim* p = Spawn(102);
  for (int k = 0; k < 4; ++k) Slot(p, k, 20, 0);
  for (int i = 0; i < 10; ++i) p->OnProcess();
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 432u);
}

TEST_F(LightningTest, SparksFollowTheirOwnerAndRise) {
  CEffectPrim* p = Spawn(100);
  PrimSlot& s = Slot(p, 0, 5);
  owner_.position = Vector3(3.0f, 0.0f, 4.0f);
  for (int i = 0; i < 10; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.corners[0].x, 3.0f);
  EXPECT_FLOAT_EQ(s.heights[0], 60.0f);
  EXPECT_FLOAT_EQ(s.heights[5], 36.0f);  // the angle of six ticks ago
  s.param = -1;                          // a negative scheme draws nothing
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(LightningTest, SheetsJoinTheArchesToSlotZero) {
  CEffectPrim* p = Spawn(135);
  for (int k = 0; k < 4; ++k) Slot(p, k, 20, 90);
  p->OnProcess();
  p->Render(camera_);
  // Slot 0: three quads a segment while its alpha (90 - 5i) lasts, 17 segments; slots 1 to 3: one sheet
  // per segment.
  EXPECT_EQ(Filed(1).size(), 2u * (17u * 3u + 3u * 18u));
  EXPECT_EQ(p->m_triangles[2 * 51].v[0].diffuse, 0x1EFF0000u);  // slot 1's sheet: a third of the alpha, red
  renderer_.ResetRenderLists();
  p->m_slots[0].alpha = 0;  // slot 0 not drawn: the sheets run to the origin
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 2u * 3u * 18u);
  float x, y, rhw;
  renderer_.ProjectPoint(Vector3(), camera_, x, y, rhw);
  EXPECT_FLOAT_EQ(p->m_triangles[0].v[2].x, x);
}

}  // namespace
