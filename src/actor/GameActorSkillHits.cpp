// Skill hits. A skill on a target (message 37) plays the caster's motion and effects and hands the
// target its hits through the damage queue; the combo skills add fixed motions, waves and effects of
// their own. A skill on the ground (message 38) plays the caster's motion and the skill's effect at the
// cell (the skill-effect script's when it describes the skill).
#include <algorithm>
#include <array>
#include <cstdint>

#include "actor/ActorGlobals.h"
#include "actor/GameActor.h"
#include "core/SoundMgr.h"
#include "platform/api/Clock.h"
#include "res/ActRes.h"
#include "state/ActorMotionTimes.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/StateRandom.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

enum : int {
  kMsgSkillHit = 37,
  kMsgGroundSkill = 38,
  kMsgSkillQueue = 27,
  kMsgSkillQueueTotal = 130,
  kMsgSkillQueueTotalQuiet = 133,
  kMsgSkillHitPlain = 96,
  kMsgSkillHitFlash = 97,
  kMsgSkillHitQuiet = 39,
  kMsgSkillHitCritical = 93,
  kMsgSkillAttackMotion = 108,
  kMsgSkillFlyTo = 29,
  kMsgSkillEffectLevel = 44,
  kMsgSkillEffectAim = 14,
  kModeMsgShake = 122,
};

constexpr int kSkillMaxHits = 36;
constexpr double kSkillReactionMs = 288.0;
constexpr int kSkillSlotFalcon = 0, kSkillSlotMount = 1;
// The effect a ground launcher lives beyond its duration, in ticks.
constexpr int kGroundEffectSlack = 10;

template <std::size_t N>
bool SkillIn(int skill, const int (&rows)[N]) {
  return std::find(rows, rows + N, skill) != rows + N;
}

constexpr int kMotionlessSkills[] = {143, 263, 271, 272, 273, 371, 2326, 2328, 2329};
constexpr int kExcludedSkills[] = {11,   47,   273,  413,  732,  2258, 2284,
                                   2328, 2329, 2332, 2337, 2476, 3006, 3007};
constexpr int kNoBeginEffectSkills[] = {11, 12, 13, 14, 15, 16,  17,  18,  19,   20,   21,   27,  29,
                                        30, 32, 33, 77, 86, 340, 690, 731, 2008, 2533, 2534, 2536};
// Skills whose hits are queued as totals (130 first, 133 for the repeats).
constexpr int kTotalSkills[] = {413, 419, 421, 2332, 2336, 2342};
constexpr int kRepeatTotalSkills[] = {413, 415, 417, 419, 421, 2332, 2336, 2342};
// Skills whose single hit still carries its damage as a running total.
constexpr int kRunningSkills[] = {273, 371, 2218, 2219, 2220, 2221, 2328, 2329, 2330};

std::int64_t SkillPtr(const void* p) {
  return reinterpret_cast<std::intptr_t>(p);
}

// The first hit effect of a skill (skill 54 hits without its hit effect when it deals damage).
int FirstHitEffect(int skill, std::int32_t damage, int& hitEffect) {
  switch (skill) {
    case 7:
    case 17:
    case 19:
      return 49;
    case 14:
    case 15:
      return 51;
    case 20:
      return 52;
    case 54:
      if (damage == 0) return 0;
      hitEffect = -1;
      return 152;
    case 90:
    case 91:
      return 147;
    case 136:
    case 2022:
      return 0;
    case 190:
      return 180;
    case 467:
    case 468:
      return 549;
    default:
      break;
  }
  if ((skill >= 56 && skill <= 59) || skill == 129 || (skill >= 184 && skill <= 189) || skill == 347 ||
      skill == 397 || skill == 654)
    return -1;
  return (skill >= 411 && skill <= 472) || skill >= 493 ? -1 : 0;
}

// The ground effect of a skill placed on a cell (-1: none of its own).
int GroundEffect(int skill, int level) {
  switch (skill) {
    case 21:
      return 30;
    case 25:
      return 141;
    case 69:
    case 694:
      return 91;
    case 70:
      return 83;
    case 79:
      return 113;
    case 83:
      return 92;
    case 85:
      return 90;
    case 87:
      return 74;
    case 89:
    case 723:
      return 89;
    case 91:
      return 142;
    case 92:
      return 95;
    case 110:
      return 102;
    case 111:
    case 459:
      return 98;
    case 115:
      return 69;
    case 130:
      return 119;
    case 140:
      return 124;
    case 285:
      return 225;
    case 286:
      return 236;
    case 287:
      return 237;
    case 288:
      return 238;
    case 478:
      return level <= 5 ? 497 : level <= 9 ? 498 : 499;
    case 483:
      return 223;
    default:
      return -1;
  }
}

}  // namespace

