#pragma once
// Doubles of what the world asks of the layers above it: a game mode fed by the test, an effect
// manager, a loading window and an object factory that record what the world asks, and a scripted game
// object. The links install themselves for their lifetime.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/WindowMgrLink.h"
#include "math/Vector3.h"
#include "res/3dAttr.h"
#include "res/3dWorldRes.h"
#include "state/EffectMgrLink.h"
#include "ui/GameModeLink.h"
#include "world/GameObject.h"
#include "world/World.h"
#include "world/WorldObjectFactory.h"

// The game mode's values as the test sets them; the bounds the world gives it are kept.
struct RecordingGameMode : IGameModeLink {
  std::string GetWorldFileName() override { return worldFileName; }
  void SetMapBounds(const std::int32_t b[4]) override { bounds.assign(b, b + 4); }
  // The centre of a cell of the world's attribute grid, as the game mode converts it.
  void CellToWorld(int cellX, int cellY, float& x, float& z) override {
    const C3dAttr* attr = world ? world->attr : nullptr;
    const int w = attr ? attr->width : 0, h = attr ? attr->height : 0;
    x = static_cast<float>(cellX - w / 2) * 5.0f + 2.5f;
    z = static_cast<float>(cellY - h / 2) * 5.0f + 2.5f;
  }
  void GetStartCell(int& x, int& y) override {
    x = startX;
    y = startY;
  }
  float GetCameraDistance() override { return cameraDistance; }
  bool GetCameraSnap() override { return cameraSnap; }
  CellMarks GetCellMarks() override { return marks; }
  int GetTicksInFrame() override { return ticks; }
  CView* GetView() override { return view; }
  CWorld* GetWorld() override { return world; }

  std::string worldFileName = "test.rsw";
  int startX = 0, startY = 0;
  std::vector<std::int32_t> bounds;
  float cameraDistance = 300.0f;
  bool cameraSnap = false;
  CellMarks marks;
  int ticks = 0;
  CView* view = nullptr;
  CWorld* world = nullptr;
};

struct RecordingEffectMgr : IEffectMgrLink {
  RecordingEffectMgr() { SetEffectMgrLink(this); }
  ~RecordingEffectMgr() override { SetEffectMgrLink(nullptr); }
  RecordingEffectMgr(const RecordingEffectMgr&) = delete;
  RecordingEffectMgr& operator=(const RecordingEffectMgr&) = delete;

  bool HasEffectType(int id) override { return known.count(id) != 0; }
  IStateEffect* LaunchEffect(IStateActor*, int id, const Vector3& p, IStateActor*) override {
    launched.push_back({id, p});
    return nullptr;
  }
  void LoadMapEffectTool(int flag) override { toolLoads.push_back(flag); }
  void Clear() override { ++clears; }
  void Render(const Matrix3x4&) override { ++renders; }

  struct Launch {
    int id;
    Vector3 position;
  };
  std::set<int> known;  // the effect ids the manager runs
  std::vector<Launch> launched;
  std::vector<int> toolLoads;
  int clears = 0;
  int renders = 0;
};

// The loading window and the drawing of the windows during a map load, as the window manager's link.
struct RecordingLoadingWindow : IWindowMgrLink {
  RecordingLoadingWindow() { SetWindowMgrLink(this); }
  ~RecordingLoadingWindow() override { SetWindowMgrLink(nullptr); }
  RecordingLoadingWindow(const RecordingLoadingWindow&) = delete;
  RecordingLoadingWindow& operator=(const RecordingLoadingWindow&) = delete;

  void ShowLoadingPercent(int percent) override { percents.push_back(percent); }
  void RecenterWallpaper() override { ++recentres; }
  void RenderWindows() override { ++windowDraws; }

  std::vector<int> percents;
  int recentres = 0;
  int windowDraws = 0;
};

// A game object whose answers the test sets: its server id, whether its tick keeps it, whether delayed
// messages are queued, a position. It counts its ticks and draws, keeps the messages it gets, and
// notes its deletion in the counter it is given.
class TestObject : public CGameObject {
 public:
  explicit TestObject(std::uint32_t id = 0, int* deletions = nullptr) : serverId(id), deletions_(deletions) {}
  ~TestObject() override {
    if (deletions_) ++*deletions_;
    if (onDelete) onDelete();
  }
  bool OnProcess() override {
    ++ticks;
    if (onTick) onTick();
    return keep;
  }
  std::int64_t SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t, std::int64_t,
                       std::int64_t) override {
    messages.push_back({message, a1});
    if (onMessage) onMessage(message, a1);
    return 0;
  }
  void Render(const Matrix3x4&) override { ++draws; }
  std::uint32_t GetServerId() const override { return serverId; }
  bool HasDelayedMsgs() const override { return delayedMsgs > 0; }
  bool GetWorldPos(Vector3& out) const override {
    out = position;
    return hasPosition;
  }

  struct Message {
    std::int64_t id;
    std::int64_t a1;
  };
  std::uint32_t serverId;
  bool keep = true;
  int delayedMsgs = 0;
  Vector3 position;
  bool hasPosition = false;
  int ticks = 0;
  int draws = 0;
  std::vector<Message> messages;
  std::function<void()> onTick;
  std::function<void()> onDelete;
  std::function<void(std::int64_t, std::int64_t)> onMessage;

 private:
  int* deletions_;
};

// Makes a player standing at the centre of the start cell (on the ground) and emitters that copy the
// record they are started with (actor message 14).
struct RecordingObjectFactory : IWorldObjectFactory {
  RecordingObjectFactory() { SetWorldObjectFactory(this); }
  ~RecordingObjectFactory() override { SetWorldObjectFactory(nullptr); }
  RecordingObjectFactory(const RecordingObjectFactory&) = delete;
  RecordingObjectFactory& operator=(const RecordingObjectFactory&) = delete;

  std::unique_ptr<CGameObject> CreatePlayer(CWorld& world) override {
    ++players;
    auto player = std::make_unique<TestObject>(0);
    player->hasPosition = true;
    if (world.gameMode) {
      int x = 0, y = 0;
      world.gameMode->GetStartCell(x, y);
      world.gameMode->CellToWorld(x, y, player->position.x, player->position.z);
      if (world.attr) player->position.y = world.attr->GetHeight(player->position.x, player->position.z);
    }
    return player;
  }
  std::unique_ptr<CGameObject> CreateEffectMaker() override {
    auto maker = std::make_unique<TestObject>();
    maker->onMessage = [this](std::int64_t id, std::int64_t a1) {
      if (id == 14 && a1) effectSources.push_back(*reinterpret_cast<const WorldEffectSource*>(a1));
    };
    return maker;
  }
  std::unique_ptr<CGameObject> CreateSoundMaker() override {
    auto maker = std::make_unique<TestObject>();
    maker->onMessage = [this](std::int64_t id, std::int64_t a1) {
      if (id == 14 && a1) soundSources.push_back(*reinterpret_cast<const WorldSoundSource*>(a1));
    };
    return maker;
  }

  int players = 0;
  std::vector<WorldEffectSource> effectSources;  // as the effect makers were started
  std::vector<WorldSoundSource> soundSources;
};
