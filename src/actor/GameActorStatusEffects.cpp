// Status effects and the level aura. Message 110 says that a server status (a buff, debuff or form)
// starts or ends on the actor, which shows or removes its effects; message 125 shows the level aura.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "actor/ActorGlobals.h"
#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "core/SoundMgr.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/OptionBits.h"
#include "ui/GameModeLink.h"

namespace {

enum : int {
  kMsgStatusChange = 110,
  kMsgLevelAuraShow = 125,
  kMsgStatusText = 7,
  kMsgStatusTint = 127,
  kMsgStatusCartOn = 51,
  kMsgStatusCartOff = 52,
  kMsgStatusSleepOn = 69,
  kMsgStatusSleepOff = 70,
  kMsgStatusEffectValue = 44,
  kMsgStatusEffectAim = 14,
};

constexpr int kFirstStatus = 2, kLastStatus = 1167;
// A stop that does not end the effect cannot keep a clear going for ever.
constexpr int kMaxClears = 64;
constexpr int kAuraLevelShown = 99;

// Statuses whose effect is replaced (stopped, then started when on), with the colour key sent to it
// (-1: none).
struct ReplaceRow {
  int status, effect, tint;
};
constexpr ReplaceRow kReplaceRows[] = {
    {2, 166, 130},   {161, 166, 130}, {25, 166, 128},  {188, 166, 128}, {31, 166, 169}, {68, 166, 250},
    {87, 254, -1},   {235, 254, -1},  {107, 368, -1},  {464, 368, -1},  {110, 375, -1}, {473, 375, -1},
    {113, 382, -1},  {122, 396, -1},  {123, 394, -1},  {153, 419, -1},  {198, 601, -1}, {200, 604, -1},
    {201, 604, -1},  {207, 617, -1},  {263, 586, -1},  {328, 788, -1},  {330, 755, -1}, {334, 792, 792},
    {351, 789, -1},  {358, 752, -1},  {360, 744, -1},  {379, 744, -1},  {433, 453, -1}, {437, 940, -1},
    {606, 963, -1},  {655, 963, -1},  {656, 1004, -1}, {657, 1003, -1}, {660, 544, -1}, {676, 1019, -1},
    {713, 1037, -1},
};
// Statuses that switch a headgear effect.
constexpr std::pair<int, int> kHatRows[] = {{718, 1034}, {728, 1036}, {779, 1079}, {826, 1086},
                                            {857, 1089}, {863, 1092}, {868, 1093}, {872, 1095}};
// Statuses 439, 441, 451, 452 and 453 and their effects.
constexpr std::pair<int, int> kExactOnRows[] = {{439, 865}, {441, 867}, {451, 871}, {452, 873}, {453, 875}};
constexpr const char* kStatUpTexts[] = {"FLEE UP!", "ATK UP!", "HP UP!", "SP UP!", "DEX UP!"};

// Form status 613: the form's display job and the job it leaves to (set directly for the first group,
// through SetJob for the second).
constexpr std::pair<int, int> kFormJobsDirect[] = {
    {4114, 25},   {4115, 24},   {4116, 1},    {4117, 4049}, {4118, 4011}, {4119, 5},    {4120, 4078},
    {4121, 4019}, {4122, 3},    {4123, 4047}, {4124, 0},    {4125, 15},   {4126, 4},    {4127, 4070},
    {4128, 23},   {4129, 4057}, {4130, 2},    {4131, 16},   {4132, 4067}, {4133, 4055}, {4134, 9},
    {4135, 4017}, {4136, 4010}, {4137, 18},   {4138, 10},   {4139, 4016}, {4140, 4059}, {4141, 6},
    {4142, 17},   {4143, 4072}, {4144, 4018}, {4145, 12},   {4146, 4013}, {4147, 20},   {4148, 4068},
    {4149, 19},   {4150, 4012}, {4151, 4069}, {4152, 4021}, {4153, 4020}, {4154, 11},   {4155, 4046},
    {4156, 8},    {4157, 4009}, {4158, 4023}, {4159, 4024}, {4160, 4025}, {4161, 4026}, {4162, 4027},
    {4163, 4028}, {4164, 4034}, {4165, 4035}, {4166, 4038}, {4167, 4039}, {4168, 4040}, {4169, 4041},
    {4170, 4042}, {4171, 4043}, {4172, 4045}, {4173, 4097}, {4174, 4099}, {4175, 4101}, {4176, 4103},
};
constexpr std::pair<int, int> kFormJobsSet[] = {
    {4177, 4104}, {4178, 4105}, {4179, 4106}, {4180, 4107}, {4181, 4029}, {4182, 4108}, {4183, 4001},
    {4184, 4002}, {4185, 4003}, {4186, 4004}, {4187, 4005}, {4188, 4006}, {4189, 4007}, {4192, 4190},
    {4193, 4191}, {4194, 4031}, {4195, 4032}, {4196, 4033}, {4197, 4058}, {4198, 4056}, {4199, 7},
    {4200, 4008}, {4201, 4066}, {4202, 4054}, {4203, 14},   {4204, 4015}, {4205, 4100}, {4206, 4098},
    {4207, 4030}, {4208, 4102}, {4209, 4096}, {4210, 4037}, {4213, 4211}, {4214, 4212}, {4216, 4215},
};

template <std::size_t N>
const std::pair<int, int>* FindRow(const std::pair<int, int> (&rows)[N], int key) {
  for (const auto& row : rows)
    if (row.first == key) return &row;
  return nullptr;
}

std::int64_t StatusPtr(const void* p) {
  return reinterpret_cast<std::intptr_t>(p);
}

}  // namespace

