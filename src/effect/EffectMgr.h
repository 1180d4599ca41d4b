#pragma once
// CEffectMgr: the single manager of the effects of the CEffect family, and the effect layer's answer to
// IEffectMgrLink. It creates an effect by id through the allocator the id table registers for it
// (EffectIdTable.h), keeps every running effect listed under the game-object id of its owner (0: no
// owner, such as map effects), advances all of them once per logic tick (Update, before the world's),
// draws them once per drawn frame (Render, after the world's objects), and destroys the effects released
// during a frame when the renderer resets its lists at the end of that frame (DestroyReleased, through
// the renderer's destroyReleasedEffects hook), so that the particles they filed stay valid until drawn.
// Beside the owner lists it keeps, in launch order, the effects of the ids the map scripts address
// (974, 1025, 1039, 1073).
//
// It is made in the start-up chain of singletons after CReassemblyPacketMgr and before
// CEffectMemoryMgr, and deleted in the reverse order; the application installs it as the effect link.
// Main thread only.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "effect/Effect.h"
#include "effect/EffectAllocator.h"
#include "effect/EffectIdTable.h"
#include "res/Singleton.h"
#include "state/EffectMgrLink.h"

class CEffectMgr : public IEffectMgrLink, public TSingleton<CEffectMgr> {
 public:
  // The skill effect objects (another subsystem) the actors launch on themselves: who makes them.
  using SkillEffectMaker = ISkillEffect* (*)(CGameObject* owner, int effectId, const Vector3& offset);

  // Registers the id table's allocators (Init).
  CEffectMgr();
  // A manager with the rows given instead of the program's table (the table's own tests).
  explicit CEffectMgr(const std::vector<EffectIdRow>& rows);
  // Deletes the allocators, then clears every effect.
  ~CEffectMgr() override;
  CEffectMgr(const CEffectMgr&) = delete;
  CEffectMgr& operator=(const CEffectMgr&) = delete;

  bool InstanceReady() const { return initOk; }

  // ---- The id table ----
  // Registers the program's table, with the hat-effect ids counted by the Lua function
  // "GetTableSizeForC" ("hatEffectTable"); false when a registration fails.
  bool Init();
  bool RegisterIdTable(const std::vector<EffectIdRow>& rows);
  // False (nothing inserted) for an id already registered or a null allocator.
  bool RegisterAllocator(int effectId, std::unique_ptr<CAllocator> allocator);
  bool HasEffectType(int effectId) override;
  // A new effect of the id's class, not initialised; null without an allocator or memory.
  CEffect* CreateEffectObject(int effectId);

  // ---- Launching and stopping ----
  // The effect of an id for an owner id (0: none) at a position, attached to a second object id (0:
  // none), with a launch parameter (-1: none). With an owner, a running effect of that id is answered
  // unchanged when it is single-instance or `reuse` is set. Null for an id outside 0 to 60000 or without
  // an allocator.
  CEffect* LaunchEffect(int ownerId, int effectId, const Vector3& position, int attachId, int launchParam,
                        bool reuse);
  // The link's launches: the owner's and the aim's object ids, and the actors' launch by owner id.
  IStateEffect* LaunchEffect(IStateActor* owner, int effectId, const Vector3& position,
                             IStateActor* target) override;
  IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3& position, IStateEffectActor* owner,
                                int parameter, bool single) override;
  // An emitter (974) without an owner at a position, set up as given in the order the smoke of effect
  // packet 0x1F3 needs: the four vectors, the colour (red in the top byte), rate, size and life, the
  // blends, the speed scale, the particle count, the texture and the lifetime.
  IStateEffect* LaunchEmitter(const Vector3& position, const EmitterSetup& setup) override;
  // Queues the first effect of that id under that owner for destruction and unlists it.
  void StopEffect(int ownerId, int effectId) override;
  // Queues an effect of this manager for destruction (null and effects already queued are ignored);
  // `unlist` also takes it off its owner's list. An effect still listed when it is destroyed is taken off
  // then.
  void ReleaseEffect(IStateEffect* effect, bool unlist) override;
  // Queues every effect of the owner, in list order; the owner's (empty) entry stays.
  void ReleaseOwnerEffects(int ownerId);
  // Releases every effect, forgets every owner entry and the script table, and destroys the queue.
  void Clear() override;

  // ---- Queries ----
  // The first effect of that id under that owner that is not queued for destruction, or null.
  CEffect* FindEffect(int ownerId, int effectId) override;
  bool IsEffectRunning(int ownerId, int effectId) override;
  // Sets the orb count of the owner's orb effect launched last (CEnergyOrbEffect::SetOrbCount).
  void SetOrbCount(int ownerId, int count) override;
  // The effect at that position among the script-addressed effects of the id (launch order since the
  // last Clear); null when there is none or it has been destroyed.
  CEffect* FindScriptEffect(int effectId, std::uint32_t index);

  // ---- Per tick and per frame ----
  void Update() override;
  // Draws nothing while the show-effects switch is off. The particles take the view's own matrix.
  void Render(const Matrix3x4& view) override;
  void DestroyReleased();
  // The show-effects switch is the client's option that "/effect" flips (0 off); these read and set it.
  void SetShowEffects(bool shown) override;
  bool ShowEffects() override;

  // ---- Map scripts ----
  // Runs the map's effect-tool tables once the map's own effects run (MapEffectScripts.cpp): the
  // emitter table through "ReadEmitterInfoz", then the other effects' through "ReadEffectInfoz", each
  // after loading "Lua Files\EffectTool\" + the map's base name unless (with checkOpened) the library
  // says the table is loaded. Nothing without script-addressed effects.
  void LoadMapEffectTool(int checkOpened) override;

  // ---- Skill effect objects ----
  void SetSkillEffectMaker(SkillEffectMaker maker) { skillEffectMaker_ = maker; }
  ISkillEffect* MakeSkillEffect(CGameObject* owner, int effectId, const Vector3& offset) override;

  // What the manager holds now (tests and diagnostics).
  std::size_t RunningCount() const;
  std::size_t ReleasedCount() const { return releasedEffects.size(); }
  std::size_t AllocatorCount() const { return allocators.size(); }

  bool initOk = false;
  std::map<int, std::unique_ptr<CAllocator>> allocators;
  // By owner id; an owner's entry stays while it has effects, and (empty) until the next destruction
  // of the released effects (the renderer's list reset) once it has none.
  std::map<int, std::list<CEffect*>> runningEffects;
  std::list<CEffect*> releasedEffects;
  // Refers only; an entry becomes null when its effect is destroyed, so that the positions of the others
  // stay as the scripts count them.
  std::map<int, std::vector<CEffect*>> scriptEffects;

 private:
  void AddRunningEffect(int ownerId, CEffect* effect);
  // Puts an effect in the queue once.
  void Queue(CEffect* effect);
  // Takes an effect off its owner's list (off every list when it is not under its owner id).
  void Unlist(CEffect* effect);

  SkillEffectMaker skillEffectMaker_ = nullptr;
  // While the effects are ticked or drawn, destruction waits for the next DestroyReleased.
  int busy_ = 0;
};

// Whether an effect id is one the map scripts address.
bool IsScriptEffectId(int effectId);
