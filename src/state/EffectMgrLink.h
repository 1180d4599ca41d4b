#pragma once
// What the layers below the effects ask of the effect manager and its effect classes: the client
// state's skill presentation (which effect ids it has allocators for, launching one with its owner and
// its aim, the default duration of an effect id), the world and the view (a map's effect sources
// launched at a point, the map's effect-tool scripts, ending every effect, drawing the running ones) and
// the actors (the manager's effects by owner id: launch, stop, find, is-running, the duration table,
// the orb count; and the skill effect objects they launch on themselves). The effect layer installs
// its link at start-up; until then there are no effects. An effect the manager launches answers
// IStateEffect, a skill effect object ISkillEffect.
#include <cstdint>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"

class CGameObject;  // the world's object root, a layer above: skill effect objects are world objects
class IStateActor;
class IStateEffectActor;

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

// A skill effect object: a world object of its own that follows its owner and draws the effect. The
// world owns it once it is in the object list; its owner only lists it. It reports its end to its
// owner (kMsgEnded, with itself as sender) before it leaves the world, however it leaves it, unless
// the owner went first (kMsgOwnerGone), after which it never reaches the owner again.
class ISkillEffect : public IStateEffect {
 public:
  // Messages between an effect and its owner (through the world objects' message slots).
  enum : int {
    kMsgEnded = 23,        // effect to owner: a1 the effect id
    kMsgOwnerGone = 24,    // owner to effect: the effect ends and forgets its owner
    kMsgSetValue = 80,     // owner to effect: a1 a value
    kMsgOwnerValues = 143  // owner to effect: a1 the effect id, a2 a value
  };
  // The world object it is.
  virtual CGameObject* Object() = 0;
  virtual int EffectId() const = 0;
  // Three values the effect reads as it chooses.
  virtual void SetExtraValues(std::int32_t a, std::int32_t b, std::int32_t c) = 0;
  // Its duration in ticks.
  virtual int GetDuration() const = 0;
  virtual void SetDuration(int ticks) = 0;
};

// The set-up of an emitter effect (effect id 974), as the scripts' SetEffectInfo gives it: four
// vectors (commands 1, 2, 3 and 5), a colour (6), three pairs (7 to 9), a texture name (10), a particle
// value (11), two blend values (12, 13) and a particle count (14); and its lifetime in frames, after
// which it ends (-1: none).
struct EmitterSetup {
  static constexpr int kEffectId = 974;
  Vector3 vectors[4];
  std::uint32_t colour = 0xFFFFFFFF;
  float pairs[3][2] = {};
  char texture[64] = {};
  float particleValue = 0.0f;
  std::int32_t blendSource = 0, blendDestination = 0;
  std::int32_t count = 0;
  std::int32_t lifetimeFrames = -1;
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
  // Ends one effect the manager runs; `unlist` also takes it off its owner's list.
  virtual void ReleaseEffect(IStateEffect* effect, bool unlist);
  // Launches an emitter (effect 974) at a position, set up as given; none when the manager has none.
  virtual IStateEffect* LaunchEmitter(const Vector3& position, const EmitterSetup& setup);
  // The show-effects switch: while it is off the manager draws nothing.
  virtual void SetShowEffects(bool shown);
  virtual bool ShowEffects();
  // Queues the running effects' drawing with the view matrix.
  virtual void Render(const Matrix3x4& view);
  // One logic tick of every running effect (the game mode's frame).
  virtual void Update();

  // ---- The manager's effects by owner id ----
  // Launches an effect the manager runs for an owner id (0: none) at a position, with the owner object
  // when there is one and a parameter (-1 from the actors); single: one instance per owner and id, the
  // running one answered. None when the manager does not run that id.
  virtual IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3& position,
                                        IStateEffectActor* owner, int parameter, bool single);
  // Queues the running effect of that owner and id for release (nothing when none runs).
  virtual void StopEffect(int ownerId, int effectId);
  virtual IStateEffect* FindEffect(int ownerId, int effectId);
  virtual bool IsEffectRunning(int ownerId, int effectId);
  // The manager's duration table (ticks): an effect the actors launch at a point lives duration + 10.
  // The base answers the effect data's table (EffectDurationOf).
  virtual int EffectDuration(int effectId);
  // The number of orbs of the orb effect the manager launched for the owner id.
  virtual void SetOrbCount(int ownerId, int count);

  // ---- Skill effect objects ----
  // Makes the skill effect object of an id for an owner, set up with its offset from the owner; the
  // caller appends Object() to the world's object list, which owns it from then on. None when no
  // object is made.
  virtual ISkillEffect* MakeSkillEffect(CGameObject* owner, int effectId, const Vector3& offset);
};

// The link in use; SetEffectMgrLink(nullptr) restores the one that has no effects. The caller keeps
// ownership.
IEffectMgrLink& EffectMgrLink();
void SetEffectMgrLink(IEffectMgrLink* link);
