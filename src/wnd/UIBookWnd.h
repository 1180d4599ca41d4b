#pragma once
// The book window (window 106): the text of a readable item, 19 lines a page, with buttons for the
// previous and next page (also the Left and Right keys), a bookmark and close, and a reading mode in
// which every 4 seconds the next line shows in a balloon at the top of the screen and as a chat line,
// until the book ends and the window closes.
//
// The text is the file "book\<id>.txt" of the item id; the name is made of the id's number alone, so
// that nothing sent along with it can reach another file. A first line of "%" and six hexadecimal
// digits gives the page colour (red, green, blue) and is not shown. Bookmarks are registry DWORDs named
// by the book's title under "<program key>\BookMark\<server>\<character>".
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UITextViewer;
class UITransBalloonText;

class UIBookWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 600, kHeight = 420;
  static constexpr int kLinesPerPage = 19;
  static constexpr int kTitleBytes = 99;
  static constexpr std::uint32_t kReadStepMs = 4000;
  static constexpr std::uint32_t kReadColour = 0xE1E4FF;  // the reading mode's chat line and balloon
  // Buttons: the bookmark, the previous and next page; the item description's read buttons.
  enum : int {
    kIdBookmark = 341,
    kIdPrevPage = 339,
    kIdNextPage = 340,
    kIdReadButton = 272,
    kIdReadAloud = 273
  };
  enum : int {
    kMsgKeyLeft = 20,  // the Left key: as the previous-page button
    kMsgKeyRight = 21,
    kMsgShowPage = 92,       // (page; 0: the bookmark's)
    kMsgToggleReading = 93,  // the reading mode on or off
    kMsgOpenBook = 94,       // (item id text, opener's button, page)
    kMsgRemoveBalloon = 114,
  };

  UIBookWnd();
  ~UIBookWnd() override;

  void OnCreate(int width, int height) override;
  void OnDestroy() override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The text without its "^RRGGBB" colour codes; a "|xx" code-page mark in the text is put in front of
  // every piece.
  static std::string StripColorCodes(const char* text);
  // The registry key of the bookmarks of the selected server and the playing character (separators in
  // either name become "_", so that a name never makes further key levels).
  static std::string BookmarkKey();
  // The page stored for a title, or 1 when there is none.
  static std::uint32_t ReadBookmark(const std::string& title);
  // Stores the page for a title; nothing when the key cannot be made.
  static void SaveBookmark(const std::string& title, std::uint32_t page);
  // The file of a book by its item id: "book\<id>.txt" (under the language folder for service type 10),
  // localised; empty when the text is not a decimal item id.
  static std::string BookFileName(const char* itemIdText);

  const std::string& Title() const { return m_title; }
  int Page() const { return m_page; }
  int PageCount() const { return m_pageCount; }
  int LineCount() const { return m_lineCount; }
  const std::vector<std::string>& Lines() const { return m_lines; }
  bool IsReading() const { return m_isReading; }
  int ReadLine() const { return m_readLine; }
  UITextViewer* Viewer() const { return m_textViewer; }
  UITransBalloonText* Balloon() const;
  // The page colour as GDI 0x00BBGGRR.
  std::uint32_t PageColour() const;

  static void Register();

 private:
  void OpenBook(const char* itemIdText, int button, int page);
  bool LoadBook(const std::string& fileName);
  void ShowPage(int page);
  void ToggleReading();
  void RemoveBalloon();
  void ReadNextLine();
  int ClampPage(long long page) const;

  UITextViewer* m_textViewer = nullptr;
  UITransBalloonText* m_balloon = nullptr;
  std::string m_title;
  std::string m_itemId;  // the book shown (its id's digits)
  int m_lineCount = 0;
  int m_pageCount = 0;
  int m_page = 1;
  int m_readLine = -1;
  std::uint32_t m_readTime = 0;
  bool m_isReading = false;
  int m_backColor[3] = {0, 0, 0};
  std::vector<std::string> m_lines;
};
