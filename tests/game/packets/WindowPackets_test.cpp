// The packets that drive one window, through the packet loop: the shop choice, the warp and place
// lists, the spell lists, the cash shop, the mail box, the special place and collection notices, the
// target modes, the player's signal and the ping; the repair and merge lists, the storage password's
// prompts and results (with packets dispatched inside their boxes), the memorial dungeon window, the
// server's music and the on-screen timer; checked by what the windows were sent, the game mode's and
// the client state's values, the boxes asked and the bytes the connection sent.
#include <memory>
#include <string>
#include <vector>

#include "core/ClientInfo.h"
#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "game/packets/NpcTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RecordingSoundPort.h"

namespace {

constexpr int kWindowPacketTestWindows[] = {
    kChooseSellBuyWnd, kItemShopWnd, kItemPurchaseWnd, kItemSellWnd,        kChooseWarpWnd,      kShowWarpWnd,
    kSpellListWnd,     kZCashWnd,    kOpenMailBoxWnd,  kStarPlaceAcceptWnd, kCollectionSystemWnd};

class WindowPacketsTest : public NpcTest {
 protected:
  WindowPacketsTest()
      : NpcTest(std::vector<int>(std::begin(kWindowPacketTestWindows), std::end(kWindowPacketTestWindows)),
                {27, 34}) {}
  // A list packet: the id, its length at 2, then the bytes.
  void FeedList(int id, const Bytes& body) {
    Bytes p = Make(id, 4 + static_cast<int>(body.size()), true);
    std::copy(body.begin(), body.end(), p.begin() + 4);
    FeedAndPass(p);
  }
  static Bytes Name16(const std::string& name) {
    Bytes b(16, 0);
    std::copy(name.begin(), name.end(), b.begin());
    return b;
  }
};

TEST_F(WindowPacketsTest, TheShopChoiceLocksClicksAndClosesTheShopLists) {
  StartOnGrid();
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd}) Open(id);
  FeedNpc(0x00C4, 321);
  EXPECT_EQ(lines, (std::vector<std::string>{"25 28 321"}));
  EXPECT_EQ(mode->m_worldClickLock, 1);
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd}) EXPECT_FALSE(IsOpen(id)) << id;
}

TEST_F(WindowPacketsTest, AWarpListGivesItsNonEmptyNamesThenCancel) {
  StartOnGrid();
  Bytes p = Make(0x011C, 68, false);
  Put(p, 2, 2, 27);
  PutText(p, 4, "prontera.gat");
  PutText(p, 36, "geffen.gat");
  PutText(p, 52, std::string(16, 'x'));
  FeedAndPass(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"39 59 27", "39 27 prontera.gat", "39 27 geffen.gat",
                                             "39 27 " + std::string(16, 'x'), "39 27 cancel"}));

  // The longer form: whole names only, each cut to 15 characters; the old window is made anew.
  UIWindow* before = UIWindowMgr::GetInstance()->GetWindow(kChooseWarpWnd);
  lines.clear();
  Bytes body = {26, 0};
  for (const std::string& name : {std::string(16, 'y'), std::string(), std::string("alb.gat")}) {
    const Bytes n = Name16(name);
    body.insert(body.end(), n.begin(), n.end());
  }
  body.insert(body.end(), {'z', 'z', 'z'});
  FeedList(0x0ABE, body);
  EXPECT_EQ(lines, (std::vector<std::string>{"39 59 26", "39 27 " + std::string(15, 'y'), "39 27 alb.gat",
                                             "39 27 cancel"}));
  EXPECT_NE(UIWindowMgr::GetInstance()->GetWindow(kChooseWarpWnd), before);

  lines.clear();
  Bytes places;
  for (const std::string& name : {std::string("a"), std::string(), std::string(16, 'b')}) {
    const Bytes n = Name16(name);
    places.insert(places.end(), n.begin(), n.end());
  }
  FeedList(0x0ABF, places);
  EXPECT_EQ(lines, (std::vector<std::string>{"308 34 a", "308 34 " + std::string(15, 'b')}));
}

