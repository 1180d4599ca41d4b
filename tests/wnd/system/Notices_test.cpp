// The windows that inform and ask little back: the wait window's text, its hidden cancel and the
// time-out's message that shows it; the loading window's percentages and pictures; the notice
// confirmation's answers; the tooltip box; the item notice's text, width, time-out and pass-through;
// the level-up and quest icons opening their windows.
#include "SystemWindowsTest.h"
#include "core/ClientInfo.h"
#include "core/LoginModeMessages.h"
#include "core/MsgStringTable.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "state/InventoryItem.h"
#include "ui/UIBarGraph.h"
#include "ui/UIBitmapButton.h"
#include "ui/UITextViewer.h"
#include "ui/UiResources.h"
#include "ui/WindowMgrCoreLink.h"
#include "wnd/UILoadingWnd.h"
#include "wnd/UINoticeConfirmWnd.h"
#include "wnd/UINotifyItemObtainWnd.h"
#include "wnd/UINotifyLevelUpWnd.h"
#include "wnd/UINotifyQuestWnd.h"
#include "wnd/UIToolTipWnd.h"
#include "wnd/UIWaitWnd.h"
#include "wnd/WndGlobals.h"

namespace {

using NoticesTest = SystemWindowsTest;

std::string Joined(const UITextViewer* viewer) {
  std::string out;
  for (int i = 0; i < viewer->GetCount(); ++i) out += viewer->GetItem(i) + "|";
  return out;
}

TEST_F(NoticesTest, WaitWindowCancelShowsOnlyAfterTheTimeOutMessage) {
  UseMode(kModeLogin);
  UIWaitWnd* first = Make<UIWaitWnd>(kWaitWnd);
  UIWaitWnd* second = Make<UIWaitWnd>(kWaitWnd);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first) << "a new window on every request";
  EXPECT_EQ(Mgr().Windows().back(), second) << "the second stands on top";
  EXPECT_EQ(Joined(second->Viewer()), "M121|");
  // As the login mode sends it: to the newest wait window.
  Mgr().GetWindow(kWaitWnd)->SendMsg(nullptr, kWndMsgWaitText, SysV("Connecting to the server"));
  EXPECT_EQ(Joined(second->Viewer()), "Connecting to the server|") << "the text is replaced";

  // The cancel button lies behind the text at first: a click there reaches the text, Enter nothing.
  UIBitmapButton* cancel = second->CancelButton();
  ClickOn(cancel);
  Key(plat::kVkReturn);
  EXPECT_TRUE(Mode().messages.empty());

  // The login mode's slow-answer time-out (message 88) moves it along the bottom edge.
  second->SendMsg(nullptr, kWndMsgShowExtraButton);
  EXPECT_EQ(cancel->X(), (280 - cancel->Width()) / 2);
  EXPECT_EQ(cancel->Y(), 120 - cancel->Height() - UIWaitWnd::kButtonBottomGap);
  ClickOn(cancel);
  EXPECT_EQ(Mode().Ids(), std::vector<int>({kLoginMsgLoginTimeOut}));
  // The one below answers the same once its button shows.
  first->SendMsg(nullptr, kWndMsgShowExtraButton);
  Mgr().BringToTop(first);
  ClickOn(first->CancelButton());
  EXPECT_EQ(Mode().Ids(), std::vector<int>({kLoginMsgLoginTimeOut, kLoginMsgLoginTimeOut}));
}

TEST_F(NoticesTest, LoadingWindowTakesThePercentagesOfAMapLoad) {
  CWindowMgrCoreLink link;
  SetWindowMgrLink(&link);
  UILoadingWnd* w = Make<UILoadingWnd>(kLoadingWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->X(), kScreenW / 2 - 100);
  EXPECT_EQ(w->Y(), kScreenH / 2 + 160);
  EXPECT_EQ(w->ProgressBar()->Progress(), 0);
  const struct { int sent, shown; } cases[] = {{33, 33}, {100, 100}, {250, 100}, {-7, 0}};
  for (const auto& c : cases) {
    WindowMgrLink().ShowLoadingPercent(c.sent);
    EXPECT_EQ(w->ProgressBar()->Progress(), c.shown) << c.sent;
  }
  EXPECT_EQ(Mgr().MakeWindow(kLoadingWnd), w) << "an open loading window is reused";
  SetWindowMgrLink(nullptr);
}

