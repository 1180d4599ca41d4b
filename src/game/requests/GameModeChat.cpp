// The chat lines the player types: normal, party, guild and battle chat, whispers, broadcasts, the
// scream and joke lines and the short chat packet, with their text checks (status 107, forbidden
// words, repeats), the normal-chat flood detector with the client's own flood report, and the prayer
// of the super novices. Also the player's status list as far as the chat and item rules ask it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "actor/Player.h"
#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "core/UiLink.h"
#include "core/WindowMgrLink.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/StateRandom.h"
#include "state/WordFilter.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

enum : std::uint16_t {
  kChReqChat = 0x008C,
  kChReqPartyChat = 0x0108,
  kChReqGuildChat = 0x017E,
  kChReqBattleChat = 0x02DB,
  kChReqWhisper = 0x0096,
  kChReqBroadcast = 0x0099,
  kChReqLocalBroadcast = 0x019C,
  kChReqPrayer = 0x01ED,
  kChReqPenalty = 0x0149,
};
enum : int { kChMsgChat = 6, kChMsgPartyChat = 66, kChMsgGuildChat = 129, kChMsgBattleChat = 255 };
constexpr int kChWndMgrShowChat = 3;
constexpr int kChStatusNoChat = 107;
constexpr int kChTextRepeated = 49;
constexpr int kChTextPrayerTooHigh = 2015;
constexpr int kChTextPrayerFirst = 790;
constexpr int kChTextPrayerSecond = 793;
constexpr int kChTextHours = 1697, kChTextMinutes = 1807, kChTextSeconds = 1808;
constexpr std::uint32_t kChRed = 0x000000FF;
constexpr std::uint32_t kChFloodColour = 0x006E96FF;
constexpr int kChSystemKind = 0;
// Line and text limits (bytes).
constexpr std::size_t kChChatLineMax = 246;
constexpr std::size_t kChGuildLineLimit = 1020;
constexpr std::size_t kChVariantMax = 247;
constexpr std::size_t kChWhisperTake = 222;
constexpr std::size_t kChWhisperTakeEscaped = 219;
constexpr std::size_t kChWhisperMax = 221;
constexpr std::size_t kChFileLineMax = 255;
// A request's total length is a u16.
constexpr std::size_t kChRequestMax = 0xFFFF;
// The flood detector's windows (ms) and its history.
constexpr std::uint32_t kChFloodFastMs = 10000;
constexpr std::uint32_t kChSimilarMs = 30000;
constexpr std::uint32_t kChBurstMs = 90000;
constexpr int kChHistoryFull = 10;
constexpr std::size_t kChLongLine = 20;
constexpr std::size_t kChVariantFrom = 6;
constexpr int kChSimilarForBurst = 3;
constexpr std::uint32_t kChNoEnd = 999999;
// The player's state while it shows a dead body.
constexpr std::int32_t kChStateDead = 3;

UIWindowMgr* ChWindows() {
  return UIWindowMgr::GetInstance();
}

unsigned ChCodePage() {
  return static_cast<unsigned>(ServiceCodePage);
}

// The byte offsets where the characters of a text begin (stepping by the service's code page), and the
// text's length as the last entry.
std::vector<std::size_t> ChCharStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  const char* begin = text.data();
  const char* end = begin + text.size();
  for (const char* p = begin; p < end; p = NextChar(ChCodePage(), p, end))
    starts.push_back(static_cast<std::size_t>(p - begin));
  starts.push_back(text.size());
  return starts;
}

// The text cut to at most `max` bytes, never in the middle of a double-byte character.
std::string ChCutText(const std::string& text, std::size_t max) {
  if (text.size() <= max) return text;
  std::size_t cut = 0;
  for (std::size_t start : ChCharStarts(text)) {
    if (start > max) break;
    cut = start;
  }
  return text.substr(0, cut);
}

