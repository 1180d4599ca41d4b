#include "actor/Skill.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "actor/ActorMsg.h"
#include "actor/Pc.h"
#include "platform/api/Clock.h"
#include "render/SceneRenderer.h"
#include "res/3dModelRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "ui/GameModeLink.h"
#include "world/3dModelInstance.h"
#include "world/ActorPickNode.h"
#include "world/World.h"

namespace {

using Behaviour = CSkill::Behaviour;

// A range of unit ids with one behaviour; with `step` the effect id grows with the unit id.
struct UnitRow {
  int first, last;
  Behaviour kind;
  int effect;
  int lead;
  bool step;
  const char* wave;
};

constexpr const char* kFireWallWave = "effect\\EF_FireWall.wav";

// clang-format off
constexpr UnitRow kUnitRows[] = {
    {126, 126, Behaviour::kPeriodic, 315, 7, false, nullptr},
    {127, 127, Behaviour::kPeriodic, 25, 7, false, nullptr},
    {237, 237, Behaviour::kPeriodic, 25, 7, false, nullptr},
    {128, 128, Behaviour::kPeriodic, 317, 8, false, nullptr},
    {129, 129, Behaviour::kPeriodic, 316, 8, false, nullptr},
    {130, 130, Behaviour::kPeriodic, 91, 8, false, nullptr},
    {131, 131, Behaviour::kPersistent, 319, 0, false, nullptr},
    {132, 132, Behaviour::kPersistent, 318, 0, false, nullptr},
    {135, 135, Behaviour::kPersistent, 138, 0, false, nullptr},
    {197, 197, Behaviour::kPersistent, 138, 0, false, nullptr},
    {136, 136, Behaviour::kPeriodic, 97, 8, false, nullptr},
    {141, 141, Behaviour::kPersistent, 74, 0, false, nullptr},
    {195, 196, Behaviour::kPersistent, 74, 0, false, nullptr},
    {142, 142, Behaviour::kPeriodic, 95, 20, false, nullptr},
    {146, 146, Behaviour::kPersistent, 171, 0, false, nullptr},
    {224, 224, Behaviour::kPersistent, 171, 0, false, nullptr},
    {154, 157, Behaviour::kPersistent, 239, 0, true, nullptr},
    {158, 165, Behaviour::kPersistent, 278, 0, true, nullptr},
    {166, 166, Behaviour::kPersistent, 290, 0, false, nullptr},
    {171, 171, Behaviour::kPersistent, 290, 0, false, nullptr},
    {167, 170, Behaviour::kPersistent, 286, 0, true, nullptr},
    {172, 175, Behaviour::kPersistent, 291, 0, true, nullptr},
    {177, 177, Behaviour::kPersistent, 302, 0, false, nullptr},
    {178, 178, Behaviour::kPeriodic, 341, 8, false, nullptr},
    {179, 179, Behaviour::kPersistent, 370, 0, false, nullptr},
    {180, 180, Behaviour::kPersistent, 374, 0, false, nullptr},
    {182, 182, Behaviour::kPersistent, 405, 0, false, nullptr},
    {183, 183, Behaviour::kPersistent, 404, 0, false, nullptr},
    {184, 184, Behaviour::kPersistent, 522, 0, false, nullptr},
    {185, 185, Behaviour::kPersistent, 517, 0, false, nullptr},
    {187, 187, Behaviour::kPersistent, 620, 0, false, nullptr},
    {188, 188, Behaviour::kPersistent, 631, 0, false, nullptr},
    {189, 189, Behaviour::kPeriodic, 634, 1, false, nullptr},
    {190, 194, Behaviour::kPeriodic, 638, 1, true, nullptr},
    {199, 199, Behaviour::kPersistent, 674, 0, false, nullptr},
    {200, 200, Behaviour::kPersistent, 671, 0, false, nullptr},
    {201, 201, Behaviour::kPersistent, 672, 0, false, nullptr},
    {202, 202, Behaviour::kPeriodic, 883, 7, false, nullptr},
    {203, 203, Behaviour::kPersistent, 142, 0, false, nullptr},
    {204, 204, Behaviour::kPersistent, 822, 0, false, nullptr},
    {205, 205, Behaviour::kPeriodic, 825, 8, false, nullptr},
    {206, 208, Behaviour::kPeriodic, 827, 8, true, nullptr},
    {218, 218, Behaviour::kPeriodic, 856, 8, false, "effect\\REVERBERATION.wav"},
    {219, 219, Behaviour::kPeriodic, 857, 8, false, "effect\\rainstorm.wav"},
    {220, 220, Behaviour::kPeriodic, 920, 7, false, nullptr},
    {221, 221, Behaviour::kPeriodic, 926, 7, false, nullptr},
    {222, 222, Behaviour::kPeriodic, 860, 8, false, "effect\\POEMOFNETHERWORLD.wav"},
    {225, 225, Behaviour::kPersistent, 772, 0, false, nullptr},
    {226, 226, Behaviour::kPersistent, 783, 0, false, nullptr},
    {227, 227, Behaviour::kPersistent, 784, 0, false, nullptr},
    {228, 228, Behaviour::kPeriodic, 929, 1, false, "effect\\S\xBF\xF6\xB8\xD3.wav"},
    {230, 230, Behaviour::kPeriodic, 912, 1, false, nullptr},
    {231, 231, Behaviour::kPeriodic, 916, 1, false, kFireWallWave},
    {240, 244, Behaviour::kPeriodic, 916, 1, false, kFireWallWave},
    {232, 232, Behaviour::kPeriodic, 917, 1, false, kFireWallWave},
    {233, 233, Behaviour::kPeriodic, 918, 1, false, kFireWallWave},
    {234, 234, Behaviour::kPeriodic, 919, 1, false, "effect\\G\xB0\xA1\xBD\xC3\xB3\xAA\xB9\xAB\xB5\xA3.wav"},  // "effect\G가시나무덫.wav"
    {235, 235, Behaviour::kPeriodic, 921, 1, false, "effect\\S\xBD\xBA\xC6\xE7\xC7\xC7\xBD\xBA\xC6\xAE.wav"},
    {238, 238, Behaviour::kPersistent, 939, 0, false, nullptr},
    {239, 239, Behaviour::kPeriodic, 465, 1, false, nullptr},
    {245, 245, Behaviour::kGrid, 959, 20, false, nullptr},
    {246, 246, Behaviour::kGrid, 964, 20, false, nullptr},
    {247, 247, Behaviour::kGrid, 975, 20, false, nullptr},
    {248, 251, Behaviour::kGrid, 992, 20, true, nullptr},
    {252, 252, Behaviour::kGrid, 1007, 20, false, nullptr},
    {253, 253, Behaviour::kGrid, 1020, 20, false, nullptr},
    {254, 254, Behaviour::kPeriodic, 1026, 1, false, nullptr},
    {255, 256, Behaviour::kPeriodic, 25, 1, false, nullptr},
    {259, 259, Behaviour::kOnce, 1278, 0, false, nullptr},
    {264, 264, Behaviour::kPeriodic, 1120, 1, false, nullptr},
    {268, 268, Behaviour::kOnce, -1, 0, false, nullptr},
};
// clang-format on

// What message 45 sets by the unit id: pickable, the trigger effect, a trap model, the effect 145 of
// the traps that show one.
struct AppearRow {
  int first, last;
  bool pickable;
  int trigger;
  bool model;
  bool effect145;
};
constexpr AppearRow kAppearRows[] = {
    {138, 138, true, -1, true, false},    {144, 145, true, -1, true, false},
    {147, 147, true, -1, true, false},    {153, 153, true, -1, true, false},
    {229, 229, true, -1, true, false},    {141, 141, true, -1, false, false},
    {143, 143, true, 106, true, false},   {148, 148, true, -1, true, true},
    {149, 149, true, 139, true, false},   {150, 150, true, 99, true, false},
    {151, 151, true, 108, true, false},   {152, 152, true, 107, true, false},
    {190, 190, false, 107, false, false}, {191, 191, false, 99, false, false},
    {194, 194, false, 99, false, false},  {264, 264, false, 99, false, false},
    {192, 192, false, 139, false, false}, {193, 193, false, 108, false, false},
    {210, 213, false, 139, true, false},  {214, 214, false, 107, true, false},
    {217, 217, false, 107, true, false},  {215, 215, false, 108, true, false},
    {216, 216, false, 107, true, true},   {218, 218, true, 464, false, false},
    {222, 222, true, 464, false, false},  {228, 228, false, 106, false, false},
    {230, 230, true, 106, false, false},  {240, 240, true, 106, false, false},
};

struct ModelRow {
  int unit;
  const char* name;
};
// The archive names are code page 949.
constexpr ModelRow kModels[] = {
    {143,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_3.rsm"},
    {218,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_3.rsm"},
    {222,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_3.rsm"},
    {230,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_3.rsm"},
    {144,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "02.rsm"},
    {145,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "01.rsm"},
    {203,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "01.rsm"},
    {147,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03.rsm"},
    {148,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_6.rsm"},
    {149,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_4.rsm"},
    {150,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_5.rsm"},
    {151,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "03_2.rsm"},
    {152,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "04.rsm"},
    {153,
     "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
     "05.rsm"},
    {210,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xBA\xAF\xC8\xAD"
     "01.rsm"},
    {211,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xBA\xAF\xBC\xF6"
     "01.rsm"},
    {212,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xBA\xAF\xC1\xF6"
     "01.rsm"},
    {213,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xBA\xAF\xC7\xB3"
     "01.rsm"},
    {214,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xC8\xAD"
     "01.rsm"},
    {215,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xBC\xF6"
     "01.rsm"},
    {216,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xC7\xB3"
     "01.rsm"},
    {217,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xC1\xF6"
     "01.rsm"},
    {229,
     "event\\3\xC2\xF7\xC6\xAE\xB7\xA6_\xB0\xA1\xBD\xC3"
     "01.rsm"},
};

// The hit effect of a unit's hit by skill id.
int UnitHitEffect(int skill) {
  switch (skill) {
    case 18:
      return 49;
    case 79:
      return 152;
    case 85:
      return 52;
    case 89:
    case 723:
      return 51;
    default:
      break;
  }
  if (skill >= 428 && skill <= 430) return 583;
  return skill < 493 ? 0 : -1;
}

constexpr std::int64_t kRelaunchAlways = 0;

// The lighting of a trap model.
const Vector3 kTrapLight(0.5f, 0.7f, 0.5f);
const Vector3 kTrapDiffuse(1.0f, 1.0f, 1.0f);
const Vector3 kTrapAmbient(0.5f, 0.5f, 0.5f);

}  // namespace

CSkill::CSkill(std::uint32_t objectId) {
  Init(objectId);
}

CSkill::~CSkill() {
  ReleaseVisuals();
}

void CSkill::Init(std::uint32_t objectId) {
  m_objectId = objectId;
  SetJob(126);
  m_tick = kTickStart;
  m_isPickable = 0;
  m_isBodyShown = 0;
  m_model.reset();
  m_effect = nullptr;
  m_effectObject = nullptr;
  m_ownerId = 0;
  m_range = 0;
  m_onceDone = 0;
  m_triggerEffect = -1;
}

CSkill::UnitEffect CSkill::EffectOf(int unitId) {
  UnitEffect e;
  if (unitId >= 210 && unitId <= 217) {
    e.durationEffect = unitId <= 213 ? 739 + (unitId - 210) : 743;
    e.lead = 1;
    return e;
  }
  for (const UnitRow& row : kUnitRows) {
    if (unitId < row.first || unitId > row.last) continue;
    e.kind = row.kind;
    e.effect = row.step ? row.effect + (unitId - row.first) : row.effect;
    e.durationEffect = e.effect;
    e.lead = row.lead;
    e.wave = row.wave;
    return e;
  }
  return e;
}

const char* CSkill::TrapModelName(int unitId) {
  for (const ModelRow& row : kModels)
    if (row.unit == unitId) return row.name;
  return nullptr;
}

// ---- Messages ----

std::int64_t CSkill::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                             std::int64_t a3, std::int64_t a4) {
  switch (message) {
    case kMsgAppear:
      if (a1) OnAppear(*reinterpret_cast<const SkillObjectInfo*>(a1));
      return 0;
    case kMsgChangeUnit:
      OnChangeUnit(static_cast<int>(a1));
      return 0;
    case kMsgReveal:
      OnReveal();
      return 0;
    case kMsgUnitHit:
      if (a1) OnUnitHit(*reinterpret_cast<const SkillHitRecord*>(a1));
      return 0;
    case kMsgBalloon:
      // The unit's balloon in its own colour; the overhead placing keeps it and drops it after 5 s.
      return CGameActor::SendMsg(sender, message, a1, 0xFF8080, a3, a4);
    case kMsgEffectEnded:
      if (sender && sender == m_effectObject) {
        m_effect = nullptr;
        m_effectObject = nullptr;
      }
      break;
    default:
      break;
  }
  return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
}

void CSkill::OnAppear(const SkillObjectInfo& info) {
  m_objectId = m_actorId = static_cast<std::uint32_t>(info.objectId);
  m_ownerId = static_cast<std::uint32_t>(info.ownerId);
  m_range = info.range;
  SetJob(info.unitId);
  const std::int32_t account = g_clientState.m_accountId;
  m_isBodyShown = info.shown || info.ownerId == account ||
                          (info.ownerId != 0 && g_clientState.IsPartyMember(info.ownerId, false))
                      ? 1
                      : 0;
  IGameModeLink& mode = GameModeLink();
  mode.CellToWorld(info.cellX, info.cellY, m_pos.x, m_pos.z);
  m_pos.y = mode.GroundHeight(m_pos.x, m_pos.z);
  m_triggerEffect = -1;

  const int unit = info.unitId;
  if (unit == 127 || unit == 237) PlayUnitWave(kFireWallWave);
  if (unit == 189 && StateRandom().Next() % 8 == 0) PlayUnitWave("effect\\\xC8\xAD\xBF\xB0\xC1\xF8.wav");
  for (const AppearRow& row : kAppearRows) {
    if (unit < row.first || unit > row.last) continue;
    m_isPickable = row.pickable ? 1 : 0;
    m_triggerEffect = row.trigger;
    if (row.model) LoadTrapModel();
    if (row.effect145 && (unit == 216 || m_isBodyShown) && !HasEffect(145)) LaunchEffect(145, 0, 0, 0, 0);
    break;
  }
  if (unit == kLookCopyUnit) {
    if (m_ownerId == static_cast<std::uint32_t>(account) || m_ownerId == 0) {
      SpawnPlayerLookCopy(g_clientState.m_job, g_clientState.m_charSex, g_clientState.m_lookHead, m_pos, 180);
    } else if (const auto* owner = dynamic_cast<const CPc*>(FindActor(m_ownerId))) {
      SpawnPlayerLookCopy(owner->m_job, owner->m_sex, owner->m_hairStyle, m_pos, 180);
    } else if (const CGameActor* actor = FindActor(m_ownerId)) {
      SpawnPlayerLookCopy(actor->m_job, actor->m_sex, 0, m_pos, 180);
    }
  }
}

void CSkill::OnChangeUnit(int unitId) {
  SetJob(unitId);
  if (unitId == 128) PlayUnitWave("effect\\EF_Portal.wav");
  if (unitId == 140 && m_triggerEffect >= 0) {
    IEffectMgrLink& effects = EffectMgrLink();
    effects.LaunchEffectFor(0, m_triggerEffect, m_pos, nullptr, -1, false);
    if (!effects.HasEffectType(m_triggerEffect)) {
      if (ISkillEffect* e = LaunchEffect(m_triggerEffect, 0, 0, 0, 0)) {
        Vector3 at = m_pos;
        e->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&at));
      }
    }
  }
  m_tick = kTickStart;
  LoadTrapModel();
  StartModelAnimation();
}

void CSkill::OnReveal() {
  if (m_isBodyShown) return;
  m_isBodyShown = 1;
  LoadTrapModel();
  if (m_job == 148) StartManagerEffectOnce(145);
}

void CSkill::StartManagerEffectOnce(int effectId) {
  if (!HasEffect(effectId)) LaunchEffect(effectId, 0, 0, 0, 0);
}

void CSkill::OnUnitHit(const SkillHitRecord& r) {
  const int hits = r.hitCount >= 1 && r.hitCount <= kMaxHits ? r.hitCount : 1;
  const std::int32_t perHit = r.damage / hits;
  m_targetId = static_cast<std::uint32_t>(r.targetId);
  CGameObject* target = FindActor(m_targetId);
  if (!target) {
    if (const CWorld* world = GameModeLink().GetWorld()) target = world->GetSkillObject(m_targetId);
  }
  if (target) {
    DamageRecord rec;
    rec.targetId = static_cast<std::int32_t>(m_targetId);
    rec.message = 26;
    rec.damage = perHit;
    rec.dueTime = plat::TimeGetTime();
    rec.attackerId = static_cast<std::int32_t>(m_objectId);
    rec.slideX = r.slideX;
    rec.slideY = r.slideY;
    rec.hitEffect = UnitHitEffect(r.skillId);
    rec.hitEffect2 = -1;
    rec.total = r.level;
    rec.motionFactor = static_cast<float>(r.damageMs) / 288.0f;
    rec.blueNumber = 0;
    // The running total is kept in 64 bits: the values come from the server.
    std::int64_t sum = perHit;
    target->SendMsg(this, 27, reinterpret_cast<std::intptr_t>(&rec), perHit, 0, 0);
    for (int i = 1; i < hits; ++i) {
      rec.dueTime += 200;
      sum += perHit;
      target->SendMsg(this, 27, reinterpret_cast<std::intptr_t>(&rec), sum, 0, 0);
    }
  }
  StartModelAnimation();
}

// ---- Per tick ----

bool CSkill::OnProcess() {
  PlaceOverheadWindows();
  PlayDelayedMessages();
  ProcessEffects();
  return true;
}

void CSkill::ProcessEffects() {
  // The unit's counter and its effects' durations are logic ticks: a frame that ran none (the world
  // still updates its objects once then) leaves them as they are.
  if (GameModeLink().GetTicksInFrame() <= 0) return;
  const int unit = m_job;
  UnitEffect e = EffectOf(unit);
  IEffectMgrLink& effects = EffectMgrLink();
  switch (e.kind) {
    case Behaviour::kPersistent:
      if (!m_effect) {
        m_effect = LaunchEffect(e.effect, 0, 0, 0, 0);
        m_effectObject = m_effect ? m_effect->Object() : nullptr;
      }
      if (m_effect) m_effect->SetDuration(m_effect->GetDuration() + 21);
      if (unit == 203) GameModeLink().SendMsg(122);
      ++m_tick;
      return;
    case Behaviour::kPeriodic:
      if (unit == 128 && !effects.ShowEffects()) e.effect = 36;
      LaunchPeriodic(e);
      ++m_tick;
      return;
    case Behaviour::kGrid:
      if (effects.HasEffectType(e.effect)) {
        effects.LaunchEffectFor(static_cast<int>(m_actorId), e.effect, Vector3(), nullptr, -1, true);
      } else {
        SpawnGridEffects(e.effect);
      }
      ++m_tick;
      return;
    case Behaviour::kOnce:
      if (!m_onceDone) {
        m_onceDone = 1;
        if (unit == 259) {
          effects.LaunchEffectFor(0, e.effect, m_pos, nullptr, -1, false);
        } else {
          if (m_triggerEffect >= 0)
            effects.LaunchEffectFor(static_cast<int>(m_objectId), m_triggerEffect, m_pos, this, -1, false);
          m_triggerEffect = 1312;
        }
      }
      ++m_tick;
      return;
    case Behaviour::kCounter:
      if (e.durationEffect >= 0) {
        const std::int64_t period =
            std::max<std::int64_t>(effects.EffectDuration(e.durationEffect), 0) - e.lead;
        if (static_cast<std::int64_t>(m_tick) >= period) m_tick = 0;
      }
      ++m_tick;
      return;
  }
}

void CSkill::LaunchPeriodic(const UnitEffect& e) {
  IEffectMgrLink& effects = EffectMgrLink();
  const int duration = effects.EffectDuration(e.durationEffect);
  // An effect of no known duration comes back every few ticks.
  const std::int64_t period =
      duration > 0 ? std::max<std::int64_t>(static_cast<std::int64_t>(duration) - e.lead, kRelaunchAlways)
                   : kUnknownPeriod;
  if (static_cast<std::int64_t>(m_tick) < period) return;
  m_tick = 0;
  if (m_job == 142 && GameModeLink().SimplifiedEffects()) {
    effects.LaunchEffectFor(0, 1161, m_pos, nullptr, -1, false);
  } else {
    LaunchEffect(e.effect, 0, 0, 0, 0);
  }
  if (e.wave) PlayUnitWave(e.wave);
}

void CSkill::SpawnGridEffects(int effectId) {
  const int duration = EffectMgrLink().EffectDuration(effectId);
  const std::int64_t period = duration > 0 ? static_cast<std::int64_t>(duration) - 20 : kUnknownPeriod;
  if (static_cast<std::int64_t>(m_tick) < period) return;
  m_tick = 0;
  const int r = std::clamp(m_range, 0, kMaxGridRange);
  IGameModeLink& mode = GameModeLink();
  IStateRandom& random = StateRandom();
  for (int a = -r; a <= r; ++a) {
    for (int b = -r; b <= r; ++b) {
      Vector3 p;
      p.x = m_pos.x + 6.0f * static_cast<float>(a) + 0.2f * static_cast<float>(random.Next() % 11) - 1.0f;
      p.z = m_pos.z + 6.0f * static_cast<float>(b) + 0.2f * static_cast<float>(random.Next() % 11) - 1.0f;
      p.y = mode.GroundHeight(p.x, p.z);
      if (effectId == 959 || effectId == 975) p.y += 20.0f;
      p.y -= 0.4f * static_cast<float>(random.Next() % 11);
      mode.LaunchEffectAt(p, effectId, duration);
    }
  }
}

// ---- Visuals ----

void CSkill::ReleaseVisuals() {
  if (m_model) {
    if (CWorld* world = GameModeLink().GetWorld()) world->root.RemoveInstance(m_model.get(), 0);
    m_model.reset();
  }
  if (m_effect) {
    const int id = m_effect->EffectId();
    m_effect = nullptr;
    m_effectObject = nullptr;
    CAbleToMakeEffect::SendMsg(this, kMsgStopEffect, id, 0, 0, 0);
  }
  if (m_onceDone && m_triggerEffect >= 0) {
    // The one-time effect is dropped once it has ended; a running one plays out.
    IEffectMgrLink& effects = EffectMgrLink();
    const int owner = static_cast<int>(m_objectId);
    if (IStateEffect* e = effects.FindEffect(owner, m_triggerEffect);
        e && !effects.IsEffectRunning(owner, m_triggerEffect))
      effects.ReleaseEffect(e, true);
  }
}

void CSkill::LoadTrapModel() {
  if (!m_isBodyShown) return;
  const char* name = TrapModelName(m_job);
  if (!name) return;
  ReleaseVisuals();
  auto* res = dynamic_cast<C3dModelRes*>(GetResourceCache().GetRes(name));
  if (!res) return;
  auto model = std::make_unique<C3dModelInstance>();
  model->name = name;
  model->CopyVolumeBoxes(*res);
  const float third = 1.0f / 3.0f;
  model->SetScale(Vector3(third, third, third));
  model->SetPosition(m_pos);
  if (!model->Create(res)) return;
  model->animFrame = 3;
  model->SetAnimFrame(3);
  model->animSpeed = 0.0f;
  model->ApplyLighting(kTrapLight, kTrapDiffuse, kTrapAmbient);
  if (CWorld* world = GameModeLink().GetWorld()) world->root.Insert(model.get(), 0);
  m_model = std::move(model);
}

void CSkill::StartModelAnimation() {
  if (!m_model) return;
  m_model->animType = 1;
  m_model->animSpeed = 1.0f;
}

void CSkill::PlayUnitWave(const char* wave) const {
  PlayWaveFromHere(wave);
}

void CSkill::Render(const Matrix3x4& view) {
  ProjectBase(view);
  if (!m_isBodyShown || !g_renderer) return;
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(m_pos, view, sx, sy, rhw);
  if (!(rhw > 0.0f)) return;
  const float base = g_renderer->ScaleByProjection(1.0f);
  m_screenScale = base > 0.0f ? g_renderer->ScaleByProjection(rhw) / base : 1.0f;
  const float halfX = g_renderer->GetProjectionFactor() * 2.0f * m_screenScale;
  const float halfY = g_renderer->GetProjectionFactorY() * 2.0f * m_screenScale;
  PickRect rect;
  rect.left = static_cast<int>(sx - halfX);
  rect.right = static_cast<int>(sx + halfX);
  rect.top = static_cast<int>(sy - halfY);
  rect.bottom = static_cast<int>(sy + halfY);
  rect.depth = rhw;
  AddPickBox(rect, static_cast<int>(sx), static_cast<int>(sy));
}

void CSkill::AddPickBox(const PickRect& rect, int sx, int sy) {
  if (m_isPickable) {
    const float factor = g_renderer ? g_renderer->GetProjectionFactor() : 1.0f;
    const int minSize = static_cast<int>(factor * 34.0f);
    g_actorPickRoot.Insert(std::make_unique<PickBox>(
        MakePickBox(rect, 350.0f, minSize, m_objectId, static_cast<std::uint32_t>(m_job), 2u, 0u)));
  }
  SetScreenPos(sx, sy);
}
