#include "wnd/UIBookWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ClientInfo.h"
#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "platform/api/Clock.h"
#include "platform/api/Registry.h"
#include "render/TextDC.h"
#include "res/File.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/Language.h"
#include "ui/SkinMgr.h"
#include "ui/UISpriteButton.h"
#include "ui/UITextViewer.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kBookViewerX = 30, kBookViewerY = 45, kBookViewerMargin = 60;
constexpr int kBookWrapInset = 10;  // lines are split to the viewer's width less this
constexpr int kBookViewerWrap = 100;
constexpr int kBookTitleTextHeight = 12;
constexpr int kBookTitleOffset = 72;
constexpr int kBookPrefixService = 10;  // keeps its books under the language folder
constexpr int kBookBalloonWrap = 100;
constexpr int kBookBalloonY = 81;
constexpr std::size_t kBookIdDigitsMax = 10;
constexpr const char kBookmarkFolder[] = "\\BookMark";

struct BookButton {
  const char* name;
  int id;
  int tip;
  int x, y;  // negative: from the right or bottom edge
};
// The sprite buttons: "book\<name>.spr" with "book\<name>.act".
constexpr BookButton kBookButtons[] = {
    {"\xC3\xA5\xB0\xA5\xC7\xC7", UIBookWnd::kIdBookmark, 1296, 10, 25},           // 책갈피
    {"\xC3\xA5\xBF\xDE\xC2\xCA", UIBookWnd::kIdPrevPage, 1297, -57, 25},          // 책왼쪽
    {"\xC3\xA5\xBF\xC0\xB8\xA5\xC2\xCA", UIBookWnd::kIdNextPage, 1298, -35, 25},  // 책오른쪽
    {"\xC3\xA5\xB4\xDD\xB1\xE2", kIdClose, 1299, -25, -25},                       // 책닫기
};

int BookHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The key part of a name from outside: the key separator and control bytes become "_".
std::string BookKeyPart(const std::string& name) {
  std::string part = name;
  for (char& c : part) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || b < 0x20 || b == 0x7F) c = '_';
  }
  return part;
}

// The item id of a book as its decimal digits, or empty when the text is no plain item id.
std::string BookIdDigits(const char* text) {
  if (!text) return {};
  const std::size_t n = std::strlen(text);
  if (n == 0 || n > kBookIdDigitsMax) return {};
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] < '0' || text[i] > '9') return {};
  const unsigned long long value = std::strtoull(text, nullptr, 10);
  if (value > static_cast<unsigned long long>(INT32_MAX)) return {};
  return std::to_string(value);
}

}  // namespace

UIBookWnd::UIBookWnd() = default;

UIBookWnd::~UIBookWnd() = default;

void UIBookWnd::OnCreate(int width, int height) {
  m_textViewer = new UITextViewer;
  m_textViewer->UIWindow::Create(std::max(1, width - kBookViewerMargin),
                                 std::max(1, height - kBookViewerMargin));
  m_textViewer->Move(kBookViewerX, kBookViewerY);
  AddChild(m_textViewer);
  for (const BookButton& b : kBookButtons) {
    auto* button = new UISpriteButton;
    const std::string base = std::string("book\\") + b.name;
    button->SetSpriteName((base + ".spr").c_str());
    button->SetActName((base + ".act").c_str());
    button->Create(std::max(1, button->GetFrameWidth()), std::max(1, button->GetFrameHeight()));
    button->Move(b.x < 0 ? width + b.x : b.x, b.y < 0 ? height + b.y : b.y);
    button->SetId(b.id);
    button->SetToolTip(GetMessageText(b.tip));
    AddChild(button);
  }
  std::uint8_t r = 0, g = 0, bl = 0;
  GetSkinMgr().GetColorChip(2, 2, r, g, bl);
  m_backColor[0] = r;
  m_backColor[1] = g;
  m_backColor[2] = bl;
}

void UIBookWnd::OnDestroy() {
  RemoveBalloon();
}

std::uint32_t UIBookWnd::PageColour() const {
  return static_cast<std::uint32_t>(m_backColor[2]) << 16 | static_cast<std::uint32_t>(m_backColor[1]) << 8 |
         static_cast<std::uint32_t>(m_backColor[0]);
}

UITransBalloonText* UIBookWnd::Balloon() const {
  // The balloon is the window manager's: it may have gone with every other window (a map change).
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!m_balloon || !mgr) return nullptr;
  const std::vector<UIWindow*>& windows = mgr->Windows();
  if (std::find(windows.begin(), windows.end(), m_balloon) == windows.end()) return nullptr;
  return mgr->IsQueued(m_balloon) ? nullptr : m_balloon;
}

void UIBookWnd::RemoveBalloon() {
  if (UITransBalloonText* balloon = Balloon()) UIWindowMgr::GetInstance()->PostDestroyWindow(balloon);
  m_balloon = nullptr;
}

// ---- Bookmarks ----

std::string UIBookWnd::BookmarkKey() {
  return std::string(kProgramRegistryKey) + kBookmarkFolder + "\\" +
         BookKeyPart(g_clientState.m_selectedServerName) + "\\" + BookKeyPart(g_clientState.CopyCharName());
}

