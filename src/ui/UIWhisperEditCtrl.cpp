#include "ui/UIWhisperEditCtrl.h"

#include <algorithm>
#include <cstring>

#include "platform/api/Window.h"

UIWhisperEditCtrl::UIWhisperEditCtrl() {
  maxLength = kMaxNameLength;
}

void UIWhisperEditCtrl::AddName(const char* name) {
  if (!name || !*name) return;
  const std::string cut(name, CutToBytes(name, std::strlen(name), kMaxNameLength));
  names_.erase(std::remove(names_.begin(), names_.end(), cut), names_.end());
  names_.insert(names_.begin(), cut);
  if (names_.size() > kMaxNames) names_.pop_back();
  selected_ = -1;
}

void UIWhisperEditCtrl::RemoveName(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  names_.erase(names_.begin() + index);
  selected_ = -1;
}

void UIWhisperEditCtrl::SelectName(int index) {
  if (index < -1 || index >= static_cast<int>(names_.size())) return;
  selected_ = index;
  if (index >= 0) SetText(names_[static_cast<std::size_t>(index)].c_str());
}

bool UIWhisperEditCtrl::OnEditKey(int key) {
  const int n = static_cast<int>(names_.size());
  if (key == static_cast<int>(plat::kVkUp) || key == static_cast<int>(plat::kVkDown)) {
    if (n > 0) {
      const int step = key == static_cast<int>(plat::kVkDown) ? 1 : -1;
      SelectName(selected_ < 0 ? (step > 0 ? 0 : n - 1) : (selected_ + step + n) % n);
    }
    return true;
  }
  return UIEditCtrl::OnEditKey(key);
}
