// The popup menu (window 18) of a right click on a character, a companion or the pet, what its entries
// do when chosen (message 24), the name menu of message 101, and the messages that only touch windows,
// the camera, the music or the mode's id-keyed tables (the player's gauge, the camera shake, the
// minimap's member tables, the occupied cells).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "actor/DisplayJob.h"
#include "actor/GameActor.h"
#include "actor/MousePointer.h"
#include "actor/Pc.h"
#include "actor/RenderObject.h"
#include "core/ClientInfo.h"
#include "core/FormatMessageText.h"
#include "core/Mouse.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/mode/GameMode.h"
#include "game/mode/KeptWindow.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clipboard.h"
#include "res/ResGlobals.h"
#include "state/ChatBanLog.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/InventoryItem.h"
#include "state/PartyMemberInfo.h"
#include "ui/UIPlayerGage.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/View.h"
#include "world/World.h"

namespace {

constexpr int kPopupSeparatorMsg = 72;
constexpr int kPopupCompanionPick = 4;
constexpr int kPopupMaxCompanionJob = 999;
constexpr int kPopupMinCompanionJob = 45;
constexpr const char* kPopupHiddenName = "??????";
constexpr std::uint32_t kPopupCopiedColour = 0x0064FFFF;
constexpr std::uint32_t kPopupMarkerColour = 0xFFFFA6D2;
constexpr int kPopupGaugeWidth = 60, kPopupGaugeHeight = 9;
// Requests the entries send themselves.
constexpr std::uint16_t kPopupReqFollow = 0x02D6;
constexpr std::uint16_t kPopupReqAdminCheck = 0x07F5;
// The mode messages the entries turn into.
enum : int {
  kPopupMsgKick = 14,
  kPopupMsgChatCommand = 42,
  kPopupMsgTrade = 49,
  kPopupMsgPartyInvite = 59,
  kPopupMsgGuildInvite = 115,
  kPopupMsgAlliance = 119,
  kPopupMsgGuild125 = 125,
  kPopupMsgPetCommand = 150,
  kPopupMsgAdopt = 180,
  kPopupMsgHomunCommand = 185,
  kPopupMsgMercCommand = 187,
  kPopupMsgHomunFollow = 190,
  kPopupMsgSearchName = 269,
  kPopupMsgBanShorter = 151,
  kPopupMsgBanLonger = 152,
  kPopupMsgCameraShake = 122,
};
constexpr int kPopupCmdRefuse = 18, kPopupCmdAccept = 19;
constexpr int kPopupMercAiCommand = 9;
constexpr int kPopupWhisperMsg = 48;  // to the whisper window of the name menu's name
constexpr std::uint8_t kPopupPetObjectType = 7;
constexpr std::int32_t kPopupPetHairStyle = 100;

// A pet: the appear packets' pet type, or a character of hair style 100.
bool PopupIsPet(const CGameActor& actor) {
  if (actor.m_objectType == kPopupPetObjectType) return true;
  const auto* pc = dynamic_cast<const CPc*>(&actor);
  return pc && pc->m_hairStyle == kPopupPetHairStyle;
}

// A message text filled with a name; a text that takes no name (a changed table) stands as it is.
std::string PopupText(int number, const std::string& name) {
  std::string text = FormatMessageText(number, {name});
  return text.empty() ? std::string(GetMessageText(number)) : text;
}

}  // namespace

// ---- Opening the menu ----

std::string CGameMode::ShownActorName(const CGameActor& actor) {
  if (actor.m_nameHidden == 1 && (WorldFlag(CWorld::kFlagMapMode) || WorldFlag(CWorld::kFlagGuildWar)))
    return kPopupHiddenName;
  return FindActorName(static_cast<int>(actor.GetServerId()));
}

