// The actor's construction, its view to the layers below, its jobs, look slots, guild, AI records and
// the small operations; the states and the walking are in GameActorStates.cpp.
#include "actor/GameActor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "actor/DisplayJob.h"
#include "core/LuaBridge.h"
#include "platform/api/Clock.h"
#include "render/SceneRenderer.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "world/ActorPickNode.h"
#include "world/View.h"
#include "world/World.h"

namespace {

// The motion time at which an attack plays at its own speed.
constexpr int kFullAttackMs = 432;

// -(camera heading) - angle brought into [0, 360); 0 when not a finite number.
float ScreenAngle(float heading, float angle) {
  float a = -heading - angle;
  if (!std::isfinite(a)) return 0.0f;
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

}  // namespace

CGameActor::CGameActor() {
  const std::uint32_t now = plat::TimeGetTime();
  m_frameDelay = 1.0f;
  m_hasShadow = 1;
  m_isPickable = 1;
  m_isVisible = 1;
  m_isScreenSpace = 0;
  m_motionFinished = 0;
  m_color = 0xFFFFFFFFu;
  m_lastServerTime = g_clientState.GetTicksSinceStamp();
  m_lastProcessTime = now;
  m_motionStartTime = now;
  m_castEndTime = now - 5000;
  m_castStartTime = now - 10000;
  SetFormFlag(0);
}

bool CGameActor::IsWindowListed(const UIWindow* window) {
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!window || !mgr) return false;
  const auto& list = mgr->Windows();
  return std::find(list.begin(), list.end(), window) != list.end();
}

void CGameActor::ForgetGoneWindows() {
  for (UIWindow** w : {&m_balloonWnd, &m_chatRoomTitleWnd, &m_shopTitleWnd, &m_castGaugeWnd,
                       &m_buyShopTitleWnd, &m_emblemWnd, &m_wordWnd})
    if (*w && !IsWindowListed(*w)) *w = nullptr;
}

CGameActor::~CGameActor() {
  // The windows over the actor go with it (those the window manager has not destroyed already).
  ForgetGoneWindows();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    for (UIWindow* w : {m_balloonWnd, m_chatRoomTitleWnd, m_shopTitleWnd, m_castGaugeWnd, m_buyShopTitleWnd})
      if (w) mgr->PostDestroyWindow(w);
  }
  m_balloonWnd = m_chatRoomTitleWnd = m_shopTitleWnd = m_castGaugeWnd = m_buyShopTitleWnd = nullptr;
  // Every attached object hears that its actor goes (message 49) and is forgotten.
  std::list<CGameObject*> attached;
  attached.swap(m_attached);
  m_attachedSlots.fill(nullptr);
  for (CGameObject* o : attached)
    if (o) o->SendMsg(this, kMsgActorGone, 0, 0, 0, 0);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
    if (m_emblemWnd && CClientState::IsGuildWarWorld()) mgr->PostDestroyWindow(m_emblemWnd);
    if (m_wordWnd) mgr->PostDestroyWindow(m_wordWnd);
  }
}

bool CGameActor::OnProcess() {
  PlayPendingSound();
  return true;
}

int CGameActor::GetScreenDir(float angle) {
  const CView* view = GameModeLink().GetView();
  if (!view) return 0;
  const float a = ScreenAngle(view->longitude, angle);
  const int j = GetDisplayJob();
  const int b = m_baseAction;
  const bool walkSet = b == 0 || b == 8 || b == 16;
  const bool centred = (CClientState::IsPlayerJob(j) && walkSet) || (j >= 46 && j <= 999 && b == 0) ||
                       (CClientState::IsCentredDirectionJob(j) && walkSet);
  if (centred) {
    if (a < 22.5f || a > 337.5f) return 0;
    return std::min(7, static_cast<int>((a + 22.5f) / 45.0f));
  }
  return std::min(7, static_cast<int>(a / 45.0f));
}

void CGameActor::SetAction(int action, int unused, int motionType) {
  CRenderObject::SetAction(action, unused, motionType);
  m_actionKind = action / 8;
  m_faceLock = 0;
  m_attackFrame = -1.0f;
}

// ---- Look slots the subclasses fill in ----

