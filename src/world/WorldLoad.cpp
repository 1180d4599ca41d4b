// Loading a map: the world file, its light, the attribute grid and the ground, the models near the
// start cell on the main thread and the far ones on the loader thread, the scene tree and the map's
// emitters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/MainWindow.h"
#include "core/SetupRegistry.h"
#include "core/Trace.h"
#include "core/WindowMgrLink.h"
#include "math/Saturating.h"
#include "platform/api/Thread.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "res/ErrorSink.h"
#include "res/GndRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "ui/GameModeLink.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/GameObject.h"
#include "world/SceneValues.h"
#include "world/World.h"
#include "world/WorldObjectFactory.h"

namespace {

constexpr int kAttrCellSize = 5;
constexpr int kMsgStart = 14;  // actor message: start with the record given as the first value

}  // namespace

C3dWorldRes* CWorld::FindWorldRes() const {
  if (!gameMode) return nullptr;
  return dynamic_cast<C3dWorldRes*>(GetResourceCache().GetResByString(gameMode->GetWorldFileName()));
}

void CWorld::ShowProgress(int percent) {
  IWindowMgrLink& window = WindowMgrLink();
  window.ShowLoadingPercent(percent);
  window.RecenterWallpaper();
  window.RenderWindows();
  if (g_renderer && g_renderer->DrawScene()) g_presenter.Present(false);
  PumpWindowMessages();
}

void CWorld::LoadMap() {
  WaitModelLoader();  // a world loads once; a second load must not race a loader still running
  ReleaseResources();
  // No score until the map's first score packet, in the overlay and in the client state alike.
  TeamScores[0] = TeamScores[1] = g_clientState.m_battleScores[0] = g_clientState.m_battleScores[1] = -1;
  MapShowsTeamScores = mapFlags_[kFlagProperty19] != 0;

  // 1. The world file.
  C3dWorldRes* world = FindWorldRes();
  if (!world) {
    // "world에 NULL값이 들어왔습니다"
    ShowErrorBox("world\xBF\xA1 NULL\xB0\xAA\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9");
    return;
  }
  // Held while the map is loaded: the loader's far-model list and the stored tree point into it.
  worldRes_ = world;
  worldRes_->Lock();

  // 2. The stored tree and the map bounds.
  storedTree = world->quadTree.get();
  gameMode->SetMapBounds(world->bounds);

  // 3. The light, for both threads, the device and the scene's colours.
  lightDirection_ = world->lightDirection;
  diffuse_ = Vector3(world->diffuse[0], world->diffuse[1], world->diffuse[2]);
  // The ambient colour as the scene takes it (brightened while lightmaps are off) lights the device,
  // the ground and the models too.
  ApplyWorldAmbient(world->ambient);
  ambient_ = Vector3(SceneAmbientColour[0], SceneAmbientColour[1], SceneAmbientColour[2]);
  if (g_renderer) g_renderer->SetDirectionalLight(lightDirection_, diffuse_, ambient_);
  ApplyWorldLightColour(world->diffuse);

  // 4 to 6. The attribute grid and the ground.
  if (!LoadTerrain(*world)) return;

  // 7 to 9. The models.
  LoadModels(*world);

  // 10 to 13. The tree, the emitters, the ground's colours and water.
  BuildSceneTree();
  CreateMapObjects();
  ground->ComputeAttrColours();
  // Pitch and speed truncated to whole degrees, held at the ends of int when the file's floats are not.
  ground->SetWater(world->waterLevel, world->waterType, world->waterAnimSpeed, ClampToInt(world->wavePitch),
                   ClampToInt(world->waveSpeed), world->waveHeight);
  treeInsertIndex_ = nearCount_;

  // 14 and 15.
  StartModelLoader();
  CreatePlayer();
}

bool CWorld::LoadTerrain(C3dWorldRes& world) {
  if (world.attrName.empty()) {
    // "attr 파일이 rsw 내에 지정되어 있지 않습니다"
    ShowErrorBox(
        "attr \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE "
        "\xC0\xD6\xC1\xF6 \xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9");
    return false;
  }
  auto* attribute = dynamic_cast<C3dAttr*>(GetResourceCache().GetResByString(world.attrName));
  if (!attribute) {
    // "attr 파일 읽기에 실패"
    ShowErrorBox("attr \xC6\xC4\xC0\xCF \xC0\xD0\xB1\xE2\xBF\xA1 \xBD\xC7\xC6\xD0");
    return false;
  }
  attr = attribute;
  attr->Lock();  // the path finder, the view and the ground read it while the map is loaded
  attr->cellSize = kAttrCellSize;

  if (world.groundName.empty()) {
    // "gnd 파일이 rsw 내에 지정되어 있지 않습니다"
    ShowErrorBox(
        "gnd \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE \xC0\xD6\xC1\xF6 "
        "\xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9");
    return false;
  }
  auto* gnd = dynamic_cast<CGndRes*>(GetResourceCache().GetResByString(world.groundName));
  if (!gnd) {
    // "ground에 NULL이 들어왔습니다."
    ShowErrorBox("ground\xBF\xA1 NULL\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9.");
    return false;
  }
  if (!gnd->headerFlag) {
    // "맵이 옛 버젼입니다"
    ShowErrorBox("\xB8\xCA\xC0\xCC \xBF\xBE \xB9\xF6\xC1\xAF\xC0\xD4\xB4\xCF\xB4\xD9");
    return false;
  }
  ground = std::make_unique<C3dGround15>();
  ground->Build(*gnd, lightDirection_, diffuse_, ambient_);
  ground->attr = attr;
  GetResourceCache().Unload(gnd);
  return true;
}