TEST_F(WindowPacketsTest, SpellListsOpenTheirWindowOnlyWithSkills) {
  StartOnGrid();
  FeedAndPass(Make(0x01CD, 30, false));
  EXPECT_FALSE(IsOpen(kSpellListWnd));
  Bytes p = Make(0x01CD, 30, false);
  Put(p, 6, 4, 14);
  Put(p, 26, 4, 19);
  FeedAndPass(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"99 31 14", "99 31 19"}));

  Close(kSpellListWnd);
  lines.clear();
  FeedList(0x0442, {9, 0, 0, 0});
  EXPECT_FALSE(IsOpen(kSpellListWnd));
  FeedList(0x0442, {9, 0, 0, 0, 14, 0, 19, 0, 1});
  EXPECT_EQ(lines, (std::vector<std::string>{"99 27 9", "99 31 14", "99 31 19"}));
}

TEST_F(WindowPacketsTest, TheCashShopOpensWithItsValuesOrOnlyClosesWhenOpen) {
  StartOnGrid();
  Bytes p = Make(0x0845, 10, false);
  Put(p, 2, 4, 500);
  Put(p, 6, 4, 70);
  FeedAndPass(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"184 120 500 70"}));
  EXPECT_TRUE(connection.sent.empty());
  lines.clear();
  FeedAndPass(p);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(IsOpen(kZCashWnd)) << "an open cash shop is only closed";

  // Without a class for its window it cannot open: the server hears so.
  UnregisterWindowClass(kZCashWnd);
  Bytes longer = Make(0x0A2B, 14, false);
  FeedAndPass(longer);
  EXPECT_EQ(connection.sent, (std::vector<Bytes>{{0x44, 0x08}}));
}

TEST_F(WindowPacketsTest, NoticesOpenOrCloseTheirWindows) {
  StartOnGrid();
  auto feed = [this](int id, int value) {
    Bytes p = Make(id, 3, false);
    Put(p, 2, 1, value);
    FeedAndPass(p);
  };
  feed(0x09E7, 1);
  EXPECT_TRUE(IsOpen(kOpenMailBoxWnd));
  UIWindow* mailBox = UIWindowMgr::GetInstance()->GetWindow(kOpenMailBoxWnd);
  feed(0x09E7, 1);
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kOpenMailBoxWnd), mailBox);
  feed(0x09E7, 0);
  EXPECT_FALSE(IsOpen(kOpenMailBoxWnd));

  feed(0x0253, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"119 91 2"}));
  lines.clear();
  feed(0x08B6, 1);
  EXPECT_TRUE(lines.empty()) << "the collection window is not open";
  Open(kCollectionSystemWnd);
  feed(0x08B6, 1);
  feed(0x08B6, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"196 80 1 7", "196 80 1 3"}));
}

