// The message box through the window manager's modal operations: its buttons, places and default ids by
// kind, the answers of Enter, Escape and clicks, a second request while one runs, the end of the
// program, and its text split between characters.
#include "support/wnd/LoginWindowsTest.h"
#include "ui/UITextViewer.h"

namespace {

class MessageBox : public LoginWindowsTest {
 protected:
  int Run(const char* text, int kind, bool defaultYes, bool replace = false) {
    return Mgr().RunModalMessageBox(text, kind, defaultYes, replace, 0, "caption", 280, 120, 0);
  }
};

TEST_F(MessageBox, KindsGiveTheirButtonsPlacesAndDefaultIds) {
  struct Case {
    int kind;
    bool defaultYes;
    std::vector<int> buttons;
    std::vector<int> xs;  // relative to the box
    int defaultOk, defaultCancel;
  } cases[] = {
      {0, false, {kIdOk}, {234}, kIdOk, kIdNone},
      {2, true, {kIdYes, kIdNo}, {189, 234}, kIdYes, kIdNo},
      {2, false, {kIdYes, kIdNo}, {189, 234}, kIdNo, kIdNo},
      {4, false, {kIdCancel}, {234}, kIdCancel, kIdNone},
      {1, false, {}, {}, kIdCancel, kIdNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.defaultYes ? " default yes" : ""));
    std::vector<int> xs, ys;
    int boxX = 0, boxY = 0, w = 0, h = 0;
    std::string title;
    mode_->step = [&](int) {
      auto* box = dynamic_cast<UIMessageBox*>(Mgr().GetModalBox());
      if (!box) return false;
      boxX = box->X(), boxY = box->Y(), w = box->Width(), h = box->Height();
      title = box->Title();
      xs.clear(), ys.clear();
      for (UIWindow* child : box->Children()) {
        if (child->Id() != kIdNone) xs.push_back(child->X()), ys.push_back(child->Y());
      }
      return false;
    };
    Run("text", c.kind, c.defaultYes);
    ASSERT_FALSE(mode_->boxes.empty());
    const BoxSeen seen = mode_->boxes.back();
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(xs, c.xs);
    for (int y : ys) EXPECT_EQ(y, 96);
    EXPECT_EQ(seen.defaultOk, c.defaultOk);
    EXPECT_EQ(seen.defaultCancel, c.defaultCancel);
    EXPECT_EQ(title, "caption");
    // ((800 - 640) / 2 + 185, (600 - 480) / 2 + 180), 280 x 120.
    EXPECT_EQ(boxX, 265);
    EXPECT_EQ(boxY, 240);
    EXPECT_EQ(w, 280);
    EXPECT_EQ(h, 120);
  }
}

TEST_F(MessageBox, EnterEscapeAndClicksAnswer) {
  struct Case {
    int kind;
    bool defaultYes;
    int answer;  // a key or a button
    int expected;
  } cases[] = {
      {2, true, LoginRoadMode::kAnswerEnter, kIdYes},  {2, false, LoginRoadMode::kAnswerEnter, kIdNo},
      {2, true, LoginRoadMode::kAnswerEscape, kIdNo},  {1, false, LoginRoadMode::kAnswerEnter, kIdCancel},
      {0, false, LoginRoadMode::kAnswerEnter, kIdOk},  {4, false, LoginRoadMode::kAnswerEnter, kIdCancel},
      {0, false, LoginRoadMode::kAnswerEscape, kIdNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " answer " + std::to_string(c.answer));
    mode_->answers = {c.answer};
    EXPECT_EQ(Run("text", c.kind, c.defaultYes), c.expected);
    EXPECT_FALSE(Mgr().IsModalRunning());
  }
  // A click on the no button of a yes/no box at (265, 240): the button at (234, 96) in it.
  mode_->step = [&](int frame) {
    if (frame == 1) mouse_.Press(265 + 240, 240 + 100);
    if (frame == 2) mouse_.Release(265 + 240, 240 + 100);
    Mgr().ProcessMouse();
    return true;
  };
  EXPECT_EQ(Run("click", 2, true), kIdNo);
}

TEST_F(MessageBox, ASecondRequestAnswersCancelAndReplacesTheTextOnlyWhenAsked) {
  int second = 0, third = 0;
  std::string afterSecond, afterThird;
  std::vector<std::string> lines;
  mode_->step = [&](int frame) {
    auto* box = dynamic_cast<UIMessageBox*>(Mgr().GetModalBox());
    if (frame == 1) {
      second = Run("second", 0, true, false);
      afterSecond = box->ShownText();
      // 40 syllables: lines of 38 bytes, never half a character.
      std::string long_;
      for (int i = 0; i < 40; ++i) long_ += HANGUL_GA;
      third = Run(long_.c_str(), 0, true, true);
      afterThird = box->ShownText();
      for (int i = 0; i < box->TextViewer()->GetCount(); ++i) lines.push_back(box->TextViewer()->GetItem(i));
      return true;
    }
    return false;
  };
  mode_->answers = {kIdOk};
  EXPECT_EQ(Run("first", 0, true), kIdOk);
  EXPECT_EQ(second, kIdCancel);
  EXPECT_EQ(third, kIdCancel);
  EXPECT_EQ(afterSecond, "first");
  EXPECT_EQ(afterThird.size(), 80u);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 38u);
  EXPECT_EQ(lines[1].size(), 38u);
  EXPECT_EQ(lines[2].size(), 4u);
  EXPECT_EQ(mode_->boxes.size(), 1u) << "no second box";
}

TEST_F(MessageBox, TheBoxTextIsCutIntoLinesOf37BytesBetweenCharacters) {
  // "a" then 30 syllables: 61 bytes; the first line holds "a" and 18 syllables (37 bytes).
  std::string text = "a";
  for (int i = 0; i < 30; ++i) text += HANGUL_GA;
  std::vector<std::string> lines;
  mode_->step = [&](int) {
    auto* box = dynamic_cast<UIMessageBox*>(Mgr().GetModalBox());
    for (int i = 0; i < box->TextViewer()->GetCount(); ++i) lines.push_back(box->TextViewer()->GetItem(i));
    return false;
  };
  Run(text.c_str(), 0, true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 37u);
  EXPECT_EQ(lines[1].size(), 24u);
}

TEST_F(MessageBox, QuittingWhileABoxRunsAnswersOk) {
  mode_->step = [&](int frame) {
    if (frame == 2) g_modeController.running = 0;
    return true;
  };
  EXPECT_EQ(Run("quit", 2, false), kIdOk);
  EXPECT_FALSE(Mgr().IsModalRunning());
}

TEST_F(MessageBox, APushedBoxGoesWhenClickedAndLeavesARunningBoxAlone) {
  UIWindow* pushed = Mgr().PushMessageBox("pushed", 0, "caption", 280, 120);
  ASSERT_NE(pushed, nullptr);
  int result = 0;
  mode_->step = [&](int frame) {
    if (frame == 1) {
      // The pushed box's OK button is pressed while another box runs.
      pushed->SendMsg(ChildById(pushed, kIdOk), kWndMsgNotice, kIdOk);
      return true;
    }
    return false;
  };
  mode_->answers = {kIdYes};
  result = Run("modal", 2, false);
  EXPECT_EQ(result, kIdYes) << "the pushed box did not answer the running one";
  EXPECT_TRUE(Mgr().IsQueued(pushed));
}

}  // namespace
