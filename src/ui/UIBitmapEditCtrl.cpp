#include "ui/UIBitmapEditCtrl.h"

#include "render/DCBitmap.h"
#include "res/BitmapRes.h"
#include "ui/UiResources.h"

void UIBitmapEditCtrl::SetBitmap(const char* name) {
  bitmap_ = name ? name : "";
  if (const CBitmapRes* bitmap = LoadUiBitmap(bitmap_)) Resize(bitmap->width, bitmap->height);
  Invalidate();
}

void UIBitmapEditCtrl::OnDraw() {
  ClearSurface(kDCColorKey);
  if (const CBitmapRes* bitmap = LoadUiBitmap(bitmap_)) {
    DrawBitmap(0, 0, bitmap, true);
  } else {
    DrawFrame();
  }
  DrawTextLine(TextX(), TextY());
}
