// The ground's costs: DrawBlock's CPU per tile into the recording device, a terrain-only frame of a
// 100 x 100-cell view (50 x 50 tiles) on the OpenGL device of an EGL surfaceless context (Mesa's
// llvmpipe) at 640 x 480, and Build of a 150 x 150-tile ground with a lightmap per surface (part of
// the map load's budget). Run pinned to two cores: taskset -c 0,1 build/release/bench/bench_ground
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "GlBench.h"
#include "math/AngleTables.h"
#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/GndRes.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "support/platform/RecordingDevice3D.h"
#include "world/3dGround15.h"
#include "writers/SampleMap.h"

namespace {

std::unique_ptr<CGndRes> LoadGround(const mapfiles::SampleMap& map) {
  auto gnd = std::make_unique<CGndRes>();
  const std::vector<std::uint8_t> bytes = mapfiles::WriteGnd(map.gnd);
  gnd->LoadFromMemory(bytes.data(), bytes.size());
  return gnd;
}

void BuildGround(C3dGround15& ground, const CGndRes& gnd) {
  Vector3 light(0.5f, 0.7f, 0.5f);
  light.Normalize();
  ground.Build(gnd, light, Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f));
}

Matrix3x4 Camera(float latitudeDegrees, float distance) {
  const float lat = latitudeDegrees / 180.0f * 3.141592f;
  Matrix3x4 turn;
  turn.MakeRotationX(lat);
  Matrix3x4 view;
  view.MakeLookAt(turn.TransformPoint(Vector3(0, 0, -distance)), Vector3(0, 0, 0), Vector3(0, 1, 0));
  return view;
}

// DrawBlock over every tile of a 50 x 50-tile ground in blocks of 8 x 8 without clipping (every
// surface is projected and filed), lists reset each frame; with the argument 1 the lists are also
// drawn into the recording device.
void BM_DrawBlockPerTile(benchmark::State& state) {
  BuildTrigTables();
  plat::ScopedRecordingDevice device;
  plat::DeviceMode mode;
  mode.width = 640;
  mode.height = 480;
  device.Open(1, mode);
  device.recordDraws = false;
  CSceneRenderer renderer;
  renderer.SetDevice(&device);
  renderer.SetScreenSize(640, 480);
  CSceneRenderer* previous = g_renderer;
  g_renderer = &renderer;
  mapfiles::SampleMapOptions options;
  options.width = options.height = 50;
  options.textures = false;
  const mapfiles::SampleMap map = mapfiles::MakeSampleMap(options);
  const auto gnd = LoadGround(map);
  {
    C3dGround15 ground;
    BuildGround(ground, *gnd);
    ground.SetWater(map.rsw.waterLevel, 0, 3, 50, 2, map.rsw.waveHeight);
    const Matrix3x4 view = Camera(-60.0f, 700.0f);
    const bool drawScene = state.range(0) != 0;
    for (auto _ : state) {
      ++g_presenter.frameNumber;
      for (int row = 0; row < 50; row += 8)
        for (int col = 0; col < 50; col += 8)
          ground.DrawBlock(view, {col, row, std::min(col + 7, 49), std::min(row + 7, 49)}, 0);
      if (drawScene)
        renderer.DrawScene();
      else
        renderer.ResetRenderLists();
    }
    state.SetItemsProcessed(state.iterations() * 2500);
    state.counters["time_per_tile"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2500,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  g_texMgr.ReleaseAll();
  g_renderer = previous;
}
BENCHMARK(BM_DrawBlockPerTile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole terrain frame of 50 x 50 tiles with lightmaps and water on llvmpipe, textures from the
// sample map's archive.
void BM_TerrainFrameGl(benchmark::State& state) {
  BuildTrigTables();
  benchgl::ScopedGlDevice device(state);
  if (!device.Ready()) return;
  {
    CDisplayDevice display;
    if (benchgl::OpenGlDisplay(display, state, 640, 480)) {
      CSceneRenderer* renderer = display.CreateRenderer();
      mapfiles::SampleMapOptions options;
      options.width = options.height = 50;
      const mapfiles::SampleMap map = mapfiles::MakeSampleMap(options);
      GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
      const auto gnd = LoadGround(map);
      {
        C3dGround15 ground;
        BuildGround(ground, *gnd);
        ground.SetWater(map.rsw.waterLevel, 0, 3, 50, 2, map.rsw.waveHeight);
        CreatePendingTextures();
        const Matrix3x4 view = Camera(-60.0f, 1200.0f);  // most of the 500 x 500 units in view
        for (auto _ : state) {
          ++g_presenter.frameNumber;
          ground.StepWater();
          renderer->ClearToBackground();
          for (int row = 0; row < 50; row += 8)
            for (int col = 0; col < 50; col += 8)
              ground.DrawBlock(view, {col, row, std::min(col + 7, 49), std::min(row + 7, 49)}, 1);
          renderer->DrawScene();
          device->Present();  // waits for the frame (glFinish)
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
      }
      g_texMgr.ReleaseAll();
      GetResourceCache().UnloadAll();
      GetFileStore().Clear();
      DestroyRenderer(renderer);
      display.Destroy();
    }
  }
}
BENCHMARK(BM_TerrainFrameGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Build of a 150 x 150-tile ground, one lightmap per surface (about 23,000 lightmaps in 23 atlases).
void BM_Build150(benchmark::State& state) {
  BuildTrigTables();
  plat::ScopedRecordingDevice device;
  device.recordDraws = false;
  mapfiles::SampleMapOptions options;
  options.width = options.height = 150;
  options.textures = false;
  const mapfiles::SampleMap map = mapfiles::MakeSampleMap(options);
  const auto gnd = LoadGround(map);
  for (auto _ : state) {
    C3dGround15 ground;
    BuildGround(ground, *gnd);
    benchmark::DoNotOptimize(ground.cells.data());
  }
  state.counters["lightmaps"] = static_cast<double>(gnd->lightmapCount);
  g_texMgr.ReleaseAll();
}
BENCHMARK(BM_Build150)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
