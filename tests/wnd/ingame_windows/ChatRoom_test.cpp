// The chat room window: resizing in steps, the member list, the pop-up menu by role, typed lines
// routed as whispers or commands, saved logs and the replay state records.
#include <deque>
#include <filesystem>
#include <utility>

#include "IngameWindowsTest.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "support/ui/RecordingWindow.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UIChatHisBox.h"
#include "ui/UIListBox.h"
#include "ui/UIMemberListBox.h"
#include "ui/UIStaticText.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/UIChatRoomWnd.h"

namespace {

// The game mode as the chat room asks for it: the room the player is in.
struct RoomGameMode : IGameModeLink {
  explicit RoomGameMode(ChatRoomInfo& room) : room_(room) { SetGameModeLink(this); }
  ~RoomGameMode() override { SetGameModeLink(nullptr); }
  RoomGameMode(const RoomGameMode&) = delete;
  RoomGameMode& operator=(const RoomGameMode&) = delete;
  ChatRoomInfo* GetChatRoomInfo() override { return &room_; }

 private:
  ChatRoomInfo& room_;
};

// The client state's chat-command tables, built for a test; the tables as they were come back
// afterwards.
struct ScopedChatCommands {
  ScopedChatCommands() {
    Swap();
    g_clientState.BuildChatCommandTable();
  }
  ~ScopedChatCommands() { Swap(); }
  ScopedChatCommands(const ScopedChatCommands&) = delete;
  ScopedChatCommands& operator=(const ScopedChatCommands&) = delete;

 private:
  void Swap() {
    CClientState& s = g_clientState;
    std::swap(table_, s.m_chatCommandTable);
    std::swap(texts_, s.m_chatCommandTexts);
    std::swap(shortcuts_, s.m_commandListShortcuts);
    std::swap(windows_, s.m_commandListWindows);
    std::swap(keys_, s.m_commandListKeys);
  }
  std::vector<ChatCommandEntry> table_;
  std::deque<std::string> texts_;
  std::vector<std::pair<const char*, std::int32_t>> shortcuts_, windows_;
  std::vector<const char*> keys_;
};

class ChatRoomTest : public IngameWindowsTest {
 protected:
  ChatRoomTest() {
    RegisterJournalClass(18, &journal);
    WindowClass settings;
    settings.make = [](int, int) -> UIWindow* { return new RecordingWindow; };
    RegisterWindowClass(kChatRoomChangeWnd, std::move(settings));
    room = Make<UIChatRoomWnd>(kChatRoomWnd);
  }
  // The journal windows write into the journal until they go.
  ~ChatRoomTest() override { Mgr().DestroyAllWindows(); }
  void AddMember(const char* name, int role) {
    room->SendMsg(nullptr, UIChatRoomWnd::kMsgAddMember, V(name), role);
  }
  std::vector<std::string> MemberLines() const {
    std::vector<std::string> out;
    for (int i = 0; i < room->MemberList()->GetCount(); ++i) out.push_back(room->MemberList()->GetItem(i));
    return out;
  }
  void Select(const std::string& name) {
    auto* list = room->MemberList();
    for (int i = 0; i < list->GetCount(); ++i)
      if (list->GetItem(i) == name) list->SetSelected(i);
  }
  std::vector<std::string> Menu() {
    room->SendMsg(nullptr, kWndMsgOpenMenu);
    std::vector<std::string> out;
    for (const MenuEntry& e : room->MenuEntries()) out.push_back(e.text);
    return out;
  }
  void Type(const char* line) {
    room->Edit()->SetText(line);
    room->SendMsg(nullptr, kWndMsgEnter);
  }
  void SetRoom(const char* title) {
    ChatRoomInfo info;
    info.title = title;
    info.password = "secret";
    info.type = 1;
    info.userCount = 3;
    info.userLimit = 20;
    info.roomId = 77;
    room->SendMsg(nullptr, kWndMsgInfoRecord, V(&info));
  }