bool CGameActor::IsMotionlessSkill(int skill) {
  return SkillIn(skill, kMotionlessSkills);
}

bool CGameActor::IsExcludedFromSimpleHit(int skill) {
  return SkillIn(skill, kExcludedSkills);
}

bool CGameActor::ShowsBeginEffectOnHit(int skill) {
  return !SkillIn(skill, kNoBeginEffectSkills);
}

void CGameActor::InstallSkillHitHandlers(std::array<MsgHandler, kActorMsgLast + 1>& t) {
  t[kMsgSkillHit] = &CGameActor::OnSkillHit;
  t[kMsgGroundSkill] = &CGameActor::OnGroundSkill;
}

std::int32_t CGameActor::HitFrameDelay() const {
  const double ms = std::clamp(static_cast<double>(m_attackFrame) * static_cast<double>(m_frameDelay) * 24.0,
                               -8.64e7, 8.64e7);
  return static_cast<std::int32_t>(ms);
}

bool CGameActor::QueueSimpleSkillHit(CGameObject* target, int skill, int damageMs, std::int32_t damage,
                                     int slideX, int slideY, int value) {
  if (!target) return skill == 2450 || skill == 739;
  if (IsExcludedFromSimpleHit(skill)) return false;
  DamageRecord rec;
  rec.targetId = static_cast<std::int32_t>(m_targetId);
  rec.message = kMsgSkillHitPlain;
  rec.damage = damage;
  rec.dueTime = plat::TimeGetTime() + static_cast<std::uint32_t>(HitFrameDelay());
  rec.attackerId = static_cast<std::int32_t>(m_actorId);
  rec.slideX = slideX;
  rec.slideY = slideY;
  rec.hitEffect = rec.hitEffect2 = -1;
  rec.total = value;
  rec.motionFactor = static_cast<float>(damageMs / kSkillReactionMs);
  target->SendMsg(this, kMsgSkillQueue, SkillPtr(&rec), 0, 0, 0);
  return true;
}

void CGameActor::PlayComboSkill(int skill, CGameObject* target) {
  auto* other = dynamic_cast<CAbleToMakeEffect*>(target);
  const Vector3* aim = nullptr;
  if (auto* r = dynamic_cast<CRenderObject*>(target)) aim = &r->m_pos;
  const std::int32_t stored = GetActorMotionTime(m_actorId);
  // No stored time: the motion ends at once.
  const auto t = static_cast<std::uint32_t>(std::max<std::int32_t>(stored, 0));
  auto self = [this](int e) { return LaunchEffect(e, 0.0f, 0.0f, 0.0f, 0); };
  auto onTarget = [other](int e) {
    if (other) other->LaunchEffect(e, 0.0f, 0.0f, 0.0f, 0);
  };
  auto aimed = [this, aim](int e) {
    if (ISkillEffect* fx = LaunchEffect(e, 0.0f, 0.0f, 0.0f, 0); fx && aim)
      fx->Object()->SendMsg(this, kMsgSkillEffectAim, SkillPtr(aim), 0, 0, 0);
  };
  auto motion = [this](int ticks, int action, int first, int last, std::uint32_t ms) {
    if (ticks) SetTicksPerFrame(ticks);
    PlayFixedMotion(action, first, last, action, last, true, ms, false);
  };
  auto shake = [] { GameModeLink().SendMsg(kModeMsgShake, 0); };
  switch (skill) {
    case 263:
      motion(4, 88, 0, 7, t);
      break;
    case 266:
    case 267:
    case 2518:
      motion(10, 96, 3, 4, 1100);
      break;
    case 271:
      motion(4, 88, 0, 7, 3500);
      m_specialWalk = 1;
      break;
    case 272:
      motion(0, 96, 5, 5, t);
      onTarget(262);
      self(263);
      onTarget(273);
      break;
    case 273:
      motion(6, 96, 1, 2, t);
      shake();
      PlayWaveAtOffset("effect\\mon_\xB8\xCD\xB7\xE6\xB0\xFA\xB0\xAD.wav",
                       Vector3());  // "effect\mon_맹룡과강.wav"
      self(263);
      self(330);
      break;
    case 370:
      motion(0, 96, 3, 4, 1);
      shake();
      PlayWaveAtOffset("effect\\\xB8\xCD\xC8\xA3\xB0\xE6\xC6\xC4\xBB\xEA.wav",
                       Vector3());  // "effect\맹호경파산.wav"
      onTarget(376);
      break;
    case 371:
      motion(6, 96, 4, 4, t);
      shake();
      self(377);
      self(263);
      break;
    case 372:
      self(263);
      aimed(512);
      break;
    case 2326:
      motion(6, 96, 4, 4, t);
      break;
    case 2327:
    case 2330:
      motion(6, 96, 5, 5, t);
      break;
    case 2328:
      motion(6, 96, 1, 2, t);
      if (!HasEffect(888)) {
        shake();
        PlayWaveAtOffset("effect\\SR_EARTHSHAKER.wav", Vector3());
        self(886);
        self(888);
      }
      break;
    case 2329:
      motion(6, 96, 3, 3, t);
      shake();
      PlayWaveAtOffset("effect\\SR_FALLENEMPIRE.wav", Vector3());
      self(886);
      self(887);
      break;
    case 2332:
      if (target != this) {
        onTarget(549);
        onTarget(550);
        aimed(891);
      }
      break;
    default:
      break;
  }
}

