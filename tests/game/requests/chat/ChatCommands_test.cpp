// The chat-command executor as the chat input and the windows run it (message 42): emotions, the
// forwarding table, option switches with their texts, its own requests, head turns, "/where", help and
// build lines, and chat saving with its file names.
#include <functional>
#include <memory>
#include <string>

#include "actor/Player.h"
#include "core/LuaBridge.h"
#include "game/GameGlobals.h"
#include "game/mode/MapWeather.h"
#include "game/requests/chat/ChatTest.h"
#include "platform/api/FileSystem.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/state/SavedOptions.h"
#include "ui/UIWindowMgr.h"

namespace {

using ChatCommandsTest = ChatTest;

Bytes H2(std::uint8_t low, std::uint8_t value) {
  return Bytes{low, 0x00, value};
}

TEST_F(ChatCommandsTest, EmotionCommandsShowTheirEmotions) {
  StartWithPlayer();
  struct Case {
    int command;
    int random;
    int emotion;
  };
  const Case cases[] = {{29, 0, 0},   {41, 0, 12},  {79, 0, 14},  {66, 0, 15},   {78, 0, 27},
                        {80, 0, 28},  {85, 0, 33},  {123, 0, 36}, {134, 0, 47},  {154, 0, 52},
                        {159, 0, 57}, {171, 0, 65}, {175, 0, 68}, {180, 0, 73},  {187, 0, 74},
                        {193, 0, 80}, {160, 0, 58}, {160, 5, 63}, {160, 13, 59}, {160, 6, 58}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " " << c.random);
    random.value = c.random;
    Msg(33);
    clock.Advance(3000);
    connection.sent.clear();
    Command(c.command);
    EXPECT_EQ(connection.sent, std::vector<Bytes>{H2(0xBF, static_cast<std::uint8_t>(c.emotion))});
  }
}

TEST_F(ChatCommandsTest, HeadTurnsWhileSittingAskForTheDoridoriOnce) {
  CPlayer& player = StartWithPlayer();
  for (bool sitting : {true, false}) {
    SCOPED_TRACE(sitting);
    player.m_state = sitting ? 6 : 0;
    connection.sent.clear();
    for (int i = 0; i < 6; ++i) {
      Type("/doridori");
      clock.Advance(360);
    }
    EXPECT_EQ(connection.Of(0x0361).size(), 6u);
    EXPECT_EQ(connection.Of(0x01E7).size(), sitting ? 1u : 0u);
    EXPECT_EQ(connection.Of(0x0361).front()[2], 2) << "the head turns back and forth";
    EXPECT_EQ(connection.Of(0x0361).back()[2], 1);
    clock.Advance(10000);
  }
}

// Six turns make the request, whatever the clock reads: with the clock 1.5 to 3 s past its wrap, the
// turns not made yet do not count as made at its 0.
TEST_F(ChatCommandsTest, TheDoridoriNeedsSixTurnsAcrossTheClockWrap) {
  CPlayer& player = StartWithPlayer();
  player.m_state = 6;
  const struct {
    std::uint32_t at;  // the clock at the first turn
    std::size_t requests;
    std::size_t turns;  // turns until the request
  } rows[] = {{2000, 1, 6}, {0xFFFFFE00u, 1, 6}, {100000, 1, 6}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.at);
    std::fill(std::begin(mode->m_doridoriTimes), std::end(mode->m_doridoriTimes), 0u);
    clock.Advance(row.at - clock.NowMs());
    connection.sent.clear();
    std::size_t turns = 0;
    for (int i = 0; i < 6 && connection.Of(0x01E7).empty(); ++i) {
      Type("/doridori");
      ++turns;
      clock.Advance(360);
    }
    EXPECT_EQ(connection.Of(0x01E7).size(), row.requests);
    EXPECT_EQ(turns, row.turns);
  }
}

