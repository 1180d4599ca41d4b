// `map render WORLD --out X.png ...`: a map loaded and drawn once on the OpenGL device of an EGL
// surfaceless context, the way the game does it: CWorld::LoadMap reads the world file, its ground,
// attribute and model files and the textures through the resource cache from the working folder's files
// and archives, builds the models near the start cell at once and leaves the far ones to its loader
// thread; CView follows the player (the stand-in, at the centre of the start cell) with the game's orbit
// camera and queues the visible leaves of the scene tree. The stand-ins of the game mode, the objects,
// the effect manager and the loading window answer for the subsystems not built yet.
//   --start CX,CY         the start cell (default: the map's centre cell)
//   --target X,Y,Z        a world point the camera looks at instead (the player stands there)
//   --camera LON,LAT,DIST longitude, latitude in degrees and distance (default 0, -45, 300)
//   --size WxH            the picture (default 640x480)
//   --ticks N             N frames of one logic tick each (the world, the view, the water and the
//                         models' animation step) before the drawn frame (default 0)
//   --wait-models         draws once every far model is in the scene tree (by default the first frame
//                         after the load: the near models only)
//   --trace               the trace on stderr: the stand-ins used, the load's percentages, the near and
//                         far model counts, the map's sound sources (each a CSoundMaker), the time to the
//                         first frame and until every model is in the tree
//   --probe X,Z | X,Y,Z   prints where a ground point (at the ground's height) or a world point lands
//                         on screen and the colour there; may be repeated and take several points
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ToolCommands.h"
#include "ToolGlStage.h"
#include "actor/ActorObjectFactory.h"
#include "actor/RenderObject.h"
#include "app/StandIns.h"
#include "core/SetupRegistry.h"
#include "core/Trace.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "platform/api/Device3D.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/GndRes.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"
#include "samples/CharSelectSamples.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"
#include "ui/GameModeLink.h"
#include "world/3dGround15.h"
#include "world/View.h"
#include "world/World.h"

namespace {

int MapUsage() {
  std::fprintf(
      stderr,
      "usage: velmoria-tool map render WORLD --out X.png [--start CX,CY | --target X,Y,Z]\n"
      "                     [--camera LON,LAT,DIST] [--size WxH] [--ticks N] [--wait-models] [--trace]\n"
      "                     [--probe X,Z | X,Y,Z ...]\n");
  return 2;
}

// Splits "a,b,c" (or "WxH" with sep 'x') into numbers; false unless there are count of them (or
// count2 when given).
bool MapNumbers(const std::string& text, char sep, std::vector<float>& out, std::size_t count,
                std::size_t count2 = 0) {
  out.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(sep, start);
    const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    char* stop = nullptr;
    const float v = std::strtof(part.c_str(), &stop);
    if (part.empty() || !stop || *stop) return false;
    out.push_back(v);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out.size() == count || (count2 && out.size() == count2);
}

struct MapOptions {
  std::string world, out;
  bool hasStart = false;
  int startX = 0, startY = 0;
  bool hasTarget = false;
  Vector3 target;
  int ticks = 0;
  float longitude = 0.0f, latitude = -45.0f, distance = 300.0f;
  int width = 640, height = 480;
  bool waitModels = false;
  bool trace = false;
  std::vector<std::vector<float>> probes;
};

bool ParseMapOptions(const ToolArgs& args, MapOptions& o) {
  if (args.size() < 2 || args[0] != "render") return false;
  o.world = args[1];
  std::vector<float> v;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--out" && more) {
      o.out = args[++i];
    } else if (a == "--start" && more && MapNumbers(args[++i], ',', v, 2)) {
      o.hasStart = true;
      o.startX = static_cast<int>(v[0]);
      o.startY = static_cast<int>(v[1]);
    } else if (a == "--target" && more && MapNumbers(args[++i], ',', v, 3)) {
      o.hasTarget = true;
      o.target = Vector3(v[0], v[1], v[2]);
    } else if (a == "--ticks" && more && MapNumbers(args[++i], ',', v, 1)) {
      if (v[0] < 0 || v[0] > 100000) return false;
      o.ticks = static_cast<int>(v[0]);
    } else if (a == "--camera" && more && MapNumbers(args[++i], ',', v, 3)) {
      o.longitude = v[0];
      o.latitude = v[1];
      o.distance = v[2];
    } else if (a == "--size" && more && MapNumbers(args[++i], 'x', v, 2)) {
      o.width = static_cast<int>(v[0]);
      o.height = static_cast<int>(v[1]);
      if (o.width < 16 || o.height < 16 || o.width > 4096 || o.height > 4096) return false;
    } else if (a == "--wait-models") {
      o.waitModels = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--probe" && more) {
      // Every point up to the next option.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        if (!MapNumbers(args[++i], ',', v, 2, 3)) return false;
        o.probes.push_back(v);
      }
    } else {
      return false;
    }
  }
  return !o.out.empty();
}

