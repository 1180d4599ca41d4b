// What reaches the ground once no window, object or chosen target claimed the click: companion moves,
// ground skills, the ground cursor's tint (the hovered-cell mark the view draws), the held-button
// repeat, turning and walking; following another character; and the chores the input pass repeats on
// fixed intervals.
#include <cstdint>

#include "actor/GameActor.h"
#include "actor/Player.h"
#include "core/Mouse.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kGroundRepeatMs = 600;
constexpr std::uint32_t kGroundFollowOrderMs = 1000;
constexpr std::uint32_t kGroundFollowLostMs = 10000;
constexpr std::uint32_t kGroundEmblemRetryMs = 5000;
constexpr std::uint32_t kGroundRefreshFlushMs = 1000;
constexpr int kGroundMsgEmblem = 108;
// Ground cursor tints (ARGB) by the cell's walk type.
constexpr std::uint32_t kGroundTintBlocked = 0xFEFF0000u;
constexpr std::uint32_t kGroundTintType5 = 0xFEFFFF00u;
constexpr std::uint32_t kGroundTintOpen = 0x6600FFAAu;
constexpr std::int32_t kGroundAiMove = 1;
constexpr std::int32_t kGroundAiSkillOnGround = 8;

// A stamp older than `interval` ms (a signed difference, so the clock's wrap does not matter). A stamp
// of 0 was never set (a follow not yet ordered, a chore not yet run) and counts as long ago: compared
// as a difference it would look like the future once the clock passed half its range.
bool GroundIntervalPassed(std::uint32_t now, std::uint32_t stamp, std::uint32_t interval) {
  return stamp == 0 || static_cast<std::int32_t>(now - stamp) > static_cast<std::int32_t>(interval);
}

int GroundPlayerState(const CWorld* world) {
  const auto* player = world ? dynamic_cast<const CRenderObject*>(world->player) : nullptr;
  return player ? player->m_state : kActorIdle;
}

}  // namespace

bool CGameMode::PickCursorCell(int& cellX, int& cellY) {
  return PickGroundCell(cellX, cellY);
}

int CGameMode::ProcessGroundClick(int result) {
  // 1-2. Sub-modes that aim at actors, or no ground under the cursor.
  if (m_interactionMode == 2 || m_interactionMode == 3 || m_interactionMode == 4) return result;
  int x = 0, y = 0;
  if (!PickCursorCell(x, y)) return result;
  // 3. The companions first.
  if (CommandCompanionsOnGround(x, y, result)) return result;
  // 4. An aimed ground skill takes the left press.
  const int left = g_mouse.GetLButton();
  CGameObject* player = m_world ? m_world->player : nullptr;
  if (m_interactionMode == 1 && ButtonPressed(left) && (result == 0 || result == 2)) {
    SendActorMsg(player, CPlayer::kMsgSkillOnGround, m_interactionSkillId, x, y);
    SendActorMsg(player, CPlayer::kMsgSkillLevel, m_interactionSkillLevel);
    result = 1;
  }
  // 5.
  if (CtrlHeld() || m_serverWait || (result != 0 && result != 2) || m_dragObject.sourceWindow != 0)
    return result;
  // 6. The tinted ground cursor.
  if (g_clientState.m_isGroundCursorOn) {
    g_groundCursorX = x;
    g_groundCursorY = y;
    const int type = GetCellType(x, y);
    g_groundCursorColor = type == 1 ? kGroundTintBlocked : type == 5 ? kGroundTintType5 : kGroundTintOpen;
    g_groundCursorBlocked = type == 1 || type == 5 ? 1 : 0;
  }
  // 7. A held button repeats after 600 ms, and only after a release since the last attack click; a press
  //    a window took repeats nothing, though the pointer left the window or the window closed.
  const auto* me = dynamic_cast<const CPlayer*>(player);
  const bool approaching = me && me->m_followMode != CPlayer::kFollowNone;
  const std::uint32_t now = plat::TimeGetTime();
  bool act;
  if (!approaching && left == kMouseHeld)
    act = GroundIntervalPassed(now, m_lastGroundClickTime, kGroundRepeatMs) && m_clickRepeatAllowed &&
          !m_leftPressOnWindow;
  else
    act = ButtonPressed(left) && g_mouse.GetRButton() != kMouseHeld;
  if (!act) return result;
  m_lastGroundClickTime = now;
  // 8-9. Turn, or walk.
  const bool turn = ShiftHeld() || WindowMgrLink().IsWindowOpen(kChatRoomWnd) ||
                    GroundPlayerState(m_world) == kActorSitting;
  WalkOrTurnToward(x, y, turn);
  return result;
}

