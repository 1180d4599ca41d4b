#include "wnd/UITransMenuWnd.h"

#include <algorithm>
#include <cstring>

#include "core/WindowIds.h"
#include "render/DC.h"
#include "ui/WindowFactory.h"

namespace {

constexpr std::uint32_t kTransMenuEnabled = 0xFFFFFF, kTransMenuDisabled = 0x646464;
constexpr std::uint32_t kTransMenuHoverText = 0x282828, kTransMenuHoverFill = 0xFFC8C8C8;

}  // namespace

UITransMenuWnd::UITransMenuWnd() {
  rows_.reserve(8);
  box_.colour = kBoxColour;
}

void UITransMenuWnd::OnCreate(int width, int height) {
  box_ = TransBoxInfo{};
  box_.x = x_;
  box_.y = y_;
  box_.width = width;
  box_.height = height;
  box_.colour = kBoxColour;
}

void UITransMenuWnd::Move(int x, int y) {
  UIFrameWnd::Move(x, y);
  box_.x = x_;
  box_.y = y_;
}

void UITransMenuWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  box_.width = width_;
  box_.height = height_;
}

bool UITransMenuWnd::GetTransBoxInfo(TransBoxInfo& info) {
  info = box_;
  return true;
}

bool UITransMenuWnd::AddItem(const char* name, std::int32_t commandId, bool enabled) {
  const std::size_t length = name ? std::strlen(name) : 0;
  TransMenuItem row;
  if (length >= sizeof row.name) return false;
  std::memcpy(row.name, name ? name : "", length);
  row.commandId = commandId;
  row.enabled = enabled ? 1 : 0;
  rows_.push_back(row);
  int widest = 0;
  for (const TransMenuItem& each : rows_)
    widest = std::max(widest, GetTextWidth(each.name, 0, 0, kLineHeight));
  Resize(kMargin + widest, kPitch * static_cast<int>(rows_.size()) + 2 * kMargin);
  return true;
}

void UITransMenuWnd::SetItemEnabled(std::int32_t commandId, bool enabled) {
  for (TransMenuItem& row : rows_)
    if (row.commandId == commandId) row.enabled = enabled ? 1 : 0;
}

int UITransMenuWnd::ItemIndexAtY(int y) const {
  const int n = static_cast<int>(rows_.size());
  if (n <= 0 || y < kMargin || y >= kMargin + kPitch * n) return -1;
  // Rows as high as the window shares out; the window is kPitch a row high, so this is the pitch.
  const int rowHeight = std::max((height_ - 2 * kMargin) / n, 1);
  return std::min((y - kMargin) / rowHeight, n - 1);
}

void UITransMenuWnd::OnMouseMove(int, int y) {
  const int row = ItemIndexAtY(y);
  const bool changed = row != hovered_;
  hovered_ = row;
  if (changed && row >= 0) Invalidate();
}

void UITransMenuWnd::OnLBtnDown(int, int y) {
  const int row = ItemIndexAtY(y);
  if (row >= 0) hovered_ = row;
  if (hovered_ < 0 || hovered_ >= static_cast<int>(rows_.size())) return;
  const TransMenuItem& item = rows_[static_cast<std::size_t>(hovered_)];
  if (item.enabled) SendMsg(this, kMsgCommand, item.commandId);
}

void UITransMenuWnd::OnDraw() {
  ClearSurface(kDCColorKey);
  // Each row's text and highlight on the hit test's pitch, so that what is lit is what a click takes.
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    const int top = kMargin + kPitch * static_cast<int>(j);
    std::uint32_t colour = rows_[j].enabled ? kTransMenuEnabled : kTransMenuDisabled;
    if (static_cast<int>(j) == hovered_) {
      FillRect(0, top, width_, kPitch, kTransMenuHoverFill);
      colour = kTransMenuHoverText;
    }
    PrintText(kMargin, top + (kPitch - kLineHeight) / 2, rows_[j].name, 0, 0, kLineHeight, colour);
  }
}

std::int64_t UITransMenuWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  if (message == kMsgCommand) return 0;
  return UIWindow::SendMsg(sender, message, v1, v2, v3, v4);
}

void UITransMenuWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UITransMenuWnd; };
  RegisterWindowClass(kTransMenuWnd, std::move(cls));
}
