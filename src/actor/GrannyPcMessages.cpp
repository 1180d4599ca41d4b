// The 3D player character's messages: the look records of the player character (the packed ones read
// as the plain ones: the look through SetLook with the record's weapon and shield), the HP gauge, the
// head frame, the reload of the weapon look and the ranking values; every other id goes to the common
// actor handling.
#include <algorithm>

#include "actor/ActorMsg.h"
#include "actor/GrannyPc.h"
#include "actor/Pc.h"
#include "platform/api/Clock.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "state/StateGlobals.h"
#include "ui/GameModeLink.h"
#include "ui/UIPcGage.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/World.h"

namespace {

template <class Record>
const Record* RecordOf(std::int64_t a) {
  return reinterpret_cast<const Record*>(static_cast<std::intptr_t>(a));
}

}  // namespace

std::int64_t CGrannyPc::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                std::int64_t a3, std::int64_t a4) {
  switch (message) {
    case kActorMsgStandKnown:
    case kActorMsgStandNew:
    case CPc::kMsgStandNewPacked:
    case CPc::kMsgStandKnownPacked:
      if (const auto* r = RecordOf<ActorStandRecord>(a1))
        OnStandRecord(message == kActorMsgStandNew || message == CPc::kMsgStandNewPacked, *r, a2);
      return 0;
    case kActorMsgMoveKnown:
    case kActorMsgMoveNew:
    case kActorMsgMoveNewPacked:
    case kActorMsgMoveKnownPacked:
      if (const auto* r = RecordOf<ActorMoveAppearRecord>(a1)) {
        if (message == kActorMsgMoveNewPacked) {
          m_option = static_cast<std::uint32_t>(r->option);
          m_healthState = static_cast<std::uint32_t>(r->healthState);
          m_bodyState = r->bodyState;
        }
        OnMoveRecord(message == kActorMsgMoveNew || message == kActorMsgMoveNewPacked, *r);
      }
      return 0;
    case CPc::kMsgShowGauge:
      ShowGauge(a1, a2);
      return 0;
    case CPc::kMsgHideGauge:
      HideGauge();
      return 0;
    case CPc::kMsgIgnored:
      return 0;
    case CPc::kMsgHeadFrame:
      if (m_state == kActorIdle || m_state == kActorSitting) m_curFrame = static_cast<int>(a1);
      return 0;
    case CPc::kMsgReloadLookA:
    case CPc::kMsgReloadLookB:
      // The weapon look is set again whatever the weapon is.
      SetWeaponLook(GetWeapon());
      return 0;
    case CPc::kMsgRanking:
      m_ranking = static_cast<std::int32_t>(a2);
      m_rankingValue = static_cast<std::int32_t>(a1);
      return 0;
    default:  // 136 among them
      return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
}

template <class Record>
void CGrannyPc::ApplyRecordLook(const Record& r, int job, std::uint32_t option) {
  SetLook(job, r.sex, r.kind, r.weapon, r.headBottom, r.headTop, r.headMid, r.shield, r.appearType,
          r.bodyPalette);
  TakeRecordStatus(r, option);
}

void CGrannyPc::OnStandRecord(bool isNew, const ActorStandRecord& r, std::int64_t a2) {
  const auto option = static_cast<std::uint32_t>(r.option);
  PlaceFromStandRecord(isNew, r);
  m_headDir = r.headDir;
  ApplyRecordLook(r, GetDisplayJobFor(r.job, option), option);
  TakeStandStance(r.stance);
  if (isNew) {
    if (a2 == 2 && !IsOptionHiddenBit6(option)) LaunchEffect(CPc::kAppearEffect, 0.0f, 0.0f, 0.0f, 0);
    EnsurePartyMarker(m_actorId);
  }
}

void CGrannyPc::OnMoveRecord(bool isNew, const ActorMoveAppearRecord& r) {
  const auto option = static_cast<std::uint32_t>(r.option);
  m_actorId = static_cast<std::uint32_t>(r.actorId);
  m_moveSpeed = r.speed;
  m_pathStartTime = static_cast<std::uint32_t>(r.startTick);
  m_headDir = 0;
  ApplyRecordLook(r, GetDisplayJobFor(r.job, option), option);
  StartFromMoveRecord(isNew, r);
}

// ---- The HP gauge ----

void CGrannyPc::ForgetGoneGauge() {
  if (m_hpGauge && !IsWindowListed(m_hpGauge)) m_hpGauge = nullptr;
}

void CGrannyPc::ShowGauge(std::int64_t hp, std::int64_t maxHp) {
  ForgetGoneGauge();
  m_hpGauge = ShowHpGauge(m_hpGauge, hp, maxHp);
  if (m_hpGauge) m_hpGauge->Move(m_screenX - 30, m_screenY + UiScreenHeight() * 12 / 480);
}

void CGrannyPc::HideGauge() {
  ForgetGoneGauge();
  if (!m_hpGauge) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(m_hpGauge);
  m_hpGauge = nullptr;
}

// ---- Look values ----

void CGrannyPc::SetLookPacked(int job, int sex, int hair, int weaponAndShield, int headBottom, int headTop,
                              int headMid, int hairColour, int bodyPalette, std::uint32_t) {
  SetLook(job, sex, hair, weaponAndShield, headBottom, headTop, headMid, m_shield, hairColour, bodyPalette);
}

void CGrannyPc::UpdateImfName() {
  m_imfName = g_clientState.GetImfName(GetDisplayJob(), m_sex);
}

void CGrannyPc::UpdateHairPalette() {
  if (m_hairColour != 0)
    m_hairPaletteName = g_clientState.GetHairPaletteName(m_hairStyle, GetDisplayJob(), m_sex, m_hairColour);
}

void CGrannyPc::SetMarkValue(int value) {
  if (value < 0)
    SendMsg(this, CPc::kMsgMarkNegative, 34, 0, 0, 0);
  else
    SendMsg(this, CPc::kMsgMarkValue, 0, 0, 0, 0);
  m_markValue = value;
}

void CGrannyPc::SetMarkRecord(const void* record, int value) {
  SetMarkValue(value);
  m_markRecord = record;
}