  ChatRoomInfo gameRoom;
  RoomGameMode gameMode{gameRoom};
  WindowInfoRecord bad, good;  // kept by the window until it goes
  std::vector<std::string> journal;
  UIChatRoomWnd* room = nullptr;
};

using Files = std::vector<std::string>;
Files ChatFiles(const TempWorkFolder& folder) {
  Files out;
  for (const auto& e : std::filesystem::directory_iterator(folder.Host("Chat")))
    out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST_F(ChatRoomTest, ResizeStepsAndClamps) {
  ASSERT_NE(room, nullptr);
  const struct {
    int w, h, wantW, wantH;
  } cases[] = {{300, 200, 280, 184}, {600, 50, 504, 120}, {100, 1000, 280, 376}, {311, 151, 280, 120}};
  for (const auto& c : cases) {
    room->SendMsg(nullptr, kWndMsgResize, 7, c.w, c.h);
    EXPECT_EQ(room->Width(), c.wantW) << c.w;
    EXPECT_EQ(room->Height(), c.wantH) << c.h;
    EXPECT_EQ(room->Edit()->Y(), c.wantH - 18);
    EXPECT_EQ(room->History()->Width(), c.wantW - c.wantW / 5 - 3);
  }
  // Another direction is not a resize.
  room->SendMsg(nullptr, kWndMsgResize, 3, 400, 300);
  EXPECT_EQ(room->Width(), 280);
}

TEST_F(ChatRoomTest, RectangleRecordIsCheckedThenApplied) {
  bad.x = 700;
  bad.y = 10;
  bad.width = 300;
  bad.height = 200;
  room->SendMsg(nullptr, kWndMsgChatRoomInfo, V(&bad));
  EXPECT_EQ(std::vector<int>({bad.x, bad.y, bad.width, bad.height}), std::vector<int>({500, 180, 280, 120}));
  good.x = 10;
  good.y = 20;
  good.width = 350;
  good.height = 170;
  room->SendMsg(nullptr, kWndMsgChatRoomInfo, V(&good));
  EXPECT_EQ(room->X(), 10);
  EXPECT_EQ(room->Y(), 20);
  EXPECT_EQ(room->Width(), 344);
  EXPECT_EQ(room->Height(), 152);
}

TEST_F(ChatRoomTest, MembersShowInArrivalOrderUntilARebuild) {
  AddMember("b", 1);
  AddMember("a", 0);
  EXPECT_EQ(MemberLines(), Files({"b", "a"}));
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgSetRole, V("b"), 1);
  EXPECT_EQ(MemberLines(), Files({"a", "b"}));
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgRemoveMember, V("a"));
  EXPECT_EQ(MemberLines(), Files({"b"}));
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgClearMembers);
  EXPECT_TRUE(MemberLines().empty());
  EXPECT_TRUE(room->Members().empty());
}

TEST_F(ChatRoomTest, MenuEntriesByRoleAndSelection) {
  AddMember("Hero", 0);
  AddMember("Ann", 1);
  EXPECT_EQ(Menu(), Files({"M126", "M312"}));
  ASSERT_NE(Mgr().GetWindow(kMenuWnd), nullptr);
  Select("Hero");
  EXPECT_EQ(Menu(), Files({"M129", "M126"}));
  Select("Ann");
  EXPECT_EQ(Menu(), Files({"M127", "M128", "M129", "M358", "M126"}));
  {
    ScopedValue<int> guildServer(ServerType, 3);
    EXPECT_EQ(Menu(), Files({"M127", "M128", "M129", "M126"}));
  }
  // An ordinary member.
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgSetRole, V("Hero"), 1);
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgSetRole, V("Ann"), 0);
  room->MemberList()->SetSelected(-1);
  EXPECT_EQ(Menu(), Files({"M312"}));
  Select("Ann");
  EXPECT_EQ(Menu(), Files({"M129", "M358"}));
  // Not in the room: no menu at all.
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgRemoveMember, V("Hero"));
  EXPECT_TRUE(Menu().empty());
  EXPECT_EQ(Mgr().GetWindow(kMenuWnd), nullptr);
}

