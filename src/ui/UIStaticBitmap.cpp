#include "ui/UIStaticBitmap.h"

#include <algorithm>

#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/UiResources.h"

void UIStaticBitmap::SetBitmap(const char* name) {
  names_[0] = name ? name : "";
  if (const CBitmapRes* bitmap = LoadUiBitmap(names_[0])) Resize(bitmap->width, bitmap->height);
  Invalidate();
}

void UIStaticBitmap::SetBitmapByState(const char* name, int state) {
  if (state < 0 || state >= kStates) return;
  names_[state] = name ? name : "";
  if (const CBitmapRes* bitmap = LoadUiBitmap(names_[state])) {
    const int w = std::max(width_, static_cast<int>(bitmap->width));
    const int h = std::max(height_, static_cast<int>(bitmap->height));
    if (w != width_ || h != height_) Resize(w, h);
  }
  Invalidate();
}

const std::string& UIStaticBitmap::BitmapName(int state) const {
  static const std::string none;
  return state >= 0 && state < kStates ? names_[state] : none;
}

void UIStaticBitmap::OnDraw() {
  ClearSurface(kDCColorKey);
  int state = DrawnState();
  if (state < 0 || state >= kStates || names_[state].empty()) state = 0;
  DrawBitmap(0, 0, LoadUiBitmap(names_[state]), true);
}
