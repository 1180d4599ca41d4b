// `map render WORLD --out X.png ...`: a map drawn once on the OpenGL device of an EGL surfaceless
// context, the way the game draws it: the world file, its ground, attribute and model files and the
// textures come through the resource cache from the working folder's files and archives; the ground is
// built with the world's light, its lightmaps and its water; every model entry becomes a model instance
// lit with the world's light (all on the main thread), placed in the scene tree; and each leaf of the
// tree draws its models (each once a frame) and its ground tiles, seen from the game's orbit camera
// around the centre of a start cell.
//   --start CX,CY         the attribute cell the camera looks at (default: the map's centre cell)
//   --target X,Y,Z        a world point the camera looks at instead
//   --camera LON,LAT,DIST longitude, latitude in degrees and distance (default 0, -45, 300)
//   --size WxH            the picture (default 640x480)
//   --ticks N             N frames of one logic tick each (the water and the models' animation step)
//                         before the drawn frame (default 0)
//   --probe X,Z | X,Y,Z   prints where a ground point (at the ground's height) or a world point lands
//                         on screen and the colour there; may be repeated and take several points
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "platform/api/Device3D.h"
#include "platform/api/MessageBox.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "render/math/AngleTables.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/GndRes.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"
#include "support/platform/RecordingMessageBoxPort.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/SceneTreeNode.h"
#include "world/SceneValues.h"

namespace {

constexpr int kAttrCellSize = 5;

int Usage() {
  std::fprintf(
      stderr,
      "usage: velmoria-tool map render WORLD --out X.png [--start CX,CY | --target X,Y,Z]\n"
      "                     [--camera LON,LAT,DIST] [--size WxH] [--ticks N] [--probe X,Z | X,Y,Z ...]\n");
  return 2;
}

// Splits "a,b,c" (or "WxH" with sep 'x') into numbers; false unless there are count of them (or
// count2 when given).
bool Numbers(const std::string& text, char sep, std::vector<float>& out, std::size_t count,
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

struct Options {
  std::string world, out;
  bool hasStart = false;
  int startX = 0, startY = 0;
  bool hasTarget = false;
  Vector3 target;
  int ticks = 0;
  float longitude = 0.0f, latitude = -45.0f, distance = 300.0f;
  int width = 640, height = 480;
  std::vector<std::vector<float>> probes;
};

bool Parse(const ToolArgs& args, Options& o) {
  if (args.size() < 2 || args[0] != "render") return false;
  o.world = args[1];
  std::vector<float> v;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--out" && more) {
      o.out = args[++i];
    } else if (a == "--start" && more && Numbers(args[++i], ',', v, 2)) {
      o.hasStart = true;
      o.startX = static_cast<int>(v[0]);
      o.startY = static_cast<int>(v[1]);
    } else if (a == "--target" && more && Numbers(args[++i], ',', v, 3)) {
      o.hasTarget = true;
      o.target = Vector3(v[0], v[1], v[2]);
    } else if (a == "--ticks" && more && Numbers(args[++i], ',', v, 1)) {
      if (v[0] < 0 || v[0] > 100000) return false;
      o.ticks = static_cast<int>(v[0]);
    } else if (a == "--camera" && more && Numbers(args[++i], ',', v, 3)) {
      o.longitude = v[0];
      o.latitude = v[1];
      o.distance = v[2];
    } else if (a == "--size" && more && Numbers(args[++i], 'x', v, 2)) {
      o.width = static_cast<int>(v[0]);
      o.height = static_cast<int>(v[1]);
      if (o.width < 16 || o.height < 16 || o.width > 4096 || o.height > 4096) return false;
    } else if (a == "--probe" && more) {
      // Every point up to the next option.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        if (!Numbers(args[++i], ',', v, 2, 3)) return false;
        o.probes.push_back(v);
      }
    } else {
      return false;
    }
  }
  return !o.out.empty();
}

