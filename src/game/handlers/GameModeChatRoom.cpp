// The chat rooms as the server reports them: the sign over an owner's head, the answers to the
// player's create and join requests, members coming in, leaving and changing role, the room's
// settings changing and the room closing. The game mode keeps the current room (m_chatRoom, what the
// chat room window reads back through the game mode's link); window 28 gets copies of it, never a
// pointer into the packet.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// Window 28's messages: the room record (a copy is taken), the member list emptied, a member added
// (name, role), removed (name), a member's role set (name, role).
constexpr int kRoomMsgRecord = kWndMsgInfoRecord;
constexpr int kRoomMsgClearMembers = 43;
constexpr int kRoomMsgAddMember = 44;
constexpr int kRoomMsgRemoveMember = 45;
constexpr int kRoomMsgSetRole = 46;
// Actor messages: the room's sign shown over its owner (title text), removed.
constexpr int kRoomActorShowSign = 32;
constexpr int kRoomActorRemoveSign = 33;

constexpr std::size_t kRoomTitleMax = 60;
constexpr int kRoomNameWidth = 24;
constexpr int kRoomMemberRecord = 28;
constexpr int kRoomJoinedHead = 8;
constexpr int kRoomDisplayHead = 17;
// The most rooms whose owners are remembered; the server names a room's owner again with its sign.
constexpr std::size_t kRoomOwnersMax = 1024;

constexpr std::uint32_t kRoomMadeColour = 0x00FFFF00;
constexpr std::uint32_t kRoomRefusedColour = 0x000000FF;
constexpr std::uint32_t kRoomCameColour = 0x00808000;
constexpr std::uint32_t kRoomLeftColour = 0x00000080;
constexpr int kRoomTextMade = 64;
constexpr int kRoomTextCame = 179;
constexpr int kRoomTextLeft = 180;
constexpr int kRoomTextExpelled = 181;

// Result texts of the create answer and the join failure, by result.
struct RoomResultText {
  int result;
  int text;
};
constexpr RoomResultText kRoomMadeRefusals[] = {{1, 65}, {2, 66}};
constexpr RoomResultText kRoomJoinRefusals[] = {{0, 67},  {1, 7},   {2, 68}, {4, 55},
                                                {5, 432}, {6, 433}, {7, 434}};

void RoomCloseWindows() {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) {
    windows->DeleteWindow(kChatRoomWnd);
    windows->DeleteWindow(kChatRoomChangeWnd);
  }
}

void RoomOpenWindow() {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->MakeWindow(kChatRoomWnd);
}

std::int64_t RoomSend(int message, std::int64_t v1 = 0, std::int64_t v2 = 0) {
  return WindowMgrLink().SendToWindow(kChatRoomWnd, message, v1, v2);
}

std::int64_t RoomTextArg(const std::string& text) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text.c_str()));
}

// The room's title as the server sends it: up to 60 bytes (a zero ends it earlier).
std::string RoomTitle(const PacketView& packet, int at) {
  return packet.Text(at, std::min(static_cast<int>(kRoomTitleMax), std::max(0, packet.Length() - at)));
}

// The room a sign (0x00D7) or the settings (0x00DF) describe: room id, limit, member count, kind and
// title after the owner's id; no password.
ChatRoomInfo RoomRecordOf(const PacketView& packet) {
  ChatRoomInfo room;
  room.roomId = packet.I32(8);
  room.userLimit = packet.U16(12);
  room.userCount = packet.U16(14);
  room.type = packet.U8(16);
  room.title = RoomTitle(packet, kRoomDisplayHead);
  return room;
}

// Remembers a room's owner; past the bound an old entry makes room.
void RoomRememberOwner(std::map<std::int32_t, std::uint32_t>& owners, std::int32_t roomId,
                       std::uint32_t owner) {
  if (owners.size() >= kRoomOwnersMax && owners.count(roomId) == 0) owners.erase(owners.begin());
  owners[roomId] = owner;
}

}  // namespace

