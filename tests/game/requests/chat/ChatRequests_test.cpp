// Lines typed into the chat input as they go out: the routing of a typed line by its prefix, the held
// keys, the chat mode and the battle-chat option; the refusals (repeats, status 107); the flood
// detector with its report, bursts of similar lines and the super novice's prayer; whispers,
// broadcasts, the scream file and the short chat packet; and the player's status list.
#include <iterator>
#include <string>

#include "game/requests/chat/ChatTest.h"
#include "res/ServiceSettings.h"
#include "state/ClientStateCoreLink.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"

namespace {

using ChatRequestsTest = ChatTest;

TEST_F(ChatRequestsTest, ATypedLineGoesToTheChatItsPrefixKeysModeAndOptionsChoose) {
  StartWithPlayer();
  enum Key { kNoKey, kCtrl, kAlt };
  struct Case {
    const char* line;
    int chatMode;
    int members;
    int guildId;
    Key key;
    int battle;
    std::uint16_t id;  // 0: nothing is sent
  };
  const Case cases[] = {
      {"%", 0, 2, 0, kNoKey, 0, 0},        {"%hi", 0, 2, 0, kNoKey, 0, 0x0108},
      {"%hi", 0, 0, 0, kNoKey, 0, 0x008C}, {"hi", 0, 0, 5, kAlt, 0, 0x017E},
      {"hi", 0, 2, 0, kCtrl, 0, 0x0108},   {"hi", 0, 0, 0, kCtrl, 0, 0x008C},
      {"hi", 0, 2, 5, kNoKey, 1, 0x02DB},  {"$hi", 0, 0, 5, kNoKey, 0, 0x017E},
      {"$hi", 0, 0, 0, kNoKey, 0, 0},      {"hi", 2, 0, 5, kNoKey, 0, 0x017E},
      {"$hi", 2, 0, 5, kNoKey, 0, 0x008C}, {"hi", 1, 2, 0, kNoKey, 0, 0x0108},
      {"%hi", 1, 2, 0, kNoKey, 0, 0x008C}, {"hi", 1, 0, 0, kNoKey, 0, 0x008C},
      {"hi", 0, 2, 0, kNoKey, 0, 0x008C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << " mode " << c.chatMode << " members " << c.members
                                    << " guild " << c.guildId << " key " << c.key << " battle " << c.battle);
    g_clientState.m_partyMembers.clear();
    AddPartyMembers(c.members);
    g_clientState.m_chatInputMode = c.chatMode;
    g_clientState.m_isBattleChat = c.battle;
    g_guildInfo.m_guildId = c.guildId;
    keys.keysDown.clear();
    if (c.key == kCtrl) keys.keysDown.push_back(plat::kVkControl);
    if (c.key == kAlt) keys.keysDown.push_back(plat::kVkMenu);
    mode->m_lastChatLine.clear();
    mode->m_chatHistoryCount = 0;
    clock.Advance(5000);
    connection.sent.clear();
    Type(c.line);
    if (c.id == 0) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      ASSERT_EQ(connection.sent.size(), 1u);
      EXPECT_EQ(connection.sent[0], TextPacket(c.id, "Aria : hi"));
      EXPECT_EQ(PendingText(), "");
    }
  }
}

TEST_F(ChatRequestsTest, RepeatedLinesAndStatus107AreRefused) {
  StartWithPlayer();
  struct Case {
    int serverType;
    std::size_t sent;
    bool refused;
  };
  for (const Case& c : {Case{0, 2, true}, Case{3, 3, false}}) {
    SCOPED_TRACE(c.serverType);
    ServerType = c.serverType;
    mode->m_lastChatLine.clear();
    connection.sent.clear();
    log.events.clear();
    for (int i = 0; i < 3; ++i) {
      clock.Advance(4000);
      Type("same words");
    }
    EXPECT_EQ(connection.Of(0x008C).size(), c.sent);
    EXPECT_EQ(log.Has("chat M49 FF"), c.refused);
    if (c.refused) {
      EXPECT_LT(log.IndexOf("wndmgr 3"), log.IndexOf("chat M49 FF"));
      EXPECT_EQ(PendingText(), "");
    }
  }
  ServerType = 0;
  mode->m_playerStatuses.push_back({107, 0, {}});
  connection.sent.clear();
  Type("quiet now");
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(PendingText(), "quiet now");
}

