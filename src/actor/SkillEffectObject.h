#pragma once
// CSkillEffectObject: the world-object side of a skill effect that an effect owner (CAbleToMakeEffect)
// launches on itself. The world owns the object; the owner only lists it. The two keep each other
// sound in any order of deletion: the object tells its owner that it ends (message 23, itself as the
// sender) whenever it leaves the world, by its own end, DeleteObject, ClearObjects or ExitMap, and an
// owner that goes first tells the object (message 24), which then forgets it and ends at its next tick.
// The skill effect classes build on it.
#include <cstdint>

#include "math/Vector3.h"
#include "state/EffectMgrLink.h"
#include "world/GameObject.h"

class CSkillEffectObject : public CGameObject, public ISkillEffect {
 public:
  // A duration of 0 runs until the owner goes or the effect is told to end.
  CSkillEffectObject(CGameObject* owner, int effectId, const Vector3& offset, int durationTicks = 0);
  // Reports the end to the owner, when it still has one.
  ~CSkillEffectObject() override;

  // Counts the duration down; false (leave the world) once it is over or the effect was ended.
  bool OnProcess() override;
  // 24: the owner is gone (forgotten, the effect ends); 14: a new offset (a1 points to three floats);
  // 44: the level and display values (a1, a2), kept.
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  std::int64_t SendMsg(int message, std::int64_t v1) override;

  CGameObject* Object() override { return this; }
  int EffectId() const override { return effectId_; }
  void SetExtraValues(std::int32_t a, std::int32_t b, std::int32_t c) override;
  int GetDuration() const override { return duration_; }
  void SetDuration(int ticks) override { duration_ = ticks; }

  CGameObject* Owner() const { return owner_; }
  const Vector3& Offset() const { return offset_; }
  bool Ended() const { return ended_; }
  // The ticks it has run.
  int ElapsedTicks() const { return ticks_; }
  const std::int32_t* ExtraValues() const { return extra_; }
  // The values of the last message 44.
  std::int64_t Level() const { return level_[0]; }
  std::int64_t LevelSecond() const { return level_[1]; }

 protected:
  // Ends the effect at its next tick.
  void End() { ended_ = true; }

 private:
  CGameObject* owner_;
  int effectId_;
  Vector3 offset_;
  int duration_;
  int ticks_ = 0;
  bool ended_ = false;
  std::int32_t extra_[3] = {0, 0, 0};
  std::int64_t level_[2] = {0, 0};
};
