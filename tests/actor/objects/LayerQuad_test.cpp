// The screen quad of a sprite layer: edges, mirroring, the screen test, depths, colour, and the hop,
// squash and spin of the draw flags.
#include <gtest/gtest.h>

#include <cmath>

#include "actor/RenderObject.h"
#include "math/AngleTables.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "support/ScopedValue.h"
#include "support/actor/SpriteFixture.h"
#include "support/state/StateLinkDoubles.h"
#include "world/View.h"

namespace {

class LayerQuadTest : public SpriteFixture {
 protected:
  LayerQuadTest() {
    renderer_.SetScreenSize(640, 480);
    image_.width = 20;
    image_.height = 30;
    layer_.x = -10;
    layer_.y = -30;
    layer_.imageIndex = 0;
  }
  // The quad of the layer at the screen point (sx, sy), the object 100 units deep.
  bool Calc(float sx = 320.0f, float sy = 240.0f, float xOffset = 0.0f, int index = 0) {
    return object_.CalcLayerQuad(index, index, 1.0f, layer_, sx, sy, Vector3(0.0f, 0.0f, 100.0f), xOffset,
                                 image_, quad_, rect_);
  }

  CSceneRenderer renderer_;
  ScopedValue<CSceneRenderer*> installed_{g_renderer, &renderer_};
  CRenderObject object_;
  ActLayer layer_;
  SprImage image_;
  SpriteQuad quad_;
  LayerRect rect_;
};

TEST_F(LayerQuadTest, EdgesComeFromTheLayerPlacementScaleAndMirror) {
  struct Case {
    const char* what;
    float objectScale;
    int mirror;
    float xOffset;
    float top, bottom, left, right;
    int rectLeft, rectRight;
  } cases[] = {
      {"plain", 1.0f, 0, 0.0f, 210.0f, 241.0f, 310.0f, 331.0f, 310, 331},
      {"mirrored swaps left and right", 1.0f, 1, 0.0f, 210.0f, 241.0f, 330.0f, 311.0f, 330, 311},
      {"scaled", 2.0f, 0, 0.0f, 180.0f, 241.0f, 300.0f, 341.0f, 300, 341},
      {"an x offset moves the quad, not the rectangle", 1.0f, 0, 5.0f, 210.0f, 241.0f, 315.0f, 336.0f, 310,
       331},
  };
  for (const Case& c : cases) {
    object_.m_scale = c.objectScale;
    layer_.mirror = c.mirror;
    ASSERT_TRUE(Calc(320.0f, 240.0f, c.xOffset)) << c.what;
    EXPECT_FLOAT_EQ(quad_.top, c.top) << c.what;
    EXPECT_FLOAT_EQ(quad_.bottom, c.bottom) << c.what;
    EXPECT_FLOAT_EQ(quad_.left, c.left) << c.what;
    EXPECT_FLOAT_EQ(quad_.right, c.right) << c.what;
    EXPECT_EQ(rect_.left, c.rectLeft) << c.what;
    EXPECT_EQ(rect_.right, c.rectRight) << c.what;
    EXPECT_EQ(quad_.image, &image_);
  }
}

TEST_F(LayerQuadTest, QuadsWhollyBesideTheScreenAreNotVisible) {
  struct Case {
    float sx, sy;
    int mirror;
    bool visible;
  } cases[] = {
      {320, 240, 0, true},  {-100, 240, 0, false}, {-9, 240, 0, true},   {660, 240, 0, false},
      {650, 240, 0, false}, {629, 240, 0, true},   {320, 510, 0, false}, {320, -1, 0, false},
      {320, 0, 0, true},    {-100, 240, 1, false}, {-9, 240, 1, true},   {650, 240, 1, false},
  };
  for (const Case& c : cases) {
    layer_.mirror = c.mirror;
    EXPECT_EQ(Calc(c.sx, c.sy), c.visible) << c.sx << " " << c.sy << " mirror " << c.mirror;
  }
}

TEST_F(LayerQuadTest, DepthsOrderLayersAndScreenSpaceQuadsShareOne) {
  object_.m_screenScale = 1.0f;
  ASSERT_TRUE(Calc(320.0f, 240.0f, 0.0f, 2));
  const float n = 5 * CRenderObject::kLayerDepthStep + 3.6e-5f;
  EXPECT_FLOAT_EQ(quad_.bottomDepth, 1.0f / (100.0f + 1.0f * 0.16f) + n);
  EXPECT_FLOAT_EQ(quad_.topDepth, 1.0f / (100.0f - 30.0f * 0.16f) + n);
  const float front = quad_.topDepth;
  ASSERT_TRUE(Calc(320.0f, 240.0f, 0.0f, 3));
  EXPECT_GT(quad_.topDepth, front);  // a later layer lies in front

  object_.m_isFlat = 1;
  ASSERT_TRUE(Calc(320.0f, 240.0f, 0.0f, 2));
  EXPECT_FLOAT_EQ(quad_.bottomDepth, 1.0f / (100.0f - 1.0f * 0.16f) + n);
  EXPECT_FLOAT_EQ(quad_.topDepth, 1.0f / (100.0f + 30.0f * 0.16f) + n);

  object_.m_isScreenSpace = 1;
  object_.m_depthOffset = 2;
  ASSERT_TRUE(Calc(320.0f, 240.0f, 0.0f, 5));
  EXPECT_FLOAT_EQ(quad_.bottomDepth, 0.1f + (5 - 20 + 2) * CRenderObject::kLayerDepthStep);
  EXPECT_EQ(quad_.topDepth, quad_.bottomDepth);

  // An object at the eye gives the farthest depth, not an infinite one.
  object_.m_isScreenSpace = 0;
  object_.m_isFlat = 0;
  ASSERT_TRUE(object_.CalcLayerQuad(0, 0, 1.0f, layer_, 320.0f, 240.0f, Vector3(0.0f, 0.0f, -0.16f), 0.0f,
                                    image_, quad_, rect_));
  EXPECT_TRUE(std::isfinite(quad_.bottomDepth));
}

// The slopes are the renderer's: the screen height sets them and the view's latitude turns them, so a
// standing sprite's rows keep their depth against the ground at any screen size and camera tilt.
TEST_F(LayerQuadTest, DepthSlopesFollowTheScreenHeightAndTheCameraLatitude) {
  BuildTrigTables();
  ScopedValue<float> standing(SpriteTiltSlope);
  ScopedValue<float> lying(SpriteTiltSlopeFlat);
  const float t60 = static_cast<float>(std::tan(60.0 * 3.14159265358979 / 180.0));
  struct Case {
    const char* what;
    int width, height;
    bool viewPass;
    float latitude;
    float standingSlope, flatSlope;
  } cases[] = {
      {"480 rows", 640, 480, false, 0.0f, 0.16f, 0.16f},
      {"960 rows", 1280, 960, false, 0.0f, 0.08f, 0.08f},
      {"960 rows, the camera at its usual -45", 1280, 960, true, -45.0f, 0.08f, 0.08f},
      {"960 rows, the camera at -60", 1280, 960, true, -60.0f, 0.08f * t60, 0.08f / t60},
  };
  object_.m_screenScale = 1.0f;
  const float n = 5 * CRenderObject::kLayerDepthStep + 3.6e-5f;
  for (const Case& c : cases) {
    renderer_.SetScreenSize(c.width, c.height);
    if (c.viewPass) {
      CView view;
      view.ResetCamera();
      view.latitude = view.requestedLatitude = c.latitude;
      view.Process();
    }
    object_.m_isFlat = 0;
    ASSERT_TRUE(Calc(320.0f, 240.0f, 0.0f, 2)) << c.what;
    EXPECT_NEAR(quad_.bottomDepth, 1.0f / (100.0f + 1.0f * c.standingSlope) + n, 1e-6f) << c.what;
    EXPECT_NEAR(quad_.topDepth, 1.0f / (100.0f - 30.0f * c.standingSlope) + n, 1e-6f) << c.what;
    object_.m_isFlat = 1;
    ASSERT_TRUE(Calc(320.0f, 240.0f, 0.0f, 2)) << c.what;
    EXPECT_NEAR(quad_.bottomDepth, 1.0f / (100.0f - 1.0f * c.flatSlope) + n, 1e-6f) << c.what;
    EXPECT_NEAR(quad_.topDepth, 1.0f / (100.0f + 30.0f * c.flatSlope) + n, 1e-6f) << c.what;
  }
}

TEST_F(LayerQuadTest, ColourMultipliesLayerAndTintUnlessFlashing) {
  layer_.colour[0] = 255;
  layer_.colour[1] = 128;
  layer_.colour[2] = 255;
  layer_.colour[3] = 255;
  struct Case {
    std::uint32_t tint;
    bool flashing;
    std::uint32_t flash, expected;
  } cases[] = {
      {0xFFFFFFFFu, false, CRenderObject::kNoFlash, 0xFFFF80FFu},
      {0x80FF8040u, false, CRenderObject::kNoFlash, 0x80FF4040u},
      {0x80FF8040u, true, 0xFF00FF00u, 0xFF00FF00u},
      {0x80FF8040u, true, CRenderObject::kNoFlash, 0x80FF4040u},  // no flash colour: the tint holds
      {0x00000000u, false, CRenderObject::kNoFlash, 0x00000000u},
  };
  for (const Case& c : cases) {
    object_.m_color = c.tint;
    object_.m_isFlashing = c.flashing ? 1 : 0;
    object_.m_flashColor = c.flash;
    ASSERT_TRUE(Calc());
    EXPECT_EQ(quad_.colour, c.expected) << std::hex << c.tint;
  }
}

TEST_F(LayerQuadTest, AngleFollowsLayerRollAndSpin) {
  layer_.angle = 30;
  object_.m_roll = 10;
  ASSERT_TRUE(Calc());
  EXPECT_FLOAT_EQ(quad_.angle, 40.0f);
  object_.m_drawFlags = kDrawSpin;
  struct Case {
    int t;
    float angle;
  } cases[] = {{0, 0.0f}, {12, 90.0f}, {18, 180.0f}, {36, 0.0f}, {37, 0.0f}};
  for (const Case& c : cases) {
    object_.m_effectTimer = static_cast<std::int16_t>(c.t);
    ASSERT_TRUE(Calc());
    EXPECT_NEAR(quad_.angle, c.angle, 1e-3f) << c.t;
  }
}

TEST_F(LayerQuadTest, HopLiftsTheQuadAndSquashLowersItsTop) {
  FixedStateRandom random({3, -4});
  struct Case {
    std::uint32_t flags;
    int t;
    float top, bottom;
  } cases[] = {
      {kDrawHop, 18, 210.0f - 9.3f, 241.0f - 9.3f},
      {kDrawHop, 20, 210.0f - 9.3f, 241.0f - 9.3f},
      {kDrawHop, 21, 210.0f - 6.2f, 241.0f - 6.2f},
      {kDrawHop, 30, 210.0f, 241.0f},
      {kDrawSquash, 0, 210.0f, 241.0f},
      {kDrawSquash, 2, 210.0f + 12.4f, 241.0f},
      {kDrawSquash, 10, 210.0f + 19.53f, 241.0f},  // random 3
      {kDrawSquash, 10, 210.0f + 18.6f, 241.0f},   // random -4 counts as 0
      {kDrawSquash, 40, 210.0f, 241.0f},
  };
  for (const Case& c : cases) {
    object_.m_drawFlags = c.flags;
    object_.m_effectTimer = static_cast<std::int16_t>(c.t);
    ASSERT_TRUE(Calc());
    EXPECT_NEAR(quad_.top, c.top, 1e-3f) << c.flags << " " << c.t;
    EXPECT_NEAR(quad_.bottom, c.bottom, 1e-3f) << c.flags << " " << c.t;
  }
}

TEST_F(LayerQuadTest, PulsesScaleTheSpriteBetweenHalfAndOneAndAHalf) {
  struct Case {
    std::uint32_t flags;
    int indexA, indexB;
    float factor;
  } cases[] = {
      {0, 10, 10, 1.0f},
      {kDrawShrink, 0, 0, 1.0f},      // i = 90
      {kDrawShrink, 45, 0, 0.5f},     // i = 270: past the pulse
      {kDrawShrink, 22, 0, 0.7587f},  // i = 178: sin 178 = 0.0349
      {kDrawGrow, 0, 0, 1.0f},
      {kDrawGrow, 0, 45, 1.5f},
      {kDrawGrow, 0, 22, 1.2413f},
      {kDrawShrink | kDrawGrow, 45, 45, 0.75f},
  };
  for (const Case& c : cases) {
    object_.m_drawFlags = c.flags;
    object_.m_pulseIndexA = static_cast<std::uint8_t>(c.indexA);
    object_.m_pulseIndexB = static_cast<std::uint8_t>(c.indexB);
    EXPECT_NEAR(object_.ScaleByPulse(2.0f), 2.0f * c.factor, 1e-3f) << c.flags << " " << c.indexA;
  }
}

TEST_F(LayerQuadTest, JitterMovesEachEdgeByARandomStepOfGlowUnits) {
  FixedStateRandom random({0, 20, 10, -7});
  SpriteQuad q;
  q.top = q.bottom = q.left = q.right = 100.0f;
  object_.JitterOffset(q, 2.0f);  // flag clear: nothing moves, nothing drawn from the source
  EXPECT_EQ(q.top, 100.0f);
  object_.m_drawFlags = kDrawJitter;
  object_.JitterOffset(q, 2.0f);
  EXPECT_FLOAT_EQ(q.top, 80.0f);
  EXPECT_FLOAT_EQ(q.bottom, 120.0f);
  EXPECT_FLOAT_EQ(q.left, 100.0f);
  EXPECT_FLOAT_EQ(q.right, 80.0f);  // a negative draw counts as 0
}

TEST(FlashAlpha, WhiteAndColourFlashesRiseHoldAndFade) {
  struct Case {
    int step, white, colour;
  } cases[] = {
      {-3, 0, 0},    {0, 0, 0},     {1, 50, 15},   {5, 250, 75},  {6, 255, 90},  {8, 255, 120}, {9, 175, 135},
      {10, 95, 150}, {11, 15, 160}, {12, -1, 160}, {20, -1, 160}, {21, -1, 150}, {50, -1, 5},   {51, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CRenderObject::WhiteFlashAlpha(c.step), c.white) << c.step;
    EXPECT_EQ(CRenderObject::ColourFlashAlpha(c.step), c.colour) << c.step;
  }
}

}  // namespace
