// The local player: its start from the client state, its tick, the following of a target, the walk
// throttle and queue, the predicted walk, turning, and the restoring of its statuses' effects.
#include "actor/Player.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "actor/Item.h"
#include "core/SoundMgr.h"
#include "core/WindowIds.h"
#include "platform/api/Clock.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/GuildInfo.h"
#include "state/OptionBits.h"
#include "state/SkillEntry.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kAttackGapMs = 1200;
constexpr std::uint32_t kWalkGapMs = 350;
constexpr std::uint32_t kFastFollowGapMs = 450;
constexpr std::uint32_t kPlayerFlashMs = 100;
constexpr float kPiApprox = 3.141592f;
// The window message that hands a ground-skill record to its input window.
constexpr int kMsgGroundSkillRecord = 68;
// The effect of the player's death at its place.
constexpr int kDeathEffect = 372;
// The jobs of the skill objects the player attacks rather than casts on.
constexpr int kAttackableUnitJobs[] = {141, 143, 152, 218, 222, 230};
constexpr int kWalkWhileAttackingUnitJobs[] = {141, 143, 152};
// The skills a hidden player may still use.
constexpr int kHiddenActorSkills[] = {137, 212, 529, 530, 592};
constexpr int kHiddenGroundSkills[] = {137, 212, 529, 530};
// The fixed character name of status 152 (no character of that name gets its effects).
constexpr const char kStatus152Name[] = "\xB0\xFC\xB8\xAE\xC0\xDA\xB5\xA5\xB9\xCC";