// The four variants of a text of more than six characters: the last two characters doubled, the
// last character doubled, the last character dropped, the last two dropped (whole characters of the
// code page; each only when it fits in 247 bytes).
std::vector<std::string> ChVariants(const std::string& text) {
  std::vector<std::string> variants;
  const std::vector<std::size_t> starts = ChCharStarts(text);
  const std::size_t chars = starts.size() - 1;
  if (chars <= kChVariantFrom) return variants;
  const std::size_t lastOne = starts[chars - 1], lastTwo = starts[chars - 2];
  for (std::string v : {text + text.substr(lastTwo), text + text.substr(lastOne), text.substr(0, lastOne),
                        text.substr(0, lastTwo)}) {
    if (v.size() <= kChVariantMax) variants.push_back(std::move(v));
  }
  return variants;
}

// Two texts are similar when they are equal or one is a variant of the other.
bool ChSimilar(const std::string& a, const std::string& b) {
  if (a == b) return true;
  for (const std::string& v : ChVariants(a))
    if (v == b) return true;
  for (const std::string& v : ChVariants(b))
    if (v == a) return true;
  return false;
}

std::string ChColourEscape() {
  return MultiCodePageMode ? UiLink().CodePageMarker() : std::string();
}

void ChShowLine(const char* text, std::uint32_t colour) {
  WindowMgrLink().AddChatLine(text, colour, kChSystemKind);
}

// A chat request: the id, the total length at offset 2 and the text with its zero from offset 4.
void ChBuildTextRequest(GameRequest& request, const std::string& text) {
  request.Bytes(4, text.data(), text.size()).U8(4 + text.size(), 0);
}

}  // namespace

std::string CGameMode::ChatLineOf(const std::string& text) const {
  return g_clientState.CopyCharName() + " : " + ChColourEscape() + text;
}

bool CGameMode::IsRepeatRefused(int count) {
  if (ServerType == 3 || ServiceType == 10 || count < 2) return false;
  WindowMgrLink().SendMsg(kChWndMgrShowChat, 0, 0, 0, 0);
  ChShowLine(GetMessageText(kChTextRepeated), kChRed);
  if (UIWindowMgr* windows = ChWindows()) windows->ClearChatText();
  return true;
}

void CGameMode::SendFloodPenalty() {
  const CClientState& state = g_clientState;
  if (IsAdminAccount(static_cast<std::uint32_t>(state.m_accountId)) || ServerType == 3) return;
  GameRequest request(kChReqPenalty, 9);
  request.U32(2, static_cast<std::uint32_t>(state.m_accountId)).U8(6, 2).U16(7, 10);
  SendFixedRequest(request);
}

void CGameMode::CountBurst(std::uint32_t now) {
  if (m_chatBurstCount >= 3) {
    m_chatBurstTimes[0] = m_chatBurstTimes[1];
    m_chatBurstTimes[1] = m_chatBurstTimes[2];
    m_chatBurstCount = 2;
  }
  if (m_chatBurstCount < 0) m_chatBurstCount = 0;
  m_chatBurstTimes[m_chatBurstCount] = now;
  if (m_chatBurstCount >= 2 && now - m_chatBurstTimes[0] < kChBurstMs) {
    SendFloodPenalty();
    m_chatBurstCount = 0;
  } else {
    m_chatBurstCount = std::min(m_chatBurstCount + 1, 3);
  }
}

void CGameMode::CheckPrayer() {
  const CClientState& state = g_clientState;
  const int job = state.GetRidingJobId();
  const bool first = CClientState::IsSuperNoviceJob(job);
  if (!first && !CClientState::IsSuperNovice2Job(job)) return;
  if (m_chatHistory[7] != GetMessageText(kChTextPrayerFirst) ||
      m_chatHistory[9] != GetMessageText(kChTextPrayerSecond))
    return;
  const auto* body = m_world ? dynamic_cast<const CRenderObject*>(m_world->player) : nullptr;
  if (body && body->m_state == kChStateDead) return;
  if ((first && state.m_baseLevel >= 99) || (!first && state.m_baseLevel >= 150)) {
    ChShowLine(GetMessageText(kChTextPrayerTooHigh), kChRed);
    return;
  }
  GameRequest request(kChReqPrayer);
  SendFixedRequest(request);
}

