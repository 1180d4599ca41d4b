// Lines typed into the chat room window's input and sent with Enter, through the window manager's key
// path, reaching the running game mode: commands with arguments go out with the arguments typed, a
// plain line goes to the normal chat.
#include <string>
#include <vector>

#include "ChatRoomWindowsTest.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "ui/UIChatEditCtrl.h"
#include "ui/UiState.h"
#include "wnd/UIChatRoomWnd.h"

namespace {

// A request of a fixed length: the id, then the fields written at their offsets.
Bytes RoomLineRequest(int id, std::size_t length, std::size_t textAt, const std::string& text) {
  Bytes b(length, 0);
  support::PutU16(b, 0, static_cast<std::uint16_t>(id));
  std::copy(text.begin(), text.end(), b.begin() + static_cast<std::ptrdiff_t>(textAt));
  return b;
}

class ChatRoomTypedLines : public ChatRoomWindowsTest {
 protected:
  ChatRoomTypedLines() {
    g_clientState.BuildChatCommandTable();
    UIChatRoomWnd::Register();
    room = dynamic_cast<UIChatRoomWnd*>(Mgr().MakeWindow(kChatRoomWnd));
  }
  // Enter as the window procedure hands it on: the window manager's keys first, then the focused edit.
  void Enter() {
    if (Key(plat::kVkReturn)) return;
    if (UIWindow* focus = GetFocusWindow()) focus->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
  }
  UIChatRoomWnd* room = nullptr;
};

TEST_F(ChatRoomTypedLines, CommandsGoOutWithTheArgumentsTyped) {
  ASSERT_NE(room, nullptr);
  Bytes mapMove = RoomLineRequest(0x0140, 22, 2, "prontera");
  support::PutU16(mapMove, 18, 150);
  support::PutU16(mapMove, 20, 160);
  Bytes allow = RoomLineRequest(0x00CF, 27, 2, "Bob");
  allow[26] = 1;
  const std::string said = "Hero : hello there";
  Bytes chat = {0x8C, 0x00, static_cast<std::uint8_t>(said.size() + 5), 0x00};
  chat.insert(chat.end(), said.begin(), said.end());
  chat.push_back(0);
  struct Case {
    const char* line;
    int id;
    Bytes sent;
  };
  const std::vector<Case> cases = {
      {"/invite Bob", 0x02C4, RoomLineRequest(0x02C4, 26, 2, "Bob")},
      {"/ex Bob", 0x00CF, RoomLineRequest(0x00CF, 27, 2, "Bob")},
      {"/in Bob", 0x00CF, allow},
      {"/mm prontera 150 160", 0x0140, mapMove},
      {"hello there", 0x008C, chat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    connection.sent.clear();
    ASSERT_EQ(GetFocusWindow(), room->Edit());
    Type(c.line);
    Enter();
    EXPECT_EQ(room->Edit()->GetText(), "");
    EXPECT_EQ(Sent(c.id), std::vector<Bytes>{c.sent});
  }
}

}  // namespace
