#pragma once
// CEffect: the base of every effect the effect manager (CEffectMgr) runs. It holds what all effects
// share: the effect id, a world position that follows the owner object, an optional attach object, a
// counter of logic ticks with a duration, the distance cull against the listener, the parameters map
// scripts set, and timed events (sounds and a camera shake) that fire at given tick counts.
//
// The manager owns every effect from its launch to its destruction. It creates an effect through the
// allocator of its id, sets the owner, the attach object, the position, the id and the launch parameter,
// then calls Init and StartSounds and lists the effect under its owner id. Per logic tick it calls
// CheckAlive and, while the effect is listed, Tick (the owner's position, the cull, then unless culled
// the timed events, Process and frameCount + 1); per drawn frame RenderIfVisible; at the end of the
// frame in which the effect was released, Release and the destructor.
//
// An effect class derives from CEffect, sets its defaults in its constructor (an effect id when it
// serves one id, else -1; `duration` when it ends by time), and overrides:
//   Init        take its particles (TakeEffectParticle and its siblings, EffectMemoryMgr.h) and set up;
//   Process     one logic tick: move its particles;
//   Render      file its particles (CParticle::Render, CSpriteParticle::Render, CEZ2STRParticle::Draw);
//   Release     give every particle back once (GiveBackEffectParticle);
//   IsAlive     its end: `return !IsTimeUp();` for timed classes, IsOwnerAlive() by default;
//   StartSounds add timed events (AddTimedEvent);
//   Restart, SetParticleColor, SetParticleBlend when scripts or launchers reach them.
// It reads `position`, `attachPos`, `frameCount`, `duration`, `variant`, `launchParam` and the script
// parameters as its Part gives them.
#include <cstdint>
#include <string>
#include <vector>

#include "math/Vector3.h"
#include "state/EffectMgrLink.h"

// An event that fires once, when frameCount reaches its frame.
struct TimedEvent {
  enum : int { kSound = 0, kCameraShake = 1 };
  std::int32_t kind = kSound;
  std::int32_t frame = 0;
  float height = 0.0f;  // y of a sound's position relative to the player
  std::string name;     // the wave of a sound event
};

class CEffect : public IStateEffect {
 public:
  // At this distance from the listener and beyond an effect is culled: frozen and not drawn.
  static constexpr float kCullDistance = 130.0f;
  static constexpr int kScriptValues = 21;

  explicit CEffect(int effectId = -1);
  ~CEffect() override;
  CEffect(const CEffect&) = delete;
  CEffect& operator=(const CEffect&) = delete;

  // ---- What effect classes override ----
  virtual void Init();
  // Sets `culled` when the effect is kCullDistance or more from the listener.
  virtual void UpdateVisibility();
  virtual void Process();
  virtual void Render();
  virtual void Release();
  // IsOwnerAlive by default.
  virtual bool IsAlive();
  virtual void Restart();
  // The colour channels (-1 keeps one) and destination blend (-1 keeps it) of every particle.
  virtual void SetParticleColor(int r, int g, int b);
  virtual void SetParticleBlend(int destBlend);
  virtual void StartSounds();

  // The effect's message slot: kMsgLevel stores the value in `variant`; other messages do nothing.
  std::int64_t SendMsg(int message, std::int64_t v1) override;

  // ---- Set-up and per-tick steps ----
  void SetOwnerId(int id) { ownerId = id; }
  // Records the object's id and position when the id resolves to a game object; nothing otherwise.
  void AttachToOwner(int objectId);
  // Appends an event; a null name is stored empty.
  void AddTimedEvent(int kind, const char* name, int frame, float height);
  // Fires the events whose frame equals frameCount, in the order they were added.
  void RunTimedEvents();
  // One logic tick under the owner id the effect is listed under.
  void Tick(int ownerKey);
  // When IsAlive is false, hands the effect to the manager's release (not unlisting it: the manager's
  // update drops the entry) and answers true.
  bool CheckAlive();
  void RenderIfVisible();
  // True when ownerId is 0 or names an object of the world.
  bool IsOwnerAlive() const;
  bool IsTimeUp() const { return frameCount >= duration; }
  // The cull test of UpdateVisibility without storing it: closer than kCullDistance.
  bool IsNearListener() const;

  std::int32_t effectId;
  Vector3 position;
  Vector3 attachPos;
  std::int32_t ownerId = 0;
  std::int32_t attachId = 0;
  std::int32_t frameCount = 0;
  std::int32_t duration = 60;
  std::int32_t variant = 1;
  bool culled = false;
  // Written by the map scripts (SetOtherEffectInfo); their meaning belongs to the classes that read
  // them.
  float paramSpeed = 0.0f;
  float paramSize = 0.0f;
  std::int32_t paramAngle = 0;
  float paramScale = 0.0f;
  std::int32_t paramAlpha = 0;
  std::int32_t paramExtra = 0;
  float paramValues[kScriptValues] = {};
  std::int32_t launchParam = -1;
  std::vector<TimedEvent> timedEvents;
  // Launching the same id again for the same owner answers this effect instead of a new one.
  bool singleInstance = false;

 private:
  friend class CEffectMgr;
  // The manager's bookkeeping: listed under an owner, queued for destruction.
  bool listed_ = false;
  bool queued_ = false;
};
