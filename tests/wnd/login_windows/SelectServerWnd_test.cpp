// The server selection window as the login mode drives it (80, the lines, 40, and 89 for the account
// lists): the remembered line, OK and Enter with and without a selection, the exit button over the cancel
// button, the replay button, and the zone choice state.
#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "support/wnd/LoginWindowsTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIServerListBox.h"
#include "wnd/UISelectServerWnd.h"

namespace {

constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;
using Ids = std::vector<int>;

class SelectServerWnd : public LoginWindowsTest {
 protected:
  // Opens and fills the window as the login mode does.
  UISelectServerWnd* Open(int lines, bool accountList = false) {
    auto* w = Make<UISelectServerWnd>(kSelectServerWnd);
    if (!w) return nullptr;
    w->SendMsg(nullptr, kWndMsgSetAnswer, 10003, reinterpret_cast<std::intptr_t>("NUMSERVER"));
    for (int i = 0; i < lines; ++i) w->List()->AddItem(("Server " + std::to_string(i)).c_str());
    w->SendMsg(nullptr, kWndMsgListFilled);
    if (accountList) w->SendMsg(nullptr, kWndMsgListShown);
    return w;
  }
};

TEST_F(SelectServerWnd, TheRememberedLineOrTheServiceTypeIsPreselected) {
  struct Case {
    int service;
    int saved;  // -1: nothing saved
    int expected;
  } cases[] = {{5, -1, 2}, {0, -1, 0}, {1, -1, 1}, {5, 1, 1}, {0, 7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("service " + std::to_string(c.service) + " saved " + std::to_string(c.saved));
    ScopedValue<int> service(ServiceType, c.service);
    plat::RegistryPort().DeleteValue(kLm, kProgramRegistryKey, "NUMSERVER");
    if (c.saved >= 0)
      plat::RegSetDword(kLm, kProgramRegistryKey, "NUMSERVER", static_cast<std::uint32_t>(c.saved));
    UISelectServerWnd* w = Open(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->List()->GetSelected(), c.expected);
    EXPECT_EQ(w->Width(), 280);
    EXPECT_EQ(w->Height(), 200);
    Mgr().DestroyAllWindows();
  }
}

TEST_F(SelectServerWnd, OkWithoutASelectionDoesNothing) {
  UISelectServerWnd* w = Open(0);
  w->List()->AddItem("late line");  // no selection
  ClickOn(ChildById(w, kIdOk));
  Key(plat::kVkReturn);
  EXPECT_TRUE(mode_->messages.empty());
  EXPECT_EQ(Mgr().GetWindow(kSelectServerWnd), w);
}

TEST_F(SelectServerWnd, EnterSendsTheResultWithTheIndexAndRemembersIt) {
  UISelectServerWnd* w = Open(3);
  Key(plat::kVkDown);
  Key(plat::kVkDown);
  Key(plat::kVkUp);
  ASSERT_EQ(w->List()->GetSelected(), 1);
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->Ids(), Ids{10003});
  EXPECT_EQ(mode_->messages[0].v1, 1);
  EXPECT_TRUE(Mgr().IsQueued(w));
  std::uint32_t saved = 99;
  EXPECT_TRUE(plat::RegGetDword(kLm, kProgramRegistryKey, "NUMSERVER", saved));
  EXPECT_EQ(saved, 1u);
}

TEST_F(SelectServerWnd, InTheAccountListsTheExitButtonCoversTheCancelButton) {
  // The server list: the cancel button at (234, h - 24) answers 10006.
  UISelectServerWnd* w = Open(3);
  EXPECT_EQ(w->ExitButton()->X(), -100);
  Click(w->X() + 234 + 5, w->Y() + 200 - 24 + 5);
  EXPECT_EQ(mode_->Ids(), Ids{10006});
  EXPECT_TRUE(mode_->boxes.empty());
  EXPECT_TRUE(Mgr().IsQueued(w));
  Mgr().ProcessMouse();
  mode_->messages.clear();

  // After 89: the exit button asks; yes quits.
  w = Open(3, true);
  mode_->answers = {kIdYes};
  Click(w->X() + 234 + 5, w->Y() + 200 - 24 + 5);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M17");
  EXPECT_EQ(mode_->boxes[0].defaultOk, kIdYes);
  EXPECT_EQ(mode_->Ids(), Ids{2});
  EXPECT_TRUE(Mgr().IsQueued(w));
}

TEST_F(SelectServerWnd, TheReplayButtonIsOutOfSightInTheZoneChoice) {
  mode_->subState = 30;
  UISelectServerWnd* w = Open(2);
  EXPECT_EQ(ChildById(w, UISelectServerWnd::kIdReplay)->X(), -100);
  EXPECT_EQ(ChildById(w, UISelectServerWnd::kIdReplay)->Y(), -100);
  Mgr().DestroyAllWindows();

  mode_->subState = 3;
  g_clientState.m_accountId = 77;
  w = Open(2);
  UIWindow* replay = ChildById(w, UISelectServerWnd::kIdReplay);
  EXPECT_EQ(replay->X(), 130);
  EXPECT_EQ(replay->Y(), 176);
  ClickOn(replay);
  EXPECT_EQ(mode_->Ids(), Ids{10026});
  EXPECT_EQ(replay_.accountId, 77);
  EXPECT_TRUE(replay_.bound);
  EXPECT_TRUE(Mgr().IsQueued(w));
}

TEST_F(SelectServerWnd, ADoubleClickOnTheSelectedLineChoosesIt) {
  UISelectServerWnd* w = Open(3);
  int x = 0, y = 0;
  ScreenPos(w->List(), x, y);
  Click(x + 20, y + 16 + 4);  // the second line
  mouse_.Press(x + 20, y + 16 + 4);
  Mgr().ProcessMouse();
  mouse_.Release(x + 20, y + 16 + 4);
  Mgr().ProcessMouse();
  ASSERT_EQ(mode_->Ids(), Ids{10003});
  EXPECT_EQ(mode_->messages[0].v1, 1);
}

}  // namespace