bool CGameMode::ShowPopupMenu(std::uint32_t id, int pickKind) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return false;
  CGameActor* actor = FindWorldActor(id);
  const int job = actor ? actor->m_job : 0;
  CClientState& state = g_clientState;
  const auto accountId = static_cast<std::uint32_t>(state.m_accountId);
  const bool admin = IsAdminAccount(accountId);
  // The lines, with their entry codes; a code of -1 is a separator.
  std::vector<std::pair<int, std::string>> lines;
  const auto line = [&lines](int code, std::string text) { lines.emplace_back(code, std::move(text)); };
  const bool companionKind =
      actor && ((job >= kPopupMinCompanionJob && job <= kPopupMaxCompanionJob) || IsMonsterJob(job) ||
                CClientState::IsHomunOrMercJob(job) || pickKind == kPopupCompanionPick);
  if (companionKind) {
    if (state.m_homunId != 0 && id == static_cast<std::uint32_t>(state.m_homunId)) {
      line(37, GetMessageText(1112));
      line(38, GetMessageText(1113));
      line(39, GetMessageText(1114));
    } else if (state.m_mercId != 0 && id == static_cast<std::uint32_t>(state.m_mercId)) {
      line(40, GetMessageText(1112));
      line(41, GetMessageText(1114));
    } else if (state.m_petId != 0 && id == static_cast<std::uint32_t>(state.m_petId) && PopupIsPet(*actor)) {
      line(33, GetMessageText(596));
      line(29, GetMessageText(592));
      line(30, GetMessageText(593));
      line(32, GetMessageText(595));
      line(31, GetMessageText(594));
    } else {
      return false;
    }
  } else {
    // Another player's character only, right-clicked without a drag.
    if (!actor || !CClientState::IsPlayerJobId(job) || id == accountId) return false;
    if (g_mouse.GetX() != m_rightDragX || g_mouse.GetY() != m_rightDragY) return false;
    const auto known = m_nameRecords.find(id);
    if (!admin && (known == m_nameRecords.end() || known->second.name.empty())) return false;
    const std::string name = ShownActorName(*actor);
    const auto* player = dynamic_cast<const CGameActor*>(m_world ? m_world->player : nullptr);
    const std::uint32_t playerOption = player ? player->m_option : 0;
    const int playerGuild = player ? player->m_guildId : 0;
    const bool inParty = !name.empty() && state.GetPartyMemberIdByName(name) != 0;
    if (admin) line(28, PopupText(458, name));
    if ((playerOption & 6u) == 0) {
      line(42, PopupText(1360, name));
      line(4, PopupText(391, name));
    }
    if (state.m_partyFlags[0] && !inParty) line(5, PopupText(392, name));
    const int riding = state.GetRidingJobId();
    if (state.m_baseLevel > 69 && !(riding >= 4023 && riding <= 4045) && state.m_partyFlags[1] && inParty &&
        (job <= 6 || job == 23))
      line(36, PopupText(887, name));
    // The guild lines follow the player's own position in the guild record (packet 0x016C): its
    // invitation right, and the master's standing for alliances and hostility.
    if (playerGuild != 0 && g_guildInfo.m_ownPositionValues[0] && actor->m_guildId == 0)
      line(22, GetMessageText(382));
    if (playerGuild != 0 && g_guildInfo.m_isMaster && actor->m_guildId != playerGuild) {
      line(-1, "");
      line(25, GetMessageText(399));
      line(26, GetMessageText(403));
    }
    line(-1, "");
    line(20, GetMessageText(360));
    if (!IsAdminAccount(id) && !state.IsFriendName(name) && ServiceType != 3) line(10, GetMessageText(358));
    line(58, GetMessageText(2808));
    line(-1, "");
    const auto& refused = state.GetWhisperBlockList();
    const bool isRefused = std::find(refused.begin(), refused.end(), name) != refused.end();
    line(isRefused ? 13 : 12, GetMessageText(isRefused ? 316 : 315));
    if (admin) {
      line(-1, "");
      line(44, GetMessageText(1590));
      if (ServiceType != 3) {
        line(23, GetMessageText(389));
        line(24, GetMessageText(390));
        int bans = 0;
        for (const ChatBanRecord& record : state.m_prohibitLog)
          if (static_cast<std::uint32_t>(record.targetId) == id) ++bans;
        line(35, FormatMessageText(713, {bans}));
      }
      line(34, std::string(state.m_accountName) + " : " + std::to_string(id) + " (GID) : " + name);
    }
    line(-1, "");
    line(57, "[C-Code] : " + CClientState::MakeIdDisplayCode(id));
  }
  windows->DeleteWindow(kMenuWnd);
  m_popupMenuEntries.clear();
  UIWindow* menu = windows->MakeWindow(kMenuWnd);
  if (!menu) return false;
  m_popupTargetId = id;
  for (const auto& [code, text] : lines) {
    if (code < 0) {
      menu->SendMsg(nullptr, kPopupSeparatorMsg, 0, 0, 0, 0);
      continue;
    }
    m_popupMenuEntries.push_back(code);
    menu->SendMsg(nullptr, kWndMsgAddLine, reinterpret_cast<std::intptr_t>(text.c_str()), 0, 0, 0);
  }
  menu->SendMsg(nullptr, kWndMsgMenuFit, 0, 0, 0, 0);
  menu->Move(g_mouse.GetX() + 1, g_mouse.GetY() + 1);
  return true;
}

