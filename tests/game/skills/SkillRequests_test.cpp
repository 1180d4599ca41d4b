// The skill messages through the game mode's message handler as the skill windows, the input code and
// the handlers send them: choosing a skill record (113) and the sub-mode it aims in (72, 71), the aimed
// level (93, 94), using a skill on an actor (69) or a cell (70, 131) with their refusals, raising a
// skill (67), request 0x0443 (257), the skill shout (86), the replay's skill event and the aim a map
// entry ends.
#include <climits>
#include <cstring>

#include "core/Mode.h"
#include "game/GameGlobals.h"
#include "game/skills/SkillsTest.h"
#include "res/ServiceSettings.h"
#include "state/WordFilter.h"
#include "support/ScopedValue.h"

namespace {

using SkillRequestsTest = SkillsTest;

TEST_F(SkillRequestsTest, AChosenSkillAimsInTheSubModeOfItsTargetKind) {
  StartWithPlayer();
  struct Case {
    std::uint32_t kind;
    std::int32_t mode;  // -1: the sub-mode stays
  };
  const Case cases[] = {{1, 2}, {2, 1}, {16, 4}, {8, 3}, {32, 5}, {64, -1}, {0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Msg(71);
    const SkillEntry* heal = Listed(28, c.kind, 7, 9);
    Msg(113, Ptr(heal), 3, 0);
    EXPECT_EQ(mode->m_interactionMode, c.mode < 0 ? 0 : c.mode);
    EXPECT_EQ(mode->m_interactionSkillId, c.mode < 0 ? 0 : 28);
    EXPECT_EQ(mode->m_interactionSkillAux, c.mode < 0 ? 0 : 9);
    EXPECT_EQ(mode->m_interactionSkillLevel, c.mode < 0 ? 0 : 3) << "the use level of 28 can be chosen";
    EXPECT_EQ(Msg(95), mode->m_interactionMode);
    EXPECT_TRUE(connection.sent.empty());
    mode->m_interactionSkillAux = 0;
  }
}

TEST_F(SkillRequestsTest, ASelfSkillIsUsedAtOnceOnItsOwnerAndEndsInTheNormalSubMode) {
  StartWithPlayer();
  struct Case {
    std::uint16_t skill;
    std::uint32_t target;
  };
  const Case cases[] = {{8013, kHomunId}, {8201, kMercId}, {8410, kMercId}, {142, kAccountId}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    connection.sent.clear();
    mode->m_interactionMode = 2;
    const SkillEntry self = Skill(c.skill, 4, 1);
    Msg(113, Ptr(&self), 2, 0);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], Cat({0x38, 0x04, 0x02, 0x00, static_cast<std::uint8_t>(c.skill),
                                       static_cast<std::uint8_t>(c.skill >> 8)},
                                      Le32(c.target)));
    EXPECT_EQ(mode->m_interactionMode, 0);
  }
}