TEST_F(ChatRoomTest, MenuCommandsReachTheModeAndTheWindows) {
  AddMember("Hero", 0);
  AddMember("Ann", 1);
  Select("Ann");
  Menu();
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgMenuChosen, 0);  // kick
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgMenuChosen, 1);  // hand over
  ASSERT_EQ(mode_->Ids(), std::vector<int>({47, 46}));
  EXPECT_EQ(mode_->messages[0].text, "Ann");
  EXPECT_EQ(mode_->messages[1].text, "Ann");
  EXPECT_EQ(mode_->messages[1].v2, 0);
  gameRoom.title = "Game room";
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgMenuChosen, 4);  // settings: window 30 gets the game mode's room
  auto* settings = dynamic_cast<RecordingWindow*>(Mgr().GetWindow(kChatRoomChangeWnd));
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->messages.size(), 1u);
  EXPECT_EQ(settings->messages[0].id, kWndMsgInfoRecord);
  EXPECT_EQ(reinterpret_cast<const ChatRoomInfo*>(settings->messages[0].v1)->title, "Game room");
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgMenuChosen, 2);  // the notice box
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "M191");
  room->SendMsg(nullptr, UIChatRoomWnd::kMsgMenuChosen, 99);  // past the entries: nothing
  EXPECT_EQ(mode_->Ids().size(), 2u);
}

TEST_F(ChatRoomTest, TypedLinesAreWhispersCommandsOrRefused) {
  ScopedChatCommands commands;  // the client state's parser: "/savechat" is command 51
  AddMember("Hero", 0);
  AddMember("Ann", 1);
  Select("Ann");
  Type("hello");
  Type("/savechat");
  Select("Hero");
  Type("plain");
  ASSERT_EQ(mode_->Ids(), std::vector<int>({11, 42, 42}));
  EXPECT_EQ(mode_->messages[0].text, "Ann");
  EXPECT_EQ(mode_->messages[0].pending, "hello");
  EXPECT_EQ(mode_->messages[1].v1, 52);
  EXPECT_EQ(mode_->messages[2].v1, 50);
  EXPECT_EQ(mode_->messages[2].pending, "plain");
  EXPECT_EQ(room->Edit()->GetText(), "");
  EXPECT_EQ(room->Edit()->History().size(), 3u);
  // An empty line sends nothing.
  Type("");
  EXPECT_EQ(mode_->Ids().size(), 3u);
  // A non-ASCII line on service type 1 stays in the edit with text 190.
  ScopedValue<int> america(ServiceType, 1);
  Type("\xB0\xA1");
  EXPECT_EQ(mode_->Ids().size(), 3u);
  EXPECT_EQ(room->Edit()->GetText(), "\xB0\xA1");
  ASSERT_FALSE(Mgr().PendingChatLines().empty());
  EXPECT_EQ(Mgr().PendingChatLines().back().text, "M190");
  EXPECT_EQ(Mgr().PendingChatLines().back().colour, 0x0000FFu);
  // Through the keyboard: Enter in the edit; the refused line stays, a sent one goes.
  room->Edit()->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
  EXPECT_EQ(room->Edit()->GetText(), "\xB0\xA1");
  room->Edit()->SetText("typed");
  room->Edit()->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
  EXPECT_EQ(mode_->Ids().size(), 4u);
  EXPECT_EQ(room->Edit()->GetText(), "");
}

