// The actor message handler: one table from message id to family handler. Ids the actor does not
// answer (a non-zero high half, ids above kActorMsgLast, the ids of the effect owner and of the
// subclasses) go on to the effect owner unchanged.
#include <array>
#include <cstdint>
#include <limits>

#include "actor/ActorGlobals.h"
#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "core/SoundMgr.h"
#include "res/3dAttr.h"
#include "res/ResGlobals.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// The ids up to kActorMsgLast that the actor leaves to the classes below it (the effect owner) or
// above it (the player characters, the local player, the skill objects).
constexpr int kPassedOn[] = {1,   2,   8,   9,   10,  13,  14,  15,  16,  17,  18,  22,  23,  24,
                             25,  29,  30,  31,  34,  35,  40,  41,  42,  44,  45,  46,  47,  49,
                             50,  53,  60,  64,  65,  66,  77,  80,  84,  85,  86,  87,  90,  91,
                             100, 103, 104, 105, 106, 109, 112, 113, 114, 115, 116, 117, 119, 120,
                             121, 124, 136, 143, 145, 146, 147, 148, 149, 150, 151};

// Own messages of the status words (the attached sprites and looks answer them).
enum : int {
  kMsgSmoke = 63,
  kMsgHpGaugeOff = 35,
  kMsgCartOn = 51,
  kMsgCartOff = 52,
  kMsgFalconOn = 101,
  kMsgFalconOff = 102,
  kMsgMountOn = 137,
  kMsgMountOff = 138,
  kMsgLookOn = 105,
  kMsgLookOff = 106,
  kMsgLevelAura = 125,
  kMsgIceOn = 58,
  kMsgIceOff = 59,
  kMsgIceBurst = 62,
  kMsgCurseOn = 67,
  kMsgCurseOff = 68,
  kMsgSleepOn = 69,
  kMsgSleepOff = 70,
  kMsgStunOn = 71,
  kMsgStunOff = 72,
  kMsgSilenceOn = 73,
  kMsgSilenceOff = 74,
  kMsgHealth20On = 75,
  kMsgHealth20Off = 76,
  kMsgEffect790On = 139,
  kMsgEffect790Off = 140,
  kMsgEffectSent = 44,
};

// The option bits of the looks that reload a player character, in the order they are looked at.
constexpr int kLookBits[] = {19, 23, 24, 25, 26, 21, 22, 5, 15};

// Health state bits.
enum : std::uint32_t {
  kHealthPoison = 0x01,
  kHealthCurse = 0x02,
  kHealthSilence = 0x04,
  kHealthConfusion = 0x08,
  kHealthBlind = 0x10,
  kHealth20 = 0x20,
  kHealthHeavyPoison = 0x80,
};

bool Bit(std::uint32_t word, int n) {
  return ((word >> n) & 1u) != 0;
}
bool Changed(std::uint32_t before, std::uint32_t after, int n) {
  return Bit(before, n) != Bit(after, n);
}

// A value from a message as an int, kept within the int's range.
int AsInt(std::int64_t v) {
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

bool CGameActor::IsShownToPlayer() const {
  if (IsLocalPlayer()) return true;
  return !IsOptionHidden(m_option);
}

const std::array<CGameActor::MsgHandler, kActorMsgLast + 1>& CGameActor::MsgHandlers() {
  static const std::array<MsgHandler, kActorMsgLast + 1> table = [] {
    std::array<MsgHandler, kActorMsgLast + 1> t{};
    t.fill(&CGameActor::OnQuietMsg);
    for (int id : kPassedOn) t[static_cast<std::size_t>(id)] = nullptr;
    InstallAttachedHandlers(t);
    InstallCombatHandlers(t);
    InstallSkillHitHandlers(t);
    InstallStatusHandlers(t);
    t[kActorMsgMove] = &CGameActor::OnMove;
    t[kActorMsgStandKnown] = &CGameActor::OnStandKnown;
    t[kActorMsgStandNew] = &CGameActor::OnStandNew;
    t[kActorMsgMoveKnown] = t[kActorMsgMoveKnownPacked] = &CGameActor::OnMoveKnown;
    t[kActorMsgMoveNew] = t[kActorMsgMoveNewPacked] = &CGameActor::OnMoveNew;
    t[kActorMsgSlide] = &CGameActor::OnSlide;
    t[kActorMsgStatusWords] = &CGameActor::OnStatusWords;
    t[kActorMsgCellJump] = &CGameActor::OnCellJump;
    t[kActorMsgStandUp] = &CGameActor::OnStandUp;
    t[kActorMsgRemove] = &CGameActor::OnRemove;
    t[kActorMsgKnockBack] = &CGameActor::OnKnockBack;
    t[kMsgCastGaugeEnd] = &CGameActor::OnCastGaugeEnd;
    return t;
  }();
  return table;
}

std::int64_t CGameActor::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                 std::int64_t a3, std::int64_t a4) {
  const bool shown = IsShownToPlayer();
  if (message < 0 || message > kActorMsgLast)
    return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
  const MsgHandler handler = MsgHandlers()[static_cast<std::size_t>(message)];
  if (!handler) return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
  return (this->*handler)(MsgArgs{sender, static_cast<int>(message), a1, a2, a3, a4, shown});
}

