// A world file's light as the world applies it to the scene: the parser keeps the file's values and
// touches no scene state; the scene's ambient colour comes from the world.
#include <gtest/gtest.h>

#include "render/SceneRenderer.h"
#include "res/3dWorldRes.h"
#include "writers/RswWriter.h"

namespace {

using mapfiles::RswFile;
using mapfiles::RswWithEachObjectKind;
using mapfiles::WriteRsw;

// Restores the lightmap switch after a case changes it.
struct LightmapSwitchGuard {
  bool saved = LightmapSwitch;
  ~LightmapSwitchGuard() { LightmapSwitch = saved; }
};

TEST(C3dWorldResTest, LightDirectionAndAmbient) {
  LightmapSwitchGuard guard;
  const auto bytes = WriteRsw(RswWithEachObjectKind(1, 2));
  C3dWorldRes w;
  ASSERT_TRUE(w.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_NEAR(w.lightDirection.x, 0.5f, 1e-6f);
  EXPECT_NEAR(w.lightDirection.y, 0.70710677f, 1e-6f);
  EXPECT_NEAR(w.lightDirection.z, 0.5f, 1e-6f);
  EXPECT_EQ(w.diffuse[0], 1.0f);
  // The parser keeps the file's ambient colour and touches no scene state.
  SceneAmbientColour[1] = -1.0f;
  LightmapSwitch = false;
  ASSERT_TRUE(w.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(w.ambient[1], 0.3f);
  EXPECT_EQ(SceneAmbientColour[1], -1.0f);

  // The world applies it to the scene: as read with the lightmaps on, brightened by half without.
  LightmapSwitch = true;
  ApplyWorldAmbient(w.ambient);
  EXPECT_EQ(SceneAmbientColour[1], 0.3f);
  LightmapSwitch = false;
  ApplyWorldAmbient(w.ambient);
  EXPECT_FLOAT_EQ(SceneAmbientColour[2], 0.45f);
  RswFile bright = RswWithEachObjectKind(2, 0);
  bright.ambient[0] = 0.8f;
  const auto b2 = WriteRsw(bright);
  ASSERT_TRUE(w.LoadFromMemory(b2.data(), b2.size()));
  EXPECT_EQ(w.ambient[0], 0.8f);
  ApplyWorldAmbient(w.ambient);
  EXPECT_EQ(SceneAmbientColour[0], 1.0f);
  // Angles 90 and 30: (sin 30 sin 90, cos 30, sin 30 cos 90).
  EXPECT_NEAR(w.lightDirection.x, 0.5f, 1e-6f);
  EXPECT_NEAR(w.lightDirection.y, 0.8660254f, 1e-6f);
  EXPECT_NEAR(w.lightDirection.z, 0.0f, 1e-6f);
}

}  // namespace
