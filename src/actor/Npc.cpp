// The non-player actor: its tick by display job, its gauges, NPC mark and command-target marker, its
// states and drawing, and the body sprite paths by job range.
#include "actor/Npc.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>
#include <string>

#include "actor/DisplayJob.h"
#include "actor/MercenaryAI.h"
#include "platform/api/Clock.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "ui/GameModeLink.h"
#include "ui/UIPcGage.h"
#include "ui/UIPlayerGage.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"

namespace {

// Actor messages the NPC sends itself or its mark.
enum : int {
  kMsgNpcAttachedGone = 48,
  kMsgNpcAttach = 50,
  kMsgNpcEndSprite = 53,
  kMsgTargetMarkerOn = 134,
  kMsgTargetMarkerOff = 135,
  kMsgNpcFrozenEndA = 59,
  kMsgNpcFrozenEndB = 62,
  kMsgPetTalk = 148,
};

constexpr int kPortalEffect = 321;
constexpr int kPortalMinSpan = 10;
constexpr int kJobWithMonsterStates = 565;
constexpr std::uint32_t kFlashMs = 100;
// The NPC marks are sprite kinds 36 and up: kind = mark type + 36.
constexpr int kMarkKindBase = 36;
constexpr int kFirstMarkKind = 36, kLastMarkKind = 41;

bool IsHumanBodyJob(int job) {
  return job >= 6017 && job <= 6046;
}
bool IsHomunSpriteJob(int job) {
  return (job >= 6001 && job <= 6016) || (job >= 6047 && job <= 6052);
}
bool IsSpecialJob(int job) {
  return job == CNpc::kJobPortal || job == CNpc::kJobEmitter || job == CNpc::kJobArea ||
         job == CNpc::kJobHidden;
}

}  // namespace

CNpc::CNpc() {
  m_lastEffectTime = plat::TimeGetTime();
}

CNpc::~CNpc() {
  delete static_cast<CMercenaryAI*>(m_homunAi);
  delete static_cast<CMercenaryAI*>(m_mercAi);
  m_homunAi = m_mercAi = nullptr;
  ForgetGoneGauges();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    if (m_companionGauge) mgr->PostDestroyWindow(m_companionGauge);
    if (m_hpGauge) mgr->PostDestroyWindow(m_hpGauge);
  }
  m_companionGauge = nullptr;
  m_hpGauge = nullptr;
}

bool CNpc::IsAIRunning() const {
  return m_homunAi != nullptr;
}
bool CNpc::IsMercenaryAIRunning() const {
  return m_mercAi != nullptr;
}

void CNpc::ForgetGoneGauges() {
  if (m_companionGauge && !IsWindowListed(m_companionGauge)) m_companionGauge = nullptr;
  if (m_hpGauge && !IsWindowListed(m_hpGauge)) m_hpGauge = nullptr;
}

std::int64_t CNpc::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                           std::int64_t a3, std::int64_t a4) {
  if (message == kActorMsgStandNew) {
    const std::int64_t result = CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
    if (!a1) return result;
    const auto& r = *reinterpret_cast<const ActorStandRecord*>(a1);
    if (m_objectType >= 8 && m_objectType <= 10) m_ownerData = r.ownerValue;
    m_isVisible = (r.job != kJobPortal && r.job != kJobEmitter && r.job != kJobArea) ? 1 : 0;
    SetGuild(r.guildId, r.emblemVersion);
    return result;
  }
  if (message == kMsgGauge) {
    ShowGauge(a1, a2);
    return 0;
  }
  if (message == kMsgNpcAttachedGone && sender && sender == m_markEffect) {
    m_markEffect = nullptr;
    m_markType = IGameModeLink::kNoMark;
  }
  return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
}

