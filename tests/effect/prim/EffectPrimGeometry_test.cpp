// The primitives' drawing helpers: what a quad files with the renderer (two triangles, their corners,
// texture coordinates, colour and blend factors), the full buffer, the effect's colour and blend
// overrides, the colour schemes and strip columns, the depth modes and the camera-facing rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"

namespace {

class EffectPrimGeometryTest : public PrimFixture {
 protected:
  EffectPrimGeometryTest() {
    prim_ = Spawn(18);
    prim_->m_pos = Vector3();
  }
  // One unit quad at the origin facing the eye.
  void Quad(int alpha, int blendChoice, int red = 10, int green = 20, int blue = 30, int depthMode = 0) {
    prim_->AddQuad(&counter_, alpha, Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0),
                   Vector3(-1, 1, 0), camera_, blendChoice, 0, false, red, green, blue, 0.0f, 1.0f, 0.0f,
                   1.0f, depthMode);
  }
  void SchemeQuad(int column) {
    prim_->AddSchemeQuad(&counter_, column, 200, Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0),
                         Vector3(-1, 1, 0), camera_, 0);
  }
  const PrimTriangle& Tri(int i) const { return prim_->m_triangles[i]; }

  CEffectPrim* prim_ = nullptr;
  int counter_ = 0;
};

TEST_F(EffectPrimGeometryTest, QuadFilesTwoTrianglesWithItsCornersAndTextureRectangle) {
  prim_->m_pos = Vector3(0.0f, 0.0f, 0.0f);
  prim_->AddQuad(&counter_, 128, Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0), Vector3(-1, 1, 0),
                 camera_, 1, 0, false, 10, 20, 30, 0.25f, 0.75f, 0.1f, 0.9f, 0);
  ASSERT_EQ(counter_, 2);
  const auto filed = Filed(1);
  ASSERT_EQ(filed.size(), 2u);
  EXPECT_EQ(filed[0]->vertices, Tri(0).v);  // the renderer points at the primitive's own buffer
  EXPECT_EQ(filed[1]->vertices, Tri(1).v);
  // P1 P2 P3, then P4 P3 P1, with P1 (uLeft, vTop), P2 (uRight, vTop), P3 (uRight, vBottom).
  const float u[2][3] = {{0.1f, 0.9f, 0.9f}, {0.1f, 0.9f, 0.1f}};
  const float v[2][3] = {{0.75f, 0.75f, 0.25f}, {0.25f, 0.25f, 0.75f}};
  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(Tri(t).srcBlend, 5u);
    EXPECT_EQ(Tri(t).destBlend, 6u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(Tri(t).v[i].u, u[t][i]) << t << i;
      EXPECT_FLOAT_EQ(Tri(t).v[i].v, v[t][i]) << t << i;
      EXPECT_EQ(Tri(t).v[i].diffuse, 0x800A141Eu);
      EXPECT_EQ(Tri(t).v[i].specular, 0xFF000000u);
    }
  }
  // Corners project about the screen centre: P1 up-left of P3.
  EXPECT_LT(Tri(0).v[0].x, Tri(0).v[2].x);
  EXPECT_LT(Tri(0).v[0].y, Tri(0).v[2].y);
  EXPECT_FLOAT_EQ(Tri(1).v[2].x, Tri(0).v[0].x);
}

TEST_F(EffectPrimGeometryTest, RelativeCornersFollowThePositionAbsoluteOnesDoNot) {
  prim_->m_pos = Vector3(5.0f, 0.0f, 0.0f);
  Quad(255, 1);
  prim_->AddQuad(&counter_, 255, Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0), Vector3(-1, 1, 0),
                 camera_, 1, 0, true, 0, 0, 0, 0.0f, 1.0f, 0.0f, 1.0f, 0);
  EXPECT_GT(Tri(0).v[0].x, Tri(2).v[0].x);
  EXPECT_FLOAT_EQ(Tri(2).v[0].x + Tri(2).v[1].x, 640.0f);  // centred on the screen
}

TEST_F(EffectPrimGeometryTest, BufferStopsAt510Triangles) {
  for (int i = 0; i < 300; ++i) Quad(255, 1);
  EXPECT_EQ(counter_, 510);
  EXPECT_EQ(Filed(1).size(), 510u);
  SchemeQuad(0);
  prim_->AddRowQuad(&counter_, 0, 255, Vector3(), Vector3(), Vector3(), Vector3(), camera_, true, 1, 2, 3);
  EXPECT_EQ(counter_, 510);
}

