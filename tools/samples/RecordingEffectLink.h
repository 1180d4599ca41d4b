#pragma once
// The client state's effect side for tests and tools: a recorder that keeps every launch, effect
// message, wave, shake, launcher, travelling effect and arrow as one ordered list of events, and
// objects that make effects (named "S", "T", "P" and so on) whose launches it records. Effects are
// created unless their id is listed as failing; the effect manager has allocators for the ids listed.
//
// Events: "launch E on N" (an effect attached to object N; "launch E on N none" when it created
// nothing), "manager E owner N at (x,y,z) aim M" (none for a missing object), "msg 44 L to E",
// "msg 14 (x,y,z) to E", "wave NAME", "shake", "at E (x,y,z) F", "between E N M",
// "arrow (x,y,z) -> (x,y,z) S". Numbers are printed as the shortest text that reads back.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/StateEffectLink.h"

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

class FakeEffectActor : public IStateEffectActor {
 public:
  FakeEffectActor(RecordingEffectLink& recorder, std::string name, Vector3 position, int objectId)
      : recorder_(recorder), name_(std::move(name)), position_(position), objectId_(objectId) {}

  Vector3 Position() const override { return position_; }
  int ObjectId() const override { return objectId_; }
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

struct RecordingEffectLink : IStateEffectLink {
  RecordingEffectLink() { SetStateEffectLink(this); }
  ~RecordingEffectLink() override { SetStateEffectLink(nullptr); }
  RecordingEffectLink(const RecordingEffectLink&) = delete;
  RecordingEffectLink& operator=(const RecordingEffectLink&) = delete;

  bool HasEffectType(int effectId) override { return allocators.count(effectId) != 0; }
  IStateEffect* LaunchEffect(IStateEffectActor* owner, int effectId, const Vector3& position,
                             IStateEffectActor* target) override;
  int DefaultDuration(int effectId) override;
  IStateEffectActor* PlayerActor() override { return player; }
  void LaunchEffectAt(const Vector3& position, int effectId, int frames) override;
  void LaunchEffectBetween(int effectId, IStateEffectActor* source, IStateEffectActor* target) override;
  void ShootArrowToGround(const Vector3& from, const Vector3& to, float speed) override;
  // Cells of 10 x 10 world units; the ground at groundHeight everywhere.
  float GroundHeight(float, float) override { return groundHeight; }
  void WorldToCell(float x, float z, int& cellX, int& cellY) override;
  void CellToWorld(int cellX, int cellY, float& x, float& z) override;
  void ShakeView() override { events.push_back("shake"); }
  void PlayWave(const char* name) override { events.push_back(std::string("wave ") + (name ? name : "")); }

  // An effect created for an id (none when the id is listed as failing), recorded as created.
  IStateEffect* Create(int effectId);
  static std::string Format(const Vector3& v);
  static std::string NameOf(const IStateEffectActor* actor);

  std::vector<std::string> events;
  std::set<int> allocators;      // ids the effect manager has allocators for
  std::set<int> failing;         // ids that create nothing
  std::map<int, int> durations;  // default durations by effect id (0 when not listed)
  IStateEffectActor* player = nullptr;
  float groundHeight = 0.0f;

 private:
  std::vector<std::unique_ptr<RecordedEffect>> effects_;
};
