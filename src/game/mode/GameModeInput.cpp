// World input: what the mouse means over the world once the windows had it. Each pass finds the object
// under the cursor, shows its cursor, and turns clicks into orders: attacks and skills on actors,
// talking to NPCs, picking up items, companion commands, skills on skill objects. Shift, Ctrl and Alt
// are read from the keyboard at the moment of each test.
#include <cstdint>
#include <cstring>

#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "actor/Npc.h"
#include "actor/Player.h"
#include "core/Mouse.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"
#include "ui/ReplayLink.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/ActorPickNode.h"
#include "world/World.h"

namespace {

// Cursor types.
constexpr int kInputCursorNormal = 0;
constexpr int kInputCursorNpc = 1;
constexpr int kInputCursorAttack = 5;
constexpr int kInputCursorWarp = 7;
constexpr int kInputCursorItem = 9;
constexpr int kInputCursorNoTarget = 10;
constexpr int kInputCursorTarget = 11;
// Kinds of pick records.
constexpr std::uint32_t kInputPickActor = 0;
constexpr std::uint32_t kInputPickItem = 1;
constexpr std::uint32_t kInputPickSkillObject = 2;
constexpr std::uint32_t kInputPickPet = 3;
constexpr std::uint32_t kInputPickCompanion = 4;
constexpr int kInputWarpJob = 45;
constexpr std::int32_t kInputPetHairStyle = 100;
constexpr std::uint8_t kInputPetObjectType = 7;
// Mode messages.
constexpr int kInputMsgMarker = 4;
constexpr int kInputMsgMarkerOff = 5;
constexpr int kInputMsgDropDragged = 17;
constexpr int kInputMsgEndDrag = 18;
constexpr int kInputMsgAttackLock = 26;
constexpr int kInputMsgLeaveAim = 71;
constexpr int kInputMsgLevelUp = 93;
constexpr int kInputMsgLevelDown = 94;
// The request that talks to an NPC.
constexpr std::uint16_t kInputReqNpcContact = 0x0090;
// Skills with rules of their own: one aimed at the own companions, two without the weight check's
// refusal (the first skips the check), and the range whose skill objects take no skill.
constexpr std::int32_t kInputSkillCompanionAim = 231;
constexpr std::int32_t kInputSkillNoWeightCheck = 10000;
constexpr std::int32_t kInputSkillWeightNoRefuse = 40000;
constexpr std::int32_t kInputSkillObjectSkillFirst = 215, kInputSkillObjectSkillLast = 218;
// Companion command records.
constexpr std::int32_t kInputAiAttack = 3;
constexpr std::int32_t kInputAiSkillOnActor = 7;
// The companion jobs a companion-aimed skill snaps to.
constexpr int kInputCompanionJobFirst = 6001, kInputCompanionJobLast = 6052;
constexpr std::uint32_t kInputServerWaitMs = 5000;

// Skill objects that take a click in every sub-mode.
bool InputIsUsableSkillObject(int job) {
  switch (job) {
    case 141:
    case 143:
    case 152:
    case 218:
    case 222:
    case 230:
      return true;
    default:
      return false;
  }
}

// Skill objects that show the attack cursor: those above, and on guild-war worlds more (which still
// take a click only in the skill-object sub-mode).
bool InputIsClickableSkillObject(int job) {
  if (InputIsUsableSkillObject(job)) return true;
  if (!CClientState::IsGuildWarWorld()) return false;
  return (job >= 143 && job <= 145) || (job >= 147 && job <= 153) || (job >= 190 && job <= 194) ||
         job == 203 || (job >= 210 && job <= 218) || (job >= 229 && job <= 233) || job == 240 || job == 264;
}

bool InputIsPet(const CGameActor& actor) {
  if (actor.m_objectType == kInputPetObjectType) return true;
  const auto* pc = dynamic_cast<const CPc*>(&actor);
  return pc && pc->m_hairStyle == kInputPetHairStyle;
}

std::uint32_t InputFloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

bool CGameMode::ButtonPressed(int state) {
  return state == kMousePressed || state == kMouseDoubleClick;
}

CompanionCommand& CGameMode::CompanionBlock(int index) {
  return index == 0 ? g_clientState.m_homunValues.command : g_clientState.m_mercValues.command;
}

bool CGameMode::CompanionPresent(int index) {
  return (index == 0 ? g_clientState.m_homunValues.present : g_clientState.m_mercValues.present) != 0;
}

bool CGameMode::ShiftHeld() {
  return plat::WindowPort().IsKeyDown(plat::kVkShift);
}
bool CGameMode::CtrlHeld() {
  return plat::WindowPort().IsKeyDown(plat::kVkControl);
}
bool CGameMode::AltHeld() {
  return plat::WindowPort().IsKeyDown(plat::kVkMenu);
}

CGameActor* CGameMode::FindInputActor(std::uint32_t id) const {
  return m_world ? dynamic_cast<CGameActor*>(m_world->GetActorOrPlayer(id)) : nullptr;
}

int CGameMode::WorldFlag(int index) const {
  return m_world ? m_world->GetMapFlag(index) : 0;
}

// ---- The pass ----

void CGameMode::ProcessInput() {
  // 1. The mouse; the windows route it first: 0 none under the cursor, 1 a window has it, 2 the window
  //    under the cursor lets world clicks through.
  g_mouse.Update();
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const int routed = windows ? windows->ProcessMouse() : 0;
  const int w = routed == 2 ? 0 : routed;
  m_windowHasMouse = w != 0;
  if (ButtonPressed(g_mouse.GetLButton())) m_leftPressOnWindow = m_windowHasMouse;
  // 2. The windows' own work, the hover texts, the camera, the wheel and the timed chores.
  if (windows) windows->ProcessWindows();
  UpdateHoverTexts();
  ProcessCameraDrag();
  ProcessMouseWheel(routed);
  ProcessTimedRequests();
  const int left = g_mouse.GetLButton();
  const int x = g_mouse.GetX(), y = g_mouse.GetY();
  // 3. While a skill is aimed the wheel changes its level, unless a shortcut already used this turn.
  if (m_interactionMode != 0) {
    if (!g_clientState.m_skipNextWheel) {
      if (g_mouse.GetWheel() > 0) SendMsg(kInputMsgLevelUp, 1);
      if (g_mouse.GetWheel() < 0) SendMsg(kInputMsgLevelDown, 1);
    }
    g_clientState.m_skipNextWheel = 0;
  }
  // 4. A released left button ends the player's press and drops what is dragged. The system hands the
  //    window the release of a press that began in it wherever the pointer is; released outside the
  //    client area, what is dragged lands nowhere (neither on the ground nor in a slot): the drag ends.
  if (left == kMouseReleased) {
    SendActorMsg(m_world ? m_world->player : nullptr, CPlayer::kMsgAttackReleased);
    if (x >= 0 && y >= 0 && x < UiScreenWidth() && y < UiScreenHeight())
      SendMsg(kInputMsgDropDragged, x, y);
    else if (m_dragObject.sourceWindow != 0)
      SendMsg(kInputMsgEndDrag);
    if (windows) windows->DeleteWindow(kMenuWnd);
    m_clickRepeatAllowed = 1;
  }
  // 5. The object under the cursor, picked with the Shift state the actors biased their boxes by.
  g_pickShiftHeld = ShiftHeld() ? 1 : 0;
  const PickBox* pick = g_actorPickRoot.Query(static_cast<float>(x), static_cast<float>(y));
  // 6. The popup menu of the picked object on a right release, when no window took the mouse, neither
  //    the trade nor the storage window is open, no replay plays back and neither the left button nor
  //    Shift is held; then snap and see-through.
  IWindowMgrLink& link = WindowMgrLink();
  if (pick && w == 0 && g_mouse.GetRButton() == kMouseReleased && left != kMouseHeld && !ShiftHeld() &&
      !link.IsWindowOpen(kExchangeWnd) && !link.IsWindowOpen(kItemStoreWnd) && !ReplayLink().IsPlayingBack())
    ShowPopupMenu(pick->id, pick->kind);
  UpdateSnapOffset(pick, w);
  UpdateSeeThrough();
  // 7. The world's clicks, unless the player is dead, a lock holds (a recharge gauge lets them through)
  //    or the exchange or storage window is open.
  const auto* player = m_world ? dynamic_cast<const CGameActor*>(m_world->player) : nullptr;
  const bool gauge = player && player->m_castGaugeWnd;
  int result = w;
  if (!m_playerDead && (!m_worldClickLock || gauge) && !link.IsWindowOpen(kExchangeWnd) &&
      !link.IsWindowOpen(kItemStoreWnd)) {
    result = ProcessGroundClick(ProcessPickedObject(w, pick));
    UpdateTargetMarker();
  } else if (pick && w == 0) {
    ShowNameBalloon(pick->id);
  }
  // 8. A left press leaves the sub-mode (its click was handled above) and drops an old server wait. The
  //    second press of a double click does not: a window's double click may just have aimed a skill.
  if (left == kMousePressed) {
    SendMsg(kInputMsgLeaveAim);
    const std::uint32_t now = plat::TimeGetTime();
    if (m_serverWait &&
        static_cast<std::int32_t>(now - m_serverWaitTime) > static_cast<std::int32_t>(kInputServerWaitMs))
      m_serverWait = 0;
    m_lastGroundClickTime = now;
  }
  // 9. The status tooltip at the cursor while the client state asks for it (not while a playback is at
  //    its start).
  if (g_clientState.m_isStatusTooltip && ReplayLink().GetState() != ReplayState::kPlayStopped)
    ShowStatusTooltip(x, y);
  // 10. The cursor when nothing claimed the mouse.
  if (result == 0) {
    if (m_interactionMode != 0)
      SetCursorType(kInputCursorNoTarget);
    else if (g_mouse.GetRButton() != kMouseHeld)
      SetCursorType(kInputCursorNormal);
  }
  // 11.
  m_lastMouseX = x;
  m_lastMouseY = y;
}

// ---- What lies under the cursor ----

int CGameMode::ProcessPickedObject(int windowResult, const PickBox* pick) {
  int result = windowResult;
  if (WindowMgrLink().IsWindowOpen(kCollectionSystemWnd) || m_interactionMode == 1) return windowResult;
  const int left = g_mouse.GetLButton();
  const bool moved = g_mouse.GetX() != m_lastMouseX || g_mouse.GetY() != m_lastMouseY;
  if (m_attackLock) {
    SetCursorType(kInputCursorAttack);
    if (m_continuousAttack) {
      if (ButtonPressed(left)) {
        SendMsg(kInputMsgAttackLock, 0);
      } else {
        SetCursorType(kInputCursorNormal);
        if (!pick) return windowResult;
        result = 0;
      }
    } else {
      if (left == kMouseHeld) return 1;
      if (!pick && !m_hoverPlayerId && !m_hoverMonsterId) m_attackLock = 0;
    }
  }
  if (!m_attackLock && !pick) {
    if (!m_continuousAttack && !ButtonPressed(left) && moved) m_hoverPlayerId = m_hoverMonsterId = 0;
    return windowResult;
  }
  // A press a window took is not the world's: the target hovered before a window came under the pointer
  // (it is still picked behind the window) gets no order from it.
  if (windowResult != 0 && (ButtonPressed(left) || ButtonPressed(g_mouse.GetRButton()))) return windowResult;
  if (!m_continuousAttack) {
    if (m_hoverMonsterId) {
      if (pick && pick->kind == kInputPickPet) {
        SetCursorType(kInputCursorNormal);
        return 0;
      }
      if (pick && pick->kind == kInputPickCompanion) {
        SetCursorType(kInputCursorNormal);
        ShowNameBalloon(pick->id);
        return ProcessPickedActor(pick, windowResult);
      }
      if (CGameActor* target = FindInputActor(m_hoverMonsterId)) {
        ProcessMonsterTarget(&result, pick, target);
        return result;
      }
      m_hoverMonsterId = 0;
      return windowResult;
    }
    if (m_hoverPlayerId) {
      if (CGameActor* target = FindInputActor(m_hoverPlayerId)) {
        ProcessPlayerTarget(&result, pick, target);
        return result;
      }
      m_hoverPlayerId = 0;
      return windowResult;
    }
  }
  if (pick && result == 0) {
    ShowNameBalloon(pick->id);
    return ProcessPickedActor(pick, 0);
  }
  return result;
}

int CGameMode::ProcessPickedActor(const PickBox* pick, int windowResult) {
  if (!pick) return windowResult;
  int result = windowResult;
  const std::uint32_t id = pick->id;
  const int job = static_cast<int>(pick->job);
  const bool self = id == static_cast<std::uint32_t>(g_clientState.m_accountId);
  CGameActor* target = FindInputActor(id);
  const bool alive = target && target->m_state != kActorDead;
  const int left = g_mouse.GetLButton(), right = g_mouse.GetRButton();
  const bool leftHeld = left == kMouseHeld;
  const bool shift = ShiftHeld();
  const bool aimed = AimsTargetSkill();
  const bool friendly = aimed && IsFriendlyTargetSkill(m_interactionSkillId);
  const bool noShift = g_clientState.m_isNoShift != 0;
  const bool pvp = WorldFlag(CWorld::kFlagMapMode) != 0;
  const bool guildBattle = WorldFlag(CWorld::kFlagGuildWar) != 0;
  const bool battle = g_clientState.m_battleFlag != 0;
  const bool npc = CClientState::IsNpcJob(job);
  const bool homunculus = CClientState::IsHomunculusJob(job);

  // The hover part (not over the player's own actor).
  if (!self) {
    switch (pick->kind) {
      case kInputPickActor:
        if (job == kInputWarpJob) {
          SetCursorType(kInputCursorWarp);
          result = 2;
        } else if (IsPlayerJob(job)) {
          if (target && alive && MayAttackActor(id, pick->extra, false, *target, false)) {
            SetCursorType(aimed ? kInputCursorTarget : kInputCursorAttack);
            m_hoverPlayerId = id;
            result = 1;
          } else {
            SetCursorType(aimed && alive ? kInputCursorNoTarget : kInputCursorNormal);
            result = 0;
            if (left == kMouseUp && !m_attackLock && !m_hoverMonsterId) m_hoverPlayerId = id;
          }
        } else if (npc) {
          SetCursorType(kInputCursorNpc);
          result = leftHeld ? 2 : 1;
        } else if (IsMonsterJob(job)) {
          bool allowed = aimed && friendly ? shift : !shift;
          if (noShift) allowed = true;
          if (m_clickRepeatAllowed) {
            if (allowed && aimed)
              SetCursorType(kInputCursorTarget);
            else if (allowed && !aimed && !(target && InputIsPet(*target)))
              SetCursorType(kInputCursorAttack);
            else
              SetCursorType(aimed ? kInputCursorNoTarget : kInputCursorNormal);
          }
          if (left == kMouseUp && !m_attackLock) m_hoverMonsterId = id;
          result = leftHeld || right == kMouseHeld ? 2 : 1;
        } else {
          result = 1;
        }
        break;
      case kInputPickItem:
        SetCursorType(kInputCursorItem);
        result = leftHeld ? 2 : 1;
        break;
      case kInputPickSkillObject:
        if (m_interactionMode == 5)
          SetCursorType(kInputCursorNoTarget);
        else
          SetCursorType(InputIsClickableSkillObject(job) ? kInputCursorAttack : kInputCursorNormal);
        result = leftHeld ? 2 : 1;
        break;
      case kInputPickPet:
        SetCursorType(kInputCursorNormal);
        result = 0;
        break;
      case kInputPickCompanion:
        if (!homunculus) {
          if (target && alive && MayAttackActor(id, pick->extra, true, *target, true)) {
            SetCursorType(aimed ? kInputCursorTarget : kInputCursorAttack);
            m_hoverPlayerId = id;
            result = 1;
          } else {
            SetCursorType(aimed && alive ? kInputCursorNoTarget : kInputCursorNormal);
            result = 0;
          }
        } else {
          SetCursorType(kInputCursorNormal);
          result = 0;
          bool enemy = (pvp || guildBattle || battle) && !g_clientState.IsMyHomunculus(static_cast<int>(id));
          if (enemy && guildBattle && target) {
            // On a guild-battle world the owner's side counts: the player's or his guild's is no enemy.
            const auto ownerId = static_cast<std::uint32_t>(target->m_ownerData);
            const CGameActor* owner = FindInputActor(ownerId);
            if (owner)
              enemy = owner->GetServerId() != static_cast<std::uint32_t>(g_clientState.m_accountId) &&
                      !g_clientState.IsOwnGuildId(owner->m_guildId);
            else if (ownerId == static_cast<std::uint32_t>(g_clientState.m_accountId))
              enemy = false;
          }
          if (m_interactionSkillId == kInputSkillCompanionAim || enemy) {
            result = 1;
            if (target && alive) {
              const bool own = g_clientState.IsMyHomunculus(static_cast<int>(id));
              SetCursorType((!pvp && !guildBattle) || own ? kInputCursorTarget : kInputCursorAttack);
              m_hoverMonsterId = id;
            }
          }
        }
        break;
      default:
        break;
    }
  }

  // The click part, on a left or a right press.
  const bool leftPress = ButtonPressed(left), rightPress = ButtonPressed(right);
  if (!leftPress && !rightPress) return result;
  switch (pick->kind) {
    case kInputPickActor:
      if (job == kInputWarpJob) break;
      if (npc) {
        const auto* me = m_world ? dynamic_cast<const CRenderObject*>(m_world->player) : nullptr;
        const int state = me ? me->m_state : kActorIdle;
        if ((state == kActorIdle || state == kActorSitting) && target) {
          int cx = 0, cy = 0;
          WorldToCell(target->m_pos.x, target->m_pos.z, cx, cy);
          SendActorMsg(m_world->player, CPlayer::kMsgTurnToCell, cx, cy);
          GameRequest request(kInputReqNpcContact, 7);
          request.U32(2, id).U8(6, 1);
          SendFixedRequest(request);
        }
      } else if (IsMonsterJob(job)) {
        bool allowed = !shift || (shift && friendly);
        if (noShift) allowed = true;
        if (CommandCompanionsOnActor(id, allowed)) break;
        if (leftPress && allowed && !AltHeld())
          GiveAttackOrder(id, kInputRememberBoth);
        else if (!m_continuousAttack && left == kMouseReleased)
          m_hoverMonsterId = 0;
      } else if (IsPlayerJob(job)) {
        const bool allowed = friendly ? !shift : shift;
        const bool open = pick->extra != 0 || pvp || battle;
        const std::int32_t skill = m_interactionSkillId;
        if ((allowed || open) && leftPress &&
            (CClientState::IsHomunSkillId(skill) || CClientState::IsMercSkillId(skill))) {
          // Only the companion's skill: Alt selects no target for the companions here.
          GiveCompanionSkillOnActor(id, true);
        } else if ((self && m_interactionMode != 4) || !(allowed || open)) {
          // Nothing: the player himself, or a target the test refuses.
        } else {
          GiveAttackOrder(id, kInputRememberBoth);
        }
      }
      break;
    case kInputPickItem:
      if (leftPress && m_interactionMode == 0)
        SendActorMsg(m_world ? m_world->player : nullptr, CPlayer::kMsgPickUpItem, id);
      break;
    case kInputPickSkillObject: {
      const bool skillTakes = !(m_interactionSkillId >= kInputSkillObjectSkillFirst &&
                                m_interactionSkillId <= kInputSkillObjectSkillLast);
      if ((InputIsUsableSkillObject(job) && skillTakes) ||
          (!InputIsUsableSkillObject(job) && m_interactionMode == 5)) {
        // The interaction record rides along by address: sub-mode, skill, its auxiliary value, level.
        const std::int32_t record[4] = {m_interactionMode, m_interactionSkillId, m_interactionSkillAux,
                                        m_interactionSkillLevel};
        SendActorMsg(m_world ? m_world->player : nullptr, CPlayer::kMsgSkillOnUnit, id,
                     static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(record)));
      }
      break;
    }
    case kInputPickPet:
      SetCursorType(kInputCursorNormal);
      result = 0;
      break;
    case kInputPickCompanion:
      SetCursorType(kInputCursorNormal);
      if (!homunculus) {
        bool allowed = friendly ? !shift : shift;
        if (pick->extra != 0 || pvp || guildBattle || battle) allowed = true;
        if (allowed && (!g_clientState.IsMyMercenary(static_cast<int>(id)) || m_interactionMode == 4)) {
          ClickActor(id, 1);
          result = 0;
        }
      } else {
        const bool enemy =
            (pvp || guildBattle || battle) && !g_clientState.IsMyHomunculus(static_cast<int>(id));
        if (m_interactionSkillId == kInputSkillCompanionAim || enemy) {
          if (enemy) SetCursorType(kInputCursorAttack);
          ClickActor(id, 1);
          m_continuousAttack = 0;
          result = 0;
        }
      }
      break;
    default:
      break;
  }
  return result;
}

