// The game mode's message switch: which messages reach the mode base, which are ignored, which answer
// a value; the request bytes of the movement and character messages, sent as the player's actor and
// the windows send them; their guards; and the way back to the character selection and the login mode.
#include <cstring>
#include <set>

#include "actor/Player.h"
#include "core/Trace.h"
#include "game/GameGlobals.h"
#include "game/mode/GameModeMessageTable.h"
#include "game/packets/GamePacketsTest.h"
#include "game/requests/GameRequest.h"

namespace {

class GameMessagesTest : public GamePacketsTest {
 protected:
  GameMessagesTest() {
    SetTraceCatcher([this](const std::string& line) { traced.push_back(line); });
  }
  ~GameMessagesTest() override { SetTraceCatcher({}); }

  TestGameMode& Begin() {
    TestGameMode& m = StartLoop();
    traced.clear();
    return m;
  }
  // The mode's world with a local player of the real class (the map load makes the tests' own).
  CPlayer& RealPlayer() {
    auto player = std::make_unique<CPlayer>();
    CPlayer* raw = player.get();
    mode->m_world->AddObject(std::move(player));
    mode->m_world->player = raw;
    return *raw;
  }
  std::vector<std::string> TracedWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : traced)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

  std::vector<std::string> traced;
};

TEST_F(GameMessagesTest, EveryMessageHasOneRowOfItsIdAndAFamily) {
  const std::set<int> base = [] {
    std::set<int> ids = {2, 3, 8, 28, 39, 68, 155, 163, 181, 182, 184, 188, 248, 249, 252, 256, 258, 259};
    for (int id = 200; id <= 245; ++id)
      if (id != 208) ids.insert(id);
    for (int id = 263; id <= 266; ++id) ids.insert(id);
    for (int id = 284; id <= 293; ++id)
      if (id != 288) ids.insert(id);
    return ids;
  }();
  const std::set<int> none = {32, 36, 85, 98, 160, 161};
  ASSERT_EQ(GameModeMessageTable::Rows().size(), 296u);
  for (int id = 1; id <= 296; ++id) {
    SCOPED_TRACE(id);
    const GameMessageRow* row = GameModeMessageTable::Find(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, id);
    EXPECT_EQ(row->family == MsgFamily::kBase, base.count(id) == 1);
    EXPECT_EQ(row->family == MsgFamily::kNone, none.count(id) == 1);
    EXPECT_STRNE(MsgFamilyName(row->family), "");
    EXPECT_STRNE(row->what, "");
  }
  for (int id : {0, 297, -1}) EXPECT_EQ(GameModeMessageTable::Find(id), nullptr);
}

TEST_F(GameMessagesTest, TheTableSaysWhichMessagesReadTheCallersPointers) {
  const std::pair<int, bool> cases[] = {
      {11, true},    // whisper: the recipient's name
      {42, true},    // chat command: its argument texts
      {68, true},    // the base's screenshot request: its text
      {70, true},    // ground skill: the caller's record
      {138, false},  // walk: two numbers
      {137, false}, {31, false}, {9, false}, {2, false}, {0, false}, {297, false}, {-1, false},
  };
  for (const auto& [id, pointers] : cases) EXPECT_EQ(GameModeMessageTable::TakesPointers(id), pointers) << id;
}

TEST_F(GameMessagesTest, IdsOutsideTheTableAndBaseRowsReachTheModeBase) {
  TestGameMode& m = Begin();
  for (int id : {0, 297, -1}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(m.SendMsg(id, 1, 2, 3, 4), 0);
  }
  EXPECT_FALSE(m.screenshotRequest);
  m.SendMsg(68);
  EXPECT_TRUE(m.screenshotRequest);
  g_modeController.running = 1;
  m.loopFlag = true;
  m.SendMsg(2);
  EXPECT_EQ(g_modeController.running, 0);
  EXPECT_FALSE(m.loopFlag);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_TRUE(TracedWith("game message").empty());
}

TEST_F(GameMessagesTest, IgnoredMessagesAnswerZeroAndChangeNothing) {
  TestGameMode& m = Begin();
  for (int id : {32, 36, 85, 98, 160, 161}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(m.SendMsg(id, 1, 2, 3, 4), 0);
  }
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_TRUE(log.events.empty());
  EXPECT_TRUE(traced.empty());
  EXPECT_FALSE(m.screenshotRequest);
}