TEST_F(ChatRoomTest, SpeakerNamesAreCutAtTwentyFourBytesOnACharacterBoundary) {
  const std::string enter =
      "\x29\xb4\xd4\xc0\xcc\x20\xc0\xd4\xc0\xe5\x20\xc7\xcf\xbf\xb4\xbd\xc0\xb4\xcf\xb4\xd9\x2e";
  // 23 ASCII bytes then a two-byte character: the character does not fit.
  const std::string longName = std::string(23, 'n') + "\xB0\xA1" + "tail";
  EXPECT_EQ(UIChatRoomWnd::SpeakerOf("(" + longName + enter, false), std::string(23, 'n'));
  EXPECT_EQ(UIChatRoomWnd::SpeakerOf("(Ann" + enter, false), "Ann");
  EXPECT_EQ(UIChatRoomWnd::SpeakerOf("Ann : hi", false), "Ann");
  EXPECT_EQ(UIChatRoomWnd::SpeakerOf(std::string(30, 'x') + " : hi", false), "");
  EXPECT_EQ(UIChatRoomWnd::SpeakerOf("no speaker", false), "");
  EXPECT_EQ(UIChatRoomWnd::SpeakerOf("(Ann" + enter + std::string(40, 'z'), true).size(), 24u);
  room->SendMsg(nullptr, kWndMsgAddChatLine, V("Ann : hello there"), 0x222222);
  room->SendMsg(nullptr, kWndMsgAddChatLine, V("Hero : mine"), 0x007800);
  const auto& lines = room->History()->StoredLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].speaker, "Ann");
  EXPECT_EQ(lines[1].speaker, "");  // the player's own name is dropped
}

TEST_F(ChatRoomTest, LogsAreNumberedAndHostileTitlesStayInsideChat) {
  SetRoom("Party");
  room->SendMsg(nullptr, kWndMsgAddChatLine, V("Ann : hello"), 0);
  EXPECT_TRUE(room->SaveChatLog());
  EXPECT_TRUE(room->SaveChatLog());
  EXPECT_EQ(ChatFiles(folder_), Files({"Party.txt", "Party001.txt"}));
  for (const char* title : {"..", "a/../b", "", "\x01", ".hidden", "c:\\x"}) {
    SetRoom(title);
    EXPECT_TRUE(room->SaveChatLog()) << title;
  }
  EXPECT_EQ(ChatFiles(folder_), Files({"Party.txt", "Party001.txt", "_.txt", "_001.txt", "__.txt",
                                       "_hidden.txt", "a_.._b.txt", "c__x.txt"}));
  std::size_t rootEntries = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder_.Path()))
    rootEntries += e.is_directory() ? 1 : 0;
  EXPECT_EQ(rootEntries, 2u);  // Chat and data
  // The "is Saved." line went to the chat window.
  EXPECT_NE(Mgr().PendingChatLines().back().text.find(" is Saved."), std::string::npos);
}

TEST_F(ChatRoomTest, StateRecordsRoundTripWithoutThePassword) {
  SetRoom("Room");
  AddMember("Hero", 0);
  AddMember("Ann", 1);
  AddMember("Bob", 1);
  std::vector<std::uint8_t> block;
  room->GetStateRecords(block);
  Mgr().DeleteWindow(kChatRoomWnd);
  auto* again = Make<UIChatRoomWnd>(kChatRoomWnd);
  ASSERT_NE(again, nullptr);
  again->SendMsg(nullptr, kWndMsgStateRecords, V(block.data()), static_cast<std::int64_t>(block.size()));
  EXPECT_EQ(again->Room().title, "Room");
  EXPECT_EQ(again->Room().password, "");
  EXPECT_EQ(again->Room().type, 1);
  EXPECT_EQ(again->Room().userCount, 3);
  EXPECT_EQ(again->Room().userLimit, 20);
  EXPECT_EQ(again->Room().roomId, 77);
  EXPECT_EQ(gameRoom.roomId, 77);
  EXPECT_EQ(again->Members(), (std::map<std::string, int>{{"Hero", 0}, {"Ann", 1}, {"Bob", 1}}));
  EXPECT_EQ(again->TitleText()->GetText(), "M90Room (3/20)");
}

