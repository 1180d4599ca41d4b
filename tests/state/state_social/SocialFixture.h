#pragma once
// What the social-table tests share: a client state of their own, the Korean service's built-in
// messages, a working folder and a registry of their own, the neighbours' doubles (the windows with
// their message boxes, the game mode, the world with actors, the sound manager), and the guild record
// put back afterwards.
// Texts are compared as code page 949 bytes; the tests write them in UTF-8 and convert them with K().
#include <lua.hpp>
#include <memory>
#include <string>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "data/BuiltinMessageTable.h"
#include "platform/api/CodePage.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/ScopedMemoryRegistry.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/state/StateLinkDoubles.h"

// A UTF-8 text as the code page 949 bytes the client keeps.
inline std::string K(const std::string& utf8) {
  return plat::Utf8ToMultiByte(949, utf8);
}

struct SocialFixture {
  SocialFixture() {
    SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
    LoadMessageTable();
    g_guildInfo.Reset();
  }
  ~SocialFixture() {
    SetBuiltinMessageTable(nullptr, 0);
    ResetMessageTable();
    g_guildInfo.Reset();
    g_guildInfo.m_memberCount2 = 0;
  }
  SocialFixture(const SocialFixture&) = delete;
  SocialFixture& operator=(const SocialFixture&) = delete;

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service{ServiceType, 0};
  ScopedValue<int> codePage{ServiceCodePage, 949};
  plat::ScopedMemoryRegistry registry;
  RecordingStateWindowLink windows;
  RecordingStateGameLink game;
  FakeStateWorldLink world;
  RecordingSoundMgr sound;
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
};

// A script host of its own that has run some Lua source.
struct ScriptHost {
  explicit ScriptHost(const std::string& source) {
    lua.Open();
    ok = luaL_dostring(lua.State(), source.c_str()) == 0;
    lua_settop(lua.State(), 0);
  }
  CLuaBridge lua;
  bool ok = false;
};
