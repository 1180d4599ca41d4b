// The server gone in the middle of the game, end to end: the map server stops while the player talks to
// Tova. The client says so in a box, keeps drawing while it waits for the player's answer, sends nothing
// more, and its OK leads back to the login window, where a new login meets the stopped server with the
// same box; Escape answers that one. A program of its own: the client's run keeps process-wide state
// (the closed window of an earlier run ends the next one at once), so one run per program.
#include <gtest/gtest.h>

#include "core/MsgStringTable.h"
#include "support/app/GameE2E.h"
#include "wnd/UIMessageBox.h"

namespace e2e {
namespace {

std::string ModalBoxText() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  auto* box = mgr && mgr->IsModalRunning() ? dynamic_cast<UIMessageBox*>(mgr->GetModalBox()) : nullptr;
  return box ? box->ShownText() : std::string();
}

TEST_F(GameE2E, TheServerGoneInATalkEndsInABoxAndTheLoginWindow) {
  using testserver::kTova;
  LoginRoad(true);
  Then(
      "the map entered", [this] { return Game() && Traced("game init 22: done"); }, [] {});
  // The server's probes a second after the entry end in an unknown packet that empties the queues:
  // the talk comes after them so that none of its replies goes with them.
  Then(
      "the probes", [this] { return Traced("game packet 0x0074 (3 bytes) unknown"); }, [] {});
  CloseTipOfTheDay();
  Aim("a click on Tova", kTova.id, kE2ECursorNpc);
  auto sentBefore = std::make_shared<std::size_t>(0);
  auto framesAtBox = std::make_shared<int>(0);
  Then(
      "Tova's dialog", [this] { return Count(0x0090) >= 1 && Mgr()->GetWindow(kSayDialogWnd); },
      [this, sentBefore] {
        server.Stop();
        *sentBefore = server.ReceivedPackets().size();
      });
  Then(
      "the box", [] { return !ModalBoxText().empty(); },
      [framesAtBox] {
        EXPECT_EQ(ModalBoxText(), GetMessageText(2));
        *framesAtBox = FramesPumped();
      });
  Wait("the box stays", 2000);
  Then(
      "still the box", [] { return true; },
      [this, sentBefore, framesAtBox] {
        EXPECT_EQ(ModalBoxText(), GetMessageText(2));
        EXPECT_GT(FramesPumped(), *framesAtBox) << "the frames go on under the box";
        EXPECT_TRUE(Game() != nullptr);
        EXPECT_EQ(server.ReceivedPackets().size(), *sentBefore);
        Key(plat::kVkReturn);
      });
  Then(
      "the login window", [] { return InLoginState(kLoginStateLogin) && Mgr()->GetWindow(kLoginWnd); },
      [this] {
        EXPECT_EQ(Game(), nullptr);
        Type("walker");
        Key(plat::kVkTab);
        Type(kE2EPassword);
        Key(plat::kVkReturn);
      });
  Then(
      "the box of the new login", [] { return !ModalBoxText().empty(); },
      [this] {
        // Refused at once or found broken at the first poll: either text says the server is not there.
        const std::string text = ModalBoxText();
        EXPECT_TRUE(text == GetMessageText(1) || text == GetMessageText(2)) << text;
        Key(plat::kVkEscape);
      });
  Then(
      "the login window again", [] { return InLoginState(kLoginStateLogin) && Mgr()->GetWindow(kLoginWnd); },
      [this] {
        for (const std::string& line : trace) EXPECT_EQ(line.find(kE2EPassword), std::string::npos) << line;
      });
  RunAllSteps();
}

}  // namespace
}  // namespace e2e
