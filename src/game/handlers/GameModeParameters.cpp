// The player character's parameter packets: one value by its type (levels, points, HP and SP, weight,
// stats, derived combat values), the stat block, raise costs, the raise result, stats with bonuses,
// the cart's load and the stat dump. Each value goes to the client state and the windows that show it
// redraw; some changes carry more: the level-up sound, effect and notice, the job-level notice, the
// weight warnings, the manner notice and the pet's remark when HP run low.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "actor/GameActor.h"
#include "core/CoreGlobals.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "world/World.h"

namespace {

// Parameter types.
enum : int {
  kParam0 = 0,
  kParam3 = 3,
  kManner = 4,
  kHp = 5,
  kMaxHp = 6,
  kSp = 7,
  kMaxSp = 8,
  kStatusPoints = 9,
  kBaseLevel = 11,
  kSkillPoints = 12,
  kStr = 13,
  kLuk = 18,
  kWeight = 24,
  kMaxWeight = 25,
  kStrCost = 32,
  kLukCost = 37,
  kFirstDerived = 41,
  kLastDerived = 54,
  kJobLevel = 55,
  kLowManner = 60,
  kLastType = 60,
};

// Where the client state keeps the derived values 41 to 54, by their place in m_statusValues.
constexpr int kDerivedOrder[] = {53, 41, 47, 54, 45, 46, 42, 43, 44, 48, 49, 50, 52, 51};

constexpr int kWndMsgStatusRefresh = 35;
constexpr int kWndMsgCartLoad = 55;
constexpr int kWndMsgButton = 6;
constexpr int kWeightLineCategory = 7;
constexpr int kPlainLineCategory = 0;

constexpr int kTextMannerLowered = 664, kTextMannerKept = 665;
constexpr int kTextHalfWeight = 306, kTextHeavyWeight = 307, kTextBelowHalf = 308, kTextBelowHeavy = 309;
constexpr int kTextLowManner = 858;
constexpr std::uint32_t kRed = 0x0000FF, kBlue = 0xFFFF00, kYellow = 0x00FFFF;

constexpr int kActorMsgMannerLowered = 21, kMannerLoweredValue = 34, kActorMsgMannerKept = 118;
constexpr int kMsgPetRemark = 148;
constexpr int kPetSituationLowHp = 2, kPetSituationLevelUp = 6;

constexpr int kEffectLevelUp = 371, kEffectSuperNoviceLevelUp = 338, kEffectLevelUp4046 = 582;
constexpr int kEffectHighJobLevel = 337, kEffectJobLevel = 158;
constexpr int kHighJobLevel = 50;
constexpr int kWaveFar = 250, kWaveNear = 40;

std::int32_t* StatOf(CClientState& s, int type) {
  std::int32_t* stats[] = {&s.m_str, &s.m_agi, &s.m_vit, &s.m_int, &s.m_dex, &s.m_luk};
  return type >= kStr && type <= kLuk ? stats[type - kStr] : nullptr;
}

std::int32_t* CostOf(CClientState& s, int type) {
  std::int32_t* costs[] = {&s.m_strCost, &s.m_agiCost, &s.m_vitCost,
                           &s.m_intCost, &s.m_dexCost, &s.m_lukCost};
  return type >= kStrCost && type <= kLukCost ? costs[type - kStrCost] : nullptr;
}

std::int32_t* BonusOf(CClientState& s, int type) {
  std::int32_t* bonuses[] = {&s.m_strBonus, &s.m_agiBonus, &s.m_vitBonus,
                             &s.m_intBonus, &s.m_dexBonus, &s.m_lukBonus};
  return type >= kStr && type <= kLuk ? bonuses[type - kStr] : nullptr;
}

std::int32_t* DerivedOf(CClientState& s, int type) {
  for (std::size_t i = 0; i < std::size(kDerivedOrder); ++i) {
    if (kDerivedOrder[i] == type) return &s.m_statusValues[i];
  }
  return nullptr;
}

void Store(std::int32_t& slot, std::int32_t value) {
  slot = value;
  g_clientState.RedrawWindows();
}

// The HP and SP values redraw only the basic information, and only when they change.
void StoreBasic(std::int32_t& slot, std::int32_t value) {
  if (slot == value) return;
  slot = value;
  g_clientState.RefreshBasicInfoWnd();
}

void RefreshStatusWnd() {
  WindowMgrLink().SendToWindow(kStatusWnd, kWndMsgStatusRefresh);
}

// The load in percent of the maximum (a maximum below 2 counts as 1).
std::int64_t LoadPercent(std::int32_t weight, std::int32_t maximum) {
  return static_cast<std::int64_t>(weight) * 100 / (maximum < 2 ? 1 : maximum);
}

void WeightWarning(int text, std::uint32_t colour) {
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  windows.AddChatLine(GetMessageText(text), colour, kWeightLineCategory);
}

// The warnings of a load that went down from `before` to `after` percent.
void WarnLighter(std::int64_t before, std::int64_t after) {
  if (before >= 50 && after < 50) WeightWarning(kTextBelowHalf, kBlue);
  if (before >= 90 && after < 90) WeightWarning(kTextBelowHeavy, kBlue);
}

CAbleToMakeEffect* EffectOwner(CWorld* world) {
  return world ? dynamic_cast<CAbleToMakeEffect*>(world->player) : nullptr;
}

void LaunchOnPlayer(CWorld* world, int effect) {
  if (CAbleToMakeEffect* player = EffectOwner(world)) player->LaunchEffect(effect);
}

int LevelUpEffect(int job) {
  if (CClientState::IsAnySuperNoviceJob(job) || (job >= 4050 && job <= 4052))
    return kEffectSuperNoviceLevelUp;
  if (job >= 4046 && job <= 4049) return kEffectLevelUp4046;
  return kEffectLevelUp;
}

// A two-byte value of the packet as the stores take it.
std::int32_t S16(const PacketView& p, int at) {
  return p.I16(at);
}

}  // namespace

void InstallParameterHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00B0, GameHandler<&CGameMode::OnParameter>},
      {0x00BD, GameHandler<&CGameMode::OnStatBlock>},
      {0x00BE, GameHandler<&CGameMode::OnStatCost>},
      {0x00BC, GameHandler<&CGameMode::OnStatRaiseResult>},
      {0x0141, GameHandler<&CGameMode::OnStatWithBonus>},
      {0x0121, GameHandler<&CGameMode::OnCartLoad>},
      {0x0214, GameHandler<&CGameMode::OnStatDump>},
  };
  InstallGameHandlers(kEntries);
}

// ---- One value by type ----

void CGameMode::OnParameter(const PacketView& packet) {
  const int type = packet.U16(2);
  const std::int32_t value = packet.I32(4);
  if (type > kLastType) return;
  CClientState& state = g_clientState;
  if (std::int32_t* stat = StatOf(state, type)) return Store(*stat, value);
  if (std::int32_t* derived = DerivedOf(state, type)) return Store(*derived, value);
  switch (type) {
    case kParam0:
      if (state.m_walkSpeed != value) Store(state.m_walkSpeed, value);
      return;
    case kParam3:
      return Store(state.m_statusValue3, value);
    case kManner: {
      std::string text;
      CGameObject* player = m_world ? m_world->player : nullptr;
      if (value < 0) {
        text = FormatMessageText(kTextMannerLowered, {-static_cast<long long>(value)});
        if (player) player->SendMsg(nullptr, kActorMsgMannerLowered, kMannerLoweredValue, 0, 0, 0);
      } else {
        text = GetMessageText(kTextMannerKept);
        if (player) player->SendMsg(nullptr, kActorMsgMannerKept, 0, 0, 0, 0);
      }
      WindowMgrLink().AddChatLine(text.c_str(), kYellow, kPlainLineCategory);
      return Store(state.m_manner, value);
    }
    case kHp: {
      const bool low = state.m_maxHp > 0 && static_cast<std::int64_t>(value) * 100 / state.m_maxHp < 25;
      if (low && m_world && state.m_petId != 0 &&
          m_world->GetActor(static_cast<std::uint32_t>(state.m_petId)) && StateRandom().Next() % 100 < 50) {
        const int hunger = CClientState::GetPetHungerLevel(state.m_petFullness);
        const int intimacy = CClientState::GetPetIntimacyLevel(state.m_petIntimacy);
        SendMsg(kMsgPetRemark, reinterpret_cast<std::intptr_t>(
                                   state.GetPetTalkEntry(state.m_petJob, kPetSituationLowHp, hunger)));
        SendMsg(kMsgPetRemark, state.GetPetEmotion(hunger, intimacy, kPetSituationLowHp));
      }
      return StoreBasic(state.m_hp, value);
    }
    case kMaxHp:
      StoreBasic(state.m_maxHp, value);
      WindowMgrLink().SendToWindow(kMessengerGroupWnd, kWndMsgButton, kMessengerGroupWnd, state.m_accountId);
      return;
    case kSp:
      return StoreBasic(state.m_sp, value);
    case kMaxSp:
      return StoreBasic(state.m_maxSp, value);
    case kStatusPoints:
      Store(state.m_statusPoints, value);
      return RefreshStatusWnd();
    case kBaseLevel:
      return OnBaseLevel(value);
    case kSkillPoints:
      state.m_skillPoints = value;
      return state.RefreshSkillWnds();
    case kWeight: {
      const std::int32_t maximum = state.m_maxWeight;
      const std::int64_t before = LoadPercent(state.m_weight, maximum);
      Store(state.m_weight, value / 10);
      if (maximum == 0) return;
      const std::int64_t after = LoadPercent(state.m_weight, maximum);
      if (after > before) {
        if (before < 50 && after >= 50) WeightWarning(kTextHalfWeight, kRed);
        if (before < 90 && after >= 90) WeightWarning(kTextHeavyWeight, kRed);
      } else {
        WarnLighter(before, after);
      }
      return;
    }
    case kMaxWeight: {
      const std::int32_t old = state.m_maxWeight;
      Store(state.m_maxWeight, value / 10);
      if (old != 0 && state.m_maxWeight > old)
        WarnLighter(LoadPercent(state.m_weight, old), LoadPercent(state.m_weight, state.m_maxWeight));
      return;
    }
    case kJobLevel:
      return OnJobLevel(value);
    case kLowManner:
      if (value < -60)
        WindowMgrLink().AddChatLine(GetMessageText(kTextLowManner), kYellow, kPlainLineCategory);
      return;
    default:
      return;
  }
}

