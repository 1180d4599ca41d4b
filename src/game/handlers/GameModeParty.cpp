// The party and the friend list as the server reports them: the party list with the leader flag,
// member updates with their minimap marks, positions, the leader change, the sharing options, the
// members' pick-up and damaged-equipment notices, the party invitation; the friend list, a friend's
// state, added and removed friends and friend requests (refused at once under "/notrade" or while the
// player's own account is a yellow-name one). Record counts come from the packet's length: a trailing
// partial record is left out.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/ClientInfo.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/handlers/GamePacketHandlers.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr int kPartyNameWidth = 24;
constexpr int kPartyMapWidth = 16;
constexpr int kPartyListHead = 28;
constexpr int kPartyOldRecord = 46;
constexpr int kPartyNewRecord = 54;
constexpr int kFriendListHead = 4;
constexpr int kFriendRecord = 32;
constexpr int kPartyMapSuffix = 3;  // "gat", "rsw": the part of a map name that is not compared
constexpr int kPartyMapShortest = 4;

// Game messages: a member's minimap mark set (id, x, y) and removed (id); a friend request answered
// (account id, character id, accepted).
constexpr int kPartyMsgMark = 63;
constexpr int kPartyMsgUnmark = 64;
constexpr int kPartyMsgFriendAnswer = 176;
// The windows' messages: the party settings window's options changed, the invitation's and the friend
// request's values.
constexpr int kPartySettingsChanged = 60;
constexpr int kPartyInviteValues = 56;
constexpr int kFriendRequestValues = 95;

constexpr int kPartyLineKind = 11;
constexpr int kPartyItemKind = 8;
constexpr int kPartyEquipKind = 12;
constexpr std::uint32_t kPartyLineColour = 0x0000FFFF;
constexpr std::uint32_t kPartyItemColour = 0x00FFFF00;
constexpr std::uint32_t kPartyRedColour = 0x000000FF;
constexpr std::uint32_t kFriendNoticeColour = 0x00FFFF00;

constexpr int kPartyTextLeader = 1552;
constexpr int kPartyTextOption = 291;
constexpr int kPartyTextPickup = 1276;
constexpr int kPartyTextOwnDamaged = 1300;
constexpr int kPartyTextMemberDamaged = 1301;
constexpr int kPartyTextExpShareSplit = 373;
constexpr int kPartyTextExpShareBonus = 1535;
constexpr int kFriendTextAdded = 821;

// A party option's line: its name text and the text of each value it has one for (-1: none).
struct PartyOptionRow {
  int name;
  int values[3];
};
constexpr PartyOptionRow kPartyExpOption = {292, {287, 288, 287}};
constexpr PartyOptionRow kPartyPickupOption = {293, {287, 290, -1}};
constexpr PartyOptionRow kPartySharingOption = {738, {287, 288, -1}};

// The damaged equipment of a party member by location: the text that names the part.
struct PartyDamagedPart {
  std::uint32_t location;
  int text;
};
constexpr PartyDamagedPart kPartyDamagedParts[] = {{2, 1302}, {32, 1302}, {16, 1303}};

// The friend-added results after 0 and their texts (with the name or without).
struct FriendAddedRow {
  int result;
  int text;
  bool withName;
};
constexpr FriendAddedRow kFriendAddedRefusals[] = {{1, 822, true}, {2, 819, false}, {3, 820, true}};

std::int64_t PartyTextArg(const std::string& text) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text.c_str()));
}

// A map name without the last three characters when it is longer than four.
std::string PartyMapBase(std::string name) {
  if (static_cast<int>(name.size()) > kPartyMapShortest) name.resize(name.size() - kPartyMapSuffix);
  return name;
}

bool PartyIsPlayer(std::uint32_t accountId) {
  return accountId == static_cast<std::uint32_t>(g_clientState.m_accountId);
}

// "<option> - <name> : <value>", the line of one option.
std::string PartyOptionLine(int name, const std::string& value) {
  return std::string(GetMessageText(kPartyTextOption)) + " - " + GetMessageText(name) + " : " + value;
}

}  // namespace

