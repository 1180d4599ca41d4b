#include "ui/UICheckBox.h"

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/ReplayLink.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"

UICheckBox::UICheckBox() {
  id_ = kIdCheckBox;
}

void UICheckBox::SetBitmapsAndSize(const char* checked, const char* unchecked) {
  checked_ = checked ? checked : "";
  unchecked_ = unchecked ? unchecked : "";
  if (const CBitmapRes* bitmap = LoadUiBitmap(checked_)) Resize(bitmap->width, bitmap->height);
  Invalidate();
}

void UICheckBox::SetBitmaps(const char* checked, const char* unchecked, const char* label) {
  checked_ = checked ? checked : "";
  unchecked_ = unchecked ? unchecked : "";
  label_ = label ? label : "";
  Invalidate();
}

void UICheckBox::SetLabel(const char* label) {
  label_ = label ? label : "";
  Invalidate();
}

void UICheckBox::SetCheck(int state) {
  if (disabled_) return;
  SetStateAndRedraw(state);
  if (UIWindow* top = TopLevelOf(this)) top->Invalidate();
  if (parent_) parent_->SendMsg(this, kWndMsgNotice, id_, state);
}

void UICheckBox::SetHidden(bool hidden) {
  hidden_ = hidden;
  SetShow(!hidden);
  Invalidate();
}

void UICheckBox::SetDisabled(bool disabled) {
  disabled_ = disabled;
  Invalidate();
}

void UICheckBox::OnLBtnDown(int, int) {
  if (disabled_ || hidden_ || IsReplayPlayingBack()) return;
  const auto alive = life_.Watch();
  SetCheck(state_ ? 0 : 1);
  // The parent may have deleted the box while it handled message 6.
  if (!*alive) return;
  if (notify_ && parent_) parent_->SendMsg(this, kWndMsgCheckNotify, userValue_);
}

void UICheckBox::OnMouseMove(int, int) {
  SetControlCursor();
}

void UICheckBox::OnMouseHover(int, int) {
  ShowControlToolTip(this, toolTip_);
}

void UICheckBox::OnDraw() {
  ClearSurface(kDCColorKey);
  if (hidden_) return;
  const CBitmapRes* bitmap = LoadUiBitmap(state_ ? checked_ : unchecked_);
  int labelX = 0;
  if (bitmap) {
    DrawBitmap(0, (height_ - static_cast<int>(bitmap->height)) / 2, bitmap, true);
    labelX = static_cast<int>(bitmap->width) + kLabelGap;
  }
  if (!label_.empty())
    PrintText(labelX, (height_ - kDefaultFontHeight) / 2, label_.c_str(), 0, 0, kDefaultFontHeight,
              disabled_ ? kDisabledLabelColour : kLabelColour);
}
