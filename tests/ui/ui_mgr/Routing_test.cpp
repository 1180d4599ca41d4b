// The mouse pass: which window gets a press, at which point of its own, and what the pass answers, over
// overlapping windows (hidden, not hit-testable, children); capture, double clicks, the right button,
// the wheel, hovering and dropping.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiMgrTest.h"
#include "core/Mouse.h"
#include "ui/ItemDragObject.h"
#include "ui/UIButton.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindow.h"

namespace {

class Routing : public UiMgrTest {
 protected:
  // A at (0, 0), B at (50, 50), C at (100, 20), each 200 x 100, C on top with two overlapping children
  // (the last added wins); over them a window that lets the mouse through and a hidden one.
  void Scene() {
    Add("A", 0, 0, 200, 100);
    Add("B", 50, 50, 200, 100);
    JournalWindow* c = Add("C", 100, 20, 200, 100);
    Child(c, "C.first", 10, 10, 30, 20);
    Child(c, "C.second", 20, 15, 30, 20);
    JournalWindow* through = Add("E", 250, 80, 100, 100);
    through->hitTestable = false;
    JournalWindow* hidden = Add("H", 0, 0, 800, 600);
    hidden->SetShow(false);
    Take();
  }
};

TEST_F(Routing, PressesGoToTheDeepestWindowUnderThePointer) {
  struct Row {
    int x, y;
    const char* line;  // "" when no window takes it
    int result;
  } rows[] = {
      {160, 90, "C press 60 70", 1},       // C alone
      {115, 35, "C.first press 5 5", 1},   // C's first child
      {125, 40, "C.second press 5 5", 1},  // both children: the one added last
      {60, 60, "B press 10 10", 1},        // A and B: B lies over A
      {10, 10, "A press 10 10", 1},
      {260, 90, "C press 160 70", 1},  // through E to C
      {320, 150, "", 2},               // only E: the world gets the click
      {500, 500, "", 0},               // nothing (H is hidden)
  };
  for (const Row& r : rows) {
    Scene();
    mouse.Press(r.x, r.y);
    EXPECT_EQ(mgr->ProcessMouse(), r.result) << r.x << "," << r.y;
    std::vector<std::string> lines = Take();
    std::string press;
    for (const std::string& l : lines)
      if (l.find(" press ") != std::string::npos) press = l;
    EXPECT_EQ(press, r.line) << r.x << "," << r.y;
    mouse.Release(r.x, r.y);
    mgr->ProcessMouse();
    mgr->DestroyAllWindows();
    Take();
  }
}

TEST_F(Routing, APressRaisesItsWindowAndMovesReachTheWindowUnderThePointer) {
  Scene();
  mouse.Move(60, 60);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B move 10 10"}));
  mouse.Press(60, 60);
  mgr->ProcessMouse();
  mouse.Release(60, 60);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B press 10 10", "B release 10 10"}));
  // B is on top now (under the pass-through and the hidden window, which came later but are not hit).
  mouse.Press(150, 60);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B move 100 10", "B press 100 10"}));
  const std::vector<UIWindow*>& list = mgr->Windows();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(static_cast<JournalWindow*>(list.back())->name, "B");
}

TEST_F(Routing, TheCaptureTakesTheMouseOutsideItsWindow) {
  Scene();
  JournalWindow* c = static_cast<JournalWindow*>(mgr->Windows()[2]);
  c->onPress = [](JournalWindow& w) { SetCaptureWindow(&w); };
  mouse.Press(160, 90);
  EXPECT_EQ(mgr->ProcessMouse(), 1);
  mouse.Move(700, 500);  // outside every window
  EXPECT_EQ(mgr->ProcessMouse(), 1) << "the capture has the mouse";
  mouse.Release(10, 10);  // over A
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (std::vector<std::string>{"C move 60 70", "C press 60 70", "C move 600 480",
                                              "C move -90 -10", "C release -90 -10"}));
  ReleaseCaptureWindow();
  mouse.Press(10, 10);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A press 10 10"}));
}

