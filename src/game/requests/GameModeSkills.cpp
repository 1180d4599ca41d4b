// The skill messages: a skill record chosen in a skill list or the shortcut bar (113) either uses a
// self skill at once or puts the mode into an interaction sub-mode (72) in which the next click sends
// the use request (69 on an actor, 70 and 131 on a cell); 71 leaves the sub-mode, 93 and 94 move the
// aimed level, 67 raises a skill, 257 sends request 0x0443 and 86 shouts a skill's name above an actor.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "actor/Player.h"
#include "core/CoreGlobals.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "state/SkillQueries.h"
#include "state/WordFilter.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "world/GameObject.h"
#include "world/World.h"

namespace {

enum : std::uint16_t {
  kReqUseSkill = 0x0438,
  kReqGroundSkill = 0x0366,
  kReqGroundSkillText = 0x0367,
  kReqRaiseSkill = 0x0112,
  kReqSkill20000 = 0x01E5,
  kReqSkill20001 = 0x01F9,
  kReqSkillValue = 0x0443,
};

// The messages the family sends itself.
constexpr int kSkillMsgUseOnActor = 69;
constexpr int kSkillMsgAim = 72;
constexpr int kSkillMsgRaiseLevel = 93;

// The target kinds of a skill record and the sub-modes they aim in.
struct SkillTargetKindMode {
  std::uint32_t kind;
  std::int32_t mode;
};
constexpr SkillTargetKindMode kSkillAimModes[] = {{1, 2}, {2, 1}, {16, 4}, {8, 3}, {32, 5}};
constexpr std::uint32_t kTargetSelf = 4;

// Skills with a use of their own.
constexpr std::int32_t kSkillTamingLure = 10000;
constexpr std::int32_t kSkill20000 = 20000;
constexpr std::int32_t kSkill20001 = 20001;
constexpr std::int32_t kSkillCollection = 40000;
constexpr std::int32_t kSkillCartChange = 154;
constexpr std::int32_t kCartChangeSp = 40;
constexpr int kSkillWndMsgTarget = 80;  // the target id to the taming and collection windows
constexpr int kSkillActorMsgText = 7;   // the actor's text balloon

// Texts and colours.
constexpr int kTextSkillBlocked = 1886;
constexpr int kTextOnMachine = 1462;
constexpr int kTextNoSp = 202;
constexpr int kTextNoCart = 660;
constexpr int kTextForbiddenWord = 50;
constexpr int kTextShout334 = 759;
constexpr std::uint32_t kSkillRefusalColour = 0x000000FF;
constexpr std::uint32_t kSkill20001Colour = 0x006E96FF;
constexpr int kSkillNoticeChannel = 10;
constexpr int kSkillPlainKind = 0;
constexpr char kSkill20001Text[] = "[ (val1 == 20001) ]";
// " ♡" in the Korean code page, after the partner's skill name on service type 0.
constexpr char kSkillShoutHeart[] = " \xA2\xBD";

// The replay's skill event: message 69 with the taming lure.
constexpr std::uint16_t kReplayEventSkill = 905;
constexpr std::uint16_t kReplaySkillEventLength = 22;

// 0x0367's text: at most this many bytes and a zero.
constexpr std::size_t kSkillTextBytes = 20;

bool IsSkillOfCompanion(std::int64_t skillId) {
  const int id = static_cast<int>(std::clamp<std::int64_t>(skillId, -1, 0x7FFFFFFF));
  return CClientState::IsHomunSkillId(id) || CClientState::IsMercSkillId(id);
}

std::uint32_t SkillValue32(std::int64_t value) {
  return static_cast<std::uint32_t>(value);
}

void SkillRefusal(int text, int kind) {
  WindowMgrLink().AddChatLine(GetMessageText(text), kSkillRefusalColour, kind);
}

// A ground skill's request up to its cell: level (0: the player's level of the skill), skill, x, y.
GameRequest GroundSkillRequest(std::uint16_t id, const IGameModeLink::GroundSkillUse& use) {
  std::int32_t level = use.level;
  if (level == 0) level = g_clientState.FindPlayerSkill(static_cast<std::uint32_t>(use.skillId)).level;
  GameRequest request(id, 10);
  request.U16(2, SkillValue32(level)).U16(4, SkillValue32(use.skillId));
  request.U16(6, SkillValue32(use.cellX)).U16(8, SkillValue32(use.cellY));
  return request;
}

}  // namespace

