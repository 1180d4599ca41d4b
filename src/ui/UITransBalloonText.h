#pragma once
// A balloon of text lines on a translucent box: the window's surface holds only the text (shadowed in
// the second colour), and the window manager fills the box under it in the background colour
// (GetTransBoxInfo). Chat balloons, tooltips and banners use it; the mouse passes through it. Created
// 8 x 8; every change of its lines sizes it to them: the widest line plus 4 pixels a side by 14 pixels a
// line plus 3 above and below.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIWindow.h"

class UITransBalloonText : public UIWindow {
 public:
  static constexpr std::uint32_t kDefaultBackground = 0x005C5C5C;
  static constexpr std::uint32_t kDefaultTextColour = 0xFFFFFF;
  static constexpr int kPadX = 4;
  static constexpr int kPadY = 3;
  static constexpr int kLineStep = 14;
  static constexpr int kDefaultLineBytes = 35;

  // Splits a text into lines of at most maxBytes bytes (below 1: 35), word-wrapped and broken at "\n",
  // in the text colour, in place of the lines there were; an empty text changes nothing.
  void SetText(const char* text, int maxBytes);
  // The text as one line in that GDI colour, in place of the lines.
  void SetTextAndColor(const char* text, std::uint32_t gdiColour);
  // Appends one line in a GDI colour.
  void AddText(const char* text, std::uint32_t gdiColour);
  // The lines, each in that GDI colour, in place of the lines there were. Sized once: a long notice
  // given line by line would make a new surface, one line taller, for every line.
  void SetLinesAndColor(const std::vector<std::string>& lines, std::uint32_t gdiColour);
  // A new wrap width; the last text given to SetText is laid out again with it.
  void SetLineWidth(std::int16_t maxBytes);
  // Replaces the text of one line (nothing outside the lines).
  void ReplaceLine(int index, const char* text);
  // A line's text, "" when the index is not below the line count.
  std::string GetLine(int index) const;
  int LineCount() const { return static_cast<int>(lines_.size()); }

  void SetTextColor(std::uint32_t gdiColour);
  void SetSecondColor(std::uint32_t gdiColour);
  void SetBackColor(std::uint32_t argb);
  std::uint32_t TextColor() const { return textColour_; }
  std::uint32_t SecondColor() const { return secondColour_; }
  std::uint32_t BackColor() const { return backColour_; }
  void SetFlag(std::uint8_t flag) { flag_ = flag; }
  std::uint8_t Flag() const { return flag_; }

  bool GetTransBoxInfo(TransBoxInfo& info) override;
  bool IsHitTestable() override;
  void OnDraw() override;

 protected:
  struct Line {
    std::string text;
    std::string lead;  // codes in force before the line
    std::uint32_t colour = 0;
    bool ownColour = false;  // false: the balloon's text colour
  };
  // Sizes the window to its lines.
  virtual void Fit();
  std::uint32_t LineColour(const Line& line) const { return line.ownColour ? line.colour : textColour_; }
  int LineWidth(const Line& line) const;

  std::vector<Line> lines_;
  std::string source_;
  int lineBytes_ = kDefaultLineBytes;
  std::uint32_t textColour_ = kDefaultTextColour;
  std::uint32_t secondColour_ = 0;
  std::uint32_t backColour_ = kDefaultBackground;
  std::uint8_t flag_ = 0;
};
