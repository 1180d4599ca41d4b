#include "ui/UIEditCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/WindowMessages.h"
#include "platform/api/Window.h"
#include "render/DCBitmap.h"
#include "res/TextUtils.h"
#include "ui/Language.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiState.h"
#include "ui/UiText.h"

namespace {

std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r & 255) << 16 | static_cast<std::uint32_t>(g & 255) << 8 |
         static_cast<std::uint32_t>(b & 255);
}

// The components less `by` each (not below 0), as an opaque ARGB colour.
std::uint32_t Darker(const int (&parts)[3], int by) {
  auto ch = [&](int i) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{parts[i]} - by, 0, 255));
  };
  return 0xFF000000u | Rgb(ch(0), ch(1), ch(2));
}

}  // namespace

void UIEditCtrl::SetText(const char* text) {
  const std::size_t n = text ? std::strlen(text) : 0;
  // A lead byte left without its trail at the end would pair with the next character typed: it goes.
  const std::size_t kept = CutToBytes(text, n, static_cast<std::size_t>(std::max(maxLength, 0)));
  text_.assign(text ? text : "", WithoutLoneLeadByte(text, kept));
  textCodePage = 0;
  caret_ = anchor_ = static_cast<int>(text_.size());
  scrollX_ = 0;
  Invalidate();
  if (HasFocus()) Language().OnEditTextSet(this);
}

void UIEditCtrl::SelectAll() {
  anchor_ = 0;
  caret_ = static_cast<int>(text_.size());
  Invalidate();
}

void UIEditCtrl::SetBackColor(int r, int g, int b) {
  backColour_ = 0xFF000000u | Rgb(r, g, b);
  backParts_[0] = r;
  backParts_[1] = g;
  backParts_[2] = b;
  Invalidate();
}

void UIEditCtrl::SetBorderColor(int r, int g, int b) {
  borderColour_ = 0xFF000000u | Rgb(r, g, b);
  hasBorderColour_ = true;
  Invalidate();
}

void UIEditCtrl::SetTextColor(int r, int g, int b, std::int64_t outline) {
  textColour_ = SwapRedBlue(Rgb(r, g, b));
  outline_ = outline;
  Invalidate();
}

const char* UIEditCtrl::StepCharacter(const char* p, const char* end) const {
  return textCodePage ? NextChar(textCodePage, p, end) : NextUiChar(p, end);
}

int UIEditCtrl::PrevBoundary(int pos) const {
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  for (const char* p = begin; p < end;) {
    const char* next = StepCharacter(p, end);
    if (next - begin >= pos) return static_cast<int>(p - begin);
    p = next;
  }
  return static_cast<int>(text_.size());
}

int UIEditCtrl::NextBoundary(int pos) const {
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  for (const char* p = begin; p < end;) {
    const char* next = StepCharacter(p, end);
    if (next - begin > pos) return static_cast<int>(next - begin);
    p = next;
  }
  return static_cast<int>(text_.size());
}

void UIEditCtrl::SetCaretPos(int pos) {
  pos = std::clamp(pos, 0, static_cast<int>(text_.size()));
  // A position inside a double-byte character moves to its start.
  if (pos > 0 && NextBoundary(PrevBoundary(pos)) != pos) pos = PrevBoundary(pos);
  caret_ = anchor_ = pos;
  Invalidate();
}

int UIEditCtrl::CaretX() const {
  return TextX() - scrollX_ + WidthTo(DrawnText(), DrawnOffset(caret_));
}

bool UIEditCtrl::HasFocus() const {
  return GetFocusWindow() == this;
}

void UIEditCtrl::NotifyChange() {
  Invalidate();
  if (parent_) parent_->SendMsg(this, kWndMsgNotice, id_);
}

void UIEditCtrl::DeleteSelection() {
  const int from = SelectionStart(), to = SelectionEnd();
  text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  caret_ = anchor_ = from;
}

void UIEditCtrl::InsertText(const char* text) {
  if (!text || readOnly) return;
  const std::string before = text_;
  DeleteSelection();
  const std::size_t room = static_cast<std::size_t>(std::max(maxLength, 0)) -
                           std::min(text_.size(), static_cast<std::size_t>(std::max(maxLength, 0)));
  const std::size_t n = CutToBytes(text, std::strlen(text), room);
  text_.insert(static_cast<std::size_t>(caret_), text, n);
  caret_ = anchor_ = caret_ + static_cast<int>(n);
  if (text_ != before) {
    NotifyChange();
  } else {
    Invalidate();
  }
}

bool UIEditCtrl::OnEditKey(int key) {
  const int size = static_cast<int>(text_.size());
  switch (key) {
    case plat::kVkBack:
    case plat::kVkDelete: {
      if (readOnly) return true;
      if (anchor_ == caret_) {
        if (key == static_cast<int>(plat::kVkBack)) {
          if (caret_ == 0) return true;
          anchor_ = PrevBoundary(caret_);
        } else {
          if (caret_ >= size) return true;
          anchor_ = NextBoundary(caret_);
        }
      }
      DeleteSelection();
      NotifyChange();
      return true;
    }
    case plat::kVkLeft:
      caret_ = anchor_ = anchor_ != caret_ ? SelectionStart() : PrevBoundary(caret_);
      Invalidate();
      return true;
    case plat::kVkRight:
      caret_ = anchor_ = anchor_ != caret_ ? SelectionEnd() : NextBoundary(caret_);
      Invalidate();
      return true;
    case plat::kVkHome:
      caret_ = anchor_ = 0;
      Invalidate();
      return true;
    case plat::kVkEnd:
      caret_ = anchor_ = size;
      Invalidate();
      return true;
    default:
      return false;
  }
}

