#include "wnd/CMergeItemWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "net/Connection.h"
#include "net/VelConnection.h"
#include "platform/api/Window.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kMergeRequest = 0x096E, kMergeCancel = 0x0974;
constexpr int kTextMergeTitle = 2169, kTextMergeTooFew = 2170, kTextMergeBalloon = 183;
constexpr std::uint32_t kMergeRefusedColour = 0x0000FF;
constexpr int kMergeMinColumns = 5, kMergeMaxColumns = 10, kMergeMinRows = 3, kMergeMaxRows = 6;
constexpr int kMergeButtonBarVariant = 2;
constexpr float kMergeIconRadius = 10.0f;

// The item id of an inventory index: 0 when the inventory does not hold it.
int MergeItemId(int index) {
  return std::atoi(g_clientState.GetInventoryItemByIndex(index).itemId.c_str());
}

}  // namespace

void CMergeItemWnd::OnCreate(int, int) {
  ok_ = gamewnd::AddButton(this, "btn_ok", kIdOk, 0, 0);
  cancel_ = gamewnd::AddButton(this, "btn_cancel", kIdCancel, 0, 0);
  close_ = AddCloseButton("", 240);
  grip_ = new UIResizer;
  grip_->Create(16, 16);
  grip_->SetDirection(UIResizer::kLowerRight);
  grip_->SetBitmap(UiPath("btn_resize.bmp").c_str());
  grip_->SetColors(0xFFFF00FF, 0xFFFF00FF);
  AddChild(grip_);
  scrollBar_ = new UIScrollBar;
  scrollBar_->Create(1, 1, UIScrollBar::kVertical, 1);
  AddChild(scrollBar_);
  Fit(width_, height_);
}

void CMergeItemWnd::Fit(int width, int height) {
  if (height <= 0) return;
  const int c = std::clamp((width - 20) / kCell * kCell + 10, kMergeMinColumns * kCell + 10,
                           kMergeMaxColumns * kCell + 10);
  const int d =
      std::clamp((height - 50) / kCell * kCell + 20, kMergeMinRows * kCell + 20, kMergeMaxRows * kCell + 20);
  if (c != width || d != height) {
    Resize(c + 10, d + 30);
    columns_ = (width_ - 20) / kCell;
    rows_ = (height_ - 50) / kCell;
    cells_ = columns_ * rows_;
    // Resize measured the scroll range against the rows of the old grid: measure it again against
    // the new one, or a taller grid hides its first rows and a shorter one cannot be scrolled.
    UpdateScroll();
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void CMergeItemWnd::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (ok_) ok_->Move(width - 110, height - 25);
  if (cancel_) cancel_->Move(width - 60, height - 25);
  if (close_) close_->Move(width - 14, 3);
  if (grip_) grip_->Move(width - 15, height - 15);
  if (scrollBar_) {
    scrollBar_->Move(width - 15, 17);
    scrollBar_->Resize(scrollBar_->Width(), height - 38);
  }
  UpdateScroll();
}

void CMergeItemWnd::UpdateScroll() {
  if (!scrollBar_) return;
  const int columns = std::max(1, (width_ - 20) / kCell);
  const int totalRows = (itemCount_ + columns - 1) / columns;
  maxFirstRow_ = totalRows - rows_;
  if (maxFirstRow_ <= 0) {
    firstRow_ = 0;
    maxFirstRow_ = 0;
  } else {
    firstRow_ = std::clamp(firstRow_, 0, maxFirstRow_);
  }
  scrollBar_->SetRange(maxFirstRow_, rows_, totalRows);
  scrollBar_->SetPos(firstRow_);
  scrollBar_->Invalidate();
}

void CMergeItemWnd::Fill(const std::uint16_t* indexes, int count) {
  // A second offer while the window is open takes the place of the first: the boxes of the first go.
  for (UICheckBox* box : boxes_) RemoveChild(box, true);
  boxes_.clear();
  itemCount_ = indexes ? std::max(count, 0) : 0;
  firstRow_ = 0;
  for (int i = 0; i < itemCount_; ++i) {
    auto* box = new UICheckBox;
    box->Create(120, 12);
    box->SetBitmapsAndSize(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str());
    box->SetUserValue(static_cast<std::int16_t>(indexes[i]));
    box->SetHidden(true);
    box->SetNotify(true);
    boxes_.push_back(box);
    AddChild(box);
  }
  Fit(width_, height_);
}

void CMergeItemWnd::OnProcess() {}

void CMergeItemWnd::OnDraw() {
  ClearSurface(0xFFFF00FF);
  FillRect(0, kTitleBarHeight, width_, height_ - kTitleBarHeight, ColorChipArgb(2, 2));
  DrawTitleBar(false, GetMessageText(kTextMergeTitle), width_);
  for (int k = 0; k < cells_; ++k)
    DrawItemSlotBack(*this, k % columns_ * kCell + kGridX, k / columns_ * kCell + kGridY);
  // Every box hidden, then the boxes of the shown cells shown again (each changed only when it must,
  // since a change redraws the window).
  std::vector<bool> shown(boxes_.size(), false);
  for (int k = 0; k < cells_; ++k) {
    const std::int64_t p = static_cast<std::int64_t>(firstRow_) * columns_ + k;
    if (p >= itemCount_ || p >= static_cast<std::int64_t>(boxes_.size())) break;
    UICheckBox* box = boxes_[static_cast<std::size_t>(p)];
    const InventoryItem item = g_clientState.GetInventoryItemByIndex(box->UserValue());
    if (item.index == 0) continue;
    const int x = k % columns_ * kCell + kGridX, y = k / columns_ * kCell + kGridY;
    shown[static_cast<std::size_t>(p)] = true;
    if (box->X() != x || box->Y() != y + 20) box->Move(x, y + 20);
    DrawItemIconCount(*this, x + 5, y + 2, item, false, false);
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i]->IsHidden() == shown[i]) boxes_[i]->SetHidden(!shown[i]);
  DrawButtonBar(kMergeButtonBarVariant, 0, 1);
}

