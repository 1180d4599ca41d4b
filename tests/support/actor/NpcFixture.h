#pragma once
// What the NPC and attached-sprite tests stand on: the message fixture with the sprite-making game mode
// installed and a window manager of the test's own.
#include <cstdint>
#include <memory>

#include "actor/Npc.h"
#include "support/actor/MessageFixture.h"
#include "support/actor/NpcDoubles.h"
#include "uidriver/ScopedWindowMgr.h"

class NpcFixture : public MessageFixture {
 protected:
  NpcFixture() {
    sprites_.view = &view_;
    sprites_.world = &world_;
    SetGameModeLink(&sprites_);
  }
  ~NpcFixture() override {
    world_.ClearObjects();
    SetGameModeLink(nullptr);
  }

  // An NPC of a job in the world, with the fixture's action file (16 actions of 8 frames).
  CNpc* Npc(int job, std::uint32_t id) {
    if (!mounted_) {
      AddFile("t\\actor.act", MakeAct(ActShape{}));
      MountFiles();
      mounted_ = true;
    }
    auto npc = std::make_unique<CNpc>();
    npc->SetJob(job);
    npc->LoadActRes("t\\actor.act");
    npc->m_actorId = id;
    return AddActor(std::move(npc));
  }

  ScopedWindowMgr mgr_;
  SpriteGameMode sprites_;
};