void CGameActor::ReportCell() {
  int x = 0, y = 0;
  GameModeLink().WorldToCell(m_pos.x, m_pos.z, x, y);
  GameModeLink().SendMsg(IGameModeLink::kMsgReportCell, m_actorId, x, y);
}
void CGameActor::ClearReportedCell() {
  GameModeLink().SendMsg(IGameModeLink::kMsgClearCell, m_actorId);
}
void CGameActor::SetJobAndSex(int, int, int) {}
void CGameActor::SetLook(int, int, int, int, int, int, int, int, int, int) {}
void CGameActor::SetLookPacked(int, int, int, int, int, int, int, int, int, std::uint32_t) {}
void CGameActor::SetBodySprite(int) {}
void CGameActor::SetHair(int) {}
void CGameActor::SetWeaponLook(int) {}
void CGameActor::SetWeapon(int) {}
void CGameActor::SetHeadgearBottom(int) {}
void CGameActor::SetHeadgearTop(int) {}
void CGameActor::SetHeadgearMid(int) {}
void CGameActor::SetShield(int) {}
void CGameActor::SetLookType9(int) {}
void CGameActor::UpdateImfName() {}
void CGameActor::UpdateHairPalette() {}
void CGameActor::UpdateBodyPalette() {}
void CGameActor::SetBodyPalette(int) {}
void CGameActor::SetHairColor(int) {}
int CGameActor::GetWeapon() const {
  return -1;
}
void CGameActor::SetMarkValue(int) {}
void CGameActor::SetMarkRecord(const void*, int) {}
void CGameActor::SetLookType12(int, int) {}
void CGameActor::SetFormFlag(int on) {
  m_formFlag = on;
}

// ---- Frames ----

void CGameActor::UpdateWalkFrame() {
  const CActRes* act = GetActRes();
  if (!act) return;
  const int count = act->GetFrameCount(m_curAction);
  if (count < 1 || !(m_frameDelay > 0.0f)) return;
  const double p = static_cast<double>(m_walkDistance) * 0.37 * 4.0 / m_frameDelay;
  if (!std::isfinite(p) || p < 0.0) return;
  m_curFrame = static_cast<int>(std::fmod(std::floor(p), static_cast<double>(count)));
}

int CGameActor::GetAttackFrame() const {
  return AttackFrameOf(m_curAction);
}

void CGameActor::LeaveCorpse() {
  const char* act = GetActName();
  const char* spr = GetSprName();
  GameModeLink().SpawnCorpse(m_pos, act ? act : "", spr ? spr : "", m_baseAction, m_curFrame, m_angle);
}

void CGameActor::SetAttackSpeed(int motionMs) {
  const float factor = static_cast<float>(std::clamp(motionMs, 0, kFullAttackMs)) / kFullAttackMs;
  // A motion time of 0 or less gives a factor that SetAction ignores (the delay stays as it was).
  m_speedFactor = m_attackSpeedFactor = factor;
}

// ---- Guild ----

void CGameActor::SetGuild(int guildId, int emblemVersion) {
  if (guildId <= 0) return;
  SetGuildId(guildId);
  const int j = GetDisplayJob();
  if (emblemVersion <= 0 && j != 722) return;
  if (!CClientState::IsPlayerJobId(j) && !CClientState::IsEmblemGuardianJob(j) && j != 722) return;
  m_emblemVersion = emblemVersion;
  const std::string file = g_clientState.MakeEmblemFileName(guildId, emblemVersion);
  if (!GetResourceCache().Exists(file.c_str()))
    GameModeLink().SendMsg(IGameModeLink::kMsgEmblemRequest, guildId);
}

// ---- AI records ----

AiCommand* CGameActor::GetAiMsg(int index) {
  return index == 0 || index == 1 ? &m_aiMsg[index * 2] : nullptr;
}
void CGameActor::SetAiMsg(const AiCommand& record, int index) {
  if (index == 0 || index == 1) m_aiMsg[index * 2] = record;
}
AiCommand* CGameActor::GetAiResMsg(int index) {
  return index == 0 || index == 1 ? &m_aiMsg[index * 2 + 1] : nullptr;
}
void CGameActor::SetAiResMsg(const AiCommand& record, int index) {
  if (index == 0 || index == 1) m_aiMsg[index * 2 + 1] = record;
}

// ---- Jobs ----

void CGameActor::SetJob(int job) {
  m_job = BaseJobOf(job);
  SetBodySprite(GetDisplayJob());
}

int CGameActor::GetDisplayJob() const {
  return DisplayJobOf(m_job, m_option);
}

int CGameActor::GetDisplayJobFor(int job, std::uint32_t option) {
  return MountedDisplayJob(job, option);
}

bool CGameActor::IsLocalPlayer() const {
  return m_actorId == static_cast<std::uint32_t>(g_clientState.m_accountId);
}

float CGameActor::GetHeadEffectOffset() const {
  const int j = GetDisplayJob();
  float offset = 0.0f;
  if (MountedHeadEffectOffset(j, offset)) return offset;
  if (!CClientState::IsPlayerJob(j) && !CClientState::IsNpcJob(j)) return 0.0f;
  if (!IsLocalPlayer()) return 0.0f;
  if (CClientState::IsBabyJob(j)) return m_formFlag ? 4.0f : -1.0f;
  return m_formFlag ? 6.0f : 0.0f;
}