void CGameMode::OnPartyList(const PacketView& packet) {
  const bool withCharacterId = packet.Id() == 0x0AE5;
  const int record = withCharacterId ? kPartyNewRecord : kPartyOldRecord;
  const int nameAt = withCharacterId ? 8 : 4;
  CClientState& state = g_clientState;
  state.ClearPartyList();
  state.m_partyName = packet.Text(4, kPartyNameWidth);
  const int members = std::max(0, packet.Length() - kPartyListHead) / record;
  for (int i = 0; i < members; ++i) {
    const int at = kPartyListHead + i * record;
    PartyMemberInfo member;
    member.valid = 1;
    member.accountId = packet.I32(at);
    member.charId = withCharacterId ? packet.I32(at + 4) : 0;
    member.name = packet.Text(at + nameAt, kPartyNameWidth);
    member.mapName = packet.Text(at + nameAt + kPartyNameWidth, kPartyMapWidth);
    member.role = packet.U8(at + nameAt + kPartyNameWidth + kPartyMapWidth);
    member.state = packet.U8(at + nameAt + kPartyNameWidth + kPartyMapWidth + 1);
    state.AddOrUpdatePartyMember(member);
    if (PartyIsPlayer(static_cast<std::uint32_t>(member.accountId)) && member.role == 0)
      state.m_isPartyLeader = 1;
  }
  state.RefreshPartyList();
}

void CGameMode::OnPartyMember(const PacketView& packet) {
  const bool newer = packet.Id() == 0x0AE4;
  // The fields after the role sit 8 bytes further in the newer packet.
  const int shift = newer ? 8 : 0;
  CClientState& state = g_clientState;
  PartyMemberInfo member;
  member.valid = 1;
  member.accountId = packet.I32(2);
  member.charId = newer ? packet.I32(6) : 0;
  member.role = packet.U32(6 + (newer ? 4 : 0));
  member.state = packet.U8(14 + shift);
  member.name = packet.Text(39 + shift, kPartyNameWidth);
  member.mapName = packet.Text(63 + shift, kPartyMapWidth);
  state.m_partyName = packet.Text(15 + shift, kPartyNameWidth);
  const auto accountId = static_cast<std::uint32_t>(member.accountId);
  if (PartyIsPlayer(accountId)) {
    if (member.role == 0) state.m_isPartyLeader = 1;
  } else if (member.state == 1 || PartyMapBase(member.mapName) != PartyMapBase(m_worldName)) {
    // Offline, or on another map: no mark on this map's minimap.
    SendMsg(kPartyMsgUnmark, accountId);
  }
  if (newer) {
    state.m_partyFlags[1] = packet.U8(87) != 0 ? 1 : 0;
    state.m_partyFlags[2] = packet.U8(88) != 0 ? 1 : 0;
  }
  state.AddOrUpdatePartyMember(member);
  state.RefreshPartyList();
  if (newer) SetActorTracked(accountId, 1);
}

void CGameMode::OnPartyMemberPosition(const PacketView& packet) {
  SendMsg(kPartyMsgMark, packet.U32(2), packet.I16(6), packet.I16(8));
}

void CGameMode::OnPartyLeader(const PacketView& packet) {
  CClientState& state = g_clientState;
  const auto oldLeader = static_cast<std::int32_t>(packet.U32(2));
  const auto newLeader = static_cast<std::int32_t>(packet.U32(6));
  if (!state.IsPartyMember(newLeader, false)) return;
  state.SetPartyMemberRole(oldLeader, 1);
  state.SetPartyMemberRole(newLeader, 0);
  state.m_isPartyLeader = PartyIsPlayer(static_cast<std::uint32_t>(newLeader)) ? 1 : 0;
  const std::string name = state.FindPartyMemberById(newLeader).name;
  WriteChatLine(FormatMessageText(kPartyTextLeader, {name.c_str()}), kPartyLineColour, kPartyLineKind);
  state.RefreshPartyList();
}

