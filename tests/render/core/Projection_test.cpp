#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

TEST(Projection, ScreenSizeScalesAndCentres) {
  CSceneRenderer r;
  r.SetScreenSize(800, 600);
  const float t = static_cast<float>(std::tan(0.13089966773986816));
  EXPECT_FLOAT_EQ(r.horizontalScale, 400.0f / t * 0.75f);
  EXPECT_FLOAT_EQ(r.verticalScale, 300.0f / t);
  EXPECT_NEAR(r.horizontalScale, 2278.7f, 0.1f);
  EXPECT_NEAR(r.verticalScale, 2278.7f, 0.1f);
  EXPECT_EQ(r.projectionCentreX, 400);
  EXPECT_EQ(r.projectionCentreY, 300);
  EXPECT_EQ(r.vertexCentreX, 400);
  EXPECT_FLOAT_EQ(r.widthScale, 1.25f);
  EXPECT_FLOAT_EQ(r.heightScale, 1.25f);
  EXPECT_FLOAT_EQ(r.GetProjectionFactor(), 1.25f);
  EXPECT_FLOAT_EQ(SpriteScreenScale, 1.046875f);
  EXPECT_FLOAT_EQ(ViewFactorX, 0.16f / 1.25f);
  EXPECT_FLOAT_EQ(r.aspect, 0.75f);
  EXPECT_FLOAT_EQ(r.frustumSlopeY, static_cast<float>(std::tan(1.4398963451385498)));

  r.SetScreenSize(1024, 768);
  EXPECT_EQ(r.projectionCentreX, 512);
  EXPECT_EQ(r.projectionCentreY, 384);
  EXPECT_FLOAT_EQ(r.widthScale, 1.6f);
  r.SetScreenSize(1023, 767);
  EXPECT_EQ(r.projectionCentreX, 511);
  EXPECT_EQ(r.vertexCentreY, 383);
}

TEST(Projection, ProjectsThroughTheViewMatrix) {
  CSceneRenderer r;
  r.SetScreenSize(800, 600);
  Matrix3x4 view;  // identity: view depth is z
  float x, y, rhw;
  r.ProjectPoint(Vector3(10, -20, 100), view, x, y, rhw);
  EXPECT_FLOAT_EQ(rhw, 0.01f);
  EXPECT_FLOAT_EQ(x, 10 * 0.01f * r.horizontalScale + 400);
  EXPECT_FLOAT_EQ(y, -20 * 0.01f * r.verticalScale + 300);
  float v[4];
  r.ProjectVertex(Vector3(0, 0, 10), view, v);
  EXPECT_FLOAT_EQ(v[0], 400);
  EXPECT_FLOAT_EQ(v[2], 0.0f);
  EXPECT_FLOAT_EQ(v[3], 0.1f);
}

TEST(Projection, ZeroOrNonFiniteDepthIsNotDividedBy) {
  CSceneRenderer r;
  r.SetScreenSize(800, 600);
  Matrix3x4 view;
  float x = -1, y = -1, rhw = -1;
  r.ProjectPoint(Vector3(5, 5, 0), view, x, y, rhw);
  EXPECT_EQ(rhw, 0.0f);
  EXPECT_EQ(x, 400.0f);
  EXPECT_EQ(y, 300.0f);
  float v[4];
  r.ProjectVertex(0, 0, std::numeric_limits<float>::infinity(), view, v);
  EXPECT_EQ(v[3], 0.0f);
  EXPECT_EQ(v[2], 1.0f);
  EXPECT_TRUE(std::isfinite(v[0]) && std::isfinite(v[1]));
  EXPECT_EQ(RhwToDepth(0.0f), 1.0f);
}

TEST(Projection, DepthOfReciprocalW) {
  EXPECT_FLOAT_EQ(RhwToDepth(0.1f), 0.0f);
  EXPECT_NEAR(RhwToDepth(1.0f / 1500.0f), 1.0f, 1e-6f);
}