int CGameActor::GetTransformJob() const {
  if (m_transformJobs[3] != -1) return m_transformJobs[3];
  // The local player's transforms are kept by the client state, so that they outlast the player's
  // actor when the map changes.
  if (IsLocalPlayer()) {
    const int kept = g_clientState.GetAppearanceOverride();
    if (kept != -1) return kept;
  }
  for (int kind : {2, 1, 0})
    if (m_transformJobs[kind] != -1) return m_transformJobs[kind];
  return -1;
}

void CGameActor::SetTransformJob(int job, int kind) {
  m_transformCap = 0;
  if (kind >= 0 && kind <= 2) {
    if (IsLocalPlayer())
      g_clientState.SetAppearanceOverride(job, kind);
    else
      m_transformJobs[kind] = job;
  }
  SetBodySprite(job > 0 ? job : GetDisplayJob());
  SetState(m_state, 1);
}

void CGameActor::SetTransformOverride(int job) {
  m_transformJobs[3] = job;
  m_transformCap = 0;
  SetBodySprite(job > 0 ? job : GetDisplayJob());
  SetState(m_state, 1);
}

void CGameActor::ClearTransforms() {
  std::fill(std::begin(m_transformJobs), std::end(m_transformJobs), -1);
  m_transformCap = 0;
}

void CGameActor::SetTransformCap(int value) {
  if (value <= 0 || value > m_transformCap) m_transformCap = value;
}

// ---- Small operations ----

int CGameActor::GetSkillVariant(int skillId) {
  if (skillId == 651) return 1;
  if (skillId == 665) return 2;
  return 0;
}

void CGameActor::ForgetAttached(const CGameObject* object) {
  for (CGameObject*& slot : m_attachedSlots)
    if (slot == object) slot = nullptr;
}

void CGameActor::BeginRemoval() {
  m_actorId = 0xFFFFFFFFu;
  m_auraLevel = 0;
  m_hasShadow = 0;
  m_fadeEndTime = plat::TimeGetTime() + kFadeMs;
  if (m_fadeEndTime == 0) m_fadeEndTime = 1;
}

CGameActor* CGameActor::FindActor(std::uint32_t id) const {
  const CWorld* world = GameModeLink().GetWorld();
  if (!world) return nullptr;
  return dynamic_cast<CGameActor*>(world->GetActorOrPlayer(id));
}

// ---- Pick box, location radius, pending sound ----

PickClass CGameActor::GetPickClass() const {
  const int job = GetDisplayJob();
  if (IsPlayerJob(job)) {
    if (CClientState::IsGuildWarWorld() && !IsLocalPlayer() && !g_clientState.IsOwnGuildId(m_guildId))
      return PickClass::kPlayerOtherGuild;
    return PickClass::kPlayer;
  }
  if (CClientState::IsNpcJob(job)) return PickClass::kNpc;
  if (IsMonsterJob(job)) return m_actorKind == 'd' ? PickClass::kMonsterKindD : PickClass::kMonster;
  if (CClientState::IsHomunOrMercJob(job)) return PickClass::kCompanion;
  return PickClass::kOther;
}

void CGameActor::AddPickBox(const PickRect& rect, int sx, int sy) {
  if (m_isPickable) {
    IGameModeLink& mode = GameModeLink();
    const bool agree = mode.PickPreference(IGameModeLink::kPickShiftHeld) ==
                       mode.PickPreference(IGameModeLink::kPickAimFriendly);
    const PickClass what = GetPickClass();
    // The smallest box: 40 pixels at the 640-pixel-wide reference screen, scaled with the screen.
    const float factor = g_renderer ? g_renderer->GetProjectionFactor() : 1.0f;
    const int minSize = static_cast<int>(factor * 40.0f);
    const std::uint32_t kind = what == PickClass::kMonsterKindD ? 3u
                               : what == PickClass::kCompanion  ? 4u
                                                                : 0u;
    g_actorPickRoot.Insert(std::make_unique<PickBox>(MakePickBox(
        rect, static_cast<float>(PickDepthBias(what, agree)), minSize, m_actorId,
        static_cast<std::uint32_t>(GetDisplayJob()), kind, static_cast<std::uint32_t>(m_pickTag))));
  }
  SetScreenPos(sx, sy);
}

int CGameActor::GetLocationRadius() const {
  CLuaBridge* lua = g_clientState.m_luaHost;
  int radius = 0;
  if (!lua || !lua->CallFunction("GetNpcLocationRadius", "d>d", GetDisplayJob(), &radius)) return 0;
  return radius;
}

void CGameActor::PlayPendingSound() {
  if (!m_hasPendingSound) return;
  m_hasPendingSound = 0;
  // The name is a fixed buffer a layer copies into: read no further than its end.
  if (m_pendingSound[0] == '\0' || !std::memchr(m_pendingSound, '\0', sizeof m_pendingSound)) return;
  PlayWaveFromHere(m_pendingSound);
}