void CGameMode::OnBaseLevel(std::int32_t level) {
  CClientState& state = g_clientState;
  Store(state.m_baseLevel, level);
  CGameObject* player = m_world ? m_world->player : nullptr;
  if (auto* actor = dynamic_cast<CGameActor*>(player)) actor->m_level = static_cast<std::int16_t>(level);
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave("levelup.wav", 0.0f, 0.0f, 0.0f, kWaveFar, kWaveNear, 1.0f);
  LaunchOnPlayer(m_world, LevelUpEffect(state.GetRidingJobId()));
  if (!ReplayPlayback) OpenWindow(kNotifyLevelUpWnd);
  if (m_world && state.m_petId != 0 && m_world->GetActor(static_cast<std::uint32_t>(state.m_petId))) {
    const int hunger = CClientState::GetPetHungerLevel(state.m_petFullness);
    const int intimacy = CClientState::GetPetIntimacyLevel(state.m_petIntimacy);
    SendMsg(kMsgPetRemark, reinterpret_cast<std::intptr_t>(
                               state.GetPetTalkEntry(state.m_petJob, kPetSituationLevelUp, hunger)));
    SendMsg(kMsgPetRemark, state.GetPetEmotion(hunger, intimacy, kPetSituationLevelUp));
  }
  if (!ReplayPlayback) WindowMgrLink().ReapplyBasicInfoLayout();
  RefreshLevelAuras(true);
}

void CGameMode::OnJobLevel(std::int32_t level) {
  Store(g_clientState.m_jobLevel, level);
  LaunchOnPlayer(m_world, level > kHighJobLevel ? kEffectHighJobLevel : kEffectJobLevel);
  if (ReplayPlayback) return;
  OpenWindow(kNotifyJobLevelUpWnd);
  WindowMgrLink().ReapplyBasicInfoLayout();
}