void CNpc::ShowGauge(std::int64_t hp, std::int64_t maxHp) {
  ForgetGoneGauges();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  const auto id = static_cast<int>(m_actorId);
  if (g_clientState.IsMyCompanion(id)) {
    if (!m_companionGauge) {
      auto* gauge = new UIPlayerGage();
      gauge->Create(60, 9);
      mgr->AddWindowAtBottom(gauge);
      m_companionGauge = gauge;
    }
    const std::int32_t* values[4] = {nullptr, nullptr, nullptr, nullptr};
    if (m_objectType == 8) {
      const HomunValues& h = g_clientState.m_homunValues;
      values[0] = &h.hp, values[1] = &h.maxHp, values[2] = &h.sp, values[3] = &h.maxSp;
    } else if (m_objectType == 9) {
      const MercValues& m = g_clientState.m_mercValues;
      values[0] = &m.hp, values[1] = &m.maxHp, values[2] = &m.sp, values[3] = &m.maxSp;
    } else if (m_objectType == 10) {
      const std::int32_t* c = g_clientState.m_companionValues;
      values[0] = &c[0], values[1] = &c[2], values[2] = &c[1], values[3] = &c[3];
    }
    m_companionGauge->SetHpPointers(values[0], values[1]);
    m_companionGauge->SetSpPointers(values[2], values[3]);
  } else {
    m_hpGauge = ShowHpGauge(m_hpGauge, hp, maxHp);
  }
  PlaceGauges(false);
}

void CNpc::PlaceGauges(bool scaled) {
  ForgetGoneGauges();
  float below = 12.0f * static_cast<float>(UiScreenHeight()) / 480.0f;
  if (scaled) below *= m_screenScale;
  const int x = m_screenX - 30;
  const int y = m_screenY + static_cast<int>(below);
  for (UIWindow* w : {static_cast<UIWindow*>(m_companionGauge), static_cast<UIWindow*>(m_hpGauge)}) {
    if (!w) continue;
    w->Move(x, y);
    if (scaled) w->Invalidate();
  }
}

void CNpc::ReportCell() {
  const int job = GetDisplayJob();
  if (job == kJobPortal || job == kJobArea || job == kJobHidden) return;
  CGameActor::ReportCell();
}

void CNpc::ClearReportedCell() {
  if (IsSpecialJob(GetDisplayJob())) return;
  CGameActor::ClearReportedCell();
}

void CNpc::SetJobAndSex(int job, int sex, int) {
  SetJob(job);
  SetSex(sex);
  m_paletteNum = 0;
}

void CNpc::SetBodySprite(int job) {
  m_shadowScale = g_clientState.GetJobSpriteScale(job);
  const char* name = g_clientState.GetJobName(job, m_sex);
  const std::string n = name ? name : "";
  std::string base;
  if (CClientState::IsNpcJob(job)) {
    base = "NPC\\" + n;
    m_npcJob = job;
  } else if (IsHumanBodyJob(job)) {
    base = "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\" + n;  // "인간족\몸통\"
  } else if (IsHomunSpriteJob(job)) {
    base = "homun\\" + n;
  } else {
    base = "\xB8\xF3\xBD\xBA\xC5\xCD\\" + n;  // "몬스터\"
  }
  LoadSprRes((base + ".spr").c_str());
  LoadActRes((base + ".act").c_str());
}

void CNpc::ProcessEffectEmitter() {
  const std::uint32_t now = plat::TimeGetTime();
  const std::int64_t period = static_cast<std::int64_t>(m_areaSpanX) * 1000;
  if (static_cast<std::int64_t>(static_cast<std::int32_t>(now - m_lastEffectTime)) < period) return;
  m_lastEffectTime = now;
  LaunchEffect(m_moveSpeed, 0.0f, 0.0f, 0.0f, 0);
}

bool CNpc::OnProcess() {
  if (!UpdateFade()) return false;
  const std::uint32_t now = plat::TimeGetTime();
  if (m_flashColor != kNoFlash && plat::ClockReached(now, m_flashTime + kFlashMs)) m_flashColor = kNoFlash;

  bool result = true;
  const int job = GetDisplayJob();
  switch (job) {
    case kJobPortal:
    case kJobHidden:
      break;
    case kJobEmitter:
      ProcessEffectEmitter();
      break;
    case kJobArea:
      PlayDelayedMessages();
      PlaceOverheadWindows();
      result = ProcessState();
      break;
    default:
      FreezeIfPetrified();
      ProcessOptionEffects();
      PlayDelayedMessages();
      if (m_color != 0xFFFFFFFFu) AddColor(8, 8, 8, 8);
      PlaceOverheadWindows();
      result = ProcessState();
      break;
  }
  if (m_actorKind != 100) PlayFrameSounds();
  StepAiHosts();
  PlaceGauges(true);
  UpdateCommandMarker();
  if (CClientState::IsNpcJob(job)) UpdateMark();
  PlayPendingSound();
  return result;
}

