// What an actor keeps up each tick besides its sprite: the windows over its head, the hits queued to be
// shown later (with their chat lines), the periodic option effects, the level aura, the headgear and
// orb effects.
#include <algorithm>
#include <cstdint>
#include <list>
#include <string>

#include "actor/GameActor.h"
#include "actor/HalluPC.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/WindowMessages.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/OptionBits.h"
#include "ui/GameModeLink.h"
#include "ui/UIRechargeGage.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/World.h"

namespace {

// How long a chat balloon stays, in ms.
constexpr std::uint32_t kBalloonMs = 5000;
// Windows may stick out of the screen by this much.
constexpr int kScreenSlack = 3;
// The width of a name field in the actor records.
constexpr std::size_t kNameField = 24;

// The chat channels and colours (0x00BBGGRR) of the damage lines.
constexpr int kChannelPlayer = 15;
constexpr int kChannelParty = 16;
constexpr std::uint32_t kColourPlayer = 0x00FFFF;
constexpr std::uint32_t kColourParty = 0xC8C8FF;

// Messages and effects of the routines here.
enum : int {
  kMsgEffectValue = 44,  // to an effect: a value it shows
  kMsgShowLevelAura = 125,
  kEffectPartyMarker = 160,
};

// Option bit 0 and 13 effects: the period in ticks and the effect.
struct OptionEffect {
  int bit;
  int period;
  int effect;
};
constexpr OptionEffect kOptionEffects[] = {{0, 270, 22}, {13, 200, 33}};
// The counter's value while no option bit is set: the effect comes at once when a bit is set.
constexpr std::int32_t kOptionTicksIdle = 36000;

// A name as the damage lines show it: cut at its first "#" and at its field width; the unknown-actor
// text when empty.
std::string LineName(const std::string& name) {
  std::string cut = name.substr(0, std::min(name.find('#'), kNameField));
  if (cut.empty()) cut = GetMessageText(1604);
  return cut;
}

void SendChatLine(const std::string& text, std::uint32_t colour, int channel) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text.c_str()), colour, channel, 0);
}

std::int32_t SignedDiff(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::int32_t>(a - b);
}

}  // namespace

void CGameActor::PlaceOverheadWindows() {
  ForgetGoneWindows();
  const int screenW = UiScreenWidth();
  const int screenH = UiScreenHeight();
  const int headHeight = screenH * 81 / 480;
  const int head = m_screenY - static_cast<int>(m_screenScale * static_cast<float>(headHeight));
  const std::uint32_t now = plat::TimeGetTime();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();

  if (m_balloonWnd) {
    if (!plat::ClockReached(now, m_balloonTime + kBalloonMs)) {
      const int x = std::min(screenW - m_balloonWnd->Width() + kScreenSlack,
                             std::max(m_screenX - m_balloonWidth / 2, -kScreenSlack));
      const int y = std::min(screenH - m_balloonWnd->Height() + kScreenSlack,
                             std::max(head - m_balloonHeight, -kScreenSlack));
      m_balloonWnd->Move(x, y);
    } else {
      if (mgr) mgr->PostDestroyWindow(m_balloonWnd);
      m_balloonWnd = nullptr;
    }
  }
  if (m_chatRoomTitleWnd) m_chatRoomTitleWnd->Move(m_screenX - 70, head - 17);
  if (m_shopTitleWnd) m_shopTitleWnd->Move(m_screenX - 70, head - 34);
  if (m_castGaugeWnd) {
    if (SignedDiff(now, m_castEndTime) > 0) {
      SendMsg(this, kMsgCastGaugeEnd, 0, 0, 0, 0);
      if (m_state == 8) SetState(kActorIdle, 1);
    } else {
      m_castGaugeWnd->Move(m_screenX - 30, head);
      std::int64_t total = SignedDiff(m_castEndTime, m_castStartTime);
      if (total < 0) total = 1;
      const std::int64_t elapsed = std::min<std::int64_t>(total, total - SignedDiff(m_castEndTime, now));
      if (auto* gauge = dynamic_cast<UIRechargeGage*>(m_castGaugeWnd)) gauge->SetAmount(elapsed, total);
    }
  }
  if (m_buyShopTitleWnd) m_buyShopTitleWnd->Move(m_screenX - 70, head - 34);
}

