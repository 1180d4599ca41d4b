// The chat-room maker, its settings twin and the password prompt, driven as a player drives them: the
// chat command opens the maker, text is typed into the focused edit, the radios, the drop-down lists
// and OK and cancel are clicked through the window manager, and what goes out is read off the
// connection as bytes.
#include <string>
#include <utility>
#include <vector>

#include "ChatRoomWindowsTest.h"
#include "game/mode/GameMode.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "ui/GameModeLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIComboBoxWnd.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIRadioBtn.h"
#include "ui/UIStaticText.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/UIChatRoomChangeWnd.h"
#include "wnd/UIChatRoomMakeWnd.h"
#include "wnd/UIPasswordWnd.h"

namespace {

constexpr int kChatCommandMode = 42, kChatCommandRoom = 23;

// A make or change request: id, length, limit, public flag, the 8 password bytes, the title.
Bytes RoomRequest(int id, int limit, int isPublic, const std::string& password, const std::string& title) {
  Bytes b(15 + title.size(), 0);
  support::PutU16(b, 0, static_cast<std::uint16_t>(id));
  support::PutU16(b, 2, static_cast<std::uint16_t>(b.size()));
  support::PutU16(b, 4, static_cast<std::uint16_t>(limit));
  b[6] = static_cast<std::uint8_t>(isPublic);
  std::copy(password.begin(), password.end(), b.begin() + 7);
  std::copy(title.begin(), title.end(), b.begin() + 15);
  return b;
}

class ChatRoomMakeTest : public ChatRoomWindowsTest {
 protected:
  // The maker as the chat command "/chat" opens it.
  UIChatRoomMakeWnd* OpenMaker() {
    mode->SendMsg(kChatCommandMode, kChatCommandRoom);
    return dynamic_cast<UIChatRoomMakeWnd*>(Mgr().GetWindow(kChatRoomMakeWnd));
  }
  void ClickOk(const UIWindow* w) { ClickOn(ChildById(w, kIdOk)); }
};

TEST_F(ChatRoomMakeTest, APublicRoomGoesOutWithTheTypedTitleAndTheDefaultLimit) {
  UIChatRoomMakeWnd* maker = OpenMaker();
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->Title(), "M125");
  EXPECT_EQ(GetFocusWindow(), maker->TitleEdit()) << "the title takes the keys first";
  EXPECT_EQ(maker->UserLimit(), 20);
  EXPECT_EQ(maker->LimitText()->GetText(), "20 ");
  EXPECT_EQ(maker->KindText()->GetText(), "M130");
  EXPECT_TRUE(maker->PublicRadio(0)->IsChecked());
  EXPECT_FALSE(maker->PublicRadio(1)->IsChecked());
  Type("Fishing talk");
  ClickOk(maker);
  Settle();
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(Sent(0x00D5).size(), 1u);
  EXPECT_EQ(Sent(0x00D5)[0], RoomRequest(0x00D5, 20, 1, "", "Fishing talk"));
  EXPECT_EQ(Mgr().GetWindow(kChatRoomMakeWnd), nullptr) << "the maker closes once the request went out";
}

// The chat window of the refusal test: keeps the lines it is given.
class ChatLineRecorder : public UIWindow {
 public:
  explicit ChatLineRecorder(std::vector<std::pair<std::string, std::uint32_t>>& lines) : lines_(lines) {}
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t,
                       std::int64_t) override {
    if (message == kWndMsgAddChatLine && v1)
      lines_.emplace_back(reinterpret_cast<const char*>(v1), static_cast<std::uint32_t>(v2));
    return 0;
  }

 private:
  std::vector<std::pair<std::string, std::uint32_t>>& lines_;
};

