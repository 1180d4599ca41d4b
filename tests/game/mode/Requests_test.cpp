// What the game mode asks of the server beyond the map's announcement: the whisper refusals it renews
// at init (the chat-command executor), the chat-ban names it asks for again, and the options the chat
// commands switch by their text.
#include <cstring>

#include "game/GameGlobals.h"
#include "game/mode/GameModeTest.h"
#include "state/ChatBanLog.h"

namespace {

using GameRequestsTest = GameModeTest;

std::vector<std::uint8_t> Refusal(const std::string& name, std::uint8_t allow) {
  std::vector<std::uint8_t> p(27, 0);
  p[0] = 0xCF;
  std::memcpy(&p[2], name.data(), name.size());
  p[26] = allow;
  return p;
}

TEST_F(GameRequestsTest, InitRenewsTheWhisperRefusalOfEveryNameThatFits) {
  const std::string fits(24, 'y'), tooLong(25, 'x');
  g_clientState.AddWhisperBlock("Alice");
  g_clientState.AddWhisperBlock(tooLong);
  g_clientState.AddWhisperBlock(fits);
  TestGameMode& m = Start();
  EXPECT_EQ(connection.Of(0x00CF),
            (std::vector<std::vector<std::uint8_t>>{Refusal("Alice", 0), Refusal(fits, 0)}));
  // After the map's announcement.
  const std::vector<int> ids = connection.Ids();
  EXPECT_LT(std::find(ids.begin(), ids.end(), 0x007D), std::find(ids.begin(), ids.end(), 0x00CF));
  EXPECT_EQ(m.m_refusalName, fits);
  EXPECT_EQ(m.m_chatCommandFlag, 1);
  EXPECT_EQ(g_clientState.GetWhisperBlockList().size(), 3u);
}

TEST_F(GameRequestsTest, ChatCommandsOfTheWhisperRefusals) {
  struct Case {
    int command;
    const char* name;
    std::vector<std::uint8_t> sent;  // empty: nothing
    std::size_t listLeft;
  };
  const Case cases[] = {
      {15, "", {0xD3, 0x00}, 1},
      {16, "", {0xD0, 0x00, 0x00}, 1},
      {17, "", {0xD0, 0x00, 0x01}, 0},
      {19, "Bob", Refusal("Bob", 1), 1},
      {18, "Bob", Refusal("Bob", 0), 1},
      {240, "Bob", {}, 1},
      {-1, "Bob", {}, 1},
  };
  TestGameMode& m = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    g_clientState.ClearWhisperBlocks();
    g_clientState.AddWhisperBlock("Eve");
    connection.sent.clear();
    const std::string args[3] = {c.name, "", ""};
    m.ExecuteChatCommand(c.command, args);
    if (c.sent.empty()) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      ASSERT_EQ(connection.sent.size(), 1u);
      EXPECT_EQ(connection.sent[0], c.sent);
    }
    EXPECT_EQ(g_clientState.GetWhisperBlockList().size(), c.listLeft);
  }
  // No arguments: three empty texts.
  connection.sent.clear();
  m.ExecuteChatCommand(18, nullptr);
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Refusal("", 0));
}

TEST_F(GameRequestsTest, ChatBanNamesAreAskedAgainAfterASecondAndCopiedIntoTheirRecords) {
  TestGameMode& m = Start();
  const std::uint32_t now = clock.NowMs();
  g_clientState.m_prohibitLog3 = {{101, now - 1000}, {102, now - 1001}};
  ChatBanRecord banned, other;
  banned.targetId = 102;
  other.targetId = 104;
  SetChatBanText(other.charName, "Kept");
  g_clientState.m_prohibitLog = {banned, other};
  const std::string longName(40, 'n');
  g_clientState.m_chatBanNameReplies = {{103, "Nobody"}, {102, longName}};
  m.modeMessages.clear();
  m.UpdateChatBanNames();
  EXPECT_EQ(m.modeMessages, (std::vector<std::string>{"167 102"}));
  EXPECT_EQ(g_clientState.m_prohibitLog3[0].second, now - 1000);
  EXPECT_EQ(g_clientState.m_prohibitLog3[1].second, now);
  EXPECT_EQ(std::string(g_clientState.m_prohibitLog[0].charName), longName.substr(0, 31));
  EXPECT_STREQ(g_clientState.m_prohibitLog[1].charName, "Kept");
}

