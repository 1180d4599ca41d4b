#include "ui/UIPasswordEditCtrl.h"

#include <algorithm>
#include <cstring>

#include "ui/UiControlSupport.h"

namespace {

// Zeros that the compiler keeps even when the bytes are not read again.
void Zero(char* p, std::size_t n) {
  volatile char* v = p;
  for (std::size_t i = 0; i < n; ++i) v[i] = 0;
}

}  // namespace

UIPasswordEditCtrl::UIPasswordEditCtrl() {
  maskChar = kMask;
  text_.reserve(kMaxBytes + 1);
}

UIPasswordEditCtrl::~UIPasswordEditCtrl() {
  WipeBytes();
}

void UIPasswordEditCtrl::OnDestroy() {
  WipeBytes();
  UIEditCtrl::OnDestroy();
}

void UIPasswordEditCtrl::WipeBytes() {
  // The whole reserved buffer: bytes past the text may still hold characters deleted earlier.
  text_.resize(text_.capacity());
  Zero(text_.data(), text_.size());
  text_.clear();
  caret_ = anchor_ = 0;
  scrollX_ = 0;
}

void UIPasswordEditCtrl::Wipe() {
  WipeBytes();
  Invalidate();
}

void UIPasswordEditCtrl::SetText(const char* text) {
  WipeBytes();
  // Within the reserved size the edit box's own assignment keeps the buffer.
  maxLength = std::clamp(maxLength, 0, kMaxBytes);
  UIEditCtrl::SetText(text);
}

void UIPasswordEditCtrl::InsertText(const char* text) {
  if (!text || readOnly) return;
  const bool hadSelection = SelectionStart() != SelectionEnd();
  DeleteSelection();
  const std::size_t limit = static_cast<std::size_t>(std::clamp(maxLength, 0, kMaxBytes));
  const std::size_t room = limit - std::min(text_.size(), limit);
  const std::size_t n = CutToBytes(text, std::strlen(text), room);
  text_.insert(static_cast<std::size_t>(caret_), text, n);
  caret_ = anchor_ = caret_ + static_cast<int>(n);
  if (n > 0 || hadSelection) {
    NotifyChange();
  } else {
    Invalidate();
  }
}
