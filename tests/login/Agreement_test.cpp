// The agreement on the login road: the NPC dialogue window opened 400 x 300 at its place with the
// licence file's text (or the text for a missing file), whose agree button goes on to the connection
// list and whose disagree button (and Escape, which presses it) quits, each through the current mode's
// message 10018.
#include <memory>
#include <string>
#include <vector>

#include "LoginOnWindowsFixture.h"
#include "core/ClientInfo.h"
#include "platform/api/Window.h"
#include "render/DisplayDevice.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "samples/LoginRoadBitmaps.h"
#include "ui/UIBitmapButton.h"
#include "ui/UITextViewer.h"
#include "ui/UiResources.h"
#include "wnd/UISayDialogWnd.h"

namespace login_test {
namespace {

class AgreementTest : public LoginOnWindowsTest {
 protected:
  AgreementTest() {
    UnregisterWindowClass(kSayDialogWnd);  // the window itself rather than its recording
    UISayDialogWnd::Register();
    CQPakWriter archive;
    for (const char* base : {"btn_agree", "btn_disagree"})
      for (const char* state : {"", "_a", "_b"}) {
        const fixtures::InterfaceBitmap f =
            fixtures::PlainBitmap(std::string(base) + state + ".bmp", 40, 20, 0xFF808080);
        archive.Add("data\\texture\\" + std::string(kUiFolder) + f.name, f.bytes);
      }
    const std::string licence = "Play fair.\r\n" + std::string(70, 'x') + "\r\nEnd.";
    archive.Add("data\\agreement.txt", std::vector<std::uint8_t>(licence.begin(), licence.end()));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  }

  UISayDialogWnd* Dialog() { return dynamic_cast<UISayDialogWnd*>(Mgr().GetWindow(kSayDialogWnd)); }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    if (UISayDialogWnd* w = Dialog())
      for (int i = 0; i < w->Viewer()->GetCount(); ++i) lines.push_back(w->Viewer()->GetItem(i));
    return lines;
  }
  // The current mode's messages handed on to the login mode, as the program's current mode is the login
  // mode itself.
  void HandOn() {
    for (const LoginRoadMode::Message& m : std::vector<LoginRoadMode::Message>(mode_->messages))
      if (m.id == kLoginMsgNoticeClosed) mode.SendMsg(m.id, m.v1, m.v2, m.v3);
  }
  bool Quit() const {
    for (const LoginRoadMode::Message& m : mode_->messages)
      if (m.id == kModeMsgQuit) return true;
    return false;
  }
};

TEST_F(AgreementTest, TheDialogueWindowShowsTheLicenceAtItsPlace) {
  ClientInfo().licenceFile = "data\\agreement.txt";
  mode.EnterSubState(kLoginStateAgreement);
  UISayDialogWnd* w = Dialog();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), 400);
  EXPECT_EQ(w->Height(), 300);
  EXPECT_EQ(w->X(), (ScreenWidth() - 640) / 2 + 120);
  EXPECT_EQ(w->Y(), (ScreenHeight() - 480) / 2 + 90);
  EXPECT_EQ(w->ClickMessage(), kLoginMsgNoticeClosed);
  // Wrapped at 58 bytes a line.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"Play fair.", std::string(58, 'x'), std::string(12, 'x'), "End."}));
  // Agree left of disagree at the bottom right.
  UIBitmapButton* agree = w->FindButton(kIdNext);
  UIBitmapButton* disagree = w->FindButton(kIdClose);
  ASSERT_NE(agree, nullptr);
  ASSERT_NE(disagree, nullptr);
  EXPECT_EQ(disagree->X() + disagree->Width(), 400 - 4);
  EXPECT_EQ(agree->X() + agree->Width(), disagree->X() - 4);
  EXPECT_EQ(agree->Y(), 300 - 24);

  // Without the file, the text says so.
  ClientInfo().licenceFile = "data\\missing.txt";
  mode.EnterSubState(kLoginStateAgreement);
  EXPECT_EQ(Lines(), std::vector<std::string>{"No EULA text file. (licence.txt)"});
}

TEST_F(AgreementTest, AgreeGoesOnAndDisagreeOrEscapeQuits) {
  enum Press { kAgree, kDisagree, kEscape };
  struct Case {
    const char* name;
    Press press;
    bool quits;
  } const cases[] = {
      {"agree", kAgree, false},
      {"disagree", kDisagree, true},
      {"escape", kEscape, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mode_->messages.clear();
    mode.nextSubState = -1;
    clock_.Advance(1000);  // no earlier click is within the dialogue's 300 ms
    mode.EnterSubState(kLoginStateAgreement);
    UISayDialogWnd* w = Dialog();
    ASSERT_NE(w, nullptr);
    if (c.press == kEscape)
      Key(plat::kVkEscape);
    else
      ClickOn(w->FindButton(c.press == kAgree ? kIdNext : kIdClose));
    ASSERT_EQ(mode_->Ids(), std::vector<int>{kLoginMsgNoticeClosed});
    EXPECT_EQ(mode_->messages[0].v2, c.press == kAgree ? kIdNext : kIdClose);
    HandOn();
    EXPECT_EQ(Quit(), c.quits);
    EXPECT_EQ(mode.nextSubState, c.quits ? -1 : kLoginStateConnections);
  }
}

}  // namespace
}  // namespace login_test
