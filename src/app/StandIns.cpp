#include "app/StandIns.h"

#include <set>

#include "app/core/LuaBridge.h"
#include "app/core/MainWindow.h"
#include "app/core/Mode.h"
#include "app/core/ModeController.h"
#include "app/core/Trace.h"
#include "render/EmbedFont.h"
#include "res/ServiceSettings.h"
#include "ui/UIWindow.h"
#include "ui/UiState.h"

namespace {

CStandInWindowMgr g_windowMgr;
CStandInUi g_ui;
CStandInClientState g_clientState;
CStandInWindowMgr* g_windowMgrInUse = nullptr;
CStandInUi* g_uiInUse = nullptr;
CStandInClientState* g_clientStateInUse = nullptr;

void WindowMgr() { TraceStandIn("window manager"); }
void Ui() { TraceStandIn("UI framework (language object)"); }
void Replay() { TraceStandIn("replay"); }
void ClientState() { TraceStandIn("client state"); }

std::set<std::string>& StandInManagers() {
  static std::set<std::string> made;
  return made;
}

}  // namespace

CStandInWindowMgr& StandInWindowMgr() { return g_windowMgrInUse ? *g_windowMgrInUse : g_windowMgr; }
void SetStandInWindowMgr(CStandInWindowMgr* windowMgr) { g_windowMgrInUse = windowMgr; }
CStandInUi& StandInUi() { return g_uiInUse ? *g_uiInUse : g_ui; }
void SetStandInUi(CStandInUi* ui) { g_uiInUse = ui; }
CStandInClientState& StandInClientState() { return g_clientStateInUse ? *g_clientStateInUse : g_clientState; }
void SetStandInClientState(CStandInClientState* state) { g_clientStateInUse = state; }

// ---- Window manager ----

std::int64_t CStandInWindowMgr::SendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) {
  WindowMgr();
  if (message == kWndMsgChatLine && v1) Trace(std::string("chat ") + reinterpret_cast<const char*>(v1));
  return 0;
}
void CStandInWindowMgr::DrawBitmap(const char*, int, int) { WindowMgr(); }
void CStandInWindowMgr::RefreshAllWindows() { WindowMgr(); }
void* CStandInWindowMgr::BalloonCreate() {
  WindowMgr();
  return nullptr;
}
void CStandInWindowMgr::SetScreenSize(int, int) { WindowMgr(); }
void CStandInWindowMgr::LoadRectInfo() { WindowMgr(); }
void CStandInWindowMgr::SaveRectInfo() { WindowMgr(); }
void CStandInWindowMgr::DestroyAllWindows() { WindowMgr(); }
void CStandInWindowMgr::DropWallpaper() { WindowMgr(); }

// The press is left alone, so that one press makes one screenshot.
bool CStandInWindowMgr::OnKeyDown(unsigned key, std::intptr_t lparam, bool) {
  WindowMgr();
  const bool release = (static_cast<std::uint32_t>(lparam) >> 31) != 0;
  if (key != plat::kVkSnapshot || !release) return false;
  CMode* mode = g_modeController.GetCurrentMode();
  if (!mode) return false;
  mode->SendMsg(kModeMsgScreenshot);
  return true;
}
bool CStandInWindowMgr::TextInputOn() { return false; }
void CStandInWindowMgr::RefreshChatInput() {}
bool CStandInWindowMgr::ChatEditFocused() { return false; }
bool CStandInWindowMgr::OnShortcutKey(std::uintptr_t, std::intptr_t) { return false; }
// The control with the keyboard focus is the UI framework's.
bool CStandInWindowMgr::FocusKeyDown(std::uintptr_t wparam, std::intptr_t lparam, std::int64_t& answer) {
  UIWindow* focus = GetFocusWindow();
  if (!focus) return false;
  answer = focus->SendMsg(nullptr, kWndMsgKeyDown, static_cast<std::int64_t>(wparam), lparam);
  return true;
}
void CStandInWindowMgr::ShowCandidates(const std::vector<std::string>&, int, int, int, int) { WindowMgr(); }
void CStandInWindowMgr::CloseWindow(int) {}
void CStandInWindowMgr::ShowKeyStrokeWindow() { WindowMgr(); }

// ---- UI framework ----

std::string CStandInUi::LocalizedPath(const std::string& name) {
  Ui();
  return name;
}
std::intptr_t CStandInUi::OnWindowMessage(plat::WindowHandle, unsigned, std::uintptr_t, std::intptr_t,
                                          bool& consumed) {
  consumed = false;
  return 0;
}
void CStandInUi::OnImeVirtualKey(unsigned) { Ui(); }
bool CStandInUi::HasCandidates() { return false; }
int CStandInUi::CandidateCount() { return 0; }
int CStandInUi::SelectedCandidate() { return 0; }
std::string CStandInUi::CandidateText(int) { return std::string(); }
int CStandInUi::KeyStrokeCount() { return 0; }
void CStandInUi::OnKeyDown(std::uintptr_t, std::intptr_t) { Ui(); }
void CStandInUi::OnChar(std::uintptr_t, std::intptr_t) { Ui(); }

// ---- Client state ----

int CStandInClientState::SelectedCharacterId() {
  ClientState();
  return 0;
}
void CStandInClientState::ResetAll() { ClientState(); }
void CStandInClientState::Init() {
  ClientState();
  CLuaBridge& lua = GetLuaBridge();
  lua.Open();
  lua.LoadScript("SaveData\\OptionInfo", false, true);
  g_mainWindow.mouseExclusive = GetLuaOptionValue("MouseExclusive", 1) != 0;
  if (ServiceType == 0) {
    std::vector<std::string> refused;
    LoadEmbeddedInterfaceFonts(&refused);
    for (const std::string& line : refused) Trace("embedded font refused: " + line);
  }
}
void CStandInClientState::SaveOptions() { ClientState(); }

// ---- Game mode ----

bool StandInShortcutModeOn() { return false; }
bool StandInShortcutModeLocked() { return false; }

// ---- Managers, model runtime, replay ----

bool CreateStandInManager(const char* className) {
  TraceStandIn(className);
  return StandInManagers().insert(className).second;
}
void DestroyStandInManager(const char* className) { StandInManagers().erase(className); }

void StandInInitAnimCache() { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
void StandInLoadGuildFlagModel(const std::string&) { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
CStandInReplay& StandInReplay() {
  static CStandInReplay replay;
  return replay;
}
void CStandInReplay::SetState(ReplayState state) {
  Replay();
  state_ = state;
}
bool CStandInReplay::WriteRecord(std::uint16_t, const std::uint8_t*, RecordStamp, std::uint32_t) {
  Replay();
  return false;
}