// ---- Blocks ----

void CGameMode::OnStatBlock(const PacketView& packet) {
  CClientState& state = g_clientState;
  Store(state.m_statusPoints, S16(packet, 2));
  for (int i = 0; i < 6; ++i) {
    Store(*StatOf(state, kStr + i), packet.U8(4 + 2 * i));
    Store(*CostOf(state, kStrCost + i), packet.U8(5 + 2 * i));
  }
  for (int type = kFirstDerived; type <= kLastDerived; ++type)
    Store(*DerivedOf(state, type), S16(packet, 16 + 2 * (type - kFirstDerived)));
  RefreshStatusWnd();
}

void CGameMode::OnStatCost(const PacketView& packet) {
  if (std::int32_t* cost = CostOf(g_clientState, packet.U16(2))) Store(*cost, packet.U8(4));
  RefreshStatusWnd();
}

void CGameMode::OnStatRaiseResult(const PacketView& packet) {
  m_statusPointPending = 0;
  if (packet.U8(4) == 0) return;
  CClientState& state = g_clientState;
  const int type = packet.U16(2);
  const std::int32_t value = packet.U8(5);
  if (std::int32_t* stat = StatOf(state, type)) {
    Store(*stat, value);
    RefreshStatusWnd();
  } else if (std::int32_t* derived = DerivedOf(state, type)) {
    Store(*derived, value);
  } else if (type == kJobLevel) {
    Store(state.m_jobLevel, value);
    OpenWindow(kNotifyJobLevelUpWnd);
  }
}

void CGameMode::OnStatWithBonus(const PacketView& packet) {
  const std::uint32_t type = packet.U32(2);
  if (type < kStr || type > kLuk) return;
  CClientState& state = g_clientState;
  Store(*StatOf(state, static_cast<int>(type)), packet.I32(6));
  Store(*BonusOf(state, static_cast<int>(type)), packet.I32(10));
}

void CGameMode::OnCartLoad(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.m_cartItemCount = S16(packet, 2);
  state.m_cartItemLimit = S16(packet, 4);
  state.m_cartWeight = packet.I32(6) / 10;
  state.m_cartWeightLimit = packet.I32(10) / 10;
  WindowMgrLink().SendToWindow(kMerchantItemWnd, kWndMsgCartLoad);
}

void CGameMode::OnStatDump(const PacketView& p) {
  char line[256];
  IWindowMgrLink& windows = WindowMgrLink();
  std::snprintf(line, sizeof line,
                "             STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%d",
                p.U8(2), p.U8(4), p.U8(6), p.U8(8), p.U8(10), p.U8(12));
  windows.AddChatLine(line, 0x00FFFF, kPlainLineCategory);
  std::snprintf(line, sizeof line,
                "standard STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%2d", p.U8(3),
                p.U8(5), p.U8(7), p.U8(9), p.U8(11), p.U8(13));
  windows.AddChatLine(line, 0x00FF37, kPlainLineCategory);
  std::snprintf(line, sizeof line,
                "    attPower=%3d    refiningPow=%3d    MAXmatPow=%3d    MINmatPower=%3d       ASPD=%3d",
                S16(p, 14), S16(p, 16), S16(p, 18), S16(p, 20), S16(p, 38));
  windows.AddChatLine(line, 0x00FFFF, kPlainLineCategory);
  std::snprintf(line, sizeof line,
                "itemdefPow=%3d     plusdefPow=%3d    mdefPower=%3d    plusmdefPow=%3d    plusASPD=%3d",
                S16(p, 22), S16(p, 24), S16(p, 26), S16(p, 28), S16(p, 40));
  windows.AddChatLine(line, 0x00FF37, kPlainLineCategory);
  std::snprintf(line, sizeof line, "hitSuccessVal=%3d    avoidSuccessVal=%3d    plusAvoidSuccessValue=%3d",
                S16(p, 30), S16(p, 32), S16(p, 34));
  windows.AddChatLine(line, 0x00FFFF, kPlainLineCategory);
}
