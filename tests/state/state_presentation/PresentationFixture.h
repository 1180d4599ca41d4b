#pragma once
// What the presentation table tests share: a client state of its own with a real script host (running
// the test's Lua source, or none), the effect recorder with three objects that make effects (the
// source "S" at (10,1,20) with object id 101, the target "T" at (30,2,40), id 102, and the player "P"
// at the origin, id 103), the game side's actor names, a fixed random source, and a working folder with
// a file store of its own (code page 949 names). Texts are compared as code page 949 bytes; the tests
// write them in UTF-8 and convert them with K().
#include <lua.hpp>
#include <memory>
#include <string>

#include "core/LuaBridge.h"
#include "platform/api/CodePage.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "samples/RecordingEffectLink.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/state/StateLinkDoubles.h"

// A UTF-8 text as the code page 949 bytes the client keeps.
inline std::string K(const std::string& utf8) {
  return plat::Utf8ToMultiByte(949, utf8);
}

struct PresentationFixture {
  // No script host.
  PresentationFixture() = default;
  // A script host that has run `script` (Lua source).
  explicit PresentationFixture(const std::string& script) {
    lua = std::make_unique<CLuaBridge>();
    lua->Open();
    scriptOk = luaL_dostring(lua->State(), script.c_str()) == 0;
    lua_settop(lua->State(), 0);
    state.m_luaHost = lua.get();
  }
  ~PresentationFixture() { state.m_luaHost = nullptr; }
  PresentationFixture(const PresentationFixture&) = delete;
  PresentationFixture& operator=(const PresentationFixture&) = delete;

  // A file of the data folder, by its host path below "data/" (UTF-8).
  bool WriteData(const std::string& relative) const { return folder.Write("data/" + relative, "x"); }

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service{ServiceType, 1};
  ScopedValue<int> codePage{ServiceCodePage, 949};
  plat::ScopedMessageBoxRecorder boxes;
  RecordingStateGameLink game;
  FakeStateWorldLink world;
  FixedStateRandom random;
  RecordingEffectLink fx{game};
  FakeEffectActor source{fx, "S", Vector3(10.0f, 1.0f, 20.0f), 101};
  FakeEffectActor target{fx, "T", Vector3(30.0f, 2.0f, 40.0f), 102};
  FakeEffectActor player{fx, "P", Vector3(0.0f, 0.0f, 0.0f), 103};
  std::unique_ptr<CLuaBridge> lua;
  bool scriptOk = false;
  CClientState state;
};