TEST_F(WindowPacketsTest, TargetModesSetTheActorTargetSubMode) {
  StartOnGrid();
  struct Case {
    int id;
    int skill;
    int aux;
  };
  const Case cases[] = {{0x019E, 10000, 5}, {0x01E4, 20000, 5}, {0x01F8, 20001, 5}, {0x08B4, 40000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    mode->m_interactionSkillLevel = 4;
    FeedAndPass(Make(c.id, 2, false));
    EXPECT_EQ(mode->m_interactionMode, 2);
    EXPECT_EQ(mode->m_interactionSkillId, c.skill);
    EXPECT_EQ(mode->m_interactionSkillAux, c.aux);
    EXPECT_EQ(mode->m_interactionSkillLevel, 0);
  }
}

TEST_F(WindowPacketsTest, APingIsAnsweredAtOnceWithItsValue) {
  StartOnGrid();
  Bytes p = Make(0x0A29, 6, false);
  Put(p, 2, 4, 0x12345678);
  FeedAndPass(p);
  EXPECT_EQ(connection.sent, (std::vector<Bytes>{{0x2A, 0x0A, 0x78, 0x56, 0x34, 0x12}}));
}

// The windows of the lists, the password and the memorial dungeon, and a chat window that keeps lines.
constexpr int kWindowPacketMoreWindows[] = {kItemRepairWnd, kStorePasswordInputWnd, kMemorialDunWnd,
                                            kMergeItemWnd, kBookWnd};

class WindowPacketsMoreTest : public NpcTest {
 protected:
  WindowPacketsMoreTest()
      : NpcTest(std::vector<int>(std::begin(kWindowPacketMoreWindows), std::end(kWindowPacketMoreWindows)),
                {}) {
    WindowClass chat;
    chat.make = [this](int, int) { return new RecordingChatLines(chatLines); };
    RegisterWindowClass(kNewChatWnd, chat);
  }
  ~WindowPacketsMoreTest() override { UnregisterWindowClass(kNewChatWnd); }
  void Begin() {
    StartOnGrid();
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
  }
  void FeedCode(int id, int code) {
    Bytes p = Make(id, id == 0x023A || id == 0x02AA ? 4 : 6, false);
    Put(p, 2, 2, code);
    FeedAndPass(p);
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const BoxAsk& b : boxes) texts.push_back(b.text);
    return texts;
  }

  std::vector<SeenChatLine> chatLines;
};

TEST_F(WindowPacketsMoreTest, RepairAndMergeListsGiveTheirWindowsCopies) {
  Begin();
  // Two whole repair records and a cut one: copies of the two.
  Bytes repair = Make(0x01FC, 4 + 13 * 2 + 5, true);
  for (int b = 0; b < 13; ++b) Put(repair, 4 + b, 1, b + 1), Put(repair, 17 + b, 1, 0x40 + b);
  FeedAndPass(repair);
  ASSERT_EQ(mode->m_repairRecords.size(), 2u);
  EXPECT_EQ(mode->m_repairRecords[0][12], 13);
  EXPECT_EQ(mode->m_repairRecords[1][0], 0x40);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_TRUE(IsOpen(kItemRepairWnd));
  // None: the box, no window.
  Close(kItemRepairWnd);
  FeedAndPass(Make(0x01FC, 4, true));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"M424"});
  EXPECT_EQ(boxes[0].caption, "M3574");
  EXPECT_FALSE(IsOpen(kItemRepairWnd));

  // A merge list opens its window with its indexes; an empty one is answered with 0x0974.
  Bytes merge = Make(0x096D, 4 + 2 * 2 + 1, true);
  Put(merge, 4, 2, 5);
  Put(merge, 6, 2, 9);
  FeedAndPass(merge);
  EXPECT_EQ(mode->m_mergeIndexes, (std::vector<std::uint16_t>{5, 9}));
  EXPECT_TRUE(IsOpen(kMergeItemWnd));
  EXPECT_TRUE(connection.sent.empty());
  FeedAndPass(Make(0x096D, 4, true));
  EXPECT_EQ(connection.sent, (std::vector<Bytes>{{0x74, 0x09}}));
}

