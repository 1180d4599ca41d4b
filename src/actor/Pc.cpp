// The player character: construction, its tick and states, its layer entries, the costume marker and
// the HP gauge over it.
#include "actor/Pc.h"

#include <algorithm>
#include <limits>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "platform/api/Clock.h"
#include "res/ActRes.h"
#include "res/ImfRes.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "state/StateRandom.h"
#include "ui/GameModeLink.h"
#include "ui/UIPcGage.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/View.h"

namespace {

// The sprite kind of the costume marker the game mode makes.
constexpr int kCostumeMarkerKind = 44;

// The operator sprites of yellow-name accounts: body (male, female), weapon (male, female); the special
// accounts' second set.
constexpr const char* kOperatorBody[2][2] = {
    // "인간족\몸통\남\운영자_남", "인간족\몸통\여\운영자_여"
    {"\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xB3\xB2\\\xBF\xEE\xBF\xB5\xC0\xDA_\xB3\xB2",
     "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xBF\xA9\\\xBF\xEE\xBF\xB5\xC0\xDA_\xBF\xA9"},
    // "인간족\몸통\남\운영자2_남", "인간족\몸통\여\운영자2_여"
    {"\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xB3\xB2\\\xBF\xEE\xBF\xB5\xC0\xDA"
     "2_\xB3\xB2",
     "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xBF\xA9\\\xBF\xEE\xBF\xB5\xC0\xDA"
     "2_\xBF\xA9"},
};
constexpr const char* kOperatorWeapon[2][2] = {
    // "인간족\운영자\운영자_남_검", "인간족\운영자\운영자_여_검"
    {"\xC0\xCE\xB0\xA3\xC1\xB7\\\xBF\xEE\xBF\xB5\xC0\xDA\\\xBF\xEE\xBF\xB5\xC0\xDA_\xB3\xB2_\xB0\xCB",
     "\xC0\xCE\xB0\xA3\xC1\xB7\\\xBF\xEE\xBF\xB5\xC0\xDA\\\xBF\xEE\xBF\xB5\xC0\xDA_\xBF\xA9_\xB0\xCB"},
    // "인간족\운영자\운영자2_남_검", "인간족\운영자\운영자2_여_검"
    {"\xC0\xCE\xB0\xA3\xC1\xB7\\\xBF\xEE\xBF\xB5\xC0\xDA\\\xBF\xEE\xBF\xB5\xC0\xDA"
     "2_\xB3\xB2_\xB0\xCB",
     "\xC0\xCE\xB0\xA3\xC1\xB7\\\xBF\xEE\xBF\xB5\xC0\xDA\\\xBF\xEE\xBF\xB5\xC0\xDA"
     "2_\xBF\xA9_\xB0\xCB"},
};

bool InLayers(int layer) {
  return layer >= 0 && layer < kPcLayerCount;
}

template <typename T>
T* TakeRes(const std::string& name) {
  if (name.empty()) return nullptr;
  return dynamic_cast<T*>(GetResourceCache().GetRes(name.c_str()));
}

}  // namespace

int CPc::s_headOffsetX = 0;
int CPc::s_headOffsetY = 0;

CPc::CPc() {
  m_guildId = 0;
  m_emblemVersion = 0;
  m_isPlayerChar = 1;
}

CPc::~CPc() {
  for (int l = 0; l < kPcLayerCount; ++l) {
    if (m_layerAct[l]) m_layerAct[l]->Unlock();
    if (m_layerSpr[l]) m_layerSpr[l]->Unlock();
    m_layerAct[l] = nullptr;
    m_layerSpr[l] = nullptr;
  }
  for (CRes* held :
       {static_cast<CRes*>(m_imfRes), static_cast<CRes*>(m_garmentAct), static_cast<CRes*>(m_garmentSpr)})
    if (held) held->Unlock();
  HideGauge();
}

// ---- Layers ----

