#pragma once
// Doubles of the client state's neighbours (the windows, the game mode, the world, replay), the sound
// manager that notes its waves, and a double of the state's random source. Each records what the state
// asks, answers what the test sets, and installs itself for its lifetime.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/WindowMgrLink.h"
#include "samples/RecordingSoundMgr.h"
#include "state/StateRandom.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"

// Everything the state asks of the windows, as one ordered list of events ("items", "data",
// "guild", "send 23 to 8", "redraw 0", "chat <text>", "box <text>", "pending <text>", "layout"). A
// message is recorded whether or not the window is open (the window side decides); `open` answers the
// tests.
struct RecordingStateWindowLink : IWindowMgrLink {
  RecordingStateWindowLink() { SetWindowMgrLink(this); }
  ~RecordingStateWindowLink() override { SetWindowMgrLink(nullptr); }
  RecordingStateWindowLink(const RecordingStateWindowLink&) = delete;
  RecordingStateWindowLink& operator=(const RecordingStateWindowLink&) = delete;

  void RefreshItemWindows() override { events.push_back("items"); }
  void RefreshDataWindows() override { events.push_back("data"); }
  void RefreshGuildWindows() override { events.push_back("guild"); }
  std::int64_t SendToWindow(int windowId, int message, std::int64_t, std::int64_t, std::int64_t) override {
    events.push_back("send " + std::to_string(message) + " to " + std::to_string(windowId));
    return open.count(windowId) != 0 ? 1 : 0;
  }
  bool IsWindowOpen(int windowId) override { return open.count(windowId) != 0; }
  void RedrawWindow(int windowId) override { events.push_back("redraw " + std::to_string(windowId)); }
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    events.push_back(std::string("chat ") + (text ? text : ""));
    chatColours.push_back(colour);
    chatKinds.push_back(kind);
  }
  int RunModalMessageBox(const char* text, int, const char*) override {
    events.push_back(std::string("box ") + (text ? text : ""));
    return boxAnswer;
  }
  void SetPendingChatText(const char* text) override {
    pending = text ? text : "";
    events.push_back("pending " + pending);
  }
  void ReapplyBasicInfoLayout() override { events.push_back("layout"); }
  // The booking list window (169): its search answer, and its own alarm ("booking alarm").
  bool SeekPartyListMatches(const PartyBookingEntry&) override {
    events.push_back("booking match");
    return bookingMatches;
  }
  void SeekPartyListNewRecruitment() override { events.push_back("booking alarm"); }

  std::set<int> open;  // ids of the windows that are open
  std::vector<std::string> events;
  std::vector<std::uint32_t> chatColours;
  std::vector<int> chatKinds;  // -1 for a line given without a kind
  std::string pending;
  int boxAnswer = kIdOk;
  bool bookingMatches = true;
};

// The game mode: whether it runs, the messages sent (with the window side's pending text at the time
// of a whisper), names by id, and the whisper count.
struct RecordingStateGameLink : IGameModeLink {
  RecordingStateGameLink() { SetGameModeLink(this); }
  ~RecordingStateGameLink() override { SetGameModeLink(nullptr); }
  RecordingStateGameLink(const RecordingStateGameLink&) = delete;
  RecordingStateGameLink& operator=(const RecordingStateGameLink&) = delete;

  struct Message {
    int id;
    std::int64_t v1;
    std::string text;  // v1 read as a text, for the whisper message
    std::int64_t v2 = 0;
  };
  bool IsRunning() override { return running; }
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t, std::int64_t) override {
    const bool isText = message == IGameModeLink::kMsgWhisper && v1 != 0;
    messages.push_back({message, v1, isText ? reinterpret_cast<const char*>(v1) : "", v2});
    return 0;
  }
  void RefreshStatusDisplays() override { ++statusRefreshes; }
  void ClearActiveStatuses() override { ++statusClears; }
  bool HasStatus(int statusId) override { return statuses.count(statusId) != 0; }
  std::string FindActorName(int actorId) override {
    auto it = actorNames.find(actorId);
    return it == actorNames.end() ? std::string() : it->second;
  }
  std::string GetCharacterName(int characterId) override {
    asked.push_back(characterId);
    auto it = characterNames.find(characterId);
    return it == characterNames.end() ? std::string() : it->second;
  }
  int WhispersAwaiting() override { return whispersAwaiting; }
  void SetWhispersAwaiting(int count) override { whispersAwaiting = count; }

  // The messages of one id, in order.
  std::vector<Message> Of(int id) const {
    std::vector<Message> out;
    for (const Message& m : messages)
      if (m.id == id) out.push_back(m);
    return out;
  }

  bool running = false;
  std::vector<Message> messages;
  int statusRefreshes = 0;
  int statusClears = 0;
  std::set<int> statuses;  // the player's active statuses
  std::map<int, std::string> actorNames;
  std::map<int, std::string> characterNames;
  std::vector<int> asked;  // character ids looked up
  int whispersAwaiting = 0;
};