TEST_F(ChatRequestsTest, ElevenLinesWithinNineSecondsAreReportedOnce) {
  StartWithPlayer();
  const char* words[] = {"alpha", "bravo", "charly", "delta", "echo", "fox",
                         "golf",  "hotel", "india",  "julia", "kilo"};
  for (bool admin : {false, true}) {
    SCOPED_TRACE(admin);
    ClientInfo().adminList = admin ? std::vector<std::uint32_t>{kAccountId} : std::vector<std::uint32_t>{};
    mode->m_chatHistoryCount = 0;
    mode->m_lastChatLine.clear();
    clock.Advance(60000);
    connection.sent.clear();
    for (const char* word : words) {
      Type(word);
      clock.Advance(900);
    }
    EXPECT_EQ(connection.Of(0x008C).size(), 11u);
    EXPECT_EQ(connection.Of(0x008C).back(), TextPacket(0x008C, "Aria : kilo"));
    EXPECT_EQ(connection.Of(0x0149), admin ? std::vector<Bytes>{} : std::vector<Bytes>{Penalty(kAccountId)});
  }
}

TEST_F(ChatRequestsTest, SimilarLinesMakeBurstsAndThreeBurstsWithinNinetySecondsAreReported) {
  StartWithPlayer();
  const char* groups[3][3] = {{"abcdefgh", "abcdefghi", "abcdef"},
                              {"qwertyui", "qwertyuio", "qwerty"},
                              {"zxcvbnmk", "zxcvbnmkl", "zxcvbn"}};
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(g);
    for (const char* line : groups[g]) {
      Type(line);
      clock.Advance(1000);
    }
    EXPECT_EQ(connection.Of(0x008C).size(), 3u * static_cast<std::size_t>(g + 1))
        << "every line is still sent";
    EXPECT_EQ(mode->m_chatBurstCount, g < 2 ? g + 1 : 0);
    EXPECT_EQ(connection.Of(0x0149).size(), g < 2 ? 0u : 1u);
    clock.Advance(28000);
  }
  // Two similar lines alone are no burst.
  mode->m_chatHistoryCount = 0;
  clock.Advance(60000);
  Type("mnbvcxzl");
  clock.Advance(1000);
  Type("mnbvcxzlk");
  EXPECT_EQ(mode->m_chatBurstCount, 0);
}

TEST_F(ChatRequestsTest, TheSuperNovicesPrayerOnceTheHistoryIsFull) {
  StartWithPlayer();
  struct Case {
    int job, level;
    std::size_t prayers;
    bool tooHigh;
  };
  const Case cases[] = {
      {23, 50, 1, false}, {23, 99, 0, true}, {4190, 149, 1, false}, {4190, 150, 0, true}, {1, 50, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.job << " " << c.level);
    g_clientState.m_job = c.job;
    g_clientState.m_baseLevel = c.level;
    mode->m_chatHistoryCount = 0;
    mode->m_chatHistory.assign(11, "");
    mode->m_lastChatLine.clear();
    clock.Advance(60000);
    connection.sent.clear();
    log.events.clear();
    // Once the history is full, slot 9 holds the line before the current one and slot 7 the one before
    // that.
    for (int i = 1; i <= 12; ++i) {
      Type(i == 10 ? "M790" : i == 11 ? "M793" : "w" + std::to_string(i));
      clock.Advance(1200);
    }
    EXPECT_EQ(connection.Of(0x01ED).size(), c.prayers);
    EXPECT_EQ(log.Has("chat M2015 FF"), c.tooHigh);
    EXPECT_TRUE(connection.Of(0x0149).empty());
  }
}

