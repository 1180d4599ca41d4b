#include "ui/LanguageTC.h"

std::intptr_t CLanguageTC::OnWindowMessage(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                                           std::intptr_t lparam, bool& consumed) {
  const std::intptr_t answer = CLanguage::OnWindowMessage(window, message, wparam, lparam, consumed);
  // A reading ends with its composition.
  if (message == plat::kWmImeEndComposition || message == plat::kWmImeStartComposition) readingKeys_ = 0;
  return answer;
}

void CLanguageTC::OnImeVirtualKey(unsigned vk) {
  if (!textInputOn_) return;
  switch (vk) {
    case plat::kVkEscape:
    case plat::kVkReturn:
      readingKeys_ = 0;
      return;
    case plat::kVkBack:
      if (readingKeys_ > 0) --readingKeys_;
      return;
    case 0:
      return;
    default:
      ++readingKeys_;
  }
}

int CLanguageTC::GetKeyStrokeCount() const {
  return CLanguage::GetKeyStrokeCount() + readingKeys_;
}