TEST_F(SkillRequestsTest, TheGuardsOfAChosenSkill) {
  CPlayer& player = StartWithPlayer();
  const SkillEntry self = Skill(142, 4, 1), homun = Skill(8013, 4, 1), aimed = Skill(28, 16, 1);
  struct Case {
    const char* what;
    bool playback;
    int block;
    const SkillEntry* skill;
    std::int64_t companion;
    bool sent;
    bool refused;  // text 1886 in red
  };
  const Case cases[] = {
      {"playback", true, 0, &self, 0, false, false},
      {"action block", false, 1, &self, 0, false, true},
      {"action block, aimed skill", false, 1, &aimed, 0, false, true},
      {"action block, a companion's use", false, 1, &self, 1, true, false},
      {"action block, a homunculus skill", false, 1, &homun, 0, true, false},
      {"free", false, 0, &self, 0, true, false},
      {"no record", false, 0, nullptr, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReplayPlayback = c.playback;
    player.m_actionBlock = c.block;
    connection.sent.clear();
    log.events.clear();
    mode->m_interactionMode = 0;
    Msg(113, Ptr(c.skill), 1, c.companion);
    EXPECT_EQ(!connection.sent.empty(), c.sent);
    EXPECT_EQ(log.Has("chat M1886 FF"), c.refused);
    if (c.refused || c.playback) {
      EXPECT_EQ(mode->m_interactionMode, 0);
    }
  }
  ReplayPlayback = false;
}

TEST_F(SkillRequestsTest, AimingSetsTheFriendlyFlagUnlessAShopOrCollectionWindowIsOpen) {
  StartWithPlayer();
  const SkillEntry* heal = Listed(28, 16, 6, 9);
  const SkillEntry* bolt = Listed(142, 1, 4, 7);
  Msg(72, 4, Ptr(heal), 3);
  EXPECT_EQ(mode->m_interactionMode, 4);
  EXPECT_EQ(g_aimFriendly, 1);
  EXPECT_TRUE(mode->PickPreference(IGameModeLink::kPickAimFriendly));
  EXPECT_EQ(Msg(97), 3);
  Msg(71);
  EXPECT_EQ(mode->m_interactionMode, 0);
  EXPECT_EQ(mode->m_interactionSkillId, 0);
  EXPECT_EQ(mode->m_interactionSkillLevel, 0);
  EXPECT_EQ(g_aimFriendly, 0);
  EXPECT_FALSE(mode->PickPreference(IGameModeLink::kPickAimFriendly));
  // A skill whose use level cannot be chosen aims at its listed level.
  Msg(72, 2, Ptr(bolt), 1);
  EXPECT_EQ(mode->m_interactionSkillLevel, 4);
  EXPECT_EQ(g_aimFriendly, 0);
  // No record: only the sub-mode changes.
  Msg(72, 3, 0, 9);
  EXPECT_EQ(mode->m_interactionMode, 3);
  EXPECT_EQ(mode->m_interactionSkillId, 142);
  for (int window : {kCollectionSystemWnd, kMerchantItemMyShopWnd}) {
    SCOPED_TRACE(window);
    Msg(71);
    OpenWindow(window);
    Msg(72, 4, Ptr(heal), 3);
    EXPECT_EQ(mode->m_interactionMode, 0);
    EXPECT_EQ(g_aimFriendly, 0);
    UIWindowMgr::GetInstance()->DeleteWindow(window);
  }
}

TEST_F(SkillRequestsTest, AMapEnteredAgainEndsTheAimAndItsFriendlyTarget) {
  StartWithPlayer();
  std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
  std::strcpy(g_clientState.m_currentMapName, "prontera");
  struct Case {
    const char* what;
    std::uint32_t skill, kind;
    int mode;
    bool friendly;
  };
  const Case cases[] = {
      {"a friendly skill aimed", 28, 16, 4, true},
      {"an enemy skill aimed", 142, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Msg(72, c.mode, Ptr(Listed(c.skill, c.kind, 5)), 3);
    ASSERT_EQ(mode->m_interactionMode, c.mode);
    ASSERT_EQ(mode->PickPreference(IGameModeLink::kPickAimFriendly), c.friendly);
    // The server moves the player on the same map: the map is entered again on the same mode.
    Bytes change = Packet(0x0091, 22);
    PutText(change, 2, "prontera.gat");
    change[18] = 21;
    change[20] = 22;
    ScopedValue<std::uint32_t> fade(CMode::fadeStartTime);  // the modes' own, as it was
    clock.step = 1;                                         // the fade-out waits on the clock
    FeedAndPass(change);
    clock.step = 0;
    EXPECT_EQ(mode->m_interactionMode, 0);
    EXPECT_EQ(mode->m_interactionSkillId, 0);
    EXPECT_FALSE(mode->PickPreference(IGameModeLink::kPickAimFriendly))
        << "no skill is aimed: clicks prefer the actors of the normal sub-mode";
  }
}

TEST_F(SkillRequestsTest, TheAimedLevelMovesWithinOneAndTheLearntLevel) {
  StartWithPlayer();
  Listed(28, 16, 3);
  Listed(142, 1, 3);
  struct Case {
    int message;
    std::int64_t step;
    std::int32_t skill, from, to;
  };
  const Case cases[] = {
      {93, 5, 28, 2, 3},         {94, 5, 28, 2, 1},         {93, 1, 28, 1, 2},
      {94, -1, 28, 1, 2},        {93, LLONG_MAX, 28, 2, 3}, {93, LLONG_MIN, 28, 2, 1},
      {94, LLONG_MIN, 28, 2, 3}, {93, 1, 142, 1, 1},        {94, 1, 142, 3, 3},  // level not chosen
      {93, 1, 21, 1, 1},                                                         // not learnt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.message << " " << c.step << " " << c.skill);
    mode->m_interactionSkillId = c.skill;
    mode->m_interactionSkillLevel = c.from;
    Msg(c.message, c.step);
    EXPECT_EQ(mode->m_interactionSkillLevel, c.to);
  }
}

TEST_F(SkillRequestsTest, UsingASkillOnAnActorAndItsRefusals) {
  CPlayer& player = StartWithPlayer();
  Listed(28, 16, 7);
  g_clientState.m_petId = 777;
  struct Case {
    const char* what;
    std::int64_t skill, target, level, companion;
    std::int32_t sp, cart, state, block;
    std::uint32_t option;
    int window;                     // open first (0: none)
    std::vector<std::string> seen;  // window and chat events, in order
    Bytes sent;                     // empty: nothing
  };
  const Bytes heal = Cat({0x38, 0x04, 0x07, 0x00, 0x1C, 0x00}, Le32(42));
  const Bytes cart = Cat({0x38, 0x04, 0x01, 0x00, 0x9A, 0x00}, Le32(kAccountId));
  const Case cases[] = {
      {"cart change without SP",
       154,
       kAccountId,
       1,
       0,
       39,
       1,
       0,
       0,
       0,
       0,
       {"chat M202 FF", "channel 10"},
       {}},
      {"cart change", 154, kAccountId, 1, 0, 40, 1, 0, 0, 0, 0, {"make 95"}, cart},
      {"cart change without a cart",
       154,
       kAccountId,
       1,
       0,
       40,
       0,
       0,
       0,
       0,
       0,
       {"chat M660 FF", "channel 10"},
       {}},
      {"cart change on a machine",
       154,
       kAccountId,
       1,
       0,
       40,
       1,
       0,
       0,
       1u << 22,
       0,
       {"chat M1462 FF", "channel 10"},
       {}},
      {"lure on the own pet", 10000, 777, 1, 0, 0, 0, 0, 0, 0, 0, {}, {}},
      {"lure", 10000, 778, 1, 0, 0, 0, 0, 0, 0, 0, {"make 91", "send 91 80 0"}, {}},
      {"skill 20000", 20000, 43, 1, 0, 0, 0, 0, 0, 0, 0, {}, Cat({0xE5, 0x01}, Le32(43))},
      {"skill 20001",
       20001,
       43,
       1,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       {"chat [ (val1 == 20001) ] 6E96FF", "channel 0"},
       Cat({0xF9, 0x01}, Le32(43))},
      {"collection on the own character", 40000, kCharId, 1, 0, 0, 0, 0, 0, 0, 0, {}, {}},
      {"collection", 40000, 44, 1, 0, 0, 0, 0, 0, 0, 0, {"make 196", "send 196 80 44"}, {}},
      {"level 0 takes the listed level", 28, 42, 0, 0, 0, 0, 0, 0, 0, 0, {}, heal},
      {"sitting", 28, 42, 7, 0, 0, 0, 6, 0, 0, 0, {}, {}},
      {"own shop open", 28, 42, 7, 0, 0, 0, 0, 0, 0, kMerchantItemMyShopWnd, {}, {}},
      {"chat room open", 28, 42, 7, 0, 0, 0, 0, 0, 0, kChatRoomWnd, {}, {}},
      {"collection window open", 28, 42, 7, 0, 0, 0, 0, 0, 0, kCollectionSystemWnd, {}, {}},
      {"action block", 28, 42, 7, 0, 0, 0, 0, 1, 0, 0, {"chat M1886 FF", "channel 10"}, {}},
      {"action block, a companion's use", 28, 42, 7, 1, 0, 0, 0, 1, 0, 0, {}, heal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.window) OpenWindow(c.window);
    g_clientState.m_sp = c.sp;
    g_clientState.m_cartState = c.cart;
    player.m_state = c.state;
    player.m_actionBlock = c.block;
    player.m_option = c.option;
    connection.sent.clear();
    log.events.clear();
    Msg(69, c.skill, c.target, c.level, c.companion);
    std::vector<std::string> seen;
    for (const std::string& e : log.events)
      if (e.rfind("make ", 0) == 0 || e.rfind("send ", 0) == 0 || e.rfind("chat ", 0) == 0 ||
          e.rfind("channel ", 0) == 0)
        seen.push_back(e);
    EXPECT_EQ(seen, c.seen);
    if (c.sent.empty()) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      ASSERT_EQ(connection.sent.size(), 1u);
      EXPECT_EQ(connection.sent[0], c.sent);
    }
    for (int id : WindowIds()) UIWindowMgr::GetInstance()->DeleteWindow(id);
  }
}

TEST_F(SkillRequestsTest, ALevelOfZeroFallsBackToTheExtraSkillsThenZero) {
  StartWithPlayer();
  g_clientState.UpdateExtraSkill(Skill(300, 1, 4));
  const std::pair<std::int64_t, std::uint8_t> cases[] = {{300, 4}, {301, 0}};
  for (const auto& [skill, level] : cases) {
    SCOPED_TRACE(skill);
    connection.sent.clear();
    Msg(69, skill, 42, 0, 0);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0][2], level);
  }
}