TEST_F(GameMessagesTest, MessagesThatAnswerAValue) {
  TestGameMode& m = Begin();
  EXPECT_STREQ(reinterpret_cast<const char*>(static_cast<std::intptr_t>(m.SendMsg(9))), "prontera.rsw");
  m.m_interactionMode = 2;
  m.m_interactionSkillLevel = 7;
  EXPECT_EQ(m.SendMsg(95), 2);
  EXPECT_EQ(m.SendMsg(97), 7);
  // Message 26 sets the attack lock; 0 also forgets both hovered actors.
  m.m_hoverPlayerId = 11;
  m.m_hoverMonsterId = 12;
  m.SendMsg(26, 1);
  EXPECT_EQ(m.m_attackLock, 1);
  EXPECT_EQ(m.m_hoverPlayerId, 11u);
  m.SendMsg(26, 0);
  EXPECT_EQ(m.m_attackLock, 0);
  EXPECT_EQ(m.m_hoverPlayerId + m.m_hoverMonsterId, 0u);
}

TEST_F(GameMessagesTest, EveryFamilyRowHasItsHandlerAndNoneIsNamedAsNotHandled) {
  TestGameMode& m = Begin();
  for (const GameMessageRow& row : GameModeMessageTable::Rows()) {
    const bool family = row.family != MsgFamily::kBase && row.family != MsgFamily::kNone;
    EXPECT_TRUE(!family || row.handler != nullptr) << row.id;
  }
  // The last family built: its rows answer and trace no "not handled yet" line.
  EXPECT_EQ(m.SendMsg(271), 0);
  EXPECT_EQ(m.SendMsg(81), 0);
  EXPECT_TRUE(TracedWith("game message").empty());
  EXPECT_EQ(connection.sent.size(), 2u);
}

TEST_F(GameMessagesTest, RequestBytes) {
  struct Case {
    int message;
    std::int64_t v1, v2;
    Bytes sent;
  };
  const Case cases[] = {
      {138, 150, 200, {0x5F, 0x03, 0x25, 0x8C, 0x80}},
      {138, 1023, 1023, {0x5F, 0x03, 0xFF, 0xFF, 0xF0}},
      {138, 1024 + 150, 2048 + 200, {0x5F, 0x03, 0x25, 0x8C, 0x80}},  // only the low 10 bits of a cell
      {139, 2, 5, {0x61, 0x03, 0x05, 0x00, 0x02}},
      {137, 2, 0x01020304, {0x37, 0x04, 0x04, 0x03, 0x02, 0x01, 0x02}},
      {73, 0, 0, {0x18, 0x01}},
      {31, 5, 0, {0xBF, 0x00, 0x05}},
      {30, 13, 1, {0xBB, 0x00, 0x0D, 0x00, 0x01}},
      {29, 0, 0, {0xBA, 0x00}},
      {25, 1, 0, {0xB2, 0x00, 0x01}},
      {128, 0, 0, {0x8A, 0x01, 0x00, 0x00}},
      {88, 0, 0, {0x8A, 0x01, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TestGameMode& m = Begin();
    clock.Advance(3000);  // an emotion waits 2.5 s after map entry
    EXPECT_EQ(m.SendMsg(c.message, c.v1, c.v2), 0);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], c.sent);
    // Every request is as long as the packet-length table says.
    EXPECT_EQ(static_cast<int>(c.sent.size()), CConnection::GetPacketSize(c.sent[0] | c.sent[1] << 8));
    Stop();
  }
}

TEST_F(GameMessagesTest, PositionsKeepTheLowTenBitsOfEachCell) {
  const struct {
    int x, y, dir;
    std::uint8_t bytes[3];
  } cases[] = {
      {150, 200, 0, {0x25, 0x8C, 0x80}}, {1023, 1023, 0, {0xFF, 0xFF, 0xF0}}, {0, 0, 15, {0x00, 0x00, 0x0F}},
      {3, 17, 0x1F, {0x00, 0xC1, 0x1F}},  // only the direction's low 4 bits
      {-1, -1, 0, {0xFF, 0xFF, 0xF0}},
  };
  for (const auto& c : cases) {
    std::uint8_t out[3] = {};
    EncodePosition(c.x, c.y, c.dir, out);
    EXPECT_EQ(std::memcmp(out, c.bytes, 3), 0) << c.x << "," << c.y << "," << c.dir;
  }
}

