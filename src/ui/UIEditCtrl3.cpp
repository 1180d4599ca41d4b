#include "ui/UIEditCtrl3.h"

#include <algorithm>
#include <cstdlib>

#include "core/WindowMessages.h"
#include "platform/api/Window.h"
#include "render/DCBitmap.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIScrollBar.h"
#include "ui/UiState.h"
#include "ui/UiText.h"

void UIEditCtrl3::OnCreate(int width, int height) {
  UIEditCtrl::OnCreate(width, height);
  if (!bar_) {
    bar_ = new UIScrollBar;
    bar_->Create(width - UIScrollBar::kThickness, 0, UIScrollBar::kVertical, height);
    AddChild(bar_);
  }
  layoutDirty_ = true;
  UpdateBar();
}

void UIEditCtrl3::Resize(int width, int height) {
  UIEditCtrl::Resize(width, height);
  if (bar_ && bar_->Parent() == this) {
    bar_->Move(width - UIScrollBar::kThickness, 0);
    bar_->SetLength(height);
  }
  layoutDirty_ = true;
  UpdateBar();
}

int UIEditCtrl3::VisibleRows() const {
  return std::max(1, (height_ - 2) / kRowHeight);
}

void UIEditCtrl3::Layout() {
  // The language object sets the text's code page after it put the characters in: a layout made
  // before stepped them by another page.
  if (!layoutDirty_ && layoutCodePage_ == textCodePage) return;
  layoutDirty_ = false;
  layoutCodePage_ = textCodePage;
  rows_.clear();
  const int room = std::max(1, width_ - (bar_ ? UIScrollBar::kThickness : 0) - 2 * kTextLeft);
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  const char* rowStart = begin;
  int used = 0;
  for (const char* p = begin; p < end;) {
    if (*p == '\n') {
      rows_.push_back(Row{static_cast<int>(rowStart - begin), static_cast<int>(p - begin)});
      rowStart = ++p;
      used = 0;
      continue;
    }
    const char* next = StepCharacter(p, end);
    const int w = GetTextWidth(p, static_cast<int>(next - p), 0, kDefaultFontHeight, TextBold());
    if (used + w > room && p > rowStart) {
      rows_.push_back(Row{static_cast<int>(rowStart - begin), static_cast<int>(p - begin)});
      rowStart = p;
      used = 0;
    }
    used += w;
    p = next;
  }
  rows_.push_back(Row{static_cast<int>(rowStart - begin), static_cast<int>(text_.size())});
}

const std::vector<UIEditCtrl3::Row>& UIEditCtrl3::Rows() {
  Layout();
  return rows_;
}

int UIEditCtrl3::RowOf(int offset) {
  Layout();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const bool last = i + 1 == rows_.size();
    // An offset at a wrapped row's end belongs to the next row; at a "\n" row's end to that row.
    if (offset >= r.begin &&
        (offset < r.end || (offset == r.end && (last || text_[static_cast<std::size_t>(r.end)] == '\n'))))
      return static_cast<int>(i);
  }
  return static_cast<int>(rows_.size()) - 1;
}

int UIEditCtrl3::XOf(const Row& row, int offset) const {
  const int n = std::clamp(offset, row.begin, row.end) - row.begin;
  return n > 0 ? GetTextWidth(text_.data() + row.begin, n, 0, kDefaultFontHeight, TextBold()) : 0;
}

int UIEditCtrl3::OffsetAt(const Row& row, int x) const {
  int best = row.begin, bestDistance = 1 << 30;
  const char* begin = text_.data();
  for (int pos = row.begin;;) {
    const int d = std::abs(XOf(row, pos) - x);
    if (d < bestDistance) best = pos, bestDistance = d;
    if (pos >= row.end) break;
    pos = static_cast<int>(StepCharacter(begin + pos, begin + row.end) - begin);
  }
  return best;
}

void UIEditCtrl3::UpdateBar() {
  Layout();
  const int total = static_cast<int>(rows_.size()), visible = VisibleRows();
  firstRow_ = std::clamp(firstRow_, 0, std::max(0, total - visible));
  if (!bar_) return;
  bar_->SetRange(std::max(0, total - visible), visible, total);
  bar_->SetPos(firstRow_);
}