TEST_F(ChatRequestsTest, AGuildLineOf1020CharactersIsNotSent) {
  StartWithPlayer();
  g_guildInfo.m_guildId = 5;
  for (std::size_t length : {1020u, 1019u}) {
    SCOPED_TRACE(length);
    connection.sent.clear();
    Pending(std::string(length - 7, 'x'));
    Msg(129);
    EXPECT_EQ(connection.Of(0x017E).size(), length < 1020 ? 1u : 0u);
    EXPECT_EQ(PendingText(), "");
  }
}

TEST_F(ChatRequestsTest, WhispersWithinTheirLimits) {
  StartWithPlayer();
  const std::string bob = "Bob";
  Pending("hello");
  Msg(11, Ptr("Aria"));
  EXPECT_TRUE(connection.sent.empty()) << "not to oneself";
  EXPECT_EQ(PendingText(), "");
  Pending(std::string(222, 'a'));
  Msg(11, Ptr(bob.c_str()));
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(PendingText(), "");
  const std::string text(221, 'b');
  Pending(text);
  Msg(11, Ptr(bob.c_str()));
  ASSERT_EQ(connection.sent.size(), 1u);
  Bytes expected = {0x96, 0x00, 250, 0x00, 'B', 'o', 'b'};
  expected.resize(28, 0);
  expected.insert(expected.end(), text.begin(), text.end());
  expected.push_back(0);
  EXPECT_EQ(connection.sent[0], expected);
  EXPECT_EQ(mode->m_lastWhisperTarget, "Bob");
  EXPECT_EQ(mode->m_lastWhisperText, text);
  // A recipient longer than its field stays within the field.
  const std::string longName(30, 'n');
  connection.sent.clear();
  Pending("hi there");
  Msg(11, Ptr(longName.c_str()));
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(std::string(connection.sent[0].begin() + 4, connection.sent[0].begin() + 28),
            std::string(24, 'n'));
  EXPECT_EQ(connection.sent[0][28], 'h');
  EXPECT_EQ(mode->m_lastWhisperTarget, std::string(24, 'n'));
}

// The recipient's field holds whole characters of the code page: a name longer than the field is cut
// before a double-byte character that would not fit, and the field is zero behind it.
TEST_F(ChatRequestsTest, AWhisperRecipientIsCutToItsFieldAtAWholeCharacter) {
  ScopedValue<int> codePage{ServiceCodePage, 949};
  const std::string ga = "\xB0\xA1";  // one syllable, two bytes
  StartWithPlayer();
  struct Case {
    std::string name;
    std::string field;  // the name as the request's 24-byte field holds it
  };
  const Case cases[] = {
      {std::string(23, 'n') + ga, std::string(23, 'n')},
      {std::string(22, 'n') + ga, std::string(22, 'n') + ga},
      {std::string(22, 'n') + ga + "m", std::string(22, 'n') + ga},
      {ga + ga + ga + ga + ga + ga + ga + ga + ga + ga + ga + ga + ga,
       ga + ga + ga + ga + ga + ga + ga + ga + ga + ga + ga + ga},
      {std::string(23, 'n') + "m" + ga, std::string(23, 'n') + "m"},
  };
  char letter = 'a';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    connection.sent.clear();
    // A different line each time: the third same line in a row would be refused.
    const std::string text = std::string("hi ") + letter++;
    Pending(text);
    Msg(11, Ptr(c.name.c_str()));
    ASSERT_EQ(connection.sent.size(), 1u);
    const Bytes& p = connection.sent[0];
    ASSERT_EQ(p.size(), 28u + text.size() + 1u);
    std::string field = c.field;
    field.resize(24, '\0');
    EXPECT_EQ(std::string(p.begin() + 4, p.begin() + 28), field);
    EXPECT_EQ(std::string(p.begin() + 28, p.end()), std::string(text.c_str(), text.size() + 1));
    EXPECT_EQ(mode->m_lastWhisperTarget, c.field);
  }
}

