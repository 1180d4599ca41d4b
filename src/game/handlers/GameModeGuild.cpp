// The player's guild as the server reports it: the guild's values, the member, position, relation and
// expelled lists kept in g_guildInfo for the guild pages, members joining, leaving and going on and off
// line, the notice, received emblems (kept by the client state's emblem cache), the invitation and
// alliance prompts, and the result notices in the chat window. Additions to and removals from a list
// are dropped while its page was never asked for: the page then starts from the server's full list.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "actor/GameActor.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kGuildYellow = 0x0000FFFF;
constexpr std::uint32_t kGuildCyan = 0x00FFFF00;
constexpr std::uint32_t kGuildRed = 0x000000FF;
constexpr std::uint32_t kGuildPageResultColour = 0x002323FA;
constexpr std::uint32_t kGuildNoticeColour = 0x0080FFFF;
constexpr int kGuildSystemKind = 0;
constexpr int kGuildLineKind = 4;

constexpr int kGuildNameField = 24;
constexpr int kGuildReasonField = 40;
constexpr int kGuildMemoField = 50;
constexpr int kGuildNoticeSubjectMax = 59;
constexpr int kGuildNoticeTextMax = 119;
constexpr int kGuildListStart = 4;
constexpr int kGuildMemberBytes = 104;
constexpr int kGuildMemberPositionBytes = 12;
constexpr int kGuildTitleBytes = 28;
constexpr int kGuildPositionBytes = 16;
constexpr int kGuildPositionChangeBytes = 40;
constexpr int kGuildRelationBytes = 32;
constexpr int kGuildExpelBytes = 88;
constexpr int kGuildEmblemDataAt = 12;

// The guild window's page flags: the pages whose lists additions and removals may touch.
constexpr int kGuildRelationPage = 0;
constexpr int kGuildMemberPage = 1;
constexpr int kGuildPositionPage = 2;

// Right A and right B of a position's rights word.
constexpr std::uint32_t kGuildRightA = 1u << 0;
constexpr std::uint32_t kGuildRightB = 1u << 4;

constexpr int kGuildMsgOnlineLine = 140;
constexpr int kGuildMsgDropMark = 172;
constexpr int kGuildMsgDropAllMarks = 173;
constexpr int kGuildMsgInvitation = 73;
constexpr int kGuildMsgAllianceRequest = 74;

constexpr int kTextGuildMemberLeft = 364, kTextGuildLeftReason = 365;
constexpr int kTextGuildMemberExpelled = 370, kTextGuildExpelReason = 371;
constexpr int kTextGuildPlayerLeft = 489, kTextGuildPlayerExpelled = 490;
constexpr int kTextGuildNamedResult = 387;
constexpr int kTextGuildReasonNotice = 367;

// The result notices: how each packet's result is read, and the chat line kind it writes.
struct GuildResultPacket {
  std::uint16_t id;
  int width;  // bytes of the result at offset 2 (0: the packet has none)
  int kind;
};
constexpr GuildResultPacket kGuildResultPackets[] = {
    {0x014A, 4, kGuildSystemKind}, {0x014B, 1, kGuildSystemKind}, {0x015E, 4, kGuildLineKind},
    {0x015F, 0, kGuildLineKind},   {0x0167, 1, kGuildLineKind},   {0x0169, 1, kGuildLineKind},
    {0x0173, 1, kGuildLineKind},   {0x0181, 1, kGuildLineKind},   {0x0189, 2, kGuildSystemKind},
    {0x01B8, 1, kGuildSystemKind},
};