void CWorld::LoadModels(C3dWorldRes& world) {
  const std::size_t n = world.models.size();
  instances_.clear();
  instances_.resize(n);
  farModels_.clear();
  nearCount_ = farCount_ = 0;

  int startX = 0, startY = 0;
  float sx = 0.0f, sz = 0.0f;
  gameMode->GetStartCell(startX, startY);
  gameMode->CellToWorld(startX, startY, sx, sz);

  int shown = -1;
  for (std::size_t k = 1; k <= n; ++k) {
    const int percent = static_cast<int>(100 * k / n);
    if (percent != shown) {
      shown = percent;
      ShowProgress(percent);
    }
    const WorldModelInstance& entry = world.models[k - 1];
    const float dx = entry.position.x - sx, dy = entry.position.y, dz = entry.position.z - sz;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (distance > kNearModelDistance) {
      farModels_.push_back({distance, &entry});
      continue;
    }
    std::unique_ptr<C3dModelInstance> instance =
        CreateModelInstance(entry, lightDirection_, diffuse_, ambient_, ground.get());
    if (instance) instances_[static_cast<std::size_t>(nearCount_++)] = std::move(instance);
  }
  farCount_ = static_cast<int>(farModels_.size());
}

void CWorld::CreateMapObjects() {
  C3dWorldRes* world = FindWorldRes();
  if (!world) return;
  const bool xmas = gameMode->GetWorldFileName() == "xmas.rsw";
  IEffectMgrLink& effects = EffectMgrLink();
  for (const WorldEffectSource& source : world->effects) {
    if (effects.HasEffectType(source.effectId)) {
      effects.LaunchEffect(nullptr, source.effectId, source.position, nullptr);  // no owner, no aim
      continue;
    }
    if (xmas) continue;
    std::unique_ptr<CGameObject> maker = WorldObjectFactory().CreateEffectMaker();
    if (!maker) continue;
    maker->SendMsg(nullptr, kMsgStart, reinterpret_cast<std::intptr_t>(&source), 0, 0, 0);
    objects_.push_back(std::move(maker));
  }
  effects.LoadMapEffectTool(1);
  if (g_setupRegistry.soundMode == 0) return;
  for (const WorldSoundSource& source : world->sounds) {
    std::unique_ptr<CGameObject> maker = WorldObjectFactory().CreateSoundMaker();
    if (!maker) continue;
    maker->SendMsg(nullptr, kMsgStart, reinterpret_cast<std::intptr_t>(&source), 0, 0, 0);
    objects_.push_back(std::move(maker));
  }
}

// ---- The loader thread ----

void CWorld::StartModelLoader() {
  loaderFilled_ = nearCount_;
  bool started = false;
  if (loaderMode == LoaderMode::kThread && !farModels_.empty()) {
    loaderRunning_.store(true);
    std::string why;
    loader_ = plat::StartThread([this] { ModelLoaderThreadProc(this); }, &why);
    started = loader_.joinable();
    if (!started) {
      loaderRunning_.store(false);
      Trace("map: the model loader thread cannot start (" + why + "); the models load on this thread");
    }
  }
  if (started) return;
  // No thread: the same routine on this thread, and everything it built into the tree at once.
  ModelLoaderThreadProc(this);
  const int filled = loaderFilled_;
  WaitModelLoader();
  for (int i = treeInsertIndex_; i < filled; ++i)
    InsertIntoTree(instances_[static_cast<std::size_t>(i)].get());
  treeInsertIndex_ = std::max(treeInsertIndex_, filled);
}

int CWorld::ModelLoaderThreadProc(CWorld* world) {
  std::vector<FarModel>& far = world->farModels_;
  std::sort(far.begin(), far.end(),
            [](const FarModel& a, const FarModel& b) { return a.distance < b.distance; });
  int slot = world->loaderFilled_;
  for (const FarModel& model : far) {
    std::unique_ptr<C3dModelInstance> instance = CreateModelInstance(
        *model.entry, world->lightDirection_, world->diffuse_, world->ambient_, world->ground.get());
    if (!instance) continue;
    world->instances_[static_cast<std::size_t>(slot++)] = std::move(instance);
    world->pendingInstances_.fetch_add(1);  // publishes the slot just written
    std::this_thread::yield();
  }
  world->loaderFilled_ = slot;
  world->loaderRunning_.store(false);
  return 0;
}

void CWorld::FinishModelLoader() {
  if (loader_.joinable()) loader_.join();
}

void CWorld::WaitModelLoader() {
  if (loader_.joinable()) loader_.join();
  farModels_.clear();
  pendingInstances_.store(0);
  loaderRunning_.store(false);
}
