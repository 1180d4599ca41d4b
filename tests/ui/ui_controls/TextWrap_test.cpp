// Wrapping by bytes and pixels, the text viewer's message 29, the balloons' lines and the edit box's
// byte limit: no line or cut ever splits a double-byte character or a colour code.
#include <string>
#include <vector>

#include "ControlsTest.h"
#include "core/WindowMessages.h"
#include "ui/UITextViewer.h"
#include "ui/UITransBalloonText.h"
#include "ui/UiControlSupport.h"

namespace {

std::vector<std::string> Texts(const std::vector<WrappedLine>& lines) {
  std::vector<std::string> out;
  for (const WrappedLine& l : lines) out.push_back(l.text);
  return out;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class TextWrap : public ControlsTest {};

TEST_F(TextWrap, ByteWrappingTable) {
  struct Case {
    const char* what;
    std::string text;
    WrapRules rules;
    std::vector<std::string> lines;
  };
  WrapRules words;
  words.limit = 10;
  WrapRules chars = words;
  chars.wordWrap = false;
  WrapRules cr = words;
  cr.breakAtReturn = true;
  WrapRules keepBlanks = chars;
  keepBlanks.dropLeadingBlanks = false;
  const Case cases[] = {
      {"word wrap at the last blank", "alpha beta gamma delta", words, {"alpha beta", "gamma", "delta"}},
      {"a word longer than a line is cut", "abcdefghijklmnop", words, {"abcdefghij", "klmnop"}},
      {"character cut, leading blanks dropped", "abcdefghij   klm", chars, {"abcdefghij", "klm"}},
      {"leading blanks kept when asked", "abcdefghij   klm", keepBlanks, {"abcdefghij", "   klm"}},
      {"a double-byte character at bytes 10-11 moves whole",
       "123456789" HANGUL_GA "x",
       chars,
       {"123456789", HANGUL_GA "x"}},
      // A code at the start of a wrapped line goes to its lead (see LinesCarryTheCodesInForce).
      {"colour codes take no room", "^FF0000abcdefghij^00FF00klm", chars, {"^FF0000abcdefghij", "klm"}},
      {"line feeds always break, empty lines kept", "ab\n\ncd\n", words, {"ab", "", "cd"}},
      {"carriage returns are characters without the flag", "ab\rcd", words, {"ab\rcd"}},
      {"carriage returns break with the flag, CR LF once", "ab\r\ncd\ref", cr, {"ab", "cd", "ef"}},
      {"nothing but codes makes no line", "^FF0000", words, {}},
      {"empty", "", words, {}},
  };
  for (const Case& c : cases) {
    std::vector<WrappedLine> out;
    WrapTextByBytes(c.text.c_str(), c.rules, out);
    EXPECT_EQ(Texts(out), c.lines) << c.what;
  }
}

TEST_F(TextWrap, LinesCarryTheCodesInForce) {
  std::vector<WrappedLine> out;
  WrapRules rules;
  rules.limit = 5;
  rules.wordWrap = false;
  WrapTextByBytes("^FF0000abcdefgh^0000FFijklm", rules, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].lead, "");
  EXPECT_EQ(out[1].lead, "^FF0000");
  EXPECT_EQ(out[1].text, "fgh^0000FFij");
  EXPECT_EQ(out[2].lead, "^0000FF");
  EXPECT_EQ(out[2].Whole(), "^0000FFklm");
}

TEST_F(TextWrap, NoPieceEverSplitsACharacterOrACode) {
  // Every limit over a text of Hangul, codes, blanks and ASCII: each piece is whole characters and codes,
  // and the pieces hold every character of the text in order.
  const std::string text =
      "a" HANGUL_GA " ^FF0000" HANGUL_NA "bc " HANGUL_DA HANGUL_RA "^00ff00d e" HANGUL_GA;
  for (int limit = 1; limit < 20; ++limit) {
    for (bool wordWrap : {false, true}) {
      WrapRules rules;
      rules.limit = limit;
      rules.wordWrap = wordWrap;
      rules.dropLeadingBlanks = false;
      std::vector<WrappedLine> out;
      WrapTextByBytes(text.c_str(), rules, out);
      std::string joined;
      for (const WrappedLine& l : out) {
        EXPECT_EQ(CutToBytes(l.text.c_str(), l.text.size(), l.text.size()), l.text.size());
        // At most the limit counted, codes left out (a lone double-byte character may exceed 1).
        const std::string shown = UIWindow::StripColorCodes(l.text.c_str());
        if (CountCharacters(l.text.c_str(), l.text.size()) > 1) {
          EXPECT_LE(static_cast<int>(shown.size()), limit);
        }
        joined += l.text;
      }
      // Word wrapping drops the blank it breaks at; character cutting loses nothing.
      if (!wordWrap) {
        EXPECT_EQ(joined, text) << limit;
      }
    }
  }
}

TEST_F(TextWrap, CutToBytesKeepsCharactersAndCodesWhole) {
  struct Case {
    std::string text;
    std::size_t max, kept;
  };
  const Case cases[] = {
      {"123456789" HANGUL_GA, 10, 9},
      {"123456789" HANGUL_GA, 11, 11},
      {"ab^FF0000cd", 5, 2},
      {"ab^FF0000cd", 9, 9},
      {HANGUL_GA, 1, 0},
      {"", 4, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CutToBytes(c.text.c_str(), c.text.size(), c.max), c.kept) << c.text;
}

TEST_F(TextWrap, TextViewerMessage29) {
  struct Case {
    const char* what;
    std::string text;
    int width;
    bool cr;
    std::vector<std::string> lines;
  };
  const std::string forty = Repeat("abcdefghij", 4);
  const Case cases[] = {
      {"width 138: lines of 38 bytes", forty, 138, false, {forty.substr(0, 38), "ij"}},
      {"width 138: leading blanks dropped", Repeat("x", 38) + "   yz", 138, false, {Repeat("x", 38), "yz"}},
      {"width 0: word wrap at 35",
       Repeat("word ", 8) + "word",
       0,
       false,
       {"word word word word word word word", "word word"}},
      {"colour codes not counted",
       "^FF0000" + Repeat("a", 35) + "b",
       0,
       false,
       {"^FF0000" + Repeat("a", 35), "b"}},
      {"a CP949 character at byte 38 moves whole",
       Repeat("a", 37) + HANGUL_GA "b",
       138,
       false,
       {Repeat("a", 37), HANGUL_GA "b"}},
      {"the CR flag", "one\rtwo", 10, true, {"one", "two"}},
      {"without the CR flag", "one\rtwo", 10, false, {"one\rtwo"}},
      {"width 12", "twelve bytes and more", 12, false, {"twelve bytes", "and more"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UITextViewer viewer;
    viewer.Create(0, 0, 200, 100, 0);
    viewer.SendMsg(nullptr, kWndMsgSetText, reinterpret_cast<std::int64_t>(c.text.c_str()), c.width, c.cr, 0);
    std::vector<std::string> lines;
    for (int i = 0; i < viewer.GetCount(); ++i) lines.push_back(viewer.GetItem(i));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(TextWrap, TextViewerAppendsJoinsScrollsAndClears) {
  auto* viewer = new UITextViewer;
  viewer->Create(0, 0, 100, 32, 1);
  parent_->AddChild(viewer);
  const std::string a = "^FF0000" + Repeat("a", 40), b = "second";
  viewer->SendMsg(nullptr, kWndMsgSetText, reinterpret_cast<std::int64_t>(a.c_str()), 20);
  viewer->SendMsg(nullptr, kWndMsgSetText, reinterpret_cast<std::int64_t>(b.c_str()), 20);
  EXPECT_EQ(viewer->GetCount(), 3);
  EXPECT_EQ(viewer->GetText(), a + b);  // the carried colour is not part of a line's text
  EXPECT_EQ(viewer->GetTextLength(), a.size() + b.size());
  EXPECT_EQ(viewer->SendMsg(nullptr, kWndMsgLineDown), 1);
  EXPECT_EQ(viewer->SendMsg(nullptr, kWndMsgLineDown), 0);
  EXPECT_EQ(viewer->GetSelected(), -1);  // 18 and 19 scroll a viewer
  EXPECT_EQ(viewer->SendMsg(nullptr, kWndMsgLineUp), -1);
  // Lines are not selectable.
  router_.Press(5, 5);
  EXPECT_EQ(viewer->GetSelected(), -1);
  viewer->ResetContent();
  EXPECT_EQ(viewer->GetTextLength(), 0u);
  // The second line of a red text is drawn red too.
  viewer->SetBackgroundColor(0xFFFFFFFF);
  const std::string red = "^FF0000" + Repeat("M", 25);
  viewer->SendMsg(nullptr, kWndMsgSetText, reinterpret_cast<std::int64_t>(red.c_str()), 20);
  viewer->UpdateSurface();
  int redOnSecond = 0;
  for (int y = 16; y < 32; ++y)
    for (int x = 0; x < 80; ++x) redOnSecond += (viewer->Surface()->Pixel(x, y) & 0xFFFFFF) == 0xFF0000;
  EXPECT_GT(redOnSecond, 0);
}

TEST_F(TextWrap, TextViewerPixelWrap) {
  UITextViewer viewer;
  viewer.Create(0, 0, 64, 100, 0);  // 60 pixels of text: ten characters of 6 pixels
  const std::string text = "aaaa bbbb cccc " HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA HANGUL_GA;
  viewer.SendMsg(nullptr, kWndMsgSetText, reinterpret_cast<std::int64_t>(text.c_str()), 0, 0, 1);
  std::vector<std::string> lines;
  for (int i = 0; i < viewer.GetCount(); ++i) lines.push_back(viewer.GetItem(i));
  EXPECT_EQ(lines, (std::vector<std::string>{"aaaa bbbb", "cccc",
                                             HANGUL_GA HANGUL_NA HANGUL_DA HANGUL_RA HANGUL_GA}));
}

TEST_F(TextWrap, BalloonLinesAndSize) {
  UITransBalloonText balloon;
  balloon.Create(8, 8);
  EXPECT_EQ(balloon.Width(), 8);
  const std::string text = "The quick brown fox jumps over the lazy dog again and again";
  balloon.SetText(text.c_str(), 35);
  ASSERT_EQ(balloon.LineCount(), 2);
  EXPECT_EQ(balloon.GetLine(0), "The quick brown fox jumps over the");
  EXPECT_EQ(balloon.GetLine(1), "lazy dog again and again");
  EXPECT_EQ(balloon.GetLine(2), "");
  EXPECT_EQ(balloon.GetLine(-1), "");
  // 34 characters of 6 pixels plus 4 a side; two lines of 14 plus 3 above and below.
  EXPECT_EQ(balloon.Width(), 34 * 6 + 8);
  EXPECT_EQ(balloon.Height(), 2 * 14 + 6);
  balloon.SetText("", 35);  // an empty text changes nothing
  balloon.SetText(nullptr, 35);
  EXPECT_EQ(balloon.LineCount(), 2);
  balloon.SetLineWidth(72);
  EXPECT_EQ(balloon.LineCount(), 1);
  EXPECT_EQ(balloon.Width(), static_cast<int>(text.size()) * 6 + 8);
  balloon.AddText("more", 0x00FF00);
  balloon.ReplaceLine(0, "short");
  balloon.ReplaceLine(5, "nowhere");
  EXPECT_EQ(balloon.LineCount(), 2);
  EXPECT_EQ(balloon.Width(), 5 * 6 + 8);
  balloon.SetTextAndColor("one line only, however long it is, it stays one line", 0xFF);
  EXPECT_EQ(balloon.LineCount(), 1);
  // Lines given at once replace the lines, sized as if added one by one.
  balloon.SetLinesAndColor({"ab", "abcdef", ""}, 0x00FF00);
  ASSERT_EQ(balloon.LineCount(), 3);
  EXPECT_EQ(balloon.GetLine(1), "abcdef");
  EXPECT_EQ(balloon.Width(), 6 * 6 + 8);
  EXPECT_EQ(balloon.Height(), 3 * 14 + 6);
  // The background goes to the window manager's translucent box; the mouse passes through.
  balloon.Move(30, 40);
  balloon.SetBackColor(0x88000000);
  TransBoxInfo box;
  ASSERT_TRUE(balloon.GetTransBoxInfo(box));
  EXPECT_EQ(box.x, 30);
  EXPECT_EQ(box.y, 40);
  EXPECT_EQ(box.width, balloon.Width());
  EXPECT_EQ(box.colour, 0x88000000u);
  EXPECT_FALSE(balloon.IsHitTestable());
  UITransBalloonText fresh;
  EXPECT_EQ(fresh.BackColor(), 0x005C5C5Cu);
}

TEST_F(TextWrap, BalloonLinesKeepDoubleByteCharactersWhole) {
  UITransBalloonText balloon;
  balloon.Create(8, 8);
  std::string text;
  for (int i = 0; i < 30; ++i) text += HANGUL_GA;
  text = "a" + text;  // every line boundary of 35 bytes would fall inside a character
  balloon.SetText(text.c_str(), 35);
  ASSERT_EQ(balloon.LineCount(), 2);
  EXPECT_EQ(balloon.GetLine(0).size(), 35u);
  EXPECT_EQ(balloon.GetLine(1).size(), 26u);
  balloon.SetText(text.c_str(), 34);
  EXPECT_EQ(balloon.GetLine(0).size(), 33u);
}

}  // namespace