TEST_F(SkillRequestsTest, TheBytesOfTheSkillRequests) {
  StartWithPlayer();
  Listed(28, 2, 6);
  IGameModeLink::GroundSkillUse ground;
  ground.skillId = 28;
  ground.cellX = 40;
  ground.cellY = 50;
  ground.level = 3;
  IGameModeLink::GroundSkillUse ownLevel = ground;
  ownLevel.level = 0;
  CGameMode::GroundSkillTextUse text;
  text.skillId = 28;
  text.cellX = 1;
  text.cellY = 2;
  text.level = 0;
  const std::string thirty(30, 'w');
  text.text = thirty.c_str();
  Bytes textRequest = {0x67, 0x03, 0x06, 0x00, 0x1C, 0x00, 0x01, 0x00, 0x02, 0x00};
  textRequest.insert(textRequest.end(), 20, 'w');
  textRequest.push_back(0);
  struct Case {
    const char* what;
    int message;
    std::int64_t v1, v2, v3;
    Bytes sent;
  };
  const Case cases[] = {
      {"69", 69, 28, 150010, 5, Cat({0x38, 0x04, 0x05, 0x00, 0x1C, 0x00}, Le32(150010))},
      {"70", 70, Ptr(&ground), 0, 0, {0x66, 0x03, 0x03, 0x00, 0x1C, 0x00, 0x28, 0x00, 0x32, 0x00}},
      {"70 at the own level",
       70,
       Ptr(&ownLevel),
       0,
       0,
       {0x66, 0x03, 0x06, 0x00, 0x1C, 0x00, 0x28, 0x00, 0x32, 0x00}},
      {"131 with 30 characters", 131, Ptr(&text), 0, 0, textRequest},
      {"67", 67, 28, 0, 0, {0x12, 0x01, 0x1C, 0x00}},
      {"257", 257, 3, 150010, 0, Cat(Cat({0x43, 0x04}, Le32(150010)), {0x03, 0x00})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    connection.sent.clear();
    Msg(c.message, c.v1, c.v2, c.v3);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], c.sent);
  }
  EXPECT_EQ(mode->m_skillUpPending, 1) << "the raise awaits the list's answer";
  // Records that are not there send nothing.
  connection.sent.clear();
  Msg(70);
  Msg(131);
  Msg(113);
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(SkillRequestsTest, TheWordFilterSeesTheTextAsItWouldBeSent) {
  CPlayer& player = StartWithPlayer();
  g_wordFilter.Clear();
  const char words[] = "badword\r\n";
  g_wordFilter.LoadFromMemory(words, sizeof words - 1);
  const std::string caught = "a badword", beyond = std::string(20, 'a') + "badword";
  struct Case {
    const std::string* text;
    bool sent;
  };
  const Case cases[] = {{&caught, false}, {&beyond, true}};
  player.m_actionBlock = 1;  // the action block does not refuse a text skill
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.text);
    connection.sent.clear();
    log.events.clear();
    CGameMode::GroundSkillTextUse use;
    use.skillId = 28;
    use.level = 1;
    use.text = c.text->c_str();
    Msg(131, Ptr(&use));
    EXPECT_EQ(connection.sent.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(log.Has("wndmgr 3"), !c.sent);
    EXPECT_EQ(log.Has("chat M50 FF"), !c.sent);
  }
  g_wordFilter.Clear();
}