TEST_F(ChatCommandsTest, WhisperRefusalNamesAndTheirField) {
  StartWithPlayer();
  for (std::size_t length : {25u, 24u}) {
    SCOPED_TRACE(length);
    connection.sent.clear();
    const std::string name(length, 'r');
    Command(18, name);
    EXPECT_EQ(mode->m_refusalName, name);
    EXPECT_EQ(connection.sent.size(), length == 24 ? 1u : 0u);
    if (length == 24) {
      Bytes expected = {0xCF, 0x00};
      expected.insert(expected.end(), name.begin(), name.end());
      expected.push_back(0);
      EXPECT_EQ(connection.sent[0], expected);
    }
  }
  connection.sent.clear();
  Command(182);
  Command(183);
  Command(230);
  Command(239);
  EXPECT_EQ(connection.sent, (std::vector<Bytes>{Bytes{0xC8, 0x02, 0}, Bytes{0xC8, 0x02, 1},
                                                 Bytes{0x88, 0x0A}, Bytes{0xE8, 0x0A}}));
}

// Names and texts typed longer than the request's field keep as many whole characters as the field
// holds: a double-byte character that would not fit whole is left out, never cut in half. The name
// lookup's line names what was asked for.
TEST_F(ChatCommandsTest, TypedNamesLongerThanTheirFieldKeepWholeCharacters) {
  StartWithPlayer();
  ScopedValue<int> codePage{ServiceCodePage, 949};
  const std::string ga = "\xB0\xA1";  // one syllable, two bytes
  const std::string a23(23, 'a'), a22(22, 'a'), c24(24, 'c'), m14(14, 'm');
  struct Case {
    std::string line;
    std::uint16_t id;
    std::size_t length, at;
    std::string field;  // the bytes the field holds before its zeros
  };
  const std::vector<Case> cases = {
      {"/check " + a23 + ga, 0x0213, 26, 2, a23},        {"/check " + a22 + ga, 0x0213, 26, 2, a22 + ga},
      {"/remove " + a23 + ga + "b", 0x01BA, 26, 2, a23}, {"/rc " + c24 + "d", 0x0212, 26, 2, c24},
      {"/rc " + a23 + ga, 0x0212, 26, 2, a23},           {"/mm " + m14 + ga + " 5 6", 0x0140, 22, 2, m14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    connection.sent.clear();
    log.events.clear();
    Type(c.line);
    const std::vector<Bytes> requests = connection.Of(c.id);
    ASSERT_EQ(requests.size(), 1u);
    const Bytes& sent = requests[0];
    ASSERT_EQ(sent.size(), c.length);
    const std::size_t fieldEnd = c.id == 0x0140 ? 18 : c.length;
    EXPECT_EQ(std::string(sent.begin() + static_cast<std::ptrdiff_t>(c.at),
                          sent.begin() + static_cast<std::ptrdiff_t>(c.at + c.field.size())),
              c.field);
    for (std::size_t i = c.at + c.field.size(); i < fieldEnd; ++i) EXPECT_EQ(sent[i], 0) << i;
    if (c.id == 0x0213) {
      EXPECT_TRUE(log.Has("chat [ " + c.field + " ] 6EFA9B"));
    }
  }
}

// Cells typed for "/mm" and "/cmt" go out in 16-bit fields: a value beyond them is held at the
// field's nearest end, never wrapped onto another cell.
TEST_F(ChatCommandsTest, TypedCellsBeyondTheirFieldsAreHeldAtTheirEnds) {
  StartWithPlayer();
  const auto request = [](std::uint16_t id, std::size_t length, const std::string& map,
                          std::initializer_list<std::uint16_t> values) {
    Bytes b(length, 0);
    b[0] = static_cast<std::uint8_t>(id);
    b[1] = static_cast<std::uint8_t>(id >> 8);
    std::copy(map.begin(), map.end(), b.begin() + 2);
    std::size_t at = map.empty() ? 2 : 18;
    for (std::uint16_t v : values) {
      b[at] = static_cast<std::uint8_t>(v);
      b[at + 1] = static_cast<std::uint8_t>(v >> 8);
      at += 2;
    }
    return b;
  };
  struct Case {
    const char* line;
    std::uint16_t id;
    Bytes sent;
  };
  const Case cases[] = {
      {"/mm prontera 150 160", 0x0140, request(0x0140, 22, "prontera", {150, 160})},
      {"/mm prontera 70000 -5", 0x0140, request(0x0140, 22, "prontera", {65535, 0})},
      {"/mm prontera 65536 99999999999", 0x0140, request(0x0140, 22, "prontera", {65535, 65535})},
      {"/cmt 70000 -1 1", 0x0198, request(0x0198, 8, "", {65535, 0, 1})},
      {"/cmt 5 6 -3", 0x0198, request(0x0198, 8, "", {5, 6, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    connection.sent.clear();
    Type(c.line);
    EXPECT_EQ(connection.Of(c.id), std::vector<Bytes>{c.sent});
  }
}

TEST_F(ChatCommandsTest, ChatSavingForAdministratorsOpensTheNextFreeFile) {
  TempWorkFolder folder;
  ASSERT_TRUE(folder.Write("Chat/Chat.txt", std::string("old")));
  ASSERT_TRUE(folder.Write("Chat/Chat001.txt", std::string("old")));
  StartWithPlayer();
  Command(104);
  EXPECT_TRUE(log.Has("chat M95 FFFF"));
  EXPECT_FALSE(plat::Exists("Chat\\Chat002.txt"));
  EXPECT_EQ(g_clientState.m_isAutoSaveChat, 0);
  ClientInfo().adminList = {kAccountId};
  log.events.clear();
  Command(104);
  EXPECT_TRUE(log.Has("chat Chatting Auto Save Start.. FFFF"));
  EXPECT_TRUE(plat::Exists("Chat\\Chat002.txt"));
  EXPECT_EQ(ChatLogName, "Chat\\Chat002.txt");
  EXPECT_NE(mode->m_chatLogFile, nullptr);
  Command(104);
  EXPECT_TRUE(log.Has("chat Chatting Auto Save END FFFF"));
  EXPECT_EQ(mode->m_chatLogFile, nullptr);
}

// Chat saving stays on over a map change: the next map's lines go on into the same file, after the
// first map's, while map entry tells the administrator that saving is on.
TEST_F(ChatCommandsTest, ChatSavingGoesOnInTheSameFileAfterAMapChange) {
  TempWorkFolder folder;
  ClientInfo().adminList = {kAccountId};
  const auto ownLine = [](const std::string& text) {
    Bytes p = {0x8E, 0x00, static_cast<std::uint8_t>(text.size() + 4), 0x00};
    p.insert(p.end(), text.begin(), text.end());
    return p;
  };
  struct Map {
    const char* line;
    const char* fileSoFar;
  };
  const Map maps[] = {{"Aria : first", "Aria : first\r\n"},
                      {"Aria : second", "Aria : first\r\nAria : second\r\n"},
                      {"Aria : third", "Aria : first\r\nAria : second\r\nAria : third\r\n"}};
  for (std::size_t i = 0; i < std::size(maps); ++i) {
    SCOPED_TRACE(maps[i].line);
    StartWithPlayer();
    if (i == 0) {
      Command(104);
    } else {
      EXPECT_EQ(g_clientState.m_isAutoSaveChat, 1);
    }
    FeedAndPass(ownLine(maps[i].line));
    Stop();
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::ReadWholeFile("Chat\\Chat.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), maps[i].fileSoFar);
    EXPECT_FALSE(plat::Exists("Chat\\Chat001.txt")) << "no second file for the next map";
  }
}

// "/eqopen" asks for the opposite of the equipment-view setting the server last gave (0x02D9, 0x02DA).
TEST_F(ChatCommandsTest, EquipmentOpenAsksForTheOppositeOfTheServersSetting) {
  StartWithPlayer();
  struct Step {
    Bytes reply;  // the server's setting packet before the command, or empty
    std::uint32_t asked;
  };
  const Step steps[] = {
      {{}, 1},
      {Bytes{0xDA, 0x02, 1}, 0},
      {Cat(Cat({0xD9, 0x02}, Le32(0)), Le32(0)), 1},
      {Cat(Cat({0xD9, 0x02}, Le32(0)), Le32(1)), 0},
      {Cat(Cat({0xD9, 0x02}, Le32(1)), Le32(0)), 0},  // a failed change keeps the setting
      {Bytes{0xDA, 0x02, 0}, 1},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    if (!steps[i].reply.empty()) FeedAndPass(steps[i].reply);
    connection.sent.clear();
    Type("/eqopen");
    EXPECT_EQ(connection.sent, std::vector<Bytes>{Cat(Cat({0xD8, 0x02}, Le32(0)), Le32(steps[i].asked))});
  }
}

// The effect manager that notes the effects launched for an owner (the level auras).
struct AuraLaunches : GameRecordingEffectMgr {
  using GameRecordingEffectMgr::GameRecordingEffectMgr;
  IStateEffect* LaunchEffectFor(int, int effectId, const Vector3&, IStateEffectActor*, int, bool) override {
    launches.push_back(effectId);
    return nullptr;
  }
  std::vector<int> launches;
};

// "/aura" switches the level aura between its full form and the lighter one, and the player's aura is
// made again at once: a level-99 novice shows 200 and 977 with the option on, 977 alone with it off.
TEST_F(ChatCommandsTest, AuraSwitchRemakesThePlayersAuraInTheChosenForm) {
  CPlayer& player = StartWithPlayer();
  player.m_job = 0;
  player.m_level = 99;
  {
    AuraLaunches launched{log};
    struct Step {
      std::int32_t option;
      std::vector<int> effects;
    };
    const Step steps[] = {{0, {977}}, {1, {200, 977}}, {0, {977}}};
    g_clientState.m_isAuraOn = 1;
    for (const Step& s : steps) {
      SCOPED_TRACE(s.option);
      launched.launches.clear();
      Type("/aura");
      EXPECT_EQ(g_clientState.m_isAuraOn, s.option);
      EXPECT_EQ(launched.launches, s.effects);
    }
  }
  SetEffectMgrLink(&effects);
}

// The AI switches hold for the run: after a map change the next map's mode still runs the user AI of
// the companion and still traces, until the command switches them off again.
TEST_F(ChatCommandsTest, AiSwitchesHoldOverAMapChange) {
  TempWorkFolder folder;
  struct Case {
    const char* line;
    std::function<bool(CGameMode&)> enabled;
  };
  const Case cases[] = {
      {"/hoai", [](CGameMode& m) { return m.UserAiEnabled(0); }},
      {"/merai", [](CGameMode& m) { return m.UserAiEnabled(1); }},
      {"/traceai", [](CGameMode& m) { return m.AiTraceEnabled(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    StartWithPlayer();
    EXPECT_FALSE(c.enabled(*mode));
    Type(c.line);
    EXPECT_TRUE(c.enabled(*mode));
    Stop();
    StartWithPlayer();
    EXPECT_TRUE(c.enabled(*mode)) << "the next map";
    Type(c.line);
    EXPECT_FALSE(c.enabled(*mode));
    Stop();
  }
}

// "/tingonly" switches the sound manager's click-only option, which outlives the map: on the next map
// the same command switches it off again.
TEST_F(ChatCommandsTest, ClickOnlySoundSwitchesTheSoundManagersOptionOverMaps) {
  struct Step {
    bool newMap;
    int clickOnly;
    const char* line;
  };
  const Step steps[] = {{false, 1, "chat M1498 64FFFF"},
                        {true, 0, "chat M1499 64FFFF"},
                        {true, 1, "chat M1498 64FFFF"},
                        {false, 0, "chat M1499 64FFFF"}};
  StartWithPlayer();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    if (steps[i].newMap) {
      Stop();
      StartWithPlayer();
    }
    log.events.clear();
    Type("/tingonly");
    EXPECT_EQ(sound.IsClickOnly(), steps[i].clickOnly);
    EXPECT_TRUE(log.Has(steps[i].line));
  }
}

// A switch turned by its command is saved at exit though no option script listed it (under the
// command's first word, with the value it holds then), and the next start reads it back.
TEST_F(ChatCommandsTest, SwitchesTurnedByCommandsAreSavedForTheNextStart) {
  TempWorkFolder folder;
  StartWithPlayer();
  ScopedValue<decltype(g_clientState.m_cmdOnOffList)> listed{g_clientState.m_cmdOnOffList, {}};
  ScopedValue<std::int32_t> aura{g_clientState.m_isAuraOn, 1}, noTrade{g_clientState.m_isNoTrade, 0},
      effects{g_clientState.isEffectOn, 1};
  Type("/aura");
  Type("/notrade");
  Type("/effect");
  Type("/effect");
  Type("/where");  // no switch
  g_clientState.SaveOptions();
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("SaveData\\OptionInfo.lua", bytes));
  const std::string saved(bytes.begin(), bytes.end());
  for (const char* line : {"CmdOnOffList[\"/aura\"] = 0\r\n", "CmdOnOffList[\"/notrade\"] = 1\r\n",
                           "CmdOnOffList[\"/effect\"] = 1\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
  EXPECT_EQ(g_clientState.m_cmdOnOffList.size(), 3u) << "one entry a switch";

  // The next start: a client state of its own runs the file and loads the options.
  auto next = std::make_unique<CClientState>();
  next->m_isAuraOn = 1;  // the values a start begins with
  next->m_isNoTrade = 0;
  ASSERT_TRUE(LoadSavedOptions(*next));
  EXPECT_EQ(next->m_isAuraOn, 0);
  EXPECT_EQ(next->m_isNoTrade, 1);
  EXPECT_EQ(next->isEffectOn, 1);
}

// "/bgm" and "/sound" switch the sound manager's music and effects: saved at exit like the other
// switches, and read back into the manager at the next start.
TEST_F(ChatCommandsTest, TheSoundSwitchesTypedAreSavedForTheNextStart) {
  TempWorkFolder folder;
  StartWithPlayer();
  ScopedValue<decltype(g_clientState.m_cmdOnOffList)> listed{g_clientState.m_cmdOnOffList, {}};
  const struct {
    const char* word;
    const char* savedAs;  // the first word of the command
    int (CSoundMgr::*isOn)() const;
    void (CSoundMgr::*set)(int);
  } rows[] = {
      {"/bgm", "/dmadkr", &CSoundMgr::IsMusicOn, &CSoundMgr::SetMusicOn},
      {"/sound", "/sound", &CSoundMgr::IsEffectsOn, &CSoundMgr::SetEffectsOn},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word);
    (sound.*row.set)(1);
    Type(row.word);
    ASSERT_EQ((sound.*row.isOn)(), 0);
  }
  g_clientState.SaveOptions();
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("SaveData\\OptionInfo.lua", bytes));
  const std::string saved(bytes.begin(), bytes.end());
  for (const auto& row : rows) {
    EXPECT_NE(saved.find(std::string("CmdOnOffList[\"") + row.savedAs + "\"] = 0\r\n"), std::string::npos)
        << row.word << saved;
    (sound.*row.set)(1);  // the next start begins with both on
  }

  auto next = std::make_unique<CClientState>();
  ASSERT_TRUE(LoadSavedOptions(*next));
  for (const auto& row : rows) EXPECT_EQ((sound.*row.isOn)(), 0) << row.word;
}

TEST_F(ChatCommandsTest, SwitchesShowTheirTexts) {
  StartWithPlayer();
  struct Case {
    const char* line;
    std::int32_t* flag;
    const char* on;
    const char* off;
  };
  const Case cases[] = {
      {"/skillfail", &g_clientState.m_isSkillFailMsg, "chat M730 64FFFF", "chat M731 64FFFF"},
      {"/battlechat", &g_clientState.m_isBattleChat, "chat M1365 64FFFF", "chat M1366 64FFFF"},
      {"/loginout", &g_clientState.m_isLoginOutMsg, "chat M1044 64FFFF", "chat M1045 64FFFF"},
      {"/notalkmsg", &g_clientState.m_isNoTalkMsg, "chat M734 64FFFF", "chat M733 64FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    *c.flag = 0;
    log.events.clear();
    Type(c.line);
    EXPECT_EQ(*c.flag, 1);
    EXPECT_LT(log.IndexOf("wndmgr 3"), log.IndexOf(c.on));
    EXPECT_NE(log.IndexOf(c.on), -1);
    Type(c.line);
    EXPECT_EQ(*c.flag, 0);
    EXPECT_TRUE(log.Has(c.off));
  }
}

// "/v" sets the sound effects' volumes, "/bv" the volume the music plays at; each names its value.
TEST_F(ChatCommandsTest, VolumeCommandsSetTheVolumesTheSoundsPlayAt) {
  StartWithPlayer();
  struct Case {
    const char* line;
    int effect, effect3d, music;
    const char* shown;
  };
  const Case cases[] = {
      {"/v 30", 30, 30, 100, "chat M25 30 64FFFF"},
      {"/bv 40", 30, 30, 40, "chat M26 40 64FFFF"},
      {"/bv 500", 30, 30, 127, "chat M26 500 64FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    log.events.clear();
    Type(c.line);
    EXPECT_EQ(sound.GetEffectVolume(), c.effect);
    EXPECT_EQ(sound.Get3dEffectVolume(), c.effect3d);
    EXPECT_EQ(sound.GetStreamVolume(), c.music);
    EXPECT_EQ(sound.GetBgmVolume(), c.music) << "the option saved follows";
    EXPECT_TRUE(log.Has(c.shown));
  }
}

// "/str+" and its kin ask the server to raise a status by the amount typed; the request's amount is one
// byte: a larger amount asks for 255, none or less asks for nothing.
TEST_F(ChatCommandsTest, StatusRaiseCommandsAskForTheAmountTypedWithinItsByte) {
  StartWithPlayer();
  struct Case {
    const char* line;
    std::uint8_t status;
    int amount;  // -1: nothing is sent
  };
  const Case cases[] = {
      {"/str+ 5", 13, 5},
      {"/agi+ +7", 14, 7},
      {"/vit+ 255", 15, 255},
      {"/int+ 256", 16, 255},
      {"/dex+ 99999999999", 17, 255},
      {"/luk+ 2147483648", 18, 255},
      {"/str+ 12abc", 13, 12},
      {"/str+ 0", 13, -1},
      {"/str+ -1", 13, -1},
      {"/agi+ -99999999999", 14, -1},
      {"/str+ abc", 13, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    mode->m_statusPointPending = 0;  // the server answered the last raise
    connection.sent.clear();
    Type(c.line);
    if (c.amount < 0) {
      EXPECT_TRUE(connection.Of(0x00BB).empty());
      EXPECT_EQ(mode->m_statusPointPending, 0) << "a later raise still goes";
    } else {
      const Bytes raise = {0xBB, 0x00, c.status, 0x00, static_cast<std::uint8_t>(c.amount)};
      EXPECT_EQ(connection.Of(0x00BB), std::vector<Bytes>{raise});
    }
  }
}

// "/stateinfo" switches the player's status icons: off ends the player's status-icon effect, on
// launches it again.
TEST_F(ChatCommandsTest, StateInfoSwitchesThePlayersStatusIcons) {
  CPlayer& player = StartWithPlayer();
  g_clientState.m_isStateInfo = 1;
  if (!player.OwnEffect()) player.LaunchStatusIconEffect();
  ASSERT_NE(player.OwnEffect(), nullptr);
  // What the effect's last build listed for the status tooltip goes with the icons.
  UIWindowMgr::GetInstance()->statusIcons = {{30, {}}, {12, {}}};
  g_clientState.m_isStatusTooltip = 1;
  Type("/stateinfo");
  EXPECT_EQ(g_clientState.m_isStateInfo, 0);
  EXPECT_EQ(player.OwnEffect(), nullptr);
  EXPECT_TRUE(UIWindowMgr::GetInstance()->statusIcons.empty());
  EXPECT_EQ(g_clientState.m_isStatusTooltip, 0);
  Type("/stateinfo");
  EXPECT_EQ(g_clientState.m_isStateInfo, 1);
  EXPECT_NE(player.OwnEffect(), nullptr);
}

// The switches whose flag something else reads: each command twice, the flag and its reader after each.
TEST_F(ChatCommandsTest, SwitchesReachWhatTheirFlagsDrive) {
  StartWithPlayer();
  ScopedValue<int> service{ServiceType, 0};
  ScopedValue<std::int32_t> lightmap{OptionLightmap, 1}, textDraw{OptionTextDraw, 0},
      loading{LoadingScreenFlag, 0};
  ScopedValue<std::uint8_t> modelLighting{g_mapWeather.modelLightingFlag, 1};
  ScopedValue<bool> extraLine{ClientInfo().balloonExtraLine, false}, bold{ClientInfo().balloonBold, false};
  g_clientState.m_effectState = 0x0001;
  struct Step {
    std::string typed;  // a command word, or "#<id>" for a command without one
    std::uint32_t option;
    std::int32_t lightmapFlag, textFlag, loadingFlag;
    const char* line;  // the chat line it shows, or null
  };
  const Step steps[] = {
      {"#88", 0x0041, 1, 0, 0, nullptr},
      {"#88", 0x0001, 1, 0, 0, nullptr},
      {"/lightmap", 0x0001, 0, 0, 0, nullptr},
      {"/lightmap", 0x0001, 1, 0, 0, nullptr},
      {"#108", 0x0001, 1, 1, 0, "chat M722 64FFFF"},
      {"#108", 0x0001, 1, 0, 0, "chat M723 64FFFF"},
      {"/loading", 0x0001, 1, 0, 1, "chat RANDOM LOADING SCREEN OFF 6E96FF"},
      {"/loading", 0x0001, 1, 0, 0, "chat RANDOM LOADING SCREEN ON 6E96FF"},
  };
  for (const Step& c : steps) {
    SCOPED_TRACE(c.typed);
    connection.sent.clear();
    log.events.clear();
    if (c.typed[0] == '#')
      Command(std::stoi(c.typed.substr(1)));
    else
      Type(c.typed);
    EXPECT_EQ(g_clientState.m_effectState, c.option);
    EXPECT_EQ(OptionLightmap, c.lightmapFlag);
    EXPECT_EQ(g_mapWeather.modelLightingFlag, c.lightmapFlag) << "the models' lighting follows";
    EXPECT_EQ(OptionTextDraw, c.textFlag);
    EXPECT_EQ(ClientInfo().balloonExtraLine, c.textFlag != 0) << "the name balloons' text flags follow";
    EXPECT_EQ(ClientInfo().balloonBold, c.textFlag != 0);
    EXPECT_EQ(LoadingScreenFlag, c.loadingFlag);
    if (c.line) {
      EXPECT_TRUE(log.Has(c.line));
    }
    // The hiding switch asks the server each time; the others send nothing.
    const std::vector<Bytes> asked = {Cat({0x9D, 0x01}, Le32(64))};
    EXPECT_EQ(connection.sent, c.typed == "#88" ? asked : std::vector<Bytes>());
  }
}

// Leaving the party keeps its send time for the debug line's round trip, only while the line is on.
TEST_F(ChatCommandsTest, LeavingThePartyStampsTheDebugLinesClock) {
  StartWithPlayer();
  ScopedValue<bool> debugLine{g_pingDisplayOn, false};
  ScopedValue<std::uint32_t> stamp{g_partyRequestTime, 0};
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    g_pingDisplayOn = on;
    clock.Advance(1000);
    connection.sent.clear();
    Type("/leave");
    EXPECT_EQ(connection.sent, (std::vector<Bytes>{Bytes{0x00, 0x01}}));
    EXPECT_EQ(g_partyRequestTime, on ? clock.NowMs() : 0u);
  }
}

TEST_F(ChatCommandsTest, ForwardedCommandsWhereHelpAndBuild) {
  StartWithPlayer();
  Pending("hello all");
  Command(1);
  EXPECT_EQ(connection.sent, std::vector<Bytes>{TextPacket(0x0099, "Aria: hello all")});
  connection.sent.clear();
  g_guildInfo.m_guildId = 9;
  Type("/gc guild words");
  EXPECT_EQ(connection.sent, std::vector<Bytes>{TextPacket(0x017E, "Aria : guild words")});
  connection.sent.clear();
  Command(146);
  Command(143, "Bob");
  ASSERT_EQ(connection.sent.size(), 2u);
  EXPECT_EQ(connection.sent[0], (Bytes{0x7C, 0x09, 0, 0}));
  EXPECT_TRUE(log.Has("chat [ Bob ] 6EFA9B"));
  log.events.clear();
  Type("/where");
  bool found = false;
  for (const std::string& e : log.With("chat "))
    if (e.rfind("chat M187(prontera) : ", 0) == 0) found = true;
  EXPECT_TRUE(found);
  EXPECT_TRUE(log.Has("wndmgr 19"));
  log.events.clear();
  Command(207);
  EXPECT_TRUE(log.Has("chat build : Oct  7 2020 - 17:59:40 FFFF"));
  EXPECT_TRUE(log.Has("chat ver : 14.2.2 FFFF"));
  log.events.clear();
  random.value = 0;
  Command(14);
  EXPECT_TRUE(log.Has("chat M177 FFFF64"));
  EXPECT_TRUE(log.Has("chat M921 FFFF64"));
  EXPECT_TRUE(log.Has("chat M1500 FFFF64"));
  log.events.clear();
  Command(3);
  EXPECT_TRUE(log.Has("chat M95 FFFF"));
  connection.sent.clear();
  Command(240);
  Command(-1);
  EXPECT_TRUE(connection.sent.empty());
}

}  // namespace