// The game's orbit camera: latitude about x, then longitude about y, the eye `distance` behind the
// target and never below the terrain (heights grow downward).
Matrix3x4 OrbitView(const Vector3& target, float longitude, float latitude, float distance,
                    const C3dAttr* attr) {
  constexpr float kPi = 3.141592f;
  Matrix3x4 turn;
  turn.MakeRotationX(latitude / 180.0f * kPi);
  turn.RotateY(longitude / 180.0f * kPi);
  Vector3 eye = turn.TransformPoint(Vector3(0.0f, 0.0f, -distance));
  eye.Add(target);
  if (attr) {
    const float ground = attr->GetHeight(eye.x, eye.z);
    if (eye.y > ground) eye.y = ground;
  }
  Matrix3x4 view;
  view.MakeLookAt(eye, target, Vector3(0.0f, 1.0f, 0.0f));
  return view;
}

// Everything of the run that has to be undone in order: the device, the display and its renderer.
class GlStage {
 public:
  ~GlStage() {
    g_texMgr.ReleaseAll();
    if (renderer_) DestroyRenderer(renderer_);
    if (open_) display_.Destroy();
    plat::SetDevice3DPort(nullptr);
    if (device_) plat::DestroySurfacelessGlDevice(device_);
  }
  bool Open(int width, int height, std::string& error) {
    device_ = plat::CreateSurfacelessGlDevice(error);
    if (!device_) return false;
    plat::SetDevice3DPort(device_);
    DisplayMode mode;
    mode.width = width;
    mode.height = height;
    mode.bitsPerPixel = 32;
    if (display_.Create(1, nullptr, kHalDeviceGuid, &mode, 6) != kDisplayOk) {
      error = "the display does not open on the device";
      return false;
    }
    open_ = true;
    renderer_ = display_.CreateRenderer();
    return renderer_ != nullptr;
  }
  CSceneRenderer* Renderer() const { return renderer_; }

 private:
  plat::IDevice3DPort* device_ = nullptr;
  CDisplayDevice display_;
  bool open_ = false;
  CSceneRenderer* renderer_ = nullptr;
};

// Releases the resources before the stage: the models' texture handles give their textures back while
// the texture manager still holds them.
class CacheRelease {
 public:
  ~CacheRelease() {
    GetResourceCache().UnloadAll();
    SetTextureFactory(nullptr);
  }
};

void CollectLeaves(SceneTreeNode& node, int depth, std::vector<SceneTreeNode*>& out) {
  if (depth == kSceneTreeLeafDepth) {
    out.push_back(&node);
    return;
  }
  for (auto& child : node.children)
    if (child) CollectLeaves(*child, depth + 1, out);
}

}  // namespace