// The links of the subsystems not built yet, installed for the run: the stand-ins.
class StandInScope {
 public:
  StandInScope() {
    SetEffectMgrLink(&StandInEffectMgr());
    SetWindowMgrLink(&windows_);
    SetWorldObjectFactory(&ActorObjectFactory());
  }
  ~StandInScope() {
    SetEffectMgrLink(nullptr);
    SetWindowMgrLink(nullptr);
    SetWorldObjectFactory(nullptr);
  }
  StandInScope(const StandInScope&) = delete;
  StandInScope& operator=(const StandInScope&) = delete;

 private:
  CStandInWindowMgrLink windows_;  // the loading window's stand-in
};

// The world and the view of the run, wired to the stand-in game mode; unloaded (the loader thread waited
// for) before the stage goes, and the game mode let go of them.
struct Scene {
  explicit Scene(CStandInGameMode& gameMode) : mode(gameMode) {
    world.gameMode = &mode;
    view.world = &world;
    mode.world = &world;
    mode.view = &view;
    SetGameModeLink(&mode);  // the actors (the local player) place themselves through it
  }
  ~Scene() {
    world.ExitMap();
    SetGameModeLink(nullptr);
    mode.world = nullptr;
    mode.view = nullptr;
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  CStandInGameMode& mode;
  CWorld world;
  CView view;
};

std::uint32_t Now() {
  return plat::TimeGetTime();
}

// Takes the far models into the tree, tick by tick, until the loader has built them all.
void WaitForModels(CWorld& world) {
  while (world.IsLoadingModels()) {
    world.Process();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

int CmdMap(const ToolArgs& args) {
  MapOptions o;
  if (!ParseMapOptions(args, o)) return MapUsage();
  SetTraceToStderr(o.trace);
  plat::ScopedMessageBoxRecorder boxes;  // loaders' boxes become the tool's error texts, not stderr lines
  BuildTrigTables();
  OpenArchives();

  ToolGlStage stage;
  std::string error;
  if (!stage.Open(o.width, o.height, error)) {
    std::fprintf(stderr, "velmoria-tool: no OpenGL device: %s\n", error.c_str());
    return 1;
  }
  CSceneRenderer& renderer = *stage.Renderer();
  InstallDeviceTextureFactory();  // the models' textures become device textures
  StandInScope standIns;

  // The default start cell is the map's centre cell.
  auto* worldFile = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetResByString(o.world));
  if (!worldFile) {
    std::fprintf(stderr, "velmoria-tool: cannot load the world file %s\n", o.world.c_str());
    return 1;
  }
  auto* attrFile = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(worldFile->attrName));
  CStandInGameMode& mode = StandInGameMode();
  mode.worldFileName = o.world;
  mode.startX = o.hasStart ? o.startX : (attrFile ? attrFile->width / 2 : 0);
  mode.startY = o.hasStart ? o.startY : (attrFile ? attrFile->height / 2 : 0);
  // The local player is the selected character, the first sample character (its files are the
  // working folder's, named by the sprite name tables), and starts there.
  CClientState& state = g_clientState;
  state.BuildJobSpriteNameTable();
  struct Names {
    bool made = CUIResourceMgr::CreateInstance();
    ~Names() {
      if (made) CUIResourceMgr::DestroyInstance();
    }
  } names;
  const CharacterRecord selected = fixtures::SampleCharacters().front();
  state.m_job = selected.Job();
  state.m_charSex = state.m_charSexCopy = selected.Sex();
  state.m_lookHead = selected.HairStyle();
  state.m_lookHairColor = selected.HairColor();
  state.m_posX = mode.startX;
  state.m_posY = mode.startY;
  mode.cameraSnap = true;  // the camera stands on the player at once
  mode.ticksInFrame = 0;

  Scene scene(mode);
  CWorld& world = scene.world;
  CView& view = scene.view;
  view.ResetCamera();
  // Sound on, as a first start sets it, so that the map makes its sound sources; the tool runs no sound
  // manager, so none of them plays.
  g_setupRegistry.soundMode = 1;
  const std::uint32_t start = Now();
  world.LoadMap();
  if (!world.ground || !world.player) {
    std::fprintf(stderr, "velmoria-tool: the map did not load%s%s\n", boxes.shown.empty() ? "" : ": ",
                 boxes.shown.empty() ? "" : boxes.shown.back().text.c_str());
    return 1;
  }
  const std::uint32_t loaded = Now();
  Trace("models near " + std::to_string(world.NearModelCount()) + " far " +
        std::to_string(world.FarModelCount()));
  Trace("first frame after " + std::to_string(loaded - start) + " ms");
  auto traceAllModels = [&] {
    Trace("every model in the tree after " + std::to_string(Now() - start) + " ms");
  };
  if (o.waitModels) {
    WaitForModels(world);
    traceAllModels();
  }
  world.ground->StepWater();

  // The player stands where the camera looks.
  if (auto* player = dynamic_cast<CRenderObject*>(world.player); player && o.hasTarget)
    player->m_pos = o.target;
  view.longitude = view.requestedLongitude = o.longitude;
  view.latitude = view.requestedLatitude = o.latitude;
  view.distance = view.requestedDistance = o.distance;
  view.Process();

  // The ticks: each a frame whose drawing is thrown away (the models animate as they are drawn).
  mode.ticksInFrame = 1;
  for (int t = 0; t < o.ticks; ++t) {
    world.Process();
    view.Process();
    world.ground->StepWater();
    ++g_presenter.frameNumber;
    view.Render();
    renderer.ResetRenderLists();
  }
  mode.ticksInFrame = 0;

  CreatePendingTextures();
  renderer.ClearToBackground();
  ++g_presenter.frameNumber;
  view.Render();
  if (!renderer.DrawScene()) {
    std::fprintf(stderr, "velmoria-tool: the scene was not drawn\n");
    return 1;
  }
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadOpaqueBackBuffer(pixels, w, h)) {
    std::fprintf(stderr, "velmoria-tool: cannot read the back buffer\n");
    return 1;
  }
  if (!WritePng(o.out, w, h, pixels)) {
    std::fprintf(stderr, "velmoria-tool: cannot write %s\n", o.out.c_str());
    return 1;
  }
  const C3dGround15& ground = *world.ground;
  std::printf("%s: %d x %d tiles, %d lightmaps in %d atlases -> %s (%d x %d)\n", o.world.c_str(),
              ground.width, ground.height, ground.lightmaps.count, ground.lightmaps.atlasCount, o.out.c_str(),
              w, h);
  std::printf("models: %d in the tree of %zu entries (near %d, far %d), after %d ticks\n",
              world.TreeInstanceCount(), worldFile->models.size(), world.NearModelCount(),
              world.FarModelCount(), o.ticks);
  std::printf("clear %06x\n", renderer.backgroundColour & 0xFFFFFFu);
  const C3dAttr* attr = world.attr;
  for (const std::vector<float>& p : o.probes) {
    const bool onGround = p.size() == 2;
    const Vector3 point =
        onGround ? Vector3(p[0], attr->GetHeight(p[0], p[1]), p[1]) : Vector3(p[0], p[1], p[2]);
    float at[4];
    renderer.ProjectVertex(point, view.viewMatrix, at);
    const int sx = static_cast<int>(at[0]), sy = static_cast<int>(at[1]);
    std::string name;
    for (std::size_t i = 0; i < p.size(); ++i)
      name += (i ? "," : "") + std::to_string(static_cast<int>(p[i]));
    if (at[3] <= 0.0f || sx < 0 || sy < 0 || sx >= w || sy >= h) {
      std::printf("probe %s off-screen\n", name.c_str());
      continue;
    }
    std::printf("probe %s screen %d,%d colour %06x\n", name.c_str(), sx, sy,
                pixels[static_cast<std::size_t>(sy) * w + sx] & 0xFFFFFFu);
  }
  std::fflush(stdout);
  if (o.trace && !o.waitModels) {
    WaitForModels(world);
    traceAllModels();
  }
  return 0;
}
