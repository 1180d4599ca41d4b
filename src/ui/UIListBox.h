#pragma once
// A list of text lines, 16 pixels each, with a selected line (-1 none) and a first visible line. With
// the flag of its Create it holds a vertical scroll bar along its right edge, shown while the lines do
// not fit. A press selects the line under it (while selectable); a double click on the selected line
// sends the parent message 6 with the list's id and the line.
// Messages: 7 scrolls by rows and answers the change (the bar's arrows and thumb); 9 / 10 page up /
// down (a page is the visible lines less one); 18 / 19 move the selection one up / down, never past
// either end, scrolling it into view; 40 selects an index (below 0: the first line, past the end: the
// last) and scrolls one line toward it when it lies outside the visible lines. An empty list ignores
// 18, 19, 40 and double clicks.
#include <cstdint>
#include <deque>
#include <string>

#include "ui/UIWindow.h"

class UIScrollBar;

// One line: its text, the codes in force before it (drawn first), its GDI colour (kListColour: the
// list's text colour) and, for chat lines, the speaker's name.
struct ListLine {
  static constexpr std::uint32_t kListColour = 0xFFFFFFFFu;
  std::string text;
  std::string lead;
  std::uint32_t colour = kListColour;
  std::string speaker;
};

class UIListBox : public UIWindow {
 public:
  static constexpr int kLineHeight = 16;
  static constexpr std::uint32_t kSelectionColour = 0xFFFBDFCA;
  static constexpr int kTextLeft = 2;

  using UIWindow::Create;
  // Places the list at (x, y) at that size; a non-zero flag gives it a vertical scroll bar.
  virtual void Create(int x, int y, int width, int height, int flag);
  virtual void AddItem(const char* text);
  // Removes every line; selection -1, first visible line 0.
  virtual void ResetContent();
  // Gives the bar the range (lines - visible, visible, lines) and the first visible line, shows it while
  // the lines do not fit and keeps it along the right edge.
  virtual void UpdateScrollBar();

  // Writes every line and a line break ("\r\n", as a text-mode file holds it) to a file of the working
  // folder (through the files port, which refuses paths outside it). False when the file cannot be made
  // or written.
  bool SaveToFile(const char* name) const;

  int GetCount() const { return static_cast<int>(lines_.size()); }
  // The text of a line ("" outside the list).
  const std::string& GetItem(int index) const;
  int GetSelected() const { return selected_; }
  // Selects a line (-1: none; other values outside the list are ignored), without scrolling.
  void SetSelected(int index);
  int FirstVisible() const { return first_; }
  int VisibleLines() const;
  // Scrolls by rows within 0 .. lines - visible; answers the change.
  int Scroll(int rows);
  void SetBackColor(int r, int g, int b);
  void SetTextColor(std::uint32_t gdiColour);
  void SetSelectable(bool selectable) { selectable_ = selectable; }
  bool IsSelectable() const { return selectable_; }
  UIScrollBar* ScrollBar() const { return bar_; }
  bool ScrollBarShown() const;
  // The line under a point of the list (-1 none).
  int LineAt(int x, int y) const;

  void Resize(int width, int height) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnWheel(int delta) override;
  void OnDraw() override;

 protected:
  // The width the lines are drawn in (the bar's place taken off while it shows).
  int TextAreaWidth() const;
  // Draws one line with its top at y.
  virtual void DrawLine(const ListLine& line, int y, bool selected);
  virtual void DrawBackground();
  // Keeps a line in view, scrolling as little as needed.
  void EnsureVisible(int index);
  void MoveSelection(int index);
  void AddLine(ListLine line);

  std::deque<ListLine> lines_;
  int selected_ = -1;
  int first_ = 0;
  int lineHeight_ = kLineHeight;
  UIScrollBar* bar_ = nullptr;
  std::uint32_t backColour_ = 0xFFFFFFFF;  // ARGB
  std::uint32_t textColour_ = 0x000000;    // GDI
  bool selectable_ = true;
};
