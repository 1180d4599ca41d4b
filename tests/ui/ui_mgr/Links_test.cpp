// The window manager's links: the mode base's balloon (made, refreshed, raised, placed and removed
// through the core's window-manager link, and made again when it went with the windows), the core's
// messages, and the drop-down controls' windows by id and list window 26.
#include "UiMgrTest.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "render/DisplayDevice.h"
#include "ui/UIComboBox.h"
#include "ui/UIComboBoxDefWnd.h"
#include "ui/UIComboBoxWnd.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindow.h"
#include "ui/WindowMgrCoreLink.h"

namespace {

using Lines = std::vector<std::string>;

class Links : public UiMgrTest {
 protected:
  Links() {
    SetWindowMgrLink(&core);
    SetComboBoxLink(&combo);
  }
  ~Links() override {
    mgr->DestroyAllWindows();
    SetComboBoxLink(nullptr);
    SetWindowMgrLink(nullptr);
  }
  UITransBalloonText* TopBalloon() const {
    return mgr->Windows().empty() ? nullptr : dynamic_cast<UITransBalloonText*>(mgr->Windows().back());
  }
  CWindowMgrCoreLink core;
  CComboBoxMgrLink combo;
};

TEST_F(Links, TheModesBalloonIsAWindowOfTheManager) {
  FrameStepMode mode;
  Add("below", 0, 0, 50, 50);
  mode.ShowBalloonNotice("a_tooltip", 100, 590, 0x0000FF, 1);
  UITransBalloonText* balloon = TopBalloon();
  ASSERT_NE(balloon, nullptr) << "made and put on top";
  EXPECT_EQ(mode.balloon, static_cast<void*>(balloon));
  EXPECT_EQ(balloon->GetLine(0), "a tooltip") << "'_' turned into blanks";
  EXPECT_EQ(balloon->TextColor(), 0xFF0000u) << "0xRRGGBB given, a GDI colour kept";
  EXPECT_EQ(balloon->BackColor(), 0x88000000u);
  EXPECT_EQ(balloon->Flag(), 1);
  EXPECT_GT(balloon->Width(), 8);
  EXPECT_EQ(balloon->Y(), ScreenHeight() - balloon->Height() + 3) << "kept on the (display's) screen";
  EXPECT_FALSE(balloon->IsHitTestable());
  // Refreshed: the same window, raised over a window opened meanwhile.
  Add("over", 0, 0, 50, 50);
  mode.ShowBalloonNotice("another", 10, 10, 0xFFFFFF, 0);
  EXPECT_EQ(TopBalloon(), balloon);
  EXPECT_EQ(balloon->GetLine(0), "another");
  // The windows go (a mode or map change): the next notice makes a new balloon, never touching the old.
  mgr->DestroyAllWindows();
  mode.ShowBalloonNotice("again", 10, 10, 0xFFFFFF, 0);
  ASSERT_NE(TopBalloon(), nullptr);
  EXPECT_EQ(TopBalloon()->GetLine(0), "again");
  // Not refreshed for 100 ms: removed at the next mouse pass.
  clock_.Advance(100);
  mode.ExpireBalloonNotice();
  EXPECT_EQ(mode.balloon, nullptr);
  EXPECT_EQ(TopBalloon(), nullptr) << "off the list at once";
  mgr->ProcessMouse();
  EXPECT_TRUE(mgr->Windows().empty());
}

TEST_F(Links, TheCoresMessagesReachTheManager) {
  FrameStepMode mode;
  mode.SetCursorType(7);
  EXPECT_EQ(mgr->CursorType(), 7);
  WindowMgrLink().SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>("saved"), 0x00FF00, 0, 0);
  ASSERT_EQ(mgr->PendingChatLines().size(), 1u);
  EXPECT_EQ(mgr->PendingChatLines()[0].text, "saved");
  JournalWindow* w = Add("W", 0, 0, 10, 10);
  w->UpdateSurface();
  WindowMgrLink().RefreshAllWindows();
  EXPECT_TRUE(w->IsDirty());
  WindowMgrLink().DrawBitmap("no such logo.bmp", 0, 0);  // nothing to draw, no fault
}

