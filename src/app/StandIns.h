#pragma once
// The subsystems that are not built yet, each answered by one stand-in here. The first time a stand-in
// is used it says so in --trace ("stand-in: game mode"). As a subsystem is built, its stand-in
// goes and the application calls (or installs) the real one instead.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "state/StateGameLink.h"
#include "state/StateReplayLink.h"
#include "state/StateWorldLink.h"
#include "ui/ReplayRecorder.h"

// The game mode as the client state asks for it: no game runs, messages reach nobody, no names are
// known, no whisper awaits an answer.
class CStandInGameMode : public IStateGameLink {
 public:
  bool IsRunning() override;
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3) override;
  void RefreshStatusDisplays() override;
  void ClearActiveStatuses() override;
  bool HasStatus(int statusId) override;
  std::string FindActorName(int actorId) override;
  std::string GetCharacterName(int characterId) override;
  int WhispersAwaiting() override;
  void SetWhispersAwaiting(int count) override;
};
CStandInGameMode& StandInGameMode();

// The game mode's flags that the window procedure reads.
bool StandInShortcutModeOn();
bool StandInShortcutModeLocked();

// The world as the client state asks for it: no actors (the player's neither), an empty map property
// table, no map flags.
class CStandInWorld : public IStateWorldLink {
 public:
  IStateActor* GetActor(int actorId) override;
  IStateActor* GetPlayerActor() override;
  void ClearMapProperties() override;
  int GetMapProperty(int mapType, int property) override;
  void SetMapProperty(int mapType, int property, int value) override;
  int MapFlag(int property) override;
};
CStandInWorld& StandInWorld();

// The replay stream: it keeps the state it is given, records nothing and plays nothing back. The
// windows write their events through it (IReplayRecorder); the client state asks it about playback.
class CStandInReplay : public IReplayRecorder, public IStateReplayLink {
 public:
  ReplayState GetState() override { return state_; }
  void SetState(ReplayState state) override;
  bool WriteRecord(std::uint16_t length, const std::uint8_t* bytes, RecordStamp stamp,
                   std::uint32_t extraMs) override;
  bool IsPlayingBack() override;
  std::uint8_t StorageOption() override;

 private:
  ReplayState state_ = ReplayState::kIdle;
};
CStandInReplay& StandInReplay();

// The start-up singletons of subsystems not built yet: they hold nothing. As for every manager,
// creating one that exists fails.
bool CreateStandInManager(const char* className);
void DestroyStandInManager(const char* className);

// The client state's chat-command parser: it knows no command yet (-1).
int StandInParseChatCommand(const char* text, std::string args[3]);

// The 3D-model runtime's animation cache and the guild-flag model.
void StandInInitAnimCache();
void StandInLoadGuildFlagModel(const std::string& file);
