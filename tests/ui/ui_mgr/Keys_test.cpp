// Keys: the key classes, the hotkey window taking every key, Enter to the focused control (and so to
// its parent), Escape for a running box and for the recently-opened windows, the arrows and page keys
// to the framed windows, Print Screen, and the keyboard focus.
#include "UiMgrTest.h"
#include "platform/api/Window.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindow.h"

namespace {

using Lines = std::vector<std::string>;
using namespace plat;

class Keys : public UiMgrTest {
 protected:
  bool Key(unsigned key, bool firstPress = true) {
    return mgr->OnKeyDown(key, MakeKeyLparam(0, false, false, !firstPress, false), firstPress);
  }
};

TEST_F(Keys, KeyClasses) {
  struct Row {
    unsigned key, modifier;
    bool modal, hotKeys;
    int keyClass;
  } rows[] = {
      {kVkEscape, 0, false, false, kKeyClassEscape},
      {kVkEscape, 0, true, true, kKeyClassEscape},
      {'A', 0, true, true, kKeyClassModalHotKey},
      {'A', 0, true, false, kKeyClassUsable},
      {kVkShift, 0, false, false, kKeyClassModifier},
      {kVkControl, kVkShift, false, false, kKeyClassModifier},
      {kVkMenu, 0, false, false, kKeyClassModifier},
      {kVkTab, kVkMenu, false, false, kKeyClassForbidden},
      {kVkTab, kVkShift, false, false, kKeyClassForbidden},
      {kVkTab, kVkControl, false, false, kKeyClassUsable},
      {kVkTab, 0, false, false, kKeyClassUsable},
      {'A', kVkControl, false, false, kKeyClassUsable},
  };
  for (const Row& r : rows)
    EXPECT_EQ(UIWindowMgr::ClassifyKey(r.key, r.modifier, r.modal, r.hotKeys), r.keyClass)
        << r.key << " " << r.modifier;
  // The modifier held: Alt before Shift before Ctrl before Tab, never the key itself.
  window_.keysDown = {kVkControl, kVkTab, kVkMenu};
  EXPECT_EQ(UIWindowMgr::HeldModifier('A'), kVkMenu);
  EXPECT_EQ(UIWindowMgr::HeldModifier(kVkMenu), kVkControl);
  window_.keysDown = {kVkTab};
  EXPECT_EQ(UIWindowMgr::HeldModifier(kVkTab), 0u);
}

TEST_F(Keys, TheHotKeyWindowTakesEveryKey) {
  std::vector<std::vector<std::int64_t>> keys;
  WindowClass cls;
  cls.make = [this](int, int) -> UIWindow* { return new JournalWindow(&journal, "hotkeys"); };
  cls.request = [&](UIWindow*, WindowRequest request, std::int64_t a1, std::int64_t a2,
                    std::int64_t a3) -> std::int64_t {
    if (request == WindowRequest::kKeyInput) keys.push_back({a1, a2, a3});
    return 0;
  };
  RegisterWindowClass(kHotKeyWnd, cls);
  mgr->MakeWindow(kHotKeyWnd);
  window_.keysDown = {kVkShift};
  EXPECT_TRUE(Key('Q'));
  EXPECT_TRUE(Key(kVkEscape));
  EXPECT_TRUE(Key(kVkShift));
  EXPECT_EQ(keys, (std::vector<std::vector<std::int64_t>>{{kKeyClassUsable, 'Q', kVkShift},
                                                          {kKeyClassEscape, kVkEscape, kVkShift},
                                                          {kKeyClassModifier, kVkShift, 0}}));
  EXPECT_NE(mgr->GetWindow(kHotKeyWnd), nullptr) << "Escape did not close it: the window decides";
}

TEST_F(Keys, EnterGoesToTheFocusedControlsParent) {
  JournalWindow* w = Add("W", 0, 0, 200, 100);
  auto* name = new UIEditCtrl;
  name->Create(100, 18);
  w->AddChild(name);
  name->Move(10, 20);
  auto* pass = new UIEditCtrl;
  pass->Create(100, 18);
  w->AddChild(pass);
  pass->Move(10, 40);
  pass->SetId(7);
  Take();
  // No focus: Enter gives it to the first edit control at positive x and y.
  EXPECT_TRUE(Key(kVkReturn));
  EXPECT_EQ(mgr->GetFocusWindow(), name);
  EXPECT_TRUE(mgr->TextInputOn());
  // A focused control takes Enter as its key, as the window procedure hands it over (message 256): the
  // edit control passes it to its window as message 0.
  mgr->SetFocusWindow(pass);
  EXPECT_FALSE(Key(kVkReturn));
  mgr->GetFocusWindow()->SendMsg(nullptr, kWndMsgKeyDown, kVkReturn,
                                 MakeKeyLparam(0x1C, false, false, false, false));
  EXPECT_EQ(Take(), (Lines{"W msg 0 from #7 0 0"}));
  // A control at x 0 is not taken, nor a read-only one, nor one in a hidden window.
  mgr->SetFocusWindow(nullptr);
  name->Move(0, 20);
  EXPECT_TRUE(mgr->FocusFirstEditControl());
  EXPECT_EQ(mgr->GetFocusWindow(), pass);
  mgr->SetFocusWindow(nullptr);
  pass->readOnly = true;
  EXPECT_FALSE(mgr->FocusFirstEditControl());
  pass->readOnly = false;
  w->SetShow(false);
  EXPECT_FALSE(Key(kVkReturn));
  EXPECT_EQ(mgr->GetFocusWindow(), nullptr);
}

TEST_F(Keys, EscapeClosesTheNewestTrackedWindow) {
  Make(kStatusWnd);
  Make(kItemWnd);
  Make(kMakeTargetListWnd);  // kept out of the list
  Make(kOpenMailBoxWnd);     // kept out of the list
  Make(kNotifyLevelUpWnd);
  EXPECT_TRUE(mgr->DeleteWindow(kNotifyLevelUpWnd));
  EXPECT_EQ(mgr->RecentlyOpened(), (std::vector<int>{kStatusWnd, kItemWnd})) << "ids of open windows only";
  Take();
  EXPECT_TRUE(Key(kVkEscape));
  EXPECT_EQ(mgr->GetWindow(kItemWnd), nullptr);
  EXPECT_TRUE(Key(kVkEscape, false));
  EXPECT_NE(mgr->GetWindow(kStatusWnd), nullptr) << "a held Escape closes nothing more";
  EXPECT_TRUE(Key(kVkEscape));
  EXPECT_EQ(mgr->GetWindow(kStatusWnd), nullptr);
  EXPECT_NE(mgr->GetWindow(kMakeTargetListWnd), nullptr);
  EXPECT_NE(mgr->GetWindow(kOpenMailBoxWnd), nullptr);
  // Nothing tracked: outside the game nothing happens; in the game the Esc menu opens.
  RegisterJournalClass(kEscOptionWnd, &journal);
  EXPECT_FALSE(Key(kVkEscape));
  EXPECT_EQ(mgr->GetWindow(kEscOptionWnd), nullptr);
  FrameStepMode game(kModeGame);
  EXPECT_TRUE(Key(kVkEscape));
  EXPECT_NE(mgr->GetWindow(kEscOptionWnd), nullptr);
  EXPECT_TRUE(Key(kVkEscape)) << "the menu is tracked: Escape closes it again";
  EXPECT_EQ(mgr->GetWindow(kEscOptionWnd), nullptr);
}

TEST_F(Keys, EscapeAndEnterWithABoxRunning) {
  FrameStepMode mode;
  auto* box = new JournalWindow(&journal, "box");
  box->Create(100, 50);
  box->defaultOkId = kIdYes;
  int enterAnswer = 0;
  mode.step = [&](int frame) {
    if (frame == 1) Key(kVkEscape);
  };
  EXPECT_EQ(mgr->RunModalLoop(box), kIdNo) << "Escape answers 173";
  // Enter reaches the box as message 0: its default button is pressed (message 6), which a box turns
  // into the result.
  struct Box : JournalWindow {
    using JournalWindow::JournalWindow;
    std::int64_t SendMsg(UIWindow* s, int m, std::int64_t a, std::int64_t b, std::int64_t c,
                         std::int64_t d) override {
      if (m == kWndMsgNotice) UIWindowMgr::GetInstance()->SetModalResult(static_cast<int>(a));
      return JournalWindow::SendMsg(s, m, a, b, c, d);
    }
  };
  auto* yesNo = new Box(&journal, "yesno");
  yesNo->Create(100, 50);
  yesNo->defaultOkId = kIdYes;
  mode.frames = 0;
  mode.step = [&](int frame) {
    if (frame == 2) enterAnswer = Key(kVkReturn);
  };
  EXPECT_EQ(mgr->RunModalLoop(yesNo), kIdYes);
  EXPECT_TRUE(enterAnswer);
}

TEST_F(Keys, ArrowsAndPagesGoToTheFramedWindowsAndPrintScreenToTheMode) {
  JournalWindow* a = Add("A", 0, 0, 50, 50);
  JournalWindow* b = Add("B", 0, 0, 50, 50);
  b->SetShow(false);
  Take();
  EXPECT_FALSE(Key(kVkUp)) << "the focused control sees the key too";
  Key(kVkDown);
  Key(kVkPrior);
  Key(kVkNext);
  EXPECT_EQ(Take(), (Lines{"A msg 18 0 0", "A msg 19 0 0", "A msg 3 0 0", "A msg 4 0 0"}));
  (void)a;
  FrameStepMode mode;
  EXPECT_FALSE(mgr->OnKeyDown(kVkSnapshot, MakeKeyLparam(0x37, true, false, false, false), true));
  EXPECT_FALSE(mode.screenshotRequest) << "the press alone asks nothing";
  EXPECT_TRUE(mgr->OnKeyDown(kVkSnapshot, MakeKeyLparam(0x37, true, false, true, true), true));
  EXPECT_TRUE(mode.screenshotRequest);
}

TEST_F(Keys, FocusMovesAndRedraws) {
  JournalWindow* w = Add("W", 0, 0, 200, 100);
  JournalWindow* e1 = Child(w, "e1", 10, 10, 50, 18);
  JournalWindow* e2 = Child(w, "e2", 10, 30, 50, 18);
  w->UpdateSurface();
  ASSERT_FALSE(e1->IsDirty());
  mgr->SetFocusWindow(e1);
  EXPECT_TRUE(e1->IsDirty()) << "the control that gains the focus is redrawn";
  w->UpdateSurface();
  mgr->SetFocusWindow(e2);
  EXPECT_TRUE(e1->IsDirty()) << "and the one that loses it";
  EXPECT_TRUE(e2->IsDirty());
  EXPECT_FALSE(mgr->TextInputOn()) << "not an editable control";
  e2->SetShow(false);
  EXPECT_EQ(mgr->GetFocusWindow(), nullptr) << "a hidden control loses the focus";
}

}  // namespace