// ---- Chosen targets ----

void CGameMode::ProcessMonsterTarget(int* result, const PickBox*, CGameActor* target) {
  if (!target) return;
  const bool shift = ShiftHeld();
  const bool aimed = AimsTargetSkill();
  bool allowed = !shift;
  if (aimed) {
    if (IsFriendlyTargetSkill(m_interactionSkillId)) allowed = shift;
    SetCursorType(kInputCursorTarget);
  } else if (InputIsPet(*target)) {
    SetCursorType(kInputCursorNormal);
  } else if (g_clientState.GetCurMapProperty8() || CClientState::IsGuildWarWorld()) {
    if (target->GetServerId() == static_cast<std::uint32_t>(g_clientState.m_accountId)) {
      SetCursorType(kInputCursorNormal);
      allowed = false;
    }
  } else {
    SetCursorType(kInputCursorAttack);
  }
  *result = 1;
  if (g_clientState.m_isNoShift) allowed = true;
  const int left = g_mouse.GetLButton();
  const std::uint32_t id = m_hoverMonsterId;
  if (!CommandCompanionsOnActor(id, allowed)) {
    if (ButtonPressed(left) && allowed && !AltHeld())
      GiveAttackOrder(id, kInputRememberBoth);
    else if (!m_continuousAttack && left == kMouseReleased)
      m_hoverMonsterId = 0;
  }
  const bool moved = g_mouse.GetX() != m_lastMouseX || g_mouse.GetY() != m_lastMouseY;
  if (moved && !m_continuousAttack && left == kMouseUp) m_hoverMonsterId = 0;
  if (target->m_state == kActorDead) m_hoverMonsterId = 0;
  ShowNameBalloon(target->GetServerId());
}