TEST(Fog, FactorEndsAndNormalisation) {
  const float savedStart = FogStartFraction, savedEnd = FogEndFraction;
  FogStartFraction = 0.0f;
  FogEndFraction = 1.0f;
  EXPECT_EQ(CSceneRenderer::FogFactorSpecular(0.1f), 0xFF000000u);
  EXPECT_EQ(CSceneRenderer::FogFactorSpecular(1.0f / 1500.0f), 0x00000000u);
  EXPECT_EQ(CSceneRenderer::FogFactorSpecular(1.0f / 5000.0f), 0x00000000u);  // beyond far: clamped
  EXPECT_EQ(CSceneRenderer::FogFactorSpecular(1.0f / 5.0f), 0xFF000000u);     // nearer than near
  // Half way: (1 - 0.5) * 255 truncated.
  EXPECT_EQ(CSceneRenderer::FogFactorSpecular(1.0f / 755.0f), 127u << 24);
  FogStartFraction = 0.5f;
  FogEndFraction = 0.5f;  // no span: the fraction is used as it is
  EXPECT_EQ(CSceneRenderer::FogFactorSpecular(1.0f / 755.0f), 127u << 24);
  FogStartFraction = 0.5f;
  FogEndFraction = 1.0f;
  EXPECT_EQ(CSceneRenderer::FogFactorSpecular(1.0f / 755.0f), 0xFF000000u);
  FogStartFraction = savedStart;
  FogEndFraction = savedEnd;
}

TEST(Fog, SwitchSetsStatesAtOnceAndTheFlushAppliesTheRest) {
  plat::ScopedRecordingDevice device;
  CSceneRenderer r;
  r.SetDevice(&device);
  r.SetScreenSize(800, 600);
  FogColor = 0xFF8090A0;
  FogStartFraction = 0.25f;
  FogEndFraction = 0.5f;
  FogDensity = 0.5f;
  r.SetFogEnabled(true);
  EXPECT_TRUE(r.vertexFogOn);
  EXPECT_EQ(device.Lines(), std::vector<std::string>{"rs FOGENABLE 1"});
  device.ClearRecords();
  r.SetupFog();
  const std::vector<std::string> want = {
      "transform 1 1 1",        "transform 2 1 1",      "transform 3 5.69682 7.59576", "rs FOGCOLOR ff8090a0",
      "rs FOGSTART 382.5",      "rs FOGEND 755",        "rs FOGDENSITY 0.5",           "rs FOGTABLEMODE 0",
      "rs FOGVERTEXMODE 3",     "rs RANGEFOGENABLE 1"};
  EXPECT_EQ(device.Lines(), want);
  EXPECT_FALSE(r.fogDirty);
  // A device without vertex fog: fog goes off.
  device.caps.rasterCaps = 0;
  r.SetFogEnabled(true);
  device.ClearRecords();
  r.SetupFog();
  EXPECT_FALSE(r.vertexFogOn);
  EXPECT_TRUE(device.HasRecord("rs FOGENABLE 0"));
  EXPECT_FALSE(device.HasRecord("rs FOGSTART 382.5"));
  FogStartFraction = 0.0f;
  FogEndFraction = 1.0f;
}

TEST(Picking, CentrePixelLooksAlongTheCameraAxis) {
  CSceneRenderer r;
  r.SetScreenSize(800, 600);
  Matrix3x4 camera;
  camera.MakeRotationY(0.5f);
  float ray[6];
  r.ScreenToWorldRay(400, 300, Vector3(1, 2, 3), camera, ray);
  EXPECT_EQ(ray[0], 1.0f);
  EXPECT_EQ(ray[1], 2.0f);
  EXPECT_EQ(ray[2], 3.0f);
  Vector3 axis(camera.m[6], camera.m[7], camera.m[8]);
  axis.Normalize();
  EXPECT_NEAR(ray[3], axis.x, 1e-6f);
  EXPECT_NEAR(ray[4], axis.y, 1e-6f);
  EXPECT_NEAR(ray[5], axis.z, 1e-6f);
  // A pixel to the right leans along row 0 by (dx / horizontal scale); the direction is unit length.
  r.ScreenToWorldRay(800, 300, Vector3(), Matrix3x4(), ray);
  EXPECT_NEAR(ray[3] / ray[5], 400.0f / r.horizontalScale, 1e-6f);
  EXPECT_NEAR(ray[3] * ray[3] + ray[4] * ray[4] + ray[5] * ray[5], 1.0f, 1e-6f);
  r.ScreenToWorldRay(400, 0, Vector3(), Matrix3x4(), ray);
  EXPECT_NEAR(ray[4] / ray[5], -300.0f / r.verticalScale, 1e-6f);
}

TEST(Light, DirectionalLightIsNegatedAndEnabled) {
  plat::ScopedRecordingDevice device;
  CSceneRenderer r;
  r.SetDevice(&device);
  r.SetDirectionalLight(Vector3(1, -2, 3), Vector3(255, 128, 0), Vector3(10, 20, 30));
  EXPECT_EQ(device.Lines(), (std::vector<std::string>{"light 0 -1 2", "lightenable 0 1"}));
}

}  // namespace