void UIEditCtrl::OnEnter() {
  if (!parent_) return;
  const auto alive = life_.Watch();
  parent_->SendMsg(this, kWndMsgEnter);
  if (!*alive || keepText) return;
  text_.clear();
  caret_ = anchor_ = 0;
  scrollX_ = 0;
  Invalidate();
}

std::int64_t UIEditCtrl::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  if (message != kWndMsgKeyDown) return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  switch (v1) {
    case plat::kVkReturn:
      OnEnter();
      return kKeyConsumed;
    case plat::kVkEscape:
      if (parent_) parent_->SendMsg(this, kWndMsgEscape);
      return kKeyConsumed;
    default:
      return OnEditKey(static_cast<int>(v1)) ? kKeyConsumed : 0;
  }
}

void UIEditCtrl::OnLBtnDown(int x, int) {
  if (!IsEditable()) return;
  SetFocusWindow(this);
  // The caret goes to the character boundary nearest the point.
  const std::string drawn = DrawnText();
  int best = 0, bestDistance = 1 << 30;
  for (int pos = 0;; pos = NextBoundary(pos)) {
    const int px = TextX() - scrollX_ + WidthTo(drawn, DrawnOffset(pos));
    const int distance = std::abs(px - x);
    if (distance < bestDistance) best = pos, bestDistance = distance;
    if (pos >= static_cast<int>(text_.size())) break;
  }
  caret_ = anchor_ = best;
  Invalidate();
}

void UIEditCtrl::OnMouseMove(int, int) {
  SetControlCursor();
}

void UIEditCtrl::OnMouseHover(int, int) {
  ShowControlToolTip(this, hint);
}

std::string UIEditCtrl::DrawnText() const {
  if (!maskChar) return text_;
  return std::string(CountCharacters(text_.data(), text_.size()), maskChar);
}

std::size_t UIEditCtrl::DrawnOffset(int textOffset) const {
  if (!maskChar) return static_cast<std::size_t>(textOffset);
  return CountCharacters(text_.data(),
                         static_cast<std::size_t>(std::clamp(textOffset, 0, static_cast<int>(text_.size()))));
}

int UIEditCtrl::WidthTo(const std::string& drawn, std::size_t at) const {
  at = std::min(at, drawn.size());
  return at ? GetTextWidth(drawn.c_str(), static_cast<int>(at), 0, kDefaultFontHeight, TextBold()) : 0;
}

void UIEditCtrl::DrawFrame() {
  FillRect(0, 0, width_, height_, readOnly ? Darker(backParts_, kReadOnlyDarker) : backColour_);
  if (!borderFlag)
    DrawRectOutline(0, 0, width_, height_, hasBorderColour_ ? borderColour_ : ColorChipArgb(14, 6));
}

void UIEditCtrl::DrawTextLine(int x, int y) {
  const bool focused = HasFocus();
  if (text_.empty()) {
    if (!focused && !hint.empty()) PrintText(x, y, hint.c_str(), 0, 0, kDefaultFontHeight, kHintColour);
  } else {
    const std::string drawn = DrawnText();
    const int n = static_cast<int>(drawn.size());
    auto widthTo = [&](std::size_t at) { return WidthTo(drawn, at); };
    // Unless the text always starts at its first character, it scrolls to keep the caret in view.
    const int room = std::max(0, width_ - 2 * kTextLeft);
    const int caretX = widthTo(DrawnOffset(caret_));
    if (hScroll) {
      scrollX_ = 0;
    } else if (caretX - scrollX_ > room) {
      scrollX_ = caretX - room;
    } else if (caretX < scrollX_) {
      scrollX_ = caretX;
    }
    if (anchor_ != caret_) {
      const int s = widthTo(DrawnOffset(SelectionStart())), e = widthTo(DrawnOffset(SelectionEnd()));
      FillRect(x - scrollX_ + s, y - 1, e - s, kDefaultFontHeight + 2, ColorChipArgb(2, 6));
    }
    if (outline_ >= 0) {
      PrintTextOutlined(x - scrollX_, y, drawn.c_str(), n, textColour_, static_cast<std::uint32_t>(outline_),
                        0, kDefaultFontHeight, TextBold());
    } else {
      PrintText(x - scrollX_, y, drawn.c_str(), n, 0, kDefaultFontHeight, textColour_, TextBold());
    }
  }
  if (focused) {
    const int cx = x - scrollX_ + WidthTo(DrawnText(), DrawnOffset(caret_));
    FillRect(cx, y, 1, kDefaultFontHeight, 0xFF000000u | SwapRedBlue(textColour_));
  }
}

void UIEditCtrl::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawFrame();
  DrawTextLine(TextX(), TextY());
}
