// The stand-ins of the windows the game mode opens before their classes exist: a box per id that
// shows its id and the last message it got, says once per id in the trace which group stands in, and
// the chat window's box, made when the chat window is first shown, lists the chat lines (those sent
// before it was there too) in their colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StandInWindowsTest.h"
#include "app/StandIns.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "support/core/CoreLinkDoubles.h"
#include "ui/GameModeLink.h"
#include "ui/UIEditCtrl.h"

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
  const Case cases[] = {{kBasicInfoWnd, "windows of group A (0)"},
                        {kZCashCallWnd, "windows of group A (190)"},
                        {kJoinGuildAcceptWnd, "windows of group A (70)"},
                        {kQuikSlotWnd, "windows of group B (159)"},
                        {kLoadingWnd, "loading window (7)"}};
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

TEST_F(StandInGameWindows, TheChatWindowIsMadeAtItsFirstShowAndListsTheLines) {
  WindowMgrLink().AddChatLine("before the window", 0x0000FF);
  EXPECT_EQ(mgr_->GetWindow(kNewChatWnd), nullptr);
  link_.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  UIWindow* chat = mgr_->GetWindow(kNewChatWnd);
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->IsShown());
  EXPECT_EQ(chat->Y() + chat->Height(), 768);  // at the bottom of the screen
  WindowMgrLink().AddChatLine("Welcome", 0xFFE6E6);
  const std::vector<std::string> drawn = Drawn(kNewChatWnd);
  EXPECT_TRUE(Holds(drawn, "before the window"));
  EXPECT_TRUE(Holds(drawn, "Welcome"));
  // Only the last five lines stay.
  for (int i = 0; i < 6; ++i) WindowMgrLink().AddChatLine(("line " + std::to_string(i)).c_str(), 0);
  const std::vector<std::string> later = Drawn(kNewChatWnd);
  EXPECT_FALSE(Holds(later, "Welcome"));
  EXPECT_TRUE(Holds(later, "line 5"));
  // A second show makes no second window.
  link_.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  EXPECT_EQ(mgr_->GetWindow(kNewChatWnd), chat);
}

// A game mode that keeps the chat commands it is sent and the pending chat text of each.
class CommandKeeper : public IGameModeLink {
 public:
  CommandKeeper() { SetGameModeLink(this); }
  ~CommandKeeper() override { SetGameModeLink(nullptr); }
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t, std::int64_t, std::int64_t) override {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    got.push_back(std::to_string(message) + " " + std::to_string(v1) + " " + (mgr ? mgr->GetChatText() : ""));
    return 0;
  }
  std::vector<std::string> got;
};

TEST_F(StandInGameWindows, EnterInTheChatWindowsInputLineRunsTheTypedLine) {
  CommandKeeper game;
  link_.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  UIWindow* chat = mgr_->GetWindow(kNewChatWnd);
  ASSERT_NE(chat, nullptr);
  UIEditCtrl* input = nullptr;
  for (UIWindow* child : chat->Children())
    if (auto* edit = dynamic_cast<UIEditCtrl*>(child)) input = edit;
  ASSERT_NE(input, nullptr);
  input->InsertText("hello");
  input->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
  EXPECT_EQ(game.got, std::vector<std::string>{"42 0 hello"});
  EXPECT_EQ(input->GetText(), "");
  input->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn);
  EXPECT_EQ(game.got.size(), 1u) << "an empty line runs nothing";
}

// The stall windows list the client state's stall list they show, the choice windows the entries
// they were given (a clear empties them), and the buy list goes into the chat from the set-up window.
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

  mgr_->MakeWindow(kWeaponRefineWnd);
  WindowMgrLink().SendToWindow(kWeaponRefineWnd, kWndMsgAddLine, 0, 7);
  EXPECT_TRUE(Holds(Drawn(kWeaponRefineWnd), "(7)"));
  WindowMgrLink().SendToWindow(kWeaponRefineWnd, 75);
  EXPECT_FALSE(Holds(Drawn(kWeaponRefineWnd), "(7)"));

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
// numbers otherwise, and a record's message by its number, never by the record's address.
TEST_F(StandInGameWindows, TheWindowPacketsWindowsListWhatTheyAreSent) {
  TraceCatcher trace;
  const std::string prontera = "Prontera", cancel = "cancel";
  mgr_->MakeWindow(kChooseWarpWnd);
  WindowMgrLink().SendToWindow(kChooseWarpWnd, 59, 27);
  WindowMgrLink().SendToWindow(kChooseWarpWnd, 27, reinterpret_cast<std::intptr_t>(prontera.c_str()));
  WindowMgrLink().SendToWindow(kChooseWarpWnd, 27, reinterpret_cast<std::intptr_t>(cancel.c_str()));
  const std::vector<std::string> warp = Drawn(kChooseWarpWnd);
  EXPECT_TRUE(Holds(warp, "message 59: 27, 0"));
  EXPECT_TRUE(Holds(warp, "Prontera"));
  EXPECT_TRUE(Holds(warp, "cancel"));
  EXPECT_EQ(
      std::count(trace.lines.begin(), trace.lines.end(), std::string("stand-in: warp list window (39)")), 1);

  const unsigned char record[13] = {1, 0, 0x1F, 0x05};
  mgr_->MakeWindow(kItemRepairWnd);
  WindowMgrLink().SendToWindow(kItemRepairWnd, 31, reinterpret_cast<std::intptr_t>(record));
  EXPECT_TRUE(Holds(Drawn(kItemRepairWnd), "message 31: a record"));
}

TEST_F(StandInGameWindows, TheMenuShowsItsLinesAndAClickChoosesAnEntry) {
  CommandKeeper game;
  UIWindow* menu = mgr_->MakeWindow(kMenuWnd);
  ASSERT_NE(menu, nullptr);
  const char* lines[] = {"Follow Cora", "Trade", "Whisper"};
  menu->SendMsg(nullptr, kWndMsgAddLine, reinterpret_cast<std::intptr_t>(lines[0]), 0, 0, 0);
  menu->SendMsg(nullptr, kWndMsgAddLine, reinterpret_cast<std::intptr_t>(lines[1]), 0, 0, 0);
  menu->SendMsg(nullptr, 72, 0, 0, 0, 0);  // a separator
  menu->SendMsg(nullptr, kWndMsgAddLine, reinterpret_cast<std::intptr_t>(lines[2]), 0, 0, 0);
  menu->SendMsg(nullptr, kWndMsgMenuFit, 0, 0, 0, 0);
  EXPECT_EQ(menu->Height(), 4 * 14 + 4);
  const std::vector<std::string> drawn = Drawn(kMenuWnd);
  EXPECT_TRUE(Holds(drawn, "Follow Cora"));
  EXPECT_TRUE(Holds(drawn, "Whisper"));
  struct Case {
    int y;
    const char* sent;  // "" for nothing
  } cases[] = {
      {3, "24 0 "}, {2 + 14 + 3, "24 1 "}, {2 + 28 + 3, ""}, {2 + 42 + 3, "24 2 "}, {2 + 56 + 3, ""}};
  for (const Case& c : cases) {
    game.got.clear();
    menu->OnLBtnDown(10, c.y);
    EXPECT_EQ(game.got.empty() ? std::string() : game.got[0], c.sent) << c.y;
  }
}

}  // namespace