TEST_F(ChatRoomMakeTest, TheStatusThatForbidsRoomsKeepsTheMakerFromStayingOpen) {
  std::vector<std::pair<std::string, std::uint32_t>> lines;
  WindowClass chat;
  chat.make = [&lines](int, int) -> UIWindow* { return new ChatLineRecorder(lines); };
  RegisterWindowClass(kNewChatWnd, chat);
  ASSERT_NE(Mgr().MakeWindow(kNewChatWnd), nullptr);
  CGameMode::PlayerStatus status;
  status.id = 29;
  mode->m_playerStatuses.push_back(status);

  OpenMaker();
  Settle();
  EXPECT_EQ(Mgr().GetWindow(kChatRoomMakeWnd), nullptr);
  const std::vector<std::pair<std::string, std::uint32_t>> refused = {{"M661", 0x0000FFu}};
  EXPECT_EQ(lines, refused);
  EXPECT_TRUE(Sent(0x00D5).empty());

  // Without the status the maker opens as ever.
  mode->m_playerStatuses.clear();
  lines.clear();
  EXPECT_NE(OpenMaker(), nullptr);
  Settle();
  EXPECT_NE(Mgr().GetWindow(kChatRoomMakeWnd), nullptr);
  EXPECT_TRUE(lines.empty());
  Mgr().DeleteWindow(kNewChatWnd);
  Settle();
  UnregisterWindowClass(kNewChatWnd);
}

TEST_F(ChatRoomMakeTest, RefusedValuesShowTheirBoxAndSendNothing) {
  struct Case {
    const char* title;
    const char* password;
    bool makePrivate;
    int service;
    const char* box;  // null: accepted
  };
  const Case cases[] = {
      {"", "", false, 1, "M13"},
      {"buy BADWORD here", "", false, 1, "M14"},
      {"Caf\xE9 corner", "", false, 1, "M190"},
      {"Caf\xE9 corner", "", false, 0, nullptr},  // only service type 1 wants plain ASCII
      {"Quiet", "", true, 1, "M15"},
      {"Quiet", "abc", true, 1, "M16"},
      {"Quiet", "abcd", true, 1, nullptr},
      {"Open", "abc", false, 1, nullptr},  // a public room needs no password
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " / " + c.password);
    ScopedValue<int> service(ServiceType, c.service);
    boxes.clear();
    connection.sent.clear();
    UIChatRoomMakeWnd* maker = OpenMaker();
    ASSERT_NE(maker, nullptr);
    Type(c.title);
    if (c.makePrivate) ClickOn(maker->PublicRadio(1));
    ClickOn(maker->PasswordEdit());
    Type(c.password);
    ClickOk(maker);
    Settle();
    if (c.box) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.box);
      EXPECT_EQ(boxes[0].caption, "M3574");
      EXPECT_TRUE(Sent(0x00D5).empty());
      EXPECT_EQ(Mgr().GetWindow(kChatRoomMakeWnd), maker) << "a refusal leaves the window to mend";
      ClickOn(ChildById(maker, kIdCancel));
      Settle();
    } else {
      EXPECT_TRUE(boxes.empty());
      ASSERT_EQ(Sent(0x00D5).size(), 1u);
      EXPECT_EQ(Sent(0x00D5)[0], RoomRequest(0x00D5, 20, c.makePrivate ? 0 : 1, c.password, c.title));
    }
    EXPECT_EQ(Mgr().GetWindow(kChatRoomMakeWnd), nullptr);
  }
}

TEST_F(ChatRoomMakeTest, TheEditsStopAtTheirLimitsAndThePasswordIsMasked) {
  UIChatRoomMakeWnd* maker = OpenMaker();
  ASSERT_NE(maker, nullptr);
  const std::string longTitle(50, 't');
  Type(longTitle.c_str());
  ClickOn(maker->PublicRadio(1));
  ClickOn(maker->PasswordEdit());
  Type("secret12345");
  EXPECT_EQ(maker->PasswordEdit()->maskChar, '*');
  ClickOk(maker);
  Settle();
  ASSERT_EQ(Sent(0x00D5).size(), 1u);
  EXPECT_EQ(Sent(0x00D5)[0], RoomRequest(0x00D5, 20, 0, "secret12", std::string(36, 't')));
}