void CGameMode::SendCurrentChatRoom() {
  RoomSend(kRoomMsgRecord, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&m_chatRoom)));
}

void CGameMode::RemoveChatRoomSign(std::uint32_t ownerId) {
  m_chatRoomSigns.erase(ownerId);
  if (CGameObject* owner = m_world ? m_world->GetActorOrPlayer(ownerId) : nullptr)
    SendActorMsg(owner, kRoomActorRemoveSign);
}

void CGameMode::OnChatRoomDisplay(const PacketView& packet) {
  const std::uint32_t ownerId = packet.U32(4);
  const ChatRoomInfo room = RoomRecordOf(packet);
  RoomRememberOwner(m_chatRoomOwners, room.roomId, ownerId);
  CGameObject* owner = m_world ? m_world->GetActorOrPlayer(ownerId) : nullptr;
  if (!owner) return;
  // Only the world's actors keep a sign record: those gone since are forgotten here.
  for (auto it = m_chatRoomSigns.begin(); it != m_chatRoomSigns.end();)
    it = m_world->GetActorOrPlayer(it->first) ? std::next(it) : m_chatRoomSigns.erase(it);
  m_chatRoomSigns[ownerId] = room;
  SendActorMsg(owner, kRoomActorShowSign, RoomTextArg(room.title));
}

void CGameMode::OnChatRoomMade(const PacketView& packet) {
  m_chatRoomJoinPending = 0;
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  const int result = packet.U8(2);
  for (const RoomResultText& refusal : kRoomMadeRefusals)
    if (refusal.result == result)
      windows.AddChatLine(GetMessageText(refusal.text), kRoomRefusedColour, kChatLineSystem);
  if (result != 0) return;
  windows.AddChatLine(GetMessageText(kRoomTextMade), kRoomMadeColour, kChatLineSystem);
  RoomOpenWindow();
  m_chatRoomSettings[1] = 1;
  m_chatRoom.title = m_chatRoomTitle;
  m_chatRoom.password = m_chatRoomPassword;
  m_chatRoom.type = m_chatRoomSettings[0];
  m_chatRoom.userCount = m_chatRoomSettings[1];
  m_chatRoom.userLimit = m_chatRoomSettings[2];
  m_chatRoom.roomId = m_chatRoomSettings[3];
  SendCurrentChatRoom();
  RoomSend(kRoomMsgClearMembers);
  const std::string name = g_clientState.GetCharName();
  RoomSend(kRoomMsgAddMember, RoomTextArg(name), 0);
}

void CGameMode::OnChatRoomJoinFailed(const PacketView& packet) {
  m_chatRoomJoinPending = 0;
  const int reason = packet.U8(2);
  for (const RoomResultText& refusal : kRoomJoinRefusals)
    if (refusal.result == reason) ShowChatNotice(refusal.text, kRoomRefusedColour);
}

void CGameMode::OnChatRoomJoined(const PacketView& packet) {
  m_chatRoomJoinPending = 0;
  const std::int32_t roomId = packet.I32(4);
  const auto owner = m_chatRoomOwners.find(roomId);
  const std::uint32_t ownerId = owner != m_chatRoomOwners.end() ? owner->second : 0;
  ChatRoomInfo room;
  bool matches = false;
  if (owner != m_chatRoomOwners.end() && m_world && m_world->GetActorOrPlayer(ownerId)) {
    const auto sign = m_chatRoomSigns.find(ownerId);
    if (sign != m_chatRoomSigns.end()) {
      room = sign->second;
      matches = room.roomId == roomId;
    }
    // The sign goes while the player is inside.
    RemoveChatRoomSign(ownerId);
  }
  if (!matches) return;
  // Whole member records only: a trailing partial one is left out.
  const int members = std::max(0, packet.Length() - kRoomJoinedHead) / kRoomMemberRecord;
  RoomOpenWindow();
  RoomSend(kRoomMsgClearMembers);
  room.userCount = members;
  m_chatRoom = room;
  SendCurrentChatRoom();
  for (int i = 0; i < members; ++i) {
    const int at = kRoomJoinedHead + i * kRoomMemberRecord;
    const std::string name = packet.Text(at + 4, kRoomNameWidth);
    RoomSend(kRoomMsgAddMember, RoomTextArg(name), packet.I32(at));
  }
  m_chatRoomTitle = room.title;
  m_chatRoomPassword = room.password;
  m_chatRoomSettings[0] = room.type;
  m_chatRoomSettings[1] = room.userCount;
  m_chatRoomSettings[2] = room.userLimit;
  m_chatRoomSettings[3] = room.roomId;
}

