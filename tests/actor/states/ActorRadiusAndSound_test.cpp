// The actor's location radius from the data scripts, and the wave a layer leaves pending, played once
// by the actor's tick at its offset from the local player.
#include <gtest/gtest.h>

#include <cstring>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "core/LuaBridge.h"
#include "state/ClientState.h"
#include "support/actor/ActorFixture.h"
#include "support/state/StateLinkDoubles.h"

namespace {

class ActorRadiusAndSoundTest : public ActorFixture {
 protected:
  ~ActorRadiusAndSoundTest() override { g_clientState.m_luaHost = nullptr; }

  CGameActor* Actor(int job) {
    auto a = std::make_unique<CGameActor>();
    a->SetJob(job);
    a->m_actorId = 4100;
    return AddActor(std::move(a));
  }
  void UseScript(const char* source) {
    lua_ = std::make_unique<CLuaBridge>();
    lua_->Open();
    ASSERT_EQ(luaL_dostring(lua_->State(), source), 0);
    lua_settop(lua_->State(), 0);
    g_clientState.m_luaHost = lua_.get();
  }

  std::unique_ptr<CLuaBridge> lua_;
};

TEST_F(ActorRadiusAndSoundTest, LocationRadiusComesFromTheScriptAndIsZeroWhenTheCallFails) {
  UseScript(
      "function GetNpcLocationRadius(job)\n"
      "  if job == 100 then return 3 end\n"
      "  if job == 101 then return 5.9 end\n"
      "  if job == 102 then error('no radius') end\n"
      "  return 0\n"
      "end\n");
  struct Case {
    const char* what;
    int job;
    int expected;
  } cases[] = {
      {"a radius", 100, 3},
      {"a fraction is cut to a whole number", 101, 5},
      {"the script fails", 102, 0},
      {"the script's own 0", 1002, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Actor(c.job)->GetLocationRadius(), c.expected) << c.what;

  UseScript("function SomethingElse() return 1 end\n");
  EXPECT_EQ(Actor(100)->GetLocationRadius(), 0) << "no such function";
  g_clientState.m_luaHost = nullptr;
  EXPECT_EQ(Actor(100)->GetLocationRadius(), 0) << "no scripts";
}

// A sound manager that also keeps where each wave was placed and its distances.
struct PlacedSoundMgr : RecordingSoundMgr {
  struct Wave {
    std::string name;
    float x, y, z;
    int maxDistance, minDistance;
    float volume;
  };
  bool PlayWave(const char* name, float x, float y, float z, int maxDistance, int minDistance,
                float volume) override {
    placed.push_back({name ? name : "", x, y, z, maxDistance, minDistance, volume});
    return RecordingSoundMgr::PlayWave(name, x, y, z, maxDistance, minDistance, volume);
  }
  std::vector<Wave> placed;
};

TEST_F(ActorRadiusAndSoundTest, APendingWavePlaysOnceAtTheOffsetFromThePlayer) {
  FakeStateActor player(1);
  player.position = Vector3(10.0f, 4.0f, -20.0f);
  game_.player = &player;
  const std::string longName(sizeof(CGameActor::m_pendingSound), 'a');
  struct Case {
    const char* what;
    bool pending;
    std::string name;
    bool plays;
  } cases[] = {
      {"a pending wave", true, "bell.wav", true},
      {"nothing pending", false, "bell.wav", false},
      {"pending without a name", true, "", false},
      {"a name that fills the whole buffer without an end", true, longName, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedSoundMgr sound;
    CGameActor* actor = Actor(100);
    actor->m_pos = Vector3(13.0f, 9.0f, -24.0f);
    std::memcpy(actor->m_pendingSound, c.name.data(), std::min(c.name.size(), sizeof actor->m_pendingSound));
    actor->m_hasPendingSound = c.pending ? 1 : 0;
    EXPECT_TRUE(actor->OnProcess());
    EXPECT_EQ(actor->m_hasPendingSound, 0u);
    ASSERT_EQ(sound.placed.size(), c.plays ? 1u : 0u);
    if (c.plays) {
      const PlacedSoundMgr::Wave& w = sound.placed[0];
      EXPECT_EQ(w.name, c.name);
      EXPECT_FLOAT_EQ(w.x, 3.0f);
      EXPECT_FLOAT_EQ(w.y, 0.0f);
      EXPECT_FLOAT_EQ(w.z, -4.0f);
      EXPECT_EQ(w.maxDistance, 250);
      EXPECT_EQ(w.minDistance, 40);
      EXPECT_FLOAT_EQ(w.volume, 1.0f);
    }
    // Played once: the next tick is silent.
    EXPECT_TRUE(actor->OnProcess());
    EXPECT_EQ(sound.placed.size(), c.plays ? 1u : 0u);
  }
  game_.player = nullptr;
}

}  // namespace
