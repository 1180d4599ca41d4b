// The requests that make, change, join and leave chat rooms, manage a party, answer friend and partner
// proposals and run a guild (make, invite, expel, leave, positions, notice, alliances, emblems).
// Requests of plain numbers are rows of one table; the others have their guards here.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/UiLink.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "ui/UIWindowMgr.h"

namespace {

enum : std::uint16_t {
  kSoReqMakeRoom = 0x00D5,
  kSoReqChangeRoom = 0x00DE,
  kSoReqJoinRoom = 0x00D9,
  kSoReqMakeParty = 0x01E8,
  kSoReqInvite = 0x02C4,
  kSoReqInviteAnswer = 0x02C7,
  kSoReqExpelMember = 0x0103,
  kSoReqFriendAnswer = 0x0208,
  kSoReqMakeGuild = 0x0165,
  kSoReqGuildInvite = 0x0168,
  kSoReqLeaveGuild = 0x0159,
  kSoReqExpelGuild = 0x015B,
  kSoReqDisband = 0x015D,
  kSoReqNotice = 0x016E,
  kSoReqPositionChanges = 0x0155,
  kSoReqPositionEdits = 0x0161,
  kSoReqEmblemUpload = 0x0153,
  kSoReqEmblem = 0x0151,
  kSoReqAlliance = 0x0170,
  kSoReqProposalAnswer = 0x01E3,
  kSoReqAdoptionAnswer = 0x01F7,
};
constexpr int kSoTextNameTooLong = 531;
constexpr int kSoTextBoxTitle = 3574;
constexpr int kSoTextPartyBlocked = 1387;
constexpr int kSoTextGuildBlank = 2427;
constexpr int kSoTextGuildHash = 1124;
constexpr int kSoTextDisbandName = 366;
constexpr int kSoTextFriendOnline = 485, kSoTextFriendOffline = 486;
constexpr std::uint32_t kSoNoticeColour = 0x006E96FF;
constexpr std::uint32_t kSoFriendColour = 0x00FFFF00;
constexpr int kSoFriendKind = 4;
constexpr std::size_t kSoNameField = 24;
constexpr std::size_t kSoRoomPassword = 8;
constexpr std::size_t kSoGuildRequestMax = 2048;
constexpr std::uint32_t kSoJoinWaitMs = 1000;
constexpr int kSoMessengerFriendMsg = 6;

// The rows of the requests that carry plain numbers (and the party invitation's name).
using SoF = SimpleField;
// clang-format off
constexpr SimpleRequestRow kSoSocialRows[] = {
    {46, 0x00E0, {{2, SoF::kU32, 1}, {6, SoF::kName, 0}}},
    {47, 0x00E2, {{2, SoF::kName, 0}}},
    {61, 0x0100, {}},
    {96, 0x0102, {{2, SoF::kU32, 0}}},
    {260, 0x07D7, {{2, SoF::kU32, 0}, {6, SoF::kU8, 1}, {7, SoF::kU8, 2}}},
    {261, 0x07DA, {{2, SoF::kU32, 0}}},
    {170, 0x01E7, {}},
    {177, 0x0203, {{2, SoF::kU32, 0}, {6, SoF::kU32, 1}}},
    {114, 0x016B, {{2, SoF::kU32, 0}, {6, SoF::kU32, 1}}},
    {105, 0x014D, {}},
    {107, 0x014F, {{2, SoF::kU32, 0}}},
    {109, 0x0157, {{2, SoF::kU32, 0}}},
    {120, 0x0172, {{2, SoF::kU32, 0}, {6, SoF::kU32, 1}}},
    {125, 0x0180, {{2, SoF::kU32, 0}}},
    {127, 0x0183, {{2, SoF::kU32, 0}, {6, SoF::kU32, 1}}},
    {191, 0x0254, {{2, SoF::kU8, 0}}},
};
// clang-format on

UIWindowMgr* SoWindows() {
  return UIWindowMgr::GetInstance();
}

std::string SoText(const GameMessage& message, int index) {
  const char* text = message.Text(index);
  return text ? std::string(text) : std::string();
}

bool SoWindowOpen(int id) {
  return WindowMgrLink().IsWindowOpen(id);
}

void SoNameTooLongBox() {
  WindowMgrLink().RunModalMessageBox(GetMessageText(kSoTextNameTooLong), 0, GetMessageText(kSoTextBoxTitle));
}

// A text field of a guild request: in the multi-code-page mode the code-page mark and the text cut to
// `width` - 4 bytes, else the text cut to `width` - 1; the field's last byte stays zero. Either cut
// keeps whole characters of the code page.
void SoPutGuildText(GameRequest& request, std::size_t offset, const std::string& text, std::size_t width) {
  const std::string field =
      MultiCodePageMode
          ? UiLink().CodePageMarker() +
                std::string(WholeCharsPrefix(static_cast<unsigned>(ServiceCodePage), text, width - 4))
          : text;
  request.Text(offset, field, width);
}

}  // namespace

