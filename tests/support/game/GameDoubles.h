#pragma once
// Doubles of what the game mode reaches: a connection that records the requests sent through it; one
// ordered log of window-manager messages, chat lines, windows made and messaged by id and effects
// launched; an effect manager that counts its ticks and makes skill effect objects of a duration; a
// player that can launch effects and counts its ticks; and a view that counts its ticks.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/AbleToMakeEffect.h"
#include "actor/ActorMsg.h"
#include "actor/Skill.h"
#include "effect/GroupBWindowsLink.h"
#include "net/Connection.h"
#include "state/EffectMgrLink.h"
#include "state/GroupDWindowsLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindow.h"
#include "ui/WindowMgrCoreLink.h"
#include "world/View.h"
#include "world/WorldObjectFactory.h"

// The ordered events of one test: "wndmgr <message>", "chat <text> <colour hex>", "make <id>",
// "send <id> <message> <v1>", "effect <id>", "effect <id> msg <message> <v1>", "release <id> <unlist>",
// "emitter <count> <lifetime>", "show effects <0|1>", "cooldown <id> <total> <start> <elapsed>",
// "entry queue ..." and "mail ...".
struct GameEventLog {
  std::vector<std::string> events;
  std::vector<std::string> With(const std::string& prefix) const;
  bool Has(const std::string& event) const;
  // Index of the first event, or -1.
  int IndexOf(const std::string& event) const;
};

// One actor message the game mode's handlers sent, with a copy of the record it pointed to (by the
// message's record kind) taken before the actor read it.
struct LoggedActorMsg {
  CGameObject* actor = nullptr;
  int message = 0;
  std::int64_t a1 = 0, a2 = 0, a3 = 0, a4 = 0;
  ActorMoveRecord move;        // message 0
  ActorStandRecord stand;      // messages 3, 4, 121, 124
  ActorMoveAppearRecord walk;  // messages 5, 6, 122, 123
  AttackRecord action;         // message 11
  StatusWordsRecord words;     // message 43
  SkillHitRecord skillHit;     // message 37
  GroundSkillRecord ground;    // message 38
  SkillObjectInfo object;      // message 45
  std::string text;            // messages 7 and 117
};
LoggedActorMsg LogActorMsg(CGameObject* actor, int message, std::int64_t a1, std::int64_t a2, std::int64_t a3,
                           std::int64_t a4);

class GameRecordingConnection : public CConnection {
 public:
  bool Send(int length, void* packet) override;
  std::vector<std::vector<std::uint8_t>> Of(int id) const;
  std::vector<int> Ids() const;
  std::vector<std::vector<std::uint8_t>> sent;
};

// The window manager's link that logs manager messages and chat lines, then does what the real one does.
class GameRecordingWindowMgrLink : public CWindowMgrCoreLink {
 public:
  explicit GameRecordingWindowMgrLink(GameEventLog& log);
  ~GameRecordingWindowMgrLink() override;
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override;
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override;

 private:
  GameEventLog& log_;
};

// A framed window registered for the ids the game mode opens whose classes are not built; it logs
// being made and every message.
class GameRecordingWnd : public UIWindow {
 public:
  GameRecordingWnd(int id, GameEventLog& log);
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

 private:
  int id_;
  GameEventLog& log_;
};

// Registers the recording window for the game mode's ids for the lifetime of a scope.
class ScopedGameRecordingWindows {
 public:
  explicit ScopedGameRecordingWindows(GameEventLog& log);
  ~ScopedGameRecordingWindows();
  ScopedGameRecordingWindows(const ScopedGameRecordingWindows&) = delete;
  ScopedGameRecordingWindows& operator=(const ScopedGameRecordingWindows&) = delete;
  static const std::vector<int>& Ids();
};

// Counts ticks; makes skill effect objects that last `duration` ticks and log their ids and the
// messages they get; logs releases, emitters and the show-effects switch.
class GameRecordingEffectMgr : public IEffectMgrLink {
 public:
  explicit GameRecordingEffectMgr(GameEventLog& log);
  ~GameRecordingEffectMgr() override;
  void Update() override { ++updates; }
  void Clear() override { ++clears; }
  ISkillEffect* MakeSkillEffect(CGameObject* owner, int effectId, const Vector3& offset) override;
  void ReleaseEffect(IStateEffect* effect, bool unlist) override;
  IStateEffect* LaunchEmitter(const Vector3& position, const EmitterSetup& setup) override;
  void SetShowEffects(bool shown) override;
  bool ShowEffects() override { return shown; }
  int updates = 0;
  int clears = 0;
  int duration = 1000;
  bool shown = true;

