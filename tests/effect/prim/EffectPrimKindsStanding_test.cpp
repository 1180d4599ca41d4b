// Standing shapes and ground decal (kinds 98, 112, 114, 132, 142 and 143): the diamond's flare and
// fade, the decal's breathing scale, the cube's fade-in and faces, the squares' restarts and schemes,
// the waterfall's sheets and frames, and the flat animation's loop and blend.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class StandingKindsTest : public PrimFixture {
 protected:
  StandingKindsTest() { owner_.position = Vector3(); }
  static std::uint32_t Rgb(const PrimTriangle& t) { return t.v[0].diffuse & 0xFFFFFFu; }
  void ExpectAt(const TLVertex& v, const Vector3& point) const {
    float x = 0.0f, y = 0.0f, rhw = 0.0f;
    renderer_.ProjectPoint(point, camera_, x, y, rhw);
    EXPECT_NEAR(v.x, x, 1e-2f);
    EXPECT_NEAR(v.y, y, 1e-2f);
  }
};

TEST_F(StandingKindsTest, DiamondFlaresFadesAndGrows) {
  CEffectPrim* p = Spawn(98);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 5.0f;
  s.corners[0] = Vector3(0.0f, -10.0f, 0.0f);
  std::vector<int> alphas;
  for (int tick = 1; tick <= 89; ++tick) {
    p->OnProcess();
    alphas.push_back(s.alpha);
  }
  EXPECT_EQ(alphas[4], 250);  // tick 5
  EXPECT_EQ(alphas[87], 1);   // tick 88: last drawn
  EXPECT_EQ(alphas[88], 0);   // tick 89
  EXPECT_NEAR(s.radius, 9.9f, 1e-4f);
  s.alpha = 100;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(p->m_triangles[0].v[0].diffuse, 0x643C3CFFu);
  ExpectAt(p->m_triangles[0].v[0], Vector3(0.0f, -10.0f + s.radius, 0.0f));  // the centre is a world point
  renderer_.ResetRenderLists();
  s.alpha = 0;
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(StandingKindsTest, DecalBreathesAndNeedsAGround) {
  CEffectPrim* p = Spawn(112);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.startAngle = 89;
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heightMax, 2.0f);
  s.startAngle = 359;
  p->OnProcess();
  EXPECT_EQ(s.startAngle, 0);
  EXPECT_FLOAT_EQ(s.heightMax, 1.5f);
  p->Render(camera_);  // no map: nothing to paint on
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(StandingKindsTest, CubeFadesInEvenWhenOffAndDrawsSixFaces) {
  CEffectPrim* p = Spawn(114);
  PrimSlot& s = p->m_slots[0];
  for (int i = 0; i < 100; ++i) p->OnProcess();
  EXPECT_EQ(s.alpha, 140);
  EXPECT_EQ(s.tilt, 100);
  s.active = 1;
  s.radius = 1.6f;
  s.pointFlags[0] = 20;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 12u);
  const std::uint32_t blues[6] = {250, 220, 190, 130, 160, 250};
  for (int f = 0; f < 6; ++f) EXPECT_EQ(Rgb(p->m_triangles[2 * f]), 0x141400u | blues[f]) << f;
  EXPECT_NEAR(std::hypot(s.corners[0].x, s.corners[0].z), 0.8f * 1.6f + (SinDeg(100) + 1.0f) * 0.16f, 1e-4f);
}

TEST_F(StandingKindsTest, SquaresRestartOrEndByTheirScheme) {
  CEffectPrim* early = Spawn(132);
  CEffectPrim* late = Spawn(132);
  for (CEffectPrim* p : {early, late}) {
    PrimSlot& s = p->m_slots[0];
    s.active = 1;
    s.age = 400;
    s.heightMax = 25.0f;
    s.alpha = 2;
  }
  late->m_slots[0].heights[5] = 2.0f;
  early->OnProcess();
  late->OnProcess();
  EXPECT_EQ(early->m_slots[0].alpha, 200);
  EXPECT_FLOAT_EQ(early->m_slots[0].heightMax, 10.0f);
  EXPECT_EQ(late->m_slots[0].active, 0);
  late->m_slots[0] = PrimSlot();
  late->m_slots[0].active = 1;
  late->m_slots[0].heights[5] = 3.0f;
  late->m_slots[0].heightMax = 25.0f;
  late->m_slots[0].alpha = 2;
  late->OnProcess();  // young: it restarts at 100
  EXPECT_EQ(late->m_slots[0].alpha, 100);
}