std::int64_t CGameActor::OnCastGaugeEnd(const MsgArgs&) {
  // The gauge goes; the player answers a server-started progress bar.
  ForgetGoneWindows();
  if (m_castGaugeWnd) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(m_castGaugeWnd);
    m_castGaugeWnd = nullptr;
  }
  SendProgressDone();
  return 0;
}

void CGameActor::ProcessOptionEffects() {
  if (GameModeLink().DrawEffectSuppression() > 0 && m_drawn == 1) {
    m_drawFlags = 0;
    m_drawn = 0;
  }
  if (m_option == 0) {
    m_optionEffectTicks = kOptionTicksIdle;
    return;
  }
  // The periods count logic ticks: a frame that ran none (the world still updates its objects once
  // then) neither counts nor launches.
  if (GameModeLink().GetTicksInFrame() <= 0) return;
  for (const OptionEffect& o : kOptionEffects) {
    if (((m_option >> o.bit) & 1u) == 0 || m_optionEffectTicks < o.period) continue;
    m_optionEffectTicks = 0;
    if (ISkillEffect* e = LaunchEffect(o.effect, 0.0f, 0.0f, 0.0f, 0))
      e->Object()->SendMsg(this, kMsgEffectValue, plat::TimeGetTime() / 16 % 10 + 1, 0, 0, 0);
  }
  if (m_optionEffectTicks < INT32_MAX) ++m_optionEffectTicks;
}

void CGameActor::WriteDamageLine(const DamageRecord& r) {
  if (r.damage <= 0) return;
  IGameModeLink& mode = GameModeLink();
  const std::string other = LineName(mode.FindActorName(r.attackerId));
  const std::string target = LineName(mode.FindActorName(r.targetId));
  const std::int32_t self = g_clientState.m_accountId;
  if (CClientState::IsPlayerJob(GetDisplayJob())) {
    if (r.attackerId == self)
      SendChatLine(FormatDataTemplate(GetMessageText(1605), "sd", {target, r.damage}), kColourPlayer,
                   kChannelPlayer);
    else if (g_clientState.IsPartyMember(r.attackerId, false))
      SendChatLine(FormatDataTemplate(GetMessageText(1606), "ssd", {other, target, r.damage}), kColourParty,
                   kChannelParty);
  } else {
    if (r.targetId == self)
      SendChatLine(FormatDataTemplate(GetMessageText(1607), "sd", {other, r.damage}), kColourPlayer,
                   kChannelPlayer);
    else if (g_clientState.IsPartyMember(r.targetId, false))
      SendChatLine(FormatDataTemplate(GetMessageText(1608), "ssd", {target, other, r.damage}), kColourParty,
                   kChannelParty);
  }
}

void CGameActor::PlayDelayedMessages() {
  // The due entries leave the list before any is delivered: a delivered hit may queue more (they wait
  // for the next tick), empty the list or remove this actor's other hits without breaking this walk.
  const std::uint32_t now = plat::TimeGetTime();
  std::list<DamageRecord> due;
  for (auto it = m_delayedMsgs.begin(); it != m_delayedMsgs.end();) {
    const auto next = std::next(it);
    if (plat::ClockReached(now, it->dueTime)) due.splice(due.end(), m_delayedMsgs, it);
    it = next;
  }
  // The hits taken out still count for a pending death until each is shown.
  m_hitsInDelivery = due.size();
  for (DamageRecord& r : due) {
    // Only the messages that read a hit record are delivered with one.
    if (IsDelayedHitMessage(r.message)) {
      WriteDamageLine(r);
      SendMsg(this, r.message, reinterpret_cast<std::intptr_t>(&r), 0, 0, 0);
    }
    --m_hitsInDelivery;
  }
}

void CGameActor::FreezeIfPetrified() {
  if (m_bodyState == 1 || m_bodyState == 2) m_motionFrozen = 1;
}

void CGameActor::ApplyLevelAura() {
  const int job = GetDisplayJob();
  const bool late = CClientState::IsThirdJob(job) || CClientState::IsSuperNovice2Job(job) ||
                    CClientState::IsKagerouOboroJob(job);
  if (m_level == 150 || (!late && m_level == 99))
    SendSelf(kMsgShowLevelAura);
  else
    m_auraPending = 0;
}