template <std::size_t N>
bool InList(const int (&list)[N], int v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

bool Passed(std::uint32_t now, std::uint32_t since, std::uint32_t gap) {
  return static_cast<std::int32_t>(now - (since + gap)) > 0;
}

int ToInt32(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

float FacingAngle(float fromX, float fromZ, float toX, float toZ) {
  float a = std::atan2(toX - fromX, -(toZ - fromZ)) * 180.0f / kPiApprox;
  if (a < 0.0f) a += 360.0f;
  return a;
}

}  // namespace

CPlayer::CPlayer() {
  InitFromClientState();
}

CPlayer::~CPlayer() = default;

bool CPlayer::IsHidden() const {
  return IsOptionHiddenBit1(m_option) != 0;
}

IStateEffect* CPlayer::OwnEffect() const {
  if (!m_ownEffect) return nullptr;
  for (ISkillEffect* e : Effects())
    if (e == m_ownEffect) return m_ownEffect;
  return nullptr;
}

// ---- Start ----

IStateEffect* CPlayer::LaunchStatusIconEffect() {
  m_ownEffect = LaunchEffect(kOwnEffectId);
  return m_ownEffect;
}

void CPlayer::InitFromClientState() {
  CClientState& cs = g_clientState;
  IGameModeLink& mode = GameModeLink();
  mode.CellToWorld(cs.m_posX, cs.m_posY, m_pos.x, m_pos.z);
  SetHeightFromGround();
  mode.WorldToCell(m_pos.x, m_pos.z, m_lastReqCellX, m_lastReqCellY);
  m_groundTargetX = m_groundTargetY = 0;
  m_angle = (static_cast<float>(cs.m_posDir) + 4.0f) * 45.0f;
  m_actorId = static_cast<std::uint32_t>(cs.m_accountId);
  // The player made on each map starts in the guild it belongs to, with that guild's emblem version,
  // both kept in the guild record.
  m_guildId = g_guildInfo.m_guildId;
  m_emblemVersion = g_guildInfo.m_emblemId;
  m_targetId = 0xFFFFFFFFu;
  const std::uint32_t now = plat::TimeGetTime();
  m_lastWalkReqTime = m_lastAttackTime = m_lastFollowReqTime = now - kAttackGapMs;
  m_queuedWalkX = m_queuedWalkY = -1;
  m_isPickable = 1;
  m_isPlayerChar = 1;
  // Until its first draw the player stands where the camera centres it: the renderer's reference point,
  // so that what is placed over it (its gauge, balloons) is not drawn at the screen's corner meanwhile.
  if (g_renderer) {
    m_screenX = g_renderer->projectionCentreX;
    m_screenY = g_renderer->projectionCentreY;
  }
  SetState(kActorIdle, 1);
  m_moveSpeed = cs.m_walkSpeed;
  SetSex(cs.GetCharSex());

  const int bodyState = m_bodyState;
  const std::uint32_t option = m_option, health = m_healthState;
  m_bodyState = cs.m_bodyState;
  m_option = cs.m_effectState;
  m_healthState = static_cast<std::uint32_t>(cs.m_healthState);
  SetLookType12(cs.m_lookRobe, 0);
  // The weapon value packs the left-hand item above the right-hand one.
  const int weapon = static_cast<int>((static_cast<std::uint32_t>(cs.m_lookWeapon) & 0xFFFFu) |
                                      (static_cast<std::uint32_t>(cs.m_lookShield) << 16));
  SetLookPacked(cs.GetRidingJobId(), m_sex, cs.m_lookHead, weapon, cs.m_lookHeadBottom, cs.m_lookHeadTop,
                cs.m_lookHeadMid, cs.m_lookHairColor, cs.m_lookClothColor, cs.m_effectState);
  m_bodyState = bodyState;
  m_option = option;
  m_healthState = health;
  SetStatusWords(cs.m_bodyState, cs.m_effectState, static_cast<std::uint32_t>(cs.m_healthState), 0);

  SendMsg(this, kMsgStopEffect, kOwnEffectId, 0, 0, 0);
  LaunchStatusIconEffect();
  if (!GameModeLink().StatusesRestored()) RestoreStatusEffects();
}

// ---- Tick ----

bool CPlayer::OnProcess() {
  FreezeIfPetrified();
  ProcessOptionEffects();
  PlayDelayedMessages();
  PlaceOverheadWindows();
  const std::uint32_t now = plat::TimeGetTime();
  if (m_isFlashing && Passed(now, m_flashTime, kPlayerFlashMs)) {
    m_flashColor = kNoFlash;
    m_isFlashing = 0;
  }
  if (m_color != 0xFFFFFFFFu) AddColor(8, 8, 8, 8);
  if (m_predictPending && Passed(now, m_predictTime, g_clientState.m_pingAverage / 2)) {
    ActorMoveRecord r;
    r.startTick = static_cast<std::int32_t>(g_clientState.GetTicksSinceStamp());
    GameModeLink().WorldToCellFine(m_pos.x, m_pos.z, r.startX, r.startY, r.startSubX, r.startSubY);
    r.destX = m_lastReqCellX;
    r.destY = m_lastReqCellY;
    SendMsg(this, kMsgPlanMove, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&r)), 0, 0, 0);
  }
  ProcessFollow();
  const bool result = ProcessState();
  PlayFrameSounds();
  PlayPendingSound();
  UpdateCostumeMarker(GetTransformJob() > 0);
  return result;
}

bool CPlayer::ProcessState() {
  return CPc::ProcessState();
}

// ---- States ----

void CPlayer::SetState(int state, int flag) {
  if (m_state == kActorDead) return;
  if (state != kActorWalking) m_lastReqCellX = m_lastReqCellY = -1;
  FlushQueuedWalk();
  if (state == kActorDead) {
    GameModeLink().SendMsg(IGameModeLink::kMsgPlayerDied);
    GameModeLink().LaunchEffectAt(m_pos, kDeathEffect, 300);
  }
  CPc::SetState(state, flag);
}

void CPlayer::FlushQueuedWalk() {
  if (!m_walkQueued) return;
  if (m_state != kActorAttacking && m_state != 5 && m_state != kActorSitting) return;
  m_walkQueued = 0;
  const int x = m_queuedWalkX, y = m_queuedWalkY;
  m_queuedWalkX = m_queuedWalkY = -1;
  SendMsg(this, kMsgWalkRequest, x, y, 0, 0);
}

// ---- Following ----

bool CPlayer::AttackStateAllows() const {
  const int j = GetDisplayJob();
  const int s = m_state;
  const bool common = s == kActorIdle || s == kActorWalking || s == kActorHit;
  if (j == 16 || j == 4017 || j == 4039) return common || s == 7 || s == 8;
  if ((j >= 4046 && j <= 4300) || j == 24 || j == 25) return common || s == 7 || s == 8 || s >= 16;
  return common;
}

