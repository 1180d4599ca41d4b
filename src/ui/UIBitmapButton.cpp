#include "ui/UIBitmapButton.h"

#include <algorithm>

#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/UiResources.h"

void UIBitmapButton::SetBitmap(const char* name, int state) {
  if (state < 0 || state > 3) return;
  names_[state] = name ? name : "";
  const CBitmapRes* bitmap = LoadUiBitmap(names_[state]);
  if (!bitmap) return;
  bitmapWidth_ = std::max(bitmapWidth_, static_cast<int>(bitmap->width));
  bitmapHeight_ = std::max(bitmapHeight_, static_cast<int>(bitmap->height));
  if (bitmapWidth_ > width_ || bitmapHeight_ > height_)
    Resize(std::max(width_, bitmapWidth_), std::max(height_, bitmapHeight_));
  Invalidate();
}

const std::string& UIBitmapButton::BitmapName(int state) const {
  static const std::string none;
  return state >= 0 && state <= 3 ? names_[state] : none;
}

void UIBitmapButton::OnDraw() {
  ClearSurface(kDCColorKey);
  int state = pressed_ ? kStatePressed : std::clamp(state_, 0, 2);
  if (disabled_ && !names_[kStateDisabled].empty()) state = kStateDisabled;
  if (names_[state].empty()) state = kStateNormal;
  DrawBitmap(0, 0, LoadUiBitmap(names_[state]), false);
}
