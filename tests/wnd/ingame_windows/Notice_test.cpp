// The notice window over its three files in a temporary working folder.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "IngameWindowsTest.h"
#include "wnd/UINoticeWnd.h"

namespace {

class NoticeTest : public IngameWindowsTest {
 protected:
  std::string Read(const char* name) const {
    std::ifstream in(folder_.Host(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  UINoticeWnd* Open() { return Make<UINoticeWnd>(kNoticeWnd); }
  // Opens the window over a text it has shown before (the check copy is the same).
  UINoticeWnd* OpenSeen(const std::string& text) {
    folder_.Write("notice_patch.txt", text);
    folder_.Write("notice_check.txt", text);
    return Open();
  }
  static std::string Lines(const char* prefix, int from, int to) {
    std::string out;
    for (int i = from; i < to; ++i) out += prefix + std::to_string(i) + "\r\n";
    return out;
  }
  std::vector<std::string> Shown(const UINoticeWnd* w) const {
    std::vector<std::string> out;
    for (int i = 0; i < UINoticeWnd::kShownLines; ++i) out.push_back(w->ShownLine(i));
    return out;
  }
};

}  // namespace

TEST_F(NoticeTest, MissingNoticeIsCreatedAndTheWindowCloses) {
  // A fresh folder, and one whose last notice (since deleted) was read to its end.
  struct Case {
    const char* name;
    const char* check;  // null: no check file
    const char* read;   // null: no read file
  };
  const Case cases[] = {
      {"fresh folder", nullptr, nullptr},
      {"old notice read to the end", "an older notice\r\n", "\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"notice_patch.txt", "notice_check.txt", "notice_read.txt"})
      std::remove(folder_.Host(name).c_str());
    if (c.check) folder_.Write("notice_check.txt", c.check);
    if (c.read) folder_.Write("notice_read.txt", c.read);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Read("notice_patch.txt"), "\xb0\xf8\xc1\xf6\xbb\xe7\xc7\xd7\xc6\xc4\xc0\xcf\xbe\xf8\xc0\xbd");
    EXPECT_EQ(Read("notice_patch.txt").size(), 16u);
    EXPECT_EQ(Read("notice_check.txt"), Read("notice_patch.txt"));
    EXPECT_EQ(Read("notice_read.txt"), std::string(1, '\0'));
    EXPECT_EQ(Mgr().GetWindow(kNoticeWnd), nullptr);
    Flush();
    // At the next opening the created text is shown from line 0.
    UINoticeWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ScrollLine(), 0);
    EXPECT_EQ(w->ShownLine(0), Read("notice_patch.txt"));
    Mgr().PostDestroyWindow(w);
    Flush();
  }
}

TEST_F(NoticeTest, UnchangedAndReadToTheEndNeverStaysOpen) {
  const std::string text = "one\r\ntwo\r\n";
  folder_.Write("notice_patch.txt", text);
  folder_.Write("notice_check.txt", text);
  folder_.Write("notice_read.txt", std::string(1, '\xFF'));
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(NoticeTest, AChangeShowsTheNoticeFromLineZero) {
  const std::string text = Lines("L", 0, 40);
  std::string check = text;
  check[5] = 'X';
  folder_.Write("notice_patch.txt", text);
  folder_.Write("notice_check.txt", check);
  folder_.Write("notice_read.txt", std::string(1, '\x07'));
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ScrollLine(), 0);
  EXPECT_EQ(w->ShownLine(0), "L0");
  EXPECT_EQ(w->ShownLine(18), "L18");
  EXPECT_EQ(Read("notice_read.txt"), std::string(1, '\0'));
  EXPECT_EQ(Read("notice_check.txt"), text);
  // Unchanged at the next opening: it starts at the remembered line.
  w->SendMsg(nullptr, kWndMsgScrollRows, 10);
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  EXPECT_EQ(Read("notice_read.txt"), std::string(1, '\x15'));  // 10 + 19, lowered to 40 - 19
  Flush();
  UINoticeWnd* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ScrollLine(), 21);
  EXPECT_EQ(again->ShownLine(0), "L21");
}

TEST_F(NoticeTest, OkOnOneShortPageWritesReadToTheEnd) {
  folder_.Write("notice_patch.txt", Lines("S", 0, 5));
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  w->SendMsg(nullptr, kWndMsgEnter);
  EXPECT_EQ(Read("notice_read.txt"), std::string(1, '\xFF'));
  EXPECT_TRUE(Mgr().IsQueued(w));
  Flush();
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(NoticeTest, TheLineBeforeAPageMarkerIsNeverShown) {
  const std::string text = Lines("A", 0, 25) + "^\r\n" + Lines("B", 0, 6);
  folder_.Write("notice_patch.txt", text);
  folder_.Write("notice_check.txt", text);
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->PageCount(), 1);
  EXPECT_EQ(w->PageEndLine(0), 24);
  EXPECT_EQ(w->PageFirstLine(1), 26);
  for (int step = 0; step < 10; ++step) {
    for (const std::string& line : Shown(w)) EXPECT_NE(line, "A24");
    w->SendMsg(nullptr, kWndMsgPageDown);
  }
  EXPECT_EQ(w->ShownLine(18), "A23");
  w->SendMsg(nullptr, kWndMsgNotice, kIdNext);
  EXPECT_EQ(w->Page(), 1);
  EXPECT_EQ(w->ShownLine(0), "B0");
  EXPECT_EQ(w->ShownLine(5), "B5");
  EXPECT_EQ(w->ShownLine(6), "");
  w->SendMsg(nullptr, kWndMsgNotice, kIdNext);
  EXPECT_EQ(w->Page(), 1);
  w->SendMsg(nullptr, kWndMsgNotice, UINoticeWnd::kIdBack);
  w->SendMsg(nullptr, kWndMsgNotice, UINoticeWnd::kIdBack);
  EXPECT_EQ(w->Page(), 0);
  EXPECT_EQ(w->ShownLine(0), "A0");
  // The wheel scrolls six lines.
  w->OnWheel(-1);
  EXPECT_EQ(w->ScrollLine(), 5);  // at most end - 19
}

TEST_F(NoticeTest, ManyMarkersAndLinesStayInsideTheTables) {
  std::string text;
  for (int i = 0; i < 10050; ++i) {
    text += (i % 800 == 799 && i < 12 * 800) ? "^\n" : "line" + std::to_string(i) + "\n";
  }
  folder_.Write("notice_patch.txt", text);
  UINoticeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->PageCount(), UINoticeWnd::kMaxPages - 1);
  for (int i = 0; i < 15; ++i) {
    w->SendMsg(nullptr, kWndMsgNotice, kIdNext);
    w->SendMsg(nullptr, kWndMsgScrollRows, 5000);
    w->SendMsg(nullptr, kWndMsgPageDown);
  }
  EXPECT_EQ(w->Page(), UINoticeWnd::kMaxPages - 1);
  for (const std::string& line : Shown(w)) {
    if (line.empty()) continue;
    EXPECT_LT(std::stoi(line.substr(4)), UINoticeWnd::kMaxLineStarts);
  }
  w->SendMsg(nullptr, kWndMsgNotice, kIdOk);
  EXPECT_EQ(Read("notice_read.txt"), std::string(1, '\xFF'));
}