void CGameMode::DetectFlood(const std::string& text) {
  const std::uint32_t now = plat::TimeGetTime();
  if (m_chatHistoryCount < 0 || m_chatHistoryCount > kChHistoryFull) m_chatHistoryCount = 0;
  if (m_chatHistoryCount == kChHistoryFull) {
    for (int i = 0; i < kChHistoryFull; ++i) {
      m_chatHistory[static_cast<std::size_t>(i)] = m_chatHistory[static_cast<std::size_t>(i + 1)];
      m_chatHistoryTimes[i] = m_chatHistoryTimes[i + 1];
    }
  }
  const int last = m_chatHistoryCount;
  m_chatHistory[static_cast<std::size_t>(last)] = text;
  m_chatHistoryTimes[last] = now;
  m_chatHistoryCount = std::min(m_chatHistoryCount + 1, kChHistoryFull);

  // Lines similar to this one (or to a line already found similar) within 30 s: the third makes a
  // burst. Unsigned differences: the millisecond clock wraps after 2^32 ms.
  {
    std::vector<bool> similar(static_cast<std::size_t>(last + 1), false);
    std::vector<bool> recent(static_cast<std::size_t>(last + 1), false);
    for (int i = 0; i <= last; ++i)
      recent[static_cast<std::size_t>(i)] =
          now - m_chatHistoryTimes[i] < kChSimilarMs && now != m_chatHistoryTimes[0];
    bool grew = true;
    for (int i = 0; i <= last; ++i)
      similar[static_cast<std::size_t>(i)] =
          recent[static_cast<std::size_t>(i)] && ChSimilar(m_chatHistory[static_cast<std::size_t>(i)], text);
    while (grew) {
      grew = false;
      for (int i = 0; i <= last; ++i) {
        if (similar[static_cast<std::size_t>(i)] || !recent[static_cast<std::size_t>(i)]) continue;
        for (int j = 0; j <= last; ++j) {
          if (similar[static_cast<std::size_t>(j)] && ChSimilar(m_chatHistory[static_cast<std::size_t>(i)],
                                                                m_chatHistory[static_cast<std::size_t>(j)])) {
            similar[static_cast<std::size_t>(i)] = grew = true;
            break;
          }
        }
      }
    }
    if (std::count(similar.begin(), similar.end(), true) >= kChSimilarForBurst) {
      CountBurst(now);
      return;
    }
  }
  if (last != kChHistoryFull) return;
  const std::uint32_t elapsed = now - m_chatHistoryTimes[0];
  if (elapsed > 0 && elapsed < kChFloodFastMs) {
    SendFloodPenalty();
    m_chatBurstCount = 0;
    return;
  }
  if (elapsed > 0 && elapsed < kChSimilarMs &&
      std::all_of(m_chatHistory.begin(), m_chatHistory.begin() + kChHistoryFull,
                  [](const std::string& t) { return t.size() >= kChLongLine; })) {
    ChShowLine("TOO FAST CHATTING!", kChFloodColour);
    SendFloodPenalty();
    m_chatBurstCount = 0;
  }
  CheckPrayer();
}