void CGameActor::InstallStatusHandlers(std::array<MsgHandler, kActorMsgLast + 1>& t) {
  t[kMsgStatusChange] = &CGameActor::OnStatusChange;
  t[kMsgLevelAuraShow] = &CGameActor::OnLevelAura;
}

void CGameActor::ClearEffect(int effectId) {
  for (int i = 0; i < kMaxClears && HasEffect(effectId); ++i)
    SendSelf(CAbleToMakeEffect::kMsgStopEffect, effectId);
}

ISkillEffect* CGameActor::ReplaceEffect(int effectId, bool on) {
  ClearEffect(effectId);
  return on ? LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0) : nullptr;
}

void CGameActor::ManagerEffect(int effectId, bool on, const Vector3& at) {
  IEffectMgrLink& mgr = EffectMgrLink();
  const int id = static_cast<int>(m_actorId);
  mgr.StopEffect(id, effectId);
  if (on && mgr.HasEffectType(effectId)) mgr.LaunchEffectFor(id, effectId, at, this, -1, false);
}

void CGameActor::ApplyFormStatus(bool on) {
  SetFormFlag(on ? 1 : 0);
  if (!on) {
    const int job = GetDisplayJob();
    if (const auto* row = FindRow(kFormJobsDirect, job))
      m_job = row->second;
    else if (const auto* set = FindRow(kFormJobsSet, job))
      SetJob(set->second);
  }
  SetBodySprite(GetDisplayJob());
  SetBodyPalette(static_cast<int>(m_paletteNum));
  SetLookType12(0, 1);
}