std::uint32_t UIBookWnd::ReadBookmark(const std::string& title) {
  std::uint32_t page = 0;
  if (!plat::RegGetDword(plat::RegRoot::kLocalMachine, BookmarkKey(), title, page)) return 1;
  return page;
}

void UIBookWnd::SaveBookmark(const std::string& title, std::uint32_t page) {
  const std::string key = BookmarkKey();
  if (!plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, key)) return;
  plat::RegSetDword(plat::RegRoot::kLocalMachine, key, title, page);
}

// ---- The book's text ----

std::string UIBookWnd::BookFileName(const char* itemIdText) {
  const std::string id = BookIdDigits(itemIdText);
  if (id.empty()) return {};
  const std::string folder = ServiceType == kBookPrefixService ? ClientInfo().folderPrefix : std::string();
  return Language().GetLocalizedPath(folder + "book\\" + id + ".txt");
}

std::string UIBookWnd::StripColorCodes(const char* text) {
  if (!text) return {};
  const std::size_t length = std::strlen(text);
  std::string mark;
  if (Language().UsesColorCodes()) {
    const std::size_t at = static_cast<std::size_t>(FindPipeColorCode(text, static_cast<int>(length)));
    if (at + 3 <= length) mark.assign(text + at, 3);
  }
  std::string out;
  std::size_t from = 0;
  while (from <= length) {
    const std::size_t code = UIWindow::FindNextColorCode(text, from);
    const std::size_t end = std::min(code, length);
    if (end > from || from == 0) out += mark + std::string(text + from, end - from);
    if (code >= length) break;
    from = code + 7;
  }
  return out;
}

bool UIBookWnd::LoadBook(const std::string& fileName) {
  CFile file;
  if (fileName.empty() || !file.Open(fileName.c_str())) return false;
  const std::uint8_t* data = file.Data();
  std::string text = data ? std::string(reinterpret_cast<const char*>(data), file.GetSize()) : std::string();
  file.Close();
  // Text ends at a zero byte; carriage returns go.
  text.resize(std::strlen(text.c_str()));
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  bool coloured = text.size() >= 7 && text[0] == '%';
  int rgb[3] = {0, 0, 0};
  for (int i = 0; coloured && i < 3; ++i) {
    const int hi = BookHexValue(text[1 + 2 * i]), lo = BookHexValue(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) coloured = false;
    rgb[i] = hi * 16 + lo;
  }
  if (coloured) {
    const std::size_t eol = text.find('\n');
    text.erase(0, eol == std::string::npos ? text.size() : eol + 1);
    std::copy(std::begin(rgb), std::end(rgb), m_backColor);
  } else {
    std::uint8_t r = 0, g = 0, b = 0;
    GetSkinMgr().GetColorChip(2, 2, r, g, b);
    m_backColor[0] = r;
    m_backColor[1] = g;
    m_backColor[2] = b;
  }
  m_lines.clear();
  const int wrap = std::max(1, (m_textViewer ? m_textViewer->Width() : width_) - kBookWrapInset);
  SplitTextToLines(text.c_str(), m_lines, wrap);
  m_lineCount = static_cast<int>(std::min<std::size_t>(m_lines.size(), INT32_MAX / kLinesPerPage));
  m_pageCount = (m_lineCount + kLinesPerPage - 1) / kLinesPerPage;
  return true;
}

int UIBookWnd::ClampPage(long long page) const {
  if (page == 0) page = ReadBookmark(m_title);
  // A page outside the book (a bookmark of an older edition) shows the first page.
  if (page < 1 || page > m_pageCount) return 1;
  return static_cast<int>(page);
}

void UIBookWnd::OpenBook(const char* itemIdText, int button, int page) {
  const std::string id = BookIdDigits(itemIdText);
  if (id.empty()) return;
  const char* name = FindItemTableEntry(static_cast<std::int32_t>(std::stol(id))).name;
  const std::string title = gamewnd::CutText(name ? name : "", kTitleBytes);
  const bool same = !m_itemId.empty() && id == m_itemId;
  if (same && button == kIdReadButton && !m_isReading) return;
  if (!LoadBook(BookFileName(id.c_str()))) {
    // Nothing to read: a window made for this book alone goes again.
    if (m_itemId.empty())
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kBookWnd);
    return;
  }
  m_itemId = id;
  m_title = title;
  const int start = same ? m_page : page;
  if (button == kIdReadButton)
    ShowPage(start);
  else {
    m_page = start;
    ToggleReading();
  }
}

void UIBookWnd::ShowPage(int page) {
  m_isReading = false;
  m_readTime = 0;
  SetShow(true);
  RemoveBalloon();
  m_page = ClampPage(page);
  if (m_textViewer) {
    m_textViewer->ResetContent();
    const std::string escape = Language().UsesColorCodes() ? Language().GetColorEscape(1) : std::string();
    const long long first = static_cast<long long>(m_page - 1) * kLinesPerPage;
    for (long long n = first; n < first + kLinesPerPage && n < m_lineCount; ++n)
      m_textViewer->AddText((escape + m_lines[static_cast<std::size_t>(n)]).c_str(), kBookViewerWrap, false,
                            false);
  }
  Invalidate();
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->BringToTop(this);
}

