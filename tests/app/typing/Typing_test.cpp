// Typing through the window procedure into edit lines: characters converted to the code page, the byte
// limit, deletion by character, two edits keeping their texts, refused characters, the clipboard, a
// masked line, Thai stepping, surrogate pairs, the multi-code-page mode and the keys a running
// composition owns.
#include <gtest/gtest.h>

#include "app/MainWndProc.h"
#include "platform/api/Window.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"
#include "ui/Language.h"
#include "ui/UIEditCtrl.h"
#include "uidriver/TypingBench.h"

namespace {

using plat::kVkBack;
using plat::kVkLeft;

TEST(Typing, PerCodePage) {
  struct Row {
    unsigned codePage;
    const char* wide;     // a character of the page (UTF-8)
    const char* wideHex;  // its bytes
    const char* missing;  // a character the page lacks
    int limitFor;         // a limit that leaves one byte too few for the wide character after "ab"
  } rows[] = {
      {949, "\xEA\xB0\x80", "b0 a1", "\xC3\xA9", 3},       // 가; é is missing
      {932, "\xE3\x81\x82", "82 a0", "\xEA\xB0\x80", 3},   // あ; 가 is missing
      {1252, "\xC3\xA9", "e9", "\xEA\xB0\x80", 2},         // é; 가 is missing
      {1258, "\xE1\xBB\x87", "ea f2", "\xEA\xB0\x80", 3},  // ệ as ê and a combining dot; 가 missing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.codePage);
    TypingBench bench(r.codePage, &MainWndProc);
    bench.Type(std::string("a") + r.wide);
    EXPECT_EQ(bench.FocusedHex(), std::string("61 ") + r.wideHex);
    // The character the page lacks is refused: nothing is stored, not even "?".
    bench.Type(r.missing);
    EXPECT_EQ(bench.FocusedHex(), std::string("61 ") + r.wideHex);
    // Backspace takes one character (a double-byte one whole; 1258's dot below is a character).
    bench.Key(kVkBack);
    const std::string afterBack = r.codePage == 1258 ? "61 ea" : "61";
    EXPECT_EQ(bench.FocusedHex(), afterBack);

    // The other edit keeps its own text across focus changes.
    bench.Focus(1);
    EXPECT_EQ(bench.FocusedHex(), "");
    bench.Type("xy");
    bench.Focus(0);
    bench.Type("z");
    EXPECT_EQ(bench.FocusedHex(), afterBack + " 7a");
    bench.Focus(1);
    EXPECT_EQ(bench.FocusedHex(), "78 79");

    // At the limit a character that does not fit whole is refused: the text never ends in half of one.
    bench.Edit(1)->SetText("ab");
    bench.Edit(1)->maxLength = r.limitFor;
    bench.Type(r.wide);
    EXPECT_EQ(bench.FocusedHex(), "61 62");
    bench.Type("c");
    EXPECT_EQ(bench.FocusedHex(), r.limitFor == 3 ? "61 62 63" : "61 62");
  }
}

TEST(Typing, SurrogatePairsAndControlCharacters) {
  TypingBench bench(949, &MainWndProc);
  // U+20000 is in no Korean code page: the pair is refused whole; a half pair is dropped.
  bench.Type(std::u16string{0xD840, 0xDC00});
  bench.Type(std::u16string{0xDC00});
  bench.Type(std::u16string{0xD840});
  bench.Type(std::u16string{u'a'});
  // Back, Tab, Enter and Escape arrive as keys, not as characters.
  bench.Type(std::u16string{0x08, 0x09, 0x0D, 0x1B, 0x7F});
  EXPECT_EQ(bench.FocusedHex(), "61");
}

TEST(Typing, ClipboardKeys) {
  TypingBench bench(949, &MainWndProc);
  bench.Type("ab\xEA\xB0\x80");  // ab가
  bench.Key('A', true);
  bench.Key('C', true);
  EXPECT_EQ(bench.Clipboard().text, "ab\xEA\xB0\x80");
  bench.Key(plat::kVkEnd);
  // The clipboard's first line, without what the page lacks, cut to whole characters that fit.
  bench.Clipboard().text = "c\xC3\xA9\xEB\x82\x98\r\nsecond line";  // c é 나, then a line
  bench.Key('V', true);
  EXPECT_EQ(bench.FocusedHex(), "61 62 b0 a1 63 b3 aa");
  bench.Edit(0)->maxLength = 8;
  bench.Key(plat::kVkInsert, false, true);  // Shift+Insert: c fits, 나 does not
  EXPECT_EQ(bench.FocusedHex(), "61 62 b0 a1 63 b3 aa 63");
  bench.Key('A', true);
  bench.Key('X', true);
  EXPECT_EQ(bench.FocusedHex(), "");
  EXPECT_EQ(bench.Clipboard().text,
            "ab\xEA\xB0\x80"
            "c\xEB\x82\x98"
            "c");
}

TEST(Typing, AMaskedLineKeepsItsText) {
  TypingBench bench(949, &MainWndProc);
  bench.Edit(0)->maskChar = '*';
  bench.Type("pw\xEA\xB0\x80");
  bench.Clipboard().text = "before";
  bench.Key('A', true);
  bench.Key('C', true);
  bench.Key('X', true);
  EXPECT_EQ(bench.Clipboard().text, "before") << "copy and cut are refused";
  EXPECT_EQ(bench.FocusedHex(), "70 77 b0 a1");
  // The composition shows as mask characters, the candidates not at all.
  bench.Compose("\xE3\x84\xB1");  // ㄱ
  bench.Candidates({"\xE4\xB8\x80"}, 0);
  EXPECT_EQ(Language().GetCompositionText(), "*");
  EXPECT_FALSE(Language().HasCandidates());
  EXPECT_EQ(bench.Windows().GetWindow(kCandidateWnd), nullptr);
}

TEST(Typing, ThaiStepsOverCombiningMarks) {
  TypingBench bench(874, &MainWndProc);
  bench.Type("\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\x82");  // ก ี ่ ข
  EXPECT_EQ(bench.FocusedHex(), "a1 d5 e8 a2");
  bench.Key(kVkLeft);
  EXPECT_EQ(bench.Edit(0)->CaretPos(), 3);
  bench.Key(kVkLeft);
  EXPECT_EQ(bench.Edit(0)->CaretPos(), 0) << "the consonant and its two marks are one step";
  bench.Key(plat::kVkEnd);
  bench.Key(kVkBack);
  bench.Key(kVkBack);
  EXPECT_EQ(bench.FocusedHex(), "");
}

TEST(Typing, MultiCodePageModeTakesTheTypedScriptsPage) {
  TypingBench bench(1252, &MainWndProc);
  ScopedValue<int> multi(MultiCodePageMode, 1);
  CLanguage& language = Language();
  bench.InputLanguage(0);       // a Western keyboard
  bench.Type("a\xEA\xB0\x80");  // a 가: Korean, so the line's page is 949
  EXPECT_EQ(bench.FocusedHex(), "61 b0 a1");
  EXPECT_EQ(language.GetColorEscape(1), "|81");
  bench.Type("\xC3\xA9");  // é is not in the line's page: refused
  EXPECT_EQ(bench.FocusedHex(), "61 b0 a1");
  bench.Key(kVkBack);
  EXPECT_EQ(bench.FocusedHex(), "61") << "deletion steps by the line's page";
  // The keyboard's language decides first for a line of ASCII.
  bench.Focus(1);
  bench.InputLanguage(128);
  EXPECT_EQ(language.GetColorEscape(0), "|80");
  bench.Type("\xCE\xA9");  // Ω in code page 932
  EXPECT_EQ(bench.FocusedHex(), "83 b6");
  // Back to the first line: its page's mark.
  bench.Focus(0);
  bench.Type("\xEB\x82\x98");
  EXPECT_EQ(language.GetColorEscape(1), "|81");
  EXPECT_EQ(language.GetColorEscape(222), "|de") << "any other value names a character set";
}

TEST(Typing, CompositionEntersTheTextOnlyWhenCommitted) {
  TypingBench bench(949, &MainWndProc);
  bench.Type("ab");
  bench.Compose("\xEA\xB0\x84");  // 간
  EXPECT_EQ(bench.FocusedHex(), "61 62");
  // While it runs the editing keys are the input method's: they leave the text alone.
  bench.Key(kVkBack);
  bench.Key(kVkLeft);
  EXPECT_EQ(bench.FocusedHex(), "61 62");
  EXPECT_EQ(bench.Edit(0)->CaretPos(), 2);
  bench.Commit("\xEA\xB0\x80");  // 가
  EXPECT_EQ(bench.FocusedHex(), "61 62 b0 a1");
  // Moving the focus drops a running composition: nothing of it reaches either line.
  bench.Compose("\xE3\x84\xB4");  // ㄴ
  bench.Focus(1);
  EXPECT_FALSE(bench.Port().ime.Current().composing);
  EXPECT_EQ(bench.Edit(0)->GetText(), "ab\xB0\xA1");
  EXPECT_EQ(bench.Edit(1)->GetText(), "");
  EXPECT_NE(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr);
  bench.Windows().ProcessWindows();
  EXPECT_EQ(bench.Windows().GetWindow(kKeyStrokeWnd), nullptr) << "closed at the next frame";
}

}  // namespace