TEST_F(ChatRoomMakeTest, TheLimitListSetsTheLimitAndOneListIsOpenAtATime) {
  UIChatRoomMakeWnd* maker = OpenMaker();
  ASSERT_NE(maker, nullptr);
  ClickOn(ChildById(maker, UIChatRoomMakeWnd::kIdKindList));
  auto* kinds = dynamic_cast<UIComboBoxWnd*>(Mgr().GetWindow(kComboBoxWnd));
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(kinds->Height(), 16) << "one kind, one row";
  EXPECT_EQ(kinds->X(), maker->X() + 182);
  ClickOn(ChildById(maker, UIChatRoomMakeWnd::kIdLimitList));
  Settle();
  auto* limits = dynamic_cast<UIComboBoxWnd*>(Mgr().GetWindow(kComboBoxWnd));
  ASSERT_NE(limits, nullptr);
  EXPECT_EQ(limits->Width(), 74);
  EXPECT_EQ(limits->Height(), 48) << "six limits, at most three rows high";
  EXPECT_EQ(limits->X(), maker->X() + 45);
  EXPECT_EQ(limits->Y(), maker->Y() + 64);
  // "5 " is the third row.
  ClickAt(limits, 10, 2 * 16 + 8);
  Settle();
  EXPECT_EQ(maker->UserLimit(), 5);
  EXPECT_EQ(maker->LimitText()->GetText(), "5 ");
  EXPECT_EQ(maker->RoomKind(), 0);
  Type("Five only");
  ClickOk(maker);
  Settle();
  ASSERT_EQ(Sent(0x00D5).size(), 1u);
  EXPECT_EQ(Sent(0x00D5)[0], RoomRequest(0x00D5, 5, 1, "", "Five only"));
}

TEST_F(ChatRoomMakeTest, ARowBeyondTheListChangesNothing) {
  UIChatRoomMakeWnd* maker = OpenMaker();
  ASSERT_NE(maker, nullptr);
  for (const std::int64_t row : {-1LL, 6LL, 1LL << 40}) maker->SendMsg(nullptr, kWndMsgChoice, row);
  EXPECT_EQ(maker->UserLimit(), 20);
  EXPECT_EQ(maker->LimitText()->GetText(), "20 ");
}

TEST_F(ChatRoomMakeTest, CancelCloseAndEscapeCloseWithoutSending) {
  for (const int how : {static_cast<int>(kIdCancel), static_cast<int>(kIdClose), -1}) {
    SCOPED_TRACE(how);
    UIChatRoomMakeWnd* maker = OpenMaker();
    ASSERT_NE(maker, nullptr);
    Type("Never sent");
    if (how == kIdClose)
      ClickOn(maker->CloseButton());
    else if (how == kIdCancel)
      ClickOn(ChildById(maker, kIdCancel));
    else
      Key(plat::kVkEscape);
    Settle();
    EXPECT_EQ(Mgr().GetWindow(kChatRoomMakeWnd), nullptr);
  }
  EXPECT_TRUE(Sent(0x00D5).empty());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ChatRoomMakeTest, TheSettingsWindowShowsTheRoomAndSendsTheChange) {
  ASSERT_NE(Mgr().MakeWindow(kChatRoomWnd), nullptr);
  auto* change = dynamic_cast<UIChatRoomChangeWnd*>(Mgr().MakeWindow(kChatRoomChangeWnd));
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->Title(), "M126");
  ChatRoomInfo room;
  room.title = "Old title";
  room.password = "pw12";
  room.type = 0;  // private
  room.userLimit = 10;
  room.userCount = 3;
  room.roomId = 9;
  change->SendMsg(nullptr, kWndMsgInfoRecord,
                  static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&room)));
  EXPECT_EQ(change->TitleEdit()->GetText(), "Old title");
  EXPECT_EQ(change->PasswordEdit()->GetText(), "pw12");
  EXPECT_EQ(change->UserLimit(), 10);
  EXPECT_EQ(change->LimitText()->GetText(), "10 ") << "the label names the room's own limit";
  EXPECT_TRUE(change->PublicRadio(1)->IsChecked());
  EXPECT_FALSE(change->PublicRadio(0)->IsChecked());
  EXPECT_EQ(GetFocusWindow(), change->TitleEdit());
  // The whole title is selected: typing replaces it.
  Type("New title");
  ClickOn(ChildById(change, kIdOk));
  Settle();
  EXPECT_TRUE(Sent(0x00D5).empty());
  ASSERT_EQ(Sent(0x00DE).size(), 1u);
  EXPECT_EQ(Sent(0x00DE)[0], RoomRequest(0x00DE, 10, 0, "pw12", "New title"));
  EXPECT_EQ(Mgr().GetWindow(kChatRoomChangeWnd), nullptr);
  EXPECT_NE(Mgr().GetWindow(kChatRoomWnd), nullptr);
}