bool CPlayer::SkillStateAllows() const {
  const int s = m_state;
  return s == kActorIdle || s == kActorWalking || s == kActorHit || s >= 16;
}

float CPlayer::ReduceByTargetSize(const CGameActor* target, float d) {
  if (!target) return std::max(d, 0.0f);
  if (target->m_renderKind == 1) {
    d -= 20.0f;
  } else {
    const int radius = target->GetLocationRadius();
    if (radius > 0) d -= static_cast<float>(radius + 1) * 4.0f;
  }
  return std::max(d, 0.0f);
}

void CPlayer::OffsetTargetCell(const CGameActor* target, float tx, float tz, int& cellY, int& cellX) const {
  const int c = !target ? 0 : target->m_renderKind == 1 ? 5 : target->GetLocationRadius();
  if (c == 0) return;
  const float a = FacingAngle(m_pos.x, m_pos.z, tx, tz);
  if (a < 25.0f) {
    cellY += c;
  } else if (a < 70.0f) {
    cellX += c, cellY += c;
  } else if (a < 115.0f) {
    cellX += c;
  } else if (a < 160.0f) {
    cellX += c, cellY -= c;
  } else if (a < 205.0f) {
    cellY -= c;
  } else if (a < 250.0f) {
    cellX -= c, cellY += c;
  } else if (a < 295.0f) {
    cellX -= c;
  } else if (a < 340.0f) {
    cellX -= c, cellY -= c;
  } else {
    cellY += c;
  }
}

bool CPlayer::InRange(float d, int range) const {
  if (d <= static_cast<float>(range) * 5.0f + 5.5f) return true;
  int x = 0, y = 0;
  GameModeLink().WorldToCell(m_pos.x, m_pos.z, x, y);
  return m_lastReqCellX == x && m_lastReqCellY == y;
}

void CPlayer::Stop() {
  SendMsg(this, kMsgStopFollow, 0, 0, 0, 0);
}

void CPlayer::WalkToCell(int x, int y) {
  if (x == m_lastReqCellX && y == m_lastReqCellY) return;
  m_lastReqCellX = x;
  m_lastReqCellY = y;
  SendMsg(this, kMsgWalkRequest, x, y, 0, 0);
}

void CPlayer::ProcessFollow() {
  switch (m_followMode) {
    case kFollowAttack:
    case kFollowAttackSlow:
      FollowAttack();
      break;
    case kFollowPickUp:
      FollowPickUp();
      break;
    case kFollowSkillOnActor:
      FollowSkillOnActor();
      break;
    case kFollowSkillOnGround:
      FollowSkillOnGround();
      break;
    case kFollowSkillOnUnit:
      FollowSkillOnUnit();
      break;
    default:
      break;
  }
}

void CPlayer::FollowAttack() {
  const CGameActor* target = FindActor(m_followTargetId);
  if (!target || target == this) {
    Stop();
    return;
  }
  if (target->m_state == kActorDead || !AttackStateAllows()) return;
  const float d = ReduceByTargetSize(target, DistanceTo3D(target->m_pos.x, target->m_pos.y, target->m_pos.z));
  const int range = g_clientState.m_attackRange;
  const std::uint32_t now = plat::TimeGetTime();
  if (InRange(d, range)) {
    if (m_attackKind == kAttackOnce) Stop();
    if (!m_attackSent && Passed(now, m_lastAttackTime, kAttackGapMs)) {
      ++m_attackCount;
      m_lastAttackTime = now;
      m_attackSent = 1;
      SendMsg(this, m_attackKind == kAttackOnce ? kMsgAttackOnce : kMsgAttackOn, m_followTargetId,
              target->GetDisplayJob(), 0, 0);
    }
    return;
  }
  float px = target->m_pos.x, pz = target->m_pos.z;
  if (m_followMode == kFollowAttack)
    GameModeLink().CellToWorld(target->m_destCellX, target->m_destCellY, px, pz);
  int cx = 0, cy = 0;
  GameModeLink().WorldToCell(px, pz, cx, cy);
  OffsetTargetCell(target, px, pz, cy, cx);
  float sx = 0.0f, sz = 0.0f;
  GameModeLink().CellToWorld(cx, cy, sx, sz);
  int ax = cx, ay = cy;
  GameModeLink().GetApproachCell(m_pos.x, m_pos.z, sx, sz, ax, ay, range);
  const std::uint32_t gap = m_followMode == kFollowAttackSlow ? kAttackGapMs : kFastFollowGapMs;
  if ((ax != m_lastReqCellX || ay != m_lastReqCellY) && m_state != kActorAttacking && !m_attackSent &&
      Passed(now, m_lastFollowReqTime, gap)) {
    m_lastFollowReqTime = now;
    WalkToCell(ax, ay);
  }
}

