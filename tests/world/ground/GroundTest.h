#pragma once
// The fixture of the ground tests: a renderer of its own on the recording device, installed as the
// renderer in use, with every global the ground reads (lightmap option and capability, frame number,
// scene tint, light colour, blind flag) saved and restored; and small ground files made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "math/AngleTables.h"
#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/GndRes.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedEmptyResources.h"
#include "world/3dGround15.h"
#include "world/SceneValues.h"
#include "writers/GatWriter.h"
#include "writers/GndWriter.h"

class GroundTest : public ::testing::Test {
 protected:
  GroundTest() {
    BuildTrigTables();
    renderer.SetDevice(&device);
    renderer.SetScreenSize(640, 480);
    previousRenderer_ = g_renderer;
    g_renderer = &renderer;
    LightmapSwitch = true;
    LightmapStageSupported = 1;
    g_presenter.frameNumber = 0;
  }
  ~GroundTest() override {
    g_texMgr.ReleaseAll();
    g_renderer = previousRenderer_;
    LightmapSwitch = savedSwitch_;
    LightmapStageSupported = savedStage_;
    g_presenter.frameNumber = savedFrame_;
    PlayerBlind = false;
    for (int i = 0; i < 3; ++i) SceneTint[i] = MapLightColour[i] = 1.0f;
  }

 public:
  // A W x H ground of flat tiles at height y, each with a top surface of its own (texture 0, lightmap
  // n for surface n when lightmaps are given).
  static mapfiles::GndFile Flat(int w, int h, float y = 0.0f) {
    mapfiles::GndFile f;
    f.minor = 7;
    f.width = w;
    f.height = h;
    f.textures = {"ground.bmp"};
    for (int i = 0; i < w * h; ++i) {
      mapfiles::GndSurfaceRec s;
      s.lightmap = static_cast<std::uint16_t>(i);
      f.surfaces.push_back(s);
      mapfiles::GndTileRec t;
      for (float& c : t.height) c = y;
      t.top = i;
      f.tiles.push_back(t);
    }
    return f;
  }
  static std::unique_ptr<CGndRes> Load(const mapfiles::GndFile& f) {
    auto gnd = std::make_unique<CGndRes>();
    const std::vector<std::uint8_t> bytes = mapfiles::WriteGnd(f);
    EXPECT_TRUE(gnd->LoadFromMemory(bytes.data(), bytes.size()));
    return gnd;
  }
  // An attribute grid of w x h cells at the heights given by cell.
  static std::unique_ptr<C3dAttr> Attr(int w, int h, float y = 0.0f) {
    mapfiles::GatFile f;
    f.width = w;
    f.height = h;
    f.cells.resize(static_cast<std::size_t>(w) * h);
    for (auto& c : f.cells)
      for (float& v : c.height) v = y;
    auto attr = std::make_unique<C3dAttr>();
    const std::vector<std::uint8_t> bytes = mapfiles::WriteGat(f);
    EXPECT_TRUE(attr->LoadFromMemory(bytes.data(), bytes.size()));
    return attr;
  }
  static void Build(C3dGround15& ground, const CGndRes& gnd) {
    ground.Build(gnd, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(0, 0, 0));
  }
  // A camera above and in front of the origin looking at it.
  static Matrix3x4 View(float height = -200.0f) {
    Matrix3x4 m;
    m.MakeLookAt(Vector3(0, height, -200.0f), Vector3(0, 0, 0), Vector3(0, 1, 0));
    return m;
  }

 protected:
  plat::ScopedRecordingDevice device;
  ScopedEmptyResources resources;
  CSceneRenderer renderer;

 private:
  CSceneRenderer* previousRenderer_ = nullptr;
  bool savedSwitch_ = LightmapSwitch;
  unsigned char savedStage_ = LightmapStageSupported;
  std::int32_t savedFrame_ = g_presenter.frameNumber;
};