TEST_F(Links, DropDownListsOpenAndCloseWindow26) {
  JournalWindow* owner = Make(kSayDialogWnd);
  auto* control = new UIComboBoxDefWnd;
  control->Create(120, 18);
  owner->AddChild(control);
  control->Move(20, 30);
  control->AddItem("one");
  control->AddItem("two");
  control->SetSelected(1);
  EXPECT_EQ(ComboBoxLink().OpenDropList(control), nullptr) << "no class makes window 26 yet";
  EXPECT_EQ(ComboBoxLink().FindWindow(kSayDialogWnd), owner);
  EXPECT_EQ(ComboBoxLink().FindWindow(kChooseWnd), nullptr);

  RegisterJournalClass(kComboBoxWnd, &journal);
  Take();
  UIWindow* list = ComboBoxLink().OpenDropList(control);
  ASSERT_EQ(list, mgr->GetWindow(kComboBoxWnd));
  EXPECT_EQ(Take(), (Lines{"26 msg 31 from #553 one 0", "26 msg 31 from #553 two 0",
                           "26 msg 40 from #553 1 0", "26 msg 83 from #553 26 0"}));
  EXPECT_EQ(list->Width(), 120);
  EXPECT_EQ(list->Height(), 32) << "two lines of 16";
  EXPECT_EQ(list->X(), owner->X() + 20);
  EXPECT_EQ(list->Y(), owner->Y() + 30 + 18);

  // The list's choice: the owner gets message 39, then window 26 closes.
  auto* choices = new UIComboBox;
  choices->Create(120, 32);
  list->AddChild(choices);
  choices->SendMsg(nullptr, kWndMsgOwner, 16);
  choices->AddItem("one");
  choices->AddItem("two");
  choices->SetSelected(1);
  Take();
  choices->SendMsg(nullptr, kWndMsgEnter);
  EXPECT_EQ(Take(), (Lines{"16 msg 39 from #553 1 0", "26 store"}));
  EXPECT_EQ(mgr->GetWindow(kComboBoxWnd), nullptr);
}

// The player's drop-down: a click on the control opens the list window under it, a click on a row
// chooses it, the control shows it and tells its window, and the list window goes. A control whose
// window went while its list was open is never reached.
TEST_F(Links, ADropDownChoosesThroughItsListWindow) {
  UIComboBoxWnd::Register();
  JournalWindow* owner = Make(kSayDialogWnd);
  auto* control = new UIComboBoxDefWnd;
  control->Create(120, 18);
  owner->AddChild(control);
  control->Move(20, 30);
  control->SetId(77);
  for (const char* line : {"one", "two", "three"}) control->AddItem(line);
  control->SelectByIndex(0);
  auto click = [&](int x, int y) {
    mouse.Press(x, y);
    mgr->ProcessMouse();
    mouse.Release(x, y);
    mgr->ProcessMouse();
  };
  click(owner->X() + 40, owner->Y() + 35);
  auto* list = dynamic_cast<UIComboBoxWnd*>(mgr->GetWindow(kComboBoxWnd));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->List(), nullptr);
  EXPECT_EQ(list->List()->GetCount(), 3);
  EXPECT_EQ(list->Height(), 48);
  Take();
  // The third row, 16 pixels each: pressed and released on it.
  click(list->X() + 10, list->Y() + 2 * 16 + 5);
  EXPECT_EQ(control->GetCurrentText(), "three");
  EXPECT_EQ(Take(), (Lines{"16 msg 6 from #77 77 2"})) << "the control told its window";
  mgr->ProcessMouse();
  EXPECT_EQ(mgr->GetWindow(kComboBoxWnd), nullptr);

  // Open again, then the control's window goes before a row is chosen.
  click(owner->X() + 40, owner->Y() + 35);
  list = dynamic_cast<UIComboBoxWnd*>(mgr->GetWindow(kComboBoxWnd));
  ASSERT_NE(list, nullptr);
  mgr->DeleteWindow(kSayDialogWnd);
  mgr->ProcessMouse();
  Take();
  list->SendMsg(nullptr, kWndMsgChoice, 1);  // reaches the list, which keeps its selection
  EXPECT_EQ(list->List()->GetSelected(), 2);
  EXPECT_TRUE(Take().empty());
  UnregisterWindowClass(kComboBoxWnd);
}

// A long list opens at its top, scrolled only as far as its selection needs.
TEST_F(Links, AnOpenedListShowsItsSelection) {
  UIComboBoxWnd::Register();
  JournalWindow* owner = Make(kSayDialogWnd);
  auto* control = new UIComboBoxDefWnd;
  control->Create(120, 18);
  owner->AddChild(control);
  for (int i = 0; i < 12; ++i) control->AddItem(("line " + std::to_string(i)).c_str());
  struct Case {
    int selected, first;
  };
  for (const Case& c : {Case{3, 0}, Case{11, 4}}) {
    control->SelectByIndex(c.selected);
    auto* list = dynamic_cast<UIComboBoxWnd*>(ComboBoxLink().OpenDropList(control));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->List()->FirstVisible(), c.first) << c.selected;
    mgr->DeleteWindow(kComboBoxWnd);
    mgr->ProcessMouse();
  }
  UnregisterWindowClass(kComboBoxWnd);
}

}  // namespace