void CNpc::StepAiHosts() {
  const int id = static_cast<int>(m_actorId);
  struct Host {
    bool mine;
    void** slot;
    int index;
    const char* userPath;
    const char* path;
  } hosts[] = {
      {g_clientState.IsMyHomunculus(id), &m_homunAi, 0, "./AI/USER_AI/AI.lua", "./AI/AI.lua"},
      {g_clientState.IsMyMercenary(id), &m_mercAi, 1, "./AI/USER_AI/AI_M.lua", "./AI/AI_M.lua"},
  };
  for (Host& h : hosts) {
    if (!h.mine) continue;
    auto* host = static_cast<CMercenaryAI*>(*h.slot);
    if (!host) {
      *h.slot = new (std::nothrow) CMercenaryAI(h.index);
      continue;
    }
    if (host->IsLoaded()) {
      host->Step(m_actorId);
      continue;
    }
    const char* path = GameModeLink().UserAiEnabled(h.index) ? h.userPath : h.path;
    if (!host->MayLoad(path)) continue;
    host->Load(path);
    SendMsg(nullptr, kMsgGauge, 0, 0, 0, 0);
  }
}

void CNpc::UpdateCommandMarker() {
  const IGameModeLink::CompanionTarget homun = GameModeLink().GetCompanionTarget(0);
  const IGameModeLink::CompanionTarget merc = GameModeLink().GetCompanionTarget(1);
  const bool targeted =
      (homun.exists && homun.targetId == m_actorId) || (merc.exists && merc.targetId == m_actorId);
  SendMsg(nullptr, targeted ? kMsgTargetMarkerOn : kMsgTargetMarkerOff, 0, 0, 0, 0);
}

void CNpc::UpdateMark() {
  IGameModeLink::NpcMark mark;
  const bool has = GameModeLink().GetNpcMark(m_actorId, mark) && mark.type != IGameModeLink::kNoMark;
  if (!has) {
    if (m_markEffect) {
      CGameObject* old = m_markEffect;
      m_markEffect = nullptr;
      old->SendMsg(nullptr, kMsgNpcEndSprite, 0, 0, 0, 0);
    }
    m_markType = IGameModeLink::kNoMark;
    return;
  }
  if (m_markEffect && m_markType == mark.type && m_markValue == mark.value) return;
  // A type the mark sprites do not have shows nothing (and the table is asked again next tick).
  const int kind = mark.type + kMarkKindBase;
  if (kind < kFirstMarkKind || kind > kLastMarkKind) {
    if (m_markEffect) {
      CGameObject* old = m_markEffect;
      m_markEffect = nullptr;
      old->SendMsg(nullptr, kMsgNpcEndSprite, 0, 0, 0, 0);
    }
    m_markType = IGameModeLink::kNoMark;
    return;
  }
  if (m_markEffect) {
    CGameObject* old = m_markEffect;
    m_markEffect = nullptr;
    old->SendMsg(nullptr, kMsgNpcEndSprite, 0, 0, 0, 0);
  }
  CGameObject* sprite = GameModeLink().ShowSpriteEffect(kind, &m_pos, m_actorId, true);
  if (!sprite) {
    m_markType = IGameModeLink::kNoMark;
    return;
  }
  m_attached.push_back(sprite);
  sprite->SendMsg(this, kMsgNpcAttach, 0, 0, 0, 0);
  m_markEffect = sprite;
  m_markType = mark.type;
  m_markValue = mark.value;
}

