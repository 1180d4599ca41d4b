#pragma once
// CSkill: a skill unit lying on the ground (a trap, a ground spell area, a song or dance area, a
// portal, a fire wall). It is an actor so that it has an id, a position, a job (the unit id) and the
// actor message machinery, but it draws no sprite: the player sees the effects it launches on itself,
// a trap model in the world's scene tree, or nothing; it only files a pick box so that it can be
// targeted. The appear handlers make it, put it in the world's object and skill-object lists and send
// it message 45 with a SkillObjectInfo; the world deletes it on the disappear packet once no delayed
// hit is queued on it (CWorld::RemoveSkillObject).
//
// Per tick a unit keeps a persistent effect alive as long as it lives, relaunches a periodic effect
// when its counter reaches the effect's duration less the unit's lead, or launches its effect over a
// random grid of points around it. The unit's own hits (message 37) reach their target as queued hits.
#include <cstdint>
#include <memory>

#include "actor/GameActor.h"

class C3dModelInstance;

// Message 45: a skill unit appears.
struct SkillObjectInfo {
  std::int32_t objectId = 0;
  std::int32_t ownerId = 0;
  std::int32_t unitId = 0;
  std::int32_t cellX = 0, cellY = 0;
  std::uint8_t shown = 0;  // set: every player sees the unit, not only its owner and the owner's party
  std::int32_t range = 0;  // half size in cells of the random effect grid
};

class CSkill : public CGameActor {
 public:
  // The messages a unit answers itself.
  enum : int {
    kMsgBalloon = 7,      // a1: the text shown over the unit
    kMsgUnitHit = 37,     // a1: a SkillHitRecord; the unit hits its target
    kMsgAppear = 45,      // a1: a SkillObjectInfo
    kMsgChangeUnit = 47,  // a1: the new unit id (a trap set off, a portal that opens)
    kMsgReveal = 119,     // a hidden unit becomes shown
  };
  // What a unit does each tick.
  enum class Behaviour { kCounter, kPersistent, kPeriodic, kGrid, kOnce };
  struct UnitEffect {
    Behaviour kind = Behaviour::kCounter;
    int effect = -1;          // the effect launched (-1 none)
    int durationEffect = -1;  // whose duration D the period is taken from (-1: none)
    int lead = 0;             // the period is D - lead
    const char* wave = nullptr;
  };
  static constexpr std::uint32_t kTickStart = 36000;
  static constexpr int kGraffitiUnit = 176;
  static constexpr int kLookCopyUnit = 209;
  // A unit's hits follow the actors' rule (outside 1 to 36 a count is 1).
  static constexpr int kMaxHits = 36;
  // The largest grid the client knows: a packet cannot ask for more launches than (2 x 18 + 1)^2.
  static constexpr int kMaxGridRange = 18;
  // The period of an effect whose duration is not known, in ticks.
  static constexpr int kUnknownPeriod = 10;

  explicit CSkill(std::uint32_t objectId = 0);
  ~CSkill() override;
  CSkill(const CSkill&) = delete;
  CSkill& operator=(const CSkill&) = delete;

  // The state of a new unit: unit id 126, the counter at 36000, neither shown nor pickable.
  void Init(std::uint32_t objectId);

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
  void AddPickBox(const PickRect& rect, int sx, int sy) override;

  // The behaviour of a unit id; a unit that is not listed only counts.
  static UnitEffect EffectOf(int unitId);
  // The trap model of a unit id, or null.
  static const char* TrapModelName(int unitId);

  // Takes the model out of the scene tree and deletes it, ends the persistent effect and drops the
  // ended one-time effect.
  void ReleaseVisuals();
  // The model of a shown unit whose id has one, lit and put in the world's scene tree.
  void LoadTrapModel();
  // One period of a random-grid unit.
  void SpawnGridEffects(int effectId);

  std::uint32_t m_ownerId = 0;
  std::uint32_t m_tick = kTickStart;
  std::uint32_t m_objectId = 0;
  std::unique_ptr<C3dModelInstance> m_model;
  ISkillEffect* m_effect = nullptr;
  std::int32_t m_triggerEffect = -1;
  std::uint8_t m_onceDone = 0;
  std::int32_t m_range = 0;

 protected:
  void OnAppear(const SkillObjectInfo& info);
  void OnChangeUnit(int unitId);
  void OnReveal();
  void OnUnitHit(const SkillHitRecord& r);
  // The effects of one tick by the unit id.
  void ProcessEffects();
  // A periodic unit's effect (its sound with it) once its counter reaches the period.
  void LaunchPeriodic(const UnitEffect& e);
  // The manager's effect of an id when it runs one unless it already runs for this unit.
  void StartManagerEffectOnce(int effectId);
  // Starts the model's animation (a trap set off, a unit's hit).
  void StartModelAnimation();
  // Plays a wave at the unit's offset from the local player.
  void PlayUnitWave(const char* wave) const;

 private:
  CGameObject* m_effectObject = nullptr;  // the persistent effect's world object, for its end report
};
