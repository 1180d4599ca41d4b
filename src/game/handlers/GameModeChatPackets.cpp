// The chat packets: public, own, party, guild, coloured and battle chat become chat lines (or lines of
// the open chat room) and balloons over the speakers; the battle sides and marks, the job notice and the
// emotions; received whispers with the automatic reply, the result of the player's own whisper and the
// answers to the whisper-refusal requests. Every text is read up to the packet's end at the latest.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "actor/GameActor.h"
#include "core/ClientInfo.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "platform/api/FileSystem.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// Actor messages: the chat balloon, an emotion, the small gauge.
constexpr int kChatActorBalloon = 7;
constexpr int kChatActorEmotion = 21;
constexpr int kChatActorGauge = 34;
// Game-mode messages: a whisper of the pending chat text, a member's minimap mark.
constexpr int kChatMsgWhisper = IGameModeLink::kMsgWhisper;
constexpr int kChatMsgMemberMark = 63;

// Colours (0x00BBGGRR).
constexpr std::uint32_t kChatRoomColour = 0x222222;
constexpr std::uint32_t kOwnRoomColour = 0x7800;
constexpr std::uint32_t kPublicColour = 0xFFFFFF;
constexpr std::uint32_t kChatYellowColour = 0xFFFF;
constexpr std::uint32_t kChatYellowColour5 = 0xFFFF00;
constexpr std::uint32_t kChatYellowColour10 = 0x1D8DFF;
constexpr std::uint32_t kOwnColour = 0xFF00;
constexpr std::uint32_t kOwnPartyColour = 0xC8FF;
constexpr std::uint32_t kPartyColour = 0xC8C8FF;
constexpr std::uint32_t kGuildColour = 0xB4FFB4;
constexpr std::uint32_t kBattleColour = 0x9B00FF;
constexpr std::uint32_t kJobNoticeColour = 0xFFFF00;
constexpr std::uint32_t kWhisperColour = 0xFFFF;
constexpr std::uint32_t kWhisperWindowColour = 0x222222;
constexpr std::uint32_t kOwnWhisperColour = 0x7800;
constexpr std::uint32_t kRefusalColour = 0xFFFF;
constexpr std::uint32_t kRefusalListColour = 0xFFFF00;
constexpr std::uint32_t kChatResultColour = 0x32FF;

// Length limits of the chat packets (whole packet lengths, or text lengths where said).
constexpr int kPublicTextMin = 1, kPublicTextMax = 256;  // text bytes of 0x008D and 0x0109
constexpr int kOwnChatMax = 260;
constexpr int kGuildChatMin = 5, kGuildChatMax = 260;
constexpr int kBattleChatMin = 33, kBattleChatMax = 288;
constexpr int kColouredTextMax = 255;
constexpr int kWhisperNameField = 24;
constexpr int kWhisperNameMax = 23;
constexpr int kRefusalNameField = 24;
constexpr int kAutoReplyPrefixMax = 23;

// Message texts.
constexpr int kTextJobNotice = 1930;
constexpr int kTextLookalikeFriend = 917;
constexpr int kTextLookalikeMember = 919;
constexpr int kTextAutoReply = 941;
constexpr int kTextWhisperNotThere = 148;
constexpr int kTextWhisperRefused = 149;
constexpr int kTextWhisperRefusedAll = 150;
constexpr int kTextRefusalFirst = 193;
constexpr int kTextRefusalAllFirst = 58;
constexpr int kTextRefusalListEmpty = 3395;
constexpr int kTextRefusalList = 3396;
constexpr int kTextChatAllowed = 152;
constexpr int kTextChatRefused = 151;
constexpr int kMaxGreetingWhispers = IGameModeLink::kMaxWhispersAwaiting;

// The text from an offset to the packet's end, up to its first zero.
std::string ChatText(const PacketView& packet, int at) {
  return packet.Text(at, std::max(0, packet.Length() - at));
}

// A text as an actor message's value.
std::int64_t ChatTextArg(const std::string& text) {
  return reinterpret_cast<std::intptr_t>(text.c_str());
}

bool ChatHidden() {
  return g_clientState.m_isNoTalkMsg != 0 || g_clientState.m_isNoTalkMsg2 != 0;
}