// An actor of the fake world; its appear id is its id unless one is given.
struct FakeStateActor : IStateActor {
  explicit FakeStateActor(int id, int displayJob = 0, int guildId = 0, int appearId = -1)
      : id_(id), displayJob_(displayJob), guildId_(guildId), appearId_(appearId < 0 ? id : appearId) {}
  int Id() const override { return id_; }
  int AppearId() const override { return appearId_; }
  int DisplayJob() const override { return displayJob_; }
  int GuildId() const override { return guildId_; }

 private:
  int id_;
  int displayJob_;
  int guildId_;
  int appearId_;
};

// The world: a map property table of its own, flags and actors the test sets.
struct FakeStateWorldLink : IStateWorldLink {
  FakeStateWorldLink() { SetStateWorldLink(this); }
  ~FakeStateWorldLink() override { SetStateWorldLink(nullptr); }
  FakeStateWorldLink(const FakeStateWorldLink&) = delete;
  FakeStateWorldLink& operator=(const FakeStateWorldLink&) = delete;

  IStateActor* GetActor(int actorId) override {
    for (FakeStateActor& a : actors)
      if (a.Id() == actorId) return &a;
    return nullptr;
  }
  // The actor whose id is playerId, when it is listed.
  IStateActor* GetPlayerActor() override { return GetActor(playerId); }
  void ClearMapProperties() override {
    properties.clear();
    ++clears;
  }
  int GetMapProperty(int mapType, int property) override {
    auto it = properties.find({mapType, property});
    return it == properties.end() ? 0 : it->second;
  }
  void SetMapProperty(int mapType, int property, int value) override {
    properties[{mapType, property}] = value;
  }
  int MapFlag(int property) override {
    auto it = flags.find(property);
    return it == flags.end() ? 0 : it->second;
  }

  std::vector<FakeStateActor> actors;
  int playerId = -1;
  std::map<std::pair<int, int>, int> properties;
  std::map<int, int> flags;
  int clears = 0;
};

// Replay as the state asks for it: whether a replay is played back, and the storage option.
struct FakeStateReplayLink : IReplayLink {
  FakeStateReplayLink() { SetReplayLink(this); }
  ~FakeStateReplayLink() override { SetReplayLink(nullptr); }
  FakeStateReplayLink(const FakeStateReplayLink&) = delete;
  FakeStateReplayLink& operator=(const FakeStateReplayLink&) = delete;

  bool IsPlayingBack() override { return playingBack; }
  std::uint8_t StorageOption() override { return storageOption; }

  bool playingBack = false;
  std::uint8_t storageOption = 0;
};

// A random source that answers a fixed sequence (then repeats its last value, 0 when empty) and
// records the seeds it is given.
struct FixedStateRandom : IStateRandom {
  explicit FixedStateRandom(std::vector<int> sequence = {}) : values(std::move(sequence)) {
    SetStateRandom(this);
  }
  ~FixedStateRandom() override { SetStateRandom(nullptr); }
  FixedStateRandom(const FixedStateRandom&) = delete;
  FixedStateRandom& operator=(const FixedStateRandom&) = delete;

  void Seed(unsigned seed) override { seeds.push_back(seed); }
  int Next() override {
    const int v = drawn < values.size() ? values[drawn] : (values.empty() ? 0 : values.back());
    ++drawn;
    return v;
  }

  std::vector<int> values;
  std::size_t drawn = 0;
  std::vector<unsigned> seeds;
};