// The window loses the focus in the middle of a drag: the held button is released off the client area,
// so the drag ends where the pointer left it, the capture goes, nothing is clicked or dropped, and moves
// after the focus came back drag nothing.
TEST_F(Routing, FocusLossEndsWhatTheHeldButtonDoes) {
  struct Row {
    const char* what;
    int pressX, pressY;  // screen point of the press; the pointer then moves by (30, 20)
    std::function<void(JournalWindow&)> setUp;
    std::function<bool(JournalWindow&)> stillDragging;
  } rows[] = {
      {"the title strip", 120, 105, [](JournalWindow& w) { w.dragTitle = true; },
       [](JournalWindow& w) { return GetCaptureWindow() == &w; }},
      {"a button", 115, 145,
       [](JournalWindow& w) {
         auto* button = new UIButton;
         button->Create(50, 20);
         w.AddChild(button);
         button->Move(10, 40);
       },
       [](JournalWindow& w) { return static_cast<UIButton*>(w.Children().back())->IsPressed(); }},
      {"a scroll bar's thumb", 155, 135,
       [](JournalWindow& w) {
         auto* bar = new UIScrollBar;
         bar->Create(50, 20, UIScrollBar::kVertical, 126);
         w.AddChild(bar);
         bar->SetRange(20, 5, 25);  // the thumb at 33..52 of the window
       },
       [](JournalWindow& w) { return static_cast<UIScrollBar*>(w.Children().back())->IsDragging(); }},
      {"a resize grip", 285, 235,
       [](JournalWindow& w) {
         auto* grip = new UIResizer;
         grip->Create(16, 16);
         w.AddChild(grip);
         grip->Move(180, 130);
       },
       [](JournalWindow& w) { return static_cast<UIResizer*>(w.Children().back())->IsDragging(); }},
  };
  for (const Row& r : rows) {
    JournalWindow* w = Add("W", 100, 100, 200, 150);
    r.setUp(*w);
    mouse.Press(r.pressX, r.pressY);
    mgr->ProcessMouse();
    mouse.Move(r.pressX + 30, r.pressY + 20);
    mgr->ProcessMouse();
    EXPECT_TRUE(r.stillDragging(*w)) << r.what;
    const int x = w->X(), y = w->Y();
    Take();

    mouse.LoseFocus();
    mgr->ProcessMouse();
    EXPECT_FALSE(r.stillDragging(*w)) << r.what;
    EXPECT_EQ(GetCaptureWindow(), nullptr) << r.what;
    EXPECT_EQ(w->X(), x) << r.what;
    EXPECT_EQ(w->Y(), y) << r.what;
    for (const std::string& line : Take())
      EXPECT_EQ(line.find(" msg "), std::string::npos) << r.what << ": " << line;  // no click, scroll, size

    mouse.RegainFocus(r.pressX + 30, r.pressY + 20);
    mgr->ProcessMouse();
    mouse.Move(r.pressX + 70, r.pressY + 60);
    mgr->ProcessMouse();
    EXPECT_EQ(w->X(), x) << r.what;
    EXPECT_EQ(w->Y(), y) << r.what;
    EXPECT_EQ(w->Width(), 200) << r.what;
    for (const std::string& line : Take())
      EXPECT_EQ(line.find(" msg "), std::string::npos) << r.what << ": " << line;
    mgr->DestroyAllWindows();
    Take();
  }

  // An item dragged over a window is not dropped on it: the drag ends.
  Add("W", 100, 100, 200, 150);
  ItemDragObject item;
  mouse.Press(150, 150);
  mgr->ProcessMouse();
  mgr->SetDragObject(&item);
  mouse.Move(160, 160);
  mgr->ProcessMouse();
  Take();
  mouse.LoseFocus();
  mgr->ProcessMouse();
  EXPECT_EQ(mgr->GetDragObject(), nullptr);
  for (const std::string& line : Take()) EXPECT_EQ(line.find(" drop "), std::string::npos) << line;
}

TEST_F(Routing, DoubleClickRightButtonWheelAndHover) {
  Scene();
  auto* c = static_cast<JournalWindow*>(mgr->Windows()[2]);
  mouse.Press(160, 90);
  mgr->ProcessMouse();
  mouse.Release(160, 90);
  mgr->ProcessMouse();
  clock_.Advance(200);
  mouse.Press(160, 90);  // a second press within 500 ms, no move between
  mgr->ProcessMouse();
  mouse.Release(160, 90);
  mgr->ProcessMouse();
  mouse.RightPress(160, 90);
  mgr->ProcessMouse();
  mouse.RightRelease(160, 90);
  mgr->ProcessMouse();
  mouse.Wheel(-120);
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (std::vector<std::string>{"C move 60 70", "C press 60 70", "C release 60 70",
                                              "C press 60 70", "C dblclick 60 70", "C release 60 70",
                                              "C rpress 60 70", "C rrelease 60 70", "C wheel -120"}));
  EXPECT_EQ(mgr->GetHoverWindow(), c);
  // At rest over a window, it hears so every frame (the tooltips).
  c->logHover = true;
  mouse.Idle();
  mgr->ProcessMouse();
  EXPECT_EQ(Take(), (std::vector<std::string>{"C hover 60 70"}));
}

