#include "app/StandIns.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>

#include "app/core/Trace.h"
#include "platform/api/FileSystem.h"

namespace {

CStandInUi g_ui;
CStandInGameMode g_gameMode;
CStandInWorld g_world;
CStandInReplay g_replay;
CStandInUi* g_uiInUse = nullptr;

void Ui() { TraceStandIn("UI framework (language object)"); }
void GameMode() { TraceStandIn("game mode"); }
void World() { TraceStandIn("world"); }
void Replay() { TraceStandIn("replay"); }
// The longest replay file name kept.
constexpr std::size_t kMaxReplayName = 260;

std::set<std::string>& StandInManagers() {
  static std::set<std::string> made;
  return made;
}

}  // namespace

CStandInUi& StandInUi() { return g_uiInUse ? *g_uiInUse : g_ui; }
void SetStandInUi(CStandInUi* ui) { g_uiInUse = ui; }
CStandInGameMode& StandInGameMode() { return g_gameMode; }
CStandInWorld& StandInWorld() { return g_world; }
CStandInReplay& StandInReplay() { return g_replay; }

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
bool CStandInGameMode::HasStatus(int) {
  GameMode();
  return false;
}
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
IStateActor* CStandInWorld::GetPlayerActor() {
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

void CStandInReplay::ScanReplayFolder() {
  Replay();
  files_.clear();
  selected_ = -1;
  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles("Replay\\*.vrf", entries)) return;
  for (const plat::FolderEntry& e : entries) {
    if (e.isFolder || e.name.size() < 4) continue;
    std::string ext = e.name.substr(e.name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".vrf") continue;
    ListedFile file;
    file.name = e.name.substr(0, kMaxReplayName);
    // "VelmoriaReplay_%04d.vrf": the four digits at 15 to 18.
    if (e.name.size() == 23) file.number = std::atoi(e.name.substr(15, 4).c_str());
    files_.push_back(std::move(file));
  }
}
int CStandInReplay::GetFileCount() { return static_cast<int>(files_.size()); }
const char* CStandInReplay::GetFileName(int index) {
  return index >= 0 && index < GetFileCount() ? files_[static_cast<std::size_t>(index)].name.c_str()
                                              : nullptr;
}
bool CStandInReplay::SelectFile(int index) {
  if (index < 0) return false;
  selected_ = std::min(index, GetFileCount() - 1);
  return true;
}
int CStandInReplay::Open(int) {
  Replay();
  return 0;
}
void CStandInReplay::BindStream() { Replay(); }
void CStandInReplay::SetAccount(std::int32_t accountId, std::int32_t sex) {
  accountId_ = accountId;
  sex_ = sex;
}
std::uint8_t CStandInReplay::GetManagerOption(int index) {
  return index >= 0 && index < kReplayManagerOptionCount ? managerOptions_[index] : 0;
}
void CStandInReplay::SetManagerOption(int index, std::uint8_t value) {
  if (index >= 0 && index < kReplayManagerOptionCount) managerOptions_[index] = value;
}
void CStandInReplay::SetRecordFileName(const char* name) {
  if (!managerOptions_[kReplayOptionAskName] || !name) return;
  recordFileName_.assign(name, std::min(std::strlen(name), kMaxReplayName));
}
void CStandInReplay::SetSpeed(float speed) { speed_ = speed; }
std::uint8_t CStandInReplay::GetRecordOption(int index) {
  return index >= 0 && index < kReplayRecordOptionCount ? recordOptions_[index] : 0;
}
void CStandInReplay::SetRecordOptions(const std::uint8_t (&flags)[kReplayRecordOptionCount]) {
  std::copy(std::begin(flags), std::end(flags), recordOptions_);
}
void CStandInReplay::GetSavedPosition(std::int32_t& x, std::int32_t& y) {
  x = savedX_;
  y = savedY_;
}
void CStandInReplay::SetSavedPosition(std::int32_t x, std::int32_t y) {
  savedX_ = x;
  savedY_ = y;
}

// ---- Managers, model runtime ----

bool CreateStandInManager(const char* className) {
  TraceStandIn(className);
  return StandInManagers().insert(className).second;
}
void DestroyStandInManager(const char* className) { StandInManagers().erase(className); }

void StandInInitAnimCache() { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
void StandInLoadGuildFlagModel(const std::string&) { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