void CPlayer::FollowPickUp() {
  CWorld* world = GameModeLink().GetWorld();
  const CGameObject* item = world ? world->GetGroundItem(m_followTargetId) : nullptr;
  Vector3 at;
  if (!item || !item->GetWorldPos(at)) {
    Stop();
    return;
  }
  if (m_state != kActorIdle && m_state < 16) return;
  int ix = 0, iy = 0, px = 0, py = 0;
  GameModeLink().WorldToCell(at.x, at.z, ix, iy);
  GameModeLink().WorldToCell(m_pos.x, m_pos.z, px, py);
  if (std::abs(px - ix) <= 1 && std::abs(py - iy) <= 1) {
    SendMsg(this, kMsgTurnToCell, ix, iy, 0, 0);
    if (!GameModeLink().IsPickUpRequested(m_followTargetId)) {
      GameModeLink().AddPickUpRequest(m_followTargetId);
      GameModeLink().SendMsg(IGameModeLink::kMsgPickUp, m_followTargetId);
    }
    Stop();
    return;
  }
  int sx = ix, sy = iy;
  GameModeLink().StepCellToward(px, py, sx, sy);
  WalkToCell(sx, sy);
}

void CPlayer::FollowSkillOnActor() {
  const CGameActor* target = m_followTargetId == static_cast<std::uint32_t>(g_clientState.m_accountId)
                                 ? this
                                 : FindActor(m_followTargetId);
  if (!target) {
    Stop();
    return;
  }
  const int range = GameModeLink().GetSkillRange(m_skillId, m_skillLevel);
  if (!SkillStateAllows()) return;
  const float d =
      target == this
          ? 0.0f
          : ReduceByTargetSize(target, DistanceTo3D(target->m_pos.x, target->m_pos.y, target->m_pos.z));
  if (InRange(d, range)) {
    SendMsg(this, kMsgUseSkill, 0, 0, 0, 0);
    Stop();
    return;
  }
  if (m_state == kActorAttacking) return;
  float tx = 0.0f, tz = 0.0f;
  GameModeLink().CellToWorld(target->m_destCellX, target->m_destCellY, tx, tz);
  int ax = target->m_destCellX, ay = target->m_destCellY;
  GameModeLink().GetApproachCell(m_pos.x, m_pos.z, tx, tz, ax, ay, range);
  m_lastReqCellX = ax;
  m_lastReqCellY = ay;
  OffsetTargetCell(target, tx, tz, ay, ax);
  SendMsg(this, kMsgWalkRequest, ax, ay, 0, 0);
}

void CPlayer::FollowSkillOnGround() {
  float tx = 0.0f, tz = 0.0f;
  GameModeLink().CellToWorld(m_groundTargetX, m_groundTargetY, tx, tz);
  const int range = GameModeLink().GetSkillRange(m_skillId, m_skillLevel);
  if (!SkillStateAllows()) return;
  const float d = DistanceTo3D(tx, m_pos.y, tz);
  if (InRange(d, range)) {
    SendMsg(this, kMsgGroundSkillNow, 0, 0, 0, 0);
    Stop();
    return;
  }
  if (m_state == kActorAttacking) return;
  int ax = m_groundTargetX, ay = m_groundTargetY;
  GameModeLink().GetApproachCell(m_pos.x, m_pos.z, tx, tz, ax, ay, range);
  WalkToCell(ax, ay);
}