TEST_F(EffectPrimGeometryTest, AlphaTakesItsLowByte) {
  Quad(300, 1);
  Quad(-1, 1);
  EXPECT_EQ(Tri(0).v[0].diffuse >> 24, 44u);
  EXPECT_EQ(Tri(2).v[0].diffuse >> 24, 255u);
}

TEST_F(EffectPrimGeometryTest, BlendChoicesGiveTheirFactors) {
  struct Case {
    int choice;
    std::uint32_t src, dest;
  };
  const Case cases[] = {{0, 5, 2}, {1, 5, 6}, {7, 5, 6}, {10, 2, 1}, {99, 5, 6}};
  for (const Case& c : cases) {
    counter_ = 0;
    Quad(255, c.choice);
    EXPECT_EQ(Tri(0).srcBlend, c.src) << c.choice;
    EXPECT_EQ(Tri(1).destBlend, c.dest) << c.choice;
  }
}

TEST_F(EffectPrimGeometryTest, EffectOverridesColourAndBlendOfEveryQuadOperation) {
  owner_.msgValues = {0, -1, -1, 9};
  prim_->m_size = 50.0f;  // the default scheme
  Quad(255, 1, 200, 150, 100);
  SchemeQuad(0);
  prim_->AddRowQuad(&counter_, 0, 255, Vector3(), Vector3(), Vector3(), Vector3(), camera_, true, 200, 150,
                    100);
  EXPECT_EQ(Tri(0).v[0].diffuse, 0xFF009664u);
  EXPECT_EQ(Tri(2).v[0].diffuse, 0xC800FFFFu);  // the default scheme, red overridden
  EXPECT_EQ(Tri(4).v[0].diffuse, 0xFF009664u);
  for (int t : {0, 2, 4}) EXPECT_EQ(Tri(t).destBlend, 9u) << t;
  // Opaque and forced alpha-blended quads keep their factors.
  counter_ = 0;
  Quad(255, 10);
  Quad(255, 99);
  EXPECT_EQ(Tri(0).srcBlend, 2u);
  EXPECT_EQ(Tri(0).destBlend, 1u);
  EXPECT_EQ(Tri(2).destBlend, 6u);
}

TEST_F(EffectPrimGeometryTest, ColourSchemesFollowTheTruncatedSize) {
  struct Case {
    float size;
    std::uint32_t diffuse;
    std::uint32_t dest;
    float top;
  };
  const Case cases[] = {
      {5.7f, 0xC8FFFFFFu, 2, 1.0f},  {0.0f, 0xC8FFFFFFu, 6, 1.0f},   {1.0f, 0xC8FFAFAFu, 2, 1.0f},
      {3.0f, 0x50FFFFFFu, 6, 1.0f},  {23.9f, 0xC8295EBCu, 6, 1.0f},  {100.0f, 0xC8FAFAFFu, 6, 0.9f},
      {-1.0f, 0xC8FFFFFFu, 2, 1.0f}, {101.0f, 0xC8FFFFFFu, 2, 1.0f}, {NAN, 0xC8FFFFFFu, 2, 1.0f},
  };
  for (const Case& c : cases) {
    counter_ = 0;
    prim_->m_size = c.size;
    SchemeQuad(0);
    EXPECT_EQ(Tri(0).v[0].diffuse, c.diffuse) << c.size;
    EXPECT_EQ(Tri(0).destBlend, c.dest) << c.size;
    EXPECT_EQ(Tri(0).srcBlend, 5u);
    EXPECT_FLOAT_EQ(Tri(0).v[0].v, c.top) << c.size;
    EXPECT_FLOAT_EQ(Tri(0).v[2].v, 0.0f);
  }
}

TEST_F(EffectPrimGeometryTest, SchemeColumnsPickOneStripOfTwentyOne) {
  struct Case {
    int column;
    float left, right;
  };
  const Case cases[] = {{0, 0.0f, 1.0f / 21.0f},
                        {20, 20.0f / 21.0f, 1.0f},
                        {100, 0.35f, 0.45f},
                        {101, 0.45f, 0.55f},
                        {150, 0.55f, 0.65f}};
  for (const Case& c : cases) {
    counter_ = 0;
    SchemeQuad(c.column);
    EXPECT_FLOAT_EQ(Tri(0).v[0].u, c.left) << c.column;
    EXPECT_FLOAT_EQ(Tri(0).v[1].u, c.right) << c.column;
  }
}

