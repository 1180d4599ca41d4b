#pragma once
// A list box of lines for long texts (lines are not selectable). Message 29 (text, width, CR flag,
// pixel flag) appends the text as lines: width 138 cuts it into lines of at most 38 bytes between
// characters, blanks at the start of each line dropped; any other width (35 when 0) word-wraps at that
// many bytes; colour codes are not counted and stay in force on the following lines; with the CR flag
// every carriage return ends a line ("\n" always does); with the pixel flag the text wraps at the
// viewer's pixel width instead. Messages 18 and 19 scroll one line. Its text and background colours are
// ARGB fields (the background the colour key, transparent, until its creator sets one).
#include <string>

#include "ui/UIListBox.h"
#include "ui/UiControlSupport.h"

class UITextViewer : public UIListBox {
 public:
  static constexpr int kFixedWidthMarker = 138;  // the width that means 38-byte lines
  static constexpr int kFixedWidthBytes = 38;
  static constexpr int kDefaultWrapBytes = 35;

  UITextViewer();

  // Appends a text as message 29 does.
  void AddText(const char* text, int width, bool breakAtReturn, bool pixelWrap);
  // Every line's text joined, without separators (the codes carried over from earlier lines left out).
  std::string GetText() const;
  // The sum of the lines' lengths in bytes.
  std::size_t GetTextLength() const;
  void SetTextColorArgb(std::uint32_t argb);
  void SetBackgroundColor(std::uint32_t argb);
  std::uint32_t TextColorArgb() const { return textArgb_; }
  std::uint32_t BackgroundColor() const { return backgroundArgb_; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

 protected:
  void DrawBackground() override;

 private:
  std::uint32_t textArgb_ = 0xFF000000;
  std::uint32_t backgroundArgb_ = 0xFFFF00FF;
  CharWidthCache widths_;
};