void CPlayer::FollowSkillOnUnit() {
  CWorld* world = GameModeLink().GetWorld();
  const CGameObject* unit = world ? world->GetSkillObject(m_followTargetId) : nullptr;
  Vector3 at;
  if (!unit || !unit->GetWorldPos(at)) {
    Stop();
    return;
  }
  const auto* actor = dynamic_cast<const CGameActor*>(unit);
  const int job = actor ? actor->GetDisplayJob() : 0;
  int range = GameModeLink().GetSkillRange(m_skillId, m_skillLevel);
  if (GameModeLink().SendMsg(IGameModeLink::kMsgInteractionMode) == 0 && range < 5 && m_skillId != 124)
    range = std::max(5, g_clientState.m_attackRange);
  if (!SkillStateAllows()) return;
  const float d = DistanceTo3D(at.x, m_pos.y, at.z);
  if (InRange(d, range)) {
    if (InList(kAttackableUnitJobs, job) && m_skillId == 0) {
      SendMsg(this, kMsgAttackOnce, m_followTargetId, job, 0, 0);
    } else {
      SendMsg(this, kMsgUseSkill, 0, 0, 0, 0);
      Stop();
    }
    return;
  }
  if (m_state == kActorAttacking && !InList(kWalkWhileAttackingUnitJobs, job)) return;
  int ax = 0, ay = 0;
  GameModeLink().WorldToCell(at.x, at.z, ax, ay);
  GameModeLink().GetApproachCell(m_pos.x, m_pos.z, at.x, at.z, ax, ay, range);
  WalkToCell(ax, ay);
}

// ---- Messages ----

void CPlayer::SendAction(int action, std::int64_t objectId, std::int64_t objectJob) {
  const int job = ToInt32(objectJob);
  const std::int64_t id =
      InList(kAttackableUnitJobs, job) ? objectId : static_cast<std::int64_t>(m_followTargetId);
  GameModeLink().SendMsg(IGameModeLink::kMsgAction, action, id);
}

void CPlayer::PlanMove(const ActorMoveRecord& r) {
  m_predictPending = 0;
  m_pathStartTime = static_cast<std::uint32_t>(r.startTick);
  if (PlanPath(r.startX, r.startY, r.startSubX, r.startSubY, r.destX, r.destY, m_moveSpeed)) {
    m_destCellX = r.destX;
    m_destCellY = r.destY;
    SetState(kActorWalking, 1);
    m_pathIndex = 0;
    return;
  }
  int x = 0, y = 0, sx = 0, sy = 0;
  GameModeLink().WorldToCellFine(m_pos.x, m_pos.z, x, y, sx, sy);
  if (PlanPath(x, y, sx, sy, r.destX, r.destY, m_moveSpeed)) {
    m_destCellX = r.destX;
    m_destCellY = r.destY;
    SetState(kActorWalking, 1);
  }
}

void CPlayer::TurnToward(int cellX, int cellY) {
  if (m_state != kActorIdle && m_state != kActorHit && m_state != kActorSitting) return;
  float tx = 0.0f, tz = 0.0f;
  GameModeLink().CellToWorld(cellX, cellY, tx, tz);
  const float g = FacingAngle(m_pos.x, m_pos.z, tx, tz);
  // The angle may come from outside: the difference is taken modulo 360 (the same for any angle within
  // a turn) before it becomes a whole number.
  float diff = std::fmod(m_angle - g, 360.0f);
  if (!(diff == diff)) diff = 0.0f;
  int r = static_cast<int>(diff);
  if (r < 0) r += 360;
  const int s = static_cast<int>((static_cast<float>(r) + 22.5f) / 45.0f) % 8;
  int& h = m_headDir;
  switch (s) {
    case 0:
    case 4:
      h = 0;
      m_angle = g;
      break;
    case 1:
      if (h == 1) {
        h = 0;
        m_angle = g;
      } else {
        h = 1;
      }
      break;
    case 2:
    case 3:
      m_angle = g + 45.0f;
      if (m_angle >= 360.0f) m_angle -= 360.0f;
      h = 1;
      break;
    case 7:
      if (h == 2) {
        h = 0;
        m_angle = g;
      } else {
        h = 2;
      }
      break;
    default:  // 5 and 6
      m_angle = g - 45.0f;
      if (m_angle < 0.0f) m_angle += 360.0f;
      h = 2;
      break;
  }
  m_curFrame = h;
  float facing = std::fmod(m_angle, 360.0f);
  if (!(facing == facing)) facing = 0.0f;
  if (facing < 0.0f) facing += 360.0f;
  GameModeLink().SendMsg(IGameModeLink::kMsgTurn, ((static_cast<int>(facing) + 180) / 45) % 8, h);
}

