// Windows closed while their own handlers run: every game window driven through the window manager's
// input path (a click on each of its controls, the focused edit's Enter, Enter and Escape through the
// key handling), with the real game mode behind it, whose loop runs inside every modal box the handlers
// ask, while a map change arrives there and closes the windows. A window closed during its handler
// stays alive, queued, until the handler has returned, and goes at the next mouse pass.
#include <cstring>
#include <string>
#include <vector>

#include "GameWindowClasses.h"
#include "core/Mouse.h"
#include "game/packets/GamePacketsTest.h"
#include "platform/api/Window.h"
#include "ui/UIWindow.h"

namespace {

// What arrives while a box asks its question.
enum class InsideBox { kSameMap, kOtherMap, kNothing };

struct LifetimeCase {
  const char* name;
  InsideBox insideBox;
  int answer;
  bool closesInBoxes;  // the map change closes windows during their handlers
};

const LifetimeCase kLifetimeCases[] = {
    {"SameMapChange", InsideBox::kSameMap, kIdOk, true},
    {"OtherMapChange", InsideBox::kOtherMap, kIdOk, true},
    {"NoAnswered", InsideBox::kNothing, kIdNo, false},
};

Bytes MapChangePacket(const std::string& name) {
  Bytes p = GamePacketsTest::Packet(0x0091, 22);
  GamePacketsTest::PutText(p, 2, name.substr(0, 16));
  support::PutU16(p, 18, 100);
  support::PutU16(p, 20, 100);
  return p;
}

class HandlerLifetime : public GamePacketsTest, public ::testing::WithParamInterface<LifetimeCase> {
 protected:
  ScopedGameWindowClasses windowClasses;

  // Every box is answered, in its first frame, after what arrives inside it.
  void AnswerEveryBox() {
    mode->beforeUpdate = [this] {
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      if (!mgr || !mgr->IsModalRunning()) return;
      ++boxesRun;
      switch (GetParam().insideBox) {
        case InsideBox::kSameMap:
          Feed(MapChangePacket("prontera.gat"));
          break;
        case InsideBox::kOtherMap:
          Feed(MapChangePacket("geffen.gat"));
          break;
        case InsideBox::kNothing:
          break;
      }
      mgr->SetModalResult(GetParam().answer);
    };
  }

  // One delivery to the window of the id: when it closed meanwhile, it is queued, not destroyed, and it
  // goes at the next mouse pass.
  template <class Deliver>
  void Step(int id, Deliver deliver) {
    UIWindowMgr* mgr = UIWindowMgr::GetInstance();
    UIWindow* w = mgr->GetWindow(id);
    const int boxesBefore = boxesRun;
    deliver();
    if (!w || mgr->GetWindow(id) == w) return;
    EXPECT_TRUE(mgr->IsQueued(w)) << "window " << id << " was destroyed during its handler";
    if (boxesRun > boxesBefore) ++closedInBoxes;
    g_mouse.Update();
    mgr->ProcessMouse();
    EXPECT_FALSE(mgr->IsQueued(w)) << "window " << id << " outlived the next mouse pass";
  }

  void Mouse(int x, int y, unsigned message) {
    g_mouse.SetX(x);
    g_mouse.SetY(y);
    g_mouse.OnMouseMessage(0, message, 0, 0);
    g_mouse.Update();
    UIWindowMgr::GetInstance()->ProcessMouse();
  }

  int boxesRun = 0;
  int closedInBoxes = 0;
};

TEST_P(HandlerLifetime, WindowsClosedDuringTheirHandlersGoAtTheNextMousePass) {
  StartLoop("prontera.rsw");
  clock.step = 1;  // the map change's fade-out waits on the clock
  AnswerEveryBox();
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  ASSERT_NE(mgr, nullptr);
  for (int id = 0; id < kWindowFlagIds; ++id) {
    if (!FindWindowClass(id) || !mgr->MakeWindow(id)) continue;
    SCOPED_TRACE("window " + std::to_string(id));
    int reopened = 0;
    for (std::size_t i = 0;; ++i) {
      UIWindow* w = mgr->GetWindow(id);
      if (!w && (++reopened > 20 || !(w = mgr->MakeWindow(id)))) break;
      std::vector<UIWindow*> controls;
      CollectControls(w, controls);
      if (i >= controls.size()) break;
      const UIWindow* control = controls[i];
      if (!control->IsShown()) continue;
      int x = 0, y = 0;
      control->GetAbsolutePos(x, y);
      x += control->Width() / 2;
      y += control->Height() / 2;
      for (unsigned message :
           {plat::kWmLButtonDown, plat::kWmLButtonUp, plat::kWmRButtonDown, plat::kWmRButtonUp}) {
        if (mgr->GetWindow(id) != w) break;
        Step(id, [&] { Mouse(x, y, message); });
      }
      // The focused edit takes Enter as the window procedure hands it a key.
      Step(id, [&] {
        if (UIWindow* focus = mgr->GetFocusWindow())
          focus->SendMsg(nullptr, kWndMsgKeyDown, plat::kVkReturn, 0);
      });
      Pass();
    }
    for (unsigned key : {plat::kVkReturn, plat::kVkEscape}) {
      mgr->MakeWindow(id);
      Step(id, [&] { mgr->OnKeyDown(key, 0, true); });
    }
    mgr->DestroyWindowsForMapChange();
    mgr->ProcessMouse();
  }
  EXPECT_GT(boxesRun, 0);
  if (GetParam().closesInBoxes) {
    EXPECT_GT(closedInBoxes, 0) << "no window was closed inside a box";
  }
}

INSTANTIATE_TEST_SUITE_P(Arrivals, HandlerLifetime, ::testing::ValuesIn(kLifetimeCases),
                         [](const ::testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; });

}  // namespace