void CGameMode::ProcessPlayerTarget(int* result, const PickBox* pick, CGameActor* target) {
  if (!target) return;
  const std::uint32_t id = m_hoverPlayerId;
  // The record under the cursor is the target's when it is the one picked; else the target's own tag.
  const std::uint32_t pk =
      pick && pick->id == id ? pick->extra : static_cast<std::uint32_t>(target->m_pickTag);
  const bool mercenary = pick && pick->id == id && pick->kind == kInputPickCompanion;
  const bool allowed = MayAttackActor(id, pk, mercenary, *target, true);
  const bool alive = target->m_state != kActorDead;
  const bool aimed = AimsTargetSkill();
  if (allowed && alive) {
    SetCursorType(aimed ? kInputCursorTarget : kInputCursorAttack);
    *result = 1;
  } else {
    SetCursorType(aimed && alive ? kInputCursorNoTarget : kInputCursorNormal);
  }
  bool handled = false;
  if ((allowed || WorldFlag(CWorld::kFlagGuildWar)) && alive && !aimed)
    handled = CommandCompanionsOnActor(id, allowed);
  if (!handled && ButtonPressed(g_mouse.GetLButton()) && allowed && alive && !AltHeld())
    GiveAttackOrder(id, kInputRememberTarget);
  // Shift and a right press start following the target.
  if (ShiftHeld() && ButtonPressed(g_mouse.GetRButton()) && !IsOverweight()) {
    SendMsg(kInputMsgAttackLock, 1);
    g_followTargetId = id;
    m_clickRepeatAllowed = 0;
  }
  if (g_mouse.GetX() != m_lastMouseX || g_mouse.GetY() != m_lastMouseY) m_hoverPlayerId = 0;
  ShowNameBalloon(id);
}