CActRes* CPc::SetLayerAct(int layer, const std::string& name) {
  if (!InLayers(layer)) return nullptr;
  std::string n = name;
  const bool yellow = IsYellowNameAccount(m_actorId);
  if (yellow) {
    const int set = IsSpecialAccount(m_actorId) ? 1 : 0;
    const int sex = m_sex == 1 ? 0 : 1;
    if (layer == kPcLayerBody) n = std::string(kOperatorBody[set][sex]) + ".Act";
    if (layer == kPcLayerWeapon) n = std::string(kOperatorWeapon[set][sex]) + ".Act";
    if (layer == kPcLayerWeaponLight) n.clear();
  }
  if (m_layerAct[layer]) m_layerAct[layer]->Unlock();
  m_layerAct[layer] = TakeRes<CActRes>(n);
  if (m_layerAct[layer]) m_layerAct[layer]->Lock();
  m_layerActName[layer] = m_layerAct[layer] ? n : std::string();
  return m_layerAct[layer];
}

CSprRes* CPc::SetLayerSpr(int layer, const std::string& name) {
  if (!InLayers(layer)) return nullptr;
  std::string n = name;
  if (IsYellowNameAccount(m_actorId)) {
    const int set = IsSpecialAccount(m_actorId) ? 1 : 0;
    const int sex = m_sex == 1 ? 0 : 1;
    if (layer == kPcLayerBody) n = std::string(kOperatorBody[set][sex]) + ".Spr";
    if (layer == kPcLayerWeapon) n = std::string(kOperatorWeapon[set][sex]) + ".Spr";
    if (layer == kPcLayerWeaponLight) n.clear();
  }
  if (m_layerSpr[layer]) m_layerSpr[layer]->Unlock();
  m_layerSpr[layer] = TakeRes<CSprRes>(n);
  if (m_layerSpr[layer]) m_layerSpr[layer]->Lock();
  m_layerSprName[layer] = m_layerSpr[layer] ? n : std::string();
  return m_layerSpr[layer];
}

CActRes* CPc::GetLayerAct(int layer) const {
  return InLayers(layer) ? m_layerAct[layer] : nullptr;
}

CSprRes* CPc::GetLayerSpr(int layer) const {
  return InLayers(layer) ? m_layerSpr[layer] : nullptr;
}

std::vector<std::string> CPc::GetLayerActNames() const {
  return {m_layerActName.begin(), m_layerActName.end()};
}

std::vector<std::string> CPc::GetLayerSprNames() const {
  return {m_layerSprName.begin(), m_layerSprName.end()};
}

void CPc::CopyLayerActs(const std::vector<std::string>& names) {
  for (int l = 0; l < kPcLayerCount; ++l)
    SetLayerAct(l, static_cast<std::size_t>(l) < names.size() ? names[l] : std::string());
}

void CPc::CopyLayerSprs(const std::vector<std::string>& names) {
  for (int l = 0; l < kPcLayerCount; ++l)
    SetLayerSpr(l, static_cast<std::size_t>(l) < names.size() ? names[l] : std::string());
}

// ---- The costume marker and the gauge ----

void CPc::UpdateCostumeMarker(bool shows) {
  const bool hidden =
      IsOptionHiddenBit2(m_option) || IsOptionHiddenBit6(m_option) || IsOptionHiddenBit1(m_option);
  if (!hidden && shows) {
    if (!m_costumeMarker) {
      CGameObject* marker = GameModeLink().ShowSpriteEffect(kCostumeMarkerKind, &m_pos, m_actorId, true);
      if (marker) {
        m_attached.push_back(marker);
        marker->SendMsg(this, kMsgAttachedSprite, 0, 0, 0, 0);
        m_costumeMarker = marker;
      }
    }
    return;
  }
  if (m_costumeMarker) {
    CGameObject* marker = m_costumeMarker;
    m_costumeMarker = nullptr;
    ForgetAttached(marker);
    marker->SendMsg(this, kMsgEndSprite, 0, 0, 0, 0);
  }
}

void CPc::ForgetGoneGauge() {
  if (m_hpGauge && !IsWindowListed(m_hpGauge)) m_hpGauge = nullptr;
}

void CPc::ShowGauge(std::int64_t hp, std::int64_t maxHp) {
  ForgetGoneGauge();
  m_hpGauge = ShowHpGauge(m_hpGauge, hp, maxHp);
  if (!m_hpGauge) return;
  m_hpGauge->Move(m_screenX - 30, m_screenY + UiScreenHeight() * 12 / 480);
}