void CNpc::SetState(int state, int flag) {
  if (state == -1) return;
  const int job = GetDisplayJob();
  const std::uint32_t now = plat::TimeGetTime();
  switch (job) {
    case kJobPortal:
      m_areaSpanX = std::max(m_areaSpanX, kPortalMinSpan);
      m_areaSpanY = std::max(m_areaSpanY, kPortalMinSpan);
      m_portalRect[0] = m_pos.x - static_cast<float>(m_areaSpanX / 2);
      m_portalRect[1] = m_pos.z - static_cast<float>(m_areaSpanY / 2);
      m_portalRect[2] = m_pos.x + static_cast<float>(m_areaSpanX / 2);
      m_portalRect[3] = m_pos.z + static_cast<float>(m_areaSpanY / 2);
      if (m_isBodyShown && !m_portalEffectStarted) {
        m_portalEffectStarted = 1;
        LaunchEffect(kPortalEffect, 0.0f, 0.0f, 0.0f, 0);
      }
      break;
    case kJobEmitter:
      m_pos.y -= static_cast<float>(m_areaSpanY) * 5.0f;
      break;
    case kJobArea:
      // Kept within the int's range: the span comes from the server.
      m_areaSpanX = static_cast<std::int32_t>(std::clamp<std::int64_t>(2LL * m_areaSpanX, 0, 1 << 20));
      m_areaSpanY = static_cast<std::int32_t>(std::clamp<std::int64_t>(2LL * m_areaSpanY, 0, 1 << 20));
      break;
    case kJobHidden:
      break;
    default:
      if (CClientState::IsNpcJob(job) && job != kJobWithMonsterStates) {
        CRenderObject::SetAction(0, 4, 0);
        ReportCell();
        break;
      }
      if (m_state == kActorHit) {
        m_pos.x = m_slideDestX;
        m_pos.z = m_slideDestZ;
      }
      if (!SetMonsterState(state, flag, job, now)) return;
      break;
  }
  m_curAction = m_baseAction + GetScreenDir(m_angle);
  m_state = state;
  m_motionStartTime = now;
}

bool CNpc::SetMonsterState(int state, int, int job, std::uint32_t now) {
  const bool human = IsHumanBodyJob(job);
  switch (state) {
    case kActorIdle:
      m_isFlat = 0;
      m_isPickable = 1;
      CRenderObject::SetAction(0, 4, 0);
      if (m_pickTag != 0) {
        static constexpr int kPerformanceActions[4] = {40, 48, 56, 64};
        static constexpr int kPerformanceSituations[4] = {7, 8, 9, 5};
        int action = 40, situation = -1;
        if (m_pickTag >= 1 && m_pickTag <= 4) {
          action = kPerformanceActions[m_pickTag - 1];
          situation = kPerformanceSituations[m_pickTag - 1];
        }
        CRenderObject::SetAction(action, 4, 1);
        const int level = CClientState::GetPetHungerLevel(g_clientState.m_petFullness);
        const std::int16_t* entry = situation >= 0 ? g_clientState.GetPetTalkEntry(job, situation, level)
                                                   : g_clientState.GetPetTalkEntry(job, 0, 0);
        if (g_clientState.IsMyPet(static_cast<int>(m_actorId)))
          GameModeLink().SendMsg(kMsgPetTalk, reinterpret_cast<std::intptr_t>(entry));
        m_pickTag = 0;
        m_motionFinished = 0;
        ReportCell();
      } else {
        if (m_state != kActorIdle) m_petIdleTime = now;
        for (int index : {0, 1})
          if (GameModeLink().GetCompanionTarget(index).movePending) GameModeLink().ClearCompanionMove(index);
        ReportCell();
      }
      return true;
    case kActorWalking:
      if (m_bodyState != 1 && m_bodyState != 2) m_motionFrozen = 0;
      CRenderObject::SetAction(8, human ? 6 : 4, 0);
      ClearReportedCell();
      return true;
    case kActorAttacking: {
      if (m_bodyState != 1 && m_bodyState != 2) m_motionFrozen = 0;
      int action = 16, motion = 4;
      if (m_objectType == 8) {
        if (job != 6052 && (StateRandom().Next() % 2) == 0) action = 48;
      } else if (human) {
        action = 80;
        motion = 3;
      }
      CRenderObject::SetAction(action, motion, 1);
      m_attackFrame = static_cast<float>(GetAttackFrame());
      ReportCell();
      LaunchRangedAttack(m_targetId, m_frameDelay * m_attackFrame);
      return true;
    }
    case kActorDead:
      m_fixedMotion.holdActive = m_fixedMotion.sequenceActive = 0;
      m_isStateLocked = 0;
      if (m_bodyState == 2) {
        SendMsg(this, kMsgNpcFrozenEndA, 0, 0, 0, 0);
        SendMsg(this, kMsgNpcFrozenEndB, 0, 0, 0, 0);
      }
      m_isFlat = 1;
      m_motionFrozen = 0;
      m_isPickable = 0;
      if (human)
        CRenderObject::SetAction(64, 4, 1);
      else
        CRenderObject::SetAction(32, 8, 1);
      ClearReportedCell();
      return true;
    case kActorHit:
      if (m_fixedMotion.holdActive || m_fixedMotion.sequenceActive || m_isStateLocked) return false;
      if (human) {
        CRenderObject::SetAction(48, 5, 1);
        return true;
      }
      if (m_baseAction < 40) {
        CRenderObject::SetAction(24, 4, 1);
        ReportCell();
        return true;
      }
      ProcessMotion();
      return false;
    case kActorAttackFromSit:
      if (m_objectType == 8 || m_objectType == 10)
        CRenderObject::SetAction(40, 4, 1);
      else if (m_objectType == 9)
        CRenderObject::SetAction(16, 4, 1);
      if (human) CRenderObject::SetAction(96, 6, 1);
      return true;
    case 10:
      if (m_bodyState == 2) {
        SendMsg(this, kMsgNpcFrozenEndA, 0, 0, 0, 0);
        SendMsg(this, kMsgNpcFrozenEndB, 0, 0, 0, 0);
      }
      m_isFlat = 0;
      m_motionFinished = 1;
      m_motionFrozen = 1;
      CRenderObject::SetAction(0, 8, 1);
      return true;
    default:
      return true;
  }
}