// ---- The chosen entry (message 24) and the name menu (message 101) ----

std::int64_t CGameMode::MsgPopupEntry(const GameMessage& message) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows && windows->GetWindow(kMenuWnd)) windows->DeleteWindow(kMenuWnd);
  if (windows && windows->GetWindow(kItemStoreWnd)) return 0;
  const std::int64_t position = message.v[0];
  if (position < 0 || position >= static_cast<std::int64_t>(m_popupMenuEntries.size())) return 0;
  const int code = m_popupMenuEntries[static_cast<std::size_t>(position)];
  CClientState& state = g_clientState;
  const std::uint32_t target = m_popupTargetId;
  const std::string name = FindActorName(static_cast<int>(target));
  const auto asText = [](const std::string& text) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text.c_str()));
  };
  const auto toggleWindow = [windows](int id) {
    if (!windows) return;
    if (windows->GetWindow(id))
      windows->DeleteWindow(id);
    else
      windows->MakeWindow(id);
  };
  const auto askYes = [windows]() {
    return windows && windows->RunModalMessageBox(GetMessageText(601), kBoxKindYesNo, false, false, 0,
                                                  GetMessageText(3574), 280, 120, 0) == kIdYes;
  };
  const auto sendTargetRequest = [this, target](std::uint16_t id) {
    GameRequest request(id, 6);
    request.U32(2, target);
    SendRequestOfLength(request, 6);
  };
  switch (code) {
    case 4: {
      const auto* player = dynamic_cast<const CGameActor*>(m_world ? m_world->player : nullptr);
      if (!player || player->m_option != 2) SendMsg(kPopupMsgTrade, target);
      break;
    }
    case 5:
      SendMsg(kPopupMsgPartyInvite, asText(name));
      break;
    case 10:
      SendRequest(UIWindowMgr::MakeFriendRequest(name.c_str()));
      break;
    case 11:
      if (windows) windows->SendToWhisperWindow(m_popupTargetName.c_str(), kPopupWhisperMsg);
      break;
    case 12:
    case 13: {
      const std::string empty;
      SendMsg(kPopupMsgChatCommand, code == 12 ? kPopupCmdRefuse : kPopupCmdAccept, asText(name),
              asText(empty), asText(empty));
      // The refused name and player: their whispers and chat are dropped, and the next menu offers
      // to accept them again.
      if (code == 12) {
        state.AddWhisperBlock(name);
        state.AddIgnoredSpeaker(static_cast<std::int32_t>(target));
      } else {
        state.RemoveWhisperBlock(name);
        state.RemoveIgnoredSpeaker(static_cast<std::int32_t>(target));
      }
      break;
    }
    case 20: {
      std::string label;
      if (state.IsFriendName(name))
        label = GetMessageText(102);
      else if (state.IsGuildMemberName(name))
        label = "GuildMember";
      const std::string code = CClientState::MakeIdDisplayCode(target);
      if (windows) windows->SendMsg(kMgrOpenWhisper, asText(name), asText(label), asText(code));
      break;
    }
    case 21:
      SendRequest(UIWindowMgr::MakeFriendRequest(m_popupTargetName.c_str()));
      break;
    case 22:
      SendMsg(kPopupMsgGuildInvite, target);
      break;
    case 23:
    case 24: {
      // The chat-ban prompts: shortening a ban for a yellow-name account, lengthening one for an
      // administrator; the prompt's OK sends message 151 or 152 with the minutes typed.
      const auto self = static_cast<std::uint32_t>(state.m_accountId);
      const bool allowed = code == 23 ? IsYellowNameAccount(self) : IsAdminAccount(self);
      if (allowed && windows)
        windows->OpenAmountPrompt(code == 23 ? kPopupMsgBanShorter : kPopupMsgBanLonger,
                                  GetMessageText(code == 23 ? 389 : 390));
      break;
    }
    case 25:
      SendMsg(kPopupMsgAlliance, target);
      break;
    case 26:
      SendMsg(kPopupMsgGuild125, target);
      break;
    case 28:
      SendMsg(kPopupMsgKick, target);
      break;
    case 29:
      if (askYes()) SendMsg(kPopupMsgPetCommand, 1);
      break;
    case 30:
      SendMsg(kPopupMsgPetCommand, 2);
      break;
    case 31: {
      SendMsg(kPopupMsgPetCommand, 3);
      // The pet goes back into its egg: the egg's out flag is cleared and stored back (only an egg the
      // inventory holds: a missing one would come back as a blank item), the pet values go.
      InventoryItem egg = state.GetInventoryItemByIndex(state.m_petEggIndex);
      if (!egg.itemId.empty() && egg.index == state.m_petEggIndex) {
        egg.damaged = 0;
        state.UpdateInventoryItem(egg, false);
      }
      state.ResetPetInfo();
      if (windows) {
        windows->RefreshItemWindows();
        windows->DeleteWindow(kPetInfoWnd);
      }
      break;
    }
    case 32:
      SendMsg(kPopupMsgPetCommand, 4);
      break;
    case 33:
      SendMsg(kPopupMsgPetCommand, 0);
      toggleWindow(kPetInfoWnd);
      break;
    case 34: {
      // The format is the client's own: the name text and the id never choose it.
      const std::string line = std::string(state.m_accountName) + " : " + std::to_string(target) + " (GID)";
      if (windows) windows->SetPendingChatText(line.c_str());
      break;
    }
    case 35:
      if (windows) {
        if (UIWindow* prohibit = windows->MakeWindow(kProhibitListWnd))
          prohibit->SendMsg(nullptr, kWndMsgInfoRecord, target, 0, 0, 0);
      }
      break;
    case 36:
      SendMsg(kPopupMsgAdopt, target);
      break;
    case 37:
      SendMsg(kPopupMsgHomunCommand, 0);
      toggleWindow(kHomunInfoWnd);
      break;
    case 38:
      if (askYes()) SendMsg(kPopupMsgHomunCommand, 1);
      break;
    case 39:
      SendMsg(kPopupMsgHomunFollow);
      break;
    case 40:
      SendMsg(kPopupMsgMercCommand, 1);
      toggleWindow(kMerInfoWnd);
      break;
    case 41: {
      // The mercenary's AI command, as message 190 gives the homunculus its own.
      AiCommand command;
      command.type = kPopupMercAiCommand;
      GiveCompanionCommand(1, command, false);
      break;
    }
    case 42:
      sendTargetRequest(kPopupReqFollow);
      break;
    case 44:
      if (IsAdminAccount(static_cast<std::uint32_t>(state.m_accountId)))
        sendTargetRequest(kPopupReqAdminCheck);
      break;
    case 57: {
      plat::SetClipboardText(0, CClientState::MakeIdDisplayCode(target));
      if (windows) windows->SendMsg(kMgrShowChat);
      ShowChatLine("C-Code copied to clipboard", kPopupCopiedColour);
      break;
    }
    case 58:
      SendMsg(kPopupMsgSearchName, asText(name));
      break;
    default:
      break;
  }
  return 0;
}

