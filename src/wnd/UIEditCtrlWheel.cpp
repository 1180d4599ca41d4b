#include "wnd/UIEditCtrlWheel.h"

void UIEditCtrlWheel::OnWheel(int delta) {
  if (parent_) parent_->OnWheel(delta);
}
