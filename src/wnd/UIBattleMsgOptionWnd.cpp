#include "wnd/UIBattleMsgOptionWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "res/BitmapRes.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "wnd/ChatTabs.h"

namespace {

constexpr int kBmRowTexts[UIBattleMsgOptionWnd::kRowCount] = {1291, 1277, 1278, 1279, 1280, 1281, 1282,
                                                              1283, 1284, 1285, 1286, 1287, 1288, 1331,
                                                              1549, 1618, 1619, 1620, 1622, 1623};
constexpr int kBmLabelX = 50;
constexpr int kBmIconX = 27;
constexpr int kBmListTop = 17;
constexpr int kBmBarTop = 14;
constexpr int kBmListMargin = 38;
constexpr int kBmWheelRows = 3;
constexpr int kBmBorderStep = 8;
constexpr std::uint32_t kBmWhite = 0xFFFFFFFFu;

std::string BmBitmap(const char* name) {
  return UiPath(std::string("basic_interface\\") + name);
}

}  // namespace

int UIBattleMsgOptionWnd::RowText(int row) {
  return row >= 0 && row < kRowCount ? kBmRowTexts[row] : 0;
}

void UIBattleMsgOptionWnd::OnCreate(int width, int height) {
  title_ = GetMessageText(kTitleText);
  bar_ = new UIScrollBar;
  bar_->Create(width - 15, kBmBarTop, UIScrollBar::kVertical, height - kBmListMargin);
  AddChild(bar_);
  AddBaseButton();
  AddCloseButton("ESC", 0);
  allBox_ = new UICheckBox;
  allBox_->UIWindow::Create(70, 12);
  allBox_->SetId(kIdCheckBox);
  allBox_->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                      GetMessageText(kAllText));
  allBox_->Move(20, height - 16);
  AddChild(allBox_);
  RefreshScroll();
}

int UIBattleMsgOptionWnd::VisibleRows() const {
  return std::max(0, (height_ - kBmListMargin) / kRowHeight);
}

SubChatWndDefinition* UIBattleMsgOptionWnd::ShownRecord() const {
  return FindChatTab(docked_ ? ChatTabList() : ChatSubWndList(), index_);
}

void UIBattleMsgOptionWnd::ShowTab(int index, bool docked, int mode) {
  if (index != index_ || docked != docked_ || mode == 2) {
    if (mode == 1) return;
    docked_ = docked;
    index_ = index;
    if (const ChatTabRecord* record = ShownRecord(); record && !record->name.empty()) {
      std::copy(std::begin(record->options), std::end(record->options), std::begin(flags_));
      UpdateAll();
      title_ = record->name + GetMessageText(kTitleSuffixText);
      Invalidate();
    }
    RefreshScroll();
    return;
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kBattleMsgOptionWnd);
}

void UIBattleMsgOptionWnd::UpdateAll() {
  all_ = std::all_of(std::begin(flags_), std::end(flags_), [](bool f) { return f; });
  if (allBox_ && allBox_->GetCheck() != (all_ ? 1 : 0)) {
    // The box tells its parent of every change: this one is the window's own.
    settingBox_ = true;
    allBox_->SetCheck(all_ ? 1 : 0);
    settingBox_ = false;
  }
}

void UIBattleMsgOptionWnd::SetAll(bool on) {
  std::fill(std::begin(flags_), std::end(flags_), on);
  if (ChatTabRecord* record = ShownRecord())
    std::fill(std::begin(record->options), std::end(record->options), on);
  all_ = on;
  Invalidate();
}

void UIBattleMsgOptionWnd::ToggleRow(int row) {
  if (row < 0 || row >= kRowCount) return;
  flags_[row] = !flags_[row];
  // A tab closed meanwhile leaves no record under the index: nothing is made for it.
  if (ChatTabRecord* record = ShownRecord()) record->options[row] = flags_[row];
  UpdateAll();
  Invalidate();
}