void CPc::HideGauge() {
  ForgetGoneGauge();
  if (!m_hpGauge) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(m_hpGauge);
  m_hpGauge = nullptr;
}

// ---- Tick ----

bool CPc::OnProcess() {
  TickPlayerOverhead(m_hpGauge);
  const bool result = ProcessState();
  PlayFrameSounds();
  PlayPendingSound();
  UpdateCostumeMarker(GetTransformJob() > 0);
  return result;
}

bool CPc::ProcessState() {
  return ProcessPlayerState(true);
}

// ---- States ----

int CPc::GetPcStateAction(int state) const {
  const int j = GetDisplayJob();
  switch (state) {
    case 0:
      return 32;
    case 6:
      return 16;
    case 8:
      return 96;
    case 7:
      if (j == 14 || j == 19 || j == 20 || j == 24 || j == 4037 || j == 4042 || j == 4043 ||
          (j >= 4046 && j <= 4048))
        return 32;
      if (j == 15 || j == 4016 || j == 4038 || j == 4070 || j == 4077) return m_sex == 1 ? 96 : 32;
      return 96;
    default:
      return 0;
  }
}

void CPc::SetState(int state, int flag) {
  if (m_state == kActorDead || m_isStateLocked || state == -1) return;
  if (m_state == kActorHit && flag == 1) {
    m_pos.x = m_slideDestX;
    m_pos.z = m_slideDestZ;
  }
  const int j = GetDisplayJob();
  const int b = GetTransformJob() > 0 ? GetTransformStateAction(state) : GetPcStateAction(state);
  const int previous = m_state;
  const auto shoot = [this] {
    // The delay comes from file values: it is held within the int range.
    const double delay = static_cast<double>(m_attackFrame) * static_cast<double>(m_frameDelay);
    GameModeLink().ShootArrowAtActor(
        m_pos, m_targetId,
        delay == delay ? static_cast<int>(std::clamp(delay, -2147483648.0, 2147483647.0)) : 0,
        GetDisplayJob());
    if (m_frameDelay > 0.0f) m_attackFrame += 8.0f / m_frameDelay;
  };
  switch (state) {
    case kActorIdle:
      CGameActor::SetState(kActorIdle, flag);
      if (j == 4047 && IsLocalPlayer()) {
        if (CView* view = GameModeLink().GetView(); view && view->requestedDistance > 400.0f)
          view->requestedDistance = 400.0f;
      }
      if (previous == kActorHit || previous == kActorAttacking || previous == 8 || m_pickTag != 0)
        SetAction(b, 4, 0);
      m_curFrame = m_headDir;
      GameModeLink().SetRequestWait(false);
      break;
    case kActorWalking:
      ReleaseStateMotion();
      m_headDir = 0;
      CGameActor::SetState(kActorWalking, flag);
      break;
    case kActorAttacking:
    case kActorAttacking2: {
      ReleaseStateMotion();
      bool alt = CClientState::UsesAltAttackMotion(j, m_sex, m_weapon);
      if (state == kActorAttacking && j >= 4046 && j <= 4048) alt = StateRandom().Next() % 10 < 7;
      CGameActor::SetState(alt ? kActorAttacking2 : kActorAttacking, flag);
      if (state == kActorAttacking) {
        const int t = m_weapon > 105 ? CClientState::GetWeaponTypeByItemId(m_weapon) : m_weapon;
        if (t == 11 || t == 75 || t == 76) shoot();
      } else if (m_weapon == 13 || m_weapon == 14) {
        shoot();
      }
      break;
    }
    case kActorSitting:
      ReportCell();
      SetAction(b, 4, 1);
      m_motionFinished = 1;
      m_curFrame = m_headDir;
      break;
    case kActorAttackFromSit:
      if (m_state == kActorSitting) return;
      SetAction(b, 6, 1);
      if (j == 4020 || j == 4021 || j == 4015 || j == 4066 || j == 4073 ||
          (m_sex == 1 && (j == 15 || j == 4016 || j == 4038 || j == 4070 || j == 4077))) {
        SetTicksPerFrame(4);
        PlayFixedMotion(96, 0, 0, 96, 0, true, 400, false);
      } else if (j == 25) {
        SetTicksPerFrame(4);
        PlayFixedMotion(96, 2, 5, 96, 5, true, 1000, false);
      } else if (j == 24) {
        SetTicksPerFrame(4);
        PlayFixedMotion(96, 0, 3, 96, 3, true, 1000, false);
      }
      m_attackFrame = 6.0f;
      break;
    case 8:
      ReportCell();
      SetAction(b, 6, 1);
      m_motionFinished = 1;
      break;
    default:
      CGameActor::SetState(state, flag);
      return;
  }
  // The shown action follows the action set, so that the facing drawn stays m_curAction less
  // m_baseAction.
  m_curAction = m_baseAction + GetScreenDir(m_angle);
  m_state = state == kActorAttacking && m_state == kActorAttacking2 ? kActorAttacking2 : state;
  m_motionStartTime = plat::TimeGetTime();
}