bool IsOwnAccount(std::uint32_t id) {
  return id == static_cast<std::uint32_t>(g_clientState.m_accountId);
}

bool IsIgnored(std::uint32_t id) {
  return g_clientState.IsIgnoredSpeaker(static_cast<std::int32_t>(id));
}

// " (code)" of an id, nothing for id 0.
std::string CodePart(std::uint32_t id, const char* open, const char* close) {
  if (id == 0) return {};
  return std::string(" ") + open + CClientState::MakeIdDisplayCode(id) + close;
}

}  // namespace

// ---- Chat lines ----

void CGameMode::WriteChatLine(const std::string& text, std::uint32_t colour, int kind, const char* speaker) {
  WindowMgrLink().SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text.c_str()), colour, kind,
                          reinterpret_cast<std::intptr_t>(speaker));
}

void CGameMode::ShowChatLine(const std::string& text, std::uint32_t colour, int kind) {
  WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
  WriteChatLine(text, colour, kind);
}

void CGameMode::WriteChatRoomLine(const std::string& text, std::uint32_t colour) {
  WindowMgrLink().SendMsg(kMgrChatRoomLine, reinterpret_cast<std::intptr_t>(text.c_str()), colour, 0, 0);
}

bool CGameMode::ChatRoomWindowOpen() const {
  return WindowMgrLink().IsWindowOpen(kChatRoomWnd);
}

void CGameMode::AppendChatLog(const std::string& text) {
  // Only an administrator with the chat-saving right keeps a log, in the file the chat-saving command
  // named. Each line goes on at the file's end (the file is not read and written again whole for
  // every line), its text up to a zero, then CR LF. The file outlives the mode: a later map's mode
  // opens it again on its first line.
  if (!g_clientState.IsAdminFor(7)) return;
  if (!m_chatLogFile && !ChatLogName.empty()) m_chatLogFile = plat::OpenForAppend(ChatLogName);
  if (!m_chatLogFile) return;
  ++m_chatLogLines;
  const std::size_t length = std::min(text.size(), std::strlen(text.c_str()));
  if (m_chatLogFile->Seek(0, 2) < 0) return;
  if (length > 0) m_chatLogFile->Write(text.data(), length);
  m_chatLogFile->Write("\r\n", 2);
}

void CGameMode::LogChatLine(const std::string& text) {
  if (g_clientState.m_isAutoSaveChat != 0) AppendChatLog(text);
}

void CGameMode::SetWhispersAwaiting(int count) {
  m_whispersAwaiting = std::clamp(count, 0, kMaxGreetingWhispers);
}

// ---- Public, party, guild, coloured and battle chat ----

void CGameMode::OnPublicChat(const PacketView& packet) {
  const std::uint32_t id = packet.U32(4);
  const int textLength = packet.Length() - 8;
  if (IsIgnored(id) || textLength < kPublicTextMin || textLength > kPublicTextMax) return;
  const std::string text = ChatText(packet, 8);
  if (ChatRoomWindowOpen()) {
    // Inside a chat room the line goes to the room only: the speaker gets no balloon.
    WriteChatRoomLine(text, kChatRoomColour);
  } else {
    if (IsYellowNameAccount(id)) {
      const std::uint32_t colour = ServiceType == 5    ? kChatYellowColour5
                                   : ServiceType == 10 ? kChatYellowColour10
                                                       : kChatYellowColour;
      WriteChatLine(text, colour, kChatLinePublic);
    } else if (!ChatHidden()) {
      WriteChatLine(text, kPublicColour, kChatLinePublic);
    }
    if (CGameObject* actor = FindWorldActor(id)) SendActorMsg(actor, kChatActorBalloon, ChatTextArg(text));
  }
  LogChatLine(text);
}

void CGameMode::OnOwnChat(const PacketView& packet) {
  if (packet.Length() > kOwnChatMax || packet.Length() <= 4) return;
  const std::string text = ChatText(packet, 4);
  if (ChatRoomWindowOpen()) {
    WriteChatRoomLine(text, kOwnRoomColour);
  } else {
    WriteChatLine(text, kOwnColour, kChatLinePublic);
    if (m_world && m_world->player) SendActorMsg(m_world->player, kChatActorBalloon, ChatTextArg(text));
  }
  LogChatLine(text);
}