TEST_F(ChatRoomTest, RestoreStopsAtARecordThatRunsPastTheBlock) {
  auto record = [](std::vector<std::uint8_t>& out, std::uint16_t id, std::uint32_t length,
                   const std::string& data) {
    out.push_back(static_cast<std::uint8_t>(id));
    out.push_back(static_cast<std::uint8_t>(id >> 8));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    out.insert(out.end(), data.begin(), data.end());
  };
  std::vector<std::uint8_t> block;
  record(block, 20500, 0, "");
  record(block, 20503, 1, "T");
  record(block, 20505, 100, "\x05\x00\x00\x00");
  record(block, 20511, 3, "Eve");
  room->SendMsg(nullptr, kWndMsgStateRecords, V(block.data()), static_cast<std::int64_t>(block.size()));
  EXPECT_EQ(room->Room().title, "T");
  EXPECT_EQ(room->Room().type, 0);
  EXPECT_TRUE(room->Members().empty());
  // A title longer than 259 bytes is cut; a block not starting with 20500 does nothing.
  std::vector<std::uint8_t> longTitle;
  record(longTitle, 20500, 0, "");
  record(longTitle, 20503, 400, std::string(400, 't'));
  room->SendMsg(nullptr, kWndMsgStateRecords, V(longTitle.data()),
                static_cast<std::int64_t>(longTitle.size()));
  EXPECT_EQ(room->Room().title.size(), 259u);
  std::vector<std::uint8_t> other;
  record(other, 20503, 1, "X");
  room->SendMsg(nullptr, kWndMsgStateRecords, V(other.data()), static_cast<std::int64_t>(other.size()));
  EXPECT_EQ(room->Room().title.size(), 259u);
  // Short blocks.
  for (std::size_t n = 0; n < 6; ++n)
    room->SendMsg(nullptr, kWndMsgStateRecords, V(block.data()), static_cast<std::int64_t>(n));
}

TEST_F(ChatRoomTest, CloseButtonLeavesAndWhisperNamesAreSelected) {
  room->SendMsg(nullptr, kWndMsgNotice, kIdClose);
  EXPECT_EQ(mode_->Ids(), std::vector<int>({48}));
  room->SendMsg(nullptr, kWndMsgNotice, 332, V("Ann"));
  EXPECT_EQ(Mgr().SelectedWhisperName(), "Ann");
  // The manager's kind 7 saves the room's log.
  SetRoom("Viakind");
  Mgr().SendMsg(kMgrSaveChatRoomLog);
  EXPECT_EQ(ChatFiles(folder_), Files({"Viakind.txt"}));
}

// Escape through the window manager leaves the room as the close button does, once however often
// either is pressed; the window waits for the server's answer.
TEST_F(ChatRoomTest, EscapeLeavesTheRoomOnceAndTheWindowWaitsForTheAnswer) {
  for (const bool buttonFirst : {false, true}) {
    SCOPED_TRACE(buttonFirst);
    mode_->messages.clear();
    if (buttonFirst) room->SendMsg(nullptr, kWndMsgNotice, kIdClose);
    Mgr().OnKeyDown(plat::kVkEscape, 0, true);
    Mgr().OnKeyDown(plat::kVkEscape, 0, true);
    EXPECT_EQ(mode_->Ids(), std::vector<int>({48}));
    EXPECT_EQ(Mgr().GetWindow(kChatRoomWnd), room);
    Mgr().DeleteWindow(kChatRoomWnd);  // the server's answer
    Flush();
    room = Make<UIChatRoomWnd>(kChatRoomWnd);
    ASSERT_NE(room, nullptr);
  }
}

TEST_F(ChatRoomTest, TheClientStateParsesTypedLinesWhenNoParserIsSet) {
  g_clientState.BuildChatCommandTable();
  AddMember("Hero", 0);
  Type("hello all");
  Type("/nosuchcommand x");
  ASSERT_EQ(mode_->Ids(), std::vector<int>({42, 42}));
  EXPECT_EQ(mode_->messages[0].v1, 50);
  EXPECT_EQ(mode_->messages[0].pending, "hello all");
  EXPECT_EQ(mode_->messages[1].v1, 3);
}
