// The actor's states: the action each state shows, entering a state, the per-tick work of each state
// (standing, walking by the server clock, attacking, the hit slide, dying, casting, the timed fixed
// motions), the path planning in step with the server clock, the ranged attacks and the removal fade.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "core/MsgStringTable.h"
#include "platform/api/Clock.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIPcGage.h"
#include "ui/UiState.h"
#include "world/CellPathFinder.h"
#include "world/World.h"

namespace {

// The pet's idle talk: how long the pet must idle first, and its chance in percent.
constexpr std::uint32_t kPetIdleMs = 3000;
constexpr int kPetTalkChance = 25;
constexpr int kPetTalkSituation = 4;
// The fixed motion that holds the arrival pose of a special walk.
constexpr int kArrivalAction = 96;
constexpr std::uint32_t kArrivalHoldMs = 3000;

// Display jobs that shoot an arrow at their target, and those that start a root attack (sorted).
constexpr int kArrowJobs[] = {1016, 1189, 1253, 1258, 1276, 1282, 1285,  1410,  1412, 1420, 1453,
                              1455, 1473, 1495, 1498, 1500, 1531, 1550,  1555,  1664, 1665, 1666,
                              1667, 1688, 1865, 2021, 2364, 2475, 3882,  6017,  6018, 6019, 6020,
                              6021, 6022, 6023, 6024, 6025, 6026, 20274, 20275, 20279};
constexpr int kRootJobs[] = {1020, 1068, 1704, 1709, 1781, 1884, 1886, 1957,
                             1958, 1959, 1960, 1961, 1988, 3732, 3791, 20491};

template <std::size_t N>
bool Listed(const int (&list)[N], int job) {
  return std::binary_search(std::begin(list), std::end(list), job);
}

// A difference of two clock readings, 0 when negative.
std::uint32_t Elapsed(std::uint32_t later, std::uint32_t earlier) {
  const std::int32_t d = static_cast<std::int32_t>(later - earlier);
  return d > 0 ? static_cast<std::uint32_t>(d) : 0u;
}

int RandomBit() {
  return StateRandom().Next() % 2;
}

// The timed fixed-motion programs of states 16 to 44: the frame rate (ticks a frame), then a held pose
// stepping from the first to the last frame and ending on the end pose, or a sequence of five poses;
// for a time in ms. An action of kOwnAction is the state's own action. A state may have two rows: the
// first applies when its condition holds, else the second.
enum class MotionWhen : std::uint8_t { kAlways, kRandomBit, kJob4049 };
constexpr int kOwnAction = -1;

struct FixedMotionRow {
  int state = 0;
  MotionWhen when = MotionWhen::kAlways;
  int ticksPerFrame = 10;
  bool sequence = false;
  int first = 0, last = 0, endAction = kOwnAction, endFrame = 0;                  // the held pose
  int actions[5] = {kOwnAction, kOwnAction, kOwnAction, kOwnAction, kOwnAction};  // the sequence
  int frames[5] = {0, 0, 0, 0, 0};
  std::uint32_t ms = 0;
  bool loop = false;
};

constexpr FixedMotionRow Hold(int state, int ticks, int first, int last, int endFrame, std::uint32_t ms,
                              MotionWhen when = MotionWhen::kAlways) {
  FixedMotionRow row;
  row.state = state, row.when = when, row.ticksPerFrame = ticks;
  row.first = first, row.last = last, row.endFrame = endFrame, row.ms = ms;
  return row;
}
// A held pose that loops (practically) for ever.
constexpr FixedMotionRow Looping(int state, int first, int last, int endAction, int endFrame) {
  FixedMotionRow row = Hold(state, 10, first, last, endFrame, 99999999);
  row.endAction = endAction;
  row.loop = true;
  return row;
}
constexpr FixedMotionRow Sequence(int state, int ticks, std::initializer_list<int> frames, std::uint32_t ms,
                                  MotionWhen when = MotionWhen::kAlways, int lastAction = kOwnAction,
                                  int allActions = kOwnAction) {
  FixedMotionRow row;
  row.state = state, row.when = when, row.ticksPerFrame = ticks, row.sequence = true, row.ms = ms;
  int k = 0;
  for (int f : frames) row.frames[k++] = f;
  for (int& a : row.actions) a = allActions;
  row.actions[4] = lastAction == kOwnAction ? allActions : lastAction;
  return row;
}

constexpr FixedMotionRow kFixedMotions[] = {
    Looping(16, 1, 3, 0, 0),
    Looping(17, 1, 3, kOwnAction, 1),
    Hold(18, 10, 0, 0, 0, 3000),
    Sequence(19, 10, {0, 0, 0, 1, 1}, 3000),
    Sequence(20, 10, {1, 1, 1, 1, 5}, 3000, MotionWhen::kAlways, 8),
    Hold(21, 10, 0, 0, 0, 2000),
    Hold(22, 10, 2, 2, 2, 2000),
    Hold(23, 10, 3, 3, 3, 2000),
    Hold(24, 10, 4, 4, 4, 2000),
    Hold(25, 10, 1, 1, 1, 2000),
    Sequence(26, 4, {4, 5, 6, 7, 2}, 500, MotionWhen::kJob4049),
    Sequence(26, 4, {2, 3, 4, 4, 4}, 500),
    Hold(27, 10, 5, 5, 5, 3000),
    Sequence(28, 10, {0, 1, 2, 3, 4}, 1000),
    Hold(30, 10, 1, 1, 1, 2000),
    Sequence(31, 5, {3, 5, 7, 8, 2}, 500, MotionWhen::kAlways, kOwnAction, 80),
    Sequence(32, 5, {4, 5, 6, 7, 2}, 500),
    Hold(33, 10, 2, 2, 2, 1000),
    Hold(34, 10, 3, 3, 3, 1000),
    Hold(35, 6, 0, 1, 1, 500),
    Hold(36, 6, 2, 5, 5, 1000),
    Hold(37, 10, 3, 3, 3, 500, MotionWhen::kRandomBit),
    Hold(37, 10, 2, 2, 2, 500),
    Sequence(38, 6, {3, 2, 1, 0, 0}, 1000, MotionWhen::kRandomBit),
    Hold(38, 6, 0, 3, 3, 1000),
    Hold(39, 6, 4, 5, 5, 500),
    Hold(40, 6, 0, 2, 2, 500),
    Hold(41, 10, 2, 2, 2, 500, MotionWhen::kRandomBit),
    Hold(41, 10, 1, 1, 1, 500),
    Hold(42, 10, 0, 0, 0, 500),
    Hold(43, 10, 5, 5, 5, 500),
    Hold(44, 10, 4, 4, 4, 500),
};

// The state's fixed-motion row, or null. The random bit is drawn once, only for a state that has a row
// depending on it.
const FixedMotionRow* FixedMotionOf(int state, int displayJob) {
  for (const FixedMotionRow& row : kFixedMotions) {
    if (row.state != state) continue;
    if (row.when == MotionWhen::kRandomBit && RandomBit() != 1) continue;
    if (row.when == MotionWhen::kJob4049 && displayJob != 4049) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace

// ---- The state tables ----

int CGameActor::GetStateAction(int state, int displayJob, int sex, int weapon) {
  switch (state) {
    case 0:
      return 0;
    case 1:
      return 8;
    case 2:
    case 43:
    case 44:
      return 80;
    case 3:
      return 64;
    case 4:
      return 48;
    case 5:
    case 20:
    case 25:
      return 24;
    case 9:
    case 18:
    case 32:
      return 88;
    case 11:
      return 32;
    case 12:
    case 19:
    case 28:
    case 40:
    case 42:
      return 40;
    case 13:
      return CClientState::UsesAltAttackMotion(displayJob, sex, weapon) ? 88 : 80;
    case 16:
    case 17:
    case 21:
    case 22:
    case 23:
    case 24:
    case 27:
    case 30:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 41:
    case 45:
      return 96;
    case 26:
      return displayJob == 4049 ? 88 : 40;
    default:
      return 0;
  }
}

int CGameActor::GetTransformStateAction(int state) {
  switch (state) {
    case 0:
      return 0;
    case 1:
      return 8;
    case 3:
      return 32;
    case 4:
      return 24;
    default:
      return 16;
  }
}

// ---- Entering a state ----

void CGameActor::FaceTarget() {
  if (!m_targetId) return;
  if (CGameActor* target = FindActor(m_targetId); target && target != this)
    FaceToward(target->m_pos.x, target->m_pos.z);
}

void CGameActor::SetState(int state, int flag) {
  // Any state change of any actor cancels the companions' pending motion commands.
  g_clientState.m_homunValues.aiAction = 0;
  g_clientState.m_mercValues.aiAction = 0;
  if (m_state == kActorDead || m_isStateLocked || state == -1) return;
  if (m_state == kActorHit && flag == 1) {
    m_pos.x = m_slideDestX;
    m_pos.z = m_slideDestZ;
    SetHeightFromGround();
  }
  const int displayJob = GetDisplayJob();
  const int a = GetTransformJob() >= 1 ? GetTransformStateAction(state)
                                       : GetStateAction(state, displayJob, m_sex, GetWeapon());
  // The state's fixed-motion program (states 16 to 44), when it has one.
  const auto playFixedMotion = [this, state, displayJob, a] {
    const FixedMotionRow* row = FixedMotionOf(state, displayJob);
    if (!row) return;
    const auto own = [a](int action) { return action == kOwnAction ? a : action; };
    SetTicksPerFrame(row->ticksPerFrame);
    if (row->sequence) {
      int actions[5] = {};
      for (int k = 0; k < 5; ++k) actions[k] = own(row->actions[k]);
      int frames[5] = {};
      std::copy(std::begin(row->frames), std::end(row->frames), frames);
      PlayMotionSequence(actions, frames, true, row->ms, false);
    } else {
      PlayFixedMotion(a, row->first, row->last, own(row->endAction), row->endFrame, true, row->ms, row->loop);
    }
  };
  switch (state) {
    case kActorIdle:
      SetAction(a, 0, 0);
      if (!IsSpecialAccount(m_actorId)) m_motionFinished = 1;
      ReportCell();
      break;
    case kActorWalking:
      if (!m_specialWalk) SetAction(a, 0, 0);
      ClearReportedCell();
      break;
    case kActorAttackFromSit:
      if (m_state == kActorSitting) return;
      [[fallthrough]];
    case kActorAttacking:
    case kActorAttacking2:
      SetAction(a, 0, 1);
      FaceTarget();
      if (displayJob == 1285) LaunchRangedAttack(m_targetId, 28.0f);
      m_attackFrame = static_cast<float>(GetAttackFrame());
      ReportCell();
      break;
    case kActorDead:
      m_fixedMotion.holdActive = m_fixedMotion.sequenceActive = 0;
      m_motionFrozen = 0;
      if (m_bodyState == 2) {
        SendMsg(this, kMsgFrozenLookEndA, 0, 0, 0, 0);
        SendMsg(this, kMsgFrozenLookEndB, 0, 0, 0, 0);
      }
      m_isFlat = 1;
      m_motionFinished = 0;
      SetAction(a, 0, 1);
      break;
    case kActorHit:
      if (m_fixedMotion.holdActive || m_fixedMotion.sequenceActive) return;
      if (m_targetId) {
        if (CGameActor* target = FindActor(m_targetId)) target->SendMsg(this, 87, 0, 0, 0, 0);
      }
      SetAction(a, 0, 1);
      ReportCell();
      break;
    case 5:
      m_stateActionSet = 0;
      m_motionFrozen = 0;
      SetAction(a, 0, 1);
      break;
    case 11:
    case 45:
      SetAction(a, 0, 1);
      break;
    case 12:
      SetAction(a, 0, 1);
      ReportCell();
      break;
    case kActorCasting:
      SetAction(CClientState::IsPlayerJobId(displayJob) ? a : 16, 0, 1);
      m_motionFrozen = 1;
      break;
    case 19:
      playFixedMotion();
      if (HasEffect(446)) SendMsg(this, kMsgStopEffect, 446, 0, 0, 0);
      if (HasEffect(445)) SendMsg(this, kMsgStopEffect, 445, 0, 0, 0);
      LaunchEffect(445, 0.0f, 0.0f, 0.0f, 0);
      LaunchEffect(411, 0.0f, 0.0f, 0.0f, 0);
      break;
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
      playFixedMotion();
      LaunchEffect(449, 0.0f, 0.0f, 0.0f, 0);
      break;
    default:
      playFixedMotion();
      break;
  }
  m_curAction = m_baseAction + GetScreenDir(m_angle);
  if (m_state == kActorIdle || m_state == kActorSitting) m_prevState = m_state;
  m_state = state;
  m_motionStartTime = plat::TimeGetTime();
}

// ---- Path planning ----

bool CGameActor::PlanPath(int x0, int y0, int subX0, int subY0, int x1, int y1, int msPerCell) {
  // A speed from a packet may be any 32-bit value: the scaled speeds are held within the int range.
  const auto held = [](double v) { return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0)); };
  int speed = msPerCell;
  if (ReplayLink().IsPlayingBack()) speed = held(static_cast<double>(speed) * ReplayLink().GetTimeScale());
  if (!g_cellPathFinder.FindPath(m_pathStartTime, x0, y0, subX0, subY0, x1, y1, speed, m_path)) return false;
  const std::uint32_t serverTime = g_clientState.GetTicksSinceStamp();
  if (static_cast<std::int32_t>(m_path.GetLastStepTime() - serverTime) > 0) return true;
  // The move would be over already: it is shown from now, each cell at 10/13 of the time.
  m_pathStartTime = serverTime;
  return g_cellPathFinder.FindPath(m_pathStartTime, x0, y0, subX0, subY0, x1, y1,
                                   static_cast<int>(static_cast<std::int64_t>(speed) * 10 / 13), m_path);
}

// ---- Ranged attacks ----

void CGameActor::LaunchRangedAttack(std::uint32_t targetId, float delayTicks) {
  const int j = GetDisplayJob();
  if (Listed(kArrowJobs, j))
    GameModeLink().ShootArrowAtActor(m_pos, targetId, static_cast<int>(delayTicks), j);
  else if (Listed(kRootJobs, j))
    GameModeLink().SpawnMandraAttack(targetId, j, 0.0f);
}

// ---- Per tick ----

bool CGameActor::UpdateFade() {
  if (!m_fadeEndTime) return true;
  const std::uint32_t now = plat::TimeGetTime();
  if (plat::ClockReached(now, m_fadeEndTime)) return false;
  const std::uint32_t alpha = std::min<std::uint32_t>((m_fadeEndTime - now) / 2, 255u);
  m_color = (m_color & 0x00FFFFFFu) | (alpha << 24);
  return true;
}

void CGameActor::SetHeightFromGround() {
  const CWorld* world = GameModeLink().GetWorld();
  if (world && world->attr) m_pos.y = world->attr->GetHeight(m_pos.x, m_pos.z);
}

void CGameActor::ProcessPetTalk(std::uint32_t now) {
  CClientState& cs = g_clientState;
  if (!IsMonsterJob(GetDisplayJob()) || m_actorKind != 'd' ||
      m_actorId != static_cast<std::uint32_t>(cs.m_petId))
    return;
  if (!m_petIdleTime || Elapsed(now, m_petIdleTime) <= kPetIdleMs) return;
  if (StateRandom().Next() % 100 < kPetTalkChance) {
    const int h = CClientState::GetPetHungerLevel(cs.m_petFullness);
    const int i = CClientState::GetPetIntimacyLevel(cs.m_petIntimacy);
    const int e = cs.GetPetEmotion(h, i, kPetTalkSituation);
    const std::int16_t* talk = cs.GetPetTalkEntry(cs.m_petJob, kPetTalkSituation, h);
    GameModeLink().SendMsg(IGameModeLink::kMsgPetTalk,
                           static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(talk)));
    GameModeLink().SendMsg(IGameModeLink::kMsgPetTalk, e);
  }
  m_petIdleTime = 0;
}