bool CGameMode::MayAttackActor(std::uint32_t id, std::uint32_t pkByte, bool mercenary, CGameActor& target,
                               bool byOwner) {
  const CClientState& state = g_clientState;
  const auto self = static_cast<std::uint32_t>(state.m_accountId);
  const bool shift = ShiftHeld();
  const bool aimed = AimsTargetSkill();
  bool allowed = shift;
  if (aimed && IsFriendlyTargetSkill(m_interactionSkillId)) allowed = !shift;
  const bool pvp = WorldFlag(CWorld::kFlagMapMode) != 0;
  const bool guildBattle = WorldFlag(CWorld::kFlagGuildWar) != 0;
  const bool pvp2 = WorldFlag(CWorld::kFlagMode2) != 0;
  const bool battle = state.m_battleFlag != 0;
  const bool party = state.IsPartyMember(static_cast<std::int32_t>(id), true);
  if (mercenary) {
    if ((pvp || guildBattle || battle) && !state.IsMyMercenary(static_cast<int>(id))) allowed = true;
  } else if (state.GetCurMapProperty7()) {
    if (!party) allowed = true;
  } else if (state.GetCurMapProperty8()) {
    if (id != self) allowed = true;
  }
  if (guildBattle) {
    // The judged actor: the target, or a summoned actor's owner.
    bool judge = true;
    std::uint32_t judgedId = id;
    std::int32_t judgedGuild = target.m_guildId;
    if ((mercenary || byOwner) && target.m_objectType >= 8 && target.m_objectType <= 10) {
      judgedId = static_cast<std::uint32_t>(target.m_ownerData);
      if (const CGameActor* owner = FindInputActor(judgedId))
        judgedGuild = owner->m_guildId;
      else if (judgedId == self)
        judgedGuild = 0;
      else
        judge = false;
    }
    if (judge) {
      if (judgedId != self && !(judgedGuild > 0 && state.IsOwnGuildId(judgedGuild))) {
        allowed = true;
      } else {
        allowed = false;
        if (aimed)
          allowed = IsFriendlyTargetSkill(m_interactionSkillId) ||
                    ((shift || state.m_isNoShift) && IsFriendlyTargetSkillShift(m_interactionSkillId));
      }
    }
  } else if (!mercenary) {
    if ((pkByte != 0 || pvp || pvp2 || battle) && !party) allowed = true;
  }
  return allowed;
}

