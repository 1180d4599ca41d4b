// The memorial dungeon window: opened and refreshed by the memorial packets through the loop, its
// buttons (hide, leave the queue through the connection), and its place kept on the screen.
#include <cstring>
#include <string>

#include "SkillWindowTest.h"
#include "net/VelConnection.h"
#include "support/ScriptedPeer.h"
#include "support/net/DialPeer.h"
#include "wnd/UIMemorialDunWnd.h"

namespace {

class MemorialTest : public SkillWindowTest {
 protected:
  static Bytes Queue(const std::string& name, int place) {
    Bytes p = Packet(0x02CB, 65);
    PutText(p, 2, name);
    support::PutU16(p, 63, static_cast<std::uint16_t>(place));
    return p;
  }
  static Bytes Info(std::uint32_t time1, std::uint32_t time2) {
    Bytes p = Packet(0x02CD, 71);
    PutText(p, 2, "Cave");
    Put32(p, 63, time1);
    Put32(p, 67, time2);
    return p;
  }
};

TEST_F(MemorialTest, QueuePacketsOpenTheWindowAndItsCloseButtonOnlyHidesIt) {
  Open(true);
  FeedAndPass(Queue("Sealed Shrine", 7));
  UIWindow* w = UIWindowMgr::GetInstance()->GetWindow(kMemorialDunWnd);
  ASSERT_NE(dynamic_cast<UIMemorialDunWnd*>(w), nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(g_clientState.m_memorialQueuePosition, 7);
  // Enter presses no button while waiting (OK is out of sight).
  w->SendMsg(nullptr, kWndMsgEnter);
  EXPECT_NE(UIWindowMgr::GetInstance()->GetWindow(kMemorialDunWnd), nullptr);
  ClickAt(w, w->Width() - 14 + 3, 3 + 3);  // the close button
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(UIWindowMgr::GetInstance()->GetWindow(kMemorialDunWnd), w);
}

TEST_F(MemorialTest, AMoveOffTheScreenSnapsBackAndIsRemembered) {
  Open(true);
  FeedAndPass(Info(1000, 2000));
  UIWindow* w = UIWindowMgr::GetInstance()->GetWindow(kMemorialDunWnd);
  ASSERT_NE(w, nullptr);
  w->Move(1024 - 100, 700);
  EXPECT_EQ(w->X(), 0);
  EXPECT_EQ(w->Y(), UIMemorialDunWnd::kOffScreenY);
  const WindowInfoRecord* at = UIWindowMgr::GetInstance()->InfoStore().Find(kMemorialRecord);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->x, 0);
  EXPECT_EQ(at->y, UIMemorialDunWnd::kOffScreenY);
}

// Dragged by its title strip past the left and top edges, or sent to its fallback row on a screen too
// short for it, the window stays whole on the screen, and that place is the one remembered.
TEST_F(MemorialTest, ADragOrAShortScreenKeepsItOnTheScreen) {
  Open(true);
  FeedAndPass(Info(1000, 2000));
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* w = mgr->GetWindow(kMemorialDunWnd);
  ASSERT_NE(w, nullptr);
  const int screenW = mgr->ScreenWidth(), screenH = mgr->ScreenHeight();
  struct Case {
    const char* what;
    int screenW, screenH;
    int grabX, grabY;  // the press, in the window
    int toX, toY;      // where the pointer is let go, on the screen
    int x, y;          // where the window ends
  } cases[] = {
      {"dragged off the left edge", screenW, screenH, 150, 8, 0, 200, 0, 192},
      {"dragged off the top edge", screenW, screenH, 20, 12, 100, 0, 80, 0},
      {"dragged inside", screenW, screenH, 20, 8, 320, 108, 300, 100},
      {"past the bottom of a short screen", 640, 400, 20, 8, 120, 399, 100, 400 - 150},
      {"let go beyond the client area's top-left corner", screenW, screenH, 40, 5, -300, -300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mgr->SetScreenSize(c.screenW, c.screenH);
    w->Move(100, 100);
    ASSERT_EQ(w->X(), 100);
    int sx = 0, sy = 0;
    At(w, c.grabX, c.grabY, sx, sy);
    mouse.Press(sx, sy);
    Process();
    mouse.Move(c.toX, c.toY);
    Process();
    mouse.Release(c.toX, c.toY);
    Process();
    EXPECT_EQ(w->X(), c.x);
    EXPECT_EQ(w->Y(), c.y);
    const WindowInfoRecord* at = mgr->InfoStore().Find(kMemorialRecord);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->x, c.x);
    EXPECT_EQ(at->y, c.y);
  }
  mgr->SetScreenSize(screenW, screenH);
}

TEST_F(MemorialTest, LeavingSendsTheCommandOfTheStateThroughTheConnection) {
  support::ScriptedPeer peer;
  ASSERT_TRUE(support::DialVelConnection(peer));
  Open(true);
  struct Case {
    Bytes packet;
    std::uint8_t command;  // 0xFF: nothing is sent
  } const cases[] = {{Queue("Cave", 3), 0}, {Info(1000, 5000), 1}, {Info(1000, 0), 0xFF}};
  for (const Case& c : cases) {
    FeedAndPass(c.packet);
    UIWindow* w = UIWindowMgr::GetInstance()->MakeWindow(kMemorialDunWnd);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, kWndMsgNotice, UIMemorialDunWnd::kIdLeave);
    CVelConnection::GetInstance()->Poll();
    if (c.command == 0xFF) {
      EXPECT_TRUE(peer.ReadAvailable(30).empty());
    } else {
      Bytes out;
      ASSERT_TRUE(peer.ReadExactly(6, &out));
      EXPECT_EQ(out, (Bytes{0xCF, 0x02, c.command, 0, 0, 0}));
    }
  }
  CVelConnection::GetInstance()->Disconnect();
}

}  // namespace
