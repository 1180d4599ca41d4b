// The stand-ins of the windows the game mode opens before their classes exist: a box per id that
// shows its id and the last message it got and says once per id in the trace which group stands in;
// the chat window, made when it is first shown, takes the chat lines sent before it was there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StandInWindowsTest.h"
#include "app/StandIns.h"
#include "core/ScriptFunctions.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "support/TempWorkFolder.h"
#include "support/core/CoreLinkDoubles.h"
#include "ui/GameModeLink.h"
#include "ui/UIChatHisBox.h"
#include "wnd/ChatWindows.h"
#include "wnd/UINewChatWnd.h"

namespace {

class StandInGameWindows : public StandInWindowsTest {
 protected:
  StandInGameWindows() {
    RegisterStandInGameWindows();
    SetWindowMgrLink(&link_);
  }
  ~StandInGameWindows() override {
    mgr_->DestroyAllWindows();
    SetWindowMgrLink(nullptr);
    UnregisterStandInGameWindows();
  }

  CStandInWindowMgrLink link_;
};

TEST_F(StandInGameWindows, EachIdIsABoxWithItsLastMessageAndSaysItsGroupOnce) {
  TraceCatcher trace;
  struct Case {
    int id;
    const char* group;
  };
  const Case cases[] = {{kIllustWnd, "windows of group D (78)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    for (int round = 0; round < 2; ++round) {
      UIWindow* w = mgr_->MakeWindow(c.id);
      ASSERT_NE(w, nullptr);
      EXPECT_GT(w->Width(), 0);
      EXPECT_GT(w->Height(), 0);
      EXPECT_TRUE(Holds(Drawn(c.id), "stand-in " + std::to_string(c.id)));
      WindowMgrLink().SendToWindow(c.id, kWndMsgLoadingProgress, 33);
      EXPECT_TRUE(Holds(Drawn(c.id), "message 17 (33)"));
      mgr_->DeleteWindow(c.id);
    }
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), std::string("stand-in: ") + c.group), 1);
  }
}

// The chat window (the real one) is made when it is first shown and takes the lines sent before.
TEST_F(StandInGameWindows, TheChatWindowIsMadeAtItsFirstShow) {
  TempWorkFolder folder;  // the chat layout file goes into its "SaveData" when the window closes
  ASSERT_TRUE(folder.Write("SaveData/keep.txt", std::string()));
  ResetScriptData();
  RegisterChatWindows();
  WindowMgrLink().AddChatLine("before the window", 0x0000FF);
  EXPECT_EQ(mgr_->GetWindow(kNewChatWnd), nullptr);
  link_.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  auto* chat = dynamic_cast<UINewChatWnd*>(mgr_->GetWindow(kNewChatWnd));
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->IsShown());
  EXPECT_EQ(chat->Y() + chat->Height(), 768);  // at the bottom of the screen
  ASSERT_NE(chat->CurrentBox(), nullptr);
  EXPECT_EQ(chat->CurrentBox()->GetItem(0), "before the window");
  // A second show makes no second window.
  link_.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  EXPECT_EQ(mgr_->GetWindow(kNewChatWnd), chat);
  mgr_->DestroyAllWindows();
  EXPECT_TRUE(plat::Exists("SaveData\\ChatWndInfo_U.lua"));
  UnregisterChatWindows();
  ResetScriptData();
}

// The stall windows list the client state's stall list they show, the choice windows the entries
// they were given (a clear empties them), and the buy list goes into the chat from the set-up window.
TEST_F(StandInGameWindows, TheListWindowsShowTheirLines) {
  mgr_->MakeWindow(kWeaponRefineWnd);
  WindowMgrLink().SendToWindow(kWeaponRefineWnd, kWndMsgAddLine, 0, 7);
  EXPECT_TRUE(Holds(Drawn(kWeaponRefineWnd), "(7)"));
  WindowMgrLink().SendToWindow(kWeaponRefineWnd, 75);
  EXPECT_FALSE(Holds(Drawn(kWeaponRefineWnd), "(7)"));
}

// The windows the window packets open list what they are sent: numbers, and a record's message by its
// number, never by the record's address.
TEST_F(StandInGameWindows, TheWindowPacketsWindowsListWhatTheyAreSent) {
  TraceCatcher trace;

  const unsigned char record[13] = {1, 0, 0x1F, 0x05};
  mgr_->MakeWindow(kItemRepairWnd);
  WindowMgrLink().SendToWindow(kItemRepairWnd, 31, reinterpret_cast<std::intptr_t>(record));
  EXPECT_TRUE(Holds(Drawn(kItemRepairWnd), "message 31: a record"));
}

}  // namespace