// Two quick presses at one point are a double click for the mouse; a window hears of it only when the
// first press went to it too.
TEST_F(Routing, ADoubleClickReachesOnlyTheWindowBothPressesWentTo) {
  struct Row {
    const char* what;
    // Sets the scene up before the first press; returns what happens between the two clicks.
    std::function<std::function<void()>()> setUp;
    std::vector<std::string> second;  // the presses and double clicks the second press gives
  } rows[] = {
      {"one window twice", [] { return std::function<void()>(); }, {"A press 10 10", "A dblclick 10 10"}},
      {"the first press closes the window over another",
       [this] {
         JournalWindow* top = Add("T", 0, 0, 50, 50);
         top->onPress = [](JournalWindow& w) { UIWindowMgr::GetInstance()->PostDestroyWindow(&w); };
         return std::function<void()>();
       },
       {"A press 10 10"}},
      {"the first press hides its control over another control",
       [this] {
         JournalWindow* a = static_cast<JournalWindow*>(mgr->Windows()[0]);
         Child(a, "A.under", 5, 5, 20, 20);
         Child(a, "A.over", 5, 5, 20, 20)->onPress = [](JournalWindow& w) { w.SetShow(false); };
         return std::function<void()>();
       },
       {"A.under press 5 5"}},
      {"the first press went to the world and a window opened under the pointer",
       [this] { return std::function<void()>([this] { Add("N", 200, 200, 50, 50); }); },
       {"N press 10 10"}},
      {"the second press hides its window",
       [this] {
         auto* a = static_cast<JournalWindow*>(mgr->Windows()[0]);
         auto presses = std::make_shared<int>(0);
         a->onPress = [presses](JournalWindow& w) {
           if (++*presses == 2) w.SetShow(false);
         };
         return std::function<void()>();
       },
       {"A press 10 10"}},
      {"a window opened over the first one between the presses",
       [this] { return std::function<void()>([this] { Add("N", 0, 0, 50, 50); }); },
       {"N press 10 10"}},
  };
  for (const Row& r : rows) {
    Add("A", 0, 0, 100, 100);
    const std::function<void()> between = r.setUp();
    const bool world = std::string(r.what).find("world") != std::string::npos;
    const int x = world ? 210 : 10, y = world ? 210 : 10;
    mouse.Press(x, y);
    mgr->ProcessMouse();
    mouse.Release(x, y);
    mgr->ProcessMouse();
    if (between) between();
    Take();
    clock_.Advance(200);
    mouse.Press(x, y);
    ASSERT_EQ(g_mouse.GetLButton(), kMouseDoubleClick) << r.what;
    mgr->ProcessMouse();
    std::vector<std::string> presses;
    for (const std::string& l : Take())
      if (l.find(" press ") != std::string::npos || l.find(" dblclick ") != std::string::npos)
        presses.push_back(l);
    EXPECT_EQ(presses, r.second) << r.what;
    mouse.Release(x, y);
    mgr->ProcessMouse();
    mgr->DestroyAllWindows();
    clock_.Advance(1000);
    Take();
  }
}