void CGameActor::ProcessWalk(std::uint32_t s, bool& moved) {
  if (m_path.IsEmpty()) return;
  const float x0 = m_pos.x, z0 = m_pos.z;
  std::uint32_t arrival = 0;
  float cellX = 0.0f, cellY = 0.0f;
  m_pathIndex = m_path.GetStepAtTime(s, arrival, cellX, cellY);
  float wx = 0.0f, wz = 0.0f;
  GameModeLink().CellToWorld(static_cast<int>(cellX), static_cast<int>(cellY), wx, wz);
  const std::uint32_t a = Elapsed(arrival, m_lastServerTime);
  const std::uint32_t b = Elapsed(s, m_lastServerTime);
  if (a > 0 && b > 0) {
    const float f = static_cast<float>(b) / static_cast<float>(a);
    m_pos.x = x0 + (wx - x0) * f;
    m_pos.z = z0 + (wz - z0) * f;
    moved = true;
  }
  if (!m_faceLock) {
    if (m_pos.x != x0 || m_pos.z != z0) m_angle = AngleBetweenPoints(x0, z0, m_pos.x, m_pos.z);
    m_curAction = m_baseAction + GetScreenDir(m_angle);
  }
  const float dx = m_pos.x - x0, dz = m_pos.z - z0;
  m_walkDistance += std::sqrt(dx * dx + dz * dz);
  if (!m_faceLock) UpdateWalkFrame();
  if (m_pathIndex == -1 && plat::ClockReached(s, arrival)) {
    m_pos.x = wx;
    m_pos.z = wz;
    moved = true;
    SetState(kActorIdle, 1);
    m_faceLock = 0;
    m_motionFrozen = 0;
    if (m_specialWalk) {
      m_specialWalk = 0;
      PlayFixedMotion(kArrivalAction, 2, 2, kArrivalAction, 2, true, kArrivalHoldMs, false);
    }
    GameModeLink().SetPendingTarget(0, 0);
  }
}