std::int64_t CGameActor::OnQuietMsg(const MsgArgs&) {
  return 0;
}

// ---- Appear and move ----

void CGameActor::KeepOwnerValue(std::int32_t value) {
  if (m_objectType >= 8 && m_objectType <= 10) m_ownerData = value;
}

void CGameActor::PutOnCellCentre(int cellX, int cellY) {
  GameModeLink().CellToWorld(cellX, cellY, m_pos.x, m_pos.z);
  SetHeightFromGround();
}

void CGameActor::PlaceStanding(const ActorStandRecord& r) {
  PutOnCellCentre(r.cellX, r.cellY);
  m_angle = (static_cast<float>(r.direction) + 4.0f) * 45.0f;
  m_areaSpanX = r.areaX;
  m_areaSpanY = r.areaY;
  m_destCellX = r.cellX;
  m_destCellY = r.cellY;
  m_actorKind = r.appearType == 7 ? 100 : r.kind;
}

bool CGameActor::StartWalk(int startX, int startY, int startSubX, int startSubY, int destX, int destY,
                           int speed) {
  if (!PlanPath(startX, startY, startSubX, startSubY, destX, destY, speed)) return false;
  m_destCellX = destX;
  m_destCellY = destY;
  SetState(kActorWalking, 1);
  m_pathIndex = 0;
  return true;
}

std::int64_t CGameActor::OnMove(const MsgArgs& m) {
  if (!m.a1) return 0;
  const auto& r = *reinterpret_cast<const ActorMoveRecord*>(m.a1);
  m_pathStartTime = static_cast<std::uint32_t>(r.startTick);
  if (!StartWalk(r.startX, r.startY, r.startSubX, r.startSubY, r.destX, r.destY, m_moveSpeed))
    SetState(kActorIdle, 1);
  return 0;
}

std::int64_t CGameActor::OnStandKnown(const MsgArgs& m) {
  if (!m.a1) return 0;
  const auto& r = *reinterpret_cast<const ActorStandRecord*>(m.a1);
  KeepOwnerValue(r.ownerValue);
  PlaceStanding(r);
  SetStatusWords(r.bodyState, static_cast<std::uint32_t>(r.option), static_cast<std::uint32_t>(r.healthState),
                 0);
  SetState(kActorIdle, 1);
  SetGuild(r.guildId, r.emblemVersion);
  return 0;
}

std::int64_t CGameActor::OnStandNew(const MsgArgs& m) {
  if (!m.a1) return 0;
  // The record is the sender's: the mounted job and the rebuilt guild are written back for the
  // classes that read it after this one.
  auto& r = *reinterpret_cast<ActorStandRecord*>(m.a1);
  KeepOwnerValue(r.ownerValue);
  m_actorId = static_cast<std::uint32_t>(r.actorId);
  r.job = GetDisplayJobFor(r.job, static_cast<std::uint32_t>(r.option));
  SetJobAndSex(r.job, r.sex, 0);
  PlaceStanding(r);
  m_moveSpeed = r.speed;
  SetStatusWords(r.bodyState, static_cast<std::uint32_t>(r.option), static_cast<std::uint32_t>(r.healthState),
                 0);
  // The stance counts only while a replay plays back (state 6).
  if (ReplayLink().GetState() == ReplayState::kPlayStopped && r.stance == 1)
    SetState(kActorDead, 1);
  else if (ReplayLink().GetState() == ReplayState::kPlayStopped && r.stance == 2)
    SetState(kActorSitting, 1);
  else
    SetState(kActorIdle, 1);
  m_pickTag = r.pickTag;
  if (r.job == 722) {
    const std::uint32_t high = static_cast<std::uint32_t>(r.headTop) & 0xFFFFu;
    const std::uint32_t low = static_cast<std::uint32_t>(r.headMid) & 0xFFFFu;
    r.guildId = static_cast<std::int32_t>(high << 16 | low);
    r.emblemVersion = r.shield;
    SetGuild(r.guildId, r.emblemVersion);
  }
  SetMarkRecord(r.markRecord, r.markValue);
  if (m.a2 == 1) {
    m_color = 0x44FFFFFFu;
  } else if (m.a2 == 2) {
    if (!IsOptionHiddenBit6(static_cast<std::uint32_t>(r.option))) LaunchEffect(344, 0.0f, 0.0f, 0.0f, 0);
  }
  return 0;
}

