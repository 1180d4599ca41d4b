#include "ui/UITextButton.h"

#include <cstring>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"

void UITextButton::SetText(const char* caption, std::uint32_t colour, int fontIndex, int height, bool bold,
                           bool second) {
  caption_ = shown_ = caption ? caption : "";
  normalColour_ = hoverColour_ = pressedColour_ = colour;
  fontIndex_ = fontIndex;
  fontHeight_ = height;
  bold_ = bold;
  second_ = second;
  const int width = static_cast<int>(caption_.size()) * height / 2 + 2 + (bold ? 4 : 0);
  Resize(width, height + 2);
}

void UITextButton::FitToWidth(int width, int height) {
  shown_ = FitTextWithEllipsis(caption_.c_str(), width, fontIndex_, fontHeight_, bold_);
  Resize(width, height);
}

void UITextButton::SetNormalColor(std::uint32_t colour) {
  normalColour_ = colour;
  Invalidate();
}

std::uint32_t UITextButton::CurrentColor() const {
  if (pressed_) return pressedColour_;
  return state_ == kStateHover ? hoverColour_ : normalColour_;
}

void UITextButton::OnLBtnUp(int x, int y) {
  if (GetCaptureWindow() == this) ReleaseCaptureWindow();
  const bool inside = InsideWindow(this, x, y);
  const bool click = pressed_ && !disabled_ && inside;
  pressed_ = false;
  SetStateAndRedraw(inside ? kStateHover : kStateNormal);
  // Last: the parent may delete this button while it handles the click.
  if (click && parent_) parent_->SendMsg(this, kWndMsgTextButton, id_, userValue_);
}

void UITextButton::OnDraw() {
  ClearSurface(kDCColorKey);
  PrintText(1, 1, shown_.c_str(), 0, fontIndex_, fontHeight_, CurrentColor(), bold_, second_);
}
