// Attacks and damage. An attacker (message 11) plays its attack motion and hands its target one
// DamageRecord per hit, due when the attack animation reaches its hit frame; the target queues them
// (27, 130, 133) and, when each is due, shows the hit: flash, sound, hit effects, the floating numbers,
// the hit reaction and a pending death. Also the floating numbers themselves (88), the zero-damage
// marker (89), death (12, 28), the attack motion (108), the target id (81) and effect 336 (126).
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "actor/ActorGlobals.h"
#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "actor/MsgEffect.h"
#include "core/WindowIds.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/StateRandom.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

enum : int {
  kMsgAttack = 11,
  kMsgDieNow = 12,
  kMsgHitEffectSent = 14,  // to an effect: a pointer to its aim point
  kMsgHit = 26,
  kMsgQueueHit = 27,
  kMsgReportedDead = 28,
  kMsgHitNoReaction = 39,
  kMsgHitEffectValue = 44,
  kMsgHitAttach = 50,
  kMsgTargetId = 81,
  kMsgNumber = 88,
  kMsgZeroDamageMarker = 89,
  kMsgYellowMark = 92,
  kMsgCriticalHit = 93,
  kMsgMissHit = 94,
  kMsgMissSprite = 95,
  kMsgFlashHitA = 96,
  kMsgFlashHitB = 97,
  kMsgAttackMotion = 108,
  kMsgMultiHit = 111,
  kMsgHitEffect336 = 126,
  kMsgTotalHit = 129,
  kMsgQueueTotalHit = 130,
  kMsgTotalMark = 131,
  kMsgTotalHitQuiet = 132,
  kMsgQueueTotalHitQuiet = 133,
};

// Number colours (ARGB) and styles.
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kYellow = 0xFFFFFF00u;
constexpr std::uint32_t kBlue = 0xFF1E90FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kStylePlain = 14, kStyleCritical = 16, kStyleFirstOfMany = 21, kStyleTotal = 22;
constexpr std::int64_t kLargestNumber = 999999;

// Hit counts outside 1 to 36 count as one hit.
constexpr int kMaxHits = 36;
// The damage that is not a recovery although it is below zero.
constexpr std::int32_t kNotRecovery = -29999;
// The motion time that plays the hit reaction at its own speed.
constexpr double kReactionMs = 288.0;

constexpr int kEffectStateAction = 131;
constexpr int kEffectScattered = 1567;
constexpr int kEffectTurn = 122;
constexpr int kEffectAimedA = 216, kEffectAimedB = 217;
constexpr int kEffect336 = 336;

// Jobs whose weapon value is reduced to its low 16 bits for the hit sound.
constexpr int kLowWeaponJobs[] = {12, 4013, 4035, 4059, 4065, 4101, 4260};
// Jobs (beside the NPC jobs and jobs above 4000) whose second-hand damage is shown as a hit of its own.
constexpr int kSecondHandJobs[] = {12, 4013, 4035};

bool IsHitJobIn(int job, const int* first, const int* last) {
  return std::find(first, last, job) != last;
}
template <std::size_t N>
bool IsHitJobIn(int job, const int (&rows)[N]) {
  return IsHitJobIn(job, rows, rows + N);
}

std::int32_t HitClampToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int64_t HitPtr(const void* p) {
  return reinterpret_cast<std::intptr_t>(p);
}

const Vector3* HitPositionOf(const CGameObject* object) {
  const auto* r = dynamic_cast<const CRenderObject*>(object);
  return r ? &r->m_pos : nullptr;
}

}  // namespace

int CGameActor::AttackDelayBonus(int job) {
  switch (job) {
    case 1016:
    case 1420:
      return 192;
    case 1285:
    case 1830:
      return 912;
    case 1286:
    case 1287:
    case 1829:
      return 408;
    default:
      return 0;
  }
}

bool CGameActor::IsMonsterShownJob(int job) {
  return (job >= 45 && job <= 999) || IsMonsterJob(job);
}

bool CGameActor::IsDelayedHitMessage(int message) {
  switch (message) {
    case kMsgHit:
    case kMsgHitNoReaction:
    case kMsgCriticalHit:
    case kMsgMissHit:
    case kMsgFlashHitA:
    case kMsgFlashHitB:
    case kMsgMultiHit:
    case kMsgTotalHit:
    case kMsgTotalHitQuiet:
    case kMsgAttackMotion:
      return true;
    default:
      return false;
  }
}