// A text for the ground (the talkie box takes up to 78 bytes) is cut to its 20-byte field before a
// double-byte character that would not fit whole: the field never ends in a lone lead byte.
TEST_F(SkillRequestsTest, AGroundTextIsCutToItsFieldAtAWholeCharacter) {
  ScopedValue<int> codePage{ServiceCodePage, 949};
  const std::string ga = "\xB0\xA1";  // one syllable, two bytes
  StartWithPlayer();
  struct Case {
    std::string text;
    std::string field;  // the 21-byte field's text, zeros behind it
  };
  const Case cases[] = {
      {std::string(19, 'w') + ga, std::string(19, 'w')},
      {std::string(19, 'w') + ga + "tail", std::string(19, 'w')},
      {std::string(18, 'w') + ga + "tail", std::string(18, 'w') + ga},
      {ga + ga + ga + ga + ga + ga + ga + ga + ga + ga + ga, ga + ga + ga + ga + ga + ga + ga + ga + ga + ga},
      {std::string(7, 'w'), std::string(7, 'w')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    connection.sent.clear();
    CGameMode::GroundSkillTextUse use;
    use.skillId = 28;
    use.level = 1;
    use.text = c.text.c_str();
    Msg(131, Ptr(&use));
    ASSERT_EQ(connection.sent.size(), 1u);
    const Bytes& p = connection.sent[0];
    ASSERT_EQ(p.size(), 31u);
    std::string field = c.field;
    field.resize(21, '\0');
    EXPECT_EQ(std::string(p.begin() + 10, p.end()), field);
  }
}

TEST_F(SkillRequestsTest, AGroundSkillIsRefusedWhileTheActionBlockHolds) {
  CPlayer& player = StartWithPlayer();
  player.m_actionBlock = 1;
  IGameModeLink::GroundSkillUse use;
  use.skillId = 21;
  use.level = 1;
  Msg(70, Ptr(&use));
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(log.With("chat"), (std::vector<std::string>{"chat M1886 FF"}));
  EXPECT_TRUE(log.Has("channel 0"));
  use.skillId = 8013;  // a homunculus skill is not blocked
  Msg(70, Ptr(&use));
  EXPECT_EQ(connection.sent.size(), 1u);
}

TEST_F(SkillRequestsTest, TheSkillShoutAboveAnActor) {
  StartWithPlayer();
  std::strcpy(mode->m_partnerName, "Partner");
  mode->m_actorNames[42] = "Bob";
  ShoutTarget actor;
  struct Case {
    std::int64_t skill;
    int service;
    bool withActor;
    std::int64_t actorId;
    const char* text;  // null: no shout
  };
  const Case cases[] = {
      {336, 0, true, 42, "Partner !!  Call Partner \xA2\xBD"},
      {336, 1, true, 42, "Partner !!  Call Partner"},
      {334, 1, true, 42, "Bob !!  M759"},
      {28, 1, true, 42, "Heal !!"},
      {389, 1, true, 42, nullptr},
      {2290, 1, true, 42, nullptr},
      {326, 1, true, 42, nullptr},
      {28, 1, false, 42, nullptr},
      {-1, 1, true, 42, nullptr},
      {28, 1, true, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.service);
    ScopedValue<int> service(ServiceType, c.service);
    actor.texts.clear();
    clock.Advance(10);
    Msg(86, c.skill, c.withActor ? Ptr(&actor) : 0, c.actorId);
    EXPECT_EQ(mode->m_lastSkillShoutTime, clock.NowMs());
    if (c.text) {
      EXPECT_EQ(actor.texts, (std::vector<std::string>{c.text}));
    } else {
      EXPECT_TRUE(actor.texts.empty());
    }
  }
}

TEST_F(SkillRequestsTest, TheLureWritesTheReplaySkillEventWhileRecording) {
  StartWithPlayer();
  LoopReplay replay(connection);
  struct Case {
    ReplayState state;
    std::int64_t skill;
    bool written;
  };
  const Case cases[] = {{ReplayState::kRecording, 10000, true},
                        {ReplayState::kRecordingHeld, 10000, false},
                        {ReplayState::kIdle, 10000, false},
                        {ReplayState::kRecording, 28, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    replay.state = c.state;
    replay.records.clear();
    Msg(69, c.skill, 778, 3, 0);
    if (!c.written) {
      EXPECT_TRUE(replay.records.empty());
      continue;
    }
    ASSERT_EQ(replay.records.size(), 1u);
    EXPECT_EQ(replay.records[0], (Bytes{0xAE, 0x08, 0x89, 0x03, 0x16, 0x00, 0x45, 0x00, 0x00, 0x00, 0x10,
                                        0x27, 0x00, 0x00, 0x0A, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  }
}

}  // namespace