// One result value's message text and colour; a value without a row writes nothing.
struct GuildResultText {
  std::uint16_t id;
  std::uint32_t value;
  int text;
  std::uint32_t colour;
};
constexpr GuildResultText kGuildResultTexts[] = {
    {0x014A, 0, 854, kGuildCyan},
    {0x014A, 3, 830, kGuildYellow},
    {0x014A, 4, 833, kGuildYellow},
    {0x015E, 0, 400, kGuildYellow},
    {0x015E, 1, 401, kGuildYellow},
    {0x015E, 2, 402, kGuildYellow},
    {0x0167, 0, 374, kGuildCyan},
    {0x0167, 1, 375, kGuildYellow},
    {0x0167, 2, 376, kGuildYellow},
    {0x0167, 3, 405, kGuildYellow},
    {0x0167, 4, 2687, kGuildYellow},
    {0x0169, 0, 378, kGuildRed},
    {0x0169, 1, 379, kGuildRed},
    {0x0169, 2, 380, kGuildCyan},
    {0x0169, 3, 381, kGuildRed},
    {0x0169, 4, 2090, kGuildRed},
    {0x0173, 0, 394, kGuildYellow},
    {0x0173, 1, 395, kGuildYellow},
    {0x0173, 2, 396, kGuildCyan},
    {0x0173, 3, 397, kGuildYellow},
    {0x0173, 4, 398, kGuildYellow},
    {0x0173, 5, 1717, kGuildYellow},
    {0x0181, 0, 495, kGuildCyan},
    {0x0181, 1, 496, kGuildRed},
    {0x0181, 2, 497, kGuildRed},
    {0x0181, 3, 1718, kGuildRed},
    {0x0189, 0, 500, kGuildRed},
    {0x0189, 1, 501, kGuildCyan},
    {0x0189, 2, 1334, kGuildCyan},
    {0x0189, 3, 1335, kGuildCyan},
    {0x01B8, 2, 685, kGuildPageResultColour},
    {0x01B8, 3, 686, kGuildPageResultColour},
    {0x01B8, 4, 694, kGuildPageResultColour},
};

// The whole records of a list packet (a trailing partial record is not counted).
int GuildRecordCount(const PacketView& packet, int recordBytes) {
  return std::max(0, packet.Length() - kGuildListStart) / recordBytes;
}

// Whether a name from the server is the player's own (an empty name names nobody).
bool GuildIsPlayerName(const std::string& name) {
  return !name.empty() && name == g_clientState.GetCharName();
}

void GuildRefresh() {
  WindowMgrLink().RefreshGuildWindows();
}

void GuildLine(const std::string& text, std::uint32_t colour, int kind) {
  WindowMgrLink().AddChatLine(text.c_str(), colour, kind);
}

bool GuildPageAsked(int page) {
  return g_guildInfo.m_windowFlags[page] != 0;
}

// A contribution beyond the signed range counts as the largest one, so no share turns negative.
std::int32_t GuildContribution(std::uint32_t value) {
  return static_cast<std::int32_t>(std::min<std::uint32_t>(value, std::numeric_limits<std::int32_t>::max()));
}

// A member record of the member list's layout at `at`.
GuildMemberInfo GuildReadMember(const PacketView& packet, int at) {
  GuildMemberInfo member;
  member.accountId = packet.I32(at);
  member.charId = packet.I32(at + 4);
  member.look[0] = packet.I16(at + 8);   // hair style
  member.look[1] = packet.I16(at + 10);  // hair colour
  member.look[2] = packet.I16(at + 12);  // sex
  member.job = packet.I16(at + 14);
  member.level = packet.I16(at + 16);
  member.contributedExp = GuildContribution(packet.U32(at + 18));
  member.online = packet.I32(at + 22);
  member.positionId = packet.I32(at + 26);
  member.memo = packet.Text(at + 30, kGuildMemoField);
  member.charName = packet.Text(at + 80, kGuildNameField);
  return member;
}

// A position record's id, rights word, number and percentage at `at`.
GuildPositionInfo GuildReadPosition(const PacketView& packet, int at) {
  GuildPositionInfo position;
  position.positionId = packet.I32(at);
  position.values[0] = packet.I32(at + 4);   // rights word
  position.values[1] = packet.I32(at + 8);   // number
  position.values[2] = packet.I32(at + 12);  // percentage
  return position;
}

std::string GuildTitleOf(std::int32_t positionId) {
  const auto it = g_guildInfo.m_positionNames.find(positionId);
  return it != g_guildInfo.m_positionNames.end() ? it->second : std::string();
}