std::int64_t CGameActor::OnStatusChange(const MsgArgs& m) {
  if (m.a1 < kFirstStatus || m.a1 > kLastStatus) return 0;
  const int status = static_cast<int>(m.a1);
  const bool on = m.a2 != 0;
  const bool exactlyOn = m.a2 == 1;
  const std::int64_t value = m.a3;
  const bool player = IsLocalPlayer();
  auto tint = [this](ISkillEffect* e, int key) {
    if (e) e->Object()->SendMsg(this, kMsgStatusEffectValue, 65535, key, 0, 0);
  };
  auto aim = [this](ISkillEffect* e, const Vector3& v) {
    if (e) e->Object()->SendMsg(this, kMsgStatusEffectAim, StatusPtr(&v), 0, 0, 0);
  };
  auto launch = [this](int e) { return LaunchEffect(e, 0.0f, 0.0f, 0.0f, 0); };
  auto stop = [this](int e) { SendSelf(CAbleToMakeEffect::kMsgStopEffect, e); };

  for (const ReplaceRow& row : kReplaceRows) {
    if (row.status != status) continue;
    ISkillEffect* e = ReplaceEffect(row.effect, on);
    if (row.tint >= 0) tint(e, row.tint);
    return 0;
  }
  if (const auto* hat = FindRow(kHatRows, status)) {
    ToggleHatEffect(hat->second, on);
    return 0;
  }
  if (const auto* row = FindRow(kExactOnRows, status)) {
    if (exactlyOn) {
      stop(row->second);
      launch(row->second);
    }
    return 0;
  }
  if (status >= 277 && status <= 281) {
    SendMsg(this, kMsgStatusText, StatusPtr(kStatUpTexts[status - 277]), 0, 0, 0);
    launch(456);
    return 0;
  }
  switch (status) {
    case 29:
      if (on) {
        m_isStateLocked = 1;
        CRenderObject::SetAction(GetTransformJob() > 0 ? 32 : 64, 4, 1);
        m_motionFrozen = 1;
      } else {
        m_isStateLocked = 0;
        m_state = kActorIdle;
        m_isFlat = 0;
        m_isPickable = 1;
        SetState(kActorIdle, 1);
        m_motionFrozen = 0;
      }
      break;
    case 34:
      if (!player) break;
      if (on) {
        g_actorGlobals.ScreenEffectValue = 10000;
        g_actorGlobals.ScreenEffectByte = 2;
      } else {
        g_actorGlobals.ScreenEffectValue = 0;
      }
      break;
    case 86:
      ReplaceEffect(203, on);
      if (ISkillEffect* e = ReplaceEffect(166, on))
        e->Object()->SendMsg(this, kMsgStatusEffectValue, 65534, 128, 0, 0);
      break;
    case 95:
      ClearEffect(453);
      break;
    case 97:
      if (on) {
        if (!HasEffect(655)) launch(655);
      } else {
        for (int i = 0; i < kMaxClears && HasEffect(655); ++i) {
          stop(655);
          launch(656);
        }
      }
      break;
    case 103:
      ClearEffect(367);
      ClearEffect(474);
      if (on) {
        launch(367);
        launch(474);
      }
      break;
    case 105:
      stop(369);
      if (on) launch(369);
      break;
    case 121:
      stop(395);
      ReplaceEffect(396, on);
      break;
    case 133:
      if (HasEffect(442)) launch(443);
      stop(442);
      break;
    case 134:
      PlayStateSound("effect\\T_\xBA\xAE\xC6\xA8\xB1\xE8.wav");  // "effect\T_벽튕김.wav"
      launch(426);
      if (HasEffect(442)) stop(442);
      break;
    case 149:
      if (player) g_actorGlobals.StatusFlag149 = on;
      if (!on) ClearEffect(424);
      break;
    case 152: {
      if (!player) break;
      const int level = g_clientState.FindPlayerSkill(441).level;
      if (level >= 1 && level <= 10 && !HasEffect(474 + level)) {
        launch(474 + level);
        launch(487);
        PlayWaveAtOffset("effect\\_blind.wav", Vector3(0.0f, -100.0f, 0.0f));
      }
      break;
    }
    case 159:
      if (on) launch(546);
      break;
    case 160:
      if (player) g_actorGlobals.StatusFlag160 = on;
      break;
    case 165:
    case 166:
    case 167:
    case 232:
      ClearEffect(418);
      ClearEffect(544);
      if (on) {
        launch(418);
        launch(544);
      }
      break;
    case 264:
      if (!player) break;
      g_actorGlobals.ScreenEffectValue = 1;
      g_actorGlobals.ScreenEffectByte = 1;
      break;
    case 339:
      for (int e = 758; e <= 767; ++e) stop(e);
      if (exactlyOn && value >= 1 && value <= 10) launch(757 + static_cast<int>(value));
      break;
    case 350:
      aim(ReplaceEffect(833, on), Vector3(2.0f, 0.0f, 0.0f));
      break;
    case 363:
    case 364:
    case 365:
    case 366:
    case 367:
      if (!exactlyOn) {
        for (int e : {735, 736, 737, 738}) {
          if (!HasEffect(e)) continue;
          stop(e);
          break;
        }
      } else if (value != 0) {
        static constexpr int kByRest[4] = {735, 736, 737, 738};
        const int e = kByRest[((value % 4) + 4) % 4];
        stop(e);
        aim(launch(e), Vector3(1.0f, 0.0f, 0.0f));
      }
      break;
    case 394:
      for (int i = 0; i < kMaxClears && HasEffect(809); ++i) {
        stop(809);
        stop(819);
      }
      if (on) launch(809);
      break;
    case 405:
      if (on && !HasEffect(909)) launch(909);
      break;
    case 416:
    case 417:
      m_motionFrozen = on ? 1 : 0;
      m_colorLocked = on ? 1 : 0;
      SetColor(-1, on ? 64 : 255, on ? 64 : 255, on ? 64 : 255);
      break;
    case 422:
      ClearEffect(823);
      if (on) {
        PlayWaveAtOffset("effect\\manhole.wav", Vector3());
        if (!IsMonsterJob(GetDisplayJob())) launch(823);
      }
      break;
    case 434:
      stop(879);
      if (exactlyOn) launch(879);
      break;
    case 435:
      SendSelf(exactlyOn ? kMsgStatusSleepOn : kMsgStatusSleepOff);
      break;
    case 445:
      if (CClientState::IsPlayerJob(GetDisplayJob())) tint(ReplaceEffect(925, on), 925);
      break;
    case 613:
      ApplyFormStatus(on);
      break;
    case 621:
    case 651:
    case 665: {
      const int kind = status == 621 ? 0 : status == 651 ? 1 : 2;
      if (on) {
        SetTransformJob(static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)), kind);
      } else {
        SetTransformJob(-1, kind);
        if (m_state == kActorDead)
          CRenderObject::SetAction(GetStateAction(kActorDead, GetDisplayJob(), m_sex, GetWeapon()), 4, 1);
      }
      break;
    }
    case 645:
      ManagerEffect(998, on, m_pos);
      break;
    case 646:
      if (ISkillEffect* e = ReplaceEffect(394, on)) e->SetExtraValues(180, 180, -1);
      break;
    case 659:
      ManagerEffect(1005, on, Vector3());
      if (on && EffectMgrLink().IsEffectRunning(static_cast<int>(m_actorId), 1005))
        EffectMgrLink().SetOrbCount(static_cast<int>(m_actorId), 10);
      ReplaceEffect(963, on);
      break;
    case 672:
      m_statusFlagA = on ? 1 : 0;
      break;
    case 673:
      if (on) {
        const int count = static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
        if (count != m_countedStatus) {
          m_countedStatus = count;
          // A hidden actor keeps its cart hidden, the local player's too.
          if (!IsOptionHidden(m_option)) {
            SendSelf(kMsgStatusCartOff);
            SendSelf(kMsgStatusCartOn);
          }
        }
      } else {
        m_countedStatus = 0;
        SendSelf(kMsgStatusCartOff);
      }
      break;
    case 675:
      if (on)
        EffectMgrLink().LaunchEffectFor(static_cast<int>(m_actorId), 1013, Vector3(), this, -1, false);
      else
        EffectMgrLink().StopEffect(static_cast<int>(m_actorId), 1013);
      break;
    case 710:
      if (on) SendMsg(this, kMsgStatusTint, 50, 150, 255, 0);
      break;
    case 895:
      ToggleHatEffect(static_cast<int>(std::clamp<std::int64_t>(value, 0, 1000000)) + 2302, on);
      break;
    case 1165:
      if (HasEffect(1610)) stop(1610);
      if (on) launch(1610);
      break;
    case 1166:
      EffectMgrLink().StopEffect(static_cast<int>(m_actorId), 1599);
      if (on) EffectMgrLink().LaunchEffectFor(static_cast<int>(m_actorId), 1599, Vector3(), this, -1, false);
      break;
    case 1167:
      if (HasEffect(1601)) stop(1601);
      if (on) launch(1601);
      break;
    default:
      break;
  }
  return 0;
}