std::int64_t CPlayer::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                              std::int64_t a3, std::int64_t a4) {
  if (message < 0 || message > 149) return CPc::SendMsg(sender, message, a1, a2, a3, a4);
  const bool sitting = m_state == kActorSitting;
  const std::uint32_t now = plat::TimeGetTime();
  switch (static_cast<int>(message)) {
    case kMsgPlanMove:
      if (a1) PlanMove(*reinterpret_cast<const ActorMoveRecord*>(static_cast<std::intptr_t>(a1)));
      return 0;
    case kMsgStand:
      SetState(kActorIdle, 1);
      return 0;
    case kMsgPredictWalk:
      m_predictPending = 1;
      m_lastReqCellX = ToInt32(a1);
      m_lastReqCellY = ToInt32(a2);
      m_predictTime = now;
      return 0;
    case kMsgAttackActor: {
      if (sitting || IsHidden()) return 0;
      const CGameActor* target = FindActor(static_cast<std::uint32_t>(a1));
      if (!target) return 0;
      m_followMode = static_cast<long long>(target->m_moveSpeed) * 3 > static_cast<long long>(m_moveSpeed) * 4
                         ? kFollowAttackSlow
                         : kFollowAttack;
      m_followTargetId = static_cast<std::uint32_t>(a1);
      m_attackKind = ToInt32(a2);
      m_attackSent = 0;
      m_attackCount = 0;
      return 0;
    }
    case kMsgStopFollow:
      m_attackSent = 0;
      m_followMode = kFollowNone;
      GameModeLink().SendMsg(IGameModeLink::kMsgClearInteraction, 0);
      return 0;
    case kMsgAttackReleased:
      if ((m_followMode == kFollowAttack || m_followMode == kFollowAttackSlow) &&
          m_attackKind != kAttackContinuous) {
        m_attackKind = kAttackOnce;
        if (m_attackCount != 0) {
          SendMsg(this, kMsgStopFollow, 0, 0, 0, 0);
          GameModeLink().SendMsg(IGameModeLink::kMsgStopAttack);
        }
      } else if (m_followMode == kFollowSkillOnActor) {
        GameModeLink().SendMsg(IGameModeLink::kMsgClearInteraction, 0);
      }
      return 0;
    case kMsgTurnToCell:
      TurnToward(ToInt32(a1), ToInt32(a2));
      return 0;
    case kMsgWalkTo:
      SendMsg(this, kMsgStopFollow, 0, 0, 0, 0);
      if (m_state == kActorAttacking || m_state == 5 || sitting) {
        m_queuedWalkX = ToInt32(a1);
        m_queuedWalkY = ToInt32(a2);
        m_walkQueued = 1;
      } else {
        m_queuedWalkX = m_queuedWalkY = -1;
        m_walkQueued = 0;
        SendMsg(this, kMsgWalkRequest, a1, a2, 0, 0);
      }
      return 0;
    case kMsgPickUpItem:
      if (sitting || IsHidden()) return 0;
      m_followTargetId = static_cast<std::uint32_t>(a1);
      m_followMode = kFollowPickUp;
      return 0;
    case kMsgAttackOnce:
      SendAction(0, a1, a2);
      return 0;
    case kMsgSitDown:
    case kMsgStandUpReq:
      if (IsHidden()) return 0;
      if (m_state == kActorIdle) GameModeLink().SendMsg(IGameModeLink::kMsgAction, 2, m_followTargetId);
      if (sitting) GameModeLink().SendMsg(IGameModeLink::kMsgAction, 3, m_followTargetId);
      return 0;
    case kMsgAttackOn: {
      if (const CGameActor* target = FindActor(static_cast<std::uint32_t>(a1));
          target && target->m_actorKind == 'd')
        return 0;
      SendAction(7, a1, a2);
      return 0;
    }
    case kMsgSkillOnActor:
      if (sitting || (IsHidden() && !InList(kHiddenActorSkills, ToInt32(a2)))) return 0;
      m_followTargetId = static_cast<std::uint32_t>(a1);
      m_followMode = kFollowSkillOnActor;
      m_skillId = ToInt32(a2);
      return 0;
    case kMsgUseSkill:
      GameModeLink().SendMsg(IGameModeLink::kMsgUseSkillOnActor, m_skillId, m_followTargetId, m_skillLevel);
      return 0;
    case kMsgFollowActor:
      if (sitting || IsHidden()) return 0;
      m_followMode = m_followMode == kFollowAttack ? kFollowAttackSlow : kFollowAttack;
      m_followTargetId = static_cast<std::uint32_t>(a1);
      m_lastFollowReqTime = now - kAttackGapMs;
      m_attackSent = 0;
      m_attackCount = 0;
      m_lastReqCellX = m_lastReqCellY = -1;
      return 0;
    case kMsgSkillOnGround:
      if (sitting || (IsHidden() && !InList(kHiddenGroundSkills, ToInt32(a1)))) return 0;
      m_skillId = ToInt32(a1);
      m_followMode = kFollowSkillOnGround;
      m_groundTargetX = ToInt32(a2);
      m_groundTargetY = ToInt32(a3);
      m_followTargetId = 0;
      return 0;
    case kMsgGroundSkillNow: {
      IGameModeLink::GroundSkillUse use;
      use.skillId = m_skillId;
      use.cellX = m_groundTargetX;
      use.cellY = m_groundTargetY;
      use.level = m_skillLevel;
      const int window = m_skillId == 125 ? kTalkboxTrapInputWnd : m_skillId == 220 ? kGraffiStrboxWnd : -1;
      if (window >= 0) {
        UIWindowMgr* mgr = UIWindowMgr::GetInstance();
        if (UIWindow* w = mgr ? mgr->MakeWindow(window) : nullptr)
          w->SendMsg(nullptr, kMsgGroundSkillRecord,
                     static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&use)));
      } else {
        GameModeLink().SendMsg(IGameModeLink::kMsgUseSkillOnGround,
                               static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&use)));
      }
      return 0;
    }
    case kMsgSkillLevel:
      m_skillLevel = ToInt32(a1);
      return 0;
    case kMsgWalkRequest:
      if (Passed(now, m_lastWalkReqTime, kWalkGapMs)) {
        m_lastWalkReqTime = now;
        GameModeLink().SendMsg(IGameModeLink::kMsgWalk, a1, a2);
      }
      return 0;
    case kMsgSkillOnUnit: {
      if (sitting || IsHidden() || !a2) return 0;
      const auto* record = reinterpret_cast<const std::int32_t*>(static_cast<std::intptr_t>(a2));
      m_followMode = kFollowSkillOnUnit;
      m_skillId = record[1];
      m_skillLevel = record[3];
      m_followTargetId = static_cast<std::uint32_t>(a1);
      return 0;
    }
    case kMsgClearPath:
      // The path ends where it starts.
      if (m_path.steps.size() > 1) m_path.steps.resize(1);
      return 0;
    default:
      return CPc::SendMsg(sender, message, a1, a2, a3, a4);
  }
}