std::int64_t CGameActor::OnMoveKnown(const MsgArgs& m) {
  if (!m.a1) return 0;
  auto& r = *reinterpret_cast<ActorMoveAppearRecord*>(m.a1);
  KeepOwnerValue(r.ownerValue);
  m_moveSpeed = r.speed;
  m_pathStartTime = static_cast<std::uint32_t>(r.startTick);
  r.job = GetDisplayJobFor(r.job, static_cast<std::uint32_t>(r.option));
  m_actorKind = r.appearType == 7 ? 100 : r.kind;
  SetJobAndSex(r.job, r.sex, 1);
  SetStatusWords(r.bodyState, static_cast<std::uint32_t>(r.option), static_cast<std::uint32_t>(r.healthState),
                 0);
  m_pickTag = r.pickTag;
  SetGuild(r.guildId, r.emblemVersion);
  SetMarkRecord(r.markRecord, r.markValue);
  StartWalk(r.startX, r.startY, r.startSubX, r.startSubY, r.destX, r.destY, r.speed);
  return 0;
}

std::int64_t CGameActor::OnMoveNew(const MsgArgs& m) {
  if (!m.a1) return 0;
  auto& r = *reinterpret_cast<ActorMoveAppearRecord*>(m.a1);
  KeepOwnerValue(r.ownerValue);
  m_actorId = static_cast<std::uint32_t>(r.actorId);
  r.job = GetDisplayJobFor(r.job, static_cast<std::uint32_t>(r.option));
  m_actorKind = r.appearType == 7 ? 100 : r.kind;
  SetJobAndSex(r.job, r.sex, 0);
  SetStatusWords(r.bodyState, static_cast<std::uint32_t>(r.option), static_cast<std::uint32_t>(r.healthState),
                 0);
  m_pickTag = r.pickTag;
  SetGuild(r.guildId, r.emblemVersion);
  SetMarkRecord(r.markRecord, r.markValue);
  m_moveSpeed = r.speed;
  m_pathStartTime = static_cast<std::uint32_t>(r.startTick);
  PlaceAtMoveStart(r);
  if (!StartWalk(r.startX, r.startY, r.startSubX, r.startSubY, r.destX, r.destY, r.speed))
    SetState(kActorIdle, 1);
  return 0;
}

std::int64_t CGameActor::OnSlide(const MsgArgs& m) {
  const int x = AsInt(m.a1), y = AsInt(m.a2), t = AsInt(m.a3);
  m_pathStartTime = g_clientState.GetTicksSinceStamp();
  int cellX = 0, cellY = 0, subX = 0, subY = 0;
  GameModeLink().WorldToCellFine(m_pos.x, m_pos.z, cellX, cellY, subX, subY);
  const int speed = t != 0 ? t : (m_specialWalk == 0 ? 2 : 55);
  const int flag = m.a4 == 0 ? 1 : 0;
  if (PlanPath(cellX, cellY, subX, subY, x, y, speed)) {
    m_destCellX = x;
    m_destCellY = y;
    PutOnCellCentre(x, y);
    ClearReportedCell();
    SetState(kActorWalking, flag);
    m_pathIndex = 0;
    if (t == 0) {
      m_faceLock = 1;
    } else {
      m_faceLock = 0;
      m_motionFrozen = 1;
    }
  } else {
    // The companions' move targets belong to their AI hosts, which clear them themselves.
    SetState(kActorIdle, flag);
  }
  return 0;
}