TEST_F(ChatRequestsTest, BroadcastsByForm) {
  StartWithPlayer();
  struct Case {
    std::int64_t form;
    std::uint16_t id;  // 0: nothing
    const char* text;
  };
  const Case cases[] = {
      {0, 0x0099, "Aria: hi"}, {1, 0x019C, "Aria: hi"}, {2, 0x0099, "hi"}, {3, 0x019C, "hi"},
      {4, 0x0099, "bluehi"},   {5, 0x019C, "bluehi"},   {6, 0, ""},        {-1, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    connection.sent.clear();
    Pending("hi");
    Msg(7, c.form);
    EXPECT_EQ(PendingText(), "");
    if (c.id == 0) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      ASSERT_EQ(connection.sent.size(), 1u);
      EXPECT_EQ(connection.sent[0], TextPacket(c.id, c.text));
    }
  }
  connection.sent.clear();
  Pending("");
  Msg(7, 0);
  EXPECT_TRUE(connection.sent.empty()) << "an empty text sends nothing";
}

TEST_F(ChatRequestsTest, TheScreamFileGivesLinesAfterItsFirst) {
  TempWorkFolder folder;
  ASSERT_TRUE(folder.Write("DC_scream.txt", std::string("never sent\r\nfirst\tone\r\nsecond\r\n")));
  StartWithPlayer();
  struct Case {
    std::int64_t which;
    int random;
    std::string sent;  // empty: nothing
  };
  // Line k = random % 114 + 1 (117 for the joke file): line 0 is never picked; a line that is not there
  // (or is empty) sends nothing; a missing file sends nothing.
  const Case cases[] = {{0, 0, "Aria : firstone"},
                        {0, 1, "Aria : second"},
                        {0, 2, ""},
                        {0, 113, ""},
                        {0, 114, "Aria : firstone"},
                        {1, 0, ""},
                        {2, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.which << " " << c.random);
    connection.sent.clear();
    random.value = c.random;
    Pending("typed");
    Msg(166, c.which);
    if (c.sent.empty()) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      EXPECT_EQ(connection.sent, std::vector<Bytes>{TextPacket(0x008C, c.sent)});
      EXPECT_EQ(PendingText(), "");
    }
  }
}

TEST_F(ChatRequestsTest, TheShortChatPacketIsFourBytes) {
  StartWithPlayer();
  Msg(116);
  const std::vector<Bytes> shortChat = {Bytes{0x8C, 0x00, 0x02, 0x00}};
  EXPECT_EQ(connection.sent, shortChat);
}

// The client state as the window manager's link, for the test's scope.
struct ChatShortcutStateLink {
  CClientStateCoreLink link{g_clientState};
  ChatShortcutStateLink() { SetClientStateLink(&link); }
  ~ChatShortcutStateLink() { SetClientStateLink(nullptr); }
  ChatShortcutStateLink(const ChatShortcutStateLink&) = delete;
  ChatShortcutStateLink& operator=(const ChatShortcutStateLink&) = delete;
};