TEST_F(GameMessagesTest, ThePlayersWalkAndSitReachTheServerThroughTheSwitch) {
  TestGameMode& m = Begin();
  CPlayer& player = RealPlayer();
  DebugLineOn = true;
  clock.Advance(1000);
  player.SendMsg(nullptr, CPlayer::kMsgWalkTo, 150, 200, 0, 0);
  player.SendMsg(nullptr, CPlayer::kMsgSitDown, 0, 0, 0, 0);
  ASSERT_EQ(connection.sent.size(), 2u);
  EXPECT_EQ(connection.sent[0], (Bytes{0x5F, 0x03, 0x25, 0x8C, 0x80}));
  EXPECT_EQ(connection.sent[1], (Bytes{0x37, 0x04, 0x00, 0x00, 0x00, 0x00, 0x02}));
  // The ping display keeps the walk's send time.
  EXPECT_EQ(g_walkRequestTime, clock.NowMs());
  DebugLineOn = false;
  clock.Advance(1000);
  player.SendMsg(nullptr, CPlayer::kMsgWalkTo, 151, 200, 0, 0);
  EXPECT_EQ(connection.sent.size(), 3u);
  EXPECT_EQ(g_walkRequestTime, clock.NowMs() - 1000);
  (void)m;
}

TEST_F(GameMessagesTest, EmotionsWaitForTheBalloonAndTwoAndAHalfSeconds) {
  struct Step {
    std::uint32_t after;  // ms since the previous step
    int message;
    std::int64_t value;
    bool sent;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"2 s apart, balloon ended", {{3000, 31, 1, true}, {1000, 33, 0, false}, {1000, 31, 2, false}}},
      {"2.6 s apart, balloon ended", {{3000, 31, 1, true}, {1000, 33, 0, false}, {1600, 31, 2, true}}},
      {"2.6 s apart, balloon still up", {{3000, 31, 1, true}, {2600, 31, 2, false}}},
      {"too soon after map entry", {{2500, 31, 1, false}, {1, 31, 1, true}}},
      {"93 is no emotion, 92 is", {{3000, 31, 93, false}, {0, 31, 92, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGameMode& m = Begin();
    for (const Step& s : c.steps) {
      clock.Advance(s.after);
      const std::size_t before = connection.sent.size();
      m.SendMsg(s.message, s.value);
      EXPECT_EQ(connection.sent.size() - before, s.sent ? 1u : 0u) << s.message << " " << s.value;
    }
    Stop();
  }
}

TEST_F(GameMessagesTest, StatusPointsWaitForTheReplyAndAreNotRaisedWhileDead) {
  TestGameMode& m = Begin();
  m.m_playerDead = 1;
  m.SendMsg(30, 13, 1);
  m.SendMsg(29);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(m.m_statusPointPending, 0);
  // Alive again: one raise goes out, the next waits for the reply.
  m.m_playerDead = 0;
  m.SendMsg(30, 13, 1);
  m.SendMsg(29);
  m.SendMsg(30, 14, 1);
  EXPECT_EQ(connection.Ids(), (std::vector<int>{0x00BB}));
  EXPECT_EQ(m.m_statusPointPending, 1);
  m.m_statusPointPending = 0;
  m.SendMsg(29);
  EXPECT_EQ(connection.Ids(), (std::vector<int>{0x00BB, 0x00BA}));
}

TEST_F(GameMessagesTest, MapEntryClearsThePendingFlags) {
  TestGameMode& m = Begin();
  clock.Advance(3000);
  m.SendMsg(31, 1);
  m.SendMsg(30, 13, 1);
  m.m_statusesRestored = true;
  m.EnterMap();
  EXPECT_EQ(m.m_emotionPending, 0);
  EXPECT_EQ(m.m_statusPointPending, 0);
  EXPECT_FALSE(m.m_statusesRestored);
  EXPECT_EQ(m.m_lastEmotionTime, clock.NowMs());
}

TEST_F(GameMessagesTest, AnActionThatBlocksRefusesAttacksButNotSitting) {
  struct Case {
    int playerMessage;
    bool sent;
  };
  const Case cases[] = {
      {CPlayer::kMsgAttackOnce, false},  // action 0
      {CPlayer::kMsgAttackOn, false},    // action 7
      {CPlayer::kMsgSitDown, true},      // action 2
  };
  TestGameMode& m = Begin();
  CPlayer& player = RealPlayer();
  player.m_actionBlock = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerMessage);
    connection.sent.clear();
    log.events.clear();
    player.SendMsg(nullptr, c.playerMessage, 77, 0, 0, 0);
    EXPECT_EQ(connection.sent.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(log.Has("chat M1885 FF"), !c.sent);
  }
  // Unblocked, an attack goes out.
  player.m_actionBlock = 0;
  connection.sent.clear();
  m.SendMsg(137, 0, 5);
  EXPECT_EQ(connection.sent, (std::vector<Bytes>{{0x37, 0x04, 0x05, 0x00, 0x00, 0x00, 0x00}}));
}

TEST_F(GameMessagesTest, BackToTheCharacterSelectionAsksFirstAndStaysOn254) {
  struct Case {
    int answer;
    bool toLogin;
  };
  const Case cases[] = {{kBoxClosed, false}, {kIdOk, true}, {169, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TestGameMode& m = Begin();
    int width = 0, height = 0;
    SetMessageBoxMaker([&](const MessageBoxRequest& request) -> UIWindow* {
      boxes.push_back(BoxAsk{request.text, request.kind, request.title});
      width = request.width;
      height = request.height;
      auto* box = new LoopBox;
      box->Create(request.width, request.height);
      boxOpen = true;
      return box;
    });
    answers = {c.answer};
    boxes.clear();
    g_modeController.pendingType = -1;
    FirstLoginSubState = 0;
    RawAccountIdWait = true;
    m.m_serverWait = 0;
    EXPECT_EQ(m.SendMsg(1), 0);
    EXPECT_EQ(m.m_serverWait, 1);
    EXPECT_EQ(m.m_serverWaitTime, clock.NowMs());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "M2");
    EXPECT_EQ(boxes[0].caption, "M3574");
    EXPECT_EQ(width, 280);
    EXPECT_EQ(height, 120);
    EXPECT_EQ(g_modeController.pendingType, c.toLogin ? kModeLogin : -1);
    EXPECT_EQ(RawAccountIdWait, !c.toLogin);
    if (c.toLogin) {
      EXPECT_STREQ(g_modeController.pendingWorld, "login.rsw");
      EXPECT_EQ(FirstLoginSubState, 3);
    }
    Stop();
  }
}

TEST_F(GameMessagesTest, ToTheLoginModeAtOnce) {
  TestGameMode& m = Begin();
  RawAccountIdWait = true;
  g_modeController.pendingType = -1;
  EXPECT_EQ(m.SendMsg(141), 0);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(g_modeController.pendingType, kModeLogin);
  EXPECT_STREQ(g_modeController.pendingWorld, "login.rsw");
  EXPECT_EQ(FirstLoginSubState, 3);
  EXPECT_FALSE(RawAccountIdWait);
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(GameMessagesTest, DropsAreRefusedWhileTheWorldIsLockedOrAnItemWindowIsOpen) {
  TestGameMode& m = Begin();
  EXPECT_TRUE(m.IsDropAllowed());
  m.m_worldClickLock = 1;
  EXPECT_FALSE(m.IsDropAllowed());
  m.m_worldClickLock = 0;
  for (int id : {kExchangeWnd, kEquipWnd, kItemStoreWnd, kTarvoComposeWnd}) {
    SCOPED_TRACE(id);
    WindowClass plain;
    plain.make = [this](int made, int) { return new GameRecordingWnd(made, log); };
    RegisterWindowClass(id, plain);
    ASSERT_NE(UIWindowMgr::GetInstance()->MakeWindow(id), nullptr);
    EXPECT_FALSE(m.IsDropAllowed());
    UIWindowMgr::GetInstance()->DeleteWindow(id);
    EXPECT_TRUE(m.IsDropAllowed());
    UnregisterWindowClass(id);
  }
}

TEST_F(GameMessagesTest, QuestMarkersAreFoundByNpcId) {
  TestGameMode& m = Begin();
  m.m_questMarkers[700] = {10, 20, 3, 4};
  ASSERT_NE(m.FindQuestMarker(700), nullptr);
  EXPECT_EQ(m.FindQuestMarker(700)->icon, 3);
  EXPECT_EQ(m.FindQuestMarker(701), nullptr);
}

}  // namespace