 private:
  GameEventLog& log_;
};

// The player: an effect owner standing at the centre of the start cell; counts its ticks.
class GameTestPlayer : public CAbleToMakeEffect {
 public:
  bool OnProcess() override {
    ++ticks;
    return true;
  }
  std::uint32_t GetServerId() const override { return serverId; }
  std::uint32_t serverId = 0;
  int ticks = 0;
};

// The cooldown displays of the windows of group B, logged.
class GameRecordingGroupBWindows : public IGroupBWindowsLink {
 public:
  explicit GameRecordingGroupBWindows(GameEventLog& log);
  ~GameRecordingGroupBWindows() override;
  void SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                   std::uint32_t elapsedMs) override;
  void RemoveCooldown(std::int32_t id) override;

 private:
  GameEventLog& log_;
};

// The entry-queue manager and the mail windows of group D, logged: "entry queue clear",
// "entry queue <id hex> <bytes in hex>", "mail inbox rebuild", "mail inbox next page", "mail inbox update",
// "mail contents open" (which also makes window 265 through the window manager), "mail items answered", "mail
// money answered", "mail received <flag>", "mail recipient <name>", "mail recipient shown
// <level>|<job>|<code>".
class GameRecordingGroupDWindows : public IGroupDWindowsLink {
 public:
  explicit GameRecordingGroupDWindows(GameEventLog& log);
  ~GameRecordingGroupDWindows() override;
  void ClearEntryQueue() override;
  void OnEntryQueuePacket(std::uint16_t id, const std::uint8_t* packet, int length) override;
  void RebuildMailInbox() override;
  void NextMailInboxPage() override;
  void UpdateMailInbox() override;
  void OpenMailContents() override;
  void EndMailItemsRequest() override;
  void EndMailMoneyRequest() override;
  void MailAttachmentReceived(std::uint8_t flag) override;
  void SetMailRecipient(const std::string& name) override;
  void ShowMailRecipient(std::uint32_t characterId, const std::string& level, const std::string& job,
                         const std::string& idCode, const std::string& name) override;

 private:
  GameEventLog& log_;
};

// The replay stream as the game mode asks for it: its state, its chunks and the answer of its clock
// are set by the test; what the mode asks of it is logged ("replay reset", "replay rewind",
// "replay speed <x100>", "replay state <n>").
class GameScriptedReplay : public IReplayLink {
 public:
  explicit GameScriptedReplay(GameEventLog& log);
  ~GameScriptedReplay() override;
  ReplayState GetState() override { return state; }
  void SetState(ReplayState s) override;
  bool IsPlayingBack() override;
  std::vector<std::uint8_t> ReadChunk(std::uint16_t id) override;
  bool Advance() override { return advances; }
  void ResetPlayCounters() override;
  bool IsSeeking() override { return seeking; }
  void SeekToRecords() override;
  void SetSpeed(float speed) override;
  std::uint8_t GetRecordOption(int index) override { return index == 6 ? chatOption : 0; }

  ReplayState state = ReplayState::kIdle;
  std::map<std::uint16_t, std::vector<std::uint8_t>> chunks;
  bool advances = true;
  bool seeking = false;
  std::uint8_t chatOption = 0;

 private:
  GameEventLog& log_;
};

// A chunk of replay records: the start record, then each (id, payload), then the end record unless
// told not to.
std::vector<std::uint8_t> MakeGameChunk(
    std::uint16_t start, const std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>& records,
    bool withEnd = true);

class GameTestObjectFactory : public IWorldObjectFactory {
 public:
  GameTestObjectFactory();
  ~GameTestObjectFactory() override;
  std::unique_ptr<CGameObject> CreatePlayer(CWorld& world) override;
  std::unique_ptr<CGameObject> CreateEffectMaker() override;
  std::unique_ptr<CGameObject> CreateSoundMaker() override;
  GameTestPlayer* player = nullptr;  // the last one made
};

class GameCountingView : public CView {
 public:
  void Process() override {
    ++ticks;
    CView::Process();
  }
  int ticks = 0;
};
