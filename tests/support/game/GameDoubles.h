#pragma once
// Doubles of what the game mode reaches: a connection that records the requests sent through it; one
// ordered log of window-manager messages, chat lines, windows made and messaged by id and effects
// launched; an effect manager that counts its ticks and makes skill effect objects of a duration; a
// player that can launch effects and counts its ticks; and a view that counts its ticks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/AbleToMakeEffect.h"
#include "net/Connection.h"
#include "state/EffectMgrLink.h"
#include "ui/UIWindow.h"
#include "ui/WindowMgrCoreLink.h"
#include "world/View.h"
#include "world/WorldObjectFactory.h"

// The ordered events of one test: "wndmgr <message>", "chat <text> <colour hex>", "make <id>",
// "send <id> <message> <v1>", "effect <id>".
struct GameEventLog {
  std::vector<std::string> events;
  std::vector<std::string> With(const std::string& prefix) const;
  bool Has(const std::string& event) const;
  // Index of the first event, or -1.
  int IndexOf(const std::string& event) const;
};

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

// Counts ticks; makes skill effect objects that last `duration` ticks and logs their ids.
class GameRecordingEffectMgr : public IEffectMgrLink {
 public:
  explicit GameRecordingEffectMgr(GameEventLog& log);
  ~GameRecordingEffectMgr() override;
  void Update() override { ++updates; }
  void Clear() override { ++clears; }
  ISkillEffect* MakeSkillEffect(CGameObject* owner, int effectId, const Vector3& offset) override;
  int updates = 0;
  int clears = 0;
  int duration = 1000;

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