// ---- The player copies ----

void CPc::CopyLookFrom(const CPc& source) {
  m_isVisible = 1;
  m_hasShadow = 0;
  m_motionStartTime = plat::TimeGetTime();
  SetSex(source.m_sex);
  SetJob(source.GetDisplayJob());
  SetFormFlag(source.m_formFlag);
  SetTransformOverride(source.GetTransformJob());
  m_pos = source.m_pos;
  m_screenScale = source.m_screenScale;
  m_offsetX = source.m_offsetX;
  m_scale = source.m_scale;
  m_baseAction = source.m_baseAction;
  m_curAction = source.m_curAction;
  m_curFrame = source.m_curFrame;
  const char* act = source.GetActName();
  LoadActRes(act ? act : "");
  m_isScreenSpace = source.m_isScreenSpace;
  m_depthOffset = source.m_depthOffset;
  m_isFlat = source.m_isFlat;
  m_isFlashing = source.m_isFlashing;
  m_roll = source.m_roll;
  m_paletteNum = 0;
  m_hairColor = source.m_hairColor;
  m_option = source.m_option;
  m_hairPaletteName = source.m_hairPaletteName;
  CopyLayerSprs(source.GetLayerSprNames());
  CopyLayerActs(source.GetLayerActNames());
  m_imfName = source.m_imfName;
  m_guildId = source.GetGuildId();
  m_actorId = source.m_actorId;
}

bool CPc::CopyMessage(std::int64_t id, std::int64_t a1, std::int64_t a2, std::int64_t a3, bool reddish) {
  const auto byte = [](std::int64_t v) { return static_cast<int>(v & 0xFF); };
  switch (id) {
    case 0:
      if (reddish)
        SetColor(180, 255, 55, 55);
      else
        SetColor(180, byte(a1), byte(a2), byte(a3));
      m_alphaStep = 8u << 24;
      return true;
    case 1:
      m_color &= (static_cast<std::uint32_t>(a1 & 0xFF) << 24) | 0xFFFFFFu;
      m_alphaStep = static_cast<std::uint32_t>(a2 & 0xFF) << 24;
      return true;
    case 2:
      m_copyValue = static_cast<std::int32_t>(a1);
      return true;
    case 3:
      m_motionFrozen = 1;
      return true;
    default:
      return false;
  }
}

bool CPc::FadeStep() {
  if (m_color < m_alphaStep) return false;
  m_color -= m_alphaStep;
  return true;
}

void CPc::RenderCopy(const Matrix3x4& view, int weaponFlash) {
  if (IsOptionHiddenBit2(m_option) || IsOptionHiddenBit6(m_option) || IsOptionHiddenBit1(m_option)) return;
  if (!m_isVisible) {
    ProjectBase(view);
    return;
  }
  if (weaponFlash == 0 && ServiceType == 4 && IsAdminAccount(m_actorId) &&
      m_actorId != static_cast<std::uint32_t>(g_clientState.m_accountId))
    return;
  if (weaponFlash == 0 && m_state != kActorSitting && m_state != kActorDead) RenderShadow(view, m_scale);
  if (!m_isBodyShown) {
    ProjectBase(view);
    return;
  }
  if (weaponFlash == 0 && IsSpecialAccount(m_actorId))
    DrawBodyOnly(view);
  else
    DrawLayers(view, weaponFlash);
}