int UIEditCtrl3::ScrollRows(int rows) {
  Layout();
  const int last = std::max(0, static_cast<int>(rows_.size()) - VisibleRows());
  const int wanted =
      static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(firstRow_) + rows, 0, last));
  const int change = wanted - firstRow_;
  firstRow_ = wanted;
  if (change) Invalidate();
  UpdateBar();
  return change;
}

void UIEditCtrl3::KeepCaretInView() {
  const int row = RowOf(caret_);
  if (row < firstRow_) {
    ScrollRows(row - firstRow_);
  } else if (row >= firstRow_ + VisibleRows()) {
    ScrollRows(row - (firstRow_ + VisibleRows() - 1));
  } else {
    UpdateBar();
  }
}

void UIEditCtrl3::SetText(const char* text) {
  UIEditCtrl::SetText(text);
  layoutDirty_ = true;
  KeepCaretInView();
}

void UIEditCtrl3::InsertText(const char* text) {
  UIEditCtrl::InsertText(text);
  layoutDirty_ = true;
  KeepCaretInView();
}

void UIEditCtrl3::OnEnter() {
  InsertText("\n");
}

bool UIEditCtrl3::OnEditKey(int key) {
  if (key == static_cast<int>(plat::kVkUp) || key == static_cast<int>(plat::kVkDown)) {
    Layout();
    const int row = RowOf(caret_);
    const int target = row + (key == static_cast<int>(plat::kVkUp) ? -1 : 1);
    if (target >= 0 && target < static_cast<int>(rows_.size())) {
      caret_ = anchor_ = OffsetAt(rows_[static_cast<std::size_t>(target)],
                                  XOf(rows_[static_cast<std::size_t>(row)], caret_));
      KeepCaretInView();
      Invalidate();
    }
    return true;
  }
  const bool used = UIEditCtrl::OnEditKey(key);
  if (used) {
    layoutDirty_ = true;
    KeepCaretInView();
  }
  return used;
}

std::int64_t UIEditCtrl3::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgScrollRows:
      return ScrollRows(static_cast<int>(std::clamp<std::int64_t>(v1, -(1 << 20), 1 << 20)));
    case kWndMsgPageUp:
      return ScrollRows(-std::max(1, VisibleRows() - 1));
    case kWndMsgPageDown:
      return ScrollRows(std::max(1, VisibleRows() - 1));
    default:
      return UIEditCtrl::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIEditCtrl3::OnLBtnDown(int x, int y) {
  if (!IsEditable()) return;
  SetFocusWindow(this);
  Layout();
  const int row = std::clamp(firstRow_ + (y - 1) / kRowHeight, 0, static_cast<int>(rows_.size()) - 1);
  caret_ = anchor_ = OffsetAt(rows_[static_cast<std::size_t>(row)], x - kTextLeft);
  Invalidate();
}

void UIEditCtrl3::OnWheel(int delta) {
  if (delta != 0) ScrollRows(delta > 0 ? -1 : 1);
}

void UIEditCtrl3::OnDraw() {
  ClearSurface(kDCColorKey);
  DrawFrame();
  Layout();
  const bool focused = HasFocus();
  if (text_.empty() && !focused && !hint.empty())
    PrintText(kTextLeft, 1, hint.c_str(), 0, 0, kDefaultFontHeight, kHintColour);
  const int caretRow = RowOf(caret_);
  const int visible = VisibleRows();
  for (int i = 0; i < visible && firstRow_ + i < static_cast<int>(rows_.size()); ++i) {
    const Row& row = rows_[static_cast<std::size_t>(firstRow_ + i)];
    const int y = 1 + i * kRowHeight;
    const int s = std::max(SelectionStart(), row.begin), e = std::min(SelectionEnd(), row.end);
    if (s < e)
      FillRect(kTextLeft + XOf(row, s), y, XOf(row, e) - XOf(row, s), kRowHeight, ColorChipArgb(2, 6));
    if (row.end > row.begin)
      PrintText(kTextLeft, y + 1, text_.data() + row.begin, row.end - row.begin, 0, kDefaultFontHeight,
                textColour_, TextBold());
    if (focused && firstRow_ + i == caretRow)
      FillRect(kTextLeft + XOf(row, caret_), y + 1, 1, kDefaultFontHeight,
               0xFF000000u | SwapRedBlue(textColour_));
  }
}
