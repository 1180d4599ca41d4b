// Camera-facing streams, spiral, layered glow and sweeping bands (kinds 131, 133, 134, 136 and 141):
// the glow's layer timing and spacing, the flame stream's frames, the flakes' travel and trail, the
// spiral's triangle count against the buffer bound, and the bands' sweep and fade.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class StreamKindsTest : public PrimFixture {
 protected:
  StreamKindsTest() { owner_.position = Vector3(); }
  void ExpectAt(const TLVertex& v, const Vector3& point) const {
    float x = 0.0f, y = 0.0f, rhw = 0.0f;
    renderer_.ProjectPoint(point, camera_, x, y, rhw);
    EXPECT_NEAR(v.x, x, 1e-2f);
    EXPECT_NEAR(v.y, y, 1e-2f);
  }
};

TEST_F(StreamKindsTest, GlowKeepsItsInnermostLayerWhileTheOthersFade) {
  CEffectPrim* p = Spawn(131);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 24.0f;
  for (int i = 0; i < 19; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[1], 70.0f);  // capped at 50 + 20k
  const float inner = s.heights[10];
  EXPECT_FLOAT_EQ(inner, 247.0f);
  for (int i = 0; i < 81; ++i) p->OnProcess();  // to age 100
  EXPECT_FLOAT_EQ(s.heights[10], inner);
  EXPECT_FLOAT_EQ(s.heights[1], 0.0f);
  const float size = s.radius;
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[10], inner - 5.0f);
  EXPECT_NEAR(s.radius, size * 1.01f * 1.01f, 1e-3f);  // the extra 1% while it still shows
}

TEST_F(StreamKindsTest, GlowLayersSpacingAndLift) {
  CEffectPrim* p = Spawn(131);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 10.0f;
  s.heights[9] = 100.0f;
  s.heights[10] = 200.0f;
  for (int flag : {0, 2}) {
    s.pointFlags[4] = static_cast<std::uint8_t>(flag);
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), 4u);
    EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0xC83737FFu);  // innermost
    EXPECT_EQ(p->m_triangles[2].v[0].diffuse, 0x640505FFu);
    // Layer 9's first corner (at 135 degrees), 3 units (packed: 1) outside the innermost.
    const float r = 10.0f + (flag == 2 ? 1.0f : 3.0f);
    ExpectAt(p->m_triangles[2].v[0], Vector3(CosDeg(135) * r, flag == 2 ? -40.0f : -30.0f, SinDeg(135) * r));
    renderer_.ResetRenderLists();
  }
}

TEST_F(StreamKindsTest, FlameStreamShowsEveryFrameAlongIt) {
  CEffectPrim* p = Spawn(133);
  int fakes[13];
  for (int& f : fakes) p->m_textures.push_back(reinterpret_cast<CTexture*>(&f));
  p->m_frameCount = 13;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 12.0f;
  s.pointFlags[2] = 4;
  s.corners[0] = Vector3(60.0f, 0.0f, 0.0f);
  for (int i = 0; i < 8; ++i) p->OnProcess();
  EXPECT_EQ(s.pointFlags[0], 2);  // a frame every 4 ticks
  EXPECT_EQ(s.alpha, 80);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 28u);  // flames 4..17
  for (int k = 4; k <= 17; ++k)
    EXPECT_EQ(p->m_triangles[2 * (k - 4)].texture, p->m_textures[static_cast<std::size_t>((2 + k) % 13)])
        << k;
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse & 0xFFFFFFu, 0xFF9696u);
  renderer_.ResetRenderLists();
  s.pointFlags[2] = 1;  // no such mode: nothing
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(StreamKindsTest, FlakesReachTheTargetAfterTheirTravelTime) {
  CEffectPrim* p = Spawn(134);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.pointFlags[5] = 40;
  s.pointFlags[2] = 1;
  s.corners[0] = Vector3(60.0f, 0.0f, 0.0f);  // 60 along heading 0
  for (int i = 0; i < 40; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 225);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 10u);                                 // the flake and four trailing copies
  ExpectAt(p->m_triangles[0].v[0], Vector3(60.0f, -12.0f, 0.0f));  // size 0: every corner on the point
  ExpectAt(p->m_triangles[2].v[0], Vector3(58.0f, -12.0f, 0.0f));
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0xE16969FFu);
  EXPECT_EQ(p->m_triangles[2].v[0].diffuse >> 24, 105u);  // 225 - 100 - 20
  EXPECT_EQ(p->m_triangles[8].v[0].diffuse >> 24, 45u);
  renderer_.ResetRenderLists();
  s.alpha = 120;  // below 121 only the leading flake shows
  p->Render(camera_);
  EXPECT_EQ(p->m_triangles[2].v[0].diffuse >> 24, 0u);
  renderer_.ResetRenderLists();
  s.pointFlags[5] = 0;  // no travel time: no division by zero
  s.pointFlags[2] = 9;  // no colour: nothing
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(StreamKindsTest, SpiralFillsTheTriangleBufferWithFourSlots) {
  CEffectPrim* p = Spawn(136);
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.alpha = 100;
    s.radius = 1.0f;
  }
  p->m_slots[0].heights[8] = 720.0f;  // reset to 0 when drawn
  p->Render(camera_);
  EXPECT_EQ(Filed(1).size(), 510u);  // 144 a slot: the fourth slot is cut short
  EXPECT_FLOAT_EQ(p->m_slots[0].heights[8], 0.0f);
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
  EXPECT_EQ(p->m_triangles[72].destBlend, 2u);  // the halo pass
  renderer_.ResetRenderLists();
  PrimSlot& s = p->m_slots[0];
  s.alpha = 0;
  s.age = 100;
  p->OnProcess();
  EXPECT_EQ(s.active, 0);
}

TEST_F(StreamKindsTest, BandsSweepThenFade) {
  CEffectPrim* p = Spawn(141);
  PrimSlot& first = p->m_slots[0];
  PrimSlot& late = p->m_slots[1];
  for (PrimSlot* s : {&first, &late}) {
    s->active = 1;
    s->alpha = 255;
    s->radius = 20.0f;
    s->arc = 215;
  }
  late.age = -10;
  late.corners[2].y = -20.0f;
  owner_.position = Vector3(1.0f, 0.0f, 2.0f);
  for (int i = 0; i < 20; ++i) p->OnProcess();
  EXPECT_EQ(first.startAngle, 100);
  EXPECT_EQ(first.alpha, 255);
  EXPECT_EQ(late.startAngle, 50);
  EXPECT_FLOAT_EQ(late.corners[0].y, -20.0f);
  EXPECT_FLOAT_EQ(late.corners[0].x, 1.0f);
  p->OnProcess();
  EXPECT_EQ(first.startAngle, 100);
  EXPECT_EQ(first.alpha, 253);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 4u);
  EXPECT_FLOAT_EQ(p->m_triangles[0].v[0].rhw, 1.0f);  // over everything
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse & 0xFFFFFFu, 0x6464FFu);
  renderer_.ResetRenderLists();
}

}  // namespace
