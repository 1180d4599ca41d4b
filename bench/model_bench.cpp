// The models' costs: projection and submission of a model into the render lists on the recording
// device, in ns per vertex, beside a plain 3 x 4 transform loop over the same vertices; and a whole
// terrain-and-models frame on the OpenGL device of an EGL surfaceless context (Mesa's llvmpipe) at
// 640 x 480: a 100 x 100-cell view (50 x 50 tiles) with 200 model instances in it, drawn leaf by leaf
// through the scene tree. Run pinned to two cores: taskset -c 0,1 build/release/bench/bench_model
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GlBench.h"
#include "math/AngleTables.h"
#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/3dModelRes.h"
#include "res/3dWorldRes.h"
#include "res/FileStore.h"
#include "res/GndRes.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "support/platform/RecordingDevice3D.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/SceneTreeNode.h"
#include "writers/ModelFiles.h"
#include "writers/SampleMap.h"

namespace {

Matrix3x4 Camera(float latitudeDegrees, float distance) {
  const float lat = latitudeDegrees / 180.0f * 3.141592f;
  Matrix3x4 turn;
  turn.MakeRotationX(lat);
  Matrix3x4 view;
  view.MakeLookAt(turn.TransformPoint(Vector3(0, 0, -distance)), Vector3(0, 0, 0), Vector3(0, 1, 0));
  return view;
}

// A closed mesh of n x n vertices: a sphere of radius 20 (two faces per vertex, about half of them
// turned away from any camera), smooth shading, one texture.
mapfiles::RsmFile Sphere(int n) {
  mapfiles::RsmFile f;
  f.shadingType = 2;
  f.textures = {"ball.bmp"};
  f.mainNode = "ball";
  mapfiles::RsmNode node = mapfiles::EmptyNode("ball");
  node.texVertices = {mapfiles::RsmTexVertex()};
  for (int j = 0; j < n; ++j) {
    const double lat = 3.14159265358979 * (j + 0.5) / n - 3.14159265358979 / 2;
    for (int i = 0; i < n; ++i) {
      const double lon = 2 * 3.14159265358979 * i / n;
      node.vertices.push_back({static_cast<float>(20 * std::cos(lat) * std::cos(lon)),
                               static_cast<float>(20 * std::sin(lat)),
                               static_cast<float>(20 * std::cos(lat) * std::sin(lon))});
    }
  }
  auto at = [n](int i, int j) { return static_cast<std::uint16_t>(j * n + (i % n)); };
  for (int j = 0; j + 1 < n; ++j) {
    for (int i = 0; i < n; ++i) {
      mapfiles::RsmFace a, b;
      a.vertex[0] = at(i, j), a.vertex[1] = at(i + 1, j), a.vertex[2] = at(i, j + 1);
      b.vertex[0] = at(i + 1, j), b.vertex[1] = at(i + 1, j + 1), b.vertex[2] = at(i, j + 1);
      node.faces.push_back(a);
      node.faces.push_back(b);
    }
  }
  f.nodes = {node};
  return f;
}

class RecordingStage {
 public:
  RecordingStage() {
    BuildTrigTables();
    plat::DeviceMode mode;
    mode.width = 640;
    mode.height = 480;
    device.Open(1, mode);
    device.recordDraws = false;
    renderer.SetDevice(&device);
    renderer.SetScreenSize(640, 480);
    previous_ = g_renderer;
    g_renderer = &renderer;
  }
  ~RecordingStage() {
    g_texMgr.ReleaseAll();
    g_renderer = previous_;
  }
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;