// A window closed (destroyed or hidden) by the press or the double click it took leaves the rest of
// that click, its release, to nobody: the window under it hears nothing of the click.
TEST_F(Routing, AClickThatClosesItsWindowDoesNotReachTheWindowUnderIt) {
  struct Closer : JournalWindow {
    using JournalWindow::JournalWindow;
    bool onDouble = true, hide = false;
    void Close() {
      if (hide)
        SetShow(false);
      else
        UIWindowMgr::GetInstance()->PostDestroyWindow(this);
    }
    void OnLBtnDown(int x, int y) override {
      JournalWindow::OnLBtnDown(x, y);
      if (!onDouble) Close();
    }
    void OnLBtnDblClk(int x, int y) override {
      JournalWindow::OnLBtnDblClk(x, y);
      if (onDouble) Close();
    }
  };
  struct Row {
    const char* what;
    bool onDouble, hide;
  } const rows[] = {
      {"a double click destroys it", true, false},
      {"a double click hides it", true, true},
      {"a press destroys it", false, false},
      {"a press hides it", false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    JournalWindow* under = Add("B", 0, 0, 200, 200);
    auto* top = new Closer(&journal, "A");
    top->Create(100, 100);
    top->onDouble = r.onDouble;
    top->hide = r.hide;
    mgr->AddWindow(top);
    under->logMoves = top->logMoves = false;
    Take();
    mouse.Press(10, 10);
    mgr->ProcessMouse();
    if (r.onDouble) {
      mouse.Release(10, 10);
      mgr->ProcessMouse();
      clock_.Advance(100);
      mouse.Press(10, 10);
      mgr->ProcessMouse();
    }
    mouse.Release(10, 10);
    mgr->ProcessMouse();
    std::vector<std::string> toB;
    for (const std::string& l : Take())
      if (l.rfind("B ", 0) == 0) toB.push_back(l);
    EXPECT_EQ(toB, std::vector<std::string>{});
    // The next click is the window under it's.
    clock_.Advance(1000);
    mouse.Press(10, 10);
    mgr->ProcessMouse();
    mouse.Release(10, 10);
    mgr->ProcessMouse();
    EXPECT_EQ(Take(), (std::vector<std::string>{"B press 10 10", "B release 10 10"}));
    mgr->DestroyAllWindows();
    clock_.Advance(1000);
    Take();
  }
}

// A window that hides and shows itself again while it handles a press (a refresh) is still open: the
// double click and the releases are its own.
TEST_F(Routing, APressedWindowShownAgainGetsItsDoubleClickAndRelease) {
  Add("B", 0, 0, 200, 200)->logMoves = false;
  JournalWindow* top = Add("A", 0, 0, 100, 100);
  top->logMoves = false;
  top->onPress = [](JournalWindow& w) {
    w.SetShow(false);
    w.SetShow(true);
  };
  Take();
  for (int click = 0; click < 2; ++click) {
    mouse.Press(10, 10);
    mgr->ProcessMouse();
    mouse.Release(10, 10);
    mgr->ProcessMouse();
  }
  EXPECT_EQ(Take(), (std::vector<std::string>{"A press 10 10", "A release 10 10", "A press 10 10",
                                              "A dblclick 10 10", "A release 10 10"}));
}

// The right release goes to the window the right press went to (a context menu opens on it): a press on
// the world (the camera's turn) or on another window ends over a window without reaching it.
TEST_F(Routing, TheRightReleaseReachesOnlyTheWindowOfTheRightPress) {
  struct Row {
    const char* what;
    int fromX, fromY, toX, toY;
    std::vector<std::string> lines;
  } const rows[] = {
      {"on one window", 20, 20, 60, 30, {"A rpress 20 20", "A rrelease 60 30"}},
      {"from a child to its window", 15, 65, 60, 30, {"A.c rpress 5 5", "A rrelease 60 30"}},
      {"from the world onto a window", 500, 500, 20, 20, {}},
      {"from one window onto another", 20, 20, 320, 20, {"A rpress 20 20"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    JournalWindow* a = Add("A", 0, 0, 100, 100);
    Child(a, "A.c", 10, 60, 20, 20);
    Add("B", 300, 0, 100, 100);
    for (UIWindow* w : mgr->Windows()) static_cast<JournalWindow*>(w)->logMoves = false;
    static_cast<JournalWindow*>(a->Children()[0])->logMoves = false;
    Take();
    mouse.RightPress(r.fromX, r.fromY);
    mgr->ProcessMouse();
    mouse.Move(r.toX, r.toY);
    mgr->ProcessMouse();
    mouse.RightRelease(r.toX, r.toY);
    mgr->ProcessMouse();
    EXPECT_EQ(Take(), r.lines);
    mgr->DestroyAllWindows();
    clock_.Advance(1000);
    Take();
  }
}

TEST_F(Routing, AReleasedDragObjectDropsOnTheDeepestWindow) {
  Scene();
  int dragged = 0;  // any object: the manager only hands it on
  mgr->SetDragObject(reinterpret_cast<const ItemDragObject*>(&dragged));
  mouse.Press(115, 35);
  mgr->ProcessMouse();
  EXPECT_EQ(mgr->GetDragObject(), reinterpret_cast<const ItemDragObject*>(&dragged))
      << "a press keeps the drag";
  mouse.Release(125, 40);
  mgr->ProcessMouse();
  std::vector<std::string> lines = Take();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "C.second drop 5 5"), lines.end());
  EXPECT_TRUE(mgr->LastDropTaken());
  EXPECT_EQ(static_cast<JournalWindow*>(mgr->GetDropTarget())->name, "C.second");
  EXPECT_EQ(mgr->GetDragObject(), nullptr);
  // Released over no window: nobody takes it.
  mgr->SetDragObject(reinterpret_cast<const ItemDragObject*>(&dragged));
  mouse.Press(600, 500);
  mgr->ProcessMouse();
  mouse.Release(600, 500);
  mgr->ProcessMouse();
  EXPECT_FALSE(mgr->LastDropTaken());
  EXPECT_EQ(mgr->GetDropTarget(), nullptr);
}

TEST_F(Routing, ProcessWindowsReachesEveryWindowAndChildOnce) {
  JournalWindow* a = Add("A", 0, 0, 100, 100);
  JournalWindow* child = Child(a, "A.child", 1, 1, 10, 10);
  JournalWindow* b = Add("B", 0, 0, 100, 100);
  b->SetShow(false);  // hidden windows still run their per-frame work
  for (JournalWindow* w : {a, child, b}) w->logProcess = true;
  Take();
  mgr->ProcessWindows();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A process", "A.child process", "B process"}));
}

}  // namespace