void CGameMode::OnPartyOptions(const PacketView& packet) {
  const bool full = packet.Id() == 0x07D8;
  // The short form answers the debug line's measuring request too: its round trip is the db ping.
  if (!full && DebugLineOn) DbPingMs = static_cast<std::int32_t>(plat::TimeGetTime() - g_walkRequestTime);
  CClientState& state = g_clientState;
  const std::uint32_t exp = packet.U32(2);
  state.m_partyFlags[0] = static_cast<std::int32_t>(exp);
  if (full) {
    state.m_partyFlags[1] = packet.U8(6);
    state.m_partyFlags[2] = packet.U8(7);
  }
  IWindowMgrLink& windows = WindowMgrLink();
  if (windows.IsWindowOpen(kPartySettingWnd)) windows.SendToWindow(kPartySettingWnd, kPartySettingsChanged);
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  // Experience sharing: value 2 is the split with its bonus.
  if (exp == 2 && !full) {
    const std::string line =
        FormatMessageText(kPartyTextExpShareSplit,
                          {GetMessageText(kPartyExpOption.name), GetMessageText(kPartyExpOption.values[1])});
    WriteChatLine(line, kPartyLineColour, kPartyLineKind);
  } else if (exp == 2) {
    const std::string value = std::string(GetMessageText(kPartyExpOption.values[2])) + "(" +
                              GetMessageText(kPartyTextExpShareBonus) + ")";
    WriteChatLine(PartyOptionLine(kPartyExpOption.name, value), kPartyLineColour, kPartyLineKind);
  } else if (exp < 2) {
    WriteChatLine(PartyOptionLine(kPartyExpOption.name, GetMessageText(kPartyExpOption.values[exp])),
                  kPartyLineColour, kPartyLineKind);
  }
  if (!full) return;
  for (const auto& [row, value] :
       {std::pair{&kPartyPickupOption, packet.U8(6)}, std::pair{&kPartySharingOption, packet.U8(7)}}) {
    if (value > 1 || row->values[value] < 0) continue;
    WriteChatLine(PartyOptionLine(row->name, GetMessageText(row->values[value])), kPartyLineColour,
                  kPartyLineKind);
  }
}

void CGameMode::OnPartyPickup(const PacketView& packet) {
  const std::uint32_t accountId = packet.U32(2);
  CClientState& state = g_clientState;
  if (PartyIsPlayer(accountId) || !state.IsPartyMember(static_cast<std::int32_t>(accountId), false)) return;
  InventoryItem item;
  item.Clear();
  item.SetItemId(packet.U16(6));
  item.identified = packet.U8(8);
  item.damaged = packet.U8(9);
  item.refine = packet.U8(10);
  for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(11 + 2 * i);
  item.location = packet.U16(19);
  item.type = packet.U8(21);
  const std::string member = state.FindPartyMemberById(static_cast<std::int32_t>(accountId)).name;
  const std::string itemName = item.GetDisplayName();
  WriteChatLine(FormatMessageText(kPartyTextPickup, {member.c_str(), itemName.c_str()}), kPartyItemColour,
                kPartyItemKind);
}

void CGameMode::OnPartyDamagedEquip(const PacketView& packet) {
  const std::uint32_t location = packet.U16(2);
  const std::uint32_t accountId = packet.U32(4);
  CClientState& state = g_clientState;
  if (location == 0) return;
  std::string line;
  if (PartyIsPlayer(accountId)) {
    const int slot = CClientState::GetEquipSlotsForLocation(location)[0];
    const InventoryItem item = slot >= 0 ? state.GetEquippedItem(slot) : InventoryItem();
    if (item.index != 0) {
      const std::string name = item.GetDisplayName();
      line = FormatMessageText(kPartyTextOwnDamaged, {name.c_str()});
    }
  } else if (state.IsPartyMember(static_cast<std::int32_t>(accountId), false)) {
    const std::string member = state.FindPartyMemberById(static_cast<std::int32_t>(accountId)).name;
    for (const PartyDamagedPart& part : kPartyDamagedParts)
      if (part.location == location)
        line = FormatMessageText(kPartyTextMemberDamaged, {member.c_str(), GetMessageText(part.text)});
  }
  if (line.empty()) return;
  WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
  WriteChatLine(line, kPartyRedColour, kPartyEquipKind);
}

void CGameMode::OnPartyInvitation(const PacketView& packet) {
  const std::string party = packet.Text(6, kPartyNameWidth);
  g_clientState.m_partyName = party;
  OpenWindow(kJoinPartyAcceptWnd);
  WindowMgrLink().SendToWindow(kJoinPartyAcceptWnd, kPartyInviteValues, packet.U32(2), PartyTextArg(party));
}