TEST_F(NoticesTest, LoadingPicturesComeInTurnWithTheFixedOneBetweenRounds) {
  ScopedValue<std::vector<std::string>> pictures(ClientInfo().loadingImages,
                                                 {UiPath("a.jpg"), UiPath("b.jpg"), UiPath("c.jpg")});
  ScopedValue<std::int32_t> turn(LoadingPictureTurn, 0);
  const std::string fixed = UiPath("loading00.jpg");
  const std::vector<std::string> expected = {UiPath("a.jpg"), UiPath("b.jpg"), UiPath("c.jpg"), fixed,
                                             UiPath("a.jpg")};
  for (const std::string& e : expected) EXPECT_EQ(UILoadingWnd::ChooseLoadingPicture(), e);
  {
    // The chat command's random pictures: one of the list, or the fixed one without a list.
    ScopedValue<std::int32_t> random(LoadingScreenFlag, 1);
    const std::string chosen = UILoadingWnd::ChooseLoadingPicture();
    EXPECT_TRUE(chosen == expected[0] || chosen == expected[1] || chosen == expected[2]) << chosen;
    ClientInfo().loadingImages.clear();
    EXPECT_EQ(UILoadingWnd::ChooseLoadingPicture(), fixed);
  }
  // A picture that loads becomes the wallpaper while the window exists.
  ClientInfo().loadingImages = {UiPath("win_msgbox.bmp")};
  LoadingPictureTurn = 0;
  ASSERT_NE(Mgr().MakeWindow(kLoadingWnd), nullptr);
  EXPECT_TRUE(Mgr().HasWallpaper());
}

TEST_F(NoticesTest, NoticeConfirmationAnswersItsMessageOrQuits) {
  UseMode(kModeLogin);
  UINoticeConfirmWnd* w = Make<UINoticeConfirmWnd>(kNoticeConfirmWnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->AnswerMessage(), UINoticeConfirmWnd::kDefaultAnswer);
  EXPECT_EQ(Joined(w->Viewer()), "M0|");
  w->SendMsg(nullptr, kWndMsgSetAnswer, kLoginMsgNoticeClosed);
  Key(plat::kVkReturn);
  ASSERT_EQ(Mode().Ids(), std::vector<int>({kLoginMsgNoticeClosed}));
  EXPECT_EQ(Mode().messages[0].v1, 0) << "without values";

  ClickOn(ChildById(w, kIdCancel));
  EXPECT_EQ(Mode().Ids(), std::vector<int>({kLoginMsgNoticeClosed, kModeMsgQuit})) << "no question first";
  EXPECT_EQ(Mgr().GetWindow(kNoticeConfirmWnd), w) << "the mode closes it";
}

TEST_F(NoticesTest, NoticeClosedByEscapeBeforeAnAnswerGoesOnAsItsOk) {
  UseMode(kModeLogin);
  UIWindow* w = Mgr().MakeWindow(kNoticeConfirmWnd);
  w->SendMsg(nullptr, kWndMsgSetAnswer, kLoginMsgNoticeClosed);
  Key(plat::kVkEscape);
  EXPECT_EQ(Mgr().GetWindow(kNoticeConfirmWnd), nullptr);
  EXPECT_EQ(Mode().Ids(), std::vector<int>({kLoginMsgNoticeClosed}));
  // Answered, it closes without a second answer.
  Flush();
  UIWindow* again = Mgr().MakeWindow(kNoticeConfirmWnd);
  again->SendMsg(nullptr, kWndMsgSetAnswer, kLoginMsgNoticeClosed);
  ClickOn(ChildById(again, kIdOk));
  Key(plat::kVkEscape);
  EXPECT_EQ(Mode().Ids(), std::vector<int>({kLoginMsgNoticeClosed, kLoginMsgNoticeClosed}));
}

TEST_F(NoticesTest, TooltipBoxGoesOnEitherButton) {
  for (int button : {kIdOk, kIdCancel}) {
    auto* w = Make<UIToolTipWnd>(kToolTipWnd);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->List()->GetCount(), 2);
    ClickOn(ChildById(w, button));
    EXPECT_TRUE(Mgr().IsQueued(w)) << button;
    Flush();
  }
  EXPECT_TRUE(Mode().messages.empty());
}

TEST_F(NoticesTest, ItemNoticeWidthFollowsItsText) {
  const struct { int text, width; } cases[] = {{60, 140}, {2, 56}, {3, 84}, {0, 56}};
  for (const auto& c : cases) EXPECT_EQ(UINotifyItemObtainWnd::WidthForText(c.text), c.width) << c.text;
}

