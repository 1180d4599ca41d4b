#pragma once
// What the effect class tests stand on: the effect fixture with the program's id table, game actors as
// owners, the client's Lua data for hat effects, one drawn frame that reports what it filed, and the
// pools' counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <string>

#include "actor/GameActor.h"
#include "core/LuaBridge.h"
#include "effect/EffectMemoryMgr.h"
#include "render/SceneRenderer.h"
#include "support/effect/EffectFixture.h"

class EffectClassFixture : public EffectFixture {
 protected:
  EffectClassFixture() { AddPlayerAt(1, Vector3()); }
  ~EffectClassFixture() override { g_clientState.m_luaHost = nullptr; }

  // A game actor of the world with that id, at a place, of a job.
  CGameActor* AddGameActor(std::uint32_t id, const Vector3& at, int job = 0) {
    auto actor = std::make_unique<CGameActor>();
    actor->m_actorId = id;
    actor->m_pos = at;
    actor->m_job = job;
    CGameActor* raw = actor.get();
    world_.AddActor(std::move(actor));
    return raw;
  }
  // The client's Lua data: the script's globals.
  void UseLua(const std::string& script) {
    lua_ = std::make_unique<CLuaBridge>();
    lua_->Open();
    ASSERT_EQ(luaL_dostring(lua_->State(), script.c_str()), 0);
    lua_settop(lua_->State(), 0);
    g_clientState.m_luaHost = lua_.get();
  }
  CEffect* Launch(int owner, int id, const Vector3& at = Vector3(), int attach = 0) {
    return manager_->LaunchEffect(owner, id, at, attach, -1, false);
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) manager_->Update();
  }
  // One drawn frame; answers how many records the effects filed into the list of those render flags.
  std::size_t Frame(unsigned renderFlags) {
    manager_->Render(view_.viewMatrix);
    const std::size_t n = renderer_.ListSize(CSceneRenderer::ListForFlags(renderFlags));
    renderer_.DrawScene();
    return n;
  }
  // Whether the effect is still among the running ones.
  bool Running(int owner, int id) { return manager_->IsEffectRunning(owner, id); }
  static std::size_t Free(int pool) { return CEffectMemoryMgr::GetInstance()->Pool(pool)->FreeCount(); }
  static std::size_t Made(int pool) { return CEffectMemoryMgr::GetInstance()->Pool(pool)->MadeCount(); }

  std::unique_ptr<CLuaBridge> lua_;
};
