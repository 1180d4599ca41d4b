// The login window through the window manager: its controls by service type, the typed texts handed to
// the mode in order, the refused short texts, the remembered account name in the registry, the cancel
// button over the exit button, the replay, exit and account-request buttons, and the password wiped.
#include <algorithm>

#include "core/ClientInfo.h"
#include "core/IntroMovie.h"
#include "core/SetupRegistry.h"
#include "platform/api/FileSystem.h"
#include "platform/api/Registry.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/platform/RecordingShellPort.h"
#include "support/wnd/LoginWindowsTest.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIPasswordEditCtrl.h"
#include "wnd/UILoginWnd.h"

namespace {

constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;
using Ids = std::vector<int>;

class LoginWnd : public LoginWindowsTest {
 protected:
  UILoginWnd* Open() { return Make<UILoginWnd>(kLoginWnd); }
  void TypeLogin(UILoginWnd* w, const char* account, const char* password) {
    SetFocusWindow(w->AccountEdit());
    Type(account);
    SetFocusWindow(w->PasswordEdit());
    Type(password);
  }
  std::vector<std::uint8_t> RegBytes(const char* name) {
    plat::RegValue v;
    plat::RegistryPort().QueryValue(kLm, kProgramRegistryKey, name, v);
    return v.data;
  }
  std::uint32_t RegDword(const char* name) {
    std::uint32_t v = 99;
    plat::RegGetDword(kLm, kProgramRegistryKey, name, v);
    return v;
  }
  void SaveInRegistry(std::uint32_t check, const std::string& id) {
    plat::RegSetDword(kLm, kProgramRegistryKey, "CHECKSAVE", check);
    plat::RegValue v;
    v.type = plat::kRegSz;
    v.data.assign(id.begin(), id.end());
    plat::RegistryPort().SetValue(kLm, kProgramRegistryKey, "ID", v);
  }
};

TEST_F(LoginWnd, RequestAndIntroButtonsFollowTheServiceTypeAndTheMovieFile) {
  struct Case {
    int service;
    bool movie;
    bool request, intro;
  } cases[] = {
      {0, true, true, true},  {0, false, true, false},  {1, true, false, false},
      {14, true, true, true}, {14, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("service " + std::to_string(c.service) + (c.movie ? " with" : " without") + " the movie");
    ScopedValue<int> service(ServiceType, c.service);
    if (c.movie) WriteMovieFile();
    UILoginWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ChildById(w, UILoginWnd::kIdRequest) != nullptr, c.request);
    EXPECT_EQ(ChildById(w, UILoginWnd::kIdIntro) != nullptr, c.intro);
    for (int id : {int{UILoginWnd::kIdConnect}, int{UILoginWnd::kIdExit}, int{kIdCancel},
                   int{UILoginWnd::kIdSaveCheck}, int{UILoginWnd::kIdReplay}})
      EXPECT_NE(ChildById(w, id), nullptr) << id;
    EXPECT_EQ(w->Width(), 280);
    EXPECT_EQ(w->Height(), 120);
    // ((800 - 640) / 2 + 185, 300 x 600 / 480 - 80).
    EXPECT_EQ(w->X(), 265);
    EXPECT_EQ(w->Y(), 295);
    EXPECT_EQ(ChildById(w, UILoginWnd::kIdReplay)->Y(), 96);
    Mgr().DestroyAllWindows();
    plat::DeleteFile(kIntroMovieFile);
  }
}

TEST_F(LoginWnd, AShortAccountShowsMessage18AndSendsNothing) {
  UILoginWnd* w = Open();
  TypeLogin(w, "abc", "secret");
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M18");
  EXPECT_EQ(mode_->boxes[0].title, "M3574");
  EXPECT_EQ(mode_->boxes[0].buttons, Ids{kIdOk});
  EXPECT_TRUE(mode_->messages.empty());
  EXPECT_EQ(Mgr().GetWindow(kLoginWnd), w);
  EXPECT_EQ(w->AccountEdit()->GetText(), "abc") << "the texts stay for another try";
  EXPECT_EQ(w->PasswordEdit()->GetText(), "secret");
  // A three-byte password is refused the same way.
  w->AccountEdit()->SetText("player");
  w->PasswordEdit()->SetText("abc");
  ClickOn(ChildById(w, UILoginWnd::kIdConnect));
  EXPECT_EQ(mode_->boxes.size(), 2u);
  EXPECT_TRUE(mode_->messages.empty());
}

TEST_F(LoginWnd, EnterHandsPasswordAccountAndConnectInOrderAndTheWindowGoes) {
  UILoginWnd* w = Open();
  EXPECT_EQ(GetFocusWindow(), w->AccountEdit()) << "nothing saved: the account edit";
  Type("player");
  SetFocusWindow(w->PasswordEdit());
  Type("secret");
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->Ids(), (Ids{10007, 10008, 10000}));
  EXPECT_EQ(mode_->messages[0].text, "secret");
  EXPECT_EQ(mode_->messages[1].text, "player");
  EXPECT_EQ(Mgr().GetWindow(kLoginWnd), nullptr);
  EXPECT_TRUE(Mgr().IsQueued(w));
  EXPECT_EQ(w->PasswordEdit()->GetTextLength(), 0) << "the password went after 10007";
  EXPECT_TRUE(mode_->boxes.empty());
  // Not remembered: "ID" is 51 zero bytes, byte 50 included; the password is nowhere in the registry.
  EXPECT_EQ(RegBytes("ID"), std::vector<std::uint8_t>(51, 0));
  EXPECT_EQ(RegDword("CHECKSAVE"), 0u);
  EXPECT_EQ(RegDword("BITWISE"), 1u);
  EXPECT_EQ(plat::DefaultMemoryRegistry().Serialize().find("secret"), std::string::npos);
  EXPECT_EQ(registry_.Serialize().find("secret"), std::string::npos);
  Mgr().ProcessMouse();
  EXPECT_FALSE(Mgr().IsQueued(w));
}

