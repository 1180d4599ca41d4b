#include "ui/UIFrameWnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "res/BitmapRes.h"
#include "ui/SkinMgr.h"
#include "ui/SnapMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"

namespace {

std::string FrameBitmap(const char* name) {
  return UiPath(std::string("basic_interface\\") + name);
}

UIBitmapButton* MakeFrameButton(const char* off, const char* on, int id, const char* toolTip) {
  auto* button = new UIBitmapButton;
  button->SetBitmap(FrameBitmap(off).c_str(), 0);
  button->SetBitmap(FrameBitmap(on).c_str(), 1);
  button->SetBitmap(FrameBitmap(on).c_str(), 2);
  button->SetId(id);
  if (toolTip) button->SetToolTip(toolTip);
  return button;
}

}  // namespace

std::uint32_t ColorChipArgb(int column, int row) {
  std::uint8_t r, g, b;
  GetSkinMgr().GetColorChip(column, row, r, g, b);
  return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
}

void UIFrameWnd::Move(int x, int y) {
  UIWindow::Move(x, y);
  ClampToScreen();
}

void UIFrameWnd::ClampToScreen() {
  if (parent_) return;
  x_ = std::max(0, std::min(x_, UiScreenWidth() - width_));
  y_ = std::max(0, std::min(y_, UiScreenHeight() - height_));
}

void UIFrameWnd::OnLBtnDown(int x, int y) {
  if (y < 0 || y > kTitleStripBottom) return;
  dragging_ = true;
  dragX_ = x;
  dragY_ = y;
  SetCaptureWindow(this);
  SetAlpha(kDragAlpha);
}

void UIFrameWnd::OnMouseMove(int x, int y) {
  if (!dragging_) return;
  if (GetCaptureWindow() != this) {
    // The capture went elsewhere: the move is over.
    dragging_ = false;
    SetAlpha(255);
    return;
  }
  int nx = x_ + x - dragX_, ny = y_ + y - dragY_;
  GetSnapMgr().Snap(this, nx, ny);
  Move(nx, ny);
}

void UIFrameWnd::OnLBtnUp(int, int) {
  if (!dragging_) return;
  dragging_ = false;
  if (GetCaptureWindow() == this) ReleaseCaptureWindow();
  SetAlpha(255);
}

std::int64_t UIFrameWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                 std::int64_t) {
  switch (message) {
    case kWndMsgEnter:
    case kWndMsgEscape: {
      const int id = message == kWndMsgEnter ? defaultOkId : defaultCancelId;
      if (id == kIdNone || id == 0) return 0;
      return SendMsg(this, kWndMsgNotice, id, 0, 0, 0);
    }
    case kWndMsgResize:
      if (v1 == kResizeDirection) Resize(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    default:
      return 0;
  }
}

UIBitmapButton* UIFrameWnd::AddBaseButton() {
  UIBitmapButton* button = MakeFrameButton("sys_base_off.bmp", "sys_base_on.bmp", kIdNone, nullptr);
  button->Move(3, 3);
  AddChild(button);
  return button;
}

UIBitmapButton* UIFrameWnd::AddMinimizeButton(const char* toolTip, int xRef) {
  UIBitmapButton* button = MakeFrameButton("sys_mini_off.bmp", "sys_mini_on.bmp", kIdMinimize, toolTip);
  button->Move((xRef ? xRef : width_) - 28, 3);
  AddChild(button);
  return button;
}

UIBitmapButton* UIFrameWnd::AddCloseButton(const char* toolTip, int xRef) {
  UIBitmapButton* button = MakeFrameButton("sys_close_off.bmp", "sys_close_on.bmp", kIdClose, toolTip);
  button->Move((xRef ? xRef : width_) - 14, 3);
  AddChild(button);
  return button;
}

int UIFrameWnd::TileBar(int y, int width, const char* left, const char* mid, const char* right) {
  const CBitmapRes* l = LoadUiBitmap(FrameBitmap(left));
  const CBitmapRes* m = LoadUiBitmap(FrameBitmap(mid));
  const CBitmapRes* r = LoadUiBitmap(FrameBitmap(right));
  const int lw = l ? l->width : 0, rw = r ? r->width : 0;
  DrawBitmapCut(0, y, l, width, false);
  if (m && m->width > 0) {
    for (int x = lw; x < width - rw; x += m->width) DrawBitmapCut(x, y, m, width - rw - x, false);
  }
  if (r) DrawBitmapCut(std::max(lw, width - rw), y, r, width - std::max(lw, width - rw), false);
  if (l) return l->height;
  if (m) return m->height;
  return r ? static_cast<int>(r->height) : 0;
}

int UIFrameWnd::DrawTitleBar(bool showBaseIcon, const char* title, int width) {
  const int w = width ? width : width_;
  TileBar(0, w, "titlebar_left.bmp", "titlebar_mid.bmp", "titlebar_right.bmp");
  if (showBaseIcon) DrawBitmap(3, 3, LoadUiBitmap(FrameBitmap("sys_base_off.bmp")), true);
  if (title && *title) {
    PrintText(18, kTitleBarHeight - 14, title, 0, 0, kDefaultFontHeight, kTitleShadow);
    PrintText(19, kTitleBarHeight - 13, title, 0, 0, kDefaultFontHeight, kTitleColour);
  }
  return kTitleBarHeight;
}

void UIFrameWnd::DrawBackground(int topY, int width, const char* bitmapName) {
  const int w = width ? width : width_;
  if (bitmapName && *bitmapName) {
    DrawBitmap(0, topY, LoadUiBitmap(bitmapName), false);
    return;
  }
  FillRect(0, topY, w, height_ - topY, ColorChipArgb(14, 6));
  FillRect(1, topY, w - 2, height_ - topY - 1, ColorChipArgb(2, 2));
}

int UIFrameWnd::DrawButtonBar(int variant, int width, int rows) {
  const int w = width ? width : width_;
  char left[32], mid[32], right[32];
  if (variant == 0) {
    std::snprintf(left, sizeof left, "btnbar_left.bmp");
    std::snprintf(mid, sizeof mid, "btnbar_mid.bmp");
    std::snprintf(right, sizeof right, "btnbar_right.bmp");
  } else {
    std::snprintf(left, sizeof left, "btnbar_left%d.bmp", variant);
    std::snprintf(mid, sizeof mid, "btnbar_mid%d.bmp", variant);
    std::snprintf(right, sizeof right, "btnbar_right%d.bmp", variant);
  }
  const CBitmapRes* l = LoadUiBitmap(FrameBitmap(left));
  const int rowHeight = l && l->height > 0 ? static_cast<int>(l->height) : kDefaultButtonBarHeight;
  for (int r = 0; r < std::max(rows, 1); ++r) TileBar(height_ - rowHeight * (r + 1), w, left, mid, right);
  return rowHeight;
}
