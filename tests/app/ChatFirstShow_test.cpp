// The chat window, made by the window manager when it is first shown, takes the chat lines sent before
// it was there.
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

class ChatFirstShow : public StandInWindowsTest {
 protected:
  ChatFirstShow() { SetWindowMgrLink(&link_); }
  ~ChatFirstShow() override {
    mgr_->DestroyAllWindows();
    SetWindowMgrLink(nullptr);
  }

  CWindowMgrCoreLink link_;
};

// The chat window (the real one) is made when it is first shown and takes the lines sent before.
TEST_F(ChatFirstShow, TheChatWindowIsMadeAtItsFirstShow) {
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

}  // namespace