std::int64_t CGameActor::OnLevelAura(const MsgArgs&) {
  if (m_auraLevel == kAuraLevelShown || IsOptionHidden(m_option)) return 0;
  m_auraLevel = kAuraLevelShown;
  const int j = GetDisplayJob();
  const bool late =
      CClientState::IsThirdJob(j) || CClientState::IsSuperNovice2Job(j) || CClientState::IsKagerouOboroJob(j);
  const bool none = (j >= 1324 && j <= 1363) || j == 1732 || (j >= 1938 && j <= 1955);
  int first = -1, second = -1;
  if (GameModeLink().AuraOption() == 1) {
    if (late) {
      first = 978;
      second = 979;
    } else if (CClientState::IsHomunculusJob(j)) {
      if (m_level > 99) {
        first = 978;
        second = 979;
      } else {
        first = 200;
        second = 976;
      }
    } else if (j > 4000 || CClientState::IsSuperNoviceJob(j)) {
      first = 200;
      second = 976;
    } else if (none) {
    } else if (j >= 1638 && j <= 1663) {
      first = 976;
    } else {
      first = 200;
      second = j < 1638 ? 977 : 976;
    }
  } else {
    if ((j >= 4054 && j <= 4112) || CClientState::IsSuperNovice2Job(j) || CClientState::IsKagerouOboroJob(j))
      first = 979;
    else if (j > 4000 || CClientState::IsSuperNoviceJob(j))
      first = 976;
    else if (!none)
      first = j < 1638 ? 977 : 976;
  }
  IEffectMgrLink& mgr = EffectMgrLink();
  for (int e : {first, second})
    if (e >= 0) mgr.LaunchEffectFor(static_cast<int>(m_actorId), e, m_pos, this, -1, false);
  m_auraPending = 1;
  return 0;
}