TEST_F(ChatRoomMakeTest, TheSettingsWindowChecksAsTheMakerDoes) {
  ASSERT_NE(Mgr().MakeWindow(kChatRoomWnd), nullptr);
  auto* change = dynamic_cast<UIChatRoomChangeWnd*>(Mgr().MakeWindow(kChatRoomChangeWnd));
  ASSERT_NE(change, nullptr);
  ChatRoomInfo room;
  room.title = "Room";
  room.password = "pw";
  room.type = 0;
  room.userLimit = 7;  // a limit the list does not offer
  change->SendMsg(nullptr, kWndMsgInfoRecord,
                  static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&room)));
  EXPECT_EQ(change->LimitText()->GetText(), "7 ");
  ClickOn(ChildById(change, kIdOk));
  Settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M16");
  EXPECT_TRUE(Sent(0x00DE).empty());
  // Made public, the short password no longer matters.
  ClickOn(change->PublicRadio(0));
  ClickOn(ChildById(change, kIdOk));
  Settle();
  ASSERT_EQ(Sent(0x00DE).size(), 1u);
  EXPECT_EQ(Sent(0x00DE)[0], RoomRequest(0x00DE, 7, 1, "pw", "Room"));
}

TEST_F(ChatRoomMakeTest, ThePasswordPromptJoinsTheLockedRoomWithTheTypedPassword) {
  auto* prompt = dynamic_cast<UIPasswordWnd*>(Mgr().MakeWindow(kPasswordWnd));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Width(), UIPasswordWnd::kWidth);
  EXPECT_EQ(prompt->PromptText()->GetText(), "M15");
  EXPECT_EQ(GetFocusWindow(), prompt->PasswordEdit());
  EXPECT_EQ(prompt->PasswordEdit()->maskChar, '*');
  prompt->SendMsg(nullptr, UIPasswordWnd::kMsgSetRoom, 4242);
  Type("letmein-please");
  // Enter as the window procedure hands it to the focused edit.
  prompt->PasswordEdit()->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
  Settle();
  ASSERT_EQ(Sent(0x00D9).size(), 1u);
  Bytes join(14, 0);
  support::PutU16(join, 0, 0x00D9);
  Put32(join, 2, 4242);
  const std::string typed = "letmein-";  // the field keeps 8 bytes
  std::copy(typed.begin(), typed.end(), join.begin() + 6);
  EXPECT_EQ(Sent(0x00D9)[0], join);
  EXPECT_EQ(Mgr().GetWindow(kPasswordWnd), nullptr);
}

TEST_F(ChatRoomMakeTest, ThePasswordPromptsOkButtonSendsTheRoomItWasGiven) {
  auto* prompt = dynamic_cast<UIPasswordWnd*>(Mgr().MakeWindow(kPasswordWnd));
  ASSERT_NE(prompt, nullptr);
  prompt->SendMsg(nullptr, UIPasswordWnd::kMsgSetRoom, 7);
  Type("abcd");
  ClickOn(ChildById(prompt, kIdOk));
  Settle();
  ASSERT_EQ(Sent(0x00D9).size(), 1u);
  const Bytes join = Sent(0x00D9)[0];
  ASSERT_EQ(join.size(), 14u);
  EXPECT_EQ(join[2], 7);
  EXPECT_EQ(std::string(join.begin() + 6, join.begin() + 10), "abcd");
  EXPECT_EQ(join[10], 0);
}

}  // namespace