TEST_F(StandingKindsTest, SquareSchemesAndDelays) {
  struct Case {
    int scheme, index;
    std::uint32_t rgb;
    bool front;
  };
  const Case cases[] = {{2, 0, 0x69FF69u, true}, {3, 1, 0x0505FFu, true}, {4, 2, 0xFFFF37u, true},
                        {5, 3, 0xFF9B9Bu, true}, {6, 0, 0xFF69FFu, true}, {7, 1, 0x05FFFFu, true},
                        {8, 2, 0x373737u, true}, {8, 3, 0xFFFFFFu, true}, {0, 0, 0x6969FFu, false},
                        {9, 7, 0x6969FFu, false}};
  CEffectPrim* p = Spawn(132);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.alpha = 200;
  s.age = 1;
  s.heights[2] = 10.0f;
  for (const Case& c : cases) {
    s.heights[5] = static_cast<float>(c.scheme);
    s.heights[3] = static_cast<float>(c.index);
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), 2u);
    EXPECT_EQ(Rgb(p->m_triangles[0]), c.rgb) << c.scheme << " " << c.index;
    EXPECT_EQ(p->m_triangles[0].v[0].rhw == 1.0f, c.front) << c.scheme;
    renderer_.ResetRenderLists();
  }
  s.age = 0;  // not yet started
  p->Render(camera_);
  EXPECT_TRUE(Filed(1).empty());
}

TEST_F(StandingKindsTest, WaterfallSheetsAndTheirFrames) {
  CEffectPrim* p = Spawn(142);
  static int fakes[117];
  for (int& f : fakes) p->m_textures.push_back(reinterpret_cast<CTexture*>(&f));
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.alpha = 230;
  s.radius = 40.0f;
  s.age = 30;
  p->OnProcess();  // age 31: frame 1
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 8u);
  EXPECT_EQ(p->m_triangles[0].texture, p->m_textures[88]);  // the pool
  EXPECT_EQ(p->m_triangles[2].texture, p->m_textures[1]);   // the lower sheet
  EXPECT_EQ(p->m_triangles[4].texture, p->m_textures[31]);  // the upper sheet
  EXPECT_EQ(p->m_triangles[6].texture, p->m_textures[64]);  // the bubbles
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
  ExpectAt(p->m_triangles[0].v[0], Vector3(20.0f, -80.0f, 0.0f));  // 80 units up to the pool
  renderer_.ResetRenderLists();
}

TEST_F(StandingKindsTest, FlatAnimationLoopsAndSpinsUnlessStatic) {
  CEffectPrim* p = Spawn(143);
  p->m_frameCount = 9;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.alpha = 200;
  s.radius = 18.0f;
  std::vector<int> frames;
  for (int i = 0; i < 36; ++i) {
    p->OnProcess();
    frames.push_back(static_cast<int>(s.heights[1]));
  }
  EXPECT_EQ(frames[3], 1);
  EXPECT_EQ(frames[35], 0);  // nine frames, one every 4 ticks: round in 36
  EXPECT_EQ(s.startAngle, 36 * 6 % 360);
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(p->m_triangles[0].destBlend, 2u);
  renderer_.ResetRenderLists();
  s.heights[2] = 1.0f;  // static and alpha-blended
  const std::int16_t angle = s.startAngle;
  p->OnProcess();
  EXPECT_EQ(s.startAngle, angle);
  p->Render(camera_);
  EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
  renderer_.ResetRenderLists();
}

}  // namespace
