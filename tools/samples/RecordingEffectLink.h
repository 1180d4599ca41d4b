#pragma once
// The client state's effect side for tests and tools: a recorder that keeps every launch, effect
// message, wave, shake, launcher, travelling effect and arrow as one ordered list of events, and
// actors that make effects (named "S", "T", "P" and so on) whose launches it records. Effects are
// created unless their id is listed as failing; the effect manager has allocators for the ids listed.
// For its lifetime it is the effect manager, the game mode's effect side (the game mode's other
// answers come from the game mode it is given, or from one where no game runs) and the sound manager.
//
// Events: "launch E on N" (an effect attached to actor N; "launch E on N none" when it created
// nothing), "manager E owner N at (x,y,z) aim M" (none for a missing actor), "msg 44 L to E",
// "msg 14 (x,y,z) to E", "wave NAME", "shake", "at E (x,y,z) F", "between E N M",
// "arrow (x,y,z) -> (x,y,z) S". Numbers are printed as the shortest text that reads back.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "samples/RecordingSoundMgr.h"
#include "state/EffectMgrLink.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"

struct RecordingEffectLink;

// An effect the recorder created: it records the messages it is sent.
class RecordedEffect : public IStateEffect {
 public:
  RecordedEffect(RecordingEffectLink& recorder, int effectId) : recorder_(recorder), effectId_(effectId) {}
  std::int64_t SendMsg(int message, std::int64_t v1) override;

 private:
  RecordingEffectLink& recorder_;
  int effectId_;
};

class FakeEffectActor : public IStateActor {
 public:
  FakeEffectActor(RecordingEffectLink& recorder, std::string name, Vector3 position, int objectId)
      : recorder_(recorder), name_(std::move(name)), position_(position), objectId_(objectId) {}

  int Id() const override { return objectId_; }
  Vector3 Position() const override { return position_; }
  bool HasEffect(int effectId) const override { return running.count(effectId) != 0; }
  IStateEffect* LaunchEffect(int effectId) override;
  const std::string& Name() const { return name_; }

  std::set<int> running;  // the effects that run on it

 private:
  RecordingEffectLink& recorder_;
  std::string name_;
  Vector3 position_;
  int objectId_;
};

struct RecordingEffectLink : IEffectMgrLink, IGameModeLink {
  // The game mode's other answers: the one given (put back in place afterwards), or none.
  RecordingEffectLink() : RecordingEffectLink(nullptr, nullptr) {}
  explicit RecordingEffectLink(IGameModeLink& game) : RecordingEffectLink(&game, &game) {}
  ~RecordingEffectLink() override {
    SetEffectMgrLink(nullptr);
    SetGameModeLink(restore_);
  }
  RecordingEffectLink(const RecordingEffectLink&) = delete;
  RecordingEffectLink& operator=(const RecordingEffectLink&) = delete;

  // ---- The effect manager ----
  bool HasEffectType(int effectId) override { return allocators.count(effectId) != 0; }
  IStateEffect* LaunchEffect(IStateActor* owner, int effectId, const Vector3& position,
                             IStateActor* target) override;
  int DefaultDuration(int effectId) override;

  // ---- The game mode's effect side ----
  IStateActor* PlayerActor() override { return player; }
  void LaunchEffectAt(const Vector3& position, int effectId, int frames, int angle = 0) override;
  void LaunchEffectBetween(int effectId, IStateActor* source, IStateActor* target) override;
  void ShootArrowToGround(const Vector3& from, const Vector3& to, float speed) override;
  // Cells of 10 x 10 world units; the ground at groundHeight everywhere.
  float GroundHeight(float, float) override { return groundHeight; }
  void WorldToCell(float x, float z, int& cellX, int& cellY) override;
  void CellToWorld(int cellX, int cellY, float& x, float& z) override;
  void ShakeView() override { events.push_back("shake"); }

