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
// BM_FileTwoHundredPlayers: 200 player characters (body, head, a headgear, weapon, weapon light and
// shield, and a garment) in their attack action, each drawn by CPc::Render (shadow, the layers in the
// order of their facing, the headgear by the script's priority, the garment by the script's "DrawOnTop")
// into fresh render lists, the script's answers kept for the frame as the game mode keeps them
// (CPcScriptAnswers). Counters: ms_per_frame (target: under 2 on one core); uncached_ms, a frame that
// asks the script every question; and script_share, the part of that frame the interface script's calls
// take: the calls one character's draw makes (GetLayerPriority, DrawOnTop for both garment passes,
// IsTopLayer, ReqRobSprName for the garment's two files) timed alone for 200 characters, over the
// uncached frame. It is about one half: hence the kept answers (per direction, layer and view id; per
// garment, job, action and frame).
//
// BM_SampleMapFramePlayersGl: the game mode's whole frame on the sample map on the OpenGL device of an
// EGL surfaceless context (Mesa's llvmpipe) at 640 x 480, alone (argument 0) and with 200 of those
// player characters standing in their battle stance (six layers and the garment each) round the start
// cell (arguments: players, border). The figure that counts is the difference of the two times: target
// under 5 ms. The third case gives every player image a transparent border of 8 texels, the layers moved
// so that the same pixels show. Without fog the quads would be trimmed to the images' visible part and it
// would cost what the second does; the sample map's fog differs from a quad's top edge to its bottom
// edge, and a trimmed corner keeps the fog only on those edges (TrimSpriteQuad), so only part of each
// border goes and the rasteriser shades about twice the pixel blocks of the second case (its fragment
// shader invocations: about 1.4 million more than the frame alone, against 0.7 million). Counter cpu_ms:
// the processor time of all the process's threads (the driver's rasterising threads included) per frame;
// gl_draws: the OpenGL draw calls a frame makes.
//
// BM_PickQuery: the pick boxes of those 1,000 objects in the pick tree's root (as the game mode leaves
// them in a drawn frame), and the box under a point asked at points spread over the screen. Target:
// under 20 us a query.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GlBench.h"
#include "actor/ActorMsg.h"
#include "actor/Pc.h"
#include "actor/PcScriptAnswers.h"
#include "actor/RenderObject.h"
#include "core/FrameTimer.h"
#include "core/LuaBridge.h"
#include "core/ModeController.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"
#include "platform/api/Device3D.h"
#include "platform/gl/GlDeviceCore.h"
#include "platform/headless/FakeClock.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "state/UIResourceMgr.h"
#include "support/game/GameDoubles.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"
#include "world/ActorPickNode.h"
#include "world/World.h"
#include "writers/SampleMap.h"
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

// Adds the shared shadow sprite (one layer of the given alpha) to the archive and mounts it.
void MountWithShadow(CQPakWriter& archive, std::uint8_t shadowAlpha) {
  fixtures::ActFileDesc shadowAct;
  fixtures::ActFrameDesc shadowFrame;
  shadowFrame.layers = {LayerAt(0, -16, -6)};
  shadowFrame.layers[0].colour[3] = shadowAlpha;
  shadowAct.actions.push_back({shadowFrame});
  fixtures::SprFileDesc shadowSpr;
  shadowSpr.paletteImages = {Filled(32, 12)};
  archive.Add("data\\sprite\\shadow.act", fixtures::WriteAct(shadowAct));
  archive.Add("data\\sprite\\shadow.spr", fixtures::WriteSpr(shadowSpr));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
}

