// Lifetimes: closing by id and by pointer, StoreInfo before every destruction, destruction at the next
// mouse pass, every pointer the manager keeps dropped at once, handlers that open and close windows
// during a pass, and windows that go by other paths.
#include <algorithm>

#include "UiMgrTest.h"
#include "ui/UIWindow.h"

namespace {

using Lines = std::vector<std::string>;

bool Listed(const UIWindow* w) {
  const std::vector<UIWindow*>& list = UIWindowMgr::GetInstance()->Windows();
  return std::find(list.begin(), list.end(), w) != list.end();
}

class Lifetime : public UiMgrTest {};

TEST_F(Lifetime, DeleteWindowStoresQueuesAndDestroysAtTheNextMousePass) {
  JournalWindow* w = Make(kStatusWnd);
  ASSERT_NE(w, nullptr);
  Take();
  EXPECT_TRUE(mgr->DeleteWindow(kStatusWnd));
  EXPECT_EQ(Take(), Lines{"11 store"}) << "StoreInfo first, the window still alive";
  EXPECT_EQ(mgr->GetWindow(kStatusWnd), nullptr);
  EXPECT_EQ(mgr->GetMemberPointer(kStatusWnd), nullptr);
  EXPECT_FALSE(Listed(w));
  EXPECT_TRUE(mgr->IsQueued(w));
  EXPECT_FALSE(mgr->DeleteWindow(kStatusWnd)) << "nothing open any more";
  EXPECT_FALSE(mgr->DeleteWindow(kItemCollectionWnd)) << "never open";
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (Lines{"11 store", "11 destroyed"}));
  EXPECT_FALSE(mgr->IsQueued(w));
}

TEST_F(Lifetime, DeleteWindowDoesNothingWhileABoxRuns) {
  Make(kItemCollectionWnd);
  FrameStepMode mode;
  bool answer = true;
  mode.step = [&](int) {
    answer = mgr->DeleteWindow(kItemCollectionWnd);
    mgr->SetModalResult(kIdOk);
  };
  auto* box = new JournalWindow(&journal, "box");
  box->Create(100, 50);
  EXPECT_EQ(mgr->RunModalLoop(box), kIdOk);
  EXPECT_FALSE(answer);
  EXPECT_NE(mgr->GetWindow(kItemCollectionWnd), nullptr);
  EXPECT_TRUE(mgr->DeleteWindow(kItemCollectionWnd)) << "once the box is over";
}

TEST_F(Lifetime, PostingAWindowDropsItFromEveryPointerAtOnce) {
  JournalWindow* w = Make(kItemWnd);
  JournalWindow* edit = Child(w, "edit", 5, 5, 50, 15);
  edit->editable = true;
  ASSERT_EQ(mgr->GetMemberPointer(kItemWnd), w);
  mouse.Move(200, 200);  // over the window (made at (0, 120)), not over its child
  mgr->ProcessMouse();
  ASSERT_EQ(mgr->GetHoverWindow(), w);
  SetCaptureWindow(w);
  mgr->SetFocusWindow(edit);
  EXPECT_TRUE(mgr->TextInputOn());
  mgr->PostDestroyWindow(w);
  EXPECT_EQ(mgr->GetCaptureWindow(), nullptr);
  EXPECT_EQ(mgr->GetFocusWindow(), nullptr) << "the focus was in a child of the window";
  EXPECT_EQ(mgr->GetHoverWindow(), nullptr);
  EXPECT_EQ(mgr->GetWindow(kItemWnd), nullptr);
  EXPECT_EQ(mgr->GetMemberPointer(kItemWnd), nullptr);
  EXPECT_FALSE(mgr->TextInputOn());
  EXPECT_EQ(mgr->RecentlyOpened(), std::vector<int>{});
  mgr->ProcessMouse();
  Lines lines = Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "8 destroyed"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "edit destroyed"), lines.end());
}

TEST_F(Lifetime, APostedChildIsHiddenAtOnceAndLeavesItsParentAtTheNextPass) {
  JournalWindow* w = Add("W", 0, 0, 100, 100);
  JournalWindow* c = Child(w, "W.c", 10, 10, 20, 20);
  mgr->SetFocusWindow(c);
  mgr->PostDestroyWindow(c);
  EXPECT_FALSE(c->IsShown());
  EXPECT_EQ(mgr->GetFocusWindow(), nullptr);
  mouse.Press(15, 15);
  mgr->ProcessMouse();  // destroys the child first, then routes: the parent is hit
  Lines lines = Take();
  EXPECT_EQ(lines, (Lines{"W.c store", "W.c destroyed", "W move 15 15", "W press 15 15"}));
  EXPECT_TRUE(w->Children().empty());
}