TEST_F(EffectPrimGeometryTest, RowQuadMapsOneRowOfTheStrip) {
  prim_->AddRowQuad(&counter_, 3, 255, Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(1, 1, 0),
                    Vector3(-1, 1, 0), camera_, false, 1, 2, 3);
  EXPECT_FLOAT_EQ(Tri(0).v[0].u, 1.0f);
  EXPECT_FLOAT_EQ(Tri(0).v[0].v, 3.0f / 21.0f);
  EXPECT_FLOAT_EQ(Tri(0).v[1].v, 4.0f / 21.0f);
  EXPECT_FLOAT_EQ(Tri(0).v[2].u, 0.0f);
  EXPECT_EQ(Tri(0).destBlend, 2u);
  EXPECT_EQ(Tri(0).v[0].diffuse, 0xFF010203u);
}

TEST_F(EffectPrimGeometryTest, DepthModesMoveOnlyTheDepth) {
  Quad(255, 1, 0, 0, 0, 0);
  Quad(255, 1, 0, 0, 0, 1);
  Quad(255, 1, 0, 0, 0, 2);
  EXPECT_FLOAT_EQ(Tri(2).v[0].rhw, 1.0f);
  EXPECT_FLOAT_EQ(Tri(2).v[0].z, 0.000000001f);
  EXPECT_FLOAT_EQ(Tri(4).v[0].x, Tri(0).v[0].x);
  EXPECT_FLOAT_EQ(Tri(4).v[0].y, Tri(0).v[0].y);
  EXPECT_FLOAT_EQ(Tri(4).v[0].rhw, Tri(0).v[0].rhw + 0.000045f);
  EXPECT_LT(Tri(4).v[0].z, Tri(0).v[0].z);
}

TEST_F(EffectPrimGeometryTest, TexturesComeFromTheSlotAndAMissingSlotDrawsUntextured) {
  CTexture* fake = reinterpret_cast<CTexture*>(&counter_);  // only compared, never used
  prim_->m_textures = {nullptr, fake};
  prim_->AddQuad(&counter_, 255, Vector3(), Vector3(), Vector3(), Vector3(), camera_, 1, 1, false, 0, 0, 0, 0,
                 1, 0, 1, 0);
  prim_->AddQuad(&counter_, 255, Vector3(), Vector3(), Vector3(), Vector3(), camera_, 1, 5, false, 0, 0, 0, 0,
                 1, 0, 1, 0);
  EXPECT_EQ(Tri(0).texture, fake);
  EXPECT_EQ(Tri(2).texture, nullptr);
  renderer_.ResetRenderLists();
}

TEST_F(EffectPrimGeometryTest, RotateQuadTurnsByPitchThenYaw) {
  Vector3 a(1, 0, 0), b(0, 1, 0), c(0, 0, 1), d(0, 0, 0);
  CEffectPrim::RotateQuad(a, b, c, d, 90, 0);
  EXPECT_NEAR(a.x, 0.0f, 1e-5f);
  EXPECT_NEAR(a.z, 1.0f, 1e-5f);
  EXPECT_NEAR(c.x, -1.0f, 1e-5f);
  Vector3 e(0, 1, 0), f(0, 0, 1), g, h;
  CEffectPrim::RotateQuad(e, f, g, h, 0, 90);
  EXPECT_NEAR(e.y, 0.0f, 1e-5f);
  EXPECT_NEAR(e.z, -1.0f, 1e-5f);
  EXPECT_NEAR(f.y, 1.0f, 1e-5f);
}

TEST_F(EffectPrimGeometryTest, FlatQuadIsTurnedToTheCameraAndAlphaBlended) {
  prim_->m_viewYaw = 0;
  prim_->m_viewPitch = 90;
  prim_->AddFlatQuad(&counter_, 100, -1.0f, -1.0f, 0.0f, 2.0f, 2.0f, camera_, 0, 1, 2, 3);
  ASSERT_EQ(counter_, 2);
  // Pitched by 90 degrees the ground rectangle stands up facing the eye: its corners differ in y.
  EXPECT_NE(Tri(0).v[0].y, Tri(0).v[2].y);
  EXPECT_FLOAT_EQ(Tri(0).v[0].rhw, Tri(0).v[2].rhw);
  EXPECT_EQ(Tri(0).destBlend, 6u);
  EXPECT_EQ(Tri(0).v[0].diffuse, 0x64010203u);
}

}  // namespace
