// The plain message box and the note: the box's buttons by set, its answer to the owner or to a mapped
// function and its going; the note's text area taking the height of its lines, scrolling by the wheel
// only when the text is taller, and its close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupDWindowsTest.h"
#include "core/WindowMessages.h"
#include "platform/api/Window.h"
#include "ui/UIScrollBar.h"
#include "ui/UITextViewer.h"
#include "wnd/UINormalMB.h"
#include "wnd/UINoteWnd.h"
#include "wnd/UINoteWnd_Scroll.h"
#include "wnd/UIStaticText_LF.h"

namespace {

// The box's owner: keeps the answers it gets.
class AnswerKeeper : public UIWindow {
 public:
  std::int64_t SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t,
                       std::int64_t) override {
    answers.push_back(std::to_string(message) + " " + std::to_string(v1) + " " + std::to_string(v2));
    return 0;
  }
  std::vector<std::string> answers;
};

class PlainBoxesTest : public GroupDWindowsTest {
 protected:
  // The mode on its grid and the owner window.
  void BeginWithOwner() {
    Begin();
    owner = new AnswerKeeper;
    owner->Create(10, 10);
    Mgr().AddWindow(owner);
  }
  UINormalMB* Box(UIWindow* boxOwner, int buttons, bool enterIsOk, const char* title = nullptr) {
    auto* box = new UINormalMB;
    box->Setup(boxOwner, "Is it so?", buttons, enterIsOk, title, 280, 120, nullptr);
    Mgr().AddWindow(box);
    return box;
  }
  bool Listed(const UIWindow* window) const {
    for (const UIWindow* w : Mgr().Windows())
      if (w == window) return true;
    return false;
  }

  AnswerKeeper* owner = nullptr;
};

TEST_F(PlainBoxesTest, ButtonsBySetAndTheAnswerToTheOwner) {
  BeginWithOwner();
  struct Case {
    int set;
    std::vector<int> ids;  // from left to right
    bool enterIsOk;
    unsigned key;
    std::string answer;  // the owner's, "" for none
  };
  const Case cases[] = {
      {UINormalMB::kButtonsOk, {kIdOk}, false, plat::kVkReturn, "6 473 169"},
      {UINormalMB::kButtonsOkCancel, {172, 173}, true, plat::kVkReturn, "6 473 172"},
      {UINormalMB::kButtonsOkCancel, {172, 173}, false, plat::kVkReturn, "6 473 173"},
      {UINormalMB::kButtonsCancel, {kIdCancel}, false, plat::kVkReturn, "6 473 170"},
      {7, {}, false, plat::kVkReturn, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + " " + std::to_string(c.key));
    owner->answers.clear();
    UINormalMB* box = Box(owner, c.set, c.enterIsOk);
    EXPECT_EQ(box->X(), (1024 - 280) / 2);
    EXPECT_EQ(box->Y(), (768 - 120) / 2);
    EXPECT_EQ(box->Title(), "M3700") << "no title given";
    int x = 280 - 46 - 45 * static_cast<int>(c.ids.size() - (c.ids.empty() ? 0 : 1));
    for (int id : c.ids) {
      const UIWindow* button = ChildById(box, id);
      ASSERT_NE(button, nullptr) << id;
      EXPECT_EQ(button->X(), x);
      EXPECT_EQ(button->Y(), 120 - 24);
      x += 45;
    }
    Key(c.key);
    Flush();
    if (c.answer.empty()) {
      EXPECT_TRUE(owner->answers.empty());
      EXPECT_TRUE(Listed(box));
      Mgr().PostDestroyWindow(box);
      Flush();
    } else {
      EXPECT_EQ(owner->answers, std::vector<std::string>{c.answer});
      EXPECT_FALSE(Listed(box));
    }
  }
}

TEST_F(PlainBoxesTest, AMappedFunctionAnswersAndABoxWithoutOwnerOnlyCloses) {
  BeginWithOwner();
  // Escape passed up from a child of the pair box presses its Cancel.
  UINormalMB* pair = Box(owner, UINormalMB::kButtonsOkCancel, true);
  pair->SendMsg(pair->Viewer(), 1);
  Flush();
  EXPECT_EQ(owner->answers, std::vector<std::string>{"6 473 173"});
  EXPECT_FALSE(Listed(pair));
  owner->answers.clear();

  UINormalMB* box = Box(owner, UINormalMB::kButtonsOk, false, "Tova");
  EXPECT_EQ(box->Title(), "Tova");
  int called = 0;
  box->ButtonFunctions()[kIdOk] = [&called] { ++called; };
  ClickOn(ChildById(box, kIdOk));
  Flush();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(owner->answers.empty());
  EXPECT_FALSE(Listed(box));

  UINormalMB* alone = Box(nullptr, UINormalMB::kButtonsOk, false);
  alone->SendMsg(nullptr, UINormalMB::kMsgSetText, V("A new text."));
  EXPECT_EQ(alone->Viewer()->GetText(), "A new text.");
  ClickOn(ChildById(alone, kIdOk));
  Flush();
  EXPECT_FALSE(Listed(alone));

  // An owner that closed while its box was open is not answered.
  UINormalMB* orphan = Box(owner, UINormalMB::kButtonsOk, false);
  Mgr().PostDestroyWindow(owner);
  Flush();
  ClickOn(ChildById(orphan, kIdOk));
  Flush();
  EXPECT_FALSE(Listed(orphan));
}

TEST_F(PlainBoxesTest, TheNoteTakesTheHeightOfItsLinesAndClosesOnItsButton) {
  Begin();
  auto* note = new UINoteWnd;
  note->Create(200, 120);
  Mgr().AddWindow(note);
  UINoteWnd_Scroll* area = note->Area();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Width(), 200 - 35);
  EXPECT_EQ(area->X(), 16);
  area->SetText("one\ntwo\nthree");
  ASSERT_NE(area->Text(), nullptr);
  EXPECT_EQ(area->Text()->LineCount(), 3);
  EXPECT_EQ(area->Text()->Height(), 36);
  EXPECT_FALSE(area->VerticalBar()->IsShown());
  // Short text: the wheel does not scroll.
  area->OnWheel(-1);
  EXPECT_EQ(area->ScrollY(), 0);
  // A tall text scrolls 12 pixels a notch; an empty one keeps its width.
  area->SetText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  EXPECT_EQ(area->Text()->Height(), 120);
  area->OnWheel(-1);
  EXPECT_EQ(area->ScrollY(), 12);
  // An empty text leaves no line; the next text breaks at the same width again.
  area->Text()->SetText("");
  EXPECT_EQ(area->Text()->LineCount(), 0);
  area->Text()->SetText("back");
  EXPECT_EQ(area->Text()->Width(), 200 - 35 - 13);
  EXPECT_EQ(area->Text()->Height(), 12);

  ClickOn(ChildById(note, kIdClose));
  Flush();
  EXPECT_FALSE(Listed(note));
}

}  // namespace