void CNpc::Render(const Matrix3x4& view) {
  const int job = GetDisplayJob();
  const auto project = [this, &view](float& sx, float& sy, float& rhw) {
    Vector3 viewPos;
    if (!ProjectBody(view, viewPos, sx, sy, rhw)) return false;
    const float s = g_renderer->ScaleByProjection(rhw);
    m_screenScale = SpriteScreenScale > 0.0f ? s / SpriteScreenScale : s;
    return true;
  };
  const auto pickBox = [this](float sx, float sy, float rhw, float halfW, float halfH) {
    const float w = halfW * g_renderer->GetProjectionFactor() * m_screenScale;
    const float h = halfH * g_renderer->GetProjectionFactorY() * m_screenScale;
    PickRect rect{static_cast<int>(sx - w), static_cast<int>(sy - h), static_cast<int>(sx + w),
                  static_cast<int>(sy + h), rhw};
    AddPickBox(rect, static_cast<int>(sx), static_cast<int>(sy));
  };
  switch (job) {
    case kJobPortal: {
      if (!m_isBodyShown) {
        ProjectBase(view);
        return;
      }
      float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
      if (!project(sx, sy, rhw)) return;
      pickBox(sx, sy, rhw, 50.0f, 50.0f);
      if (!GameModeLink().EffectsEnabled()) RenderShadow(view, 3.0f * m_scale);
      return;
    }
    case kJobEmitter:
    case kJobHidden:
      return;
    case kJobArea: {
      float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
      if (!project(sx, sy, rhw)) return;
      pickBox(sx, sy, rhw, static_cast<float>(m_areaSpanX / 2), static_cast<float>(m_areaSpanY / 2));
      return;
    }
    default:
      break;
  }
  const bool opaque = (m_color >> 24) == 0xFF;
  if (IsHumanBodyJob(job)) {
    if (!m_isVisible) return;
    if (opaque) RenderShadow(view, m_scale);
    if (m_isBodyShown)
      RenderMercenaryBody(view, job);
    else
      ProjectBase(view);
    return;
  }
  if (GameModeLink().HasStatus(184) && m_objectType == 5 && !(m_isVisible && m_isBodyShown)) {
    SetColor(-1, 0, 0, 0);
    RenderBody(view, IsMonsterJob(job) ? 1 : 0);
    return;
  }
  if (!m_isVisible) return;
  if (opaque) RenderShadow(view, m_scale);
  if (m_isBodyShown)
    RenderBody(view, IsMonsterJob(job) ? 1 : 0);
  else
    ProjectBase(view);
}
