#include "ui/UIEditCtrl_Custom.h"

void UIEditCtrl_Custom::SetBold(bool bold) {
  bold_ = bold;
  Invalidate();
}

void UIEditCtrl_Custom::SetTextOffset(int x, int y) {
  offsetX_ = x;
  offsetY_ = y;
  Invalidate();
}