void CGameMode::OnFriendList(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.ClearFriendList();
  if (packet.Length() <= kFriendListHead) return;
  const int friends = (packet.Length() - kFriendListHead) / kFriendRecord;
  for (int i = 0; i < friends; ++i) {
    const int at = kFriendListHead + i * kFriendRecord;
    PartyMemberInfo record;
    record.valid = 1;
    record.accountId = packet.I32(at);
    record.charId = packet.I32(at + 4);
    record.name = packet.Text(at + 8, kPartyNameWidth);
    record.state = 1;
    state.AddOrUpdateFriend(record);
  }
  state.RefreshFriendList();
}

void CGameMode::OnFriendState(const PacketView& packet) {
  CClientState& state = g_clientState;
  if (state.SetFriendOnline(packet.I32(2), packet.I32(6), packet.U8(10))) state.RefreshFriendList();
}

void CGameMode::OnFriendAdded(const PacketView& packet) {
  const int result = packet.U16(2);
  const std::string name = packet.Text(12, kPartyNameWidth);
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  if (result == 0) {
    WriteChatLine(FormatMessageText(kFriendTextAdded, {name.c_str()}), kFriendNoticeColour, kChatLineSystem);
    PartyMemberInfo record;
    record.valid = 1;
    record.accountId = packet.I32(4);
    record.charId = packet.I32(8);
    record.name = name;
    record.state = 0;
    g_clientState.AddOrUpdateFriend(record);
    g_clientState.RefreshFriendList();
    return;
  }
  for (const FriendAddedRow& row : kFriendAddedRefusals) {
    if (row.result != result) continue;
    const std::string line =
        row.withName ? FormatMessageText(row.text, {name.c_str()}) : GetMessageText(row.text);
    WriteChatLine(line, kPartyRedColour, kChatLineSystem);
  }
}

void CGameMode::OnFriendRemoved(const PacketView& packet) {
  if (g_clientState.RemoveFriend(packet.I32(6))) g_clientState.RefreshFriendList();
}

void CGameMode::OnFriendRequest(const PacketView& packet) {
  const std::uint32_t accountId = packet.U32(2);
  const std::uint32_t charId = packet.U32(6);
  const std::string name = packet.Text(10, kPartyNameWidth);
  CClientState& state = g_clientState;
  if (IsYellowNameAccount(static_cast<std::uint32_t>(state.m_accountId)) || state.m_isNoTrade != 0) {
    SendMsg(kPartyMsgFriendAnswer, accountId, charId, 0);
    return;
  }
  OpenWindow(kJoinFriendAcceptWnd);
  WindowMgrLink().SendToWindow(kJoinFriendAcceptWnd, kFriendRequestValues, accountId, charId,
                               PartyTextArg(name));
}

void InstallPartyHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00FB, GameHandler<&CGameMode::OnPartyList>},
      {0x00FE, GameHandler<&CGameMode::OnPartyInvitation>},
      {0x0101, GameHandler<&CGameMode::OnPartyOptions>},
      {0x0104, GameHandler<&CGameMode::OnPartyMember>},
      {0x0107, GameHandler<&CGameMode::OnPartyMemberPosition>},
      {0x0201, GameHandler<&CGameMode::OnFriendList>},
      {0x0206, GameHandler<&CGameMode::OnFriendState>},
      {0x0207, GameHandler<&CGameMode::OnFriendRequest>},
      {0x0209, GameHandler<&CGameMode::OnFriendAdded>},
      {0x020A, GameHandler<&CGameMode::OnFriendRemoved>},
      {0x02B8, GameHandler<&CGameMode::OnPartyPickup>},
      {0x02BB, GameHandler<&CGameMode::OnPartyDamagedEquip>},
      {0x02C6, GameHandler<&CGameMode::OnPartyInvitation>},
      {0x07D8, GameHandler<&CGameMode::OnPartyOptions>},
      {0x07FC, GameHandler<&CGameMode::OnPartyLeader>},
      {0x0AE4, GameHandler<&CGameMode::OnPartyMember>},
      {0x0AE5, GameHandler<&CGameMode::OnPartyList>},
  };
  InstallGameHandlers(kEntries);
}
