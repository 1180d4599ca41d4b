// The messages that move the player's character, turn it, make it act, show an emotion, raise a status
// point, restart after death, quit, or leave the map for the character selection or the login mode.
#include <algorithm>
#include <cstdint>

#include "actor/Player.h"
#include "core/MsgStringTable.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "world/World.h"

namespace {

enum : std::uint16_t {
  kReqWalk = 0x035F,
  kReqTurn = 0x0361,
  kReqAction = 0x0437,
  kReqStopAttack = 0x0118,
  kReqEmotion = 0x00BF,
  kReqStatusRequest = 0x00BA,
  kReqRestart = 0x00B2,
  kReqQuit = 0x018A,
};
constexpr int kMsgBackToCharSelectId = 1;
constexpr int kMsgToLoginModeId = 141;
constexpr int kMsgQuitId = 128;
// Emotions 0 to 92 exist; one may follow another only after this long and once its balloon ended.
constexpr std::int64_t kEmotionCount = 93;
constexpr std::int32_t kEmotionSpacingMs = 2500;
// Actions the action-block value refuses (attack once, attack continuously) and its refusal text.
constexpr std::int64_t kActionAttackOnce = 0;
constexpr std::int64_t kActionAttackContinuously = 7;
constexpr int kTextActionBlocked = 1885;
// The most points one status raise asks for (its one-byte amount).
constexpr std::int64_t kStatusRaiseMost = 255;
constexpr std::uint32_t kMoveRefusalColour = 0x000000FF;
constexpr int kMoveChatKind = 0;

std::uint32_t MoveValue32(std::int64_t value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::int64_t CGameMode::MsgBackToCharSelect(const GameMessage&) {
  HandleConnectionMsg(kMsgBackToCharSelectId);
  return 0;
}

std::int64_t CGameMode::MsgToLoginMode(const GameMessage&) {
  HandleConnectionMsg(kMsgToLoginModeId);
  return 0;
}

std::int64_t CGameMode::MsgWalk(const GameMessage& message) {
  GameRequest request(kReqWalk, 5);
  std::uint8_t position[3];
  EncodePosition(static_cast<int>(message.v[0]), static_cast<int>(message.v[1]), 0, position);
  request.Bytes(2, position, sizeof position);
  if (g_pingDisplayOn) g_walkRequestTime = plat::TimeGetTime();
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgTurn(const GameMessage& message) {
  GameRequest request(kReqTurn, 5);
  request.U16(2, MoveValue32(message.v[1])).U8(4, MoveValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgAction(const GameMessage& message) {
  const std::int64_t action = message.v[0];
  const auto* player = m_world ? dynamic_cast<const CPlayer*>(m_world->player) : nullptr;
  if (player && player->m_actionBlock != 0 &&
      (action == kActionAttackOnce || action == kActionAttackContinuously)) {
    WindowMgrLink().AddChatLine(GetMessageText(kTextActionBlocked), kMoveRefusalColour, kMoveChatKind);
    return 0;
  }
  GameRequest request(kReqAction, 7);
  request.U32(2, MoveValue32(message.v[1])).U8(6, MoveValue32(action));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgStopAttack(const GameMessage&) {
  GameRequest request(kReqStopAttack);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgEmotion(const GameMessage& message) {
  const std::int64_t emotion = message.v[0];
  if (emotion < 0 || emotion >= kEmotionCount || m_emotionPending) return 0;
  const std::uint32_t now = plat::TimeGetTime();
  // A signed difference: the millisecond clock may wrap between two emotions.
  if (static_cast<std::int32_t>(now - m_lastEmotionTime) <= kEmotionSpacingMs) return 0;
  m_lastEmotionTime = now;
  m_emotionPending = 1;
  GameRequest request(kReqEmotion, 3);
  request.U8(2, MoveValue32(emotion));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgEmotionDone(const GameMessage&) {
  m_emotionPending = 0;
  return 0;
}

std::int64_t CGameMode::MsgStatusPoint(const GameMessage& message) {
  // The amount's field is one byte: a typed amount above it asks for the most the field holds, one
  // of nothing or less raises nothing (neither wraps into a raise of up to 255 points).
  const std::int64_t amount = std::min<std::int64_t>(message.v[1], kStatusRaiseMost);
  if (amount < 1 || m_statusPointPending || m_playerDead) return 0;
  m_statusPointPending = 1;
  GameRequest request(kReqStatusRaise, 5);
  request.U16(2, MoveValue32(message.v[0])).U8(4, MoveValue32(amount));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgStatusRequest(const GameMessage&) {
  if (m_statusPointPending || m_playerDead) return 0;
  m_statusPointPending = 1;
  GameRequest request(kReqStatusRequest);
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgRestart(const GameMessage& message) {
  GameRequest request(kReqRestart, 3);
  request.U8(2, MoveValue32(message.v[0]));
  SendFixedRequest(request);
  return 0;
}

std::int64_t CGameMode::MsgQuit(const GameMessage& message) {
  if (message.id != kMsgQuitId) return SendMsg(kMsgQuitId);
  GameRequest request(kReqQuit, 4);
  request.U16(2, 0);
  SendFixedRequest(request);
  return 0;
}
