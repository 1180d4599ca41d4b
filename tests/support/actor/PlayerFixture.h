#pragma once
// What the local player's tests stand on: the player character fixture with a game mode that also
// answers the player's status list, the statuses-restored flag and the requested pick-ups, and takes
// the objects the actors hand to the world; the client state's character at cell (10, 10) walking 150 ms
// a cell with an attack range of 1; and the player made from it, in the world as its player.
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/Player.h"
#include "support/actor/PcFixture.h"

struct PlayerGameMode : MessageGameMode {
  std::vector<ActiveStatus> ActiveStatuses() override { return statuses; }
  bool StatusesRestored() override { return restored; }
  void SetStatusesRestored(bool value) override { restored = value; }
  bool IsPickUpRequested(std::uint32_t id) override {
    for (std::uint32_t p : pickUps)
      if (p == id) return true;
    return false;
  }
  void AddPickUpRequest(std::uint32_t id) override { pickUps.push_back(id); }
  bool AddWorldObject(CGameObject* object) override {
    if (!world) return false;
    world->AddObject(std::unique_ptr<CGameObject>(object));
    return true;
  }
  int GetSkillRange(int, int) override { return skillRange; }

  std::vector<ActiveStatus> statuses;
  bool restored = false;
  std::vector<std::uint32_t> pickUps;
  int skillRange = 1;
};

class PlayerFixture : public PcFixture {
 protected:
  static constexpr std::uint32_t kAccount = 9000;

  PlayerFixture() {
    playerMode_.view = &view_;
    playerMode_.world = &world_;
    SetGameModeLink(&playerMode_);
    CClientState& cs = g_clientState;
    cs.m_accountId = static_cast<std::int32_t>(kAccount);
    cs.m_posX = cs.m_posY = 10;
    cs.m_walkSpeed = 150;
    cs.m_attackRange = 1;
    cs.m_job = 0;
    cs.m_lookHead = 2;
    cs.m_charSex = cs.m_charSexCopy = 1;
    AddLook(0, 1, 2, 0, 0, 0, 1, 0);
  }
  ~PlayerFixture() override {
    world_.ClearObjects();
    world_.player = nullptr;
    playerMode_.player = nullptr;
    SetGameModeLink(nullptr);
  }

  CPlayer* MakePlayer() {
    auto owned = std::make_unique<CPlayer>();
    CPlayer* p = owned.get();
    world_.AddObject(std::move(owned));
    world_.player = p;
    playerMode_.player = p;
    return p;
  }
  // An actor of a job in the world at a cell.
  CGameActor* Target(std::uint32_t id, int cellX, int cellY, int job = 1002) {
    CGameActor* a = Actor(job, id);
    a->m_pos = Centre(cellX, cellY);
    a->m_destCellX = cellX;
    a->m_destCellY = cellY;
    a->m_moveSpeed = 150;
    return a;
  }
  std::size_t Count(int id) const { return playerMode_.Of(id).size(); }

  PlayerGameMode playerMode_;
};
