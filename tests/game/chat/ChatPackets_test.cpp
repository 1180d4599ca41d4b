// The chat and whisper packets through the game mode's connection: chat lines (text, colour, kind,
// speaker) reach a recording chat window, lines of an open chat room its window, balloons the speakers,
// the automatic chat log the mode's own log; whispers with the friend, member, look-alike and priority
// forms, the automatic reply through game message 11, the whisper results with the greeting counter and
// the refusal answers.
#include <map>
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "game/packets/ActorPacketsTest.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "support/FileBytes.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "ui/GameModeLink.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWordDisplayWnd.h"
#include "ui/WindowFactory.h"

namespace {

constexpr std::int32_t kChatOwnId = 2000001;
constexpr std::uint32_t kChatSpeakerId = 3000;

// The mode with its automatic chat log and the whispers sent through message 11 (name and the window
// manager's pending chat text at that moment).
class ChatTestMode : public TestGameMode {
 public:
  using TestGameMode::TestGameMode;
  void AppendChatLog(const std::string& text) override { chatLog.push_back(text); }
  std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                       std::int64_t v4 = 0) override {
    if (message == 11)
      whispers.push_back(std::string(reinterpret_cast<const char*>(v1)) + " <- " +
                         UIWindowMgr::GetInstance()->GetChatText());
    return TestGameMode::SendMsg(message, v1, v2, v3, v4);
  }
  std::vector<std::string> chatLog, whispers;
};

class ChatPacketsTest : public ActorPacketsTest {
 protected:
  ChatPacketsTest() {
    for (int id : {kNewChatWnd, kChatRoomWnd}) {
      WindowClass recorder;
      auto& lines = id == kNewChatWnd ? chat : room;
      recorder.make = [&lines](int, int) { return new RecordingChatLines(lines); };
      RegisterWindowClass(id, recorder);
    }
  }
  ~ChatPacketsTest() override {
    UnregisterWindowClass(kNewChatWnd);
    UnregisterWindowClass(kChatRoomWnd);
  }

  ChatTestMode& StartChat(const std::map<int, std::string>& texts = {}) {
    LoadLoopTexts(texts);
    mode = std::make_unique<ChatTestMode>(&connection);
    g_modeController.current = mode.get();
    g_modeController.currentType = kModeGame;
    g_modeController.running = 1;
    mode->OnInit("prontera.rsw");
    grid.SetSize(40, 40);
    mode->m_world->attr = &grid;
    g_cellPathFinder.attr = &grid;
    Player().serverId = kChatOwnId;
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    Stand(kChatSpeakerId);
    chat.clear();
    log.events.clear();
    mode->actorMessages.clear();
    mode->modeMessages.clear();
    return static_cast<ChatTestMode&>(*mode);
  }
  ChatTestMode& Mode() { return static_cast<ChatTestMode&>(*mode); }

  void Stand(std::uint32_t id) {
    Bytes p = Make(0x0078, 55, false);
    Put(p, 3, 4, id);
    Put(p, 15, 2, 7);
    PutPosition(p, 47, 22, 22, 0);
    FeedAndPass(p);
  }
  // A variable packet: the head's bytes, then the text.
  static Bytes Text(int id, int head, const std::string& text) {
    Bytes p = Make(id, head + static_cast<int>(text.size()), true);
    PutText(p, static_cast<std::size_t>(head), text);
    return p;
  }
  static Bytes Said(int id, std::uint32_t speaker, const std::string& text, int head = 8) {
    Bytes p = Text(id, head, text);
    Put(p, 4, 4, speaker);
    return p;
  }
  static Bytes Whisper(const std::string& name, const std::string& text, bool priority = false) {
    Bytes p = Text(0x0097, 32, text);
    PutText(p, 4, name);
    Put(p, 28, 4, priority ? 1 : 0);
    return p;
  }
  static Bytes Result(int result, std::uint32_t id = 0) {
    Bytes p = Make(0x09DF, 7, false);
    Put(p, 2, 1, result);
    Put(p, 3, 4, id);
    return p;
  }
  int Balloons(std::uint32_t id) const {
    int count = 0;
    for (const LoggedActorMsg& m : mode->ActorMessages(7))
      if (m.actor == mode->FindSmallPacketActor(id)) ++count;
    return count;
  }
  static void AddFriend(const std::string& name) {
    PartyMemberInfo f;
    f.name = name;
    g_clientState.m_friends.push_back(f);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const SeenChatLine& l : chat) out.push_back(l.text);
    return out;
  }

  std::vector<SeenChatLine> chat, room;
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kChatOwnId};
};