// The window of the id when it is open.
UIWindow* GuildOpenWindow(int id) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  return windows ? windows->GetWindow(id) : nullptr;
}

void GuildCloseWindow(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(id);
}

void GuildRefreshInfoPage() {
  if (UIWindow* page = GuildOpenWindow(kGuildInfoManageWnd)) page->SendMsg(nullptr, kWndMsgRefresh);
}

// Opens a prompt and hands it the asking id and a copy of the name.
void GuildOpenPrompt(int windowId, int message, std::uint32_t id, const std::string& name) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return;
  if (UIWindow* prompt = windows->MakeWindow(windowId))
    prompt->SendMsg(nullptr, message, id, reinterpret_cast<std::intptr_t>(name.c_str()));
}

}  // namespace

CGameActor* CGameMode::GuildPlayerActor() const {
  return m_world ? dynamic_cast<CGameActor*>(m_world->player) : nullptr;
}

void CGameMode::OnGuildValues(const PacketView& packet) {
  CGuildInfo& guild = g_guildInfo;
  guild.m_guildId = packet.I32(2);
  guild.m_level = packet.I32(6);
  guild.m_memberCount = packet.I32(10);
  guild.m_memberLimit = packet.I32(14);
  guild.m_averageLevel = packet.I32(18);
  guild.m_exp = packet.I32(22);
  guild.m_taxPoints = packet.I32(30);
  guild.m_tendency1 = packet.I32(34);
  guild.m_tendency2 = packet.I32(38);
  guild.m_emblemId = packet.I32(42);
  guild.m_guildName = packet.Text(46, kGuildNameField);
  guild.m_masterName = packet.Text(70, kGuildNameField);
  if (packet.Id() == 0x01B6) {
    guild.m_memberCount2 = packet.I32(10);
    guild.m_extraValue = packet.I32(110);
  }
  guild.m_isMaster = guild.m_masterName == g_clientState.GetCharName() ? 1 : 0;
  GuildRefresh();
}

void CGameMode::OnGuildOwnPosition(const PacketView& packet) {
  CGuildInfo& guild = g_guildInfo;
  const std::uint32_t rights = packet.U32(10);
  guild.m_guildId = packet.I32(2);
  guild.m_ownPositionValues[0] = (rights & kGuildRightA) != 0 ? 1 : 0;
  guild.m_ownPositionValues[1] = (rights & kGuildRightB) != 0 ? 1 : 0;
  guild.m_isMaster = packet.U8(14);
  if (CGameActor* player = GuildPlayerActor()) player->SetGuild(packet.I32(2), packet.I32(6));
}

void CGameMode::OnGuildMembers(const PacketView& packet) {
  CGuildInfo& guild = g_guildInfo;
  const int count = GuildRecordCount(packet, kGuildMemberBytes);
  guild.m_memberCount = count;
  guild.ClearMembers();
  for (int i = 0; i < count; ++i)
    guild.AddMember(GuildReadMember(packet, kGuildListStart + i * kGuildMemberBytes));
  guild.UpdateMemberShares();
  GuildRefresh();
}

void CGameMode::OnGuildMemberAdded(const PacketView& packet) {
  if (!GuildPageAsked(kGuildMemberPage)) return;
  const GuildMemberInfo member = GuildReadMember(packet, 2);
  g_guildInfo.AddOrReplaceMember(member);
  m_actorNames[static_cast<std::uint32_t>(member.charId)] = member.charName;
  g_guildInfo.UpdateMemberShares();
  GuildRefresh();
}

void CGameMode::OnGuildMemberOnline(const PacketView& packet) {
  const std::int32_t accountId = packet.I32(2);
  const std::int32_t charId = packet.I32(6);
  const std::int32_t online = packet.I32(10);
  if (packet.Id() == 0x01F2)
    g_guildInfo.UpdateMemberLook(accountId, online, charId, packet.I16(18), packet.I16(14), packet.I16(16));
  else
    g_guildInfo.SetMemberOnline(accountId, online);
  const std::string name = GetCharacterName(charId);
  if (!name.empty()) SendMsg(kGuildMsgOnlineLine, reinterpret_cast<std::intptr_t>(name.c_str()), online);
  if (online == 0) SendMsg(kGuildMsgDropMark, static_cast<std::uint32_t>(accountId));
}

