// The chat-command parser over the built command table, the table's order rules, the command list
// window's lists, the option variables of the script functions' on/off values, and the ten chat
// shortcut texts from the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "core/ClientInfo.h"
#include "core/ClientStateLink.h"
#include "res/RegistryKey.h"
#include "state/ClientStateCoreLink.h"

namespace {

constexpr char kUntouched[] = "-";

struct ParseCase {
  const char* what;
  std::string line;
  int id;
  int result;
  ChatCommandArgs args;  // "-" for an argument the parser must leave alone
};

struct Parsed {
  int id = -99;
  int result = -99;
  ChatCommandArgs args{kUntouched, kUntouched, kUntouched};
};

Parsed Parse(const CClientState& s, const char* line) {
  Parsed p;
  p.result = s.ParseChatCommand(line, p.id, p.args);
  return p;
}

struct ChatFixture : SocialFixture {
  ChatFixture() {
    sound.SetEffectVolume(37);
    sound.SetStreamVolume(88);
    state->BuildChatCommandTable();
  }
};

// msgStringTable.txt with the fields 0 to `last`: "m<n>", or the text given for n.
std::string MessageFile(int last, const std::vector<std::pair<int, std::string>>& texts) {
  std::string file;
  for (int n = 0; n <= last; ++n) {
    std::string text = "m" + std::to_string(n);
    for (const auto& t : texts)
      if (t.first == n) text = t.second;
    file += text + "#\r\n";
  }
  return file;
}

}  // namespace

TEST(ChatCommands, ParserCases) {
  ChatFixture f;
  f.game.running = true;
  const std::string u = kUntouched;
  const std::vector<ParseCase> cases = {
      {"no slash is chat", "hello there", 0, 0, {u, u, u}},
      {"the first word is lower-cased", "/SIT", 22, -1, {u, u, u}},
      {"broadcast: offset of the message", "/b  hi", 1, 4, {u, u, u}},
      {"a Korean broadcast word", K("/ㅣㅠ hello"), 87, 6, {u, u, u}},
      {"kill without a message", "/kill", 4, 5, {u, u, u}},
      {"exclude a name", "/ex Poring", 18, -1, {"Poring", u, u}},
      {"exclude alone is the table's", "/ex", 15, -1, {u, u, u}},
      {"the Korean exclude word", K("/차단 이름"), 18, -1, {K("이름"), u, u}},
      {"guild chat keeps the line", "/gc two  words", 57, -1, {"two  words", u, u}},
      {"map move with a map", "/mm prontera", 49, -1, {"prontera", "0", "0"}},
      {"map move with a map and a cell", "/mm prontera 150 180", 49, -1, {"prontera", "150", "180"}},
      {"map move with one number", "/mm prontera 150", 49, -1, {"prontera", "0", "0"}},
      {"red words each with a blank", "/red a b", 20, -1, {"a b ", u, u}},
      {"red alone", "/red", 20, -1, {u, u, u}},
      {"volume with a word", "/v 90", 12, -1, {"90", u, u}},
      {"volume alone shows the effect volume", "/v", 12, -1, {"37", u, u}},
      {"music volume alone shows the stream", "/bv", 13, -1, {"88", u, u}},
      {"item with two words", "/item red potion", 48, -1, {"red potion", u, u}},
      {"item with three words", "/item a b c", 48, -1, {"a", u, u}},
      {"a deal needs exactly one name", "/deal a b", 3, -1, {u, u, u}},
      {"shift takes what is there", "/shift a b", 96, -1, {"a", "b", u}},
      {"show names", "/showname", 108, 0, {u, u, u}},
      {"stat raise", "/str+ 5", 137, 0, {u, u, u}},
      {"stat raise without an amount", "/str+", 3, -1, {u, u, u}},
      {"help", "/help", 14, -1, {u, u, u}},
      {"a Korean who word", K("/ㅈ"), 6, -1, {u, u, u}},
      {"a message word", "/!", 29, -1, {u, u, u}},
      {"the minimise word of message 698", K("/최소화"), 229, -1, {u, u, u}},
      {"a capital-letter Korean word", "/rlQma", 31, -1, {u, u, u}},
      {"billing outside service 3", K("/요금"), 101, -1, {u, u, u}},
      {"an unknown word", "/nothinghere", 3, -1, {u, u, u}},
      {"blanks only", "   ", 3, -1, {u, u, u}},
  };
  for (const ParseCase& c : cases) {
    const Parsed p = Parse(*f.state, c.line.c_str());
    EXPECT_EQ(p.id, c.id) << c.what;
    EXPECT_EQ(p.result, c.result) << c.what;
    EXPECT_EQ(p.args, c.args) << c.what;
  }
  const Parsed none = Parse(*f.state, nullptr);
  EXPECT_EQ(none.id, 3);
  EXPECT_EQ(none.result, -1);

  // "/str+ 5" was the only stat raise: message 30 with the stat code and the amount.
  const std::vector<RecordingStateGameLink::Message> raises = f.game.Of(30);
  ASSERT_EQ(raises.size(), 1u);
  EXPECT_EQ(raises[0].v1, 13);
  EXPECT_EQ(raises[0].v2, 5);
}