int CMergeItemWnd::HitTest(int x, int y) const {
  if (columns_ <= 0 || x < kGridX || y < kGridY) return -1;
  const int column = (x - kGridX) / kCell, row = (y - kGridY) / kCell;
  if (column >= columns_) return -1;
  const std::int64_t p = static_cast<std::int64_t>(firstRow_ + row) * columns_ + column;
  if (p >= itemCount_ || p >= static_cast<std::int64_t>(boxes_.size())) return -1;
  const int dx = x - (column * kCell + 25), dy = y - (row * kCell + 32);
  if (std::sqrt(static_cast<float>(dx * dx + dy * dy)) >= kMergeIconRadius) return -1;
  return boxes_[static_cast<std::size_t>(p)]->UserValue();
}

void CMergeItemWnd::SelectGroup(int index) {
  if (!plat::WindowPort().IsKeyDown(plat::kVkControl)) return;
  const int group = MergeItemId(index);
  bool select = false;
  for (const UICheckBox* box : boxes_) {
    if (MergeItemId(box->UserValue()) != group) continue;
    const bool own = box->UserValue() == index;
    if ((own && box->GetCheck()) || (!own && !box->GetCheck())) {
      select = true;
      break;
    }
  }
  // SetCheck tells this window (message 6, ignored); the list itself does not change meanwhile.
  const std::vector<UICheckBox*> boxes = boxes_;
  for (UICheckBox* box : boxes) box->SetCheck(select && MergeItemId(box->UserValue()) == group ? 1 : 0);
}

void CMergeItemWnd::OnLBtnDown(int x, int y) {
  if (y < kTitleBarHeight) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  const int index = HitTest(x, y);
  for (UICheckBox* box : boxes_) {
    if (index != -1 && box->UserValue() == index) {
      box->SetCheck(box->GetCheck() ? 0 : 1);
      break;
    }
  }
  SelectGroup(index);
}