void CGameMode::OnPartyChat(const PacketView& packet) {
  const std::uint32_t id = packet.U32(4);
  const int textLength = packet.Length() - 8;
  if (textLength < kPublicTextMin || textLength > kPublicTextMax) return;
  const std::string text = ChatText(packet, 8);
  if (IsOwnAccount(id)) {
    WriteChatLine(text, kOwnPartyColour, kChatLineParty);
    if (m_world && m_world->player) SendActorMsg(m_world->player, kChatActorBalloon, ChatTextArg(text));
  } else {
    ShowChatLine(text, kPartyColour, kChatLineParty);
    if (CGameObject* actor = FindWorldActor(id)) SendActorMsg(actor, kChatActorBalloon, ChatTextArg(text));
  }
  LogChatLine(text);
}

void CGameMode::OnGuildChat(const PacketView& packet) {
  if (packet.Length() < kGuildChatMin || packet.Length() > kGuildChatMax) return;
  if (g_clientState.m_isNoTalkMsg2 != 0) return;
  const std::string text = ChatText(packet, 4);
  WriteChatLine(text, kGuildColour, kChatLineGuild);
  LogChatLine(text);
}

void CGameMode::OnColouredChat(const PacketView& packet) {
  const std::uint32_t id = packet.U32(4);
  if (IsIgnored(id)) return;
  // The colour is a 24-bit value; the text is cut to the balloon's 255 bytes.
  const std::uint32_t colour = packet.U32(8) & 0xFFFFFF;
  const std::string text = packet.Text(12, std::min(kColouredTextMax, std::max(0, packet.Length() - 12)));
  WriteChatLine(text, colour, kChatLineSystem);
  if (CGameObject* actor = FindWorldActor(id))
    SendActorMsg(actor, kChatActorBalloon, ChatTextArg(text), colour);
  LogChatLine(text);
}

void CGameMode::OnBattleChat(const PacketView& packet) {
  const std::uint32_t id = packet.U32(4);
  if (IsIgnored(id) || packet.Length() < kBattleChatMin || packet.Length() > kBattleChatMax) return;
  const std::string text = ChatText(packet, 32);
  if (!ChatHidden()) WriteChatLine(text, kBattleColour, kChatLinePublic);
  if (CGameObject* actor = FindWorldActor(id)) SendActorMsg(actor, kChatActorBalloon, ChatTextArg(text));
  LogChatLine(text);
}

// ---- Battle sides and marks, the job notice, emotions ----

void CGameMode::OnBattleSide(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  const std::uint8_t side = packet.U8(30);
  if (IsOwnAccount(id)) {
    g_clientState.m_battleCamp = side;
    return;
  }
  CGameActor* actor = FindWorldActor(id);
  if (!actor) return;
  actor->m_battleSide = side;
  if (side == g_clientState.m_battleCamp) {
    if (actor->m_wordWnd) {
      if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->PostDestroyWindow(actor->m_wordWnd);
      actor->m_wordWnd = nullptr;
    }
  } else {
    AttachWordDisplayWnd(*actor);
  }
}

void CGameMode::OnBattleMark(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (IsOwnAccount(id)) return;
  SendMsg(kChatMsgMemberMark, id, packet.I16(32), packet.I16(34));
}

void CGameMode::OnBattleGauge(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (g_clientState.IsMyCompanion(static_cast<std::int32_t>(id))) return;
  if (CGameObject* actor = FindWorldActor(id))
    SendActorMsg(actor, kChatActorGauge, packet.I16(30), packet.I16(32));
}

void CGameMode::OnJobNotice(const PacketView& packet) {
  const std::string name = packet.Text(2, 24);
  const char* jobName = g_clientState.GetJobName(packet.I32(26), 0);
  const std::string line = FormatMessageText(kTextJobNotice, {packet.I32(30), name, jobName ? jobName : ""});
  if (ChatRoomWindowOpen())
    WriteChatRoomLine(line, kChatRoomColour);
  else if (!ChatHidden())
    WriteChatLine(line, kJobNoticeColour, kChatLinePublic);
  LogChatLine(line);
}