// The benchmarks' camera: tilted 45 degrees down, 300 units away.
Matrix3x4 BenchView() {
  Matrix3x4 turn;
  turn.MakeRotationX(-0.785398f);
  turn.m[11] += 300.0f;
  return turn;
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
    CQPakWriter archive;
    archive.Add("data\\sprite\\b\\body.act", fixtures::WriteAct(act));
    archive.Add("data\\sprite\\b\\body.spr", fixtures::WriteSpr(spr));
    MountWithShadow(archive, 160);
    view = BenchView();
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

// ---- Player characters ----

constexpr int kPlayers = 200;
// The transparent border round the player images of BM_SampleMapFramePlayersGl's third case.
constexpr int kPlayerBorder = 8;

// The layers' images may carry a transparent border of `border` texels round their pixels; the layer is
// moved by it, so that the pixels stay where they are.
fixtures::Bytes PlayerAct(int drawnLayer, int actions, int border = 0) {
  fixtures::ActFileDesc act;
  fixtures::ActFrameDesc frame;
  for (int l = 0; l <= drawnLayer; ++l)
    frame.layers.push_back(LayerAt(l == drawnLayer ? 0 : -1, -8 - border, -30 - border));
  frame.attachPoints.push_back({0, -20, 0});
  for (int a = 0; a < actions; ++a) act.actions.push_back({frame, frame, frame});
  return fixtures::WriteAct(act);
}

fixtures::Bytes PlayerSpr(int w, int h, int border = 0) {
  fixtures::SprFileDesc spr;
  spr.palette[4] = 0x80;
  fixtures::SprPaletteImageDesc image = Filled(w + 2 * border, h + 2 * border);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (x < border || y < border || x >= w + border || y >= h + border)
        image.indexes[static_cast<std::size_t>(y) * image.width + x] = 0;
  spr.paletteImages = {image};
  return fixtures::WriteSpr(spr);
}

// The interface script's layer functions, in Lua or answering at once from C.
constexpr const char kPlayerScript[] =
    "function GetLayerPriority(dir, layer, id) return layer end\n"
    "function DrawOnTop(id, sex, job, action, frame) return action % 8 < 4 end\n"
    "function IsTopLayer(id) return false end\n"
    "function ReqRobSprName(id) return 'cape' end\n";
// The look's files (body, head, a headgear, weapon, weapon light, shield and the garment of job 0, male,
// hair 2) into the archive, their images with a transparent border of `border` texels; the client
// state's name tables must be built.
void AddPlayerFiles(CQPakWriter& archive, int border = 0) {
  CClientState& cs = g_clientState;
  const auto add = [&archive, border](const std::string& act, const std::string& spr, int layer, int w,
                                      int h) {
    archive.Add("data\\sprite\\" + act, PlayerAct(layer, 104, border));
    archive.Add("data\\sprite\\" + spr, PlayerSpr(w, h, border));
  };
  int hair = 2;
  const int row = CClientState::FoldJobIndex(0);
  add(cs.GetBodyActName(0, 1), cs.GetBodySprName(0, 1), 0, 20, 30);
  add(cs.GetHeadActName(0, 1, hair), cs.GetHeadSprName(0, 1, hair), 1, 16, 16);
  add(cs.GetAccessoryActName(1, hair, 5), cs.GetAccessorySprName(1, hair, 5), 0, 18, 6);
  add(cs.GetWeaponActName(row, 1, 1, -1), cs.GetWeaponSprName(row, 1, 1, -1), 0, 5, 22);
  add(cs.GetWeaponEffectActName(row, 1, 1, -1, 0), cs.GetWeaponEffectSprName(row, 1, 1, -1, 0), 0, 2, 10);
  const std::string shield = std::string("\xB9\xE6\xC6\xD0\\") + cs.GetWeaponJobName(row) + "_" +
                             cs.GetSexName(1) + cs.GetShieldTypeName(1);
  add(shield + ".act", shield + ".spr", 0, 8, 14);
  const std::string robe = cs.GetRobeActName(0, 1, 7, false);
  add(robe.substr(7), cs.GetRobeSprName(0, 1, 7, false).substr(7), 0, 20, 24);
}

struct PlayerScene {
  PlayerScene() {
    BuildTrigTables();
    renderer.SetDevice(&device);
    renderer.SetScreenSize(640, 480);
    previous = g_renderer;
    g_renderer = &renderer;
    lua.Open();
    luaL_dostring(lua.State(), kPlayerScript);
    lua_settop(lua.State(), 0);
    CClientState& cs = g_clientState;
    cs.m_luaHost = &lua;
    cs.BuildJobSpriteNameTable();
    madeNames = CUIResourceMgr::CreateInstance();
    CQPakWriter archive;
    AddPlayerFiles(archive);
    MountWithShadow(archive, 255);
    view = BenchView();
    for (int i = 0; i < kPlayers; ++i) {
      auto pc = std::make_unique<CPc>();
      pc->m_actorId = static_cast<std::uint32_t>(200000 + i);
      pc->SetLook(0, 1, 2, 1, 0, 5, 0, 2101, 0, 0);
      pc->SetLookType12(7, 0);
      pc->m_hasShadow = 1;
      pc->m_pos =
          Vector3(static_cast<float>(i % 20 - 10) * 4.0f, 0.0f, static_cast<float>(i / 20 - 5) * 5.0f);
      pc->m_baseAction = 80;
      pc->m_curAction = 80 + i % 8;
      players.push_back(std::move(pc));
    }
  }
  ~PlayerScene() {
    players.clear();
    g_clientState.m_luaHost = nullptr;
    if (madeNames) CUIResourceMgr::DestroyInstance();
    renderer.ResetRenderLists();
    ShutdownSpriteAtlas();
    g_texMgr.ReleaseAll();
    g_renderer = previous;
  }
  // One frame's filing; `keepAnswers` keeps the script's answers for the frame, as the game mode does.
  std::size_t DrawAll(bool keepAnswers = true) {
    g_actorPickRoot.Clear();  // each draw registers its pick box, as the game mode's frame clears them
    renderer.BeginFrame();
    std::optional<CPcScriptAnswers::Scope> answers;
    if (keepAnswers) answers.emplace();
    for (auto& p : players) p->Render(view);
    std::size_t n = 0;
    for (int l = 0; l < kRenderListCount; ++l) n += renderer.ListSize(static_cast<RenderListId>(l));
    return n;
  }

  RecordingErrorSink errors;
  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  CSceneRenderer* previous = nullptr;
  CLuaBridge lua;
  bool madeNames = false;
  Matrix3x4 view;
  std::vector<std::unique_ptr<CPc>> players;
};

void BM_FileTwoHundredPlayers(benchmark::State& state) {
  PlayerScene scene;
  scene.DrawAll();
  scene.DrawAll();  // the garment draws once a body was drawn
  // The script's calls of one frame, alone.
  const auto c0 = std::chrono::steady_clock::now();
  for (int rep = 0; rep < 10; ++rep) {
    for (int i = 0; i < kPlayers; ++i) {
      int priority = 0;
      bool on = false;
      std::string name;
      scene.lua.CallFunction("GetLayerPriority", "ddd>d", i % 8, 3, 5, &priority);
      for (int pass = 0; pass < 2; ++pass)
        scene.lua.CallFunction("DrawOnTop", "ddddd>b", 7, 1, 0, 80, 0, &on);
      scene.lua.CallFunction("IsTopLayer", "d>b", 7, &on);
      for (int file = 0; file < 2; ++file) scene.lua.CallFunction("ReqRobSprName", "d>s", 7, &name);
    }
  }
  const double calls = std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count() / 10.0;
  // A frame that asks the script every question.
  double uncached = 0.0;
  for (int rep = 0; rep < 10; ++rep) {
    scene.renderer.ResetRenderLists();
    const auto t0 = std::chrono::steady_clock::now();
    scene.DrawAll(false);
    uncached += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 10.0;
  }
  double total = 0.0;
  std::size_t quads = 0;
  for (auto _ : state) {
    scene.renderer.ResetRenderLists();
    const auto t0 = std::chrono::steady_clock::now();
    quads = scene.DrawAll();
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    total += t;
    state.SetIterationTime(t);
  }
  const double perFrame = total / static_cast<double>(state.iterations());
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["ms_per_frame"] = perFrame * 1e3;
  state.counters["uncached_ms"] = uncached * 1e3;
  state.counters["script_share"] = uncached > 0.0 ? std::min(1.0, calls / uncached) : 0.0;
}
BENCHMARK(BM_FileTwoHundredPlayers)->UseManualTime()->Unit(benchmark::kMillisecond);

// The processor time of every thread of the process (the driver's rasterising threads included).
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game mode's whole frame on the sample map (one logic tick, the view's drawing, the windows, the
// scene drawn and finished) on the OpenGL device, alone and with the player characters standing in their
// battle stance on the cells round the start cell, in view.
void BM_SampleMapFramePlayersGl(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int border = static_cast<int>(state.range(1));
  BuildTrigTables();
  ResetStateGlobals();
  ResetGameGlobals();
  benchgl::ScopedGlDevice device(state);
  if (!device.Ready()) return;
  {
    RecordingErrorSink errors;
    ScopedEmptyResources resources;
    plat::ScopedFakeClock clock(100000);
    CDisplayDevice display;
    if (benchgl::OpenGlDisplay(display, state, 640, 480)) {
      CSceneRenderer* renderer = display.CreateRenderer();
      InstallDeviceTextureFactory();
      CClientState& cs = g_clientState;
      cs.BuildJobSpriteNameTable();
      const bool madeNames = CUIResourceMgr::CreateInstance();
      const mapfiles::SampleMap map = mapfiles::MakeSampleMap();
      GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(mapfiles::SampleMapArchive(map)));
      CLuaBridge lua;
      lua.Open();
      luaL_dostring(lua.State(), kPlayerScript);
      lua_settop(lua.State(), 0);
      cs.m_luaHost = &lua;  // the garment's file names come from the script
      CQPakWriter archive;
      AddPlayerFiles(archive, border);
      MountWithShadow(archive, 160);
      GameEventLog log;
      GameRecordingEffectMgr effects(log);
      GameTestObjectFactory factory;
      GameRecordingConnection connection;
      cs.m_posX = 40;
      cs.m_posY = 40;
      int action = -1;
      {
        CGameMode mode(&connection);
        g_modeController.current = &mode;
        g_modeController.currentType = kModeGame;
        mode.OnInit("sample.rsw");
        if (!mode.m_world->player) mode.m_world->CreatePlayer();
        cs.m_luaHost = &lua;
        for (int i = 0; i < players; ++i) {
          auto owned = std::make_unique<CPc>();
          CPc* pc = owned.get();
          mode.m_world->AddActor(std::move(owned));
          ActorStandRecord r;
          r.actorId = 200000 + i;
          r.sex = 1;
          r.kind = 2;  // the hair style
          r.weapon = 1;
          r.headTop = 5;
          r.shield = 2101;
          r.cellX = 30 + i % 20;
          r.cellY = 30 + i / 20;
          r.direction = i % 8;
          r.speed = 150;
          pc->SendMsg(nullptr, kActorMsgStandNew, reinterpret_cast<std::intptr_t>(&r), 0, 0, 0);
          pc->SetLookType12(7, 0);
          // After an attack the stance holds the weapon and the shield.
          pc->SetState(kActorAttacking, 1);
          pc->SetState(kActorIdle, 1);
          if (i == 0) action = pc->m_baseAction;
        }
        ResetFrameTimer();
        const double cpu0 = ProcessCpuSeconds();
        auto* gl = dynamic_cast<plat::GlDeviceCore*>(device.operator->());
        const std::uint64_t draws0 = gl ? gl->GlDrawCalls() : 0;
        for (auto _ : state) {
          clock.Advance(17);
          connection.sent.clear();
          mode.OnUpdate();
          device->Present();  // waits for the frame (glFinish)
        }
        if (state.iterations() > 0) {
          const auto frames = static_cast<double>(state.iterations());
          state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpu0) * 1e3 / frames;
          if (gl) state.counters["gl_draws"] = static_cast<double>(gl->GlDrawCalls() - draws0) / frames;
        }
        state.counters["actors"] = static_cast<double>(mode.m_world->Actors().size());
        state.counters["stance_action"] = static_cast<double>(action);
        mode.OnExit();
        g_modeController.current = nullptr;
        cs.m_luaHost = nullptr;
      }
      if (madeNames) CUIResourceMgr::DestroyInstance();
      ShutdownSpriteAtlas();
      g_texMgr.ReleaseAll();
      GetResourceCache().UnloadAll();
      GetFileStore().Clear();
      DestroyRenderer(renderer);
      display.Destroy();
    }
  }
}
BENCHMARK(BM_SampleMapFramePlayersGl)
    ->Args({0, 0})
    ->Args({kPlayers, 0})
    ->Args({kPlayers, kPlayerBorder})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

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