std::int64_t CGameMode::MsgChatLine(const GameMessage& message) {
  UIWindowMgr* windows = ChWindows();
  if (!windows) return 0;
  std::string text = windows->GetChatText();
  if (text.empty()) return 0;
  if (message.id == kChMsgGuildChat && g_guildInfo.m_guildId == 0) return 0;
  if (HasStatus(kChStatusNoChat)) return 0;
  if (g_wordFilter.ContainsWord(text.c_str())) {
    g_wordFilter.MaskWords(text);
    windows->SetChatText(text.c_str());
  }
  m_chatRepeatCount = text == m_lastChatLine ? std::min(m_chatRepeatCount + 1, 1000) : 0;
  if (IsRepeatRefused(m_chatRepeatCount)) return 0;
  m_lastChatLine = text;
  if (message.id == kChMsgChat) DetectFlood(text);
  std::string line = ChatLineOf(windows->GetChatText());
  if (message.id == kChMsgChat) line = ChCutText(line, kChChatLineMax);
  windows->ClearChatText();
  if (message.id == kChMsgGuildChat && line.size() >= kChGuildLineLimit) return 0;
  // A line whose packet would not fit its 16-bit length is not sent.
  if (line.size() + 5 > kChRequestMax) return 0;
  const std::uint16_t id = message.id == kChMsgChat        ? kChReqChat
                           : message.id == kChMsgPartyChat ? kChReqPartyChat
                           : message.id == kChMsgGuildChat ? kChReqGuildChat
                                                           : kChReqBattleChat;
  GameRequest request(id, line.size() + 5);
  ChBuildTextRequest(request, line);
  SendVariableRequest(request, static_cast<int>(line.size() + 5));
  return 0;
}

std::int64_t CGameMode::MsgWhisper(const GameMessage& message) {
  UIWindowMgr* windows = ChWindows();
  if (!windows) return 0;
  if (windows->GetChatText().empty() || HasStatus(kChStatusNoChat)) return 0;
  std::string text = windows->GetChatText().substr(0, kChWhisperTake);
  if (g_wordFilter.ContainsWord(text.c_str())) {
    g_wordFilter.MaskWords(text);
    windows->SetChatText(text.c_str());
  }
  if (!m_greetingWhisper) {
    m_chatRepeatCount = text == m_lastChatLine ? std::min(m_chatRepeatCount + 1, 1000) : 0;
    if (!g_clientState.m_isAutoReply && IsRepeatRefused(m_chatRepeatCount)) return 0;
  }
  m_lastChatLine = text;
  // The recipient as its 24-byte field holds it: a longer name is cut to the field, never inside a
  // double-byte character.
  const char* given = message.Text(0);
  const std::string name = FieldName(given ? std::string_view(given) : std::string_view());
  m_lastWhisperTarget = name;
  if (name == g_clientState.CopyCharName()) {
    windows->ClearChatText();
    return 0;
  }
  const std::string pending = windows->GetChatText().substr(0, kChWhisperTake);
  std::string sent =
      MultiCodePageMode ? ChColourEscape() + pending.substr(0, kChWhisperTakeEscaped) : pending;
  m_lastWhisperText = sent;
  windows->ClearChatText();
  if (sent.empty() || sent.size() > kChWhisperMax) return 0;
  RecordWhisperEvent(name, sent);
  const std::size_t length = 28 + sent.size() + 1;
  GameRequest request(kChReqWhisper, length);
  request.Bytes(4, name.data(), name.size());
  request.Bytes(28, sent.data(), sent.size()).U8(28 + sent.size(), 0);
  SendVariableRequest(request, static_cast<int>(length));
  return 0;
}

std::int64_t CGameMode::MsgBroadcast(const GameMessage& message) {
  UIWindowMgr* windows = ChWindows();
  if (!windows) return 0;
  const std::string text = windows->GetChatText();
  windows->ClearChatText();
  const std::int64_t form = message.v[0];
  if (form < 0 || form > 5 || text.empty()) return 0;
  std::string line;
  if (form == 0 || form == 1)
    line = g_clientState.CopyCharName() + ": " + text;
  else if (form == 4 || form == 5)
    line = "blue" + text;
  else
    line = text;
  line = ChCutText(line, kChChatLineMax);
  GameRequest request(form % 2 == 0 ? kChReqBroadcast : kChReqLocalBroadcast, line.size() + 5);
  ChBuildTextRequest(request, line);
  SendVariableRequest(request, static_cast<int>(line.size() + 5));
  return 0;
}