TEST_F(LoginWnd, TheSaveBoxRemembersTheAccountAndTheNextWindowOpensWithIt) {
  UILoginWnd* w = Open();
  Type("player");
  ClickOn(ChildById(w, UILoginWnd::kIdSaveCheck));
  EXPECT_EQ(w->SaveAccountFlag(), 1);
  std::vector<std::uint8_t> id(51, 0);
  std::copy_n("player", 6, id.begin());
  EXPECT_EQ(RegBytes("ID"), id);
  EXPECT_EQ(RegDword("CHECKSAVE"), 1u);
  EXPECT_EQ(RegDword("BITWISE"), 1u);
  Mgr().DestroyAllWindows();

  w = Open();
  EXPECT_EQ(w->AccountEdit()->GetText(), "player");
  EXPECT_EQ(w->PasswordEdit()->GetText(), "");
  EXPECT_EQ(GetFocusWindow(), w->PasswordEdit());
  EXPECT_EQ(dynamic_cast<UICheckBox*>(ChildById(w, UILoginWnd::kIdSaveCheck))->GetCheck(), 1);
  // Unchecked again: "ID" is overwritten with zeros.
  ClickOn(ChildById(w, UILoginWnd::kIdSaveCheck));
  EXPECT_EQ(RegBytes("ID"), std::vector<std::uint8_t>(51, 0));
  EXPECT_EQ(RegDword("CHECKSAVE"), 0u);
}

TEST_F(LoginWnd, ARegistryNameIsReadOnlyUpToItsBoundAndIgnoredUnlessChecked) {
  // 80 bytes: at most 51 are read, byte 50 ends the name, the edit keeps 16.
  SaveInRegistry(1, std::string(80, 'n'));
  UILoginWnd* w = Open();
  EXPECT_EQ(w->AccountEdit()->GetText(), std::string(16, 'n'));
  Mgr().DestroyAllWindows();
  // CHECKSAVE other than 1: not remembered.
  SaveInRegistry(2, "player");
  w = Open();
  EXPECT_EQ(w->AccountEdit()->GetText(), "");
  EXPECT_EQ(w->SaveAccountFlag(), 0);
  EXPECT_EQ(GetFocusWindow(), w->AccountEdit());
}

TEST_F(LoginWnd, AfterMessage88TheCancelButtonTakesTheExitButtonsPlace) {
  UILoginWnd* w = Open();
  UIWindow* exit = ChildById(w, UILoginWnd::kIdExit);
  int x = 0, y = 0;
  ScreenPos(exit, x, y);
  w->SendMsg(nullptr, kWndMsgShowExtraButton);
  EXPECT_EQ(w->CancelButton()->X(), 234);
  EXPECT_EQ(w->CancelButton()->Y(), 96);
  Click(x + 5, y + 5);
  EXPECT_EQ(mode_->Ids(), Ids{10018});
  EXPECT_TRUE(mode_->boxes.empty()) << "no exit box";
}

TEST_F(LoginWnd, ExitAsksAndQuitsOnYes) {
  UILoginWnd* w = Open();
  mode_->answers = {kIdNo};
  ClickOn(ChildById(w, UILoginWnd::kIdExit));
  ASSERT_EQ(mode_->boxes.size(), 1u);
  EXPECT_EQ(mode_->boxes[0].text, "M17");
  EXPECT_EQ(mode_->boxes[0].defaultOk, kIdYes);
  EXPECT_TRUE(mode_->messages.empty());
  EXPECT_EQ(RegDword("BITWISE"), 1u) << "saved before asking";
  mode_->answers = {kIdYes};
  ClickOn(ChildById(w, UILoginWnd::kIdExit));
  EXPECT_EQ(mode_->Ids(), Ids{2});
  EXPECT_TRUE(Mgr().IsQueued(w));
}

