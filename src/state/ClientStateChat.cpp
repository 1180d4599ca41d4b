// Chat commands: the parser every chat input runs a typed line through, the sorted command table and
// the command list window's lists, the option variables the chat commands switch (the script functions'
// on/off values), and the ten chat shortcut texts.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/WindowMgrLink.h"
#include "res/RegistryKey.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"

namespace {

// Words of the parser's own tests; Korean ones as code page 949 bytes.
constexpr char kWordB[] = "/\xA4\xD0";                                          // "/ㅠ"
constexpr char kWordLb[] = "/\xA4\xD3\xA4\xD0";                                 // "/ㅣㅠ"
constexpr char kWordNb[] = "/\xA4\xCC\xA4\xD0";                                 // "/ㅜㅠ"
constexpr char kWordNlb[] = "/\xA4\xCF\xA4\xD0";                                // "/ㅟㅠ"
constexpr char kWordBlue[] = "/\xC6\xC4\xB6\xF5\xB8\xBB";                       // "/파란말"
constexpr char kWordLocalBlue[] = "/\xC1\xF6\xBF\xAA\xC6\xC4\xB6\xF5\xB8\xBB";  // "/지역파란말"
constexpr char kWordV[] = "/\xA4\xBD";                                          // "/ㅍ"
constexpr char kWordBv[] = "/\xA4\xD0\xA4\xBD";                                 // "/ㅠㅍ"
constexpr char kWordExclude[] = "/\xC2\xF7\xB4\xDC";                            // "/차단"
constexpr char kWordInclude[] = "/\xC7\xD8\xC1\xA6";                            // "/해제"
constexpr char kWordTrade[] = "/\xB0\xC5\xB7\xA1";                              // "/거래"
constexpr char kWordExchange[] = "/\xB1\xB3\xC8\xAF";                           // "/교환"
constexpr char kWordDealKorean[] = "/\xA4\xB7\xA4\xA7\xB9\xCC";                 // "/ㅇㄷ미"
constexpr char kWordGuild[] = "/\xB1\xE6\xB5\xE5";                              // "/길드"
constexpr char kWordBreakGuild[] = "/\xC7\xD8\xC3\xBC";                         // "/해체"
constexpr char kWordOrganize[] = "/\xB0\xE1\xBC\xBA";                           // "/결성"
constexpr char kWordRecruit[] = "/\xC6\xC4\xC6\xBC\xB8\xF0\xC1\xFD";            // "/파티모집"
constexpr char kWordBooking[] = "/\xB8\xF0\xC1\xFD\xB8\xAE\xBD\xBA\xC6\xAE";    // "/모집리스트"
constexpr char kWordMonster[] = "/\xB8\xF3\xBD\xBA\xC5\xCD";                    // "/몬스터"
constexpr char kWordItem[] = "/\xBE\xC6\xC0\xCC\xC5\xDB";                       // "/아이템"
constexpr char kWordMapMove[] = "/\xB8\xCA\xC0\xCC\xB5\xBF";                    // "/맵이동"
constexpr char kWordExpel[] = "/\xC1\xA6\xB8\xED";                              // "/제명"
constexpr char kWordEmblem1[] = "/\xBF\xA5\xBA\xED\xB7\xBD";                    // "/엠블렘"
constexpr char kWordEmblem2[] = "/\xBE\xDA\xBA\xED\xB7\xBD";                    // "/앰블렘"
constexpr char kWordFont[] = "/\xC6\xF9\xC6\xAE";                               // "/폰트"
constexpr char kWordBilling[] = "/\xBF\xE4\xB1\xDD";                            // "/요금"
constexpr char kWordShowName[] = "/\xC0\xCC\xB8\xA7\xC7\xA5\xBD\xC3";           // "/이름표시"
constexpr char kWordInvite[] = "/\xC3\xCA\xB4\xEB";                             // "/초대"
constexpr char kWordChangeDress[] = "/\xC8\xAF\xBA\xB9";                        // "/환복"

// Lines whose message part follows the command word.
struct MessageCommand {
  const char* word;
  ChatCommandId id;
};
constexpr MessageCommand kMessageCommands[] = {
    {kWordB, 1},           {"/b", 1},     {"/lb", 87},  {kWordLb, 87},  {"/nb", 90},
    {kWordBlue, 102},      {kWordNb, 90}, {"/nlb", 91}, {kWordNlb, 91}, {"/bb", 102},
    {kWordLocalBlue, 103}, {"/mb", 103},  {"/kill", 4},
};

// The stat raise commands and the stat codes of game-mode message 30.
struct StatCommand {
  const char* word;
  int code;
};
constexpr StatCommand kStatCommands[] = {{"/str+", 13}, {"/agi+", 14}, {"/luk+", 18},
                                         {"/int+", 16}, {"/vit+", 15}, {"/dex+", 17}};
constexpr int kGameMsgRaiseStat = 30;
constexpr int kMsgMinEffect = 698;  // "/최소화"

// The leading number of a typed word (blanks, an optional sign, digits; 0 without one), held within
// 32 bits: a longer number of digits is read as the nearest end, never overflowed.
std::int64_t ChatNumber(const std::string& word) {
  return std::clamp<long long>(std::strtoll(word.c_str(), nullptr, 10), INT32_MIN, INT32_MAX);
}

bool IsBlank(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u == ' ' || (u >= '\t' && u <= '\r');
}

bool IsOneOf(const std::string& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

// The typed line from a byte on (the whole rest when the line is shorter).
std::string From(const char* line, std::size_t length, std::size_t at) {
  return std::string(line + std::min(at, length), line + length);
}

bool CommandTextLess(const ChatCommandEntry& a, const ChatCommandEntry& b) {
  return std::strcmp(a.text, b.text) < 0;
}

// Chat shortcut rows: the default message and the fixed text that counts as the old default.
struct ShortcutDefault {
  int message;
  const char* oldText;
};
constexpr ShortcutDefault kShortcutDefaults[] = {
    {544, "/!"},
    {545, "/?"},
    {546, "/\xB1\xE2\xBB\xDD"},  // "/기쁨"
    {547, "/\xC7\xCF\xC6\xAE"},  // "/하트"
    {549, "/\xB6\xA1"},          // "/땀"
    {550, "/\xBE\xC6\xC7\xCF"},  // "/아하"
    {551, "/\xC2\xA5\xC1\xF5"},  // "/짜증"
    {552, "/\xC8\xAD"},          // "/화"
    {553, "/\xB5\xB7"},          // "/돈"
    {554, "/..."},
};
// A value read into this many bytes; the text must leave room for its terminating zero.
constexpr std::size_t kShortcutValueBytes = CClientState::kChatShortcutValueBytes;

}  // namespace

int CClientState::ParseChatCommand(const char* line, ChatCommandId& id, ChatCommandArgs& args,
                                   bool act) const {
  id = kChatCommandUnknown;
  if (!line) return -1;
  std::vector<std::string> words;
  SplitLineIntoWords(words, line);
  if (words.empty()) return -1;
  std::string w = words[0];
  LowerCaseDbcs(w);
  const std::size_t n = words.size();
  if (line[0] != '/') {
    id = kChatCommandChat;
    return 0;
  }
  const std::size_t length = std::strlen(line);

  for (const MessageCommand& c : kMessageCommands) {
    if (w != c.word) continue;
    id = c.id;
    std::size_t at = std::min(std::strlen(c.word), length);
    while (at < length && IsBlank(line[at])) ++at;
    return static_cast<int>(at);
  }

  // Words 2 to n, each followed by a blank.
  auto rest = [&]() {
    std::string joined;
    for (std::size_t k = 1; k < n; ++k) joined += words[k] + " ";
    return joined;
  };

  if (IsOneOf(w, {"/v", kWordV})) {
    id = 12;
    args[0] = n >= 2 ? words[1] : std::to_string(GetSoundMgr() ? GetSoundMgr()->GetEffectVolume() : 0);
    return -1;
  }
  if (IsOneOf(w, {"/bv", kWordBv})) {
    id = 13;
    args[0] = n >= 2 ? words[1] : std::to_string(GetSoundMgr() ? GetSoundMgr()->GetStreamVolume() : 0);
    return -1;
  }
  if (n >= 2 && IsOneOf(w, {"/gc", "/guildchat"})) {
    id = 57;
    args[0] = From(line, length, w == "/gc" ? 4 : 11);
    return -1;
  }
  if (n >= 2 && IsOneOf(w, {"/ex", kWordExclude})) {
    id = 18;
    args[0] = From(line, length, w == "/ex" ? 4 : 6);
    return -1;
  }
  if (n >= 2 && IsOneOf(w, {"/in", kWordInclude})) {
    id = 19;
    args[0] = From(line, length, w == "/in" ? 4 : 6);
    return -1;
  }
  if (w == "/red") {
    id = 20;
    if (n >= 2) args[0] = rest();
    return -1;
  }
  // Commands of one argument (n = 2).
  auto oneArgument = [&](ChatCommandId commandId) {
    id = commandId;
    args[0] = words[1];
    return -1;
  };
  if (n == 2 && IsOneOf(w, {kWordTrade, "/rjfo", kWordExchange, "/ryghks", "/deal", kWordDealKorean}))
    return oneArgument(25);
  if (n == 2 && IsOneOf(w, {kWordGuild, "/rlfem", "/guild"})) return oneArgument(55);
  if (n == 2 && IsOneOf(w, {kWordBreakGuild, "/gocp", "/breakguild"})) return oneArgument(56);
  if (n == 2 && IsOneOf(w, {kWordOrganize, "/ruftjd", "/organize"})) return oneArgument(26);
  if (n == 1 && IsOneOf(w, {kWordRecruit, "/recruit", "/vkxlahwlq"})) {
    id = 196;
    return -1;
  }
  if (n == 1 && IsOneOf(w, {kWordBooking, "/booking", "/ahwlqfltmxm"})) {
    id = 200;
    return -1;
  }
  if (n >= 2 && IsOneOf(w, {kWordMonster, kWordItem, "/item", "/monster"})) {
    id = 48;
    args[0] = n == 3 ? words[1] + " " + words[2] : words[1];
    return -1;
  }
  if (n >= 2 && IsOneOf(w, {kWordMapMove, "/mapmove", "/mm"})) {
    id = 49;
    args[0] = words[1];
    args[1] = n == 4 ? words[2] : "0";
    args[2] = n == 4 ? words[3] : "0";
    return -1;
  }
  if (n == 2 && IsOneOf(w, {kWordExpel, "/wpaud", "/expel"})) return oneArgument(28);
  if (n == 2 && w == "/sm") return oneArgument(58);
  if (w == "/resetstate") {
    id = 61;
    return -1;
  }
  if (w == "/resetskill") {
    id = 62;
    return -1;
  }
  if (n == 4 && IsOneOf(w, {"/changemaptype", "/cmt"})) {
    id = 63;
    for (std::size_t k = 0; k < 3; ++k) args[k] = words[k + 1];
    return -1;
  }
  if (IsOneOf(w, {"/emblem", kWordEmblem1, kWordEmblem2, "/dpaqmffpa", "/doaqmffpa"})) {
    id = 64;
    return -1;
  }
  if (w == "/hide") {
    id = 88;
    return -1;
  }
  if (IsOneOf(w, {kWordFont, "/font"})) {
    id = 92;
    return -1;
  }
  if (w == "/mineffect" || w == GetMessageText(kMsgMinEffect)) {
    id = 229;
    return -1;
  }
  if (n == 2 && w == "/remove") return oneArgument(95);
  if (n == 2 && w == "/summon") return oneArgument(98);
  if (w == "/shift") {
    id = 96;
    for (std::size_t k = 0; k < 3 && k + 1 < n; ++k) args[k] = words[k + 1];
    return -1;
  }
  if (n == 2 && w == "/recall") return oneArgument(97);
  if (n == 2 && w == "/check") return oneArgument(143);
  if (n == 2 && w == "/rc") return oneArgument(144);
  if (w == kWordBilling && ServiceType != 3) {
    id = 101;
    return -1;
  }
  if (IsOneOf(w, {kWordShowName, "/showname"})) {
    id = 108;
    return 0;
  }
  for (const StatCommand& c : kStatCommands) {
    if (n < 2 || w != c.word) continue;
    id = 137;
    IGameModeLink& game = GameModeLink();
    if (act && game.IsRunning()) game.SendMsg(kGameMsgRaiseStat, c.code, ChatNumber(words[1]));
    return 0;
  }
  if (w == "/hi") {
    id = 151;
    if (n >= 2) {
      args[0] = words[1];
      if (act) WindowMgrLink().SetPendingChatText(rest().c_str());
    }
    return -1;
  }
  if (n == 2 && IsOneOf(w, {kWordInvite, "/cheo", "/invite"})) return oneArgument(184);
  if (IsOneOf(w, {"/resetcooltime", "/rct"})) {
    id = 230;
    return -1;
  }
  if (IsOneOf(w, {kWordChangeDress, "/changedress", "/nocosplay"})) {
    id = 239;
    return -1;
  }

  id = FindChatCommand(w.c_str());
  return -1;
}

ChatCommandId CClientState::FindChatCommand(const char* word) const {
  if (!word) return kChatCommandUnknown;
  const ChatCommandEntry key{word, 0};
  const auto it =
      std::lower_bound(m_chatCommandTable.begin(), m_chatCommandTable.end(), key, CommandTextLess);
  if (it == m_chatCommandTable.end() || std::strcmp(it->text, word) != 0) return kChatCommandUnknown;
  return it->id;
}

void CClientState::BuildChatCommandTable() {
  m_chatCommandTable.clear();
  m_chatCommandTexts.clear();  // no entry points into them any more
  std::size_t count = 0;
  const ChatCommandRow* rows = ChatCommandRows(count);
  m_chatCommandTable.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char* text = rows[i].text;
    if (!text) {
      // The message's text as it is now, kept by the table (a later language switch keeps the words).
      m_chatCommandTexts.emplace_back(GetMessageText(rows[i].message));
      text = m_chatCommandTexts.back().c_str();
    }
    m_chatCommandTable.push_back({text, rows[i].id});
  }
  std::stable_sort(m_chatCommandTable.begin(), m_chatCommandTable.end(), CommandTextLess);