void CGameActor::InstallCombatHandlers(std::array<MsgHandler, kActorMsgLast + 1>& t) {
  t[kMsgAttack] = &CGameActor::OnAttack;
  t[kMsgQueueHit] = t[kMsgQueueTotalHit] = t[kMsgQueueTotalHitQuiet] = &CGameActor::OnQueueHit;
  for (int id : {kMsgHit, kMsgHitNoReaction, kMsgCriticalHit, kMsgMissHit, kMsgFlashHitA, kMsgFlashHitB,
                 kMsgMultiHit, kMsgTotalHit, kMsgTotalHitQuiet})
    t[static_cast<std::size_t>(id)] = &CGameActor::OnShowHit;
  t[kMsgNumber] = &CGameActor::OnNumber;
  t[kMsgZeroDamageMarker] = &CGameActor::OnZeroDamageMarker;
  t[kMsgDieNow] = &CGameActor::OnDieNow;
  t[kMsgReportedDead] = &CGameActor::OnReportedDead;
  t[kMsgTargetId] = &CGameActor::OnTargetId;
  t[kMsgAttackMotion] = &CGameActor::OnAttackMotion;
  t[kMsgHitEffect336] = &CGameActor::OnHitEffect336;
}

// ---- The attack ----

std::int64_t CGameActor::OnAttack(const MsgArgs& m) {
  if (!m.a1) return 0;
  const auto& r = *reinterpret_cast<const AttackRecord*>(m.a1);
  m_targetId = static_cast<std::uint32_t>(r.targetId);
  CGameObject* target = FindActor(m_targetId);
  if (!target) {
    if (const CWorld* world = GameModeLink().GetWorld()) target = world->GetSkillObject(m_targetId);
  }
  Vector3 aim = m_pos;
  if (const Vector3* p = HitPositionOf(target)) {
    aim = *p;
  } else if (IStateActor* player = GameModeLink().PlayerActor()) {
    // No target: the point mirrored through the attacker from the player.
    const Vector3 from = player->Position();
    aim.x = m_pos.x + (m_pos.x - from.x);
    aim.z = m_pos.z + (m_pos.z - from.z);
  }

  const int type = r.actionType;
  const int hits = (type == 8 || type == 9) && r.hitCount >= 1 && r.hitCount <= kMaxHits ? r.hitCount : 1;
  const std::int32_t perHit = r.damage / hits;

  switch (type) {
    case 1:
      SetState(5, 1);
      return 0;
    case 2:
      SetState(kActorSitting, 1);
      return 0;
    case 3:
      SetState(kActorIdle, 1);
      return 0;
    case 0:
    case 4:
    case 8:
    case 9:
    case 10:
    case 11:
      break;
    default:
      return 0;
  }

  if (m_stateActionSet) {
    if (ISkillEffect* e = LaunchEffect(kEffectStateAction, 0.0f, 0.0f, 0.0f, 0))
      e->Object()->SendMsg(this, kMsgHitAttach, 0, 0, 0, 0);
    m_stateActionSet = 0;
  }
  SetAttackSpeed(r.attackMs);
  if (m_targetId != m_actorId) SetState(kActorAttacking, 1);
  FaceToward(aim.x, aim.z);

  const int job = GetDisplayJob();
  const std::int32_t delay = HitFrameDelay() + AttackDelayBonus(job);
  int message = kMsgHit;
  if (type == 4 || type == 9) message = kMsgHitNoReaction;
  if (type == 10) message = kMsgCriticalHit;
  if (type == 11) message = kMsgMissHit;
  if (!target) return 0;

  const std::uint32_t firstDue = plat::TimeGetTime() + static_cast<std::uint32_t>(delay);
  const int interval = g_actorGlobals.HitIntervalMs;
  DamageRecord rec;
  rec.targetId = static_cast<std::int32_t>(m_targetId);
  rec.message = message;
  rec.damage = perHit;
  rec.dueTime = firstDue;
  rec.attackerId = static_cast<std::int32_t>(m_actorId);
  rec.slideX = r.slideX;
  rec.slideY = r.slideY;
  rec.hitEffect = type == 10 ? 1 : -1;
  rec.hitEffect2 = m_targetId == m_actorId ? -2 : (job >= 4046 && job <= 4048 ? 434 : 0);
  rec.total = 1;
  rec.motionFactor = static_cast<float>(r.damageMs / kReactionMs);
  rec.blueNumber = r.blueNumber;
  target->SendMsg(this, kMsgQueueHit, HitPtr(&rec), hits == 1 ? 0 : perHit, 0, 0);

  // The running total is kept in 64 bits: the values come from the server.
  std::int64_t running = perHit;
  const bool secondHand =
      r.secondDamage != 0 && (CClientState::IsNpcJob(job) || job > 4000 || IsHitJobIn(job, kSecondHandJobs));
  if (secondHand) {
    for (int i = 1; i < hits; ++i) {
      rec.damage = perHit;
      rec.dueTime = firstDue + static_cast<std::uint32_t>(interval / 2);
      running += perHit;
      target->SendMsg(this, kMsgQueueHit, HitPtr(&rec), running, 0, 0);
    }
    rec.message = message;
    rec.damage = r.secondDamage;
    rec.dueTime = firstDue + static_cast<std::uint32_t>(interval / 4 + interval + interval / 2);
    target->SendMsg(this, kMsgQueueHit, HitPtr(&rec), hits == 1 ? 0 : running + r.secondDamage, 0, 0);
  } else {
    for (int i = 1; i < hits; ++i) {
      rec.damage = perHit;
      rec.dueTime += static_cast<std::uint32_t>(interval);
      running += perHit;
      target->SendMsg(this, kMsgQueueHit, HitPtr(&rec), running, 0, 0);
    }
  }
  return 0;
}