TEST_F(WindowPacketsMoreTest, StoragePasswordPromptsAndResults) {
  Begin();
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> packets;  // id, code
    std::vector<int> answers;
    std::vector<std::string> boxes;
    bool inputOpen;
    int passwordMode, newPassword, kind;
  };
  const Case cases[] = {
      {"code 0 answered yes: set a new one", {{0x023A, 0}}, {kIdYes}, {"M1008"}, true, 2, 1, 0},
      {"code 0 answered no", {{0x023A, 0}}, {kIdNo}, {"M1008"}, false, 2, 1, 0},
      {"code 1: enter it", {{0x02AA, 1}}, {}, {}, true, 3, 0, 1},
      {"code 8", {{0x023A, 8}}, {}, {"M1009"}, false, 0, 0, 0},
      {"result 5: enter again", {{0x023A, 0}, {0x023C, 5}}, {kIdYes}, {"M1008", "M1010"}, true, 3, 0, 0},
      {"result 4: closed, then entered again", {{0x02AA, 1}, {0x02AC, 4}}, {}, {"M1015"}, true, 3, 0, 1},
      {"result 6 closes and ends the exchange", {{0x02AA, 1}, {0x02AC, 6}}, {}, {}, false, 3, 0, 0},
      {"result 8 ends the exchange", {{0x02AC, 8}}, {}, {"M1009"}, false, 0, 0, 0},
      {"another result ends the exchange", {{0x02AC, 99}}, {}, {}, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Close(kStorePasswordInputWnd);
    boxes.clear();
    answers.assign(c.answers.begin(), c.answers.end());
    g_clientState.m_storagePasswordState = g_clientState.m_storagePasswordNew = 0;
    for (const auto& [id, code] : c.packets) FeedCode(id, code);
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(IsOpen(kStorePasswordInputWnd), c.inputOpen);
    EXPECT_EQ(g_clientState.m_storagePasswordState, c.passwordMode);
    EXPECT_EQ(g_clientState.m_storagePasswordNew, c.newPassword);
    EXPECT_EQ(g_clientState.m_storagePasswordKind, c.kind);
  }
}

TEST_F(WindowPacketsMoreTest, APingInsideThePasswordBoxIsAnsweredAndTheRequestGoesOn) {
  Begin();
  answers = {kIdYes};
  insideBox = [this] {
    Bytes ping = Make(0x0A29, 6, false);
    Put(ping, 2, 4, 0x12345678);
    FeedAndPass(ping);
    EXPECT_EQ(connection.sent, (std::vector<Bytes>{{0x2A, 0x0A, 0x78, 0x56, 0x34, 0x12}}));
  };
  FeedCode(0x023A, 0);
  EXPECT_EQ(connection.sent.size(), 1u);
  EXPECT_TRUE(IsOpen(kStorePasswordInputWnd));
  EXPECT_EQ(g_clientState.m_storagePasswordState, 2);
}