  // ---- The game mode's other answers ----
  bool IsRunning() override { return game_.IsRunning(); }
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    return game_.SendMsg(message, v1, v2, v3, v4);
  }
  void SetIdValue(int id, std::int32_t first, std::int32_t second) override {
    game_.SetIdValue(id, first, second);
  }
  ChatRoomInfo* GetChatRoomInfo() override { return game_.GetChatRoomInfo(); }
  void RefreshStatusDisplays() override { game_.RefreshStatusDisplays(); }
  void ClearActiveStatuses() override { game_.ClearActiveStatuses(); }
  bool HasStatus(int statusId) override { return game_.HasStatus(statusId); }
  std::string FindActorName(int actorId) override { return game_.FindActorName(actorId); }
  std::string GetCharacterName(int characterId) override { return game_.GetCharacterName(characterId); }
  int WhispersAwaiting() override { return game_.WhispersAwaiting(); }
  void SetWhispersAwaiting(int count) override { game_.SetWhispersAwaiting(count); }
  bool GetActorAnchor(std::uint32_t actorId, int& x, int& y) override {
    return game_.GetActorAnchor(actorId, x, y);
  }
  std::string EmblemName(std::int32_t guildId, std::int32_t version) override {
    return game_.EmblemName(guildId, version);
  }
  std::string ActorWord(std::uint32_t actorId) override { return game_.ActorWord(actorId); }
  std::string GetWorldFileName() override { return game_.GetWorldFileName(); }
  void SetMapBounds(const std::int32_t bounds[4]) override { game_.SetMapBounds(bounds); }
  void GetStartCell(int& cellX, int& cellY) override { game_.GetStartCell(cellX, cellY); }
  float GetCameraDistance() override { return game_.GetCameraDistance(); }
  bool GetCameraSnap() override { return game_.GetCameraSnap(); }
  CellMarks GetCellMarks() override { return game_.GetCellMarks(); }
  int GetTicksInFrame() override { return game_.GetTicksInFrame(); }
  CView* GetView() override { return game_.GetView(); }
  CWorld* GetWorld() override { return game_.GetWorld(); }
  void CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z) override {
    game_.CellToWorldFine(cellX, cellY, subX, subY, x, z);
  }
  void WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY) override {
    game_.WorldToCellFine(x, z, cellX, cellY, subX, subY);
  }
  void SpawnCorpse(const Vector3& position, const std::string& actName, const std::string& sprName,
                   int action, int frame, float angle) override {
    game_.SpawnCorpse(position, actName, sprName, action, frame, angle);
  }
  void ShootArrowAtActor(const Vector3& from, std::uint32_t targetId, int delayTicks,
                         int shooterJob) override {
    game_.ShootArrowAtActor(from, targetId, delayTicks, shooterJob);
  }
  void SpawnMandraAttack(std::uint32_t targetId, int displayJob, float value) override {
    game_.SpawnMandraAttack(targetId, displayJob, value);
  }
  void SetPendingTarget(int first, int second) override { game_.SetPendingTarget(first, second); }
  bool EffectsEnabled() override { return game_.EffectsEnabled(); }
  bool PickPreference(int index) override { return game_.PickPreference(index); }

  // An effect created for an id (none when the id is listed as failing), recorded as created.
  IStateEffect* Create(int effectId);
  static std::string Format(const Vector3& v);
  static std::string NameOf(const IStateActor* actor);

  std::vector<std::string> events;
  std::set<int> allocators;      // ids the effect manager has allocators for
  std::set<int> failing;         // ids that create nothing
  std::map<int, int> durations;  // default durations by effect id (0 when not listed)
  IStateActor* player = nullptr;
  float groundHeight = 0.0f;

 private:
  // Without a game mode of the caller's the answers are the interface's defaults (`noGame_`, bound
  // here rather than in a delegating call, where this object does not exist yet).
  RecordingEffectLink(IGameModeLink* game, IGameModeLink* restore)
      : game_(game ? *game : noGame_), restore_(restore) {
    SetEffectMgrLink(this);
    SetGameModeLink(this);
    sound_.onWave = [this](const std::string& name) { events.push_back("wave " + name); };
  }

  IGameModeLink noGame_;
  IGameModeLink& game_;
  IGameModeLink* restore_;
  RecordingSoundMgr sound_;
  std::vector<std::unique_ptr<RecordedEffect>> effects_;
};