  std::size_t shortcutCount = 0;
  const ChatCommandEntry* shortcuts = CommandListShortcutRows(shortcutCount);
  m_commandListShortcuts.clear();
  for (std::size_t i = 0; i < shortcutCount; ++i)
    m_commandListShortcuts.emplace_back(shortcuts[i].text, shortcuts[i].id);

  std::size_t windowCount = 0;
  const CommandListWindowRow* windows = CommandListWindowRows(windowCount);
  m_commandListWindows.clear();
  m_commandListKeys.clear();
  for (std::size_t i = 0; i < windowCount; ++i) {
    m_commandListWindows.emplace_back(ServiceType == 12 ? windows[i].label1252 : windows[i].label,
                                      static_cast<std::int32_t>(windows[i].key));
    m_commandListKeys.push_back(windows[i].keyText);
  }
}

// ---- The option variables the chat commands switch ----

std::int32_t* CClientState::FindCmdOnOffVariable(const std::string& name, ChatCommandId* idOut) {
  ChatCommandId id = kChatCommandUnknown;
  ChatCommandArgs args;
  // Only the command's id is wanted: the name (from scripts and the options file too) acts on nothing.
  ParseChatCommand(name.c_str(), id, args, false);
  if (idOut) *idOut = id;
  return CmdOnOffVariableOf(id);
}