TEST_F(GameRequestsTest, OptionCommandsNameTheFlagTheySwitch) {
  g_clientState.BuildChatCommandTable();
  TestGameMode& m = Start();
  struct Case {
    const char* text;
    int id;
    std::int32_t* flag;
  };
  const Case cases[] = {
      {"/bgm", 7, sound.MusicOnFlag()},
      {"/sound", 11, sound.EffectsOnFlag()},
      {"/effect", 8, &g_clientState.isEffectOn},
      {"/camera", 54, &OptionFixedCamera},
      {"/lightmap", 119, &OptionLightmap},
      {"/sf", 113, &g_clientState.m_isSkillFailMsg},
      {"/fog", 60, &g_clientState.m_isFogOn},
      // Switches the option commands do not reach.
      {"/autosavechat", 104, nullptr},
      {"/where", 9, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::int32_t* flag = reinterpret_cast<std::int32_t*>(1);
    EXPECT_EQ(m.GetOptionByCommand(c.text, &flag), c.id);
    EXPECT_EQ(flag, c.flag);
  }
  m.SetOptionByCommand("/bgm", 0);
  EXPECT_EQ(sound.IsMusicOn(), 0);
  m.SetOptionByCommand("/autosavechat", 1);
  EXPECT_EQ(g_clientState.m_isAutoSaveChat, 0);
  ASSERT_EQ(m.ChangedOptions().size(), 1u);
  EXPECT_EQ(m.ChangedOptions()[0].id, 7);
}

TEST_F(GameRequestsTest, DebugLineLatchesTheFramesOfEachWholeSecond) {
  TestGameMode& m = Start();
  ScopedValue<bool> on(DebugLineOn, true);
  m.m_debugSecondStart = clock.NowMs();
  m.m_debugFramesLatched = 0;
  m.m_debugFrames = 0;
  for (int i = 0; i < 3; ++i) m.DrawDebugLine();
  EXPECT_EQ(m.m_debugFramesLatched, 0);
  clock.Advance(999);
  m.DrawDebugLine();
  EXPECT_EQ(m.m_debugFramesLatched, 0);
  clock.Advance(1);
  m.DrawDebugLine();
  EXPECT_EQ(m.m_debugFramesLatched, 5);
  EXPECT_EQ(m.m_debugFrames, 0);
  EXPECT_EQ(m.m_debugSecondStart, clock.NowMs());
}

// The first second is counted from the first drawing wherever the clock stands, and the next one a
// second later across the clock's wrap.
TEST_F(GameRequestsTest, DebugLineLatchesFromItsFirstDrawingAcrossTheClockWrap) {
  TestGameMode& m = Start();
  ScopedValue<bool> on(DebugLineOn, true);
  for (std::uint32_t start : {100000u, 0x80000000u, 0xFFFFFF00u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(start);
    clock.Advance(start - clock.NowMs());
    m.m_debugSecondStart = 0;
    m.m_debugFramesLatched = 0;
    m.m_debugFrames = 0;
    m.DrawDebugLine();
    EXPECT_EQ(m.m_debugFramesLatched, 1) << "latched at the first drawing";
    EXPECT_EQ(m.m_debugSecondStart, start);
    m.DrawDebugLine();
    clock.Advance(999);
    m.DrawDebugLine();
    EXPECT_EQ(m.m_debugFramesLatched, 1);
    clock.Advance(1);
    m.DrawDebugLine();
    EXPECT_EQ(m.m_debugFramesLatched, 3);
  }
}

}  // namespace