using Lines = std::vector<std::string>;

// ---- Public, own, party and guild chat ----

TEST_F(ChatPacketsTest, PublicChatLinesBalloonsAndLimits) {
  ClientInfoValues& info = ClientInfo();
  ScopedValue<std::vector<std::uint32_t>> yellow(info.yellowList, {kChatSpeakerId + 1});
  struct Case {
    const char* what;
    std::uint32_t speaker;
    int textBytes;
    int service;
    std::int32_t noTalk, noTalk2;
    bool shown;
    std::uint32_t colour;
    int balloons;
  };
  const Case cases[] = {
      {"256 bytes", kChatSpeakerId, 256, 0, 0, 0, true, 0xFFFFFF, 1},
      {"257 bytes", kChatSpeakerId, 257, 0, 0, 0, false, 0, 0},
      {"empty", kChatSpeakerId, 0, 0, 0, 0, false, 0, 0},
      {"/notalkmsg", kChatSpeakerId, 5, 0, 1, 0, false, 0, 1},
      {"/notalkmsg2", kChatSpeakerId, 5, 0, 0, 1, false, 0, 1},
      {"yellow name, service 5", kChatSpeakerId + 1, 5, 5, 1, 0, true, 0xFFFF00, 0},
      {"yellow name, service 10", kChatSpeakerId + 1, 5, 10, 0, 0, true, 0x1D8DFF, 0},
      {"yellow name, service 0", kChatSpeakerId + 1, 5, 0, 0, 0, true, 0xFFFF, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartChat();
    ScopedValue<int> service(ServiceType, c.service);
    ScopedValue<std::int32_t> a(g_clientState.m_isNoTalkMsg, c.noTalk),
        b(g_clientState.m_isNoTalkMsg2, c.noTalk2);
    ScopedValue<std::int32_t> saving(g_clientState.m_isAutoSaveChat, 1);
    const std::string text(static_cast<std::size_t>(c.textBytes), 'x');
    FeedAndPass(Said(0x008D, c.speaker, text));
    ASSERT_EQ(chat.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(chat[0].text, text);
      EXPECT_EQ(chat[0].colour, c.colour);
      EXPECT_EQ(chat[0].kind, 1);
    }
    EXPECT_EQ(Balloons(c.speaker), c.balloons);
    EXPECT_EQ(Mode().chatLog.size(), c.textBytes >= 1 && c.textBytes <= 256 ? 1u : 0u);
    Stop();
  }
}

TEST_F(ChatPacketsTest, AnIgnoredSpeakerShowsAndLogsNothing) {
  StartChat();
  ScopedValue<std::int32_t> saving(g_clientState.m_isAutoSaveChat, 1);
  g_clientState.AddIgnoredSpeaker(static_cast<std::int32_t>(kChatSpeakerId));
  for (int id : {0x008D, 0x02C1}) FeedAndPass(Said(id, kChatSpeakerId, "hello", id == 0x008D ? 8 : 12));
  Bytes emotion = Make(0x00C0, 7, false);
  Put(emotion, 2, 4, kChatSpeakerId);
  FeedAndPass(emotion);
  EXPECT_TRUE(chat.empty());
  EXPECT_TRUE(mode->actorMessages.empty());
  EXPECT_TRUE(Mode().chatLog.empty());
}

TEST_F(ChatPacketsTest, WithTheChatRoomOpenLinesGoThere) {
  StartChat();
  UIWindowMgr::GetInstance()->MakeWindow(kChatRoomWnd);
  FeedAndPass(Said(0x008D, kChatSpeakerId, "in the room"));
  FeedAndPass(Text(0x008E, 4, "my line"));
  ASSERT_EQ(room.size(), 2u);
  EXPECT_EQ(room[0].text, "in the room");
  EXPECT_EQ(room[0].colour, 0x222222u);
  EXPECT_EQ(room[1].colour, 0x7800u);
  EXPECT_TRUE(chat.empty());
  // Neither the speaker nor the player gets a balloon while the room is open.
  EXPECT_EQ(Balloons(kChatSpeakerId), 0);
  EXPECT_EQ(Balloons(kChatOwnId), 0);
}

TEST_F(ChatPacketsTest, OwnPartyGuildColouredAndBattleChat) {
  struct Case {
    const char* what;
    Bytes packet;
    std::int32_t noTalk, noTalk2;
    Lines lines;
    std::uint32_t colour;
    int kind;
    std::uint32_t balloonOn;
  };
  Bytes coloured = Said(0x02C1, kChatSpeakerId, std::string(300, 'c'), 12);
  Put(coloured, 8, 4, 0x12345678);
  const Case cases[] = {
      {"own line", Text(0x008E, 4, "me"), 0, 0, {"me"}, 0xFF00, 1, kChatOwnId},
      {"own line of 261 bytes", Text(0x008E, 4, std::string(257, 'm')), 0, 0, {}, 0, 0, 0},
      {"own line of 260 bytes",
       Text(0x008E, 4, std::string(256, 'm')),
       0,
       0,
       {std::string(256, 'm')},
       0xFF00,
       1,
       kChatOwnId},
      {"own party line", Said(0x0109, kChatOwnId, "us"), 0, 0, {"us"}, 0xC8FF, 3, kChatOwnId},
      {"party line", Said(0x0109, kChatSpeakerId, "us"), 0, 0, {"us"}, 0xC8C8FF, 3, kChatSpeakerId},
      {"guild line", Text(0x017F, 4, "guild"), 1, 0, {"guild"}, 0xB4FFB4, 4, 0},
      {"guild line hidden by /nm2", Text(0x017F, 4, "guild"), 0, 1, {}, 0, 0, 0},
      {"coloured chat cut at 255 bytes",
       coloured,
       1,
       1,
       {std::string(255, 'c')},
       0x345678,
       0,
       kChatSpeakerId},
      {"battle chat",
       Said(0x02DC, kChatSpeakerId, "charge", 32),
       0,
       0,
       {"charge"},
       0x9B00FF,
       1,
       kChatSpeakerId},
      {"battle chat hidden", Said(0x02DC, kChatSpeakerId, "charge", 32), 1, 0, {}, 0, 0, kChatSpeakerId},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartChat();
    ScopedValue<std::int32_t> a(g_clientState.m_isNoTalkMsg, c.noTalk),
        b(g_clientState.m_isNoTalkMsg2, c.noTalk2);
    FeedAndPass(c.packet);
    EXPECT_EQ(Texts(), c.lines);
    if (!c.lines.empty()) {
      EXPECT_EQ(chat[0].colour, c.colour);
      EXPECT_EQ(chat[0].kind, c.kind);
    }
    EXPECT_EQ(mode->ActorMessages(7).size(), c.balloonOn ? 1u : 0u);
    if (c.balloonOn) {
      EXPECT_EQ(Balloons(c.balloonOn), 1);
    }
    if (c.packet[0] == 0xC1) {
      EXPECT_EQ(mode->ActorMessages(7)[0].a2, 0x345678);
    }
    Stop();
  }
}

TEST_F(ChatPacketsTest, BattleSidesMarksAndGauges) {
  StartChat();
  CGameActor* other = Actor(kChatSpeakerId);
  ASSERT_NE(other, nullptr);
  Bytes side = Make(0x02DD, 32, false);
  Put(side, 2, 4, kChatOwnId);
  Put(side, 30, 1, 2);
  FeedAndPass(side);
  EXPECT_EQ(g_clientState.m_battleCamp, 2);
  Put(side, 2, 4, kChatSpeakerId);
  Put(side, 30, 1, 1);
  FeedAndPass(side);
  EXPECT_EQ(other->m_battleSide, 1);
  EXPECT_NE(other->m_wordWnd, nullptr) << "the other side gets its word window";
  Put(side, 30, 1, 2);
  FeedAndPass(side);
  EXPECT_EQ(other->m_wordWnd, nullptr) << "the own side loses it";

  Bytes mark = Make(0x02DF, 36, false);
  Put(mark, 32, 2, 17);
  Put(mark, 34, 2, 19);
  for (std::uint32_t id : {static_cast<std::uint32_t>(kChatOwnId), kChatSpeakerId}) {
    Put(mark, 2, 4, id);
    FeedAndPass(mark);
  }
  EXPECT_EQ(mode->modeMessages, Lines{"63 " + std::to_string(kChatSpeakerId)});

  Bytes gauge = Make(0x02E0, 34, false);
  Put(gauge, 2, 4, kChatSpeakerId);
  Put(gauge, 30, 2, 40);
  Put(gauge, 32, 2, 100);
  FeedAndPass(gauge);
  ASSERT_EQ(mode->ActorMessages(34).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(34)[0].a1, 40);
  EXPECT_EQ(mode->ActorMessages(34)[0].a2, 100);
}

// The word window under an actor of the other side shows the actor's name, as the name reply gave it,
// and follows the sides as they change; the own side's actors, and the player, show none.
TEST_F(ChatPacketsTest, TheWordUnderAnOpponentIsItsName) {
  StartChat();
  SetGameModeLink(mode.get());
  struct LinkBack {
    ~LinkBack() { SetGameModeLink(nullptr); }
  } linkBack;
  CGameActor* other = Actor(kChatSpeakerId);
  ASSERT_NE(other, nullptr);
  Bytes name = Make(0x0095, 30, false);
  Put(name, 2, 4, kChatSpeakerId);
  PutText(name, 6, "Brannoc");
  FeedAndPass(name);
  Bytes side = Make(0x02DD, 32, false);
  Put(side, 2, 4, kChatOwnId);
  Put(side, 30, 1, 2);
  FeedAndPass(side);
  Put(side, 2, 4, kChatSpeakerId);
  Put(side, 30, 1, 1);
  FeedAndPass(side);
  auto* word = dynamic_cast<UIWordDisplayWnd*>(other->m_wordWnd);
  ASSERT_NE(word, nullptr);
  word->OnProcess();
  EXPECT_EQ(word->Word(), "Brannoc");
  EXPECT_EQ(mode->ActorWord(kChatOwnId), "") << "the player has no word";
  EXPECT_EQ(mode->ActorWord(999999), "") << "an unknown actor has none";
  // The player moves to the actor's side: the word goes before the window does.
  Put(side, 2, 4, kChatOwnId);
  Put(side, 30, 1, 1);
  FeedAndPass(side);
  word->OnProcess();
  EXPECT_EQ(word->Word(), "");
}

// ---- Whispers ----

TEST_F(ChatPacketsTest, ReceivedWhisperLines) {
  struct Case {
    const char* what;
    Bytes packet;
    Lines lines;
    int kind;
    bool announced;
  };
  Bytes withId = Text(0x09DE, 33, "hey");
  Put(withId, 4, 4, 123456);
  PutText(withId, 8, "Maren");
  Bytes priority = Text(0x09DE, 33, "urgent");
  PutText(priority, 8, "Guard");
  Put(priority, 32, 1, 1);
  Bytes longName = Whisper("", "hi");
  PutText(longName, 4, std::string(24, 'N'));
  const std::string code = CClientState::MakeIdDisplayCode(123456);
  const Case cases[] = {
      {"friend, id 0", Whisper("Maren", "hi"), {"[ Friend Maren ] : hi"}, 2, false},
      {"friend with an id", withId, {"[ Friend Maren (" + code + ") ] : hey"}, 2, false},
      {"guild member", Whisper("Ilsa", "yo"), {"[ Member Ilsa ] : yo"}, 2, false},
      {"look-alike of a friend", Whisper("MareI", "hi"), {"M917", "( From MareI ) : hi"}, 2, false},
      {"look-alike of a member", Whisper("llsa", "hi"), {"M919", "( From llsa ) : hi"}, 2, false},
      {"stranger", Whisper("Tova", "hi"), {"( From Tova ) : hi"}, 2, false},
      {"priority", priority, {"[ Guard ] : urgent"}, 20, true},
      {"own name", Whisper("Myselfer", "echo"), {}, 0, false},
      {"name cut at 23", longName, {"( From " + std::string(23, 'N') + " ) : hi"}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartChat();
    g_clientState.SetCharName("Myselfer");
    AddFriend("Marel");
    AddFriend("Maren");
    GuildMemberInfo member;
    member.charName = "Ilsa";
    g_guildInfo.m_members.push_back(member);
    FeedAndPass(c.packet);
    EXPECT_EQ(Texts(), c.lines);
    if (!chat.empty()) {
      EXPECT_EQ(chat.back().kind, c.kind);
      EXPECT_EQ(chat.back().colour, 0xFFFFu);
    }
    UITransBalloonText* balloon = *mode->m_noticeBalloon2;
    ASSERT_EQ(balloon != nullptr, c.announced);
    if (balloon) {
      EXPECT_EQ(balloon->GetLine(0), chat.back().text);
      EXPECT_EQ(balloon->Y(), 51);
    }
    Stop();
  }
}

TEST_F(ChatPacketsTest, ARefusedSenderIsDroppedUnlessThePriorityFlagIsSet) {
  StartChat();
  g_clientState.AddWhisperBlock("Pest");
  FeedAndPass(Whisper("Pest", "buy"));
  EXPECT_TRUE(chat.empty());
  FeedAndPass(Whisper("Pest", "urgent", true));
  EXPECT_EQ(Texts(), Lines{"[ Pest ] : urgent"});
  EXPECT_EQ(chat[0].kind, 20);
  EXPECT_EQ(chat[0].speaker, "Pest");
  EXPECT_EQ(mode->ShowReceivedWhisper(0, "Pest", "x", false), true);
}

TEST_F(ChatPacketsTest, TheAutomaticReplyAnswersOnceAndNeverAnotherReply) {
  ChatTestMode& m = StartChat({{941, "[Away] "}});
  g_clientState.SetCharName("Myselfer");
  ScopedValue<std::int32_t> on(g_clientState.m_isAutoReply, 1);
  ScopedValue<std::string> reply(g_clientState.m_autoReplyText, "back soon");
  FeedAndPass(Whisper("Tova", "[Away] gone fishing"));
  EXPECT_TRUE(m.whispers.empty()) << "another client's automatic reply is not answered";
  FeedAndPass(Whisper("Tova", "are you there?"));
  EXPECT_EQ(m.whispers, Lines{"Tova <- [Away] back soon"});
  FeedAndPass(Whisper("Myselfer", "to myself"));
  EXPECT_EQ(m.whispers.size(), 1u) << "no answer to the own name";
  g_clientState.m_isAutoReply = 0;
  FeedAndPass(Whisper("Tova", "again"));
  EXPECT_EQ(m.whispers.size(), 1u);
}

TEST_F(ChatPacketsTest, WhisperResultsAndTheGreetingCounter) {
  ChatTestMode& m = StartChat();
  ScopedValue<std::int32_t> saving(g_clientState.m_isAutoSaveChat, 1);
  g_clientState.SetCharName("Myselfer");
  m.m_lastWhisperTarget = "Tova";
  m.m_lastWhisperText = "hello";
  m.SetWhispersAwaiting(5);
  for (int result : {0, 1, 0, 1, 0}) FeedAndPass(Result(result, 77));
  EXPECT_TRUE(chat.empty()) << "the greeting's five results show nothing";
  EXPECT_EQ(m.chatLog.size(), 3u) << "delivered ones are still logged";
  FeedAndPass(Result(3));
  FeedAndPass(Result(2));
  FeedAndPass(Result(1));
  FeedAndPass(Result(0, 77));
  FeedAndPass(Result(7));
  const std::string code = CClientState::MakeIdDisplayCode(77);
  EXPECT_EQ(Texts(), (Lines{"(Tova)M150", "(Tova)M149", "(Tova)M148", "( To Tova (" + code + ") : hello",
                            "(Tova)M148"}));
  EXPECT_EQ(m.chatLog.size(), 5u);
  m.SetWhispersAwaiting(3);
  FeedAndPass(Result(3));
  EXPECT_EQ(m.WhispersAwaiting(), 3) << "result 3 is never taken";
  m.SetWhispersAwaiting(1000);
  EXPECT_EQ(m.WhispersAwaiting(), 40);
}

TEST_F(ChatPacketsTest, RefusalAnswersAndLists) {
  struct Case {
    Bytes packet;
    Lines lines;
  };
  Bytes names = Make(0x00D4, 4 + 48, true);
  PutText(names, 4, "Ann");
  PutText(names, 28, std::string(24, 'Z'));
  auto answer = [](int id, int type, int result) {
    Bytes p = Make(id, 4, false);
    Put(p, 2, 1, type);
    Put(p, 3, 1, result);
    return p;
  };
  const Case cases[] = {
      {answer(0x00D1, 0, 0), {"PestM193"}},
      {answer(0x00D1, 1, 2), {"PestM198"}},
      {answer(0x00D1, 2, 0), {}},
      {answer(0x00D1, 0, 3), {}},
      {answer(0x00D2, 0, 1), {"M59"}},
      {answer(0x00D2, 1, 0), {"M60"}},
      {answer(0x00D2, 1, 2), {}},
      {Make(0x00D4, 4, true), {"M3395"}},
      {names, {"M3396", "Ann", std::string(24, 'Z')}},
      {Make(0x00CD, 3, false), {"M152"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << (c.packet[0] | c.packet[1] << 8));
    StartChat();
    mode->m_refusalName = "Pest";
    mode->m_chatCommandFlag = 1;
    FeedAndPass(c.packet);
    EXPECT_EQ(Texts(), c.lines);
    if (c.packet[0] == 0xD1 || c.packet[0] == 0xD2) {
      EXPECT_EQ(mode->m_chatCommandFlag, 0);
    }
    Stop();
  }
}

TEST_F(ChatPacketsTest, JobNoticeAndEmotions) {
  StartChat({{1930, "#%d %s the %s"}});
  Bytes notice = Make(0x07DD, 54, false);
  PutText(notice, 2, "Rook");
  Put(notice, 26, 4, 0);
  Put(notice, 30, 4, 3);
  FeedAndPass(notice);
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].text.rfind("#3 Rook the ", 0), 0u) << chat[0].text;
  EXPECT_EQ(chat[0].colour, 0xFFFF00u);

  Bytes emotion = Make(0x00C0, 7, false);
  Put(emotion, 6, 1, 9);
  for (std::uint32_t id : {static_cast<std::uint32_t>(kChatOwnId), kChatSpeakerId, 9999u}) {
    Put(emotion, 2, 4, id);
    FeedAndPass(emotion);
  }
  const auto emotions = mode->ActorMessages(21);
  ASSERT_EQ(emotions.size(), 2u);
  EXPECT_EQ(emotions[0].actor, mode->m_world->player);
  EXPECT_EQ(emotions[1].actor, mode->FindSmallPacketActor(kChatSpeakerId));
  EXPECT_EQ(emotions[1].a1, 9);
}

// The automatic chat log itself (the mode of these tests keeps its lines instead): an administrator's
// "/autosavechat" file gets each shown line appended with CR LF, the lines before kept; nobody else's
// lines are written.
TEST_F(ChatPacketsTest, TheAutomaticChatLogAppendsEachLineForAnAdministrator) {
  TempWorkFolder folder;
  for (bool admin : {false, true}) {
    SCOPED_TRACE(admin);
    LoadLoopTexts({});
    mode = std::make_unique<TestGameMode>(&connection);
    g_modeController.current = mode.get();
    g_modeController.currentType = kModeGame;
    mode->OnInit("prontera.rsw");
    Stand(kChatSpeakerId);
    ScopedValue<std::vector<std::uint32_t>> admins(
        ClientInfo().adminList,
        admin ? std::vector<std::uint32_t>{kChatOwnId} : std::vector<std::uint32_t>{});
    // The chat-saving command as the chat input runs it (message 42, command 104), on and later off.
    const char* none = "";
    const auto text = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(none));
    mode->SendMsg(42, 104, text, text, text);
    FeedAndPass(Text(0x008E, 4, "Aria : one"));
    FeedAndPass(Said(0x008D, kChatSpeakerId, "Bo : two"));
    FeedAndPass(Said(0x008D, kChatSpeakerId, "Bo : three"));
    mode->SendMsg(42, 104, text, text, text);
    EXPECT_EQ(mode->m_chatLogFile, nullptr);
    mode->OnExit();
    mode.reset();
    g_modeController.current = nullptr;
  }
  const std::vector<std::uint8_t> saved = ReadFileBytes(folder.Host("Chat/Chat.txt"));
  EXPECT_EQ(std::string(saved.begin(), saved.end()), "Aria : one\r\nBo : two\r\nBo : three\r\n");
  EXPECT_FALSE(plat::Exists("Chat\\Chat001.txt"));
}

}  // namespace