// The window shows the text it opened with, the one its pages were counted in: a notice file rewritten
// while it is open (a patcher running beside the client) changes no line it shows when paged or
// scrolled, and the shown lines stay within the first text's pages.
TEST_F(NoticeTest, ATextRewrittenWhileOpenChangesNoShownLine) {
  UINoticeWnd* w = OpenSeen(Lines("A", 0, 25) + "^\r\n" + Lines("B", 0, 6));
  ASSERT_NE(w, nullptr);
  folder_.Write("notice_patch.txt", "^\r\n" + Lines("Z", 0, 60));
  w->SendMsg(nullptr, kWndMsgScrollRows, 3);
  EXPECT_EQ(w->ShownLine(0), "A3");
  EXPECT_EQ(w->ShownLine(18), "A21");
  w->SendMsg(nullptr, kWndMsgNotice, kIdNext);
  EXPECT_EQ(w->ShownLine(0), "B0");
  EXPECT_EQ(w->ShownLine(5), "B5");
  EXPECT_EQ(w->ShownLine(6), "");
}

// A played-back replay record sends the window message with whatever count it carries: the largest
// scrolls to the page's last lines, the smallest to its first.
TEST_F(NoticeTest, ScrollingByTheLargestCountsStaysOnThePage) {
  const struct {
    std::int64_t rows;
    int line;
  } cases[] = {{INT32_MAX, 21}, {INT32_MIN, 0}, {INT32_MAX - 3, 21}};
  UINoticeWnd* w = OpenSeen(Lines("L", 0, 40));
  ASSERT_NE(w, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    w->SendMsg(nullptr, kWndMsgScrollRows, 5);
    w->SendMsg(nullptr, kWndMsgScrollRows, c.rows);
    EXPECT_EQ(w->ScrollLine(), c.line);
    EXPECT_EQ(w->ShownLine(0), "L" + std::to_string(c.line));
  }
}
