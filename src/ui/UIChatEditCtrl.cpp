#include "ui/UIChatEditCtrl.h"

#include "platform/api/Window.h"

void UIChatEditCtrl::AddToHistory() {
  browsing_ = -1;
  if (text_.empty()) return;
  history_.push_back(text_);
  if (history_.size() > kMaxHistory) history_.pop_front();
}

bool UIChatEditCtrl::OnEditKey(int key) {
  const int n = static_cast<int>(history_.size());
  if (key == static_cast<int>(plat::kVkUp)) {
    if (n == 0) return true;
    browsing_ = browsing_ < 0 ? n - 1 : (browsing_ > 0 ? browsing_ - 1 : 0);
    SetText(history_[static_cast<std::size_t>(browsing_)].c_str());
    return true;
  }
  if (key == static_cast<int>(plat::kVkDown)) {
    if (browsing_ < 0) return true;
    if (++browsing_ >= n) {
      browsing_ = -1;
      SetText("");
    } else {
      SetText(history_[static_cast<std::size_t>(browsing_)].c_str());
    }
    return true;
  }
  return UIEditCtrl::OnEditKey(key);
}