TEST_F(NoticesTest, ItemNoticeShowsZenyAndItemsAndGoesAfterFiveQuietSeconds) {
  auto* w = Make<UINotifyItemObtainWnd>(kNotifyItemObtainWnd);
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgNotice, 1, 1234567, 0);
  EXPECT_EQ(w->NoticeText(), "1,234,567 zeny");
  EXPECT_TRUE(w->ItemIdText().empty());
  EXPECT_EQ(w->Width(),
            UINotifyItemObtainWnd::WidthForText(UIWindow::GetTextWidth("1,234,567 zeny", 0, 0, 12)));
  EXPECT_TRUE(Holds(Drawn(w), "1,234,567 zeny"));

  // An item, as the obtained-item packet sends it: identified flag, count and id text, the record.
  InventoryItem item;
  item.Clear();
  item.SetItemId(kSysPotionId);
  item.identified = 1;
  clock_.Advance(4000);
  w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgIdentified, 1);
  w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgNotice, 0, 3, SysV(item.itemId.c_str()));
  w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgItem, SysV(&item));
  EXPECT_EQ(w->NoticeText(), item.GetDisplayName() + " 3 ea");
  EXPECT_EQ(w->ItemIdText(), std::to_string(kSysPotionId));
  // The name as its runs, then the count as a run of its own.
  const std::vector<std::string> drawn = Drawn(w);
  EXPECT_TRUE(Holds(drawn, item.GetDisplayName()));
  EXPECT_TRUE(Holds(drawn, " x3"));

  // A crafted item whose maker's name is not known yet: the "no name" run, and the notice is drawn
  // again when the name arrives.
  InventoryItem crafted = item;
  crafted.card[0] = kCardNamedItem;
  crafted.card[2] = 77;
  w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgItem, SysV(&crafted));
  const std::size_t remembered = Mgr().RememberedPointerCount();
  // (Wider than the notice, the line is drawn a character at a time.)
  std::string line;
  for (const std::string& piece : Drawn(w)) line += piece;
  EXPECT_NE(line.find(GetMessageText(581)), std::string::npos) << line;
  EXPECT_GT(Mgr().RememberedPointerCount(), remembered);

  // 5 s after the last change, not after the first.
  clock_.Advance(4000);
  Mgr().ProcessWindows();
  EXPECT_EQ(Mgr().GetWindow(kNotifyItemObtainWnd), w);
  clock_.Advance(1001);
  Mgr().ProcessWindows();
  EXPECT_EQ(Mgr().GetWindow(kNotifyItemObtainWnd), nullptr);
}

TEST_F(NoticesTest, ItemNoticeLetsClicksThrough) {
  RegisterJournalClass(kEquipWnd, &journal_);
  UIWindow* below = Mgr().MakeWindow(kEquipWnd);
  ASSERT_NE(below, nullptr);
  UIWindow* notice = Mgr().MakeWindow(kNotifyItemObtainWnd);
  below->Move(notice->X(), notice->Y());
  Mgr().BringToTop(notice);
  journal_.clear();
  ClickAt(notice, 20, 10);
  EXPECT_TRUE(Holds(journal_, "press")) << "the window under the notice got the click";
  UnregisterWindowClass(kEquipWnd);
  Mgr().DeleteWindow(kEquipWnd);
}

// The icons open their windows on a click through the manager and stay; a rolled-up equipment window
// is unrolled first, and whatever opens comes to the top.
TEST_F(NoticesTest, LevelAndQuestIconsOpenTheirWindows) {
  for (int id : {kEquipWnd, kNewSkillListWnd, kQuestWnd}) RegisterJournalClass(id, &journal_);
  struct Case {
    int icon, opened, x, y;
  } cases[] = {{kNotifyLevelUpWnd, kEquipWnd, kScreenW - 43, kScreenH - 43},
               {kNotifyJobLevelUpWnd, kNewSkillListWnd, 0, kScreenH - 43},
               {kNotifyQuestWnd, kQuestWnd, kScreenW - 43, kScreenH - 43}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    UIWindow* icon = Mgr().MakeWindow(c.icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->X(), c.x);
    EXPECT_EQ(icon->Y(), c.y);
    EXPECT_EQ(icon->Width(), 43);
    ClickAt(icon, 20, 20);
    UIWindow* opened = Mgr().GetWindow(c.opened);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(Mgr().Windows().back(), opened);
    EXPECT_EQ(Mgr().GetWindow(c.icon), icon) << "the icon stays";
    Mgr().DeleteWindow(c.opened);
    Flush();
  }
  // The quest icon stands over the level-up icon; without it, the level-up icon unrolls an equipment
  // window rolled up to its title bar first.
  Mgr().DeleteWindow(kNotifyQuestWnd);
  Flush();
  UIWindow* equip = Mgr().MakeWindow(kEquipWnd);
  equip->Resize(280, 17);
  journal_.clear();
  ClickAt(Mgr().GetWindow(kNotifyLevelUpWnd), 20, 20);
  EXPECT_TRUE(Holds(journal_, "msg 6 187")) << journal_.size();
  EXPECT_EQ(Mgr().Windows().back(), equip);
  for (int id : {kEquipWnd, kNewSkillListWnd, kQuestWnd}) {
    Mgr().DeleteWindow(id);
    UnregisterWindowClass(id);
  }
}

}  // namespace
