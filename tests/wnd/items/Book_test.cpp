// The book window as a reader uses it: opened by the book packet or the item description's read
// buttons, pages turned with the buttons and the Left and Right keys within the book's bounds, the
// page colour line, bookmarks per character, the reading mode's lines, and books that are missing or
// malformed.
#include <algorithm>
#include <string>
#include <vector>

#include "ItemWindowsTest.h"
#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "platform/api/Window.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "ui/UITextViewer.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIBookWnd.h"

namespace {

std::int64_t BookId(const char* text) {
  return gamewnd::ValueOf(text);
}

// "line 1" to "line n", one a line.
std::string NumberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class BookWindow : public ItemWindowsTest {
 protected:
  // The book is the potion's item id, so its title is the potion's name.
  static constexpr int kBook = kPotion;

  BookWindow() {
    UIBookWnd::Register();
    g_clientState.SetCharName("Ayla");
    g_clientState.m_selectedServerName = "Velm\\ora";
  }
  ~BookWindow() override {
    UIWindowMgr::GetInstance()->DestroyAllWindows();
    UnregisterWindowClass(kBookWnd);
  }
  static void AddBook(int id, const std::string& text) {
    CQPakWriter archive;
    archive.Add("data\\book\\" + std::to_string(id) + ".txt",
                std::vector<std::uint8_t>(text.begin(), text.end()));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  }
  // The book packet: the book's id and the page to show.
  void BookPacket(int id, int page) {
    Bytes p = Make(0x0294, 10, false);
    Put(p, 2, 4, id);
    Put(p, 6, 4, page);
    FeedAndPass(p);
  }
  UIBookWnd* Book() const { return dynamic_cast<UIBookWnd*>(Window(kBookWnd)); }
  // The lines the page shows.
  std::vector<std::string> Shown() const {
    std::vector<std::string> lines;
    const UIBookWnd* book = Book();
    if (!book || !book->Viewer()) return lines;
    for (int i = 0; i < book->Viewer()->GetCount(); ++i) lines.push_back(book->Viewer()->GetItem(i));
    return lines;
  }
  std::string FirstShown() const {
    const std::vector<std::string> lines = Shown();
    return lines.empty() ? std::string() : lines.front();
  }
  // A press and release on a window point of the book (its page buttons have no pictures here: each is a
  // pixel at its place).
  void ClickBook(int wx, int wy) {
    int x = 0, y = 0;
    ScreenPoint(Book(), wx, wy, x, y);
    Click(x, y);
  }
  void Frames(int ms) {
    clock.Advance(static_cast<std::uint32_t>(ms));
    UIWindowMgr::GetInstance()->ProcessWindows();
  }
  // The lines the chat window is given (it is not open here: the window manager keeps them).
  static std::vector<std::string> ReadLines() {
    std::vector<std::string> lines;
    for (const auto& line : UIWindowMgr::GetInstance()->PendingChatLines())
      if (line.colour == UIBookWnd::kReadColour) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(BookWindow, PagesTurnWithTheButtonsAndKeysWithinTheBook) {
  AddBook(kBook, "%FF8000\r\n" + NumberedLines(40));
  BookPacket(kBook, 2);
  UIBookWnd* book = Book();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->Title(), "RedPotion");
  // The colour line is the page colour, not a line of the book: 40 lines, 3 pages.
  EXPECT_EQ(book->PageColour(), 0x0080FFu);
  EXPECT_EQ(book->LineCount(), 40);
  EXPECT_EQ(book->PageCount(), 3);
  EXPECT_EQ(book->Page(), 2);
  ASSERT_EQ(Shown().size(), 19u);
  EXPECT_EQ(FirstShown(), "line 20");
  // Next (340, at (w - 35, 25)) to the last page, which holds one line; a further next stays there.
  ClickBook(book->Width() - 35, 25);
  EXPECT_EQ(book->Page(), 3);
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0], "line 39");
  EXPECT_EQ(Shown()[1], "line 40");
  Key(plat::kVkRight);
  EXPECT_EQ(book->Page(), 3);
  // Left back to the first page and no further; previous (339, at (w - 57, 25)) stays there too.
  Key(plat::kVkLeft);
  Key(plat::kVkLeft);
  Key(plat::kVkLeft);
  EXPECT_EQ(book->Page(), 1);
  EXPECT_EQ(FirstShown(), "line 1");
  ClickBook(book->Width() - 57, 25);
  EXPECT_EQ(book->Page(), 1);
  Key(plat::kVkRight);
  EXPECT_EQ(FirstShown(), "line 20");
}