TEST_F(LoginWnd, TheReplayButtonHandsTheAccountAndSexToTheReplayManager) {
  g_clientState.m_accountId = 2000123;
  g_clientState.SetCharSex(1);
  UILoginWnd* w = Open();
  ClickOn(ChildById(w, UILoginWnd::kIdReplay));
  EXPECT_TRUE(replay_.bound);
  EXPECT_EQ(replay_.accountId, 2000123);
  EXPECT_EQ(replay_.sex, 1);
  EXPECT_EQ(mode_->Ids(), Ids{10026});
  EXPECT_TRUE(Mgr().IsQueued(w));
}

TEST_F(LoginWnd, TheAccountRequestOpensTheRegistrationPage) {
  plat::ScopedRecordingShellPort shell;
  ScopedValue<std::string> page(ClientInfo().registrationWeb, std::string("https://example.test/join"));
  struct Case {
    int service;
    int channel;
    std::vector<int> answers;
    std::size_t boxes;
    bool opened;
  } cases[] = {
      {0, 1, {}, 0, true},        // the channel's portal: no question
      {0, 0, {kIdNo}, 1, false},  // asked, refused
      {0, 0, {kIdYes}, 1, true},  // asked, accepted
      {14, 0, {}, 0, true},       // other services: no question
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("service " + std::to_string(c.service) + " channel " + std::to_string(c.channel));
    ScopedValue<int> service(ServiceType, c.service);
    g_clientState.m_channelCopId = c.channel;
    g_modeController.running = 1;
    shell.opened.clear();
    mode_->boxes.clear();
    mode_->answers.assign(c.answers.begin(), c.answers.end());
    UILoginWnd* w = Open();
    w->SendMsg(nullptr, kWndMsgNotice, UILoginWnd::kIdRequest);
    EXPECT_EQ(mode_->boxes.size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(mode_->boxes[0].text, "M662");
    }
    EXPECT_EQ(!shell.opened.empty(), c.opened);
    EXPECT_EQ(g_modeController.running == 0, c.opened) << "the program ends when the page opens";
    Mgr().DestroyAllWindows();
  }
  g_clientState.m_channelCopId = 0;
}

TEST_F(LoginWnd, ThePasswordEditWipesItsWholeBuffer) {
  auto* edit = new UIPasswordEditCtrl;
  edit->Create(100, 16);
  edit->maxLength = 16;
  edit->InsertText("secret12");
  edit->OnEditKey(plat::kVkBack);
  edit->OnEditKey(plat::kVkBack);
  EXPECT_EQ(edit->GetText(), "secret");
  const char* buffer = edit->GetText().data();
  edit->Wipe();
  EXPECT_EQ(edit->GetText().data(), buffer) << "the same buffer, never moved";
  for (int i = 0; i < 8; ++i) EXPECT_EQ(buffer[i], 0) << i;
  // Typing never moves the text into another buffer.
  edit->InsertText("0123456789abcdef");
  EXPECT_EQ(edit->GetText().data(), buffer);
  edit->SetText("x");
  EXPECT_EQ(edit->GetText().data(), buffer);
  for (int i = 2; i < 16; ++i) EXPECT_EQ(buffer[i], 0) << "SetText left nothing of the longer text at " << i;
  // A larger limit set later is held to the reserved size: the buffer still never moves.
  edit->maxLength = 1000;
  edit->SetText(std::string(400, 'p').c_str());
  EXPECT_EQ(edit->GetTextLength(), UIPasswordEditCtrl::kMaxBytes);
  edit->InsertText("more");
  EXPECT_EQ(edit->GetTextLength(), UIPasswordEditCtrl::kMaxBytes);
  EXPECT_EQ(edit->GetText().data(), buffer);
  UIWindow::Destroy(edit);
}

TEST_F(LoginWnd, ThePasswordIsNeitherTracedNorKeptAfterTheWindowGoes) {
  TraceCatcher trace;
  UILoginWnd* w = Open();
  Type("player");
  SetFocusWindow(w->PasswordEdit());
  Type("s3cretpw");
  Key(plat::kVkReturn);
  ASSERT_EQ(mode_->Ids(), (Ids{10007, 10008, 10000}));
  Mgr().ProcessMouse();
  for (const std::string& line : trace.lines) EXPECT_EQ(line.find("s3cretpw"), std::string::npos) << line;

  // Destroying the edit zeroes its buffer before the memory goes back.
  auto* edit = new UIPasswordEditCtrl;
  edit->Create(100, 16);
  edit->maxLength = 16;
  edit->InsertText("hunter22");
  const char* buffer = edit->GetText().data();
  edit->OnDestroy();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(buffer[i], 0) << i;
  EXPECT_EQ(edit->GetTextLength(), 0);
  UIWindow::Destroy(edit);
}

}  // namespace