void UIBookWnd::ToggleReading() {
  m_isReading = !m_isReading;
  if (m_isReading) {
    SetShow(false);
    m_readTime = plat::TimeGetTime() - kReadStepMs;
    m_page = ClampPage(m_page);
    const long long line = static_cast<long long>(m_page - 1) * kLinesPerPage;
    m_readLine = line >= m_lineCount ? 0 : static_cast<int>(line);
  } else {
    // Reading stopped: the book shows again where it was.
    m_readTime = 0;
    RemoveBalloon();
    SetShow(true);
  }
}

void UIBookWnd::ReadNextLine() {
  if (m_readLine < 0) m_readLine = 0;
  if (m_readLine >= m_lineCount) {
    m_readTime = 0;
    RemoveBalloon();
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kBookWnd);
    return;
  }
  const auto blank = [](const std::string& line) { return line.empty() || line == " "; };
  if (blank(m_lines[static_cast<std::size_t>(m_readLine)]) && m_readLine + 1 < m_lineCount) ++m_readLine;
  const std::string text = StripColorCodes(m_lines[static_cast<std::size_t>(m_readLine)].c_str());
  gamewnd::ShowChatLine(text.c_str(), kReadColour);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UITransBalloonText* balloon = Balloon();
  if (!balloon && mgr) {
    balloon = new UITransBalloonText;
    balloon->Create(8, 8);
    mgr->AddWindowAtBottom(balloon);
    m_balloon = balloon;
  }
  if (balloon) {
    balloon->SetLineWidth(kBookBalloonWrap);
    balloon->SetLinesAndColor({text}, kReadColour);
    balloon->Move((UiScreenWidth() - 640) / 2 - balloon->Width() / 2 + 320, kBookBalloonY);
    balloon->SetTextColor(kReadColour);
    balloon->SetSecondColor(0);
  }
  ++m_readLine;
  m_readTime = plat::TimeGetTime();
}

// ---- Window operations ----

void UIBookWnd::OnProcess() {
  if (!m_isReading || m_readTime == 0) return;
  if (static_cast<std::int32_t>(plat::TimeGetTime() - m_readTime) <= static_cast<std::int32_t>(kReadStepMs))
    return;
  ReadNextLine();
}

void UIBookWnd::OnDraw() {
  const int bar = DrawTitleBar(false, "", width_);
  DrawBackground(bar, width_, "");
  const std::string heading =
      m_title + " ( " + std::to_string(m_page) + " / " + std::to_string(m_pageCount) + " )";
  PrintText(width_ / 2 - kBookTitleOffset, 2, heading.c_str(), 0, 0, kBookTitleTextHeight, 0x000000);
  const std::uint32_t fill = 0xFF000000u | static_cast<std::uint32_t>(m_backColor[0]) << 16 |
                             static_cast<std::uint32_t>(m_backColor[1]) << 8 |
                             static_cast<std::uint32_t>(m_backColor[2]);
  FillRect(1, bar, width_ - 2, height_ - 18, fill);
  if (m_textViewer) {
    m_textViewer->SetBackgroundColor(fill);
    m_textViewer->Invalidate();
  }
}

void UIBookWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

std::int64_t UIBookWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdClose:
          SaveBookmark(m_title, static_cast<std::uint32_t>(m_page));
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kBookWnd);
          return 0;
        case kIdPrevPage:
          if (!m_isReading && m_pageCount > 0) ShowPage(std::max(m_page - 1, 1));
          return 0;
        case kIdNextPage:
          if (!m_isReading && m_pageCount > 0) ShowPage(std::min(m_page + 1, m_pageCount));
          return 0;
        case kIdBookmark:
          SaveBookmark(m_title, static_cast<std::uint32_t>(m_page));
          return 0;
        default:
          return 0;
      }
    case kMsgKeyLeft:
      return SendMsg(this, kWndMsgNotice, kIdPrevPage);
    case kMsgKeyRight:
      return SendMsg(this, kWndMsgNotice, kIdNextPage);
    case kMsgShowPage:
      ShowPage(static_cast<int>(std::clamp<std::int64_t>(v1, INT32_MIN, INT32_MAX)));
      return 0;
    case kMsgToggleReading:
      ToggleReading();
      return 0;
    case kMsgOpenBook:
      OpenBook(gamewnd::TextOf(v1), static_cast<int>(v2),
               static_cast<int>(std::clamp<std::int64_t>(v3, 0, INT32_MAX)));
      return 0;
    case kMsgRemoveBalloon:
      RemoveBalloon();
      return 0;
    default:
      (void)sender;
      (void)v4;
      return 0;
  }
}

void UIBookWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* book = new UIBookWnd;
    book->Create(kWidth, kHeight);
    book->Move(ScreenCenteredX(0), ScaleToScreenHeight(0));
    return book;
  };
  RegisterWindowClass(kBookWnd, std::move(cls));
}
