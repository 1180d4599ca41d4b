#pragma once
// A label: one line of text on a transparent surface, in its text colour (ARGB field) and font. The full
// text is kept when the shown one is cut with "...".
#include <cstdint>
#include <string>

#include "ui/UIWindow.h"

class UIStaticText : public UIWindow {
 public:
  // Sets the shown and full text; a non-zero format value draws it bold.
  void SetText(const char* text, int format = 0);
  // The text, shown cut with "..." when wider than the label; the full text is kept.
  void SetTextWithEllipsis(const char* text);
  // The text cut with "..." when wider than the label, else the label resized to the text's width.
  void SetTextFitted(const char* text, int format = 0);
  // The text, and the label's width made the text's pixel width + 2.
  void SetTextAndFitWidth(const char* text);
  void SetTextColor(int r, int g, int b);
  void SetFont(int fontIndex, int height, bool bold, bool italic);
  // The full text.
  const std::string& GetText() const { return text_; }
  const std::string& ShownText() const { return shown_; }
  std::uint32_t TextColor() const { return colour_; }

  void OnDraw() override;

 private:
  int TextWidth(const std::string& text) const;

  std::string text_, shown_;
  std::uint32_t colour_ = 0xFF000000;  // ARGB
  int fontIndex_ = 0, fontHeight_ = kDefaultFontHeight;
  bool bold_ = false, italic_ = false, formatBold_ = false;
};