std::int64_t CGameMode::MsgNameMenu(const GameMessage& message) {
  const char* name = message.Text(0);
  m_popupTargetName = name ? name : "";
  m_popupMenuEntries = {11, 21};
  return 0;
}

// ---- The player's gauge, the camera shake, the music ----

std::int64_t CGameMode::MsgPlayerGauge(const GameMessage&) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (*m_playerGauge) {
    PostDestroyKept(m_playerGauge);
    return 0;
  }
  if (!windows) return 0;
  CClientState& state = g_clientState;
  auto* gauge = new KeptWindow<UIPlayerGage, UIWindow>(m_playerGauge);
  gauge->SetHpPointers(&state.m_hp, &state.m_maxHp);
  gauge->SetSpPointers(&state.m_sp, &state.m_maxSp);
  gauge->Create(kPopupGaugeWidth, kPopupGaugeHeight);
  if (const auto* player = dynamic_cast<const CRenderObject*>(m_world ? m_world->player : nullptr)) {
    gauge->Move(player->m_screenX - 30,
                player->m_screenY + static_cast<int>(static_cast<float>(UiScreenHeight() * 12 / 480) *
                                                     player->m_screenScale));
  }
  windows->AddWindowAtBottom(gauge);
  *m_playerGauge = gauge;
  return 0;
}