TEST(ChatCommands, SideEffects) {
  ChatFixture f;
  // Message 30 only while the game runs; its second value is the amount.
  struct Values : RecordingStateGameLink {
    std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                         std::int64_t v4) override {
      seconds.push_back(v2);
      return RecordingStateGameLink::SendMsg(message, v1, v2, v3, v4);
    }
    std::vector<std::int64_t> seconds;
  } game;
  Parse(*f.state, "/dex+ 7");
  EXPECT_TRUE(game.messages.empty()) << "no game runs";
  game.running = true;
  Parse(*f.state, "/dex+ 7");
  ASSERT_EQ(game.messages.size(), 1u);
  EXPECT_EQ(game.messages[0].id, 30);
  EXPECT_EQ(game.messages[0].v1, 17);
  EXPECT_EQ(game.seconds[0], 7);

  // "/hi" with words makes them the pending chat text.
  const Parsed hi = Parse(*f.state, "/hi all of you");
  EXPECT_EQ(hi.id, 151);
  EXPECT_EQ(hi.args[0], "all");
  EXPECT_EQ(f.windows.pending, "all of you ");
}

TEST(ChatCommands, BillingWordUnderServiceThreeIsUnknown) {
  ChatFixture f;
  ScopedValue<int> service(ServiceType, 3);
  EXPECT_EQ(Parse(*f.state, K("/요금").c_str()).id, 3);
}

TEST(ChatCommands, TableIsSortedAndTheFirstOfEqualWordsWins) {
  SocialFixture f;
  f.service.Set(1);
  // Message 544 (id 29) repeats a built-in word inserted before it; message 545 (id 30) one inserted
  // after it.
  ASSERT_TRUE(
      f.folder.Write("data/msgStringTable.txt", MessageFile(560, {{544, "/sit"}, {545, "/delight"}})));
  LoadMessageTable();
  f.state->BuildChatCommandTable();
  const std::vector<ChatCommandEntry>& table = f.state->m_chatCommandTable;
  EXPECT_EQ(table.size(), 289u) << "286 rows and the three lower-cased capital-letter words";
  for (std::size_t i = 1; i < table.size(); ++i)
    EXPECT_LE(std::string(table[i - 1].text), std::string(table[i].text));
  EXPECT_EQ(f.state->FindChatCommand("/sit"), 22) << "the built-in row came first";
  EXPECT_EQ(f.state->FindChatCommand("/delight"), 30) << "the message row came first";
  EXPECT_EQ(f.state->FindChatCommand("/Sit"), 3) << "the table look-up is exact";
  EXPECT_EQ(f.state->FindChatCommand("/si"), 3);
  EXPECT_EQ(f.state->FindChatCommand("/zzzzzz"), 3) << "past the last entry";
  EXPECT_EQ(f.state->FindChatCommand(nullptr), 3);
}

TEST(ChatCommands, CommandListWindowLists) {
  SocialFixture f;
  f.state->BuildChatCommandTable();
  const CClientState& s = *f.state;
  ASSERT_EQ(s.m_commandListShortcuts.size(), 20u);
  EXPECT_STREQ(s.m_commandListShortcuts.front().first, "/taekwon");
  EXPECT_EQ(s.m_commandListShortcuts.back().second, 169);
  ASSERT_EQ(s.m_commandListWindows.size(), 17u);
  ASSERT_EQ(s.m_commandListKeys.size(), 17u);
  EXPECT_STREQ(s.m_commandListWindows[3].first, "Option");
  EXPECT_EQ(s.m_commandListWindows[3].second, 'O');
  EXPECT_STREQ(s.m_commandListKeys[16], "Alt + J");

  ScopedValue<int> service(ServiceType, 12);
  f.state->BuildChatCommandTable();
  EXPECT_STREQ(s.m_commandListWindows[3].first, "Configura\xE7\xE3o") << "code page 1252 bytes";
  EXPECT_EQ(s.m_commandListShortcuts.size(), 20u) << "built again, not appended";
}

