#include "render/ScreenDraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

class ScreenDraw : public ::testing::Test {
 protected:
  void SetUp() override { g_renderer = &renderer; }
  void TearDown() override { g_renderer = nullptr; }
  const RenderPrimitive* Only(RenderListId list) {
    auto prims = renderer.ListPrimitives(list);
    EXPECT_EQ(prims.size(), 1u);
    return prims.empty() ? nullptr : prims[0];
  }
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
};

TEST_F(ScreenDraw, RectanglesNeedAlphaAndFileIntoTheirLists) {
  DrawScreenRect(10, 20, 30, 40, 0x00FFFFFF);
  DrawScreenRectBlended(10, 20, 30, 40, 0x00FFFFFF);
  DrawScreenTexture(10, 20, 30, 40, 0x00FFFFFF, nullptr);
  EXPECT_EQ(renderer.ListSize(kListScreen), 0u);
  EXPECT_EQ(renderer.ListSize(kListCustomBlend), 0u);
  DrawScreenRect(10, 20, 30, 40, 0x01000000);
  const RenderPrimitive* p = Only(kListScreen);
  ASSERT_TRUE(p);
  const float xs[4] = {10, 40, 10, 40}, ys[4] = {20, 20, 60, 60};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p->vertices[i].x, xs[i]);
    EXPECT_EQ(p->vertices[i].y, ys[i]);
    EXPECT_EQ(p->vertices[i].z, 0.000001f);
    EXPECT_EQ(p->vertices[i].rhw, 0.999999f);
    EXPECT_EQ(p->vertices[i].diffuse, 0x01000000u);
    EXPECT_EQ(p->vertices[i].u, 0.0f);
  }
  EXPECT_EQ(p->primitiveType, 5u);
  DrawScreenRectBlended(0, 0, 5, 5, 0x80FF0000);
  const RenderPrimitive* b = Only(kListCustomBlend);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->srcBlend, 5u);
  EXPECT_EQ(b->destBlend, 6u);
  EXPECT_EQ(b->vertices[0].rhw, 0.000001f);
}

TEST_F(ScreenDraw, TextureAndImageCoordinates) {
  CTexture texture(128, 64, plat::PixelFormat::kArgb1555);
  texture.imageWidth = 100;
  texture.imageHeight = 60;
  DrawScreenImage(0, 0, 100, 60, 0xFFFFFFFF, &texture);
  DrawScreenTexture(0, 0, 10, 10, 0xFFFFFFFF, &texture);
  DrawScreenImage(0, 0, 100, 60, 0xFFFFFFFF, nullptr);  // a texture is required
  auto prims = renderer.ListPrimitives(kListScreen);
  ASSERT_EQ(prims.size(), 2u);
  const TLVertex* v = prims[0]->vertices;
  EXPECT_FLOAT_EQ(v[0].u, 0.5f / 128);
  EXPECT_FLOAT_EQ(v[3].u, 100.5f / 128);
  EXPECT_FLOAT_EQ(v[0].v, 0.5f / 64);
  EXPECT_FLOAT_EQ(v[3].v, 60.5f / 64);
  EXPECT_EQ(prims[0]->texture, &texture);
  EXPECT_EQ(prims[1]->vertices[1].u, 1.0f);
  EXPECT_EQ(prims[1]->vertices[1].v, 0.0f);
  EXPECT_EQ(prims[1]->vertices[2].v, 1.0f);
}

TEST_F(ScreenDraw, Lines) {
  DrawScreenLine(10, 10, 10, 10, 2, nullptr, 0xFFFFFFFF);
  EXPECT_EQ(renderer.ListSize(kListScreen), 0u);
  DrawScreenLine(0, 0, 100, 0, 2, nullptr, 0xFFFFFFFF);
  const RenderPrimitive* p = Only(kListScreen);
  ASSERT_TRUE(p);
  const float xs[4] = {0, 0, 100, 100}, ys[4] = {-2, 2, -2, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p->vertices[i].x, xs[i], 1e-4f) << i;
    EXPECT_NEAR(p->vertices[i].y, ys[i], 1e-4f) << i;
    EXPECT_EQ(p->vertices[i].z, 0.8f);
    EXPECT_EQ(p->vertices[i].rhw, 1.0f);
  }
  Vector2 d(3, 4);
  d.Normalize();
  EXPECT_FLOAT_EQ(d.x, 0.6f);
  Vector2 zero;
  zero.Normalize();
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_FLOAT_EQ(AngleFromCosine(0.0f, -1.0f), 6.283184f - std::acos(0.0f));
  EXPECT_FLOAT_EQ(DegreesToRadians(180.0f), 3.141592f);
}

}  // namespace
