#pragma once
// The notice window (window 93): shows "notice_patch.txt" of the working folder in pages of 19 lines
// ("^" on a line of its own ends a page), remembers in "notice_read.txt" how far the user read, and
// does not open again once the user has read to the end, until the text changes (compared with the
// copy in "notice_check.txt").
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UIScrollBar;
class UIStaticText;

class UINoticeWnd : public UIFrameWnd {
 public:
  static constexpr int kShownLines = 19;
  static constexpr int kMaxPages = 10;
  static constexpr int kMaxLineStarts = 9999;
  static constexpr int kIdBack = 231;
  static constexpr std::uint8_t kReadToEnd = 255;
  static const char* const kPatchFile;
  static const char* const kCheckFile;
  static const char* const kReadFile;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnWheel(int delta) override;
  void OnMouseHover(int, int) override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Set when the window closes as soon as it is made (no notice file, or read to the end unchanged).
  bool ClosesAtOnce() const { return m_closeAtOnce; }
  const std::string& ShownLine(int i) const;
  int Page() const { return m_page; }
  int PageCount() const { return m_pageCount; }
  int ScrollLine() const { return m_scrollLine; }
  int PageFirstLine(int page) const { return m_pageFirstLine[page]; }
  int PageEndLine(int page) const { return m_pageEndLine[page]; }

  static void Register();

 private:
  void SplitLines(const std::vector<std::uint8_t>& bytes);
  void ShowLines();
  void SetBarRange();
  int ScrollTo(int line);
  std::uint8_t ReadByteToWrite() const;

  UIStaticText* m_lineTexts[kShownLines] = {};
  int m_lineCount = 0;
  int m_pageCount = 0;
  int m_page = 0;
  int m_pageFirstLine[kMaxPages] = {};
  int m_pageEndLine[kMaxPages] = {};
  int m_scrollLine = 0;
  UIScrollBar* m_scrollBar = nullptr;
  std::string m_path;
  std::vector<std::string> m_lines = std::vector<std::string>(1);  // the text's lines, split at creation
  bool m_closeAtOnce = false;
};
