#include "ui/UIStaticText.h"

#include "render/DCBitmap.h"
#include "ui/UiText.h"

void UIStaticText::SetText(const char* text, int format) {
  text_ = shown_ = text ? text : "";
  formatBold_ = format != 0;
  Invalidate();
}

void UIStaticText::SetTextWithEllipsis(const char* text) {
  text_ = text ? text : "";
  shown_ = FitTextWithEllipsis(text_.c_str(), width_, fontIndex_, fontHeight_, bold_ || formatBold_);
  Invalidate();
}

void UIStaticText::SetTextFitted(const char* text, int format) {
  text_ = text ? text : "";
  formatBold_ = format != 0;
  const int w = TextWidth(text_);
  if (w > width_) {
    shown_ = FitTextWithEllipsis(text_.c_str(), width_, fontIndex_, fontHeight_, bold_ || formatBold_);
  } else {
    shown_ = text_;
    if (w > 0 && w != width_) Resize(w, height_);
  }
  Invalidate();
}

void UIStaticText::SetTextAndFitWidth(const char* text) {
  text_ = shown_ = text ? text : "";
  Resize(TextWidth(text_) + 2, height_);
  Invalidate();
}

void UIStaticText::SetTextColor(int r, int g, int b) {
  colour_ = 0xFF000000u | static_cast<std::uint32_t>(r & 255) << 16 |
            static_cast<std::uint32_t>(g & 255) << 8 | static_cast<std::uint32_t>(b & 255);
  Invalidate();
}

void UIStaticText::SetFont(int fontIndex, int height, bool bold, bool italic) {
  fontIndex_ = fontIndex;
  fontHeight_ = height;
  bold_ = bold;
  italic_ = italic;
  Invalidate();
}

int UIStaticText::TextWidth(const std::string& text) const {
  return GetTextWidth(text.c_str(), 0, fontIndex_, fontHeight_, bold_ || formatBold_, italic_);
}

void UIStaticText::OnDraw() {
  ClearSurface(kDCColorKey);
  PrintText(0, 0, shown_.c_str(), 0, fontIndex_, fontHeight_, SwapRedBlue(colour_) & 0xFFFFFFu,
            bold_ || formatBold_, italic_);
}
