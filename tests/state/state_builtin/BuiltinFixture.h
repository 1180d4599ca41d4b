#pragma once
// What the built-in table tests share: a client state of their own with the built-in tables built
// (job names and scales, sprite names, hit sounds, skill effect defaults), optionally a real script
// host with the test's functions, the sprite name manager bound to that state, the neighbours'
// doubles, and a working folder with a file store of its own (code page 949 names). Texts are
// compared as code page 949 bytes; the tests write them in UTF-8 and convert them with K().
#include <lua.hpp>
#include <memory>
#include <string>

#include "core/LuaBridge.h"
#include "platform/api/CodePage.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/state/StateLinkDoubles.h"

// A UTF-8 text as the code page 949 bytes the client keeps.
inline std::string K(const std::string& utf8) {
  return plat::Utf8ToMultiByte(949, utf8);
}

struct BuiltinFixture {
  // Builds the tables without scripts.
  BuiltinFixture() { Build(); }
  // Builds the tables with a script host that has run `script` (Lua source).
  explicit BuiltinFixture(const std::string& script) {
    lua = std::make_unique<CLuaBridge>();
    lua->Open();
    scriptOk = luaL_dostring(lua->State(), script.c_str()) == 0;
    lua_settop(lua->State(), 0);
    state.m_luaHost = lua.get();
    Build();
  }
  ~BuiltinFixture() {
    CUIResourceMgr::DestroyInstance();
    state.m_luaHost = nullptr;
  }
  BuiltinFixture(const BuiltinFixture&) = delete;
  BuiltinFixture& operator=(const BuiltinFixture&) = delete;

  void Build() {
    state.LoadWeaponHitSounds();
    state.LoadJobHitSounds();
    state.BuildSkillDefaults();
    state.BuildJobScaleTable();
    state.BuildJobSpriteNameTable();
    state.BuildJobDisplayNames();
    CUIResourceMgr::CreateInstance();
    names = CUIResourceMgr::GetInstance();
    names->BindState(&state);
  }
  // A file of the data folder, by its host path below "data/" (UTF-8).
  bool WriteData(const std::string& relative) const { return folder.Write("data/" + relative, "x"); }

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service{ServiceType, 1};
  ScopedValue<int> codePage{ServiceCodePage, 949};
  plat::ScopedMessageBoxRecorder boxes;
  RecordingStateWindowLink windows;
  RecordingStateGameLink game;
  FakeStateWorldLink world;
  FixedStateRandom random;
  std::unique_ptr<CLuaBridge> lua;
  bool scriptOk = false;
  CClientState state;
  CUIResourceMgr* names = nullptr;
};
