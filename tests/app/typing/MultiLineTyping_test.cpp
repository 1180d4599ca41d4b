// Typing double-byte characters into a multi-line edit box: its rows wrap between characters of the
// text's code page (also in the multi-code-page mode, where that page is not the service's), and Up and
// Down put the caret between characters, so that what is typed there keeps every character whole.
#include <gtest/gtest.h>

#include <string>

#include "app/MainWndProc.h"
#include "platform/api/Window.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "ui/UIEditCtrl3.h"
#include "ui/UiState.h"
#include "uidriver/TypingBench.h"

namespace {

// Whether a byte offset of "a" followed by double-byte characters stands between characters.
bool Between(int offset, int size) {
  return offset == 0 || offset == size || offset % 2 == 1;
}

// "a" and then whole double-byte characters (lead bytes at odd offsets).
bool WholeCharacters(const std::string& text) {
  if (text.empty() || text[0] != 'a' || text.size() % 2 == 0) return false;
  for (std::size_t i = 1; i < text.size(); i += 2) {
    if (static_cast<unsigned char>(text[i]) < 0x81 || static_cast<unsigned char>(text[i + 1]) < 0x41)
      return false;
  }
  return true;
}

TEST(MultiLineTyping, RowsAndCaretKeepDoubleByteCharactersWhole) {
  struct Case {
    const char* what;
    unsigned serviceCodePage;
    int multiCodePage;
    int keyboardCharset;  // -1: the bench's keyboard
  } cases[] = {
      {"the Korean service", 949, 0, -1},
      {"Korean typed on a Western keyboard in the multi-code-page mode", 1252, 1, 0},
      {"a Korean keyboard in the multi-code-page mode", 1252, 1, 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypingBench bench(c.serviceCodePage, &MainWndProc);
    ScopedValue<int> multi(MultiCodePageMode, c.multiCodePage);
    if (c.keyboardCharset >= 0) bench.InputLanguage(c.keyboardCharset);
    auto* box = new UIEditCtrl3;
    box->Create(100, 60);
    box->Move(10, 4);
    bench.Frame()->AddChild(box);
    SetFocusWindow(box);
    bench.Type("a");
    for (int i = 0; i < 15; ++i) bench.Type("\xEA\xB0\x80");  // 가, b0 a1
    const std::string typed = box->GetText();
    ASSERT_EQ(typed.size(), 31u);
    ASSERT_TRUE(WholeCharacters(typed));
    const int size = static_cast<int>(typed.size());
    ASSERT_GT(box->Rows().size(), 1u) << "the text wraps";
    for (const UIEditCtrl3::Row& row : box->Rows()) {
      EXPECT_TRUE(Between(row.begin, size)) << row.begin;
      EXPECT_TRUE(Between(row.end, size)) << row.end;
    }
    // The caret goes up and down by rows, always between characters; what is typed there is whole.
    const struct {
      unsigned key;
    } steps[] = {{plat::kVkUp}, {plat::kVkDown}, {plat::kVkUp}, {plat::kVkLeft}, {plat::kVkDown}};
    for (const auto& step : steps) {
      bench.Key(step.key);
      EXPECT_TRUE(Between(box->CaretPos(), static_cast<int>(box->GetText().size()))) << box->CaretPos();
      bench.Type("\xEB\x82\x98");  // 나, b3 aa
      EXPECT_TRUE(WholeCharacters(box->GetText()));
    }
    bench.Key(plat::kVkBack);
    EXPECT_TRUE(WholeCharacters(box->GetText()));
    EXPECT_EQ(box->GetText().size(), typed.size() + 2 * 4);
  }
}

}  // namespace
