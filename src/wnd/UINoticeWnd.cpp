#include "wnd/UINoticeWnd.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "platform/api/FileSystem.h"
#include "res/BitmapRes.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"

using gamewnd::AddButton;
using gamewnd::PlayButtonSound;

const char* const UINoticeWnd::kPatchFile = "notice_patch.txt";
const char* const UINoticeWnd::kCheckFile = "notice_check.txt";
const char* const UINoticeWnd::kReadFile = "notice_read.txt";

namespace {

// "공지사항파일없음" and "없으니만들자".
constexpr char kMissingNotice[] = "\xb0\xf8\xc1\xf6\xbb\xe7\xc7\xd7\xc6\xc4\xc0\xcf\xbe\xf8\xc0\xbd";
constexpr char kMissingCheck[] = "\xbe\xf8\xc0\xb8\xb4\xcf\xb8\xb8\xb5\xe9\xc0\xda";
constexpr int kRememberedStarts = 20;
constexpr int kComparedBytes = 1000;
constexpr int kWheelLines = 6;

bool WriteFile(const char* name, const void* data, std::size_t size) {
  std::unique_ptr<plat::IFile> file = plat::CreateForWrite(name);
  return file && (size == 0 || file->Write(data, size));
}

}  // namespace

const std::string& UINoticeWnd::ShownLine(int i) const {
  static const std::string none;
  return i >= 0 && i < kShownLines && m_lineTexts[i] ? m_lineTexts[i]->GetText() : none;
}

void UINoticeWnd::OnCreate(int width, int height) {
  m_path = kPatchFile;
  AddButton(this, "btn_ok", kIdOk, 534, 376);
  AddButton(this, "btn_back", kIdBack, 244, 376);
  AddButton(this, "btn_next", kIdNext, 294, 376);
  defaultOkId = kIdOk;

  std::vector<std::uint8_t> patch, check;
  if (!plat::ReadWholeFile(kPatchFile, patch)) {
    // The text made in its place is the notice now: compared with the last one shown, it counts as a
    // change, so that it shows from line 0 at the next opening.
    patch.assign(kMissingNotice, kMissingNotice + sizeof kMissingNotice - 1);
    WriteFile(kPatchFile, patch.data(), patch.size());
    m_closeAtOnce = true;
  }
  if (!plat::Exists(kCheckFile)) WriteFile(kCheckFile, kMissingCheck, sizeof kMissingCheck - 1);
  if (!plat::Exists(kReadFile)) WriteFile(kReadFile, "", 1);
  plat::ReadWholeFile(kCheckFile, check);

  int changes = check.empty() ? kComparedBytes : 0;
  // The text with its line breaks turned into ends; one more zero ends the last line.
  patch.push_back(0);
  std::size_t starts[kRememberedStarts + 1] = {};
  int c = 1;
  int lineCounter = 0;
  m_pageCount = 0;
  m_pageFirstLine[0] = 0;
  for (std::size_t i = 0; i + 1 < patch.size(); ++i) {
    const std::uint8_t b = patch[i];
    if (b == '\n') {
      patch[i] = 0;
      starts[c] = i + 1;
      if (c < kRememberedStarts) ++c;
      ++lineCounter;
    } else if (b == '\r') {
      patch[i] = 0;
    } else if (b == '^') {
      // The tables hold ten pages: later markers end no page.
      if (m_pageCount + 1 < kMaxPages) {
        m_pageEndLine[m_pageCount] = lineCounter - 1;
        ++m_pageCount;
        m_pageFirstLine[m_pageCount] = lineCounter + 1;
      }
      c = std::max(c - 1, 0);
    } else if (i < check.size() && i < static_cast<std::size_t>(kComparedBytes) && b != check[i]) {
      ++changes;
    }
  }
  m_pageEndLine[m_pageCount] = lineCounter;
  m_lineCount = lineCounter;

  std::uint8_t readByte = 0;
  if (changes != 0) {
    WriteFile(kReadFile, "", 1);
  } else {
    std::vector<std::uint8_t> read;
    if (plat::ReadWholeFile(kReadFile, read) && !read.empty()) readByte = read[0];
    if (readByte == kReadToEnd) m_closeAtOnce = true;
  }

  for (int i = 0; i < kShownLines; ++i) {
    auto* text = new UIStaticText;
    text->UIWindow::Create(540, 16);
    text->Move(30, 22 + 18 * i);
    text->SetFont(0, 16, false, false);
    const char* line = i < c ? reinterpret_cast<const char*>(patch.data() + starts[i]) : "";
    text->SetText(line, 0);
    m_lineTexts[i] = text;
    AddChild(text);
  }
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(583, 18, UIScrollBar::kVertical, height - 48);
  AddChild(m_scrollBar);
  SetBarRange();
  m_scrollBar->SetPos(m_scrollLine);

  std::vector<std::uint8_t> copy;
  plat::ReadWholeFile(kPatchFile, copy);
  WriteFile(kCheckFile, copy.data(), copy.size());
  // The lines shown are those of this text, the one the page tables were made from: split once here
  // rather than read and split again at every scroll.
  SplitLines(copy);

  if (changes == 0) {
    if (readByte != kReadToEnd) m_scrollLine = readByte;
    m_scrollLine = std::max(std::min(m_scrollLine, m_pageEndLine[0] - kShownLines), 0);
    ShowLines();
  }
  (void)width;
}

