#include "ui/UITextViewer.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIScrollBar.h"
#include "ui/UiText.h"

UITextViewer::UITextViewer() {
  selectable_ = false;
  textColour_ = SwapRedBlue(textArgb_) & 0xFFFFFFu;
}

void UITextViewer::AddText(const char* text, int width, bool breakAtReturn, bool pixelWrap) {
  if (!text) return;
  WrapRules rules;
  rules.breakAtReturn = breakAtReturn;
  std::vector<WrappedLine> lines;
  if (pixelWrap) {
    // The width the lines have while the bar shows, so that wrapping does not depend on the line count.
    rules.limit = (bar_ ? width_ - UIScrollBar::kThickness : width_) - 2 * kTextLeft;
    WrapTextByPixels(text, rules, widths_, lines);
  } else {
    if (width == kFixedWidthMarker) {
      rules.limit = kFixedWidthBytes;
      rules.wordWrap = false;
    } else {
      rules.limit = width > 0 ? width : kDefaultWrapBytes;
    }
    WrapTextByBytes(text, rules, lines);
  }
  for (WrappedLine& w : lines) {
    ListLine line;
    line.text = std::move(w.text);
    line.lead = std::move(w.lead);
    lines_.push_back(std::move(line));
  }
  UpdateScrollBar();
  Invalidate();
}

std::string UITextViewer::GetText() const {
  std::string out;
  for (const ListLine& line : lines_) out += line.text;
  return out;
}

std::size_t UITextViewer::GetTextLength() const {
  std::size_t n = 0;
  for (const ListLine& line : lines_) n += line.text.size();
  return n;
}

void UITextViewer::SetTextColorArgb(std::uint32_t argb) {
  textArgb_ = argb;
  textColour_ = SwapRedBlue(argb) & 0xFFFFFFu;
  Invalidate();
}

void UITextViewer::SetBackgroundColor(std::uint32_t argb) {
  backgroundArgb_ = argb;
  Invalidate();
}

std::int64_t UITextViewer::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgSetText:
      AddText(reinterpret_cast<const char*>(v1), static_cast<int>(v2), v3 != 0, v4 != 0);
      return 0;
    case kWndMsgLineUp:
      return Scroll(-1);
    case kWndMsgLineDown:
      return Scroll(+1);
    default:
      return UIListBox::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UITextViewer::DrawBackground() {
  ClearSurface(kDCColorKey);
  FillRect(0, 0, TextAreaWidth(), height_, backgroundArgb_);
}