// ---- Orders ----

void CGameMode::GiveAttackOrder(std::uint32_t actorId, int remember) {
  SendMsg(kInputMsgAttackLock, 1);
  if (remember != kInputRememberNone) m_lastAttackTargetId = actorId;
  if (remember == kInputRememberBoth) m_hoverMonsterId = actorId;
  m_clickRepeatAllowed = 0;
  if (!CClientState::IsGuildWarWorld() && (CtrlHeld() || g_clientState.m_isNoCtrl == 1)) {
    ClickActor(actorId, 0);
    m_continuousAttack = 1;
  } else {
    ClickActor(actorId, 1);
    m_continuousAttack = 0;
  }
}

void CGameMode::ClickActor(std::uint32_t actorId, int once) {
  if (m_interactionSkillId != kInputSkillNoWeightCheck) {
    const bool overweight = IsOverweight();
    if (overweight && m_interactionSkillId != kInputSkillWeightNoRefuse) return;
  }
  CGameObject* player = m_world ? m_world->player : nullptr;
  if (m_interactionMode == 0) {
    SendActorMsg(player, CPlayer::kMsgAttackActor, actorId, once);
  } else if (AimsTargetSkill()) {
    SendActorMsg(player, CPlayer::kMsgSkillOnActor, actorId, m_interactionSkillId);
    SendActorMsg(player, CPlayer::kMsgSkillLevel, m_interactionSkillLevel);
  }
}