std::int64_t CGameActor::OnCellJump(const MsgArgs& m) {
  m_destCellX = AsInt(m.a1);
  m_destCellY = AsInt(m.a2);
  GameModeLink().CellToWorld(m_destCellX, m_destCellY, m_pos.x, m_pos.z);
  return 0;
}

std::int64_t CGameActor::OnStandUp(const MsgArgs&) {
  m_state = kActorIdle;  // past the dead state, which SetState keeps
  m_isFlat = 0;
  m_isPickable = 1;
  GameModeLink().SetItemUsePending(false);
  SetState(kActorIdle, 1);
  return 0;
}

std::int64_t CGameActor::OnRemove(const MsgArgs&) {
  BeginRemoval();
  return 0;
}

std::int64_t CGameActor::OnKnockBack(const MsgArgs& m) {
  if (CClientState::IsPlayerJob(GetDisplayJob())) {
    if (ISkillEffect* e = LaunchEffect(CAbleToMakeEffect::kPlayerOnlyEffect, 0.0f, 0.0f, 0.0f, 0))
      e->Object()->SendMsg(this, kMsgEffectSent, 65535, 243, 100, 0);
  }
  SendMsg(nullptr, kActorMsgSlide, m.a1, m.a2, 15, 0);
  CRenderObject::SetAction(m_baseAction, 6, 1);
  m_curFrame = 7;
  m_motionFrozen = 1;
  return 0;
}

// ---- Status words ----

std::int64_t CGameActor::OnStatusWords(const MsgArgs& m) {
  if (!m.a1) return 0;
  const auto& r = *reinterpret_cast<const StatusWordsRecord*>(m.a1);
  SetStatusWords(r.bodyState, static_cast<std::uint32_t>(r.option), static_cast<std::uint32_t>(r.healthState),
                 1);
  m_pickTag = r.pickTag;
  return 0;
}

void CGameActor::SendSelf(int message, std::int64_t a1) {
  SendMsg(nullptr, message, a1, 0, 0, 0);
}

void CGameActor::PlayStateSound(const char* wave) {
  IStateActor* player = GameModeLink().PlayerActor();
  CSoundMgr* sound = GetSoundMgr();
  if (!player || !sound) return;
  const Vector3 p = player->Position();
  sound->PlayWave(wave, m_pos.x - p.x, 0.0f, m_pos.z - p.z, 250, 40, 1.0f);
}

void CGameActor::RemoveAuraEffects() {
  m_auraLevel = 0;
  for (int id : {200, 976, 977, 978, 979}) SendMsg(this, CAbleToMakeEffect::kMsgStopEffect, id, 0, 0, 0);
  for (int id : {757, 880, 200, 397, 398, 362, 362, 201, 202})
    SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, id, 0, 0, 0);
}

void CGameActor::ShowEmblem() {
  if (!CClientState::IsGuildWarWorld()) return;
  if (ServiceType == 3 || ServiceType == 8 || ServiceType == 9) return;
  GameModeLink().AttachEmblemWnd(this, GetGuildId(), GetEmblemVersion());
}

void CGameActor::HideSteps() {
  if (m_countedStatus > 0) SendSelf(kMsgCartOff);
  if (IsOptionFalcon(m_option)) SendSelf(kMsgFalconOff);
  ForgetGoneWindows();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (m_emblemWnd && CClientState::IsGuildWarWorld()) {
    if (mgr) mgr->PostDestroyWindow(m_emblemWnd);
    m_emblemWnd = nullptr;
  }
  if (m_wordWnd) {
    if (mgr) mgr->PostDestroyWindow(m_wordWnd);
    m_wordWnd = nullptr;
  }
}

void CGameActor::ShowSteps() {
  if (m_countedStatus > 0) SendSelf(kMsgCartOn);
  if (IsOptionFalcon(m_option)) SendSelf(kMsgFalconOn);
  ShowEmblem();
  if (m_auraPending) SendSelf(kMsgLevelAura);
}

