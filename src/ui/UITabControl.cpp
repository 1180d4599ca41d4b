#include "ui/UITabControl.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/WindowMessages.h"
#include "render/DCBitmap.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIFrameWnd.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"

void UITabControl::Create(int style, int tabHeight, int padding, std::uint32_t stripColour,
                          std::uint32_t textColour) {
  style_ = style;
  tabHeight_ = std::max(tabHeight, 1);
  padding_ = std::max(padding, 0);
  stripColour_ = stripColour;
  textColour_ = textColour;
  if (Stacked())
    UIWindow::Create(tabHeight_, std::max(StripWidth(), 1));
  else
    UIWindow::Create(std::max(StripWidth(), 1), tabHeight_);
}

int UITabControl::StripWidth() const {
  if (Stacked()) return tabs_.empty() ? 0 : GetTabCount() * (tabs_.front().width - 1) + 1;
  int w = 0;
  for (const Tab& tab : tabs_) w += tab.width;
  return w;
}

int UITabControl::TabLeft(int index) const {
  if (Stacked()) return tabs_.empty() ? 0 : std::clamp(index, 0, GetTabCount()) * (tabs_.front().width - 1);
  int x = 0;
  for (int i = 0; i < index && i < GetTabCount(); ++i) x += tabs_[static_cast<std::size_t>(i)].width;
  return x;
}

void UITabControl::Relayout() {
  for (Tab& tab : tabs_) tab.width = GetTextWidth(tab.caption.c_str()) + padding_;
  if (Stacked()) {
    // Every stacked tab is as long as the longest, and at least two pixels (the shared one and its own).
    int longest = 2;
    for (const Tab& tab : tabs_) longest = std::max(longest, tab.width);
    for (Tab& tab : tabs_) tab.width = longest;
    const int h = std::max(StripWidth(), 1);
    if (h != height_ || width_ != tabHeight_) Resize(tabHeight_, h);
    Invalidate();
    return;
  }
  const int w = std::max(StripWidth(), 1);
  if (w != width_ || height_ != tabHeight_) Resize(w, tabHeight_);
  Invalidate();
}

int UITabControl::AddTab(const char* caption) {
  tabs_.push_back(Tab{caption ? caption : "", 0, kStripColour});
  if (selected_ < 0) selected_ = 0;
  Relayout();
  return GetTabCount() - 1;
}

void UITabControl::RemoveTab(int index) {
  if (index < 0 || index >= GetTabCount()) return;
  if (renaming_ >= 0) EndRename(false);
  tabs_.erase(tabs_.begin() + index);
  selected_ = tabs_.empty() ? -1 : 0;
  pressed_ = -1;
  Relayout();
}

void UITabControl::RenameTab(int index, const char* caption) {
  if (index < 0 || index >= GetTabCount()) return;
  tabs_[static_cast<std::size_t>(index)].caption = caption ? caption : "";
  Relayout();
  const std::string name = tabs_[static_cast<std::size_t>(index)].caption;
  if (parent_)
    parent_->SendMsg(this, kWndMsgTabRenamed, reinterpret_cast<std::int64_t>(name.c_str()), index,
                     StripWidth());
}

void UITabControl::SetSelected(int index) {
  if (index < 0 || index >= GetTabCount()) return;
  selected_ = index;
  Invalidate();
}

const std::string& UITabControl::GetCaption(int index) const {
  static const std::string none;
  return index >= 0 && index < GetTabCount() ? tabs_[static_cast<std::size_t>(index)].caption : none;
}

void UITabControl::SetTabColor(int index, std::int64_t colour) {
  if (index < 0 || index >= GetTabCount()) return;
  tabs_[static_cast<std::size_t>(index)].colour = colour;
  Invalidate();
}

std::int64_t UITabControl::GetTabColor(int index) const {
  return index >= 0 && index < GetTabCount() ? tabs_[static_cast<std::size_t>(index)].colour : kStripColour;
}

