// One frame of the character selection window with three characters: the window's surface redrawn
// (panel, page counter, slot labels, map name) and each character's preview queued: three
// "GetLayerPriority" script calls and the body and head quads per character. Target: under 0.2 ms a
// frame. Also the three previews alone (the script calls and the quads, no surface drawing).
#include <benchmark/benchmark.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "samples/CharSelectSamples.h"
#include "state/ClientState.h"
#include "state/UIResourceMgr.h"
#include "ui/UIWindowMgr.h"
#include "wnd/CharSelectWindows.h"
#include "wnd/UISelectCharWnd.h"

namespace {

struct ListMode : CMode {
  ListMode() {
    characters = fixtures::SampleCharacters();
    CharacterRecord third = characters[0];
    third.SetCharId(150003);
    third.SetSlot(2);
    third.SetName("Cedric");
    characters.push_back(third);
    g_modeController.current = this;
    g_modeController.currentType = kModeLogin;
  }
  ~ListMode() override { g_modeController.current = nullptr; }
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) override {
    if (message != 8) return 0;
    for (CharacterRecord& r : characters)
      if (r.Slot() == v1) return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&r));
    return 0;
  }
  std::vector<CharacterRecord> characters;
};

struct Scene {
  Scene() {
    ServiceType = 0;
    ServiceCodePage = 949;
    GetFileStore().Clear();
    GetResourceCache().UnloadAll();
    g_clientState.BuildJobSpriteNameTable();
    g_clientState.BuildJobDisplayNames();
    CUIResourceMgr::CreateInstance();
    CQPakWriter archive;
    for (const fixtures::SampleFile& f : fixtures::CharSelectBitmaps())
      archive.Add("data\\" + f.name, f.bytes);
    for (const fixtures::SampleFile& f : fixtures::CharacterSpriteFiles())
      archive.Add("data\\" + f.name, f.bytes);
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    lua.Open();
    luaL_dostring(lua.State(), "function GetLayerPriority(kind, code, id) return code * 10 + id end");
    lua_settop(lua.State(), 0);
    g_clientState.m_luaHost = &lua;
    g_clientState.m_normalSlots = 3;
    g_clientState.m_usableSlotLimit = g_clientState.m_creatableSlotLimit = 3;
    UIWindowMgr::CreateInstance();
    UIWindowMgr::GetInstance()->SetScreenSize(800, 600);
    RegisterCharSelectWindows();
    window = dynamic_cast<UISelectCharWnd*>(UIWindowMgr::GetInstance()->MakeWindow(kSelectCharWnd));
  }
  ~Scene() {
    UIWindowMgr::DestroyInstance();
    UnregisterCharSelectWindows();
    g_clientState.m_luaHost = nullptr;
    CUIResourceMgr::DestroyInstance();
    GetResourceCache().UnloadAll();
    GetFileStore().Clear();
  }
  plat::ScopedFixedTextPort port;
  ListMode mode;
  CLuaBridge lua;
  UISelectCharWnd* window = nullptr;
};

void BM_SelectionWindowFrame(benchmark::State& state) {
  Scene scene;
  if (!scene.window) {
    state.SkipWithError("no window");
    return;
  }
  scene.window->Invalidate();
  scene.window->UpdateSurface();  // loads the bitmaps and sprites, warms the glyphs
  for (auto _ : state) {
    scene.window->Invalidate();
    scene.window->UpdateSurface();
    benchmark::DoNotOptimize(scene.window->QueuedQuads().data());
  }
  state.counters["quads"] = static_cast<double>(scene.window->QueuedQuads().size());
}
BENCHMARK(BM_SelectionWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_ThreePreviews(benchmark::State& state) {
  Scene scene;
  if (!scene.window) {
    state.SkipWithError("no window");
    return;
  }
  scene.window->UpdateSurface();
  for (auto _ : state) {
    for (int slot = 0; slot < 3; ++slot) scene.window->Preview(slot)->DrawOnScreen(*scene.window, 0);
    benchmark::DoNotOptimize(scene.window->QueuedQuads().data());
    state.PauseTiming();
    scene.window->Invalidate();
    scene.window->UpdateSurface();  // empties the queue
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThreePreviews)->Unit(benchmark::kMicrosecond);

}  // namespace
