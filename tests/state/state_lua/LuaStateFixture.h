#pragma once
// What the script-data tests share: a working folder and a file store of their own (a non-Korean
// service, code page 949), a client state of their own answering the core's skill-tree calls, a
// recording window side, the error boxes and trace lines caught, and every program-wide value the
// options touch put back afterwards.
#include <memory>
#include <string>
#include <vector>

#include "core/ClientStateLink.h"
#include "core/LuaBridge.h"
#include "core/MainWindow.h"
#include "core/SetupRegistry.h"
#include "platform/api/FileSystem.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/Texture.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/ServiceSettings.h"
#include "res/SpriteHalvingSwitches.h"
#include "state/ClientState.h"
#include "state/ClientStateCoreLink.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/res/ScopedEmptyResources.h"
#include "support/state/StateLinkDoubles.h"
#include "ui/SkinMgr.h"
#include "writers/GameDataBuilder.h"

// l_GetOptionValue over OptionInfoList, as the option scripts define it.
inline const char* kOptionReader =
    "OptionInfoList = OptionInfoList or {}\n"
    "function l_GetOptionValue(k) local v = OptionInfoList[k] if v == nil then return -1 end return v end\n";

struct LuaStateFixture {
  LuaStateFixture() { SetClientStateLink(&link); }
  ~LuaStateFixture() {
    SetClientStateLink(nullptr);
    GetLuaBridge().Close();
    ResetMainWindowGlobals();
    GetSpriteHalvingSwitches() = SpriteHalvingSwitches::FromSpriteMode(2);
    GetSkinMgr().SetSkinName(CSkinMgr::kBasicSkinName);
    GetSkinMgr().ListSkins();  // no skins outside the folder: the basic look
  }
  LuaStateFixture(const LuaStateFixture&) = delete;
  LuaStateFixture& operator=(const LuaStateFixture&) = delete;

  // The script host open, as the data files leave it, without any script run.
  CLuaBridge& Open() {
    state->m_luaHost = &GetLuaBridge();
    GetLuaBridge().Open();
    return GetLuaBridge();
  }
  // Runs source text in the state's host (as a disk script of the working folder).
  bool Run(const std::string& code) {
    folder.Write("probe.lua", code);
    return state->m_luaHost && state->m_luaHost->LoadScript("probe", false, true);
  }
  // Packs the builder's data folder files into an archive of the file store.
  bool Mount(const fixtures::GameDataBuilder& data) const {
    return GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(data.BuildArchive()));
  }
  // The whole text of a file of the working folder ("" when missing).
  std::string Read(const std::string& relative) const;

  TempWorkFolder folder;
  ScopedEmptyResources resources;
  ScopedValue<int> service{ServiceType, 1};
  ScopedValue<int> codePage{ServiceCodePage, 949};
  ScopedValue<std::uint8_t> changeChatMode{g_changeChatMode};
  ScopedValue<std::int32_t> trilinear{g_setupRegistry.trilinearFilter};
  ScopedValue<int> trilinearOption{TrilinearFilterOption};
  ScopedValue<int> textureDivisor{TextureQualityDivisor};
  plat::ScopedMessageBoxRecorder boxes;
  RecordingStateWindowLink windows;
  TraceCatcher trace;
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
  CClientStateCoreLink link{*state};
};

inline std::string LuaStateFixture::Read(const std::string& relative) const {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(relative, bytes)) return std::string();
  return std::string(bytes.begin(), bytes.end());
}