int UITabControl::HitTest(int x, int y) const {
  if (Stacked()) {
    if (x < 0 || x >= tabHeight_ || y < 0 || y >= StripWidth()) return -1;
    return std::min(y / (tabs_.front().width - 1), GetTabCount() - 1);
  }
  if (y < 0 || y >= tabHeight_ || x < 0) return -1;
  int left = 0;
  for (int i = 0; i < GetTabCount(); ++i) {
    left += tabs_[static_cast<std::size_t>(i)].width;
    if (x < left) return i;
  }
  return -1;
}

void UITabControl::EndRename(bool keep) {
  UIEditCtrl* edit = renameEdit_;
  const int index = renaming_;
  renameEdit_ = nullptr;
  renaming_ = -1;
  if (!edit) return;
  const std::string name = edit->GetText();
  RemoveChild(edit, true);
  if (keep && !name.empty()) RenameTab(index, name.c_str());
}

std::int64_t UITabControl::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3, std::int64_t v4) {
  if (sender && sender == renameEdit_ && (message == kWndMsgEnter || message == kWndMsgEscape)) {
    EndRename(message == kWndMsgEnter);
    return 0;
  }
  if (sender && sender == renameEdit_) return 0;
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UITabControl::OnDrop(int x, int y, const ItemDragObject* dragObject) {
  if (parent_) {
    parent_->OnDrop(x, y, dragObject);
  } else {
    UIWindow::OnDrop(x, y, dragObject);
  }
}

void UITabControl::OnLBtnDown(int x, int y) {
  const int tab = HitTest(x, y);
  if (tab < 0) return;
  pressed_ = tab;
  pressX_ = x;
  pressY_ = y;
  draggedOut_ = false;
  SetCaptureWindow(this);
  selected_ = tab;
  Invalidate();
  if (parent_) parent_->SendMsg(this, kWndMsgTabSelected, tab);
}

void UITabControl::OnLBtnDblClk(int x, int y) {
  const int tab = HitTest(x, y);
  if (tab < 0 || Stacked()) return;
  if (GetCaptureWindow() == this) ReleaseCaptureWindow();
  pressed_ = -1;
  if (renameEdit_) EndRename(false);
  auto* edit = new UIEditCtrl;
  edit->keepText = true;
  edit->Create(tabs_[static_cast<std::size_t>(tab)].width, tabHeight_);
  edit->Move(TabLeft(tab), 0);
  edit->SetText(tabs_[static_cast<std::size_t>(tab)].caption.c_str());
  edit->SelectAll();
  AddChild(edit);
  renameEdit_ = edit;
  renaming_ = tab;
  SetFocusWindow(edit);
}

void UITabControl::OnMouseMove(int x, int y) {
  SetControlCursor();
  if (pressed_ < 0 || GetCaptureWindow() != this) return;
  if (y < -kDragOutDistance || y >= height_ + kDragOutDistance || x < -kDragOutDistance ||
      x >= width_ + kDragOutDistance)
    draggedOut_ = true;
}

void UITabControl::OnLBtnUp(int, int) {
  const int tab = pressed_;
  const bool out = draggedOut_;
  pressed_ = -1;
  draggedOut_ = false;
  if (GetCaptureWindow() == this) ReleaseCaptureWindow();
  if (out && tab >= 0 && parent_) parent_->SendMsg(this, kWndMsgTabDraggedOut, tab);
}

bool UITabControl::CaptionBold(const Tab& tab, int index) const {
  // The selected tab's caption is bold where the bold caption fits inside the tab's outline; the tabs
  // are as long as their plain captions, so a longer bold one would run over its neighbours.
  return index == selected_ &&
         GetTextWidth(tab.caption.c_str(), 0, 0, kDefaultFontHeight, true) <= tab.width - 2;
}

void UITabControl::DrawStacked() {
  for (int i = 0; i < GetTabCount(); ++i) {
    const Tab& tab = tabs_[static_cast<std::size_t>(i)];
    std::uint32_t fill = i == selected_ ? ColorChipArgb(2, 2) : ColorChipArgb(30, 2);
    if (tab.colour != kStripColour) fill = static_cast<std::uint32_t>(tab.colour);
    const int top = TabLeft(i);
    DrawRectOutline(0, top, tabHeight_, tab.width, ColorChipArgb(14, 6));
    FillRect(1, top + 1, tabHeight_ - (i == selected_ ? 1 : 2), tab.width - 2, fill);
    DrawTurnedCaption(tab.caption, top, tab.width, fill, CaptionBold(tab, i));
  }
}

void UITabControl::DrawTurnedCaption(const std::string& caption, int top, int length, std::uint32_t fill,
                                     bool bold) {
  // The caption runs down the tab turned a quarter to the right (the tops of its letters face right), so
  // that it takes along the tab the length it takes across a side-by-side one: it is written on a
  // scratch surface in the tab's colour and copied turned into the tab, inside its outline.
  if (!surface_ || !surface_->Pixels() || caption.empty() || length < 3 || tabHeight_ < 3) return;
  const int textWidth = GetTextWidth(caption.c_str(), 0, 0, kDefaultFontHeight, bold);
  const int scratchWidth = std::max(textWidth, 1);
  std::unique_ptr<CDCBitmap> own = std::move(surface_);
  surface_ = std::make_unique<CDCBitmap>(scratchWidth, tabHeight_, fill);
  PrintText(0, (tabHeight_ - kDefaultFontHeight) / 2, caption.c_str(), 0, 0, kDefaultFontHeight, textColour_,
            bold);
  std::unique_ptr<CDCBitmap> scratch = std::move(surface_);
  surface_ = std::move(own);
  const std::uint32_t* from = scratch->Pixels();
  std::uint32_t* to = surface_->Pixels();
  if (!from) return;
  const int start = top + (length - textWidth) / 2;
  const int w = surface_->Width(), h = surface_->Height();
  for (int sy = 0; sy < tabHeight_; ++sy) {
    const int x = tabHeight_ - 1 - sy;
    if (x < 1 || x > tabHeight_ - 2 || x >= w) continue;
    for (int sx = 0; sx < scratchWidth; ++sx) {
      const int y = start + sx;
      if (y <= top || y >= top + length - 1 || y < 0 || y >= h) continue;
      to[static_cast<std::size_t>(y) * w + x] = from[static_cast<std::size_t>(sy) * scratchWidth + sx];
    }
  }
  surface_->MarkDirty();
}

void UITabControl::OnDraw() {
  ClearSurface(kDCColorKey);
  FillRect(0, 0, width_, height_, stripColour_);
  if (Stacked()) return DrawStacked();
  int x = 0;
  for (int i = 0; i < GetTabCount(); ++i) {
    const Tab& tab = tabs_[static_cast<std::size_t>(i)];
    std::uint32_t fill = i == selected_ ? ColorChipArgb(2, 2) : ColorChipArgb(30, 2);
    if (tab.colour != kStripColour) fill = static_cast<std::uint32_t>(tab.colour);
    DrawRectOutline(x, 0, tab.width, tabHeight_, ColorChipArgb(14, 6));
    FillRect(x + 1, 1, tab.width - 2, tabHeight_ - (i == selected_ ? 1 : 2), fill);
    // Centred on the font's own cell, which some languages draw taller than the height asked for,
    // between the outline's top and bottom rows. A cell one row taller than that inside (the Latin
    // languages' 15 rows in a 16-pixel tab) starts on the first row inside: their letters start on
    // the cell's first row and leave its last empty, so they stay off the outline on both sides.
    const bool bold = CaptionBold(tab, i);
    const int cell = GetTextHeight(tab.caption.c_str(), 0, 0, kDefaultFontHeight, bold);
    PrintTextCentred(x, std::max(0, 1 + (tabHeight_ - 2 - cell) / 2), tab.caption.c_str(), tab.width, 0,
                     kDefaultFontHeight, textColour_, bold);
    x += tab.width;
  }
}