TEST_F(WindowPacketsMoreTest, TheMemorialDungeonRecordAndItsWindow) {
  Begin();
  CClientState& state = g_clientState;
  Bytes queue = Make(0x02CB, 65, false);
  PutText(queue, 2, "Endless Tower");
  Put(queue, 63, 2, 4);
  FeedAndPass(queue);
  EXPECT_EQ(state.m_memorialName, "Endless Tower");
  EXPECT_EQ(state.m_memorialQueuePosition, 4);
  EXPECT_TRUE(IsOpen(kMemorialDunWnd));
  // A negative position opens and closes the window and shows text 1345.
  Bytes position = Make(0x02CC, 4, false);
  Put(position, 2, 2, -1);
  FeedAndPass(position);
  EXPECT_FALSE(IsOpen(kMemorialDunWnd));
  ASSERT_EQ(chatLines.size(), 1u);
  EXPECT_EQ(chatLines[0].text, "M1345");
  EXPECT_EQ(chatLines[0].colour, 0x64FFFFu);
  // Info: running with a second time (state 1), without (state 2).
  Bytes info = Make(0x02CD, 71, false);
  PutText(info, 2, std::string(61, 'n'));  // the whole field, no end byte
  Put(info, 63, 4, 3600);
  Put(info, 67, 4, 600);
  FeedAndPass(info);
  EXPECT_EQ(state.m_memorialName, std::string(61, 'n'));
  EXPECT_EQ(state.m_memorialState, 1);
  EXPECT_TRUE(IsOpen(kMemorialDunWnd));
  // The state packet: results 1 to 3 close the window with their text; another result only closes.
  struct Case {
    std::uint32_t result;
    std::vector<std::string> texts;
  };
  const Case cases[] = {{1, {"M1346"}}, {3, {"M1348"}}, {9, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    UIWindowMgr::GetInstance()->MakeWindow(kMemorialDunWnd);
    chatLines.clear();
    Bytes result = Make(0x02CE, 10, false);
    Put(result, 2, 4, c.result);
    FeedAndPass(result);
    EXPECT_FALSE(IsOpen(kMemorialDunWnd));
    std::vector<std::string> texts;
    for (const SeenChatLine& l : chatLines) texts.push_back(l.text);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(state.m_memorialState, 2);
  }
}

TEST_F(WindowPacketsMoreTest, AMemorialDungeonThatEndedIsNotOpenedAgainByTheNextMapEntry) {
  // The dungeon's window comes back at each map entry while the dungeon is the player's; once the
  // server ends it (or its reservation), or the player leaves the party it was for, it stays closed.
  struct Case {
    const char* name;
    Bytes ending;  // empty: the dungeon goes on
    bool reopened;
  };
  Bytes cancelled = Make(0x02CC, 4, false);
  Put(cancelled, 2, 2, -1);
  Bytes destroyed = Make(0x02CE, 10, false);
  Put(destroyed, 2, 4, 1);
  Bytes leftParty = Make(0x0105, 31, false);
  Put(leftParty, 2, 4, 2000001);
  PutText(leftParty, 6, "Hero");
  const Case cases[] = {
      {"going on", {}, true},
      {"reservation cancelled", cancelled, false},
      {"dungeon destroyed", destroyed, false},
      {"party left", leftParty, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    std::strcpy(g_clientState.m_currentMapName, "prontera");
    g_clientState.SetCharName("Hero");
    Bytes info = Make(0x02CD, 71, false);
    PutText(info, 2, "Endless Tower");
    Put(info, 63, 4, 3600);
    Put(info, 67, 4, 600);
    FeedAndPass(info);
    ASSERT_TRUE(IsOpen(kMemorialDunWnd));
    if (!c.ending.empty()) FeedAndPass(c.ending);
    clock.step = 1;  // a same-map change fades out on the clock
    Bytes change = Make(0x0091, 22, false);
    PutText(change, 2, "prontera.gat");
    Put(change, 18, 2, 20);
    Put(change, 20, 2, 20);
    FeedAndPass(change);
    clock.step = 0;
    ASSERT_EQ(connection.Of(0x007D).size(), 1u) << "the map was entered again";
    EXPECT_EQ(IsOpen(kMemorialDunWnd), c.reopened);
    Stop();
    UIWindowMgr::GetInstance()->memorialReopen = false;
  }
}

TEST_F(WindowPacketsMoreTest, TheServersMusicIsAPlainFileNameOnly) {
  Begin();
  ScopedValue<int> soundOn(g_setupRegistry.soundMode, 1);
  struct Case {
    const char* name;
    bool on;
    std::string playing;  // the music playing afterwards
  };
  const Case cases[] = {
      {"..\\theme", true, ""},           {"c:theme", true, ""}, {"a/b", true, ""}, {"theme", false, ""},
      {"theme", true, "bgm\\theme.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sound.restoreMapMusic = false;
    sound.SetMusicOn(c.on ? 1 : 0);
    Bytes p = Make(0x07FE, 26, false);
    PutText(p, 2, c.name);
    FeedAndPass(p);
    EXPECT_EQ(sound.GetBgmName(), c.playing);
    EXPECT_EQ(sound.restoreMapMusic, !c.playing.empty());
  }
}

// A piece the server asks for that cannot be played (missing, or not music) does not leave the map
// silent: the map's music plays again at once, and nothing waits for the piece to end.
TEST_F(WindowPacketsMoreTest, AServerPieceThatCannotPlayGivesTheMapItsMusicBack) {
  Begin();
  TempWorkFolder folder;
  ScopedValue<std::int32_t> soundOn(g_setupRegistry.soundMode, 1);
  plat::ScopedSoundRecorder port;
  ASSERT_TRUE(sound.Startup());
  const std::string mapMusic = g_clientState.GetMapBgmName(mode->m_worldName);
  ASSERT_EQ(mapMusic.rfind("bgm\\", 0), 0u) << mapMusic;
  ASSERT_TRUE(folder.Write("bgm/theme.mp3", "music"));
  ASSERT_TRUE(folder.Write("bgm/" + mapMusic.substr(4), "music"));
  const struct {
    const char* name;
    std::string playing;
    bool restore;
  } cases[] = {
      {"theme", "bgm\\theme.mp3", true},
      {"missing", mapMusic, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sound.SetMapBgm(mapMusic.c_str());
    sound.restoreMapMusic = false;
    Bytes p = Make(0x07FE, 26, false);
    PutText(p, 2, c.name);
    FeedAndPass(p);
    EXPECT_EQ(sound.GetBgmName(), c.playing);
    EXPECT_NE(sound.GetStream(), 0u);
    EXPECT_EQ(sound.restoreMapMusic, c.restore);
  }
  sound.Shutdown();
}

TEST_F(WindowPacketsMoreTest, TheScreenTimerByMode) {
  Begin();
  CClientState& state = g_clientState;
  struct Case {
    int timerMode;
    std::uint32_t value;
    int storedMode;
    std::uint32_t stored;
  };
  const std::uint32_t now = 100000;
  // Mode 1 counts up from a start the value's seconds ago, mode 2 down to an end that far ahead.
  const Case cases[] = {
      {0, 30, 0, 30000},
      {1, 30, 1, now - 30000},
      {2, 30, 2, now + 30000},
      {3, 30, 3, 929},
      {7, 30, 3, 929},
      {0, 0xFFFFFFFF, 0, 0xFFFFFFFF},
      {1, 0xFFFFFFFF, 1, now - 0x7FFFFFFFu},
      {2, 0xFFFFFFFF, 2, now + 0x7FFFFFFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timerMode);
    state.m_screenTimerShown = 0;
    Bytes p = Make(0x01B1, 7, false);
    Put(p, 2, 1, c.timerMode);
    Put(p, 3, 4, c.value);
    FeedAndPass(p);
    EXPECT_EQ(state.m_screenTimerMode, c.storedMode);
    EXPECT_EQ(state.m_screenTimerValue, c.stored);
    EXPECT_EQ(state.m_screenTimerShown, 1);
  }
}

// Service type 10 looks its books up under the client information's folder, other services without it.
TEST_F(WindowPacketsMoreTest, ServiceTenReadsItsBooksUnderTheFolderPrefix) {
  Begin();
  CQPakWriter archive;
  const std::string text = "A book.";
  archive.Add("data\\tw\\book\\7015.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build())));
  ScopedValue<std::string> prefix(ClientInfo().folderPrefix, "tw\\");
  for (const int service : {0, 10}) {
    SCOPED_TRACE(service);
    ScopedValue<int> type(ServiceType, service);
    chatLines.clear();
    Bytes p = Make(0x0294, 10, false);
    Put(p, 2, 4, 7015);
    FeedAndPass(p);
    EXPECT_EQ(IsOpen(kBookWnd), service == 10);
    EXPECT_EQ(chatLines.size(), service == 10 ? 0u : 1u);
    UIWindowMgr::GetInstance()->DeleteWindow(kBookWnd);
  }
}

TEST_F(WindowPacketsMoreTest, AMissingBookShowsALineInsteadOfItsWindow) {
  Begin();
  Bytes p = Make(0x0294, 10, false);
  Put(p, 2, 4, 4294967295u);
  FeedAndPass(p);
  EXPECT_FALSE(IsOpen(kBookWnd));
  ASSERT_EQ(chatLines.size(), 1u);
  EXPECT_EQ(chatLines[0].colour, 0x0000FFu);
  // The chat window's texts are code page 949 bytes.
  EXPECT_EQ(chatLines[0].text, "\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9");
}

}  // namespace