// ---- The local player's values these messages test ----

namespace {

CPlayer* SkillPlayer(CWorld* world) {
  return world ? dynamic_cast<CPlayer*>(world->player) : nullptr;
}

bool SkillActionBlocked(CWorld* world) {
  const CPlayer* player = SkillPlayer(world);
  return player && player->m_actionBlock != 0;
}

}  // namespace

// ---- Choosing and aiming ----

std::int64_t CGameMode::MsgChooseSkill(const GameMessage& message) {
  const SkillEntry* skill = message.Record<const SkillEntry>(0);
  if (ReplayPlayback || !skill) return 0;
  const std::int64_t level = message.v[1], companion = message.v[2];
  if (companion == 0 && SkillActionBlocked(m_world) && !IsSkillOfCompanion(skill->skillId)) {
    SkillRefusal(kTextSkillBlocked, kSkillPlainKind);
    return 0;
  }
  const std::int64_t record = message.v[0];
  for (const SkillTargetKindMode& aim : kSkillAimModes) {
    if (skill->targetType == aim.kind) return SendMsg(kSkillMsgAim, aim.mode, record, level);
  }
  if (skill->targetType != kTargetSelf) return 0;
  const int id = static_cast<int>(skill->skillId);
  const std::int32_t target = CClientState::IsHomunSkillId(id)  ? g_clientState.m_homunId
                              : CClientState::IsMercSkillId(id) ? g_clientState.m_mercId
                                                                : g_clientState.m_accountId;
  SendMsg(kSkillMsgUseOnActor, skill->skillId, static_cast<std::uint32_t>(target), level, companion);
  SendMsg(kSkillMsgAim, 0, record, level);
  return 0;
}

std::int64_t CGameMode::MsgAimSkill(const GameMessage& message) {
  IWindowMgrLink& windows = WindowMgrLink();
  if (windows.IsWindowOpen(kCollectionSystemWnd) || windows.IsWindowOpen(kMerchantItemMyShopWnd)) return 0;
  m_interactionMode = static_cast<std::int32_t>(message.v[0]);
  const SkillEntry* skill = message.Record<const SkillEntry>(1);
  if (!skill) return 0;
  const auto id = static_cast<std::int32_t>(skill->skillId);
  m_interactionSkillId = id;
  m_interactionSkillAux = skill->range;
  m_interactionSkillLevel = QueryIsLevelUseSkill(id) ? static_cast<std::int32_t>(message.v[2])
                                                     : g_clientState.GetSkillInfo(skill->skillId).level;
  g_aimFriendly = IsFriendlyTargetSkill(id) ? 1 : 0;
  return 0;
}

std::int64_t CGameMode::MsgLeaveAim(const GameMessage&) {
  m_interactionMode = m_interactionSkillId = m_interactionSkillLevel = 0;
  g_aimFriendly = 0;
  return 0;
}

std::int64_t CGameMode::MsgAimLevel(const GameMessage& message) {
  if (!QueryIsLevelUseSkill(m_interactionSkillId)) return 0;
  const SkillEntry learnt = g_clientState.FindPlayerSkill(static_cast<std::uint32_t>(m_interactionSkillId));
  if (learnt.skillId == 0) return 0;
  // The step comes from the caller: the sum is taken in 64 bits and clamped to the learnt level and 1.
  const std::int64_t by = std::clamp<std::int64_t>(message.v[0], -0x7FFFFFFF, 0x7FFFFFFF);
  const std::int64_t step = message.id == kSkillMsgRaiseLevel ? by : -by;
  std::int64_t level = std::min<std::int64_t>(std::int64_t{m_interactionSkillLevel} + step, learnt.level);
  level = std::max<std::int64_t>(level, 1);
  m_interactionSkillLevel = static_cast<std::int32_t>(level);
  return 0;
}