std::int32_t* CClientState::CmdOnOffVariableOf(ChatCommandId id) {
  switch (id) {
    // The music and sound-effect switches live in the sound manager (none: nothing to switch).
    case 7:
      return GetSoundMgr() ? GetSoundMgr()->MusicOnFlag() : nullptr;
    case 11:
      return GetSoundMgr() ? GetSoundMgr()->EffectsOnFlag() : nullptr;
    case 8:
      return &isEffectOn;
    case 45:
      return &m_monsterSnapOn_Skill;
    case 46:
      return &m_monsterSnapOn_NoSkill;
    case 47:
      return &m_isItemSnap;
    case 53:
      return &m_bMakeMissEffect;
    case 60:
      return &m_isFogOn;
    case 104:
      return &m_isAutoSaveChat;
    case 105:
      return &m_isNoShift;
    case 106:
      return &m_isAuraOn;
    case 109:
      return &m_isNoCtrl;
    case 113:
      return &m_isSkillFailMsg;
    case 114:
      return &m_isNoTalkMsg;
    case 120:
      return &m_isQuickSpell;
    case 121:
      return &m_isQuickSpell2;
    case 136:
      return &m_isNoTrade;
    case 141:
      return &m_isWindowMode;
    case 148:
      return &m_isNoTalkMsg2;
    case 153:
      return &m_isAutoReply;
    case 162:
      return &m_isTraceAi;
    case 164:
      return &onHoUserAI;
    case 165:
      return &m_isLoginOutMsg;
    case 167:
      return &m_isShoppingOn;
    case 174:
      return &onMerUserAI;
    case 186:
      return &m_isBattleChat;
    case 201:
      return &m_isStateInfo;
    default:
      return nullptr;
  }
}