std::int64_t CGameActor::OnQueueHit(const MsgArgs& m) {
  if (!m.a1) return 0;
  // The record is the sender's: what changes here is carried by its later sends too.
  auto& r = *reinterpret_cast<DamageRecord*>(m.a1);
  if (m.a2 != 0) {
    r.total = HitClampToInt32(m.a2);
    if (m.id == kMsgQueueHit) r.message = kMsgMultiHit;
    if (m.id == kMsgQueueTotalHit) r.message = kMsgTotalHit;
    if (m.id == kMsgQueueTotalHitQuiet) r.message = kMsgTotalHitQuiet;
  }
  m_delayedMsgs.push_back(r);
  return 0;
}

// ---- Showing a hit ----

void CGameActor::CheckPendingDeath() {
  if (m_dieAfterDamage && m_delayedMsgs.size() + m_hitsInDelivery <= 1) SendSelf(kMsgDieNow);
}

ISkillEffect* CGameActor::LaunchHitEffect(int effectId) {
  if (effectId < 0) return nullptr;
  if (EffectMgrLink().LaunchEffectFor(static_cast<int>(m_actorId), effectId, m_pos, this, -1, false))
    return nullptr;
  ISkillEffect* e = LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
  if (e) e->Object()->SendMsg(this, kMsgHitEffectValue, 1, 0, 0, 0);
  return e;
}

void CGameActor::PlayHitSound(int message, const CGameActor* attacker, int attackerJob) {
  const char* wave = nullptr;
  if (message == kMsgFlashHitA || message == kMsgFlashHitB) {
    wave = g_clientState.GetWeaponHitSound(static_cast<std::uint32_t>(-1));
  } else if (CClientState::IsPlayerJob(GetDisplayJob())) {
    wave = g_clientState.GetJobHitSound(GetDisplayJob());
  } else {
    int weapon = attacker ? attacker->GetWeapon() : -1;
    if (IsHitJobIn(attackerJob, kLowWeaponJobs)) weapon &= 0xFFFF;
    if (weapon > 1000) weapon = CClientState::GetWeaponTypeByItemId(weapon);
    wave = g_clientState.GetWeaponHitSound(static_cast<std::uint32_t>(weapon));
  }
  if (wave) PlayStateSound(wave);
}

void CGameActor::ShowHitNumbers(int message, const DamageRecord& r, std::int64_t value) {
  std::int64_t shown = value;
  std::uint32_t colour = kRed;
  int style = kStylePlain;
  int followUp = 0;
  if (message == kMsgCriticalHit) {
    colour = kYellow;
    style = kStyleCritical;
    followUp = kMsgYellowMark;
  } else if (IsMonsterShownJob(GetDisplayJob())) {
    if (message == kMsgTotalHit || message == kMsgTotalHitQuiet) {
      shown = r.total;
      colour = kWhite;
      style = kStyleTotal;
      if (message == kMsgTotalHit) followUp = kMsgTotalMark;
    } else if (message == kMsgMultiHit) {
      SendMsg(this, kMsgNumber, value, r.blueNumber ? kBlue : kWhite, kStyleFirstOfMany, 0);
      shown = r.total;
      colour = kYellow;
      style = kStyleTotal;
    } else {
      colour = kWhite;
    }
  }
  if (r.blueNumber) colour = kBlue;
  SendMsg(this, kMsgNumber, shown, colour, style, 0);
  if (followUp) SendSelf(followUp);
}