bool CGameMode::PickPreference(int index) {
  if (index == kPickAimFriendly) return g_aimFriendly != 0;
  if (index == kPickShiftHeld) return g_pickShiftHeld != 0;
  return IGameModeLink::PickPreference(index);
}

// ---- Using a skill ----

bool CGameMode::RecordSkillEvent(int message, std::int32_t skillId, std::uint32_t targetId,
                                 std::int32_t level) {
  if (message != kSkillMsgUseOnActor || skillId != kSkillTamingLure) return false;
  IReplayLink& replay = ReplayLink();
  if (replay.GetState() != ReplayState::kRecording) return false;
  GameRequest record(kReplayEventPacketId, kReplaySkillEventLength);
  record.U16(2, kReplayEventSkill).U16(4, kReplaySkillEventLength);
  record.U32(6, static_cast<std::uint32_t>(message)).U32(10, static_cast<std::uint32_t>(skillId));
  record.U32(14, targetId).U32(18, static_cast<std::uint32_t>(level));
  return replay.WriteRecord(kReplaySkillEventLength, record.Data(kReplaySkillEventLength),
                            RecordStamp::kElapsed, 0);
}

std::int64_t CGameMode::MsgSkillOnActor(const GameMessage& message) {
  IWindowMgrLink& windows = WindowMgrLink();
  if (windows.IsWindowOpen(kCollectionSystemWnd)) return 0;
  const std::int64_t skill = message.v[0], target = message.v[1], companion = message.v[3];
  std::int64_t level = message.v[2];
  if (companion == 0 && SkillActionBlocked(m_world) && !IsSkillOfCompanion(skill)) {
    SkillRefusal(kTextSkillBlocked, kSkillNoticeChannel);
    return 0;
  }
  RecordSkillEvent(kSkillMsgUseOnActor, static_cast<std::int32_t>(skill), SkillValue32(target),
                   static_cast<std::int32_t>(level));
  UIWindowMgr* manager = UIWindowMgr::GetInstance();
  switch (skill) {
    case kSkillTamingLure:
      if (target == g_clientState.m_petId) return 0;
      if (manager) manager->MakeWindow(kPetTamingDeceiveWnd);
      // The flag clear: the value is the id the window's click asks to catch.
      windows.SendToWindow(kPetTamingDeceiveWnd, kSkillWndMsgTarget, 0, target);
      return 0;
    case kSkill20000: {
      GameRequest request(kReqSkill20000, 6);
      request.U32(2, SkillValue32(target));
      SendFixedRequest(request);
      return 0;
    }
    case kSkill20001: {
      windows.AddChatLine(kSkill20001Text, kSkill20001Colour, kSkillPlainKind);
      GameRequest request(kReqSkill20001, 6);
      request.U32(2, SkillValue32(target));
      SendFixedRequest(request);
      return 0;
    }
    case kSkillCollection:
      if (target == g_clientState.m_charId) return 0;
      if (manager) manager->MakeWindow(kCollectionSystemWnd);
      windows.SendToWindow(kCollectionSystemWnd, kSkillWndMsgTarget, target);
      return 0;
    default:
      break;
  }
  if (windows.IsWindowOpen(kMerchantItemMyShopWnd)) return 0;
  if (level == 0) {
    const SkillEntry listed = g_clientState.GetSkillInfo(SkillValue32(skill));
    level = listed.skillId != 0 ? listed.level : g_clientState.FindExtraSkill(SkillValue32(skill)).level;
    if (level < 0) level = 0;
  }
  const CPlayer* player = SkillPlayer(m_world);
  if (!IsSkillOfCompanion(skill) && player && player->m_state == kActorSitting) return 0;
  if (windows.IsWindowOpen(kChatRoomWnd)) return 0;
  if (skill == kSkillCartChange) {
    if (player && IsOptionMadogear(player->m_option)) {
      SkillRefusal(kTextOnMachine, kSkillNoticeChannel);
      return 0;
    }
    if (g_clientState.m_sp < kCartChangeSp) {
      SkillRefusal(kTextNoSp, kSkillNoticeChannel);
      return 0;
    }
    if (g_clientState.m_cartState <= 0) {
      SkillRefusal(kTextNoCart, kSkillNoticeChannel);
      return 0;
    }
    if (manager) manager->MakeWindow(kSelectCartWnd);
  }
  GameRequest request(kReqUseSkill, 10);
  request.U16(2, SkillValue32(level)).U16(4, SkillValue32(skill)).U32(6, SkillValue32(target));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgSkillOnGround(const GameMessage& message) {
  const auto* use = message.Record<const GroundSkillUse>(0);
  if (!use) return 0;
  if (SkillActionBlocked(m_world) && !IsSkillOfCompanion(use->skillId)) {
    SkillRefusal(kTextSkillBlocked, kSkillPlainKind);
    return 0;
  }
  GameRequest request = GroundSkillRequest(kReqGroundSkill, *use);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgSkillTextOnGround(const GameMessage& message) {
  const auto* use = message.Record<const GroundSkillTextUse>(0);
  if (!use) return 0;
  // The field holds 20 bytes and a zero: the filter sees what would be sent. A longer text (the talkie
  // box takes up to 78 bytes) is cut before a double-byte character that would not fit whole.
  char text[kSkillTextBytes + 1] = {};
  if (use->text) {
    const std::string_view kept =
        WholeCharsPrefix(static_cast<unsigned>(ServiceCodePage), use->text, kSkillTextBytes);
    std::memcpy(text, kept.data(), kept.size());
  }
  if (g_wordFilter.ContainsWord(text)) {
    IWindowMgrLink& windows = WindowMgrLink();
    windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
    SkillRefusal(kTextForbiddenWord, kSkillPlainKind);
    return 0;
  }
  GameRequest request = GroundSkillRequest(kReqGroundSkillText, *use);
  request.Text(10, text, kSkillTextBytes + 1);
  SendFixedRequest(request);
  return 0;
}

// ---- Raising, the 0x0443 request and the shout ----

std::int64_t CGameMode::MsgRaiseSkill(const GameMessage& message) {
  m_skillUpPending = 1;
  GameRequest request(kReqRaiseSkill, 4);
  request.U16(2, SkillValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgSkillValueRequest(const GameMessage& message) {
  GameRequest request(kReqSkillValue, 8);
  request.U32(2, SkillValue32(message.v[1])).U16(6, SkillValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgSkillShout(const GameMessage& message) {
  m_lastSkillShoutTime = plat::TimeGetTime();
  const std::int64_t skill = message.v[0], actorId = message.v[2];
  auto* actor = message.Record<CGameObject>(1);
  if (skill < 0 || actorId < 0 || !actor) return 0;
  std::string text;
  switch (skill) {
    case 389:
    case 2290:
    case 2342:
    case 326:
    case 318:
    case 492:
      return 0;
    case 334:
    case 335:
      text = FindActorName(static_cast<int>(std::min<std::int64_t>(actorId, 0x7FFFFFFF))) + " !!  " +
             GetMessageText(kTextShout334);
      break;
    case 336:
      text = std::string(m_partnerName, strnlen(m_partnerName, sizeof m_partnerName)) + " !!  " +
             QuerySkillName(static_cast<std::int32_t>(skill));
      if (ServiceType == 0) text += kSkillShoutHeart;
      break;
    default:
      text = QuerySkillName(static_cast<std::int32_t>(std::min<std::int64_t>(skill, 0x7FFFFFFF))) + " !!";
      break;
  }
  actor->SendMsg(nullptr, kSkillActorMsgText, reinterpret_cast<std::intptr_t>(text.c_str()), 0, 0, 0);
  return 0;
}
