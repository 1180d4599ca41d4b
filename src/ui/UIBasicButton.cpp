#include "ui/UIBasicButton.h"

#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"

namespace {
constexpr int kButtonMargin = 4;
}

void UIBasicButton::SetTextFitting(int width, const char* caption) {
  caption_ = caption ? caption : "";
  Resize(width, kHeight);
  shown_ = FitTextWithEllipsis(caption_.c_str(), width - 2 * kButtonMargin);
}

void UIBasicButton::OnDraw() {
  ClearSurface(kDCColorKey);
  const bool down = pressed_ && state_ == kStatePressed;
  DrawRoundBox(0, 0, width_, height_, ColorChipArgb(14, 6));
  DrawRoundBox(1, 1, width_ - 2, height_ - 2,
               state_ == kStateHover ? ColorChipArgb(30, 2) : ColorChipArgb(2, 2));
  const int textY = (height_ - kDefaultFontHeight) / 2 + (down ? 1 : 0);
  PrintTextCentred(0, textY, shown_.c_str(), width_, 0, kDefaultFontHeight,
                   disabled_ ? kDisabledTextColour : 0x000000);
}
