#include "ui/UIEditCtrl_Currency.h"

#include <algorithm>
#include <limits>

namespace {

std::string Digits(const char* text) {
  std::string out;
  for (const char* p = text; p && *p; ++p) {
    if (*p >= '0' && *p <= '9') out += *p;
  }
  return out;
}

}  // namespace

void UIEditCtrl_Currency::SetText(const char* text) {
  const std::string digits = Digits(text);
  UIEditCtrl_Custom::SetText(digits.c_str());
}

void UIEditCtrl_Currency::InsertText(const char* text) {
  const std::string digits = Digits(text);
  if (!digits.empty()) UIEditCtrl_Custom::InsertText(digits.c_str());
}

std::int64_t UIEditCtrl_Currency::GetAmount() const {
  std::int64_t v = 0;
  for (char c : text_) {
    const int d = c - '0';
    if (v > (std::numeric_limits<std::int64_t>::max() - d) / 10)
      return std::numeric_limits<std::int64_t>::max();
    v = v * 10 + d;
  }
  return v;
}

std::string UIEditCtrl_Currency::DrawnText() const {
  std::string out;
  const std::size_t n = text_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += text_[i];
  }
  return out;
}

std::size_t UIEditCtrl_Currency::DrawnOffset(int textOffset) const {
  const std::size_t n = text_.size();
  const std::size_t t = static_cast<std::size_t>(std::max(0, std::min(textOffset, static_cast<int>(n))));
  std::size_t commas = 0;
  for (std::size_t i = 1; i < t; ++i) {
    if ((n - i) % 3 == 0) ++commas;
  }
  // A caret right after a group's last digit stands before the comma.
  return t + commas;
}