void CGameMode::ClickActorFromList(std::uint32_t actorId) {
  if (m_playerDead) return;
  if (!ButtonPressed(g_mouse.GetLButton()) || AltHeld()) return;
  const CClientState& state = g_clientState;
  const auto self = static_cast<std::uint32_t>(state.m_accountId);
  const bool shift = ShiftHeld();
  bool allowed = shift;
  if (AimsTargetSkill()) {
    if (IsFriendlyTargetSkill(m_interactionSkillId)) allowed = true;
    if (IsFriendlyTargetSkillShift(m_interactionSkillId) && (shift || state.m_isNoShift)) allowed = true;
  }
  if (WorldFlag(CWorld::kFlagMapMode) || WorldFlag(CWorld::kFlagMode2)) {
    if (!state.IsPartyMember(static_cast<std::int32_t>(actorId), true)) allowed = true;
  } else if (WorldFlag(CWorld::kFlagGuildWar)) {
    const CGameActor* target = FindInputActor(actorId);
    if (target && actorId != self && !(target->m_guildId > 0 && state.IsOwnGuildId(target->m_guildId)))
      allowed = true;
  }
  if (!allowed || (actorId == self && m_interactionMode != 4)) return;
  GiveAttackOrder(actorId, kInputRememberNone);
}