void CGameActor::ShowHitReaction(int message, float factor) {
  const bool playerJob = CClientState::IsPlayerJob(GetDisplayJob());
  if (m_state == kActorDead || message == kMsgHitNoReaction) return;
  if (playerJob && m_state == kActorAttacking) return;
  SetState(kActorHit, 1);
  if (factor > 1.0f)
    m_finishPlays = factor;
  else
    SetFrameDelay(playerJob ? m_frameDelay * factor : factor);
}

std::int64_t CGameActor::OnShowHit(const MsgArgs& m) {
  if (!m.a1) return 0;
  const auto& r = *reinterpret_cast<const DamageRecord*>(m.a1);
  if (m.id == kMsgFlashHitA || m.id == kMsgFlashHitB)
    m_flashColor = r.hitEffect2 == 198 ? 0xFF042BA4u : r.hitEffect2 == 184 ? 0xFF505050u : 0xFFFF0000u;
  if (r.slideX != -1 && r.slideY != -1) {
    GameModeLink().CellToWorld(r.slideX, r.slideY, m_slideDestX, m_slideDestZ);
  } else {
    m_slideDestX = m_pos.x;
    m_slideDestZ = m_pos.z;
  }
  CGameActor* attacker = FindActor(static_cast<std::uint32_t>(r.attackerId));
  const int attackerJob = attacker ? attacker->GetDisplayJob() : 0;

  // 64 bits: the negation of the smallest damage stays defined.
  std::int64_t v = m.id == kMsgMissHit ? 0 : r.damage;
  bool recovery = false;
  if (v < 0 && v != kNotRecovery) {
    v = -v;
    recovery = true;
  }

  if (v == 0) {
    if (m.id == kMsgMissHit) {
      SendSelf(kMsgMissSprite);
    } else if (attacker) {
      if (IsMonsterShownJob(attackerJob)) {
        if (IsLocalPlayer() && (GameModeLink().HasStatus(19) || GameModeLink().HasStatus(104)))
          SendSelf(kMsgHitEffect336);
        else
          attacker->SendMsg(this, kMsgZeroDamageMarker, -1, 0, 0, 0);
      } else {
        attacker->SendMsg(this, kMsgZeroDamageMarker, kRed, 0, 0, 0);
      }
    }
  } else {
    if (attacker && attacker->IsLocalPlayer())
      m_msgEffectLast = HitClampToInt32(v);
    else
      m_msgEffectCount = 0;
    m_flashTime = plat::TimeGetTime();
    if (r.hitEffect2 == -2) {
      m_isFlashing = 0;
    } else {
      m_isFlashing = 1;
      PlayHitSound(m.id, attacker, attackerJob);
    }

    if (r.hitEffect == kEffectScattered) {
      IStateRandom& random = StateRandom();
      const float dx = static_cast<float>(static_cast<unsigned>(random.Next()) % 10u);
      const float dy = static_cast<float>(static_cast<unsigned>(random.Next()) % 10u);
      const unsigned signs = static_cast<unsigned>(random.Next()) % 4u;
      Vector3 at = m_pos;
      at.x += (signs == 0u || signs == 1u) ? dx : -dx;
      at.y += (signs == 0u || signs == 2u) ? dy : -dy;
      EffectMgrLink().LaunchEffectFor(0, kEffectScattered, at, nullptr, -1, false);
    } else {
      LaunchHitEffect(r.hitEffect);
    }
    if (r.hitEffect2 == kEffectTurn) {
      m_angle += 90.0f;
      if (m_angle > 360.0f) m_angle -= 360.0f;
    } else if (ISkillEffect* e = LaunchHitEffect(r.hitEffect2)) {
      if ((r.hitEffect2 == kEffectAimedA || r.hitEffect2 == kEffectAimedB) && attacker)
        e->Object()->SendMsg(this, kMsgHitEffectSent, HitPtr(&attacker->m_pos), 0, 0, 0);
    }

    if (!recovery) {
      ShowHitNumbers(m.id, r, v);
      ShowHitReaction(m.id, r.motionFactor);
    }
  }
  CheckPendingDeath();
  return 0;
}

// ---- Floating numbers and the zero-damage marker ----