int CmdMap(const ToolArgs& args) {
  Options o;
  if (!Parse(args, o)) return Usage();
  plat::ScopedMessageBoxRecorder boxes;  // loaders' boxes become the tool's error texts, not stderr lines
  BuildTrigTables();
  OpenArchives();

  GlStage stage;
  std::string error;
  if (!stage.Open(o.width, o.height, error)) {
    std::fprintf(stderr, "velmoria-tool: no OpenGL device: %s\n", error.c_str());
    return 1;
  }
  CSceneRenderer& renderer = *stage.Renderer();
  InstallDeviceTextureFactory();  // the models' textures become device textures
  CacheRelease release;

  auto* world = dynamic_cast<C3dWorldRes*>(GetResourceCache().GetResByString(o.world));
  if (!world) {
    std::fprintf(stderr, "velmoria-tool: cannot load the world file %s\n", o.world.c_str());
    return 1;
  }
  auto* gnd = dynamic_cast<CGndRes*>(GetResourceCache().GetResByString(world->groundName));
  auto* attr = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(world->attrName));
  if (!gnd || !gnd->headerFlag) {
    std::fprintf(stderr, "velmoria-tool: cannot load the ground file %s\n", world->groundName.c_str());
    return 1;
  }
  if (!attr) {
    std::fprintf(stderr, "velmoria-tool: cannot load the attribute file %s\n", world->attrName.c_str());
    return 1;
  }
  attr->cellSize = kAttrCellSize;

  ApplyWorldAmbient(world->ambient);
  ApplyWorldLightColour(world->diffuse);
  auto ground = std::make_unique<C3dGround15>();
  ground->Build(*gnd, world->lightDirection, Vector3(world->diffuse[0], world->diffuse[1], world->diffuse[2]),
                Vector3(world->ambient[0], world->ambient[1], world->ambient[2]));
  ground->attr = attr;
  ground->ComputeAttrColours();
  ground->SetWater(world->waterLevel, world->waterType, world->waterAnimSpeed,
                   static_cast<int>(world->wavePitch), static_cast<int>(world->waveSpeed), world->waveHeight);
  ground->StepWater();

  // The models, lit with the world's light over the ground, and the scene tree over them.
  const Vector3 diffuse(world->diffuse[0], world->diffuse[1], world->diffuse[2]);
  const Vector3 ambient(world->ambient[0], world->ambient[1], world->ambient[2]);
  std::vector<std::unique_ptr<C3dModelInstance>> models;
  std::vector<C3dModelInstance*> placed;
  for (const WorldModelInstance& entry : world->models) {
    auto instance = CreateModelInstance(entry, world->lightDirection, diffuse, ambient, ground.get());
    if (!instance) continue;
    placed.push_back(instance.get());
    models.push_back(std::move(instance));
  }
  SceneTreeNode tree;
  BuildSceneTree(tree, placed, ground.get(), attr, world->quadTree.get());
  std::vector<SceneTreeNode*> leaves;
  CollectLeaves(tree, 0, leaves);

  for (int t = 0; t < o.ticks; ++t) {
    ground->StepWater();
    for (C3dModelInstance* m : placed) m->Animate();
  }

  const int cx = o.hasStart ? o.startX : attr->width / 2, cy = o.hasStart ? o.startY : attr->height / 2;
  const Vector3 target =
      o.hasTarget
          ? o.target
          : Vector3(static_cast<float>(cx - attr->width / 2) * kAttrCellSize + kAttrCellSize / 2.0f, 0.0f,
                    static_cast<float>(cy - attr->height / 2) * kAttrCellSize + kAttrCellSize / 2.0f);
  const Matrix3x4 view = OrbitView(target, o.longitude, o.latitude, o.distance, attr);

  CreatePendingTextures();
  renderer.ClearToBackground();
  const int frame = ++g_presenter.frameNumber;
  for (SceneTreeNode* leaf : leaves) leaf->DrawLeaf(view, frame, 1);
  if (!renderer.DrawScene()) {
    std::fprintf(stderr, "velmoria-tool: the scene was not drawn\n");
    return 1;
  }
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadBackBufferArgb(pixels, w, h)) {
    std::fprintf(stderr, "velmoria-tool: cannot read the back buffer\n");
    return 1;
  }
  for (std::uint32_t& p : pixels) p |= 0xFF000000u;
  if (!WritePng(o.out, w, h, pixels)) {
    std::fprintf(stderr, "velmoria-tool: cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("%s: %d x %d tiles, %d lightmaps in %d atlases -> %s (%d x %d)\n", o.world.c_str(),
              ground->width, ground->height, ground->lightmaps.count, ground->lightmaps.atlasCount,
              o.out.c_str(), w, h);
  std::printf("models: %zu of %zu entries, after %d ticks\n", models.size(), world->models.size(), o.ticks);
  std::printf("clear %06x\n", renderer.backgroundColour & 0xFFFFFFu);
  for (const std::vector<float>& p : o.probes) {
    const bool onGround = p.size() == 2;
    const Vector3 point =
        onGround ? Vector3(p[0], attr->GetHeight(p[0], p[1]), p[1]) : Vector3(p[0], p[1], p[2]);
    float at[4];
    renderer.ProjectVertex(point, view, at);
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
  return 0;
}