// Alt and a digit send that chat shortcut's line to the chat the chat window targets, whatever the
// input holds from before.
TEST_F(ChatRequestsTest, AChatShortcutKeySendsItsLine) {
  StartWithPlayer();
  ASSERT_EQ(luaL_dostring(lua.State(),
                          "function GetBehaviorOfHotKey(key, mod)\n"
                          "  if mod == 18 and key >= 48 and key <= 57 then return 200 + key - 48 end\n"
                          "  return -1\n"
                          "end\n"),
            0);
  const ChatShortcutStateLink stateLink;
  g_clientState.m_chatShortcutTexts = {"hello there", "good hunting", "see you", "/b  hello all",
                                       "/gc for the guild"};
  AddPartyMembers(2);
  g_guildInfo.m_guildId = 5;
  struct Case {
    unsigned key;
    int target;
    std::uint16_t id;
    const char* line;
  };
  const Case cases[] = {
      {'0', 0, 0x008C, "Aria : hello there"},
      {'1', 1, 0x0108, "Aria : good hunting"},
      {'2', 2, 0x017E, "Aria : see you"},
      // A command's message part is what goes, not the line the input held.
      {'3', 0, 0x0099, "Aria: hello all"},
      {'4', 0, 0x017E, "Aria : for the guild"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Windows().chatTarget = c.target;
    clock.Advance(5000);
    connection.sent.clear();
    Pending("typed before");
    keys.keysDown = {plat::kVkMenu, c.key};
    EXPECT_TRUE(Windows().OnKeyDown(c.key, plat::MakeKeyLparam(0, false, true, false, false), true));
    keys.keysDown.clear();
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], TextPacket(c.id, c.line));
  }
  Windows().chatTarget = 0;
}

TEST_F(ChatRequestsTest, TheStatusListAndItsTimeTexts) {
  StartWithPlayer();
  const std::uint32_t now = clock.NowMs();
  mode->m_playerStatuses = {{40, 0, {}},      {30, now + 3725000, {}}, {31, now + 60000, {}},
                            {32, 999999, {}}, {42, now + 5000, {}},    {33, now - 5000, {}}};
  EXPECT_FALSE(mode->HasStatus(40));
  EXPECT_FALSE(mode->HasStatus(42));
  EXPECT_TRUE(mode->HasStatus(30));
  EXPECT_FALSE(mode->HasStatus(29));
  EXPECT_TRUE(g_clientState.HasPlayerStatus(30)) << "the client state asks the running game mode";
  mode->m_playerStatuses[1].values[0] = 7;
  const auto listed = mode->ActiveStatuses();
  ASSERT_EQ(listed.size(), 6u) << "every status, also those never treated as present";
  EXPECT_EQ(listed[0].id, 40);
  EXPECT_EQ(listed[1].id, 30);
  EXPECT_EQ(listed[1].value, 7) << "with its value key";
  EXPECT_EQ(listed[5].id, 33);
  struct Case {
    int id;
    std::uint32_t found;
    const char* text;
  };
  const Case cases[] = {{30, 30, "1 M1697 2 M1807 5 M1808"},
                        {31, 31, " 1 M1807"},
                        {32, 32, ""},
                        {12, 42, " 5 M1808"},
                        {33, 33, ""},
                        {77, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::string text = "old";
    EXPECT_EQ(mode->GetStatusTimeText(c.id, text), c.found);
    EXPECT_EQ(text, c.text);
  }
  // During playback the time left is counted on the replay clock, whatever the local clock says.
  struct StatusReplay : GameScriptedReplay {
    using GameScriptedReplay::GameScriptedReplay;
    std::uint32_t GetPlaybackClock() override { return at; }
    std::uint32_t at = 0;
  };
  StatusReplay replay(log);
  replay.state = ReplayState::kPlaying;
  clock.Advance(7200000);
  const Case played[] = {{30, 30, " 1 M1807"}, {31, 31, " 1 M1808"}, {42, 42, " 5 M1808"}, {12, 42, ""}};
  const std::uint32_t replayAt[] = {now + 3665000, now + 59000, now, now + 4500};
  for (std::size_t i = 0; i < std::size(played); ++i) {
    SCOPED_TRACE(played[i].id);
    replay.at = replayAt[i];
    std::string text = "old";
    EXPECT_EQ(mode->GetStatusTimeText(played[i].id, text), played[i].found);
    EXPECT_EQ(text, played[i].text);
  }
}

}  // namespace