TEST_F(BookWindow, PageCountsRoundUp) {
  struct Case {
    int lines, pages;
  };
  for (const Case c : {Case{38, 2}, Case{39, 3}, Case{19, 1}, Case{60, 4}, Case{0, 0}}) {
    SCOPED_TRACE(c.lines);
    const int id = 7000 + c.lines;
    AddBook(id, NumberedLines(c.lines));
    BookPacket(id, 1);
    ASSERT_NE(Book(), nullptr);
    EXPECT_EQ(Book()->PageCount(), c.pages);
    UIWindowMgr::GetInstance()->DeleteWindow(kBookWnd);
    Frames(0);
  }
}

TEST_F(BookWindow, TheBookmarkIsKeptPerCharacterAndPageOutsideTheBookShowsTheFirst) {
  AddBook(kBook, NumberedLines(60));
  BookPacket(kBook, 3);
  ASSERT_NE(Book(), nullptr);
  // Closing (186, at (w - 25, h - 25)) stores the page.
  ClickBook(Book()->Width() - 25, Book()->Height() - 25);
  Frames(0);
  EXPECT_EQ(Book(), nullptr);
  // A separator in the server's name makes no further key level.
  const std::string key = std::string(kProgramRegistryKey) + "\\BookMark\\Velm_ora\\Ayla";
  std::uint32_t stored = 0;
  ASSERT_TRUE(plat::RegGetDword(plat::RegRoot::kLocalMachine, key, "RedPotion", stored));
  EXPECT_EQ(stored, 3u);
  // Page 0 asks for the bookmark.
  BookPacket(kBook, 0);
  ASSERT_NE(Book(), nullptr);
  EXPECT_EQ(Book()->Page(), 3);
  UIWindowMgr::GetInstance()->DeleteWindow(kBookWnd);
  Frames(0);
  // Another character on the same server has none: the first page.
  g_clientState.SetCharName("Brann");
  BookPacket(kBook, 0);
  ASSERT_NE(Book(), nullptr);
  EXPECT_EQ(Book()->Page(), 1);
  // A bookmark beyond the book, and a page beyond it, show the first page.
  plat::RegSetDword(plat::RegRoot::kLocalMachine, UIBookWnd::BookmarkKey(), "RedPotion", 99);
  Book()->SendMsg(nullptr, UIBookWnd::kMsgShowPage, 0);
  EXPECT_EQ(Book()->Page(), 1);
  Book()->SendMsg(nullptr, UIBookWnd::kMsgShowPage, 5);
  EXPECT_EQ(Book()->Page(), 1);
  EXPECT_EQ(FirstShown(), "line 1");
}

TEST_F(BookWindow, MissingAndMalformedBooks) {
  // A book the description window asks for whose file is missing: the window does not stay.
  UIWindow* made = UIWindowMgr::GetInstance()->MakeWindow(kBookWnd);
  ASSERT_NE(made, nullptr);
  made->SendMsg(nullptr, UIBookWnd::kMsgOpenBook, BookId("4321"), UIBookWnd::kIdReadButton, 1);
  Frames(0);
  EXPECT_EQ(Book(), nullptr);
  // An id that is no plain number names no file at all (the file "book\..\x.txt" is never looked for).
  AddBook(kBook, NumberedLines(3));
  EXPECT_EQ(UIBookWnd::BookFileName("..\\x"), "");
  EXPECT_EQ(UIBookWnd::BookFileName("12a"), "");
  EXPECT_EQ(UIBookWnd::BookFileName("99999999999"), "");
  EXPECT_EQ(UIBookWnd::BookFileName("501"), "book\\501.txt");
  made = UIWindowMgr::GetInstance()->MakeWindow(kBookWnd);
  made->SendMsg(nullptr, UIBookWnd::kMsgOpenBook, BookId("..\\501"), UIBookWnd::kIdReadButton, 1);
  EXPECT_TRUE(Book() == nullptr || Book()->LineCount() == 0);
  UIWindowMgr::GetInstance()->DeleteWindow(kBookWnd);
  Frames(0);
  // A colour line that is not six hexadecimal digits is a line of the book; a short one too.
  for (const char* text : {"%12G456\r\nsecond\r\n", "%12\r\nsecond\r\n", "%"}) {
    SCOPED_TRACE(text);
    AddBook(kBook, text);
    BookPacket(kBook, 1);
    ASSERT_NE(Book(), nullptr);
    EXPECT_EQ(FirstShown(), std::string(text).substr(0, std::string(text).find('\r')));
    UIWindowMgr::GetInstance()->DeleteWindow(kBookWnd);
    Frames(0);
  }
  // Binary bytes after a zero byte end the text.
  AddBook(kBook, std::string("only\0more", 9));
  BookPacket(kBook, 1);
  ASSERT_NE(Book(), nullptr);
  EXPECT_EQ(Book()->LineCount(), 1);
}