void CGameMode::OnEmotion(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (IsIgnored(id) || !m_world) return;
  CGameObject* actor = IsOwnAccount(id) ? m_world->player : FindWorldActor(id);
  if (actor) SendActorMsg(actor, kChatActorEmotion, packet.U8(6));
}

// ---- Whispers ----

void CGameMode::OnWhisper(const PacketView& packet) {
  ShowReceivedWhisper(0, packet.Text(4, kWhisperNameMax), ChatText(packet, 32), packet.U32(28) != 0);
}

void CGameMode::OnWhisper2(const PacketView& packet) {
  ShowReceivedWhisper(packet.U32(4), packet.Text(8, kWhisperNameMax), ChatText(packet, 33),
                      packet.U8(32) != 0);
}

bool CGameMode::ShowReceivedWhisper(std::uint32_t id, const std::string& name, const std::string& text,
                                    bool priority) {
  const bool refused = g_clientState.IsWhisperBlocked(name);
  if (refused && !priority) return refused;
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const std::string windowLine = name + " : " + text;
  const bool taken = windows && windows->OpenWhisperWindow(name.c_str(), windowLine.c_str(),
                                                           kWhisperWindowColour, static_cast<int>(id)) != 0;
  const char* ownName = g_clientState.GetCharName();
  const bool own = ownName && name == ownName;
  if (!taken) {
    std::string line;
    if (g_clientState.IsFriendName(name)) {
      line = "[ Friend " + name + CodePart(id, "(", ")") + " ] : " + text;
    } else if (!priority) {
      if (g_clientState.IsGuildMemberName(name)) {
        line = "[ Member " + name + CodePart(id, "(", ")") + " ] : " + text;
      } else {
        if (g_clientState.IsLookalikeFriend(name.c_str()))
          WriteChatLine(GetMessageText(kTextLookalikeFriend), kWhisperColour, kChatLineSystem);
        else if (g_clientState.IsLookalikeGuildMember(name.c_str()))
          WriteChatLine(GetMessageText(kTextLookalikeMember), kWhisperColour, kChatLineSystem);
        line = "( From " + name + CodePart(id, "[", "]") + " ) : " + text;
      }
    } else {
      line = "[ " + name + CodePart(id, "(", ")") + " ] : " + text;
    }
    if (!own) {
      WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
      WriteChatLine(line, kWhisperColour, priority ? kChatLineEveryTab : kChatLineWhisper, name.c_str());
      if (windows) windows->AddWhisperPartner(name.c_str());
      if (priority) ShowAnnouncement(line, kWhisperColour);
      LogChatLine(line);
    }
  } else if (priority) {
    ShowAnnouncement("[ " + name + " ] : " + text, kWhisperColour);
  }
  // The automatic reply: never to the own name, and never to a text that begins with the reply's own
  // prefix, so that two automatic replies do not answer each other. It goes out as message 11, under
  // the whisper rules of the message switch.
  if (g_clientState.m_isAutoReply != 0 && !own) {
    std::string prefix = GetMessageText(kTextAutoReply);
    if (prefix.size() > kAutoReplyPrefixMax) prefix.resize(kAutoReplyPrefixMax);
    if (text.compare(0, prefix.size(), prefix) != 0) {
      const std::string reply = prefix + g_clientState.m_autoReplyText;
      WindowMgrLink().SetPendingChatText(reply.c_str());
      SendMsg(kChatMsgWhisper, reinterpret_cast<std::intptr_t>(name.c_str()));
    }
  }
  return refused;
}

void CGameMode::OnWhisperResult(const PacketView& packet) {
  ShowWhisperResult(packet.U8(2), packet.U32(3));
}