std::int64_t CGameActor::OnSkillHit(const MsgArgs& m) {
  if (!m.a1) return 0;
  const auto& r = *reinterpret_cast<const SkillHitRecord*>(m.a1);
  const int skill = r.skillId;
  int hits = r.hitCount >= 1 && r.hitCount <= kSkillMaxHits ? r.hitCount : 1;
  const std::int32_t perHit = r.damage / hits;
  const int value = skill == 56 ? hits : r.level;
  m_targetId = static_cast<std::uint32_t>(r.targetId);

  CGameObject* target = FindActor(m_targetId);
  const bool actorTarget = target != nullptr;
  if (!target) {
    if (const CWorld* world = GameModeLink().GetWorld()) target = world->GetSkillObject(m_targetId);
  }
  Vector3 aim = m_pos;
  if (auto* t = dynamic_cast<CRenderObject*>(target)) {
    aim = t->m_pos;
  } else if (IStateActor* player = GameModeLink().PlayerActor()) {
    const Vector3 from = player->Position();
    aim = Vector3(m_pos.x + (m_pos.x - from.x), m_pos.y + (m_pos.y - from.y), m_pos.z + (m_pos.z - from.z));
  }
  if (actorTarget) {
    CGameObject* flier = nullptr;
    if (skill == 129 || skill == 381) flier = m_attachedSlots[kSkillSlotFalcon];
    if (skill == 2243 || skill == 2244) flier = m_attachedSlots[kSkillSlotMount];
    if (flier) flier->SendMsg(this, kMsgSkillFlyTo, SkillPtr(&aim), 0, 0, 0);
  }

  int type = r.actionType;
  if (type != 8 && type != 9) hits = 1;
  if (type != 4 && type != 5 && type != 6 && type != 8 && type != 9) return 0;
  auto* targetActor = dynamic_cast<IStateActor*>(target);

  if (type == 5) {
    g_clientState.PlaySkillHitEffects(skill, hits, this, targetActor);
    if (QueueSimpleSkillHit(target, skill, r.damageMs, perHit, r.slideX, r.slideY, value)) return 0;
  }
  int beginEffect = 0, motionState = 0;
  g_clientState.GetSkillBeginEffect(skill, beginEffect, motionState);
  SetAttackSpeed(r.attackMs);
  if (!IsMotionlessSkill(skill)) SetState(motionState, 1);
  if (ShowsBeginEffectOnHit(skill) && value != -2) {
    if (ISkillEffect* e = LaunchEffect(beginEffect, 0.0f, 0.0f, 0.0f, 0))
      e->Object()->SendMsg(this, kMsgSkillEffectLevel, hits, 0, 0, 0);
  }
  if (type != 5) g_clientState.PlaySkillHitEffects(skill, hits, this, targetActor);
  if (target && target != this) FaceToward(aim.x, aim.z);
  const int job = GetDisplayJob();
  const std::int32_t delay = HitFrameDelay() + (job == 1016 || job == 1420 ? 192 : 0);
  if (!target) return 0;

  const int attackEffect = g_clientState.GetSkillEffectId(skill);
  int hitEffect = g_clientState.GetSkillEffectId2(skill);
  if (hitEffect == 186 && value >= 2 && value <= 5) hitEffect = 185 + value;
  if (ISkillEffect* e = LaunchEffect(attackEffect, 0.0f, 0.0f, 0.0f, 0)) {
    e->Object()->SendMsg(this, kMsgSkillEffectLevel, hits, 0, 0, 0);
    e->Object()->SendMsg(this, kMsgSkillEffectAim, SkillPtr(&aim), 0, 0, 0);
  }
  const int firstEffect = FirstHitEffect(skill, perHit, hitEffect);
  // Skill 170 hits as a critical; a type 5 hit of it was already queued as a simple hit above.
  if (skill == 170) type = 10;
  int message = kMsgSkillHitPlain;
  if (type == 4 || type == 9) message = kMsgSkillHitQuiet;
  if (type == 6) message = kMsgSkillHitFlash;
  if (type == 10) message = kMsgSkillHitCritical;

  std::uint32_t extra = 0;
  if (skill == 77 || skill == 2219) extra = 500;
  if (skill == 2220) extra = 1000;
  if (skill == 2221) extra = 1500;
  DamageRecord rec;
  rec.targetId = static_cast<std::int32_t>(m_targetId);
  rec.message = message;
  rec.damage = perHit;
  rec.dueTime = plat::TimeGetTime() + static_cast<std::uint32_t>(delay) + extra;
  rec.attackerId = static_cast<std::int32_t>(m_actorId);
  rec.slideX = r.slideX;
  rec.slideY = r.slideY;
  rec.hitEffect = firstEffect;
  rec.hitEffect2 = hitEffect;
  rec.total = value;
  rec.motionFactor = static_cast<float>(r.damageMs / kSkillReactionMs);
  rec.blueNumber = 0;
  if (SkillIn(skill, kTotalSkills)) {
    target->SendMsg(this, kMsgSkillQueueTotal, SkillPtr(&rec), perHit, 0, 0);
  } else if (skill == 415 || skill == 417) {
    rec.dueTime += 300;
    target->SendMsg(this, kMsgSkillQueueTotal, SkillPtr(&rec), perHit, 0, 0);
  } else if (SkillIn(skill, kRunningSkills) || hits != 1) {
    target->SendMsg(this, kMsgSkillQueue, SkillPtr(&rec), perHit, 0, 0);
  } else {
    target->SendMsg(this, kMsgSkillQueue, SkillPtr(&rec), 0, 0, 0);
  }

  rec.hitEffect2 = -1;
  PlayComboSkill(skill, target);

  if ((type != 6 && type != 8 && type != 9) || hits <= 1) return 0;
  const int interval = g_actorGlobals.HitIntervalMs;
  // The running total is kept in 64 bits: the values come from the server.
  std::int64_t running = perHit;
  for (int i = 0; i < hits - 1; ++i) {
    rec.dueTime += static_cast<std::uint32_t>(interval + (skill == 56 ? 80 : 0));
    rec.damage = perHit;
    running += perHit;
    rec.hitEffect2 = -1;
    if (skill == 136 || skill == 2022) {
      rec.message = kMsgSkillAttackMotion;
      rec.hitEffect2 = 122;
      SendMsg(this, kMsgSkillQueue, SkillPtr(&rec), 0, 0, 0);
      if (i == 6) {
        rec.message = message;
        rec.hitEffect = 1;
        target->SendMsg(this, kMsgSkillQueue, SkillPtr(&rec), running, 0, 0);
      }
      continue;
    }
    if (skill == 272) rec.hitEffect2 = 122;
    if (skill == 372 || skill == 394) {
      rec.message = kMsgSkillAttackMotion;
      SendMsg(this, kMsgSkillQueue, SkillPtr(&rec), 0, 0, 0);
    }
    rec.message = message;
    target->SendMsg(this, SkillIn(skill, kRepeatTotalSkills) ? kMsgSkillQueueTotalQuiet : kMsgSkillQueue,
                    SkillPtr(&rec), running, 0, 0);
  }
  return 0;
}