// ---- Companion commands on actors ----

void CGameMode::GiveCompanionCommand(int index, const AiCommand& command, bool reserved) {
  const CClientState& state = g_clientState;
  const auto id = static_cast<std::uint32_t>(index == 0 ? state.m_homunId : state.m_mercId);
  auto* companion = m_world ? dynamic_cast<CNpc*>(m_world->GetActor(id)) : nullptr;
  if (!companion) return;
  if (!(index == 0 ? companion->IsAIRunning() : companion->IsMercenaryAIRunning())) return;
  if (reserved)
    companion->SetAiResMsg(command, index);
  else
    companion->SetAiMsg(command, index);
}

bool CGameMode::CommandCompanionsOnActor(std::uint32_t actorId, bool allowed) {
  const bool alt = AltHeld(), shift = ShiftHeld();
  // The homunculus takes Alt with the right button, the mercenary Alt with the left.
  const int buttons[2] = {g_mouse.GetRButton(), g_mouse.GetLButton()};
  for (int index = 0; index < 2; ++index) {
    if (!CompanionPresent(index) || !alt || !ButtonPressed(buttons[index])) continue;
    CompanionCommand& block = CompanionBlock(index);
    if (shift) {
      GiveCompanionCommand(index, AiCommand{kInputAiAttack, {0, 0, 0, 0, static_cast<std::int32_t>(actorId)}},
                           true);
    } else if (block.value2 && static_cast<std::uint32_t>(block.kind) == actorId) {
      GiveCompanionCommand(index, AiCommand{kInputAiAttack, {0, 0, 0, 0, static_cast<std::int32_t>(actorId)}},
                           false);
      block.value2 = 0;
    } else {
      SetCursorType(kInputCursorTarget);
      block.kind = static_cast<std::int32_t>(actorId);
      block.targetX = block.targetY = 0;
      block.pending = 0;
      block.value2 = 1;
    }
    block.value1 = 1;  // the ground step of this pass leaves the press alone
  }
  return GiveCompanionSkillOnActor(actorId, allowed);
}