TEST_F(BookWindow, TheReadingModeShowsALineEveryFourSecondsUntilTheEnd) {
  AddBook(kBook, "first ^FF0000red^000000 word\r\n \r\n \r\n \r\nlast\r\n");
  UIWindow* made = UIWindowMgr::GetInstance()->MakeWindow(kBookWnd);
  ASSERT_NE(made, nullptr);
  // The description window's read-aloud button (273).
  made->SendMsg(nullptr, UIBookWnd::kMsgOpenBook, BookId("501"), UIBookWnd::kIdReadAloud, 1);
  UIBookWnd* book = Book();
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(book->IsReading());
  EXPECT_FALSE(book->IsShown());
  // The first line at once, without its colour codes, in the chat and the balloon.
  Frames(1);
  ASSERT_EQ(ReadLines().size(), 1u);
  EXPECT_EQ(ReadLines()[0], "first red word");
  ASSERT_NE(book->Balloon(), nullptr);
  EXPECT_EQ(book->Balloon()->GetLine(0), "first red word");
  // Nothing before 4 seconds have passed.
  Frames(3000);
  EXPECT_EQ(book->ReadLine(), 1);
  // One blank line is stepped over; the second of three in a row is shown (a blank balloon).
  Frames(1001);
  EXPECT_EQ(book->ReadLine(), 3);
  EXPECT_EQ(book->Balloon()->GetLine(0), " ");
  Frames(4001);
  EXPECT_EQ(book->ReadLine(), 5);
  ASSERT_EQ(ReadLines().size(), 3u);
  EXPECT_EQ(ReadLines()[2], "last");
  // Past the last line the window and its balloon go.
  UITransBalloonText* balloon = book->Balloon();
  ASSERT_NE(balloon, nullptr);
  Frames(4001);
  Frames(0);
  EXPECT_EQ(Book(), nullptr);
  const std::vector<UIWindow*>& windows = UIWindowMgr::GetInstance()->Windows();
  EXPECT_EQ(std::count(windows.begin(), windows.end(), balloon), 0);
}

TEST_F(BookWindow, TheReadButtonOnTheOpenBookChangesNothingAndReadAloudStartsReading) {
  AddBook(kBook, NumberedLines(40));
  BookPacket(kBook, 2);
  UIBookWnd* book = Book();
  ASSERT_NE(book, nullptr);
  book->SendMsg(nullptr, UIBookWnd::kMsgOpenBook, BookId("501"), UIBookWnd::kIdReadButton, 1);
  EXPECT_EQ(book->Page(), 2);
  EXPECT_FALSE(book->IsReading());
  book->SendMsg(nullptr, UIBookWnd::kMsgOpenBook, BookId("501"), UIBookWnd::kIdReadAloud, 1);
  EXPECT_TRUE(book->IsReading());
  EXPECT_EQ(book->ReadLine(), 19);
  // While reading the page buttons do nothing; toggling again shows the book.
  book->SendMsg(nullptr, kWndMsgNotice, UIBookWnd::kIdNextPage);
  EXPECT_EQ(book->Page(), 2);
  book->SendMsg(nullptr, UIBookWnd::kMsgToggleReading);
  EXPECT_FALSE(book->IsReading());
  EXPECT_TRUE(book->IsShown());
}

}  // namespace
