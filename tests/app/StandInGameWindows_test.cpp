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
  const Case cases[] = {{kSeekPartyWnd, "windows of group B (164)"},
                        {kMessengerGroupWnd, "windows of group C (34)"}};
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

// The stall windows list the client state's stall list they show, and the buy list goes into the chat from
// the set-up window.
TEST_F(StandInGameWindows, TheListWindowsShowTheirLines) {
  g_clientState.ClearVendingShopList();
  InventoryItem item;
  item.Clear();
  item.index = 3;
  item.count = 2;
  item.price = item.price2 = 1500;
  item.identified = 1;
  item.refine = 5;
  g_clientState.AddVendingShopItem(item);
  item.index = 4;
  item.count = 30;
  item.price = item.price2 = 40;
  g_clientState.AddVendingShopItem(item);
  mgr_->MakeWindow(kMerchantItemShopWnd);
  const std::vector<std::string> shop = Drawn(kMerchantItemShopWnd);
  EXPECT_TRUE(Holds(shop, "x2  1,500 z"));
  EXPECT_TRUE(Holds(shop, "x30  40 z"));

  item.count = 20000;
  item.price = item.price2 = 123456789;
  g_clientState.ClearShopMakeList();
  g_clientState.AddShopMakeItem(item, true);
  std::vector<std::string> chat;
  struct ChatKeeper : CStandInWindowMgrLink {
    explicit ChatKeeper(std::vector<std::string>& lines) : lines_(lines) {}
    void AddChatLine(const char* text, std::uint32_t colour, int) override {
      lines_.push_back(std::string(text) + " " + std::to_string(colour));
    }
    std::vector<std::string>& lines_;
  } keeper(chat);
  SetWindowMgrLink(&keeper);
  StandInGroupCWindows().PrintBuyList();
  SetWindowMgrLink(&link_);
  g_clientState.ClearShopMakeList();
  g_clientState.ClearVendingShopList();
  ASSERT_EQ(chat.size(), 2u);
  EXPECT_EQ(chat[0], "======================  BUY LIST  ====================== " + std::to_string(0x96FFFF));
  EXPECT_NE(chat[1].find("9,999 ea, 99,990,000 z"), std::string::npos) << chat[1];
}

// The windows the window packets open list what they are sent: texts where the message carries one,
// numbers otherwise.
TEST_F(StandInGameWindows, TheWindowPacketsWindowsListWhatTheyAreSent) {
  TraceCatcher trace;
  const std::string book = "Tova's Diary";
  mgr_->MakeWindow(kBookWnd);
  WindowMgrLink().SendToWindow(kBookWnd, 94, reinterpret_cast<std::intptr_t>(book.c_str()));
  EXPECT_TRUE(Holds(Drawn(kBookWnd), "Tova's Diary"));
  EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), std::string("stand-in: book window (106)")),
            1);
  mgr_->MakeWindow(kCollectionSystemWnd);
  WindowMgrLink().SendToWindow(kCollectionSystemWnd, 80, 1, 7);
  EXPECT_TRUE(Holds(Drawn(kCollectionSystemWnd), "message 80: 1, 7"));
}

}  // namespace