CellMarks CGameMode::GetCellMarks() {
  CellMarks marks;
  // A tint of 0 is the cursor's start value: no pass has given it a cell yet.
  marks.hoverHidden = g_clientState.m_isGroundCursorOn == 0 || g_groundCursorColor == 0;
  marks.hoverX = g_groundCursorX;
  marks.hoverY = g_groundCursorY;
  marks.hoverColour = g_groundCursorColor;
  return marks;
}

bool CGameMode::WalkOrTurnToward(int cellX, int cellY, bool turn) {
  CGameObject* player = m_world ? m_world->player : nullptr;
  if (turn) {
    SendActorMsg(player, CPlayer::kMsgTurnToCell, cellX, cellY);
    return true;
  }
  if (!IsCellReachable(cellX, cellY) && !FindNearestReachableCell(cellX, cellY)) return false;
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kMenuWnd);
  SendActorMsg(player, CPlayer::kMsgWalkTo, cellX, cellY);
  return true;
}

bool CGameMode::CommandCompanionsOnGround(int cellX, int cellY, int& result) {
  CClientState& state = g_clientState;
  const bool alt = AltHeld();
  // The homunculus answers the right button, the mercenary the left.
  const int buttons[2] = {g_mouse.GetRButton(), g_mouse.GetLButton()};
  for (int index = 0; index < 2; ++index) {
    if (!CompanionPresent(index) || !ButtonPressed(buttons[index])) continue;
    CompanionCommand& block = CompanionBlock(index);
    if (alt) {
      if (block.value1) {
        // The press already commanded the companion on an actor.
        block.value1 = 0;
      } else if (m_windowHasMouse) {
        // The press was a window's: the ground behind it is no target.
      } else if (ShiftHeld()) {
        GiveCompanionCommand(index, AiCommand{kGroundAiMove, {cellX, cellY, 0, 0, 0}}, true);
      } else {
        block.targetX = cellX;
        block.targetY = cellY;
        block.kind = 0;
        block.value2 = 0;
        GiveCompanionCommand(index, AiCommand{kGroundAiMove, {cellX, cellY, 0, 0, 0}}, false);
        block.pending = 1;
      }
      return true;
    }
    if (index == 0) {
      state.ClearHomunculusInfo();
      continue;
    }
    state.ClearMercenaryInfo();
    if (!m_windowHasMouse && m_interactionMode == 1 && CClientState::IsMercSkillId(m_interactionSkillId)) {
      const CRenderObject* merc = m_world ? dynamic_cast<const CRenderObject*>(
                                                m_world->GetActor(static_cast<std::uint32_t>(state.m_mercId)))
                                          : nullptr;
      const int mercState = merc ? merc->m_state : -1;
      if (mercState == 0 || mercState == 1 || mercState == 4)
        GiveCompanionCommand(1,
                             AiCommand{kGroundAiSkillOnGround,
                                       {cellX, cellY, m_interactionSkillLevel, m_interactionSkillId, 0}},
                             false);
      result = 1;
      return true;
    }
  }
  return false;
}

// ---- Following ----

void CGameMode::PollFollowTarget() {
  if (!g_followTargetId) return;
  if (g_mouse.GetLButton() != kMouseUp) {
    g_followTargetId = g_followOrderTime = g_followLostTime = 0;
    return;
  }
  const std::uint32_t now = plat::TimeGetTime();
  const CGameActor* target = FindInputActor(g_followTargetId);
  if (!target) {
    if (!g_followLostTime)
      g_followLostTime = now;
    else if (GroundIntervalPassed(now, g_followLostTime, kGroundFollowLostMs))
      g_followTargetId = g_followOrderTime = g_followLostTime = 0;
    return;
  }
  g_followLostTime = 0;
  if (!GroundIntervalPassed(now, g_followOrderTime, kGroundFollowOrderMs)) return;
  g_followOrderTime = now;
  int x = 0, y = 0;
  WorldToCell(target->m_pos.x, target->m_pos.z, x, y);
  const bool turn = WindowMgrLink().IsWindowOpen(kChatRoomWnd) || GroundPlayerState(m_world) == kActorSitting;
  WalkOrTurnToward(x, y, turn);
}

// ---- Timed chores ----

void CGameMode::ProcessTimedRequests() {
  const std::uint32_t now = plat::TimeGetTime();
  if (!m_emblemRequests.empty() && GroundIntervalPassed(now, m_lastEmblemRequestTime, kGroundEmblemRetryMs)) {
    m_lastEmblemRequestTime = now;
    SendMsg(kGroundMsgEmblem, m_emblemRequests.front());
  }
  if (GroundIntervalPassed(now, m_lastRefreshFlushTime, kGroundRefreshFlushMs)) {
    m_lastRefreshFlushTime = now;
    if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->FlushWindowRefreshes();
  }
}
