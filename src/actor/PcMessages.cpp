// The player character's messages: the standing and moving look records, the HP gauge, the head
// frame, the look reload and the ranking values; every other id goes to the common actor handling.
#include "actor/Pc.h"
#include "res/3dAttr.h"
#include "state/OptionBits.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

const ActorStandRecord* StandRecordOf(std::int64_t a) {
  return reinterpret_cast<const ActorStandRecord*>(static_cast<std::intptr_t>(a));
}
const ActorMoveAppearRecord* MoveRecordOf(std::int64_t a) {
  return reinterpret_cast<const ActorMoveAppearRecord*>(static_cast<std::intptr_t>(a));
}

}  // namespace

std::int64_t CPc::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                          std::int64_t a3, std::int64_t a4) {
  if (message < 0 || message > kActorMsgLast) return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  const int id = static_cast<int>(message);
  // The marker left the world (it ended itself): the pointer goes with it.
  if (id == kMsgAttachedGone && sender && sender == m_costumeMarker) m_costumeMarker = nullptr;
  switch (id) {
    case kActorMsgStandKnown:
    case kActorMsgStandNew:
    case kMsgStandNewPacked:
    case kMsgStandKnownPacked:
      if (const ActorStandRecord* r = StandRecordOf(a1)) OnStandLook(id, *r, a2);
      return 0;
    case kActorMsgMoveKnown:
    case kActorMsgMoveNew:
    case kActorMsgMoveNewPacked:
    case kActorMsgMoveKnownPacked:
      if (const ActorMoveAppearRecord* r = MoveRecordOf(a1)) OnMoveLook(id, *r);
      return 0;
    case kMsgShowGauge:
      ShowGauge(a1, a2);
      return 0;
    case kMsgHideGauge:
      HideGauge();
      return 0;
    case kMsgIgnored:
      return 0;
    case kMsgHeadFrame:
      if (m_state == kActorIdle || m_state == kActorSitting) m_curFrame = static_cast<int>(a1);
      return 0;
    case kMsgReloadLookA:
    case kMsgReloadLookB:
    case kMsgReloadLookC:
      ReloadLook();
      return 0;
    case kMsgRanking:
      m_ranking = static_cast<std::int32_t>(a2);
      m_rankingValue = static_cast<std::int32_t>(a1);
      return 0;
    default:
      return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
}

template <class Record>
void CPc::ApplyRecordLook(const Record& r, int job, std::uint32_t option, bool packed) {
  if (packed) {
    SetLookType12(r.garment, 0);
    SetLookPacked(job, r.sex, r.kind, r.weapon, r.headBottom, r.headTop, r.headMid, r.appearType,
                  r.bodyPalette, option);
  } else {
    SetLook(job, r.sex, r.kind, r.weapon, r.headBottom, r.headTop, r.headMid, r.shield, r.appearType,
            r.bodyPalette);
  }
  TakeRecordStatus(r, option);
}

void CPc::OnStandLook(int id, const ActorStandRecord& r, std::int64_t a2) {
  const bool isNew = id == kActorMsgStandNew || id == kMsgStandNewPacked;
  const bool packed = id == kMsgStandNewPacked || id == kMsgStandKnownPacked;
  const auto option = static_cast<std::uint32_t>(r.option);
  PlaceFromStandRecord(isNew, r);
  m_headDir = r.headDir;
  const int job = GetDisplayJobFor(r.job, option);
  // A player character's record carries its hair colour where other actors' carry the appear type.
  ApplyRecordLook(r, job, option, packed);
  if (id == kMsgStandKnownPacked) m_charId = r.ownerValue;
  TakeStandStance(r.stance);
  if (isNew) {
    if (a2 == 2 && !IsOptionHiddenBit6(option)) LaunchEffect(kAppearEffect, 0.0f, 0.0f, 0.0f, 0);
    EnsurePartyMarker(m_actorId);
    if (id == kMsgStandNewPacked) m_charId = r.ownerValue;
  }
}

void CPc::OnMoveLook(int id, const ActorMoveAppearRecord& r) {
  const bool isNew = id == kActorMsgMoveNew || id == kActorMsgMoveNewPacked;
  const bool packed = id == kActorMsgMoveNewPacked || id == kActorMsgMoveKnownPacked;
  const auto option = static_cast<std::uint32_t>(r.option);
  m_actorId = static_cast<std::uint32_t>(r.actorId);
  m_moveSpeed = r.speed;
  m_pathStartTime = static_cast<std::uint32_t>(r.startTick);
  m_headDir = 0;
  const int job = GetDisplayJobFor(r.job, option);
  ApplyRecordLook(r, job, option, packed);
  StartFromMoveRecord(isNew, r);
  m_charId = r.ownerValue;
}

void CPc::ReloadLook() {
  SetBodySprite(GetDisplayJob());
  UpdateImfName();
  const int w = GetWeapon();
  if (w >= 1 && w <= 104)
    SetWeaponLook(w);
  else
    SetWeapon(w);
  SetShield(m_shield);
  UpdateHairPalette();
  UpdateBodyPalette();
}