int CGameMode::ShakeDuration(std::int64_t code) {
  if (code == 1) return 200;
  if (code < 650) return 650;
  return static_cast<int>(std::min<std::int64_t>(code, INT32_MAX));
}

std::int64_t CGameMode::MsgCameraShake(const GameMessage& message) {
  if (m_view) m_view->StartShake(1, ShakeDuration(message.v[0]), 1.0f, 0.24f, 0.2f);
  return 0;
}

void CGameMode::ShakeView() {
  SendMsg(kPopupMsgCameraShake, 0);
}

std::int64_t CGameMode::MsgShakeAmplitudes(const GameMessage& message) {
  if (!m_view) return 0;
  for (int i = 0; i < 3; ++i) {
    const auto bits = static_cast<std::uint32_t>(message.v[i]);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    m_view->shakeAmplitude[i] = value;
  }
  return 0;
}

std::int64_t CGameMode::MsgMusicSwitch(const GameMessage&) {
  CSoundMgr* sound = GetSoundMgr();
  if (!sound) return 0;
  if (sound->IsMusicOn())
    sound->PlayBgm(nullptr, 0);
  else
    sound->StopBgm();
  return 0;
}

std::int64_t CGameMode::MsgGroundCursor(const GameMessage& message) {
  if (!m_mousePointer) return 0;
  // The world x and z come as the bits of two floats; the pointer's place message takes them by address.
  float xz[2];
  const auto xBits = static_cast<std::uint32_t>(message.v[0]),
             zBits = static_cast<std::uint32_t>(message.v[1]);
  std::memcpy(&xz[0], &xBits, sizeof xBits);
  std::memcpy(&xz[1], &zBits, sizeof zBits);
  // The third value picks the pointer's colour (non-zero: red).
  m_mousePointer->SendMsg(nullptr, 1, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(xz)),
                          message.v[2], 0, 0);
  return 0;
}

// ---- The id-keyed tables ----

std::int64_t CGameMode::MsgMarkerTable(const GameMessage& message) {
  const auto id = static_cast<std::uint32_t>(message.v[0]);
  const auto x = static_cast<std::int32_t>(message.v[1]), y = static_cast<std::int32_t>(message.v[2]);
  switch (message.id) {
    case 12:
    case 13:
      if (message.id == 12)
        m_occupiedByActor[id] = {x, y};
      else
        m_occupiedByActor.erase(id);
      // The planner's cell set follows the table.
      m_occupiedCells.clear();
      for (const auto& [actor, cell] : m_occupiedByActor) m_occupiedCells.insert(cell);
      break;
    case 63: {
      const PartyMemberInfo member = g_clientState.FindPartyMemberById(static_cast<std::int32_t>(id));
      m_partyMemberMap[id] = {x, y, member.color};
      break;
    }
    case 64:
      m_partyMemberMap.erase(id);
      break;
    case 65:
      m_partyMemberMap.clear();
      break;
    case 171:
      m_actorStateMapA[id] = {x, y, kPopupMarkerColour};
      break;
    case 172:
      m_actorStateMapA.erase(id);
      break;
    case 173:
      m_actorStateMapA.clear();
      break;
    default:
      break;
  }
  return 0;
}