 private:
  CSceneRenderer* previous_ = nullptr;
};

// One model of n x n vertices projected, culled, coloured and filed into the lists each iteration.
void BM_ModelRenderPerVertex(benchmark::State& state) {
  RecordingStage stage;
  const int n = static_cast<int>(state.range(0));
  auto model = LoadModelRes(Sphere(n));
  {
    C3dModelInstance instance;
    instance.Create(model.get());
    instance.ApplyLighting(Vector3(0.5f, 0.7071f, 0.5f), Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f));
    const Matrix3x4 view = Camera(-45.0f, 150.0f);
    for (auto _ : state) {
      instance.Render(view, 0);
      stage.renderer.ResetRenderLists();
    }
    state.counters["ns_per_vertex"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
}
BENCHMARK(BM_ModelRenderPerVertex)->Arg(32)->Arg(100);

// The projection alone, as models use it: the same vertices into screen vertices (x, y, depth, rhw),
// their x and y in pairs and their sides of the screen.
void BM_ProjectVerticesPerVertex(benchmark::State& state) {
  RecordingStage stage;
  const int n = static_cast<int>(state.range(0));
  auto model = LoadModelRes(Sphere(n));
  const std::vector<Vector3>& vertices = model->nodes[0]->mesh->vertices;
  std::vector<TLVertex> out(vertices.size());
  std::vector<float> xy(vertices.size() * 2);
  std::vector<std::uint8_t> sides(vertices.size());
  const Matrix3x4 view = Camera(-45.0f, 150.0f);
  for (auto _ : state) {
    stage.renderer.ProjectScreenPoints(vertices.data(), static_cast<int>(vertices.size()), view, out.data(),
                                       nullptr, xy.data(), sides.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_vertex"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProjectVerticesPerVertex)->Arg(32)->Arg(100);

// The plain loop: the same vertices through one 3 x 4 matrix into an array.
void BM_PlainTransformPerVertex(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto model = LoadModelRes(Sphere(n));
  const std::vector<Vector3>& vertices = model->nodes[0]->mesh->vertices;
  std::vector<Vector3> out(vertices.size());
  const Matrix3x4 view = Camera(-45.0f, 150.0f);
  const float* m = view.m;
  for (auto _ : state) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Vector3& p = vertices[i];
      out[i] =
          Vector3(p.x * m[0] + p.y * m[3] + p.z * m[6] + m[9], p.x * m[1] + p.y * m[4] + p.z * m[7] + m[10],
                  p.x * m[2] + p.y * m[5] + p.z * m[8] + m[11]);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_vertex"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainTransformPerVertex)->Arg(32)->Arg(100);

// A terrain-and-models frame: the 50 x 50-tile sample map with lightmaps and water, and 200 instances of
// its house, tree, windmill and crate on a grid over the view, animated and drawn leaf by leaf.
void BM_TerrainAndModelsFrameGl(benchmark::State& state) {
  BuildTrigTables();
  benchgl::ScopedGlDevice device(state);
  if (!device.Ready()) return;
  {
    CDisplayDevice display;
    if (benchgl::OpenGlDisplay(display, state, 640, 480)) {
      CSceneRenderer* renderer = display.CreateRenderer();
      InstallDeviceTextureFactory();
      mapfiles::SampleMapOptions options;
      options.width = options.height = 50;
      const mapfiles::SampleMap map = mapfiles::MakeSampleMap(options);
      GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
      auto* gnd = dynamic_cast<CGndRes*>(GetResourceCache().GetRes("sample.gnd"));
      auto* attr = dynamic_cast<C3dAttr*>(GetResourceCache().GetRes("sample.gat"));
      const Vector3 light(0.5f, 0.7071f, 0.5f), diffuse(1, 1, 1), ambient(0.3f, 0.3f, 0.3f);
      std::size_t instanceCount = 0;
      {
        C3dGround15 ground;
        ground.Build(*gnd, light, diffuse, ambient);
        ground.attr = attr;
        ground.ComputeAttrColours();
        ground.SetWater(map.rsw.waterLevel, 0, 3, 50, 2, map.rsw.waveHeight);
        const char* files[4] = {"sample_house.rsm", "sample_tree.rsm", "sample_windmill.rsm",
                                "sample_crate.rsm"};
        std::vector<std::unique_ptr<C3dModelInstance>> instances;
        std::vector<C3dModelInstance*> placed;
        for (int k = 0; k < 200; ++k) {
          WorldModelInstance entry;
          entry.modelName = files[k % 4];
          entry.animType = 2;
          entry.animSpeed = 1.5f;
          entry.position = Vector3(static_cast<float>(k % 20) * 20.0f - 190.0f, 0,
                                   static_cast<float>(k / 20) * 30.0f - 140.0f);
          entry.rotation = Vector3(0, static_cast<float>(k * 37 % 360), 0);
          entry.scale = Vector3(1, 1, 1);
          if (auto instance = CreateModelInstance(entry, light, diffuse, ambient, &ground)) {
            placed.push_back(instance.get());
            instances.push_back(std::move(instance));
          }
        }
        instanceCount = instances.size();
        SceneTreeNode tree;
        BuildSceneTree(tree, placed, &ground, attr, nullptr);
        std::vector<SceneTreeNode*> leaves, stack{&tree};
        while (!stack.empty()) {
          SceneTreeNode* node = stack.back();
          stack.pop_back();
          if (node->IsLeaf()) leaves.push_back(node);
          for (auto& child : node->children)
            if (child) stack.push_back(child.get());
        }
        CreatePendingTextures();
        const Matrix3x4 view = Camera(-60.0f, 1200.0f);  // most of the 500 x 500 units in view
        for (auto _ : state) {
          const int frame = ++g_presenter.frameNumber;
          ground.StepWater();
          for (C3dModelInstance* m : placed) m->Animate();
          renderer->ClearToBackground();
          for (SceneTreeNode* leaf : leaves) leaf->DrawLeaf(view, frame, 1);
          renderer->DrawScene();
          device->Present();  // waits for the frame (glFinish)
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["instances"] = static_cast<double>(instanceCount);
        tree.FreeChildren();
      }
      GetResourceCache().UnloadAll();
      SetTextureFactory(nullptr);
      g_texMgr.ReleaseAll();
      GetFileStore().Clear();
      DestroyRenderer(renderer);
      display.Destroy();
    }
  }
}
BENCHMARK(BM_TerrainAndModelsFrameGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Model files of hostile shape (arg 0: a chain of 30 000 nodes each under the one before; arg 1: a root
// of 50 000 children), loaded and linked, built into an instance, lit and torn down. The target: well
// under a second each, with no walk deeper than a few frames of the stack.
void BM_HostileShapeModelLoadAndBuild(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes =
      mapfiles::WriteRsm(state.range(0) == 0 ? mapfiles::ChainModel(30000) : mapfiles::WideModel(50000));
  for (auto _ : state) {
    C3dModelRes model;
    if (!model.LoadFromMemory(bytes.data(), bytes.size(), "shape.rsm")) {
      state.SkipWithError("the model did not load");
      return;
    }
    C3dModelInstance instance;
    instance.Create(&model);
    instance.ApplyLighting(Vector3(0.5f, 0.7f, 0.5f), Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f), nullptr);
    benchmark::DoNotOptimize(instance.worldMax);
  }
}
BENCHMARK(BM_HostileShapeModelLoadAndBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