void CGameActor::ToggleHatEffect(int headgearId, bool on) {
  int e = 0;
  CLuaBridge* lua = g_clientState.m_luaHost;
  if (!lua || !lua->CallFunction("GetHatEffectID", "d>d", headgearId - 2302, &e)) e = 0;
  IEffectMgrLink& mgr = EffectMgrLink();
  const int id = static_cast<int>(m_actorId);
  if (e == -1) {
    if (on)
      mgr.LaunchEffectFor(id, headgearId, m_pos, this, -1, false);
    else
      mgr.StopEffect(id, headgearId);
    return;
  }
  const bool running = mgr.IsEffectRunning(id, e);
  if (on) {
    if (running) mgr.StopEffect(id, e);
    if (!mgr.LaunchEffectFor(id, e, m_pos, this, -1, false)) {
      if (HasEffect(e)) SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, e, 0, 0, 0);
      LaunchEffect(e, 0.0f, 0.0f, 0.0f, 0);
    }
  } else if (running) {
    mgr.StopEffect(id, e);
  } else if (HasEffect(e)) {
    SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, e, 0, 0, 0);
  }
}

void CGameActor::ToggleHatEffectOn(std::uint32_t actorId, int headgearId, bool on) {
  CGameActor* actor = actorId == m_actorId ? this : FindActor(actorId);
  if (actor) actor->ToggleHatEffect(headgearId, on);
}

void CGameActor::SetOrbEffect(int kind, int count) {
  for (int id : {737, 738, 735, 736}) SendMsg(this, CAbleToMakeEffect::kMsgStopEffect, id, 0, 0, 0);
  if (count < 1 || IsOptionHiddenBit1(m_option) || IsOptionHiddenBit2(m_option)) return;
  m_orbKind = kind;
  m_orbCount = count;
  static constexpr int kOrbEffects[] = {737, 738, 735, 736, 228};
  const int effect = kind >= 1 && kind <= 5 ? kOrbEffects[kind - 1] : 0;
  IEffectMgrLink& mgr = EffectMgrLink();
  if (mgr.HasEffectType(228)) {
    if (effect == 0) return;
    if (mgr.LaunchEffectFor(static_cast<int>(m_actorId), effect, m_pos, this, -1, false))
      mgr.SetOrbCount(static_cast<int>(m_actorId), count);
    return;
  }
  // The orb effect reads its count from the x of the offset that message 14 gives it.
  if (ISkillEffect* e = LaunchEffect(effect ? effect : 228, 0.0f, 0.0f, 0.0f, 0)) {
    const Vector3 offset(static_cast<float>(count), 0.0f, 0.0f);
    e->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&offset));
  }
}

void CGameActor::EnsurePartyMarker(std::uint32_t actorId) {
  // Markers show on the player-versus-player and guild-war maps.
  CWorld* world = GameModeLink().GetWorld();
  if (!world || (!world->GetMapFlag(CWorld::kFlagMapMode) && !world->GetMapFlag(CWorld::kFlagGuildWar)))
    return;
  bool member = false;
  for (int n = 0, count = g_clientState.GetPartyMemberCount(); n < count && !member; ++n)
    member = static_cast<std::uint32_t>(g_clientState.GetPartyMemberAt(n).accountId) == actorId;
  if (member && !HasEffect(kEffectPartyMarker)) LaunchEffect(kEffectPartyMarker, 0.0f, 0.0f, 0.0f, 0);
}

// ---- The look copy ----

CGameObject* CGameActor::SpawnPlayerLookCopy(int job, int sexFlags, int hair, const Vector3& position,
                                             int alpha) {
  CPc look;
  look.SetSex(sexFlags & 1);
  look.SetJob(job);
  look.SetHair(hair);
  look.UpdateImfName();
  auto copy = std::make_unique<CHalluPC>(look);
  copy->m_pos = position;
  copy->SetColor(alpha == -1 ? -1 : alpha, 255, 255, 255);
  CGameObject* raw = copy.get();
  if (!GameModeLink().AddWorldObject(raw)) return nullptr;  // the copy stays ours and goes
  copy.release();
  return raw;
}
