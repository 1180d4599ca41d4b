// Builds a ground from arbitrary bytes parsed as a ground mesh file (with lightmaps on), then draws
// every tile with its water, walks every attribute cell's lightmap sample and colour, and picks every
// tile: the build's checks of the records' surface, texture and lightmap indexes under malformed input.
// The built ground has the file's size and a cell for every tile, and its lightmap samples are bytes
// (255 each off the grid). A file is accepted when a ground is built from it.
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"
#include "math/AngleTables.h"
#include "platform/api/Device3D.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/GndRes.h"
#include "support/platform/RecordingDevice3D.h"
#include "world/3dGround15.h"
#include "writers/GndWriter.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  CGndRes gnd;
  if (!gnd.LoadFromMemory(data, size)) return false;
  // Small grounds only, on each side too: a ground of 0 rows may be ever so wide, and the walks below
  // go over twice its width.
  if (gnd.width > 4096 || gnd.height > 4096 || static_cast<std::int64_t>(gnd.width) * gnd.height > 4096 ||
      gnd.lightmapCount > 4096)
    return false;
  static const bool tables = (BuildTrigTables(), true);
  (void)tables;
  plat::ScopedRecordingDevice device;
  device.recordDraws = false;
  CSceneRenderer renderer;
  renderer.SetDevice(&device);
  renderer.SetScreenSize(320, 240);
  CSceneRenderer* previous = g_renderer;
  g_renderer = &renderer;
  {
    C3dGround15 ground;
    ground.Build(gnd, Vector3(0.5f, 0.7f, 0.5f), Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f));
    FUZZ_CHECK(ground.width == gnd.width && ground.height == gnd.height);
    FUZZ_CHECK(ground.Cell(-1, 0) == nullptr && ground.Cell(0, ground.height) == nullptr);
    for (int r = 0; r < ground.height; ++r) {
      for (int c = 0; c < ground.width; ++c) FUZZ_CHECK(ground.Cell(c, r) != nullptr);
    }
    ground.SetWater(-1.0f, 4, 0, 50, 2, 1.0f);
    ground.ComputeAttrColours();
    Matrix3x4 view;
    view.MakeLookAt(Vector3(0, -300, -300), Vector3(0, 0, 0), Vector3(0, 1, 0));
    ground.DrawBlock(view, {-1, -1, ground.width, ground.height}, 1);
    ground.DrawBlockPlain(view, {0, 0, ground.width, ground.height}, 0);
    const Ray ray{Vector3(0, -100, 0), Vector3(0, 1, 0)};
    for (int b = -1; b <= 2 * ground.height; ++b) {
      for (int a = -1; a <= 2 * ground.width; ++a) {
        int i, r, g, bl;
        float fr, fg, fb;
        ground.GetLightmapSample(a, b, i, r, g, bl);
        for (int v : {i, r, g, bl}) FUZZ_CHECK(v >= 0 && v <= 255);
        if (a < 0 || b < 0) FUZZ_CHECK(i == 255 && r == 255 && g == 255 && bl == 255);
        ground.GetAttrColour(a, b, fr, fg, fb);
        ground.DrawGrid(view, a, b, 0xFFFFFFFFu);
        ground.PickTile(ray, a / 2, b / 2, 1000.0f);
      }
    }
    renderer.DrawScene();
  }
  g_texMgr.ReleaseAll();
  g_renderer = previous;
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  mapfiles::GndFile f;
  f.minor = 7;
  f.width = 3, f.height = 2;
  f.nameLength = 16;
  f.textures = {"a.bmp", "b.bmp"};
  f.rawLightmaps.resize(3);
  f.rawLightmaps[1].fill(200);
  f.surfaces.resize(8);
  for (std::size_t i = 0; i < f.surfaces.size(); ++i) {
    f.surfaces[i].texture = static_cast<std::int16_t>(i % 3);
    f.surfaces[i].lightmap = static_cast<std::uint16_t>(i % 4);
  }
  f.tiles.resize(6);
  for (int i = 0; i < 6; ++i) {
    auto& t = f.tiles[static_cast<std::size_t>(i)];
    for (int k = 0; k < 4; ++k) t.height[k] = static_cast<float>((i * 3 + k) % 5) - 2.0f;
    t.top = i;
    t.front = i % 2 ? 6 : -1;
    t.right = i % 3 ? 7 : 9;
  }
  seeds.push_back(mapfiles::WriteGnd(f));
}
