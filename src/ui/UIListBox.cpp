#include "ui/UIListBox.h"

#include <algorithm>

#include "core/WindowMessages.h"
#include "platform/api/FileSystem.h"
#include "render/DCBitmap.h"
#include "ui/UIScrollBar.h"
#include "ui/UiControlSupport.h"

void UIListBox::Create(int x, int y, int width, int height, int flag) {
  Move(x, y);
  UIWindow::Create(width, height);
  if (flag && !bar_) {
    bar_ = new UIScrollBar;
    bar_->Create(width - UIScrollBar::kThickness, 0, UIScrollBar::kVertical, height);
    AddChild(bar_);
  }
  UpdateScrollBar();
}

void UIListBox::AddItem(const char* text) {
  ListLine line;
  line.text = text ? text : "";
  AddLine(std::move(line));
}

void UIListBox::AddLine(ListLine line) {
  lines_.push_back(std::move(line));
  UpdateScrollBar();
  Invalidate();
}

void UIListBox::ResetContent() {
  lines_.clear();
  selected_ = -1;
  first_ = 0;
  UpdateScrollBar();
  Invalidate();
}

int UIListBox::VisibleLines() const {
  return std::max(1, height_ / std::max(lineHeight_, 1));
}

bool UIListBox::ScrollBarShown() const {
  return bar_ && bar_->IsShown();
}

void UIListBox::UpdateScrollBar() {
  if (!bar_) return;
  const int n = GetCount(), visible = VisibleLines();
  if (bar_->X() != width_ - UIScrollBar::kThickness || bar_->Y() != 0)
    bar_->Move(width_ - UIScrollBar::kThickness, 0);
  if (bar_->Height() != height_) bar_->SetLength(height_);
  bar_->SetRange(std::max(0, n - visible), visible, n);
  bar_->SetPos(first_);
  bar_->SetShow(n > visible);
}

void UIListBox::Resize(int width, int height) {
  UIWindow::Resize(width, height);
  first_ = std::clamp(first_, 0, std::max(0, GetCount() - VisibleLines()));
  UpdateScrollBar();
}

bool UIListBox::SaveToFile(const char* name) const {
  if (!name || !*name) return false;
  std::unique_ptr<plat::IFile> file = plat::CreateForWrite(name);
  if (!file) return false;
  for (const ListLine& line : lines_) {
    if (!file->Write(line.text.data(), line.text.size()) || !file->Write("\r\n", 2)) return false;
  }
  return true;
}

const std::string& UIListBox::GetItem(int index) const {
  static const std::string none;
  if (index < 0 || index >= GetCount()) return none;
  return lines_[static_cast<std::size_t>(index)].text;
}

void UIListBox::SetSelected(int index) {
  if (index < -1 || index >= GetCount()) return;
  selected_ = index;
  Invalidate();
}

int UIListBox::Scroll(int rows) {
  const int last = std::max(0, GetCount() - VisibleLines());
  const int wanted =
      static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(first_) + rows, 0, last));
  const int change = wanted - first_;
  first_ = wanted;
  if (change != 0) Invalidate();
  UpdateScrollBar();
  return change;
}

void UIListBox::EnsureVisible(int index) {
  if (index < 0) return;
  if (index < first_) {
    Scroll(index - first_);
  } else if (index >= first_ + VisibleLines()) {
    Scroll(index - (first_ + VisibleLines() - 1));
  }
}

void UIListBox::MoveSelection(int index) {
  selected_ = index;
  EnsureVisible(index);
  Invalidate();
}

void UIListBox::SetBackColor(int r, int g, int b) {
  backColour_ = 0xFF000000u | static_cast<std::uint32_t>(r & 255) << 16 |
                static_cast<std::uint32_t>(g & 255) << 8 | static_cast<std::uint32_t>(b & 255);
  Invalidate();
}

void UIListBox::SetTextColor(std::uint32_t gdiColour) {
  textColour_ = gdiColour;
  Invalidate();
}

std::int64_t UIListBox::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                std::int64_t v3, std::int64_t v4) {
  const int n = GetCount();
  const int page = std::max(1, VisibleLines() - 1);
  switch (message) {
    case kWndMsgScrollRows:
      return Scroll(static_cast<int>(std::clamp<std::int64_t>(v1, -n - 1, n + 1)));
    case kWndMsgPageUp:
      return Scroll(-page);
    case kWndMsgPageDown:
      return Scroll(page);
    case kWndMsgLineUp:
      if (n > 0) MoveSelection(selected_ < 0 ? 0 : std::max(0, selected_ - 1));
      return 0;
    case kWndMsgLineDown:
      if (n > 0) MoveSelection(selected_ < 0 ? 0 : std::min(n - 1, selected_ + 1));
      return 0;
    case kWndMsgSelectIndex: {
      if (n == 0) return 0;
      selected_ = static_cast<int>(std::clamp<std::int64_t>(v1, 0, n - 1));
      if (selected_ < first_) {
        Scroll(-1);
      } else if (selected_ >= first_ + VisibleLines()) {
        Scroll(+1);
      }
      Invalidate();
      return 0;
    }
    default:
      return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

int UIListBox::TextAreaWidth() const {
  return ScrollBarShown() ? std::max(0, width_ - UIScrollBar::kThickness) : width_;
}

int UIListBox::LineAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= TextAreaWidth() || y >= height_) return -1;
  const int index = first_ + y / std::max(lineHeight_, 1);
  return index < GetCount() ? index : -1;
}

void UIListBox::OnLBtnDown(int x, int y) {
  if (!selectable_) return;
  const int line = LineAt(x, y);
  if (line < 0) return;
  selected_ = line;
  Invalidate();
}

void UIListBox::OnLBtnDblClk(int x, int y) {
  if (lines_.empty()) return;
  const int line = LineAt(x, y);
  if (line >= 0 && line == selected_ && parent_) parent_->SendMsg(this, kWndMsgNotice, id_, line);
}

void UIListBox::OnMouseMove(int, int) {
  SetControlCursor();
}

void UIListBox::OnWheel(int delta) {
  if (delta == 0) return;
  const int step = WheelRows(VisibleLines(), 3);
  Scroll(delta > 0 ? -step : step);
}

void UIListBox::DrawBackground() {
  ClearSurface(kDCColorKey);
  FillRect(0, 0, TextAreaWidth(), height_, backColour_);
}

void UIListBox::DrawLine(const ListLine& line, int y, bool selected) {
  if (selected) FillRect(0, y, TextAreaWidth(), lineHeight_, kSelectionColour);
  const std::string whole = line.lead + line.text;
  PrintText(kTextLeft, y + (lineHeight_ - kDefaultFontHeight) / 2, whole.c_str(), 0, 0, kDefaultFontHeight,
            line.colour == ListLine::kListColour ? textColour_ : line.colour);
}

void UIListBox::OnDraw() {
  DrawBackground();
  const int n = GetCount();
  for (int i = first_, y = 0; i < n && y < height_; ++i, y += lineHeight_) {
    DrawLine(lines_[static_cast<std::size_t>(i)], y, i == selected_);
  }
}