void CClientState::SetCmdOnOffValue(const std::string& name, int value) {
  if (name.empty()) return;
  ChatCommandId id = kChatCommandUnknown;
  std::int32_t* variable = FindCmdOnOffVariable(name, &id);
  if (!variable) return;
  // Every switch is on or off: the commands turn it as 1 - value, so another number (a hand-edited
  // options file) would leave a switch that no command can turn off.
  *variable = value != 0 ? 1 : 0;
  // Snapping is on while either monster snap is.
  if (id == 45 || id == 46) m_isSnapEnabled = (m_monsterSnapOn_Skill || m_monsterSnapOn_NoSkill) ? 1 : 0;
  // One entry per command: a script that sets the same switch again (or in a loop) replaces it.
  for (CmdOnOffEntry& e : m_cmdOnOffList) {
    if (e.id == id) {
      e = {name, id, variable};
      return;
    }
  }
  m_cmdOnOffList.push_back({name, id, variable});
}

void CClientState::KeepCmdOnOffSwitch(ChatCommandId id) {
  for (const CmdOnOffEntry& e : m_cmdOnOffList)
    if (e.id == id) return;  // recorded already, under the script's name
  // The words in the order the rows list them ("/effect" before its Korean-keyboard spelling), then the
  // table's, which holds the message-based words too.
  std::vector<const char*> words;
  std::size_t count = 0;
  const ChatCommandRow* rows = ChatCommandRows(count);
  for (std::size_t i = 0; i < count; ++i)
    if (rows[i].id == id && rows[i].text) words.push_back(rows[i].text);
  for (const ChatCommandEntry& command : m_chatCommandTable)
    if (command.id == id) words.push_back(command.text);
  for (const char* word : words) {
    ChatCommandId parsed = kChatCommandUnknown;
    std::int32_t* variable = FindCmdOnOffVariable(word, &parsed);
    if (variable && parsed == id) {
      m_cmdOnOffList.push_back({word, id, variable});
      return;
    }
  }
}