void UIBattleMsgOptionWnd::RefreshScroll() {
  const int total = kRowCount + 1;
  const int visible = VisibleRows();
  scrolls_ = total > visible;
  if (!bar_) return;
  if (scrolls_) {
    bar_->SetRange(total - visible, visible, total);
    first_ = std::clamp(first_, 0, total - visible);
    bar_->SetPos(first_);
  } else {
    first_ = 0;
    bar_->SetRange(0, visible, total);
  }
}

int UIBattleMsgOptionWnd::ScrollBy(int delta) {
  const int total = kRowCount + 1;
  const int last = std::max(0, total - VisibleRows());
  const int moved = std::clamp(first_ + delta, 0, last);
  if (moved != first_) {
    first_ = moved;
    if (bar_) bar_->SetPos(first_);
    Invalidate();
  }
  return delta;
}

int UIBattleMsgOptionWnd::HitTest(int x, int y) const {
  if (x < 0 || y <= 16 || y >= VisibleRows() * kRowHeight + kBmListTop) return -1;
  const int row = first_ + (y - kBmListTop) / kRowHeight;
  return row >= 0 && row < kRowCount ? row : -1;
}

void UIBattleMsgOptionWnd::OnDraw() {
  const int top = DrawTitleBar(true, title_.c_str(), 0);
  DrawBackground(top, 0, "");
  if (const auto* left = LoadUiBitmap(BmBitmap("itemwin_left.bmp")))
    for (int y = 19; y < height_; y += kBmBorderStep) DrawBitmap(0, y, left, false);
  if (const auto* right = LoadUiBitmap(BmBitmap("itemwin_right.bmp")))
    for (int y = 17; y < height_; y += kBmBorderStep)
      DrawBitmap(width_ - static_cast<int>(right->width), y, right, false);
  FillRect(18, 17, 1, std::max(0, height_ - 4 - 17), ColorChipArgb(14, 6));
  DrawButtonBar(0, 0, 1);
  const int visible = VisibleRows();
  for (int j = 0; j < visible; ++j) {
    const int row = first_ + j;
    if (row >= kRowCount) break;
    const int y = kFirstRowY + kRowHeight * j;
    if (row == hovered_) {
      FillRect(25, y - 3, width_ - 40, kRowHeight, ColorChipArgb(6, 2));
      FillRect(26, y - 2, width_ - 42, kRowHeight - 2, kBmWhite);
    }
    DrawBitmap(kBmIconX, y, LoadUiBitmap(BmBitmap(flags_[row] ? "grp_online.bmp" : "grp_offline.bmp")), true);
    PrintText(kBmLabelX, y, GetMessageText(kBmRowTexts[row]), 0, 0, 12, 0x000000);
  }
}

void UIBattleMsgOptionWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  const int row = HitTest(x, y);
  if (row != hovered_) {
    hovered_ = row;
    Invalidate();
  }
  if (row >= 0) ToggleRow(row);
}

void UIBattleMsgOptionWnd::OnLBtnDblClk(int x, int y) {
  // The press of the double click already toggled its row; only the title strip acts again.
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

void UIBattleMsgOptionWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  const int row = HitTest(x, y);
  if (row != hovered_) {
    hovered_ = row;
    Invalidate();
  }
}

void UIBattleMsgOptionWnd::OnWheel(int delta) {
  if (!scrolls_ || delta == 0) return;
  const int rows = WheelRows(VisibleRows(), kBmWheelRows);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? rows : -rows);
}

std::int64_t UIBattleMsgOptionWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdShowTab) {
        ShowTab(static_cast<int>(v2), v3 != 0, static_cast<int>(v4));
      } else if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kBattleMsgOptionWnd);
      } else if (v1 == kIdCheckBox && !settingBox_) {
        SetAll(v2 != 0);
      }
      return 0;
    case kWndMsgScrollRows:
      return ScrollBy(static_cast<int>(v1));
    case kWndMsgPageUp:
      return ScrollBy(-PageRows(VisibleRows()));
    case kWndMsgPageDown:
      return ScrollBy(PageRows(VisibleRows()));
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}
