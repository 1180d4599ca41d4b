// The chat room window's member list filled by the room packets through the connection and clicked
// with the right button through the window manager's input path: each name shows once however often
// the server sends it, and a right click below the names opens the menu of no member.
#include <string>
#include <vector>

#include "ChatRoomWindowsTest.h"
#include "core/MsgStringTable.h"
#include "ui/UIMemberListBox.h"
#include "wnd/UIChatRoomWnd.h"

namespace {

using Lines = std::vector<std::string>;

class ChatRoomMembers : public ChatRoomWindowsTest {
 protected:
  ChatRoomMembers() { UIChatRoomWnd::Register(); }
  // The answer to the player's own create request: the room opens with the player as its owner.
  UIChatRoomWnd* MakeRoom() {
    Bytes made = Packet(0x00D6, 3);
    made[2] = 0;
    FeedAndPass(made);
    return dynamic_cast<UIChatRoomWnd*>(Mgr().GetWindow(kChatRoomWnd));
  }
  void MemberCame(const std::string& name, int count) {
    Bytes p = Packet(0x00DC, 28);
    support::PutU16(p, 2, static_cast<std::uint16_t>(count));
    PutText(p, 4, name);
    FeedAndPass(p);
  }
  static Lines MemberLines(const UIChatRoomWnd* room) {
    Lines out;
    for (int i = 0; i < room->MemberList()->GetCount(); ++i) out.push_back(room->MemberList()->GetItem(i));
    return out;
  }
  // A right press and release at a point of a window, through the window manager.
  void RightClickAt(const UIWindow* w, int x, int y) {
    int ax = 0, ay = 0;
    w->GetAbsolutePos(ax, ay);
    mouse_.RightPress(ax + x, ay + y);
    windows->ProcessMouse();
    mouse_.RightRelease(ax + x, ay + y);
    windows->ProcessMouse();
    clock.Advance(1000);
  }
  static Lines Menu(const UIChatRoomWnd* room) {
    Lines out;
    for (const MenuEntry& e : room->MenuEntries()) out.push_back(e.text);
    return out;
  }
};

TEST_F(ChatRoomMembers, ANameSentAgainKeepsItsOneLine) {
  UIChatRoomWnd* room = MakeRoom();
  ASSERT_NE(room, nullptr);
  MemberCame("Ann", 2);
  MemberCame("Bee", 3);
  MemberCame("Ann", 3);
  EXPECT_EQ(MemberLines(room), Lines({"Hero", "Ann", "Bee"}));
  EXPECT_EQ(room->Members().size(), 3u);
  // The player's own name sent again keeps one line too.
  MemberCame("Hero", 3);
  EXPECT_EQ(MemberLines(room), Lines({"Hero", "Ann", "Bee"}));
}

TEST_F(ChatRoomMembers, ARightClickBelowTheNamesOpensTheMenuOfNoMember) {
  UIChatRoomWnd* room = MakeRoom();
  ASSERT_NE(room, nullptr);
  MemberCame("Ann", 2);
  const UIMemberListBox* list = room->MemberList();
  const Lines forAnn = {GetMessageText(127), GetMessageText(128), GetMessageText(129), GetMessageText(358),
                        GetMessageText(126)};
  const Lines forNoMember = {GetMessageText(126), GetMessageText(312)};
  struct Case {
    const char* what;
    int y;  // in the member list
    int selected;
    Lines menu;
  };
  const Case cases[] = {
      {"on Ann", 16 + 4, 1, forAnn},
      {"below the names", 16 * 3 + 4, -1, forNoMember},
      {"on Ann again", 16 + 4, 1, forAnn},
      {"at the bottom", list->Height() - 2, -1, forNoMember},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RightClickAt(list, 5, c.y);
    EXPECT_EQ(list->GetSelected(), c.selected);
    EXPECT_EQ(Menu(room), c.menu);
  }
}

}  // namespace
