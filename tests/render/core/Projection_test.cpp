#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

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
  EXPECT_FLOAT_EQ(SpriteTiltSlope, 0.16f / 1.25f);
  EXPECT_FLOAT_EQ(SpriteTiltSlopeFlat, 0.16f / 1.25f);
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

// The batch projection of models gives what the vertex projection gives, bit for bit, in its vector
// lanes and its one-point tail alike (9 points: two groups of four and one more), copies the rest of
// each vertex when asked, and codes each point's side of the screen.
TEST(Projection, ScreenPointsMatchTheVertexProjectionAndCodeTheirSides) {
  CSceneRenderer r;
  r.SetScreenSize(640, 480);
  Matrix3x4 view;
  view.MakeLookAt(Vector3(3, -40, -120), Vector3(0, 0, 0), Vector3(0, 1, 0));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vector3 point;
    std::uint8_t sides;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0},       {{-60, 0, 0}, 2},      {{60, 0, 0}, 1},  {{0, -50, 0}, 8},        {{0, 50, 0}, 4},
      {{80, 60, 0}, 1 | 4}, {{1.5f, -2.5f, 7}, 0}, {{nan, 0, 0}, 0}, {{-70, -50, 10}, 2 | 8},
  };
  constexpr int n = sizeof(cases) / sizeof(cases[0]);
  std::vector<Vector3> points;
  for (const Case& c : cases) points.push_back(c.point);
  struct Rest {
    std::uint32_t diffuse, specular;
    float u, v;
  };
  std::vector<Rest> rest;
  for (int i = 0; i < n; ++i)
    rest.push_back({0xFF000000u | static_cast<std::uint32_t>(i), 0xAB000000u, 0.5f * i, 2.0f});
  std::vector<TLVertex> out(n), withRest(n);
  std::vector<float> xy(2 * n);
  std::vector<std::uint8_t> sides(n, 0xFF);
  const unsigned seen =
      r.ProjectScreenPoints(points.data(), n, view, out.data(), nullptr, xy.data(), sides.data());
  r.ProjectScreenPoints(points.data(), n, view, withRest.data(), rest.data(), xy.data(), sides.data());
  std::vector<TLVertex> expected(n);
  r.ProjectVertices(points.data(), n, view, expected.data());
  for (int i = 0; i < n; ++i) {
    const float got[4] = {out[i].x, out[i].y, out[i].z, out[i].rhw};
    const float want[4] = {expected[i].x, expected[i].y, expected[i].z, expected[i].rhw};
    EXPECT_EQ(std::memcmp(got, want, sizeof(got)), 0) << i;
    EXPECT_EQ(std::memcmp(&xy[2 * i], want, 2 * sizeof(float)), 0) << i;
    EXPECT_EQ(sides[i], cases[i].sides) << i;
    EXPECT_EQ(out[i].diffuse, 0u) << i;  // untouched without a rest
    EXPECT_EQ(withRest[i].diffuse, rest[i].diffuse) << i;
    EXPECT_EQ(withRest[i].specular, 0xAB000000u) << i;
    EXPECT_EQ(withRest[i].u, rest[i].u) << i;
  }
  // A point that is not a number is not in front of the eye, and some points lie beside the screen.
  EXPECT_EQ(seen, 0u);
  EXPECT_EQ(r.ProjectScreenPoints(points.data(), 7, view, out.data(), nullptr, xy.data(), sides.data()),
            CSceneRenderer::kPointsInFront);
  // A point behind the eye, or at its depth (drawn at the centre: with the identity view the depth is
  // z), is not in front either.
  const Vector3 behind[5] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {6, -80, -240}};
  EXPECT_EQ(r.ProjectScreenPoints(behind, 5, view, out.data(), nullptr, xy.data(), sides.data()) &
                CSceneRenderer::kPointsInFront,
            0u);
  const Vector3 atEyeDepth[5] = {{0, 0, 50}, {1, 0, 50}, {0, 1, 50}, {1, 1, 50}, {5, 5, 0}};
  EXPECT_EQ(r.ProjectScreenPoints(atEyeDepth, 5, Matrix3x4(), out.data(), nullptr, xy.data(), sides.data()) &
                CSceneRenderer::kPointsInFront,
            0u);
  EXPECT_EQ(out[4].x, 320.0f);
  EXPECT_EQ(out[4].rhw, 0.0f);
  const Vector3 centre[5] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 2}};
  EXPECT_EQ(r.ProjectScreenPoints(centre, 5, view, out.data(), nullptr, xy.data(), sides.data()),
            CSceneRenderer::kPointsInFront | CSceneRenderer::kPointsOnScreen);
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
      "transform 1 1 1",    "transform 2 1 1",    "transform 3 5.69682 7.59576", "rs FOGCOLOR ff8090a0",
      "rs FOGSTART 382.5",  "rs FOGEND 755",      "rs FOGDENSITY 0.5",           "rs FOGTABLEMODE 0",
      "rs FOGVERTEXMODE 3", "rs RANGEFOGENABLE 1"};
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