std::int64_t CGameMode::MsgSocial(const GameMessage& message) {
  CClientState& state = g_clientState;
  CGuildInfo& guild = g_guildInfo;
  const auto u32 = [&](int i) { return static_cast<std::uint32_t>(message.v[i]); };
  if (std::optional<GameRequest> request = BuildSimpleRequest(kSoSocialRows, message)) {
    SendFixedRequest(*request);
    return 0;
  }
  switch (message.id) {
    case 43:
    case 44: {
      const auto* settings = message.Record<const ChatRoomSettings>(0);
      if (!settings || (message.id == 44 && !SoWindowOpen(kChatRoomWnd))) return 0;
      const std::string title = settings->title ? settings->title : "";
      const std::string password = settings->password ? settings->password : "";
      const std::size_t length = 15 + title.size();
      if (length > 0xFFFF) return 0;
      m_chatRoomTitle = title;
      m_chatRoomPassword = password;
      m_chatRoomSettings[0] = settings->publicFlag;
      m_chatRoomSettings[1] = settings->second;
      m_chatRoomSettings[2] = settings->limit;
      m_chatRoomSettings[3] = settings->fourth;
      RecordChatRoomEvent();
      GameRequest request(message.id == 43 ? kSoReqMakeRoom : kSoReqChangeRoom, length);
      request.U16(4, static_cast<std::uint32_t>(settings->limit))
          .U8(6, static_cast<std::uint32_t>(settings->publicFlag));
      request.Bytes(7, password.data(), std::min(password.size(), kSoRoomPassword));
      request.Bytes(15, title.data(), title.size());
      SendVariableRequest(request, static_cast<int>(length));
      return 0;
    }
    case 45: {
      const std::uint32_t now = plat::TimeGetTime();
      if (now - m_chatRoomJoinTime > kSoJoinWaitMs) m_chatRoomJoinPending = 0;
      if (SoWindowOpen(kChatRoomWnd) || m_chatRoomJoinPending) return 0;
      m_chatRoomJoinPending = 1;
      m_chatRoomJoinTime = now;
      GameRequest request(kSoReqJoinRoom, 14);
      request.U32(2, u32(0));
      const std::string password = SoText(message, 1);
      request.Bytes(6, password.data(), std::min(password.size(), kSoRoomPassword));
      SendFixedRequest(request);
      return 0;
    }
    case 48:
      if (SoWindowOpen(kChatRoomWnd)) {
        GameRequest request(0x00E3);
        SendFixedRequest(request);
      }
      return 0;
    case 58: {
      // The debug line measures the party answer's round trip from here.
      if (g_pingDisplayOn) g_partyRequestTime = plat::TimeGetTime();
      if (state.m_partyFlags[0] != 0) {
        WindowMgrLink().AddChatLine(GetMessageText(kSoTextPartyBlocked), kSoNoticeColour, 0);
        return 0;
      }
      if (!state.m_partyMembers.empty()) return 0;
      const std::string name = SoText(message, 0);
      if (name.size() >= kSoNameField) {
        SoNameTooLongBox();
        return 0;
      }
      if (UIWindowMgr* windows = SoWindows()) windows->DeleteWindow(kPartySettingWnd);
      OpenWindow(kPartySettingWnd);
      state.m_partyCreateName = name;
      return 0;
    }
    case 169: {
      GameRequest request(kSoReqMakeParty, 28);
      PutName(request, 2, state.m_partyCreateName);
      request.U8(26, u32(1)).U8(27, u32(2));
      SendFixedRequest(request);
      return 0;
    }
    case 59: {
      const std::string name = SoText(message, 0);
      if (name.size() >= kSoNameField) {
        SoNameTooLongBox();
        return 0;
      }
      GameRequest request(kSoReqInvite, 26);
      PutName(request, 2, name);
      SendFixedRequest(request);
      return 0;
    }
    case 60: {
      // A declined invitation forgets the party name it brought.
      if (message.v[1] == 0)
        state.m_partyName.clear();
      else
        OpenWindow(kMessengerGroupWnd);
      GameRequest request(kSoReqInviteAnswer, 7);
      request.U32(2, u32(0)).U8(6, message.v[1] != 0 ? 1 : 0);
      SendFixedRequest(request);
      return 0;
    }
    case 62: {
      if (!state.m_isPartyLeader) return 0;
      const std::string name = SoText(message, 0);
      GameRequest request(kSoReqExpelMember, 30);
      request.U32(2, static_cast<std::uint32_t>(state.FindPartyMemberByName(name).accountId));
      PutName(request, 6, name);
      SendFixedRequest(request);
      return 0;
    }
    case 262:
      OpenWindow(kSeekPartyMBWnd);
      return 0;
    case 270:
      OpenWindow(kSeekPartyListWnd);
      return 0;
    case 168:
    case 174: {
      GameRequest request(message.id == 168 ? kSoReqProposalAnswer : kSoReqAdoptionAnswer, 14);
      request.U32(2, m_proposalIds[0]).U32(6, m_proposalIds[1]).U32(10, u32(1));
      SendFixedRequest(request);
      return 0;
    }
    case 176: {
      if (message.v[2] != 0) {
        OpenWindow(kMessengerGroupWnd);
        WindowMgrLink().SendToWindow(kMessengerGroupWnd, kSoMessengerFriendMsg, 200, 1);
      }
      GameRequest request(kSoReqFriendAnswer, 14);
      request.U32(2, u32(0)).U32(6, u32(1)).U32(10, u32(2));
      SendFixedRequest(request);
      return 0;
    }
    case 140: {
      if (state.m_isLoginOutMsg != 1) return 0;
      const std::string name = SoText(message, 0);
      const std::string line =
          FormatMessageText(message.v[1] == 0 ? kSoTextFriendOffline : kSoTextFriendOnline, {name.c_str()});
      WindowMgrLink().AddChatLine(line.c_str(), kSoFriendColour, kSoFriendKind);
      return 0;
    }
    case 112: {
      const std::string name = SoText(message, 0);
      const auto blankAt = [&](std::size_t at) {
        return name.size() >= at + 2 && static_cast<unsigned char>(name[at]) == 0xA1 &&
               static_cast<unsigned char>(name[at + 1]) == 0xA1;
      };
      if (blankAt(0) || (name.size() >= 2 && blankAt(name.size() - 2))) {
        const char* text = GetMessageText(kSoTextGuildBlank);
        if (std::strstr(text, "NO MSG")) text = "Can NOT use space in Guild Name !!";
        WindowMgrLink().AddChatLine(text, kSoNoticeColour, 0);
        return 0;
      }
      if (ServiceType == 12 && name.find('#') != std::string::npos) {
        WindowMgrLink().RunModalMessageBox(GetMessageText(kSoTextGuildHash), 0,
                                           GetMessageText(kSoTextBoxTitle));
        return 0;
      }
      if (name.size() >= kSoNameField) {
        SoNameTooLongBox();
        return 0;
      }
      GameRequest request(kSoReqMakeGuild, 30);
      request.U32(2, static_cast<std::uint32_t>(state.m_charId));
      PutName(request, 6, name);
      SendFixedRequest(request);
      return 0;
    }
    case 115:
    case 119: {
      GameRequest request(message.id == 115 ? kSoReqGuildInvite : kSoReqAlliance, 14);
      request.U32(2, u32(0))
          .U32(6, static_cast<std::uint32_t>(state.m_accountId))
          .U32(10, static_cast<std::uint32_t>(state.m_charId));
      SendFixedRequest(request);
      return 0;
    }
    case 110: {
      GameRequest request(kSoReqLeaveGuild, 54);
      request.U32(2, static_cast<std::uint32_t>(guild.m_guildId))
          .U32(6, static_cast<std::uint32_t>(state.m_accountId))
          .U32(10, static_cast<std::uint32_t>(state.m_charId));
      SoPutGuildText(request, 14, SoText(message, 0), 40);
      SendFixedRequest(request);
      return 0;
    }
    case 111: {
      const auto* ids = message.Record<const std::uint32_t>(0);
      // The master, or a member whose position holds the expel right.
      if (!ids || (!guild.m_isMaster && !guild.m_ownPositionValues[1])) return 0;
      GameRequest request(kSoReqExpelGuild, 54);
      request.U32(2, ids[0]).U32(6, ids[1]).U32(10, ids[2]);
      SoPutGuildText(request, 14, SoText(message, 1), 40);
      SendFixedRequest(request);
      return 0;
    }
    case 106: {
      if (!guild.m_isMaster) return 0;
      const std::string typed = SoText(message, 0);
      if (typed != guild.m_guildName) {
        WindowMgrLink().RunModalMessageBox(GetMessageText(kSoTextDisbandName), 0,
                                           GetMessageText(kSoTextBoxTitle));
        return 0;
      }
      GameRequest request(kSoReqDisband, 42);
      request.Text(2, typed, 40);
      SendFixedRequest(request);
      return 0;
    }
    case 118: {
      GameRequest request(kSoReqNotice, 186);
      request.U32(2, u32(0));
      SoPutGuildText(request, 6, SoText(message, 1), 60);
      SoPutGuildText(request, 66, SoText(message, 2), 120);
      SendFixedRequest(request);
      return 0;
    }
    case 103: {
      if (!guild.m_isMaster) return 0;
      const std::size_t length = 4 + 12 * guild.m_memberPositionEdits.size();
      if (length > kSoGuildRequestMax) return 0;
      GameRequest request(kSoReqPositionChanges, length);
      std::size_t at = 4;
      for (const auto& [charId, positionId] : guild.m_memberPositionEdits) {
        std::int32_t accountId = 0;
        for (const GuildMemberInfo& member : guild.m_members)
          if (member.charId == charId) accountId = member.accountId;
        request.U32(at, static_cast<std::uint32_t>(accountId))
            .U32(at + 4, static_cast<std::uint32_t>(charId))
            .U32(at + 8, static_cast<std::uint32_t>(positionId));
        at += 12;
      }
      SendVariableRequest(request, static_cast<int>(length));
      guild.m_memberPositionEdits.clear();
      return 0;
    }
    case 104: {
      if (!guild.m_isMaster) return 0;
      const std::size_t length = 4 + 40 * guild.m_positionEdits.size();
      if (length > kSoGuildRequestMax) return 0;
      GameRequest request(kSoReqPositionEdits, length);
      std::size_t at = 4;
      for (const auto& [positionId, position] : guild.m_positionEdits) {
        request.U32(at, static_cast<std::uint32_t>(positionId))
            .U32(at + 4, static_cast<std::uint32_t>(position.values[0]))
            .U32(at + 8, static_cast<std::uint32_t>(position.values[1]))
            .U32(at + 12, static_cast<std::uint32_t>(position.values[2]))
            .Text(at + 16, position.name, kSoNameField);
        at += 40;
      }
      SendVariableRequest(request, static_cast<int>(length));
      guild.m_positionEdits.clear();
      return 0;
    }
    case 102: {
      const auto* bytes = message.Record<const std::uint8_t>(0);
      if (!guild.m_isMaster || !bytes || message.v[1] < 0 ||
          static_cast<std::uint64_t>(message.v[1]) + 4 > kSoGuildRequestMax)
        return 0;
      const std::size_t count = static_cast<std::size_t>(message.v[1]);
      GameRequest request(kSoReqEmblemUpload, 4 + count);
      request.Bytes(4, bytes, count);
      SendVariableRequest(request, static_cast<int>(4 + count));
      return 0;
    }
    case 108: {
      const std::uint32_t guildId = u32(0);
      if (guildId == 0) return 0;
      m_emblemRequests.erase(std::remove(m_emblemRequests.begin(), m_emblemRequests.end(), guildId),
                             m_emblemRequests.end());
      if (!state.m_showGuildEmblem) return 0;
      GameRequest request(kSoReqEmblem, 6);
      request.U32(2, guildId);
      SendFixedRequest(request);
      return 0;
    }
    case 126:
      // One entry a guild: the list stays as long as the guilds in sight.
      if (std::find(m_emblemRequests.begin(), m_emblemRequests.end(), u32(0)) == m_emblemRequests.end())
        m_emblemRequests.push_back(u32(0));
      return 0;
    default:
      return 0;
  }
}