TEST_F(Lifetime, HandlersOpeningAndClosingWindowsDoNotDisturbThePass) {
  JournalWindow* a = Add("A", 0, 0, 100, 100);
  JournalWindow* b = Add("B", 0, 0, 100, 100);
  JournalWindow* c = Add("C", 0, 0, 100, 100);
  for (JournalWindow* w : {a, b, c}) w->logProcess = true;
  Take();
  RegisterJournalClass(kNoticeConfirmWnd, &journal);
  bool done = false;
  a->logProcess = false;
  // ProcessWindows: A's process closes C and makes window 20.
  struct Opener : JournalWindow {
    using JournalWindow::JournalWindow;
    UIWindow* toClose = nullptr;
    bool* done = nullptr;
    void OnProcess() override {
      JournalWindow::OnProcess();
      if (*done) return;
      *done = true;
      UIWindowMgr::GetInstance()->PostDestroyWindow(toClose);
      static_cast<JournalWindow*>(UIWindowMgr::GetInstance()->MakeWindow(kNoticeConfirmWnd))->logProcess =
          true;
    }
  };
  auto* opener = new Opener(&journal, "O");
  opener->Create(10, 10);
  opener->logProcess = true;
  opener->toClose = c;
  opener->done = &done;
  mgr->AddWindowAtBottom(opener);
  mgr->ProcessWindows();
  EXPECT_EQ(Take(), (Lines{"O process", "B process"}));
  mgr->ProcessWindows();
  EXPECT_EQ(Take(), (Lines{"O process", "B process", "20 process"}));
  // A press handler that closes its own window: the release of the same pass goes nowhere.
  b->onPress = [](JournalWindow& self) { UIWindowMgr::GetInstance()->PostDestroyWindow(&self); };
  b->logMoves = false;
  mgr->BringToTop(b);
  mouse.Press(5, 5);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (Lines{"C store", "C destroyed", "B press 5 5"}));
  EXPECT_FALSE(Listed(b));
  mouse.Release(5, 5);
  mgr->ProcessMouse();
  Lines lines = Take();
  EXPECT_EQ(lines.front(), "B store");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "B destroyed"), lines.end());
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l == "B release 5 5"; }),
      0);
}

TEST_F(Lifetime, AWindowDestroyedByAnotherPathIsForgotten) {
  JournalWindow* w = Make(kStatusWnd);
  mgr->SetFocusWindow(w);
  UIWindow::Destroy(w);
  EXPECT_EQ(mgr->GetWindow(kStatusWnd), nullptr);
  EXPECT_EQ(mgr->GetMemberPointer(kStatusWnd), nullptr);
  EXPECT_EQ(mgr->GetFocusWindow(), nullptr);
  EXPECT_TRUE(mgr->Windows().empty());
  EXPECT_TRUE(mgr->GetWindowIdList().empty());
  // A queued window destroyed by its parent before the pass leaves the queue with it.
  JournalWindow* parent = Add("P", 0, 0, 50, 50);
  JournalWindow* child = Child(parent, "P.c", 1, 1, 5, 5);
  mgr->PostDestroyWindow(child);
  parent->DeleteChildren();
  EXPECT_FALSE(mgr->IsQueued(child));
  mgr->ProcessMouse();  // nothing dangling to destroy
}

TEST_F(Lifetime, DestroyAllAndMapChange) {
  Make(kNewChatWnd);
  Make(kStatusWnd);
  Add("balloon", 0, 0, 8, 8);
  Take();
  mgr->DestroyWindowsForMapChange();
  EXPECT_NE(mgr->GetWindow(kNewChatWnd), nullptr) << "the chat window stays";
  EXPECT_EQ(mgr->GetWindow(kStatusWnd), nullptr);
  EXPECT_EQ(Take(), (Lines{"11 store", "11 destroyed", "balloon store", "balloon destroyed"}));
  mgr->DestroyAllWindows();
  EXPECT_EQ(Take(), (Lines{"1 store", "1 destroyed"}));
  EXPECT_TRUE(mgr->Windows().empty());
  // Called from a handler during a pass, the windows go at the next pass.
  JournalWindow* a = Add("A", 0, 0, 50, 50);
  a->onPress = [](JournalWindow&) { UIWindowMgr::GetInstance()->DestroyAllWindows(); };
  a->logMoves = false;
  mouse.Press(5, 5);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (Lines{"A press 5 5"}));
  EXPECT_TRUE(mgr->Windows().empty());
  mouse.Release(5, 5);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (Lines{"A store", "A destroyed"}));
}

TEST_F(Lifetime, TheManagerOwnsItsWindowsToTheEnd) {
  std::vector<std::string> lines;
  {
    ScopedWindowMgr other;  // a manager of its own (replacing the fixture's)
    auto* w = new JournalWindow(&lines, "last");
    w->Create(10, 10);
    other->AddWindow(w);
    auto* queued = new JournalWindow(&lines, "queued");
    queued->Create(10, 10);
    other->AddWindow(queued);
    other->PostDestroyWindow(queued);
  }
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"last destroyed", "queued destroyed"}));
  UIWindowMgr::CreateInstance();  // the fixture's own again
  mgr->SetScreenSize(800, 600);
}

}  // namespace