std::int64_t CGameMode::MsgFileChatLine(const GameMessage& message) {
  const bool english = ServiceType == 10;
  const char* file = nullptr;
  int lines = 0;
  if (message.v[0] == 0) {
    file = english ? "english\\DC_scream.txt" : "DC_scream.txt";
    lines = 114;
  } else if (message.v[0] == 1) {
    file = english ? "english\\BA_frostjoke.txt" : "BA_frostjoke.txt";
    lines = 117;
  } else {
    return 0;
  }
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(file, bytes)) return 0;
  const int wanted = StateRandom().Next() % lines + 1;
  // Line k runs after the k-th CR; a file with fewer lines sends nothing.
  int line = 0;
  std::size_t at = 0;
  while (line < wanted && at < bytes.size()) {
    if (bytes[at++] == '\r') ++line;
  }
  if (line < wanted) return 0;
  std::string picked;
  for (; at < bytes.size() && bytes[at] != '\r' && picked.size() < kChFileLineMax; ++at) {
    const char c = static_cast<char>(bytes[at]);
    if (c != '\n' && c != '\t' && c != '\0') picked.push_back(c);
  }
  if (picked.empty()) return 0;
  std::vector<char> mirrored(picked.begin(), picked.end());
  mirrored.push_back('\0');
  MirrorLetters(mirrored.data());
  const std::string text = ChCutText(g_clientState.CopyCharName() + " : " + mirrored.data(), kChChatLineMax);
  if (UIWindowMgr* windows = ChWindows()) windows->ClearChatText();
  GameRequest request(kChReqChat, text.size() + 5);
  ChBuildTextRequest(request, text);
  SendVariableRequest(request, static_cast<int>(text.size() + 5));
  return 0;
}

std::int64_t CGameMode::MsgShortChat(const GameMessage&) {
  // The chat id with a length field of 2, sent as 4 bytes.
  GameRequest request(kChReqChat, 4);
  request.U16(2, 2);
  SendRequestOfLength(request, 4);
  return 0;
}

// ---- The player's status list ----

bool CGameMode::HasStatus(int statusId) {
  // Statuses 40 and 42 are never treated as present.
  if (statusId == 40 || statusId == 42) return false;
  return std::any_of(m_playerStatuses.begin(), m_playerStatuses.end(), [statusId](const PlayerStatus& s) {
    return s.id == static_cast<std::uint32_t>(statusId);
  });
}

void CGameMode::ClearActiveStatuses() {
  m_playerStatuses.clear();
}

std::vector<IGameModeLink::ActiveStatus> CGameMode::ActiveStatuses() {
  std::vector<ActiveStatus> out;
  out.reserve(m_playerStatuses.size());
  for (const PlayerStatus& s : m_playerStatuses)
    out.push_back({static_cast<std::int32_t>(s.id), static_cast<std::int32_t>(s.values[0]), s.endTime});
  return out;
}

std::uint32_t CGameMode::GetStatusTimeText(int statusId, std::string& text) {
  text.clear();
  const auto found =
      std::find_if(m_playerStatuses.begin(), m_playerStatuses.end(), [statusId](const PlayerStatus& s) {
        return s.id == static_cast<std::uint32_t>(statusId) || (statusId == 12 && s.id == 42);
      });
  if (found == m_playerStatuses.end()) return 0;
  if (found->endTime == kChNoEnd || found->endTime == 0) return found->id;
  // A signed difference of clock stamps (during playback on the replay clock); an end already past
  // shows nothing.
  const std::int32_t left = static_cast<std::int32_t>(found->endTime - StatusClockNow());
  const int seconds = left < 1000 ? 0 : left / 1000;
  const int parts[3] = {seconds / 3600, seconds % 3600 / 60, seconds % 60};
  const int texts[3] = {kChTextHours, kChTextMinutes, kChTextSeconds};
  for (int i = 0; i < 3; ++i) {
    if (parts[i] == 0) continue;
    char number[16];
    std::snprintf(number, sizeof number, i == 0 ? "%d " : " %d ", parts[i]);
    text += number;
    text += GetMessageText(texts[i]);
  }
  return found->id;
}