void CGameMode::OnGuildMemberPositions(const PacketView& packet) {
  const int count = GuildRecordCount(packet, kGuildMemberPositionBytes);
  for (int i = 0; i < count; ++i) {
    const int at = kGuildListStart + i * kGuildMemberPositionBytes;
    g_guildInfo.SetMemberPosition(packet.I32(at), packet.I32(at + 4), packet.I32(at + 8));
  }
  GuildRefresh();
}

void CGameMode::OnGuildPositionTitles(const PacketView& packet) {
  const int count = GuildRecordCount(packet, kGuildTitleBytes);
  for (int i = 0; i < count; ++i) {
    const int at = kGuildListStart + i * kGuildTitleBytes;
    g_guildInfo.m_positionNames[packet.I32(at)] = packet.Text(at + 4, kGuildNameField);
  }
  GuildRefresh();
}

void CGameMode::OnGuildPositionList(const PacketView& packet) {
  CGuildInfo& guild = g_guildInfo;
  const int count = GuildRecordCount(packet, kGuildPositionBytes);
  guild.m_positions.clear();
  for (int i = 0; i < count; ++i) {
    const int at = kGuildListStart + i * kGuildPositionBytes;
    GuildPositionInfo position = GuildReadPosition(packet, at);
    position.name = GuildTitleOf(position.positionId);
    guild.m_positions.push_back(position);
  }
  GuildRefresh();
}

void CGameMode::OnGuildPositionsChanged(const PacketView& packet) {
  if (!GuildPageAsked(kGuildPositionPage)) return;
  CGuildInfo& guild = g_guildInfo;
  const int count = GuildRecordCount(packet, kGuildPositionChangeBytes);
  for (int i = 0; i < count; ++i) {
    const int at = kGuildListStart + i * kGuildPositionChangeBytes;
    GuildPositionInfo position = GuildReadPosition(packet, at);
    position.name = packet.Text(at + 16, kGuildNameField);
    guild.m_positionNames[position.positionId] = position.name;
    guild.UpdatePosition(position);
  }
  GuildRefresh();
}

void CGameMode::OnGuildRelations(const PacketView& packet) {
  CGuildInfo& guild = g_guildInfo;
  const int count = GuildRecordCount(packet, kGuildRelationBytes);
  guild.m_relatedGuilds.clear();
  for (int i = 0; i < count; ++i) {
    const int at = kGuildListStart + i * kGuildRelationBytes;
    guild.m_relatedGuilds.push_back(
        {packet.I32(at + 4), packet.I32(at), packet.Text(at + 8, kGuildNameField)});
  }
  GuildRefresh();
}

void CGameMode::OnGuildRelationAdded(const PacketView& packet) {
  if (!GuildPageAsked(kGuildRelationPage)) return;
  g_guildInfo.AddRelatedGuild({packet.I32(6), packet.I32(2), packet.Text(10, kGuildNameField)});
  GuildRefresh();
}

void CGameMode::OnGuildRelationRemoved(const PacketView& packet) {
  if (!GuildPageAsked(kGuildRelationPage)) return;
  g_guildInfo.RemoveRelatedGuild(packet.I32(2), packet.I32(6));
}

void CGameMode::OnGuildExpelledList(const PacketView& packet) {
  CGuildInfo& guild = g_guildInfo;
  const int count = GuildRecordCount(packet, kGuildExpelBytes);
  guild.m_expelledMembers.clear();
  for (int i = 0; i < count; ++i) {
    const int at = kGuildListStart + i * kGuildExpelBytes;
    guild.m_expelledMembers.push_back({packet.Text(at, kGuildNameField),
                                       packet.Text(at + 24, kGuildNameField),
                                       packet.Text(at + 48, kGuildReasonField)});
  }
  GuildRefresh();
}

