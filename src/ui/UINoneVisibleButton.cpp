#include "ui/UINoneVisibleButton.h"

#include "render/DCBitmap.h"

void UINoneVisibleButton::OnDraw() {
  ClearSurface(kDCColorKey);
}
