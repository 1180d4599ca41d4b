#pragma once
// What the actor message tests stand on: the actor fixture with a 20 x 20 attribute grid that the world
// and the path finder use, actors in the world with an action file of 16 actions of 8 frames, the world
// centre of a cell, the game mode of the finer cell conversions and the player, and a snapshot of what a
// message may change on an actor (to show that one did not).
#include <cmath>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "actor/ActorGlobals.h"
#include "actor/GameActor.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "support/actor/ActorFixture.h"
#include "world/CellPathFinder.h"

// The actor fixture's game mode with the finer cell conversions (sixteenths of a 5-unit cell, 8 the
// centre) and the world's player the test names.
struct MessageGameMode : RecordingActorGameMode {
  void CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z) override {
    CellToWorld(cellX, cellY, x, z);
    x += 5.0f / 16.0f * static_cast<float>(subX - 8);
    z += 5.0f / 16.0f * static_cast<float>(subY - 8);
  }
  void WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY) override {
    const C3dAttr* attr = world ? world->attr : nullptr;
    const float gx = static_cast<float>(attr ? attr->width / 2 : 0) + x / 5.0f;
    const float gz = static_cast<float>(attr ? attr->height / 2 : 0) + z / 5.0f;
    cellX = static_cast<int>(std::floor(gx));
    cellY = static_cast<int>(std::floor(gz));
    subX = static_cast<int>(std::floor((gx - std::floor(gx)) * 16.0f)) % 16;
    subY = static_cast<int>(std::floor((gz - std::floor(gz)) * 16.0f)) % 16;
  }
  IStateActor* PlayerActor() override { return player; }
  IStateActor* player = nullptr;
};

// An actor that notes every message it gets, its own included, in order.
class LoggingActor : public CGameActor {
 public:
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    sent.push_back({static_cast<int>(message), a1});
    return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
  // The ids sent since the log was cleared, the first (the test's own) left out.
  std::vector<int> Own() const {
    std::vector<int> ids;
    for (std::size_t i = 1; i < sent.size(); ++i) ids.push_back(sent[i].first);
    return ids;
  }
  std::vector<std::pair<int, std::int64_t>> sent;
};

class MessageFixture : public ActorFixture {
 protected:
  MessageFixture() {
    ResetActorGlobals();
    attr_.SetSize(20, 20);
    world_.attr = &attr_;
    g_cellPathFinder.attr = &attr_;
    msgGame_.view = &view_;
    msgGame_.world = &world_;
    SetGameModeLink(&msgGame_);
  }
  ~MessageFixture() override {
    g_cellPathFinder.attr = nullptr;
    SetGameModeLink(nullptr);
  }

  template <class T = CGameActor>
  T* Actor(int job, std::uint32_t id) {
    if (!mounted_) {
      AddFile("t\\actor.act", MakeAct(ActShape{}));
      MountFiles();
      mounted_ = true;
    }
    auto a = std::make_unique<T>();
    a->LoadActRes("t\\actor.act");
    a->SetJob(job);
    a->m_actorId = id;
    return AddActor(std::move(a));
  }
  Vector3 Centre(int x, int y) {
    Vector3 p;
    msgGame_.CellToWorld(x, y, p.x, p.z);
    return p;
  }
  static std::int64_t Ptr(const void* record) { return reinterpret_cast<std::intptr_t>(record); }

  // What an actor message may change: state, place, goal, look, words, effects, and what reached the
  // game mode, the sound manager and the effect manager.
  using Snapshot = std::tuple<int, float, float, float, int, int, std::uint32_t, std::uint32_t, int,
                              std::size_t, std::size_t, std::size_t, std::size_t, std::size_t, float, int>;
  Snapshot Snap(const CGameActor& a) const {
    return {a.m_state,
            a.m_pos.x,
            a.m_pos.y,
            a.m_pos.z,
            a.m_destCellX,
            a.m_destCellY,
            a.m_color,
            a.m_option,
            a.m_bodyState,
            a.Effects().size(),
            msgGame_.messages.size(),
            sound_.waves.size(),
            effects_.made.size(),
            effects_.log->size(),
            a.m_angle,
            a.m_pathIndex};
  }

  C3dAttr attr_;
  MessageGameMode msgGame_;
  bool mounted_ = false;
};
