// Enter and Tab pressed while the input method composes: they wait until the composition has ended and
// then act once on the text with the committed characters in it (an input method may hand the key over
// before the characters it commits); a key the input method used itself, or one overtaken by a focus
// change or a text set by code, never acts later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainWndProc.h"
#include "core/WindowMessages.h"
#include "platform/api/Window.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIEditCtrl3.h"
#include "ui/UiState.h"
#include "uidriver/TypingBench.h"

namespace {

// A panel that keeps, for every Enter an edit sends it, the edit's text at that moment.
class EnterRecorder : public UIWindow {
 public:
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kWndMsgEnter) {
      auto* edit = dynamic_cast<UIEditCtrl*>(sender);
      enters.push_back(edit ? edit->GetText() : std::string("?"));
      return 0;
    }
    return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
  std::vector<std::string> enters;
};

enum class Box { kLine, kMultiLine };
enum class After { kCommit, kComposeOn, kFocusMoved, kTextSet };

TEST(ImeHeldKeys, EnterAndTabWaitForTheComposition) {
  const char* kGa = "\xEA\xB0\x80";  // 가, b0 a1 in code page 949
  struct Case {
    const char* what;
    Box box;
    unsigned key;
    After after;
    std::vector<std::string> enters;  // what the panel heard
    std::string text;                 // the box's text afterwards
    bool focusOnSecond;               // the focus moved to the second box
  } cases[] = {
      {"Enter sends the line with the committed character, once",
       Box::kLine,
       plat::kVkReturn,
       After::kCommit,
       {"ab\xB0\xA1"},
       "",
       false},
      {"Tab moves on after the character landed in the first box",
       Box::kLine,
       plat::kVkTab,
       After::kCommit,
       {},
       "ab\xB0\xA1",
       true},
      {"Enter in a multi-line box breaks the line after the character",
       Box::kMultiLine,
       plat::kVkReturn,
       After::kCommit,
       {},
       "ab\xB0\xA1\n",
       false},
      {"the input method used the key: the composition goes on, the key never acts",
       Box::kLine,
       plat::kVkReturn,
       After::kComposeOn,
       {},
       "ab",
       false},
      {"the focus moved first: the key is dropped",
       Box::kLine,
       plat::kVkReturn,
       After::kFocusMoved,
       {},
       "ab",
       true},
      {"the text was set by code first: the key is dropped",
       Box::kLine,
       plat::kVkReturn,
       After::kTextSet,
       {},
       "set",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypingBench bench(949, &MainWndProc);
    auto* panel = new EnterRecorder;
    panel->Create(260, 80);
    bench.Frame()->AddChild(panel);
    UIEditCtrl* box = nullptr;
    if (c.box == Box::kLine) {
      box = new UIEditCtrl;
      box->Create(200, 18);
    } else {
      box = new UIEditCtrl3;
      box->Create(200, 60);
    }
    box->Move(4, 4);
    panel->AddChild(box);
    auto* second = new UIEditCtrl;
    second->Create(200, 18);
    second->Move(4, 60);
    panel->AddChild(second);
    SetFocusWindow(box);

    bench.Type("ab");
    bench.Compose(kGa);
    bench.Key(c.key);
    // Nothing acted yet: the composition still runs.
    EXPECT_TRUE(panel->enters.empty());
    EXPECT_EQ(GetFocusWindow(), box);
    EXPECT_EQ(box->GetText(), "ab");
    switch (c.after) {
      case After::kCommit:
        bench.Commit(kGa);
        break;
      case After::kComposeOn:
        bench.Compose("\xEA\xB0\x84");  // 간: the input method went on composing
        break;
      case After::kFocusMoved:
        SetFocusWindow(second);  // the composition goes with the focus
        break;
      case After::kTextSet:
        box->SetText("set");  // the composition goes with the text it was typed into
        break;
    }
    EXPECT_EQ(panel->enters, c.enters);
    EXPECT_EQ(box->GetText(), c.text);
    EXPECT_EQ(second->GetText(), "");
    EXPECT_EQ(GetFocusWindow(), c.focusOnSecond ? static_cast<UIWindow*>(second) : box);
    // Later composition messages bring no stale key back.
    if (c.after == After::kComposeOn) bench.Cancel();
    bench.Compose(kGa);
    bench.Cancel();
    EXPECT_EQ(panel->enters, c.enters);
  }
}

TEST(ImeHeldKeys, WithoutACompositionTheKeysActAtOnce) {
  TypingBench bench(949, &MainWndProc);
  auto* panel = new EnterRecorder;
  panel->Create(260, 80);
  bench.Frame()->AddChild(panel);
  auto* box = new UIEditCtrl;
  box->Create(200, 18);
  box->Move(4, 4);
  panel->AddChild(box);
  SetFocusWindow(box);
  // The input method committed before it handed over the key.
  bench.Type("ab");
  bench.Compose("\xEA\xB0\x80");
  bench.Commit("\xEA\xB0\x80");
  bench.Key(plat::kVkReturn);
  EXPECT_EQ(panel->enters, std::vector<std::string>{"ab\xB0\xA1"});
  EXPECT_EQ(box->GetText(), "");
  bench.Type("c");
  bench.Key(plat::kVkReturn);
  EXPECT_EQ(panel->enters, (std::vector<std::string>{"ab\xB0\xA1", "c"}));
}

}  // namespace