void CGameActor::ProcessSlide(std::uint32_t now, bool& moved) {
  // The divisor is the time left of the slide, an unsigned count: past the slide's time it is huge
  // and the step negligible; at the slide's end it is 0 and the actor stands at the end point. A step
  // never goes past the end point.
  const std::uint32_t left = kSlideMs - (now - m_motionStartTime);
  if (left == 0) {
    m_pos.x = m_slideDestX;
    m_pos.z = m_slideDestZ;
  } else {
    const float f =
        std::min(1.0f, static_cast<float>(Elapsed(now, m_lastProcessTime)) / static_cast<float>(left));
    m_pos.x += (m_slideDestX - m_pos.x) * f;
    m_pos.z += (m_slideDestZ - m_pos.z) * f;
  }
  moved = true;
}

bool CGameActor::ProcessState() {
  const std::uint32_t now = plat::TimeGetTime();
  if (m_frozenUntil && plat::ClockReached(now, m_frozenUntil)) {
    m_motionFrozen = 0;
    m_frozenUntil = 0;
  }
  if (!UpdateFade()) return false;
  const std::uint32_t s = g_clientState.GetTicksSinceStamp();
  bool moved = false;
  switch (m_state) {
    case kActorIdle:
      if (m_motionType == 1 && m_motionFinished)
        SetState(kActorIdle, 1);
      else
        ProcessPetTalk(now);
      ProcessMotion();
      break;
    case kActorWalking:
      ProcessWalk(s, moved);
      break;
    case 5:
    case kActorAttackFromSit:
    case 45:
      m_stateActionSet = 0;
      [[fallthrough]];
    case kActorAttacking:
    case kActorAttacking2:
    case 12:
      ProcessMotion();
      if (m_motionFinished) SetState(kActorIdle, 1);
      break;
    case kActorDead: {
      m_fixedMotion.holdActive = m_fixedMotion.sequenceActive = 0;
      m_motionFrozen = 0;
      m_stateActionSet = 0;
      ProcessMotion();
      // A death the data has no frames for has nothing to play: it is over at once. Waiting for it
      // would keep the actor in the world, unseen, until the map is left (one more for every death).
      if (!m_motionFinished && !MotionHasFrames()) m_motionFinished = 1;
      if (m_motionFinished && m_delayedMsgs.empty()) {
        GameModeLink().SendMsg(IGameModeLink::kMsgClearCell, m_actorId);
        const int j = GetDisplayJob();
        if ((j >= 32 && j <= 999) || IsMonsterJob(j) || m_objectType == 9 ||
            CClientState::IsHomunOrMercJob(j)) {
          LeaveCorpse();
          return false;
        }
      }
      break;
    }
    case kActorHit:
      m_stateActionSet = 0;
      ProcessMotion();
      ProcessSlide(now, moved);
      if (m_motionFinished) {
        m_pos.x = m_slideDestX;
        m_pos.z = m_slideDestZ;
        SetState(kActorIdle, 1);
      }
      break;
    case 8: {
      m_stateActionSet = 0;
      ProcessMotion();
      const float ticks = GetMotionTicks();
      const long m = std::isfinite(ticks) ? static_cast<long>(ticks) : 1;
      if (m_targetId && m % 34 == 0) FaceTarget();
      break;
    }
    case kActorCasting:
      if (!m_stateActionSet) {
        m_stateActionSet = 1;
        const int j = GetDisplayJob();
        if (CClientState::IsPlayerJobId(j))
          SetAction(CClientState::UsesAltAttackMotion(j, m_sex, GetWeapon()) ? 88 : 80, 0, 1);
        else
          SetAction(16, 0, 1);
        m_motionFrozen = 1;
      }
      if (plat::ClockReached(now, m_castEndTime)) {
        m_stateActionSet = 0;
        m_motionFrozen = 0;
        SetState(kActorIdle, 1);
        SendMsg(this, kMsgCastGaugeEnd, 0, 0, 0, 0);
      }
      ProcessMotion();
      break;
    default:
      if (m_state == 10 || (m_state >= 16 && m_state <= 28) || (m_state >= 30 && m_state <= 44) ||
          (m_state >= 47 && m_state <= 50)) {
        m_stateActionSet = 0;
        ProcessMotion();
      }
      break;
  }
  m_lastProcessTime = now;
  m_lastServerTime = s;
  if (moved) SetHeightFromGround();
  return true;
}