void CGameMode::OnGuildMemberLeft(const PacketView& packet) {
  const std::string name = packet.Text(2, kGuildNameField);
  if (GuildIsPlayerName(name)) {
    g_guildInfo.Reset();
    GuildCloseWindow(kGuildAuxWnd);
    GuildLine(GetMessageText(kTextGuildPlayerLeft), kGuildRed, kGuildLineKind);
    if (CGameActor* player = GuildPlayerActor()) {
      player->SetGuild(0, 0);
      // SetGuild keeps an id of 0 or below out: the player who left belongs to no guild any more.
      player->SetGuildId(0);
    }
    SendMsg(kGuildMsgDropAllMarks);
    return;
  }
  if (GuildPageAsked(kGuildMemberPage)) g_guildInfo.RemoveMemberByName(name);
  GuildLine(FormatMessageText(kTextGuildMemberLeft, {name}), kGuildYellow, kGuildLineKind);
  GuildLine(FormatMessageText(kTextGuildLeftReason, {packet.Text(26, kGuildReasonField)}), kGuildYellow,
            kGuildLineKind);
}

void CGameMode::OnGuildMemberExpelled(const PacketView& packet) {
  const std::string name = packet.Text(2, kGuildNameField);
  const std::string reason = packet.Text(26, kGuildReasonField);
  if (GuildIsPlayerName(name)) {
    // The rest of the record stays until the next reset.
    g_guildInfo.m_guildId = 0;
    GuildCloseWindow(kGuildAuxWnd);
    GuildLine(GetMessageText(kTextGuildPlayerExpelled), kGuildRed, kGuildLineKind);
    SendMsg(kGuildMsgDropAllMarks);
    return;
  }
  if (GuildPageAsked(kGuildMemberPage)) g_guildInfo.RemoveMemberByName(name);
  GuildLine(FormatMessageText(kTextGuildMemberExpelled, {name}), kGuildYellow, kGuildLineKind);
  GuildLine(FormatMessageText(kTextGuildExpelReason, {reason}), kGuildYellow, kGuildLineKind);
  g_guildInfo.AddExpelledMember({name, packet.Text(66, kGuildNameField), reason});
}

void CGameMode::OnGuildNotice(const PacketView& packet) {
  CGuildInfo& guild = g_guildInfo;
  guild.m_noticeSubject = packet.Text(2, kGuildNoticeSubjectMax);
  guild.m_noticeBody = packet.Text(62, kGuildNoticeTextMax);
  if (g_clientState.m_isLoginOutMsg != 1) return;
  for (const std::string* text : {&guild.m_noticeSubject, &guild.m_noticeBody})
    if (!text->empty()) GuildLine("[ " + *text + " ]", kGuildNoticeColour, kGuildSystemKind);
}

void CGameMode::OnGuildEmblem(const PacketView& packet) {
  const std::int32_t guildId = packet.I32(4);
  const std::int32_t emblemId = packet.I32(8);
  // A packet shorter than its header gives a negative count: nothing is written.
  const int count = packet.Length() - kGuildEmblemDataAt;
  const std::uint8_t* data = count > 0 ? packet.Bytes() + kGuildEmblemDataAt : nullptr;
  g_clientState.SaveGuildEmblem(data, count, guildId, emblemId);
  if (guildId != g_guildInfo.m_guildId) return;
  if (CGameActor* player = GuildPlayerActor()) player->SetGuild(guildId, emblemId);
  GuildRefreshInfoPage();
}

void CGameMode::OnGuildInvitation(const PacketView& packet) {
  GuildOpenPrompt(kJoinGuildAcceptWnd, kGuildMsgInvitation, packet.U32(2), packet.Text(6, kGuildNameField));
}

void CGameMode::OnGuildAllianceRequest(const PacketView& packet) {
  GuildOpenPrompt(kAllyGuildAcceptWnd, kGuildMsgAllianceRequest, packet.U32(2),
                  packet.Text(6, kGuildNameField));
}

