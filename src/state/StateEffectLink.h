#pragma once
// What the client state's skill presentation asks of the effect system, the actors and the game mode,
// which all sit above it: the effect manager (which effect ids it has allocators for, launching one),
// an object that makes effects (its position, object id, running effects, launching an effect on it),
// a newly launched effect (its message slot, the default duration of an effect id), and the game mode
// (effects at a place or between two objects, arrows, the ground height, map cells, the view shake)
// with the sound of a presentation. The effect side installs its link at start-up; until then nothing
// is launched and every answer is empty (the sounds still play through the sound manager).
#include <cstdint>

#include "math/Vector3.h"

// A running effect, as far as the state talks to it.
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

// An object that makes effects (an actor of the world).
class IStateEffectActor {
 public:
  virtual ~IStateEffectActor() = default;
  virtual Vector3 Position() const = 0;
  virtual int ObjectId() const = 0;
  // Whether an effect of that id runs on the object.
  virtual bool HasEffect(int effectId) const = 0;
  // Starts a skill effect of that id attached to the object (zero offset); the new effect, or none
  // (effects switched off, no effect of that id).
  virtual IStateEffect* LaunchEffect(int effectId) = 0;
};

class IStateEffectLink {
 public:
  // The speed the presentation gives its arrows.
  static constexpr float kArrowSpeed = 18.0f;

  virtual ~IStateEffectLink() = default;

  // ---- Effect manager ----
  // Whether the effect manager has an allocator for the id.
  virtual bool HasEffectType(int effectId);
  // Creates the effect through the id's allocator at a position, owned by `owner` (or none) and aimed
  // at `target` (or none), with no fixed duration; the new effect, or none.
  virtual IStateEffect* LaunchEffect(IStateEffectActor* owner, int effectId, const Vector3& position,
                                     IStateEffectActor* target);
  // The default duration in frames of a skill effect id.
  virtual int DefaultDuration(int effectId);

  // ---- Game mode ----
  // The world's own character, or none.
  virtual IStateEffectActor* PlayerActor();
  // An effect launcher at a position for a number of frames.
  virtual void LaunchEffectAt(const Vector3& position, int effectId, int frames);
  // An effect travelling from one object to another.
  virtual void LaunchEffectBetween(int effectId, IStateEffectActor* source, IStateEffectActor* target);
  virtual void ShootArrowToGround(const Vector3& from, const Vector3& to, float speed);
  // The ground height at a world x and z.
  virtual float GroundHeight(float x, float z);
  // World x and z to the map cell, and a cell to the world x and z of its centre.
  virtual void WorldToCell(float x, float z, int& cellX, int& cellY);
  virtual void CellToWorld(int cellX, int cellY, float& x, float& z);
  // Game-mode message 122: shakes the view.
  virtual void ShakeView();

  // ---- Sound ----
  // Plays a wave at the listener (offset 0, 0, 0, distances 250 and 40, factor 1.0) through the sound
  // manager, when there is one.
  virtual void PlayWave(const char* name);
};

// The link in use; SetStateEffectLink(nullptr) restores the default (no effects). The caller keeps
// ownership.
IStateEffectLink& StateEffectLink();
void SetStateEffectLink(IStateEffectLink* link);