void CClientState::KeepCmdOnOffVariable(const std::int32_t* variable) {
  if (!variable) return;
  std::size_t count = 0;
  const ChatCommandRow* rows = ChatCommandRows(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (CmdOnOffVariableOf(rows[i].id) == variable) {
      KeepCmdOnOffSwitch(rows[i].id);
      return;
    }
  }
  for (const ChatCommandEntry& command : m_chatCommandTable) {
    if (CmdOnOffVariableOf(command.id) == variable) {
      KeepCmdOnOffSwitch(command.id);
      return;
    }
  }
}

int CClientState::FindCmdOnOffValue(const std::string& name) {
  const std::int32_t* variable = FindCmdOnOffVariable(name, nullptr);
  return variable ? static_cast<int>(static_cast<std::uint32_t>(*variable) & 0xFFu) : -1;
}

// ---- Chat shortcut texts ----

void CClientState::LoadChatShortcuts() {
  constexpr std::size_t kCount = std::size(kShortcutDefaults);
  m_chatShortcutTexts.assign(kCount, std::string());
  for (std::size_t i = 0; i < kCount; ++i)
    m_chatShortcutTexts[i] = GetMessageText(kShortcutDefaults[i].message);

  RegistryKey key;
  if (key.Open(plat::RegRoot::kLocalMachine, ClientInfo().registryKey + "\\ShortCutList\\")) {
    for (std::size_t i = 0; i < kCount; ++i) {
      char buffer[kShortcutValueBytes] = {};
      if (!key.ReadAnyType(std::to_string(i), buffer, sizeof buffer)) continue;
      const std::size_t length = strnlen(buffer, sizeof buffer);
      // A text without room for its terminating zero is too long.
      if (length == 0 || length == sizeof buffer) continue;
      m_chatShortcutTexts[i].assign(buffer, length);
    }
  }

  // A stored old default shows in the current language.
  for (std::size_t i = 0; i < kCount; ++i)
    if (m_chatShortcutTexts[i] == kShortcutDefaults[i].oldText)
      m_chatShortcutTexts[i] = GetMessageText(kShortcutDefaults[i].message);
}
