#pragma once
// The chat history: a list of coloured display lines, each with its speaker's name, over a bounded store
// of the unwrapped lines they were made from. The store keeps the last 1000 lines and the display the
// last 2000 (the oldest dropped first); a box whose view was at the bottom stays there as lines arrive.
// A change of size wraps the stored lines again to the new width. A double click on a line with a
// speaker sends the parent message 6 with 332 and the name; 9 / 10 page up and down. The history box
// of the chat window draws no background of its own (the window lays a translucent box under it) and
// shadows its lines.
#include <cstdint>
#include <deque>
#include <string>

#include "ui/UIListBox.h"
#include "ui/UiControlSupport.h"

class UIChatHisBox : public UIListBox {
 public:
  static constexpr std::size_t kMaxStoredLines = 1000;
  static constexpr std::size_t kMaxDisplayLines = 2000;
  static constexpr std::uint32_t kShadowColour = 0x000000;

  struct StoredLine {
    std::string text;
    std::uint32_t colour = 0;  // GDI
    std::string speaker;
  };

  UIChatHisBox();

  using UIListBox::Create;
  // Places the box with its vertical scroll bar.
  virtual void Create(int x, int y, int width, int height);
  // Appends one display line (a piece its caller already cut) in a GDI colour; speaker may be null.
  virtual void AddDisplayLine(const char* text, std::uint32_t colour, const char* speaker);
  // Keeps an unwrapped line in the store (nothing on the display).
  void AddLine(const char* text, std::uint32_t colour, const char* speaker);
  // Wraps a text to the box's width and appends the pieces as display lines.
  void AddWrappedText(const char* text, std::uint32_t colour, const char* speaker);
  // Takes a copy of another box's store and wraps it anew.
  void CopyLines(const UIChatHisBox& other);
  const std::deque<StoredLine>& StoredLines() const { return store_; }
  // Whether the box shows its vertical scroll bar (while the lines do not fit).
  void SetScrollBarShown(bool shown);
  bool ScrollBarAllowed() const { return showBar_; }
  bool AtBottom() const;
  // The width the display lines are wrapped to.
  int WrapWidth() const;

  // A new surface, then the stored lines wrapped to the new width.
  void Resize(int width, int height) override;
  void ResetContent() override;
  void UpdateScrollBar() override;
  void OnLBtnDblClk(int x, int y) override;

 protected:
  void DrawBackground() override;
  void DrawLine(const ListLine& line, int y, bool selected) override;
  // Appends a display line, dropping the oldest at the bound and following the bottom.
  void PushDisplay(ListLine line);
  void Rewrap();

  std::deque<StoredLine> store_;
  CharWidthCache widths_;
  bool showBar_ = true;
};

// The chat room's history: the same box drawn on its list background with plain lines.
class UIChatHisBox2 : public UIChatHisBox {
 protected:
  void DrawBackground() override;
  void DrawLine(const ListLine& line, int y, bool selected) override;
};
