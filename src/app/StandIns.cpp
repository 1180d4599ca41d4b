#include "app/StandIns.h"

#include <set>

#include "app/core/Trace.h"

namespace {

CStandInGameMode g_gameMode;
CStandInWorld g_world;
CStandInReplay g_replay;

void GameMode() { TraceStandIn("game mode"); }
void World() { TraceStandIn("world"); }
void Replay() { TraceStandIn("replay"); }

std::set<std::string>& StandInManagers() {
  static std::set<std::string> made;
  return made;
}

}  // namespace

CStandInGameMode& StandInGameMode() { return g_gameMode; }
CStandInWorld& StandInWorld() { return g_world; }
CStandInReplay& StandInReplay() { return g_replay; }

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

// ---- Managers, model runtime ----

bool CreateStandInManager(const char* className) {
  TraceStandIn(className);
  return StandInManagers().insert(className).second;
}
void DestroyStandInManager(const char* className) { StandInManagers().erase(className); }

int StandInParseChatCommand(const char*, std::string*) {
  TraceStandIn("chat-command parser");
  return -1;
}

void StandInInitAnimCache() { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
void StandInLoadGuildFlagModel(const std::string&) { TraceStandIn("3D-model runtime (animation cache, guild-flag model)"); }