void UINoticeWnd::SetBarRange() {
  if (!m_scrollBar) return;
  const int n = m_pageEndLine[m_page] - m_pageFirstLine[m_page];
  if (n < kShownLines) {
    m_scrollBar->SetRange(0, kShownLines, kShownLines);
  } else {
    m_scrollBar->SetRange(n - kShownLines, kShownLines, n);
  }
}

void UINoticeWnd::SplitLines(const std::vector<std::uint8_t>& bytes) {
  m_lines.assign(1, std::string());
  for (std::uint8_t b : bytes) {
    if (b == '\r') continue;
    if (b == '\n') {
      if (static_cast<int>(m_lines.size()) >= kMaxLineStarts) break;
      m_lines.emplace_back();
      continue;
    }
    m_lines.back() += static_cast<char>(b);
  }
}

void UINoticeWnd::ShowLines() {
  SetBarRange();
  if (m_scrollBar) m_scrollBar->SetPos(m_scrollLine - m_pageFirstLine[m_page]);
  const std::vector<std::string>& lines = m_lines;
  const int first = m_pageFirstLine[m_page];
  const int total = static_cast<int>(lines.size());
  // Without a marker: the lines from the page's first on, and one more, so that every line of the
  // file is shown, the last one too when no line break ends it.
  int count = std::max(0, total - first + (lines.back().empty() ? 0 : 1));
  for (int k = std::max(first, 1); k < total; ++k) {
    if (lines[static_cast<std::size_t>(k)].find('^') != std::string::npos) {
      count = k - first;
      break;
    }
  }
  const int shown = std::min(count - 1, kShownLines);
  for (int i = 0; i < kShownLines; ++i) {
    const int line = m_scrollLine + i;
    const bool visible = i < shown && line >= 0 && line < total;
    if (m_lineTexts[i])
      m_lineTexts[i]->SetText(visible ? lines[static_cast<std::size_t>(line)].c_str() : "", 0);
  }
  Invalidate();
}

int UINoticeWnd::ScrollTo(int line) {
  const int before = m_scrollLine;
  if (line > m_pageEndLine[m_page] - kShownLines) line = m_pageEndLine[m_page] - kShownLines;
  if (line < m_pageFirstLine[m_page]) line = m_pageFirstLine[m_page];
  m_scrollLine = line;
  ShowLines();
  return m_scrollLine - before;
}

std::uint8_t UINoticeWnd::ReadByteToWrite() const {
  const int end = m_pageEndLine[m_page];
  if (m_page > 0 || m_scrollLine >= 256 || m_scrollLine + kShownLines == end || m_scrollLine == kReadToEnd)
    return kReadToEnd;
  // A last page shorter than the window is on screen whole: the notice was read to its end.
  if (m_page == m_pageCount && m_scrollLine + kShownLines > end) return kReadToEnd;
  int v = m_scrollLine + kShownLines;
  if (end - kShownLines < v) v = std::max(end - kShownLines, 0);
  return static_cast<std::uint8_t>(v & 0xFF);
}

void UINoticeWnd::OnDraw() {
  DrawTitleBar(false, "", 0);
  CBitmapRes* left = LoadUiBitmap(UiPath("basic_interface\\itemwin_left.bmp"));
  CBitmapRes* right = LoadUiBitmap(UiPath("basic_interface\\itemwin_right.bmp"));
  const int rightWidth = right ? right->width : 0;
  const int rows = (height_ - 38 + 7) / 8;
  for (int i = 0; i < rows; ++i) {
    DrawBitmap(0, 17 + 8 * i, left, true);
    DrawBitmap(width_ - rightWidth, 17 + 8 * i, right, true);
  }
  const int inner = height_ - 38;
  FillRect(20, 17, width_ - 40, inner, ColorChipArgb(2, 2));
  FillRect(20, 17 + inner / 32 * 32, width_ - 24, inner % 32, ColorChipArgb(2, 2));
  DrawButtonBar(2, 0, 1);
}

void UINoticeWnd::OnWheel(int delta) {
  if (delta == 0) return;
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? kWheelLines : -kWheelLines);
}

std::int64_t UINoticeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgEnter:
      return SendMsg(this, kWndMsgNotice, kIdOk);
    case kWndMsgEscape:
      if (defaultCancelId != 0) return SendMsg(this, kWndMsgNotice, defaultCancelId);
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdOk) {
        PlayButtonSound();
        const std::uint8_t b = ReadByteToWrite();
        WriteFile(kReadFile, &b, 1);
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(this);
      } else if (v1 == kIdNext || v1 == kIdBack) {
        const int page = m_page + (v1 == kIdNext ? 1 : -1);
        if (page > m_pageCount || page < 0) return 0;
        m_page = page;
        m_scrollLine = m_pageFirstLine[m_page];
        ShowLines();
      }
      return 0;
    case kWndMsgScrollRows:
      // A replayed record may carry any count: the sum is held within int.
      return ScrollTo(
          static_cast<int>(std::clamp<std::int64_t>(std::int64_t{m_scrollLine} + v1, INT_MIN, INT_MAX)));
    case kWndMsgPageUp:
      return ScrollTo(m_scrollLine - 1);
    case kWndMsgPageDown:
      return ScrollTo(m_scrollLine + 1);
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UINoticeWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UINoticeWnd; };
  cls.afterMake = [](UIWindow* window, int) {
    auto* notice = dynamic_cast<UINoticeWnd*>(window);
    if (notice && notice->ClosesAtOnce()) {
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->PostDestroyWindow(window);
    }
  };
  RegisterWindowClass(kNoticeWnd, std::move(cls));
}
