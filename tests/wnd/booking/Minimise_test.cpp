// The booking windows folded to their title bar: the level field folded away keeps no keyboard, so that
// what is typed next never lands in it unseen; unfolded, it takes typing again.
#include <string>

#include "BookingTest.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "ui/UiState.h"
#include "wnd/UISeekPartyListWnd.h"
#include "wnd/UISeekPartyMBWnd.h"

namespace {

using BookingMinimiseTest = BookingTest;

void Type(const char* text) {
  for (const char* p = text; *p; ++p) Language().OnChar(static_cast<unsigned char>(*p), 0);
}

TEST_F(BookingMinimiseTest, TheLevelFieldFoldedAwayKeepsNoKeyboard) {
  struct Case {
    const char* what;
    int windowId, minimiseId;
  } cases[] = {{"recruitment", kSeekPartyMBWnd, UISeekPartyMBWnd::kIdMinimise},
               {"search", kSeekPartyListWnd, UISeekPartyListWnd::kIdMinimise}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIWindow* w = windows->MakeWindow(c.windowId);
    ASSERT_NE(w, nullptr);
    RenderFrame();
    UIEditCtrl* level = c.windowId == kSeekPartyMBWnd ? static_cast<UISeekPartyMBWnd*>(w)->LevelEdit()
                                                      : static_cast<UISeekPartyListWnd*>(w)->LevelEdit();
    level->SetText("");
    TypeInto(level, "5");
    ASSERT_EQ(GetFocusWindow(), level);
    ClickOn(w, c.minimiseId);
    EXPECT_LT(w->Height(), level->Y()) << "folded";
    EXPECT_NE(GetFocusWindow(), level);
    EXPECT_FALSE(windows->TextInputOn());
    Type("7");
    EXPECT_EQ(level->GetText(), "5");
    ClickOn(w, c.minimiseId);
    EXPECT_GT(w->Height(), level->Y()) << "unfolded";
    level->SetText("");
    TypeInto(level, "7");
    EXPECT_EQ(level->GetText(), "7");
    windows->DeleteWindow(c.windowId);
  }
}

}  // namespace
