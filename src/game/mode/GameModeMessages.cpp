// The game mode's message switch: every message goes through the one message table. Ids outside 1 to
// 296 and the base rows reach the mode base; rows of no family answer 0; rows whose family is not
// built yet answer 0 and are named once in the trace. Also the helpers the families share (sending a
// request, the drop test, the quest markers) and the messages that only read or set the mode's state.
#include <cstdio>
#include <string>

#include "actor/MousePointer.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "net/Connection.h"

namespace {

// The mouse pointer's message that the switch forwards its value to (message 5).
constexpr int kPointerMsgValue = 2;

}  // namespace

std::int64_t CGameMode::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                std::int64_t v4) {
  const GameMessageRow* row = GameModeMessageTable::Find(message);
  if (!row || row->family == MsgFamily::kBase) return CMode::SendMsg(message, v1, v2, v3, v4);
  if (row->family == MsgFamily::kNone) return 0;
  if (!row->handler) {
    if (!m_messagesSaid.test(static_cast<std::size_t>(message))) {
      m_messagesSaid.set(static_cast<std::size_t>(message));
      Trace("game message " + std::to_string(message) + " (" + MsgFamilyName(row->family) +
            ") not handled yet");
    }
    return 0;
  }
  const GameMessage args{message, {v1, v2, v3, v4}};
  return (this->*(row->handler))(args);
}

// ---- Sending requests ----

void CGameMode::SendFixedRequest(GameRequest& request) {
  SendRequestOfLength(request, CConnection::GetPacketSize(request.Id()));
}

void CGameMode::SendVariableRequest(GameRequest& request, int length) {
  request.U16(2, static_cast<std::uint32_t>(length));
  SendRequestOfLength(request, length);
}

void CGameMode::SendRequestOfLength(GameRequest& request, int length) {
  if (length < 2) length = 2;
  std::uint8_t* bytes = request.Data(static_cast<std::size_t>(length));
  if (TraceOn()) {
    char line[48];
    std::snprintf(line, sizeof line, "request 0x%04X (%d bytes)", request.Id(), length);
    Trace(line);
  }
  if (CConnection* connection = Connection()) connection->Send(length, bytes);
}

// ---- Shared helpers ----

bool CGameMode::IsDropAllowed() {
  if (m_worldClickLock) return false;
  IWindowMgrLink& windows = WindowMgrLink();
  for (int id : {kExchangeWnd, kEquipWnd, kItemStoreWnd, kTarvoComposeWnd}) {
    if (windows.IsWindowOpen(id)) return false;
  }
  return true;
}

CGameMode::QuestMarker* CGameMode::FindQuestMarker(std::uint32_t npcId) {
  const auto found = m_questMarkers.find(npcId);
  return found == m_questMarkers.end() ? nullptr : &found->second;
}

// ---- Messages of the mode's own state ----

std::int64_t CGameMode::MsgMousePointer(const GameMessage& message) {
  if (m_mousePointer) m_mousePointer->SendMsg(nullptr, kPointerMsgValue, message.v[0], 0, 0, 0);
  return 0;
}

std::int64_t CGameMode::MsgWorldName(const GameMessage&) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(m_worldName));
}

std::int64_t CGameMode::MsgAttackLock(const GameMessage& message) {
  m_attackLock = static_cast<std::int32_t>(message.v[0]);
  if (m_attackLock == 0) m_hoverPlayerId = m_hoverMonsterId = 0;
  return 0;
}

std::int64_t CGameMode::MsgInteractionMode(const GameMessage&) {
  return m_interactionMode;
}

std::int64_t CGameMode::MsgInteractionSkillLevel(const GameMessage&) {
  return m_interactionSkillLevel;
}