TEST(ChatCommands, OnOffValuesOfTheScriptFunctions) {
  SocialFixture f;
  f.state->BuildChatCommandTable();
  CClientStateCoreLink link(*f.state);
  SetClientStateLink(&link);
  ScriptHost host(
      "c_SetCmdOnOffList('/itemsnap', 1)\n"
      "c_SetCmdOnOffList('/aura', 0)\n"
      "c_SetCmdOnOffList('/sit', 1)\n"
      "c_SetCmdOnOffList('', 1)\n"
      "itemsnap = c_GetCmdOnOffValue('/itemsnap')\n"
      "sit = c_GetCmdOnOffValue('/sit')\n"
      "unknown = c_GetCmdOnOffValue('/nothing')\n");
  SetClientStateLink(nullptr);
  ASSERT_TRUE(host.ok);
  EXPECT_EQ(f.state->m_isItemSnap, 1);
  EXPECT_EQ(f.state->m_isAuraOn, 0);
  EXPECT_EQ(host.lua.GetGlobalNumber("itemsnap"), 1);
  EXPECT_EQ(host.lua.GetGlobalNumber("sit"), -1) << "a command that switches no option";
  EXPECT_EQ(host.lua.GetGlobalNumber("unknown"), -1);
  ASSERT_EQ(f.state->m_cmdOnOffList.size(), 2u);
  EXPECT_EQ(f.state->m_cmdOnOffList[0].name, "/itemsnap");
  EXPECT_EQ(f.state->m_cmdOnOffList[0].id, 47);

  // The first byte of the variable; a Korean word of the same command reaches the same variable.
  f.state->m_isQuickSpell = 0x1FF;
  EXPECT_EQ(f.state->FindCmdOnOffValue("/q1"), 0xFF);
  f.state->SetCmdOnOffValue(K("/스냅"), 1);
  EXPECT_EQ(f.state->m_monsterSnapOn_NoSkill, 1);
  EXPECT_EQ(f.state->m_isSnapEnabled, 1);
}

// ---- Chat shortcut texts ----

namespace {

struct ShortcutFixture : SocialFixture {
  ShortcutFixture() {
    service.Set(1);
    folder.Write("data/msgStringTable.txt", MessageFile(560, {{544, "/!!"}, {545, "/??"}}));
    LoadMessageTable();
  }
  // Stores value `name` under the shortcut key.
  void Store(const std::string& name, const std::string& text, std::uint32_t type = plat::kRegSz) {
    RegistryKey key;
    ASSERT_TRUE(key.Create(plat::RegRoot::kLocalMachine, ClientInfo().registryKey + "\\ShortCutList"));
    ASSERT_TRUE(key.Write(name, type, text.c_str(), text.size() + 1));
  }
  std::vector<std::string> Defaults() const {
    std::vector<std::string> texts;
    for (int m : {544, 545, 546, 547, 549, 550, 551, 552, 553, 554}) texts.push_back(GetMessageText(m));
    return texts;
  }
};

}  // namespace

TEST(ChatShortcuts, EmptyRegistryGivesTheMessages) {
  ShortcutFixture f;
  f.state->LoadChatShortcuts();
  EXPECT_EQ(f.state->m_chatShortcutTexts, f.Defaults());
  EXPECT_EQ(f.state->m_chatShortcutTexts[0], "/!!");
  EXPECT_EQ(f.state->m_chatShortcutTexts[4], "m549") << "message 548 is not used";
}

TEST(ChatShortcuts, StoredTexts) {
  struct Case {
    const char* what;
    std::string value;  // stored under "0"
    std::string shown;  // entry 0 afterwards
  };
  const std::string text49(49, 'x');
  const std::vector<Case> cases = {
      {"an old default shows as its message", "/!", "/!!"},
      {"an old default with a blank stays", "/! ", "/! "},
      {"another index's old default stays", "/?", "/?"},
      {"a 49-byte text is taken", text49, text49},
      {"a 50-byte text is not", std::string(50, 'y'), "/!!"},
      {"an empty value keeps the default", "", "/!!"},
  };
  for (const Case& c : cases) {
    ShortcutFixture f;
    f.Store("0", c.value);
    f.state->LoadChatShortcuts();
    EXPECT_EQ(f.state->m_chatShortcutTexts[0], c.shown) << c.what;
    EXPECT_EQ(f.state->m_chatShortcutTexts[1], "/??") << c.what;
  }
  // The value's type is not looked at; values 1 to 9 fill their entries.
  ShortcutFixture f;
  f.Store("1", "/dice", plat::kRegBinary);
  f.Store("9", "bye all");
  f.state->LoadChatShortcuts();
  EXPECT_EQ(f.state->m_chatShortcutTexts[1], "/dice");
  EXPECT_EQ(f.state->m_chatShortcutTexts[9], "bye all");
  EXPECT_EQ(f.state->m_chatShortcutTexts.size(), 10u);
}

// A 50-byte value without a terminating zero is a text that does not fit.
TEST(ChatShortcuts, UnterminatedValueIsNotTaken) {
  ShortcutFixture f;
  RegistryKey key;
  ASSERT_TRUE(key.Create(plat::RegRoot::kLocalMachine, ClientInfo().registryKey + "\\ShortCutList"));
  const std::string fifty(50, 'z');
  ASSERT_TRUE(key.Write("2", plat::kRegSz, fifty.data(), fifty.size()));
  const std::string fortyNine(49, 'w');
  ASSERT_TRUE(key.Write("3", plat::kRegSz, fortyNine.data(), fortyNine.size()));
  f.state->LoadChatShortcuts();
  EXPECT_EQ(f.state->m_chatShortcutTexts[2], GetMessageText(546));
  EXPECT_EQ(f.state->m_chatShortcutTexts[3], fortyNine);
}