bool CGameMode::GiveCompanionSkillOnActor(std::uint32_t actorId, bool allowed) {
  if (!ButtonPressed(g_mouse.GetLButton())) return false;
  const std::int32_t skill = m_interactionSkillId;
  const AiCommand use{kInputAiSkillOnActor,
                      {0, 0, m_interactionSkillLevel, skill, static_cast<std::int32_t>(actorId)}};
  if (CClientState::IsHomunSkillId(skill)) {
    GiveCompanionCommand(0, use, false);
    return true;
  }
  if (CClientState::IsMercSkillId(skill) && allowed) {
    GiveCompanionCommand(1, use, false);
    return true;
  }
  return false;
}

// ---- Snap and the target marker ----

void CGameMode::UpdateSnapOffset(const PickBox* pick, int windowResult) {
  m_snapOffsetX = m_snapOffsetY = 0;
  if (windowResult || !pick) return;
  const CClientState& state = g_clientState;
  const bool monsterSnap =
      (AimsTargetSkill() ? state.m_monsterSnapOn_Skill : state.m_monsterSnapOn_NoSkill) != 0;
  const int job = static_cast<int>(pick->job);
  bool snap;
  if (m_interactionSkillId == kInputSkillCompanionAim)
    snap =
        pick->kind == kInputPickCompanion && job >= kInputCompanionJobFirst && job <= kInputCompanionJobLast;
  else
    snap = (monsterSnap && IsMonsterJob(job)) || (state.m_isItemSnap && pick->kind == kInputPickItem);
  if (!snap) return;
  m_snapOffsetX =
      static_cast<std::int32_t>((pick->left + pick->right) / 2.0f - static_cast<float>(g_mouse.GetX()));
  m_snapOffsetY =
      static_cast<std::int32_t>((pick->top + pick->bottom) / 2.0f - static_cast<float>(g_mouse.GetY()));
}

void CGameMode::UpdateTargetMarker() {
  const std::uint32_t id = g_followTargetId ? g_followTargetId : (m_attackLock ? m_lastAttackTargetId : 0);
  if (!id) {
    SendMsg(kInputMsgMarkerOff);
    return;
  }
  CGameActor* target = FindInputActor(id);
  if (!target) return;
  ShowTargetNameBalloon(target);
  if (target->GetDisplayJob() == kInputWarpJob)
    SendMsg(kInputMsgMarkerOff);
  else
    SendMsg(kInputMsgMarker, InputFloatBits(target->m_pos.x), InputFloatBits(target->m_pos.z));
}
