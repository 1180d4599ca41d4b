#pragma once
// What the layers below the effect manager ask of it: the client state's skill presentation (which
// effect ids it has allocators for, launching one with its owner and its aim, the default duration of
// an effect id) and the world and the view (a map's effect sources launched at a point, the map's
// effect-tool scripts, ending every effect, drawing the running ones). The effect manager installs its
// link at start-up; until then there are no effects. An effect it launches answers IStateEffect.
#include <cstdint>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"

class IStateActor;

// A running effect, as far as the layers below the effects talk to it.
class IStateEffect {
 public:
  // Messages of the effect's message slot.
  enum : int {
    kMsgVector = 14,  // v1: a pointer to a Vector3 (a position, or (0, an object id, 0))
    kMsgLevel = 44    // v1: a skill level
  };
  virtual ~IStateEffect() = default;
  virtual std::int64_t SendMsg(int message, std::int64_t v1) = 0;
};

class IEffectMgrLink {
 public:
  virtual ~IEffectMgrLink() = default;

  // True when the manager has an allocator for the effect id.
  virtual bool HasEffectType(int effectId);
  // Creates the effect through the id's allocator at a position, owned by `owner` (none: a map's
  // effect source) and aimed at `target` (or none), with no fixed duration; the new effect, or none
  // when the manager does not run that id.
  virtual IStateEffect* LaunchEffect(IStateActor* owner, int effectId, const Vector3& position,
                                     IStateActor* target);
  // The default duration in frames of a skill effect id.
  virtual int DefaultDuration(int effectId);
  // Runs the map's effect-tool scripts (after the map's effect sources were made).
  virtual void LoadMapEffectTool(int flag);
  // Ends every running effect.
  virtual void Clear();
  // Queues the running effects' drawing with the view matrix.
  virtual void Render(const Matrix3x4& view);
};

// The link in use; SetEffectMgrLink(nullptr) restores the one that has no effects. The caller keeps
// ownership.
IEffectMgrLink& EffectMgrLink();
void SetEffectMgrLink(IEffectMgrLink* link);