void CGameMode::OnGuildResult(const PacketView& packet) {
  const int id = packet.Id();
  const GuildResultPacket* row = nullptr;
  for (const GuildResultPacket& r : kGuildResultPackets)
    if (r.id == id) row = &r;
  if (!row) return;
  const std::uint32_t value = row->width == 4   ? packet.U32(2)
                              : row->width == 2 ? packet.U16(2)
                                                : packet.U8(2);
  int kind = row->kind;
  switch (id) {
    case 0x014B:
      if (value == 0)
        GuildLine(FormatMessageText(kTextGuildNamedResult, {packet.Text(3, kGuildNameField)}), kGuildCyan,
                  kind);
      return;
    case 0x015F:
      GuildLine(FormatMessageText(kTextGuildReasonNotice, {packet.Text(2, kGuildReasonField)}), kGuildYellow,
                kind);
      return;
    case 0x015E:
      if (value == 0) {
        g_guildInfo.Reset();
        GuildCloseWindow(kGuildAuxWnd);
      }
      if (value == 1) kind = kGuildSystemKind;
      break;
    case 0x0169:
      WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
      break;
    case 0x0189:
      if (value == 3) m_useItemPending = 0;
      break;
    case 0x01B8:
      if (value == 1) GuildRefreshInfoPage();
      break;
    default:
      break;
  }
  for (const GuildResultText& text : kGuildResultTexts)
    if (text.id == id && text.value == value) GuildLine(GetMessageText(text.text), text.colour, kind);
}

void InstallGuildHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0150, GameHandler<&CGameMode::OnGuildValues>},
      {0x01B6, GameHandler<&CGameMode::OnGuildValues>},
      {0x016C, GameHandler<&CGameMode::OnGuildOwnPosition>},
      {0x0154, GameHandler<&CGameMode::OnGuildMembers>},
      {0x0182, GameHandler<&CGameMode::OnGuildMemberAdded>},
      {0x01F2, GameHandler<&CGameMode::OnGuildMemberOnline>},
      {0x016D, GameHandler<&CGameMode::OnGuildMemberOnline>},
      {0x0156, GameHandler<&CGameMode::OnGuildMemberPositions>},
      {0x0166, GameHandler<&CGameMode::OnGuildPositionTitles>},
      {0x0160, GameHandler<&CGameMode::OnGuildPositionList>},
      {0x0174, GameHandler<&CGameMode::OnGuildPositionsChanged>},
      {0x014C, GameHandler<&CGameMode::OnGuildRelations>},
      {0x0185, GameHandler<&CGameMode::OnGuildRelationAdded>},
      {0x0184, GameHandler<&CGameMode::OnGuildRelationRemoved>},
      {0x0163, GameHandler<&CGameMode::OnGuildExpelledList>},
      {0x015A, GameHandler<&CGameMode::OnGuildMemberLeft>},
      {0x015C, GameHandler<&CGameMode::OnGuildMemberExpelled>},
      {0x016F, GameHandler<&CGameMode::OnGuildNotice>},
      {0x0152, GameHandler<&CGameMode::OnGuildEmblem>},
      {0x016A, GameHandler<&CGameMode::OnGuildInvitation>},
      {0x0171, GameHandler<&CGameMode::OnGuildAllianceRequest>},
      {0x014A, GameHandler<&CGameMode::OnGuildResult>},
      {0x014B, GameHandler<&CGameMode::OnGuildResult>},
      {0x015E, GameHandler<&CGameMode::OnGuildResult>},
      {0x015F, GameHandler<&CGameMode::OnGuildResult>},
      {0x0167, GameHandler<&CGameMode::OnGuildResult>},
      {0x0169, GameHandler<&CGameMode::OnGuildResult>},
      {0x0173, GameHandler<&CGameMode::OnGuildResult>},
      {0x0181, GameHandler<&CGameMode::OnGuildResult>},
      {0x0189, GameHandler<&CGameMode::OnGuildResult>},
      {0x01B8, GameHandler<&CGameMode::OnGuildResult>},
  };
  InstallGameHandlers(kEntries);
}