void CGameActor::SetStatusWords(int bodyState, std::uint32_t option, std::uint32_t health, int announce) {
  const int oldBody = m_bodyState;
  const std::uint32_t oldOption = m_option;
  m_bodyState = bodyState;
  m_option = option;
  m_healthState = health;
  const bool player = IsLocalPlayer();
  const bool seesHidden = g_clientState.IsAdminFor(7);
  IGameModeLink& mode = GameModeLink();

  if (OptionBit0Changed(oldOption, option) && IsOptionBit0(option)) PlayStateSound("effect\\EF_Sight.wav");
  if (OptionBit13Changed(oldOption, option) && IsOptionBit13(option)) PlayStateSound("effect\\EF_Sight.wav");

  if (IsOptionHiddenBit1Changed(oldOption, option)) {
    RemoveAuraEffects();
    if (IsOptionHiddenBit1(option)) {
      if (announce) {
        SendSelf(kMsgSmoke);
        if (GetDisplayJob() != 25) LaunchEffect(16, 0.0f, 0.0f, 0.0f, 0);
      }
      m_isBodyShown = 0;
      if (!player && !seesHidden) {
        m_hasShadow = 0;
        SendSelf(CAbleToMakeEffect::kMsgStopEffect, 159);
        SendSelf(kMsgHpGaugeOff);
      }
      HideSteps();
    } else {
      if (announce) {
        SendSelf(kMsgSmoke);
        mode.SetItemUsePending(false);
      }
      m_isBodyShown = 1;
      if (!player) m_hasShadow = 1;
      ShowSteps();
    }
  }

  if (IsOptionHiddenBit2Changed(oldOption, option)) {
    RemoveAuraEffects();
    if (IsOptionHiddenBit2(option)) {
      m_isVisible = 0;
      m_isBodyShown = 0;
      if (!player && !seesHidden) {
        m_hasShadow = 0;
        SendSelf(kMsgHpGaugeOff);
        SendSelf(CAbleToMakeEffect::kMsgStopEffect, 159);
      }
      HideSteps();
    } else {
      m_isVisible = 1;
      m_isBodyShown = 1;
      if (!player) m_hasShadow = 1;
      ShowSteps();
    }
  }

  if (IsOptionFalconChanged(oldOption, option))
    SendSelf(IsOptionFalcon(option) ? kMsgFalconOn : kMsgFalconOff);
  if (OptionBit20Changed(oldOption, option)) SendSelf(IsOptionBit20(option) ? kMsgMountOn : kMsgMountOff);
  for (int bit : kLookBits)
    if (Changed(oldOption, option, bit)) SendSelf(Bit(option, bit) ? kMsgLookOn : kMsgLookOff);

  if (OptionBit6Changed(oldOption, option)) {
    RemoveAuraEffects();
    if (IsOptionHiddenBit6(option)) {
      m_hasShadow = 0;
      m_isVisible = 0;
      SendSelf(CAbleToMakeEffect::kMsgStopEffect, 159);
      for (CGameObject* o : m_attached)
        if (auto* r = dynamic_cast<CRenderObject*>(o)) r->m_isVisible = player ? 1 : 0;
      HideSteps();
    } else {
      m_isVisible = 1;
      m_hasShadow = 1;
      for (CGameObject* o : m_attached)
        if (auto* r = dynamic_cast<CRenderObject*>(o)) r->m_isVisible = 1;
      ShowSteps();
    }
  }

  if (oldBody != bodyState) {
    switch (oldBody) {
      case 1:
        PlayStateSound("_stone_explosion.wav");
        mode.SetItemUsePending(false);
        break;
      case 2:
        SendSelf(kMsgIceOff);
        SendSelf(kMsgIceBurst);
        PlayStateSound("_frozen_explosion.wav");
        m_motionFinished = 1;
        m_motionFrozen = 0;
        m_colorLocked = 0;
        SetColor(-1, 255, 255, 255);
        mode.SetItemUsePending(false);
        break;
      case 3:
        SendSelf(kMsgStunOff);
        mode.SetItemUsePending(false);
        break;
      case 4:
        SendSelf(kMsgSleepOff);
        mode.SetItemUsePending(false);
        break;
      case 7:
        SendSelf(kMsgEffect790Off);
        break;
      default:
        break;
    }
    switch (bodyState) {
      case 1:
        m_motionFinished = m_motionFrozen = 1;
        m_colorLocked = 1;
        SetColor(-1, 64, 64, 64);
        break;
      case 2:
        SendSelf(kMsgIceOn);
        m_motionFinished = m_motionFrozen = 1;
        m_colorLocked = 1;
        SetColor(-1, 0, 128, 255);
        if (announce) PlayStateSound("_stonecurse.wav");
        break;
      case 3:
        SendSelf(kMsgStunOn);
        if (announce) PlayStateSound("_stun.wav");
        break;
      case 4:
        SendSelf(kMsgSleepOn);
        break;
      case 6:
        m_colorLocked = 1;
        SetColor(-1, 128, 128, 128);
        break;
      case 7:
        SendSelf(kMsgEffect790On);
        break;
      default:
        break;
    }
  }

  // The health state: tints, sprites and sounds (the alpha byte stays).
  if (health & (kHealthHeavyPoison | kHealthPoison)) {
    if (player) g_actorGlobals.PoisonEffectStarted = true;
    m_colorLocked = 1;
    SetColor(-1, 255, (health & kHealthHeavyPoison) ? 50 : 128, 255);
    if (announce) {
      PlayStateSound("_poison.wav");
      if (player && !HasEffect(335)) LaunchEffect(335, 0.0f, 0.0f, 0.0f, 0);
    }
  } else if (player) {
    if (g_actorGlobals.PoisonEffectStarted) SendSelf(CAbleToMakeEffect::kMsgStopEffect, 335);
    g_actorGlobals.PoisonEffectStarted = false;
  }
  if (health & kHealthCurse) {
    SendSelf(kMsgCurseOn);
    m_colorLocked = 1;
    SetColor(-1, 200, 50, 50);
    if (announce) PlayStateSound("_curse.wav");
  } else {
    SendSelf(kMsgCurseOff);
  }
  if (health & kHealthSilence) {
    if (announce) PlayStateSound("_silence.wav");
    SendSelf(kMsgSilenceOn);
  } else {
    SendSelf(kMsgSilenceOff);
  }
  SendSelf((health & kHealth20) ? kMsgHealth20On : kMsgHealth20Off);
  if ((health & kHealthConfusion) && announce) PlayStateSound("_confusion.wav");
  if (health & kHealthBlind) {
    if (player) g_actorGlobals.BlindEffectStarted = true;
    if (announce) {
      PlayStateSound("_blind.wav");
      if (player && !HasEffect(334)) LaunchEffect(334, 0.0f, 0.0f, 0.0f, 0);
    }
  } else if (player) {
    if (g_actorGlobals.BlindEffectStarted) SendSelf(CAbleToMakeEffect::kMsgStopEffect, 334);
    g_actorGlobals.BlindEffectStarted = false;
  }

  if (bodyState == 0) m_motionFrozen = 0;
  if (!(health & (kHealthPoison | kHealthCurse | kHealthHeavyPoison)) && bodyState != 1 && bodyState != 2 &&
      bodyState != 6) {
    m_colorLocked = 0;
    SetColor(-1, 255, 255, 255);
  }
  if (player && !GameModeLink().StatusesRestored()) RestoreStatusEffects();
}