std::int64_t CGameActor::OnNumber(const MsgArgs& m) {
  const std::int64_t value = std::clamp<std::int64_t>(m.a1, 0, kLargestNumber);
  const auto colour = static_cast<std::uint32_t>(m.a2);
  const int style = static_cast<int>(std::clamp<std::int64_t>(m.a3, -1, 1000));
  if (style == kStyleTotal) {
    // Only the newest total is shown.
    CWorld* world = GameModeLink().GetWorld();
    for (auto it = m_attached.begin(); it != m_attached.end();) {
      auto* number = dynamic_cast<CMsgEffect*>(*it);
      if (!number || number->Kind() != kStyleTotal) {
        ++it;
        continue;
      }
      ForgetAttached(number);
      it = m_attached.erase(it);
      number->SendMsg(this, ISkillEffect::kMsgOwnerGone, 0, 0, 0, 0);
      if (world) world->DeleteObject(number);
    }
  }
  int digits[6];
  int count = 0;
  std::int64_t rest = value;
  do {
    digits[count++] = static_cast<int>(rest % 10);
    rest /= 10;
  } while (rest != 0 && count < 6);
  for (int i = 0; i < count; ++i) {
    auto digit = std::make_unique<CMsgEffect>();
    digit->m_color = colour;
    digit->SendMsg(this, CMsgEffect::kMsgKind, m_actorId, style, 0, 0);
    digit->SendMsg(this, CMsgEffect::kMsgDigit, HitPtr(&m_pos), digits[i], 4 * (count - 1) - 8 * i, 0);
    digit->SendMsg(this, CMsgEffect::kMsgAttach, 0, 0, 0, 0);
    if (style == kStyleTotal) digit->m_scale = 0.5f;
    CMsgEffect* raw = digit.get();
    if (!GameModeLink().AddWorldObject(raw)) continue;  // no world: the digit goes with `digit`
    digit.release();
    m_attached.push_back(raw);
  }
  return 0;
}

std::int64_t CGameActor::OnZeroDamageMarker(const MsgArgs& m) {
  if (!GameModeLink().ZeroDamageMarkerShown()) return 0;
  if (AttachSprite(GameModeLink().ShowMessageEffect(m_pos, static_cast<std::uint32_t>(m.a1), m_actorId)))
    ++m_msgEffectCount;
  return 0;
}

// ---- Death, target, attack motion ----

std::int64_t CGameActor::OnDieNow(const MsgArgs&) {
  if (m_state != kActorDead) SetState(kActorDead, 1);
  return 0;
}

std::int64_t CGameActor::OnReportedDead(const MsgArgs&) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (g_clientState.IsMyHomunculus(static_cast<int>(m_actorId))) {
    if (mgr) {
      mgr->DeleteWindow(kHomunInfoWnd);
      mgr->DeleteWindow(kHomunSkillListWnd);
    }
    g_clientState.ClearHomunculusInfo();
    g_clientState.m_homunValues.present = 0;
  }
  if (g_clientState.IsMyMercenary(static_cast<int>(m_actorId))) {
    if (mgr) {
      mgr->DeleteWindow(kMerInfoWnd);
      mgr->DeleteWindow(kMerSkillListWnd);
    }
    g_clientState.ClearMercenaryInfo();
    g_clientState.m_mercValues.present = 0;
    return 0;
  }
  const int job = GetDisplayJob();
  // The dying actor leaves its id to a new one; the server relies on the rule even though the new id
  // may meet a live one.
  if (IsMonsterJob(job) || m_objectType == 9 || CClientState::IsHomunOrMercJob(job))
    m_actorId = 100000u - m_actorId;
  if (m_delayedMsgs.size() + m_hitsInDelivery > 0 && !CClientState::IsPlayerJob(job))
    m_dieAfterDamage = 1;
  else
    SetState(kActorDead, 1);
  return 0;
}

std::int64_t CGameActor::OnTargetId(const MsgArgs& m) {
  m_targetId = static_cast<std::uint32_t>(m.a1);
  return 0;
}

std::int64_t CGameActor::OnAttackMotion(const MsgArgs&) {
  SetState(kActorAttacking, 1);
  m_attackFrame = static_cast<float>(GetAttackFrame());
  ReportCell();
  m_motionStartTime = plat::TimeGetTime();
  m_curFrame = 4;
  SetFrameDelay(1.0f);
  m_curAction += GetScreenDir(m_angle);
  CheckPendingDeath();
  return 0;
}

std::int64_t CGameActor::OnHitEffect336(const MsgArgs&) {
  LaunchEffect(kEffect336, 0.0f, 0.0f, 0.0f, 0);
  return 0;
}