void CGameMode::ShowWhisperResult(int result, std::uint32_t id) {
  const std::string& target = m_lastWhisperTarget;
  // The greeting command's whispers take their results without a line.
  auto takenByGreeting = [this] {
    if (m_whispersAwaiting <= 0) return false;
    --m_whispersAwaiting;
    return true;
  };
  if (result == 0) {
    const char* ownName = g_clientState.GetCharName();
    const std::string windowLine = std::string(ownName ? ownName : "") + " : " + m_lastWhisperText;
    UIWindowMgr* windows = UIWindowMgr::GetInstance();
    if (windows && windows->OpenWhisperWindow(target.c_str(), windowLine.c_str(), kOwnWhisperColour,
                                              static_cast<int>(id)) != 0)
      return;
    const std::string code = CClientState::MakeIdDisplayCode(id);
    const bool known = g_clientState.IsFriendName(target) || g_clientState.IsGuildMemberName(target);
    const std::string line = known ? "[ To " + target + " (" + code + ") ] : " + m_lastWhisperText
                                   : "( To " + target + " (" + code + ") : " + m_lastWhisperText;
    if (!takenByGreeting()) {
      WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
      WriteChatLine(line, kWhisperColour, kChatLineWhisper, target.c_str());
    }
    LogChatLine(line);
    return;
  }
  const int text = result == 2   ? kTextWhisperRefused
                   : result == 3 ? kTextWhisperRefusedAll
                                 : kTextWhisperNotThere;
  const std::string line = "(" + target + ")" + GetMessageText(text);
  if (result == 1 && takenByGreeting()) return;
  WriteChatLine(line, kWhisperColour, kChatLineWhisper);
  if (result > 3) LogChatLine(line);
}

// ---- Refusal answers ----

void CGameMode::OnRefusalAnswer(const PacketView& packet) {
  m_chatCommandFlag = 0;
  const int type = packet.U8(2), result = packet.U8(3);
  if (type > 1 || result > 2) return;
  ShowChatLine(m_refusalName + GetMessageText(kTextRefusalFirst + 3 * type + result), kRefusalColour);
}

void CGameMode::OnRefusalAllAnswer(const PacketView& packet) {
  m_chatCommandFlag = 0;
  const int type = packet.U8(2), result = packet.U8(3);
  if (type > 1 || result > 1) return;
  ShowChatLine(GetMessageText(kTextRefusalAllFirst + 2 * type + result), kRefusalColour);
}

void CGameMode::OnRefusalList(const PacketView& packet) {
  const int count = std::max(0, packet.Length() - 4) / kRefusalNameField;
  ShowChatLine(GetMessageText(count == 0 ? kTextRefusalListEmpty : kTextRefusalList), kRefusalListColour);
  for (int i = 0; i < count; ++i)
    WriteChatLine(packet.Text(4 + i * kRefusalNameField, kRefusalNameField), kRefusalListColour,
                  kChatLineSystem);
}

void CGameMode::OnChatResult(const PacketView& packet) {
  ShowChatLine(GetMessageText(packet.U8(2) == 0 ? kTextChatAllowed : kTextChatRefused), kChatResultColour);
}

// ---- Install ----

void InstallChatHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x008D, GameHandler<&CGameMode::OnPublicChat>},
      {0x008E, GameHandler<&CGameMode::OnOwnChat>},
      {0x0109, GameHandler<&CGameMode::OnPartyChat>},
      {0x017F, GameHandler<&CGameMode::OnGuildChat>},
      {0x02C1, GameHandler<&CGameMode::OnColouredChat>},
      {0x02DC, GameHandler<&CGameMode::OnBattleChat>},
      {0x02DD, GameHandler<&CGameMode::OnBattleSide>},
      {0x02DF, GameHandler<&CGameMode::OnBattleMark>},
      {0x02E0, GameHandler<&CGameMode::OnBattleGauge>},
      {0x07DD, GameHandler<&CGameMode::OnJobNotice>},
      {0x00C0, GameHandler<&CGameMode::OnEmotion>},
      {0x0097, GameHandler<&CGameMode::OnWhisper>},
      {0x09DE, GameHandler<&CGameMode::OnWhisper2>},
      {0x09DF, GameHandler<&CGameMode::OnWhisperResult>},
      {0x00D1, GameHandler<&CGameMode::OnRefusalAnswer>},
      {0x00D2, GameHandler<&CGameMode::OnRefusalAllAnswer>},
      {0x00D4, GameHandler<&CGameMode::OnRefusalList>},
      {0x00CD, GameHandler<&CGameMode::OnChatResult>},
  };
  InstallGameHandlers(kEntries);
}