std::int64_t CGameActor::OnGroundSkill(const MsgArgs& m) {
  if (!m.a1) return 0;
  const auto& r = *reinterpret_cast<const GroundSkillRecord*>(m.a1);
  const int skill = r.skillId;
  int beginEffect = 0, motionState = 0;
  g_clientState.GetSkillBeginEffect(skill, beginEffect, motionState);
  IGameModeLink& mode = GameModeLink();
  Vector3 p;
  mode.CellToWorld(r.cellX, r.cellY, p.x, p.z);
  p.y = mode.GroundHeight(p.x, p.z);
  m_targetId = 0;
  if (skill == 83 || skill == 774) {
    m_curAction = 88;
    const CActRes* act = GetActRes();
    m_curFrame = act ? std::max(act->GetFrameCount(88) - 1, 0) : 0;
  } else {
    FaceToward(p.x, p.z);
    SetState(motionState, 1);
  }
  if (g_clientState.PlayScriptGroundSkillEffects(skill, p)) return 0;

  const int effect = GroundEffect(skill, r.level);
  if (skill == 92 && mode.ClientOption229()) {
    EffectMgrLink().LaunchEffectFor(0, 1161, p, nullptr, -1, false);
  } else if (effect >= 0) {
    if (skill == 478) PlayWaveAtOffset("assulter_attack.wav", Vector3(0.0f, -150.0f, 0.0f));
    if (skill == 483) PlayWaveAtOffset("effect\\EF_FireWall.wav", Vector3());
    mode.LaunchEffectAt(p, effect, EffectMgrLink().EffectDuration(effect) + kGroundEffectSlack);
    if (skill == 130) {
      if (CGameObject* falcon = m_attachedSlots[kSkillSlotFalcon])
        falcon->SendMsg(this, kMsgSkillFlyTo, SkillPtr(&p), 0, 0, 0);
    }
  }
  auto aimedAt = [this](int e, const Vector3& at) {
    if (ISkillEffect* fx = LaunchEffect(e, 0.0f, 0.0f, 0.0f, 0))
      fx->Object()->SendMsg(this, kMsgSkillEffectAim, SkillPtr(&at), 0, 0, 0);
  };
  switch (skill) {
    case 484:
      PlayWaveAtOffset("effect\\wizard_earthspike.wav", Vector3());
      break;
    case 491:
      LaunchEffect(58, 0.0f, 0.0f, 0.0f, 0);
      break;
    case 521:
      PlayWaveAtOffset("effect\\\xB1\xD7\xB6\xF3\xBF\xEE\xB5\xE5.wav", Vector3());  // "effect\그라운드.wav"
      break;
    case 538:
      PlayWaveAtOffset("effect\\\xBC\xF6\xB5\xD0.wav", Vector3());  // "effect\수둔.wav"
      break;
    case 710:
      LaunchEffect(135, 0.0f, 0.0f, 0.0f, 0);
      PlayWaveAtOffset("effect\\ef_frostdiver.wav", Vector3());
      break;
    case 737:
    case 2321:
      for (int e : {885, 377, 377})
        mode.LaunchEffectAt(p, e, EffectMgrLink().EffectDuration(e) + kGroundEffectSlack);
      PlayWaveAtOffset("effect\\LG_RAYOFGENESIS.wav", Vector3());
      break;
    case 2260:
      aimedAt(791, p);
      break;
    case 2447: {
      PlayWaveAtOffset("effect\\wl_jackfrost.wav", Vector3());
      IStateRandom& random = StateRandom();
      for (int i = 0; i < 10; ++i) {
        Vector3 at = p;
        at.x += static_cast<float>(static_cast<int>(static_cast<unsigned>(random.Next()) % 21u) - 10);
        at.z += static_cast<float>(static_cast<int>(static_cast<unsigned>(random.Next()) % 21u) - 10);
        aimedAt(928, at);
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

void CGameActor::PlayWaveAtOffset(const char* wave, const Vector3& offset) {
  if (CSoundMgr* sound = GetSoundMgr()) sound->PlayWave(wave, offset.x, offset.y, offset.z, 250, 40, 1.0f);
}
