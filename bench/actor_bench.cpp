// Render objects filed into the scene renderer's lists, and the pick query over their boxes.
//
// BM_FileThousandObjects: 1,000 render objects of three layers (palette images of 30 x 28, 14 x 4 and
// 8 x 6 through the sprite atlas) with shadows, spread over a 640 x 480 screen about 300 units from the
// eye, each drawn by CRenderObject::Render (shadow, body, pick rectangle) into fresh render lists. In the
// same iteration the very quads of that frame are queued again bare: NewQuad, their four vertices, their
// texture and blends copied in, AddPrimitive. The benchmark's (manual) time is the objects' pass;
// counters: us_per_object, bare_us_per_object and ratio (objects / bare). Targets: ratio at most 3,
// us_per_object under 1.5. The objects stand still, as most do between two frames: each files the quads
// it kept from the frame before. BM_FileThousandMovingObjects moves every object a little before each
// frame, so each computes its quads anew (the cost of a frame whose camera or objects move).
//
// BM_PickQuery: the pick boxes of those 1,000 objects in the pick tree's root (as the game mode leaves
// them in a drawn frame), and the box under a point asked at points spread over the screen. Target:
// under 20 us a query.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "actor/RenderObject.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"
#include "world/ActorPickNode.h"
#include "writers/SpriteWriters.h"

namespace {

constexpr int kObjects = 1000;

fixtures::SprPaletteImageDesc Filled(int w, int h) {
  fixtures::SprPaletteImageDesc image;
  image.width = static_cast<std::uint16_t>(w);
  image.height = static_cast<std::uint16_t>(h);
  image.indexes.assign(static_cast<std::size_t>(w * h), 1);
  return image;
}

fixtures::ActLayerDesc LayerAt(int image, int x, int y) {
  fixtures::ActLayerDesc l;
  l.imageIndex = image;
  l.x = x;
  l.y = y;
  return l;
}

// A render object that keeps its pick box, as an actor registers one.
class BenchObject : public CRenderObject {
 public:
  BenchObject() { m_isPickable = 1; }
  void AddPickBox(const PickRect& rect, int sx, int sy) override {
    box = MakePickBox(rect, 400.0f, 40, static_cast<std::uint32_t>(m_id), 1002, 0, 0);
    SetScreenPos(sx, sy);
  }
  PickBox box;
};

// The scene: files, renderer, camera and the objects.
struct Scene {
  Scene() {
    BuildTrigTables();
    renderer.SetDevice(&device);
    renderer.SetScreenSize(640, 480);
    previous = g_renderer;
    g_renderer = &renderer;
    fixtures::SprFileDesc spr;
    spr.palette[4] = 0x40, spr.palette[5] = 0xC0, spr.palette[6] = 0x60;
    spr.paletteImages = {Filled(30, 28), Filled(14, 4), Filled(8, 6)};
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc frame;
    frame.layers = {LayerAt(0, -15, -28), LayerAt(1, -7, -17), LayerAt(2, -4, -32)};
    act.actions.push_back({frame});
    fixtures::ActFileDesc shadowAct;
    fixtures::ActFrameDesc shadowFrame;
    shadowFrame.layers = {LayerAt(0, -16, -6)};
    shadowFrame.layers[0].colour[3] = 160;
    shadowAct.actions.push_back({shadowFrame});
    fixtures::SprFileDesc shadowSpr;
    shadowSpr.paletteImages = {Filled(32, 12)};
    CQPakWriter archive;
    archive.Add("data\\sprite\\b\\body.act", fixtures::WriteAct(act));
    archive.Add("data\\sprite\\b\\body.spr", fixtures::WriteSpr(spr));
    archive.Add("data\\sprite\\shadow.act", fixtures::WriteAct(shadowAct));
    archive.Add("data\\sprite\\shadow.spr", fixtures::WriteSpr(shadowSpr));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));