void CGameMode::OnChatRoomMemberIn(const PacketView& packet) {
  const std::string name = packet.Text(4, kRoomNameWidth);
  m_chatRoom.userCount = packet.U16(2);
  SendCurrentChatRoom();
  RoomSend(kRoomMsgAddMember, RoomTextArg(name), 1);
  WriteChatRoomLine(FormatMessageText(kRoomTextCame, {name.c_str()}), kRoomCameColour);
}

void CGameMode::OnChatRoomMemberOut(const PacketView& packet) {
  const std::string name = packet.Text(4, kRoomNameWidth);
  if (name == g_clientState.GetCharName()) {
    RoomCloseWindows();
    return;
  }
  m_chatRoom.userCount = packet.U16(2);
  SendCurrentChatRoom();
  RoomSend(kRoomMsgRemoveMember, RoomTextArg(name));
  const int how = packet.U8(28);
  if (how == 0 || how == 1)
    WriteChatRoomLine(FormatMessageText(how == 0 ? kRoomTextLeft : kRoomTextExpelled, {name.c_str()}),
                      kRoomLeftColour);
}

void CGameMode::OnChatRoomSettings(const PacketView& packet) {
  const ChatRoomInfo room = RoomRecordOf(packet);
  RoomRememberOwner(m_chatRoomOwners, room.roomId, packet.U32(4));
  if (!WindowMgrLink().IsWindowOpen(kChatRoomWnd)) RoomOpenWindow();
  m_chatRoom = room;
  SendCurrentChatRoom();
}

void CGameMode::OnChatRoomRole(const PacketView& packet) {
  const std::string name = packet.Text(6, kRoomNameWidth);
  if (!WindowMgrLink().IsWindowOpen(kChatRoomWnd)) RoomOpenWindow();
  RoomSend(kRoomMsgSetRole, RoomTextArg(name), packet.I32(2));
}

void CGameMode::OnChatRoomClosed(const PacketView& packet) {
  const std::int32_t roomId = packet.I32(2);
  const auto owner = m_chatRoomOwners.find(roomId);
  if (owner != m_chatRoomOwners.end()) {
    RemoveChatRoomSign(owner->second);
    // The room is gone; its owner is named again if it opens another.
    m_chatRoomOwners.erase(owner);
  }
  if (WindowMgrLink().IsWindowOpen(kChatRoomWnd) && m_chatRoom.roomId == roomId) RoomCloseWindows();
}

void InstallChatRoomHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00D6, GameHandler<&CGameMode::OnChatRoomMade>},
      {0x00D7, GameHandler<&CGameMode::OnChatRoomDisplay>},
      {0x00D8, GameHandler<&CGameMode::OnChatRoomClosed>},
      {0x00DA, GameHandler<&CGameMode::OnChatRoomJoinFailed>},
      {0x00DB, GameHandler<&CGameMode::OnChatRoomJoined>},
      {0x00DC, GameHandler<&CGameMode::OnChatRoomMemberIn>},
      {0x00DD, GameHandler<&CGameMode::OnChatRoomMemberOut>},
      {0x00DF, GameHandler<&CGameMode::OnChatRoomSettings>},
      {0x00E1, GameHandler<&CGameMode::OnChatRoomRole>},
  };
  InstallGameHandlers(kEntries);
}