// ---- Steps both player characters take ----

namespace {
constexpr std::uint32_t kPcHitFlashMs = 100;
}  // namespace

void CGameActor::TickPlayerOverhead(UIPcGage*& gauge) {
  ProcessOptionEffects();
  PlayDelayedMessages();
  PlaceOverheadWindows();
  if (gauge && !IsWindowListed(gauge)) gauge = nullptr;
  if (gauge) {
    const int below = UiScreenHeight() * 12 / 480;
    gauge->Move(m_screenX - 30, m_screenY + static_cast<int>(static_cast<float>(below) * m_screenScale));
  }
  const std::uint32_t now = plat::TimeGetTime();
  if (m_isFlashing && static_cast<std::int32_t>(now - (m_flashTime + kPcHitFlashMs)) > 0) {
    m_flashColor = kNoFlash;
    m_isFlashing = 0;
  }
  if (m_color != 0xFFFFFFFFu) AddColor(8, 8, 8, 8);
}

void CGameActor::ReleaseStateMotion() {
  m_stateActionSet = 0;
  if (m_bodyState != 1 && m_bodyState != 2) m_motionFrozen = 0;
}

bool CGameActor::ProcessPlayerState(bool altBodyEnds) {
  const std::uint32_t now = plat::TimeGetTime();
  if (m_frozenUntil != 0 && static_cast<std::int32_t>(now - m_frozenUntil) > 0) {
    m_motionFrozen = 0;
    m_frozenUntil = 0;
  }
  if (!UpdateFade()) return false;
  const bool endsInIdle = m_state == kActorAttacking || m_state == kActorAttackFromSit ||
                          (altBodyEnds && m_state == kStateAltBody);
  if (endsInIdle) {
    ProcessMotion();
    if (m_motionFinished) SetState(kActorIdle, 1);
    return true;
  }
  switch (m_state) {
    case kActorDead:
      m_fixedMotion.holdActive = 0;
      m_fixedMotion.sequenceActive = 0;
      m_fixedMotion.loop = 0;
      m_motionFrozen = 0;
      ProcessMotion();
      return true;
    case kActorSitting:
      ProcessMotion();
      return true;
    case 8:
      ProcessMotion();
      if (m_targetId != 0 && static_cast<long long>(GetMotionTicks()) % 34 == 0) FaceTarget();
      return true;
    default:
      return CGameActor::ProcessState();
  }
}