// ---- Statuses ----

void CPlayer::RestoreStatusEffects() {
  IGameModeLink& mode = GameModeLink();
  mode.SetMapDarkness(false);
  m_level = static_cast<std::int16_t>(std::clamp(g_clientState.m_baseLevel, -32768, 32767));
  ApplyLevelAura();
  bool orbsRunning = false;
  for (int e = 735; e <= 738; ++e) orbsRunning = orbsRunning || HasEffect(e);

  const auto launch = [this](int id) { return LaunchEffect(id, 0.0f, 0.0f, 0.0f, 0); };
  const auto tint = [this](ISkillEffect* e, int key) {
    if (e) e->Object()->SendMsg(this, IStateEffect::kMsgLevel, 65535, key, 0, 0);
  };
  const auto replace = [this, &launch](int id) {
    // Each stop ends one running instance; an effect that does not end stops the loop at a bound.
    for (int guard = 0; HasEffect(id) && guard < 64; ++guard) SendMsg(this, kMsgStopEffect, id, 0, 0, 0);
    return launch(id);
  };
  const auto offset = [](ISkillEffect* e, float x) {
    if (!e) return;
    Vector3 v(x, 0.0f, 0.0f);
    e->SendMsg(IStateEffect::kMsgVector, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&v)));
  };
  const auto status = [this](int id, int on, std::int64_t value) { SendMsg(this, 110, id, on, value, 0); };

  for (const IGameModeLink::ActiveStatus& s : mode.ActiveStatuses()) {
    const int id = s.id, value = s.value;
    switch (id) {
      case 2:
      case 161:
        tint(launch(166), 130);
        break;
      case 25:
      case 188:
        tint(launch(166), 128);
        break;
      case 31:
        tint(launch(166), 169);
        break;
      case 68:
        tint(launch(166), 250);
        break;
      case 86:
        launch(203);
        break;
      case 87:
      case 235:
        launch(254);
        break;
      case 97:
        launch(655);
        break;
      case 103:
        launch(474);
        break;
      case 105:
        launch(369);
        break;
      case 107:
      case 464:
        launch(368);
        break;
      case 110:
      case 473:
        launch(375);
        break;
      case 113:
        launch(382);
        break;
      case 123:
        launch(394);
        break;
      case 149:
        mode.SetMapDarkness(true);
        launch(424);
        break;
      case 152: {
        int level = 0;
        for (const SkillEntry& e : g_clientState.m_playerSkills)
          if (e.skillId == 441) level = e.level;
        const char* name = g_clientState.GetCharName();
        if (level >= 1 && level <= 10 && !HasEffect(474 + level) &&
            std::strcmp(name ? name : "", kStatus152Name) != 0) {
          launch(474 + level);
          launch(487);
        }
        break;
      }
      case 153:
        launch(419);
        break;
      case 160:
        mode.SetMapDarkness(true);
        break;
      case 165:
      case 166:
      case 167:
      case 232:
        launch(418);
        launch(544);
        break;
      case 207:
        tint(launch(617), 617);
        break;
      case 263:
        launch(586);
        break;
      case 266:
        launch(673);
        break;
      case 328:
        launch(788);
        break;
      case 330:
        launch(755);
        break;
      case 334:
        tint(replace(792), 792);
        break;
      case 339:
        if (value >= 0 && value <= 9) launch(757 + value);
        break;
      case 350:
        offset(replace(833), 2.0f);
        break;
      case 351:
        launch(789);
        break;
      case 360:
      case 379:
        launch(744);
        break;
      case 363:
      case 364:
      case 365:
      case 366:
      case 367:
        if (!orbsRunning && value >= 0 && value <= 3) offset(launch(735 + value), 1.0f);
        break;
      case 394:
        launch(809);
        break;
      case 422:
        if (CSoundMgr* sound = GetSoundMgr())
          sound->PlayWave("effect\\manhole.wav", 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
        launch(823);
        break;
      case 437:
        launch(940);
        break;
      case 445:
        tint(replace(925), 925);
        break;
      case 571:
        status(571, 1, value);
        break;
      case 613:
        SetFormFlag(1);
        SetBodySprite(GetDisplayJob());
        SetBodyPalette(static_cast<int>(m_paletteNum));
        break;
      case 648:
      case 649:
      case 718:
      case 728:
      case 779:
      case 826:
      case 857:
      case 863:
      case 868:
      case 872:
        status(id, 1, 0);
        break;
      case 656:
        replace(1004);
        break;
      case 657:
        replace(1003);
        break;
      case 659: {
        IEffectMgrLink& effects = EffectMgrLink();
        effects.StopEffect(static_cast<int>(m_actorId), 1005);
        if (effects.HasEffectType(1005)) {
          effects.LaunchEffectFor(static_cast<int>(m_actorId), 1005, Vector3(), nullptr, -1, false);
          effects.SetOrbCount(static_cast<int>(m_actorId), 10);
        }
        replace(963);
        break;
      }
      case 673:
        status(673, 1, value);
        break;
      case 895:
        ToggleHatEffect(value + 2302, true);
        break;
      default:
        break;
    }
  }
  mode.SetStatusesRestored(true);
}
