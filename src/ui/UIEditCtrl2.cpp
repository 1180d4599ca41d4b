#include "ui/UIEditCtrl2.h"

#include "ui/UiState.h"

void UIEditCtrl2::OnEnter() {
  if (!parent_) return;
  const std::vector<UIWindow*>& siblings = parent_->Children();
  const std::size_t n = siblings.size();
  std::size_t self = n;
  for (std::size_t i = 0; i < n; ++i) {
    if (siblings[i] == this) self = i;
  }
  if (self < n) {
    for (std::size_t k = 1; k <= n; ++k) {
      auto* edit = dynamic_cast<UIEditCtrl*>(siblings[(self + k) % n]);
      if (edit && edit->IsEditable()) {
        SetFocusWindow(edit);
        edit->Invalidate();
        Invalidate();
        break;
      }
    }
  }
  parent_->SendMsg(this, kWndMsgEnter);
}