    Matrix3x4 turn;
    turn.MakeRotationX(-0.785398f);
    view = turn;
    view.m[11] += 300.0f;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
      auto o = std::make_unique<BenchObject>();
      o->LoadActRes("b\\body.act");
      o->LoadSprRes("b\\body.spr");
      o->m_hasShadow = 1;
      // A 40 x 25 grid over the visible ground.
      o->m_pos =
          Vector3(static_cast<float>(i % 40 - 20) * 2.0f, 0.0f, static_cast<float>(i / 40 - 12) * 3.0f);
      objects.push_back(std::move(o));
    }
  }
  ~Scene() {
    objects.clear();
    renderer.ResetRenderLists();
    ShutdownSpriteAtlas();
    g_texMgr.ReleaseAll();
    g_renderer = previous;
  }
  // One frame of every object into the lists; answers the quads queued.
  std::size_t DrawAll() {
    renderer.BeginFrame();  // as the view does before filing its objects
    for (auto& o : objects) o->Render(view);
    std::size_t n = 0;
    for (int l = 0; l < kRenderListCount; ++l) n += renderer.ListSize(static_cast<RenderListId>(l));
    return n;
  }

  RecordingErrorSink errors;  // the render objects' first NPC sprite is not there
  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  CSceneRenderer* previous = nullptr;
  Matrix3x4 view;
  std::vector<std::unique_ptr<BenchObject>> objects;
};

struct BareQuad {
  TLVertex v[4];
  CTexture* texture;
  std::uint32_t src, dest, mode;
  unsigned flags;
};

// The objects' pass and the bare pass of one frame; with `moving`, every object steps before its pass, so
// no quads are kept from the frame before.
void FileThousand(benchmark::State& state, bool moving) {
  Scene scene;
  scene.DrawAll();  // textures into the atlas
  // The frame's quads, for the bare pass.
  std::vector<BareQuad> bare;
  for (int l = 0; l < kRenderListCount; ++l)
    for (const RenderPrimitive* p : scene.renderer.ListPrimitives(static_cast<RenderListId>(l))) {
      const auto* q = static_cast<const RenderQuad*>(p);
      BareQuad b{};
      for (int k = 0; k < 4; ++k) b.v[k] = q->quad[k];
      b.texture = q->texture;
      b.src = q->srcBlend;
      b.dest = q->destBlend;
      b.mode = q->blendMode;
      b.flags = q->blendMode;
      bare.push_back(b);
    }
  double objectsSeconds = 0.0, bareSeconds = 0.0;
  std::size_t quads = 0;
  float step = 0.01f;
  for (auto _ : state) {
    scene.renderer.ResetRenderLists();
    if (moving) {
      for (auto& o : scene.objects) o->m_pos.x += step;
      step = -step;
    }
    const auto t0 = std::chrono::steady_clock::now();
    quads = scene.DrawAll();
    const auto t1 = std::chrono::steady_clock::now();
    scene.renderer.ResetRenderLists();
    const auto t2 = std::chrono::steady_clock::now();
    for (const BareQuad& b : bare) {
      RenderQuad* q = scene.renderer.NewQuad();
      for (int k = 0; k < 4; ++k) q->quad[k] = b.v[k];
      q->texture = b.texture;
      q->primitiveType = 5;
      q->srcBlend = b.src;
      q->destBlend = b.dest;
      q->blendMode = b.mode;
      scene.renderer.AddPrimitive(q, b.flags);
    }
    const auto t3 = std::chrono::steady_clock::now();
    const double o = std::chrono::duration<double>(t1 - t0).count();
    objectsSeconds += o;
    bareSeconds += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(o);
  }
  const double n = static_cast<double>(state.iterations()) * kObjects;
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["us_per_object"] = objectsSeconds / n * 1e6;
  state.counters["bare_us_per_object"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0.0 ? objectsSeconds / bareSeconds : 0.0;
}

void BM_FileThousandObjects(benchmark::State& state) {
  FileThousand(state, false);
}
BENCHMARK(BM_FileThousandObjects)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FileThousandMovingObjects(benchmark::State& state) {
  FileThousand(state, true);
}
BENCHMARK(BM_FileThousandMovingObjects)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PickQuery(benchmark::State& state) {
  Scene scene;
  scene.DrawAll();
  CActorPickNode root;
  root.Build(1, 0, 0, 640, 480);
  root.Clear();  // as before a drawn frame: every box of the frame in the root
  for (const auto& o : scene.objects) root.Insert(std::make_unique<PickBox>(o->box));
  std::size_t hits = 0, asked = 0;
  int i = 0;
  for (auto _ : state) {
    const float x = static_cast<float>((i * 37) % 640), y = static_cast<float>((i * 91) % 480);
    ++i;
    const PickBox* box = root.Query(x, y);
    benchmark::DoNotOptimize(box);
    hits += box ? 1 : 0;
    ++asked;
  }
  state.counters["boxes"] = static_cast<double>(root.boxes.size());
  state.counters["hit_fraction"] = asked ? static_cast<double>(hits) / static_cast<double>(asked) : 0.0;
}
BENCHMARK(BM_PickQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
