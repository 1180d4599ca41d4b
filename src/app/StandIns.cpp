#include "app/StandIns.h"

#include <set>

#include "app/core/Mode.h"
#include "app/core/ModeController.h"
#include "app/core/Trace.h"
#include "ui/UIWindow.h"
#include "ui/UiState.h"

namespace {

CStandInWindowMgr g_windowMgr;
CStandInUi g_ui;
CStandInGameMode g_gameMode;
CStandInWorld g_world;
CStandInReplay g_replay;
CStandInWindowMgr* g_windowMgrInUse = nullptr;
CStandInUi* g_uiInUse = nullptr;

void WindowMgr() { TraceStandIn("window manager"); }
void Ui() { TraceStandIn("UI framework (language object)"); }
void GameMode() { TraceStandIn("game mode"); }
void World() { TraceStandIn("world"); }
void Replay() { TraceStandIn("replay"); }

std::set<std::string>& StandInManagers() {
  static std::set<std::string> made;
  return made;
}

}  // namespace

CStandInWindowMgr& StandInWindowMgr() { return g_windowMgrInUse ? *g_windowMgrInUse : g_windowMgr; }
void SetStandInWindowMgr(CStandInWindowMgr* windowMgr) { g_windowMgrInUse = windowMgr; }
CStandInUi& StandInUi() { return g_uiInUse ? *g_uiInUse : g_ui; }
void SetStandInUi(CStandInUi* ui) { g_uiInUse = ui; }
CStandInGameMode& StandInGameMode() { return g_gameMode; }
CStandInWorld& StandInWorld() { return g_world; }
CStandInReplay& StandInReplay() { return g_replay; }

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

void CStandInWindowMgr::RefreshItemWindows() { WindowMgr(); }
void CStandInWindowMgr::RefreshDataWindows() { WindowMgr(); }
void CStandInWindowMgr::RefreshGuildWindows() { WindowMgr(); }
bool CStandInWindowMgr::SendToWindow(int, int) {
  WindowMgr();
  return false;
}
bool CStandInWindowMgr::WindowExists(int) {
  WindowMgr();
  return false;
}
void CStandInWindowMgr::RedrawWindow(int) { WindowMgr(); }
void CStandInWindowMgr::AddChatLine(const char* text, std::uint32_t) {
  WindowMgr();
  if (text) Trace(std::string("chat ") + text);
}
int CStandInWindowMgr::RunModalMessageBox(const char* text, int, const char*) {
  WindowMgr();
  if (text) Trace(std::string("message box ") + text);
  return IStateWindowLink::kBoxOk;
}
void CStandInWindowMgr::SetPendingChatText(const char*) { WindowMgr(); }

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

// ---- Game mode ----

bool CStandInGameMode::IsRunning() {
  GameMode();
  return false;
}
std::int64_t CStandInGameMode::SendMsg(int, std::int64_t, std::int64_t, std::int64_t) {
  GameMode();
  return 0;
}
void CStandInGameMode::RefreshStatusDisplays() { GameMode(); }
void CStandInGameMode::ClearActiveStatuses() { GameMode(); }
std::string CStandInGameMode::FindActorName(int) {
  GameMode();
  return std::string();
}
std::string CStandInGameMode::GetCharacterName(int) {
  GameMode();
  return std::string();
}
int CStandInGameMode::WhispersAwaiting() {
  GameMode();
  return 0;
}
void CStandInGameMode::SetWhispersAwaiting(int) { GameMode(); }

bool StandInShortcutModeOn() { return false; }
bool StandInShortcutModeLocked() { return false; }

// ---- World ----

IStateActor* CStandInWorld::GetActor(int) {
  World();
  return nullptr;
}
void CStandInWorld::ClearMapProperties() { World(); }
int CStandInWorld::GetMapProperty(int, int) {
  World();
  return 0;
}
void CStandInWorld::SetMapProperty(int, int, int) { World(); }
int CStandInWorld::MapFlag(int) {
  World();
  return 0;
}

// ---- Replay ----

void CStandInReplay::SetState(ReplayState state) {
  Replay();
  state_ = state;
}
bool CStandInReplay::WriteRecord(std::uint16_t, const std::uint8_t*, RecordStamp, std::uint32_t) {
  Replay();
  return false;
}
bool CStandInReplay::IsPlayingBack() {
  Replay();
  return false;
}
std::uint8_t CStandInReplay::StorageOption() {
  Replay();
  return 0;
}

// ---- Managers, model runtime ----

bool CreateStandInManager(const char* className) {
  TraceStandIn(className);
  return StandInManagers().insert(className).second;
}
void DestroyStandInManager(const char* className) { StandInManagers().erase(className); }

void StandInInitAnimCache() { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
void StandInLoadGuildFlagModel(const std::string&) { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