void CMergeItemWnd::OnMouseHover(int x, int y) {
  const int index = HitTest(x, y);
  if (index == -1) return;
  const InventoryItem item = g_clientState.GetInventoryItemByIndex(index);
  if (item.index == 0) return;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  const std::string text =
      gamewnd::FormatText(kTextMergeBalloon, "sd", {item.GetDisplayName().c_str(), item.count});
  if (CMode* mode = g_modeController.GetCurrentMode())
    mode->ShowBalloonNotice(text.c_str(), ax + x, ay + y, CClientState::GetItemNameColor(item), 0);
}

void CMergeItemWnd::OnWheel(int delta) {
  if (maxFirstRow_ == 0) return;
  const int step = WheelRows(rows_, 3);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? step : -step);
}

void CMergeItemWnd::SendMerge() {
  std::vector<std::uint8_t> packet(4);
  for (const UICheckBox* box : boxes_) {
    if (!box->GetCheck()) continue;
    const auto index = static_cast<std::uint16_t>(box->UserValue());
    packet.push_back(static_cast<std::uint8_t>(index));
    packet.push_back(static_cast<std::uint8_t>(index >> 8));
  }
  const std::size_t checked = (packet.size() - 4) / 2;
  if (checked < 2) {
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
      mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(GetMessageText(kTextMergeTooFew)), kMergeRefusedColour);
    return;
  }
  packet[0] = static_cast<std::uint8_t>(kMergeRequest);
  packet[1] = static_cast<std::uint8_t>(kMergeRequest >> 8);
  packet[2] = static_cast<std::uint8_t>(packet.size());
  packet[3] = static_cast<std::uint8_t>(packet.size() >> 8);
  CVelConnection::GetInstance()->Send(static_cast<int>(packet.size()), packet.data());
}

void CMergeItemWnd::Cancel() {
  std::uint8_t packet[2] = {static_cast<std::uint8_t>(kMergeCancel),
                            static_cast<std::uint8_t>(kMergeCancel >> 8)};
  CVelConnection::GetInstance()->Send(CConnection::GetPacketSize(kMergeCancel), packet);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kMergeItemWnd);
}

void CMergeItemWnd::ApplyResult(int index, int count) {
  InventoryItem item = g_clientState.GetInventoryItemByIndex(index);
  if (item.index == 0) return;
  g_clientState.RemoveInventoryItem(item.index, item.count);
  item.count = count;
  g_clientState.AddInventoryItem(item, true);
}

std::int64_t CMergeItemWnd::SendMsg(UIWindow*, int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                    std::int64_t) {
  // Sizes from the grip and counts from the packet handler, held within what a window can be.
  auto size = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1, 0xFFFF)); };
  switch (message) {
    case kWndMsgCheckNotify:
      SelectGroup(static_cast<int>(v1));
      return 0;
    case kWndMsgNotice:
      if (v1 == kIdOk)
        SendMerge();
      else if (v1 == kIdCancel || v1 == kIdClose)
        Cancel();
      return 0;
    case kWndMsgScrollRows: {
      // The answer is the change made: the scroll bar moves its thumb by it.
      const int before = firstRow_;
      if (v1 != 0) {
        firstRow_ = static_cast<int>(std::clamp<std::int64_t>(firstRow_ + v1, INT32_MIN / 2, INT32_MAX / 2));
        UpdateScroll();
        Invalidate();
      }
      return firstRow_ - before;
    }
    case kWndMsgResize:
      if (v1 == kResizeDirection) Fit(size(v2), size(v3));
      return 0;
    case kWndMsgInfoRecord:
      Fill(reinterpret_cast<const std::uint16_t*>(static_cast<std::intptr_t>(v1)), size(v2));
      return 0;
    case kWndMsgRefresh:
      ApplyResult(static_cast<int>(v1), static_cast<int>(v2));
      return 0;
    default:
      return 0;
  }
}

void CMergeItemWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new CMergeItemWnd; };
  RegisterWindowClass(kMergeItemWnd, std::move(cls));
}