// ---- Record steps both player characters take ----

void CGameActor::PlaceFromStandRecord(bool isNew, const ActorStandRecord& r) {
  if (isNew) {
    m_actorId = static_cast<std::uint32_t>(r.actorId);
    m_moveSpeed = r.speed;
  }
  PlaceStanding(r);
  m_actorKind = r.kind;  // a player character's kind is its hair style, whatever its appear type
}

void CGameActor::TakeStandStance(int stance) {
  if (stance == 1)
    SetState(kActorDead, 1);
  else if (stance == 2)
    SetState(kActorSitting, 1);
  else
    SetState(kActorIdle, 1);
}

void CGameActor::PlaceAtMoveStart(const ActorMoveAppearRecord& r) {
  GameModeLink().CellToWorld(r.startX, r.startY, m_pos.x, m_pos.z);
  const CWorld* world = GameModeLink().GetWorld();
  const float cell = world && world->attr ? static_cast<float>(world->attr->cellSize) : 5.0f;
  m_pos.x += cell / 16.0f * static_cast<float>(static_cast<std::int64_t>(r.startSubX) - 8);
  m_pos.z += cell / 16.0f * static_cast<float>(static_cast<std::int64_t>(r.startSubY) - 8);
  SetHeightFromGround();
}

void CGameActor::StartFromMoveRecord(bool isNew, const ActorMoveAppearRecord& r) {
  if (isNew) PlaceAtMoveStart(r);
  if (!StartWalk(r.startX, r.startY, r.startSubX, r.startSubY, r.destX, r.destY, r.speed) && isNew)
    SetState(kActorIdle, 1);
  EnsurePartyMarker(m_actorId);
}
