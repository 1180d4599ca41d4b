#include "wnd/UIItemBaseWnd.h"

#include <algorithm>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "game/mode/GameMode.h"
#include "res/BitmapRes.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiResources.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"

namespace {

constexpr int kGridEdgeTile = 8;  // the edge bitmaps are tiled downwards in steps of 8 pixels
constexpr int kGridBalloonRise = 16;
constexpr int kGridTextOptionBalloon = 2551;
constexpr std::uint32_t kGridResizerColour = 0xFFFF00FFu;
// The wheel scrolls at most this many rows at a time.
constexpr int kGridWheelRowsMax = 3;

int GridCeilDiv(long long n, int d) {
  return d > 0 ? static_cast<int>((n + d - 1) / d) : 0;
}

}  // namespace

UIItemBaseWnd::UIItemBaseWnd() = default;

UIItemBaseWnd::~UIItemBaseWnd() = default;

bool UIItemBaseWnd::IsHiddenEntry(const InventoryItem& item) {
  return item.damaged != 0 && CClientState::IsPetEggItem(item.GetItemIdNumber());
}

CGameMode* UIItemBaseWnd::GameMode() {
  return dynamic_cast<CGameMode*>(g_modeController.GetGameMode());
}

// ---- Geometry ----

void UIItemBaseWnd::MakeGripAndScrollBar(int scrollTop) {
  m_resizer = new UIResizer;
  m_resizer->UIWindow::Create(kGripSize, kGripSize);
  m_resizer->SetDirection(UIResizer::kLowerRight);
  m_resizer->SetBitmap(UiPath("btn_resize.bmp").c_str());
  m_resizer->SetColors(kGridResizerColour, kGridResizerColour);
  m_resizer->Move(width_ - kEdgeInset, height_ - kEdgeInset);
  AddChild(m_resizer);
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width_ - kEdgeInset, scrollTop, UIScrollBar::kVertical, height_ - kVerticalMargin);
  AddChild(m_scrollBar);
}

void UIItemBaseWnd::MakeListGripAndScrollBar(int scrollTop, std::uint32_t gripColour) {
  m_resizer = new UIResizer;
  m_resizer->UIWindow::Create(kGripSize, kGripSize);
  m_resizer->SetDirection(UIResizer::kBottom);
  m_resizer->SetBitmap(UiPath("btn_resize.bmp").c_str());
  m_resizer->SetColors(gripColour, gripColour);
  m_resizer->Move(width_ - kEdgeInset, height_ - kEdgeInset);
  AddChild(m_resizer);
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width_ - kEdgeInset, scrollTop, UIScrollBar::kVertical, height_ - kVerticalMargin);
  AddChild(m_scrollBar);
  m_visibleRows = std::max((height_ - kVerticalMargin) / kCell, 0);
  m_columns = 1;
}

bool UIItemBaseWnd::ApplyListSize(int width, int height, int scrollTop, int listMargin) {
  if (width == width_ && height == height_) return false;
  Resize(width, height);
  m_visibleRows = std::max((height - listMargin) / kCell, 0);
  m_columns = 1;
  if (m_resizer) m_resizer->Move(width - kEdgeInset, height - kEdgeInset);
  if (m_scrollBar) {
    m_scrollBar->Move(width - kEdgeInset, scrollTop);
    m_scrollBar->SetLength(height - listMargin);
  }
  UpdateScrollBar();
  return true;
}

InventoryItem UIItemBaseWnd::SelectPressedRow(int x, int y, int& selected) {
  const int hit = HitTestIndex(x, y);
  if (hit != selected) {
    selected = hit;
    Invalidate();
  }
  if (IsReplayPlayingBack()) return {};
  InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) return item;
  item = GetItemAt(selected);
  if (item.index != 0) ShowItemDescription(item, true);
  return item;
}

int UIItemBaseWnd::PositionOfEntry(const InventoryItem& item) const {
  if (item.index == 0) return -1;
  int position = 0;
  for (const InventoryItem& entry : m_items) {
    if (entry.index == item.index && entry.itemId == item.itemId) return position;
    ++position;
  }
  return -1;
}

void UIItemBaseWnd::SetGridFromSize() {
  m_columns = std::max((width_ - kGridLeft) / kCell, 0);
  m_visibleRows = std::max((height_ - kVerticalMargin) / kCell, 0);
}

int UIItemBaseWnd::SnapWidth(int requested) {
  const int w = std::clamp(requested, kMinWidth, kMaxWidth);
  return kBaseWidth + (w - kBaseWidth) / kCell * kCell;
}

void UIItemBaseWnd::ApplyGridSize(int width, int height, int scrollTop) {
  Resize(width, height);
  SetGridFromSize();
  if (m_resizer) m_resizer->Move(width - kEdgeInset, height - kEdgeInset);
  if (m_scrollBar) {
    m_scrollBar->Move(width - kEdgeInset, scrollTop);
    m_scrollBar->SetLength(height - kVerticalMargin);
  }
  UpdateScrollBar();
}

void UIItemBaseWnd::ResizeGrid(int width, int height) {
  const int w = SnapWidth(width);
  const int h0 = std::clamp(height, kMinHeight, kMaxHeight);
  const int h = kVerticalMargin + (h0 - kVerticalMargin) / kCell * kCell;
  if (w != width_ || h != height_) ApplyGridSize(w, h, kGridTop);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIItemBaseWnd::UpdateScrollBar() {
  if (!m_scrollBar) return;
  const int total = GridCeilDiv(static_cast<long long>(m_items.size()), m_columns);
  int overflow = total - m_visibleRows;
  if (overflow < 0) {
    overflow = 0;
    m_scrollable = false;
  } else {
    m_scrollable = overflow > 0;
  }
  if (m_scrollable) {
    m_scrollBar->SetRange(overflow, m_visibleRows, total);
    m_firstRow = std::clamp(m_firstRow, 0, overflow);
    m_scrollBar->SetPos(m_firstRow);
  } else {
    m_firstRow = 0;
    m_scrollBar->SetRange(0, m_visibleRows, total);
    m_scrollBar->SetPos(0);
  }
  m_scrollBar->Invalidate();
}

// ---- Look-ups ----

int UIItemBaseWnd::CellAtPoint(int x, int y, bool checkColumn) const {
  if (x < kGridLeft || y < kGridTop || y >= m_visibleRows * kCell + kGridTop || m_columns <= 0) return -1;
  int column = (x - kGridLeft) / kCell;
  if (column >= m_columns) {
    if (checkColumn) return -1;
    column = m_columns - 1;
  }
  return (y - kGridTop) / kCell * m_columns + column;
}

int UIItemBaseWnd::PositionOfCell(int cell) const {
  int found = -1;
  if (cell < 0) return found;
  ForEachCell([&](int position, int at, const InventoryItem&) {
    if (at == cell) found = position;
  });
  return found;
}

int UIItemBaseWnd::HitTestIndex(int x, int y) const {
  return PositionOfCell(CellAtPoint(x, y, false));
}

InventoryItem UIItemBaseWnd::GetItemAt(int n) const {
  InventoryItem item;
  item.Clear();
  if (n < 0 || static_cast<std::size_t>(n) >= m_items.size()) return item;
  return *std::next(m_items.begin(), n);
}

InventoryItem UIItemBaseWnd::ItemAtPoint(int x, int y, bool checkColumn) const {
  if (x >= width_ - 20 || y < kGridTop) {
    InventoryItem none;
    none.Clear();
    return none;
  }
  return GetItemAt(PositionOfCell(CellAtPoint(x, y, checkColumn)));
}

InventoryItem UIItemBaseWnd::GetItemAtPoint(int x, int y) const {
  return ItemAtPoint(x, y, true);
}

// ---- Messages ----

int UIItemBaseWnd::Overflow() const {
  return std::max(GridCeilDiv(static_cast<long long>(m_items.size()), m_columns) - m_visibleRows, 0);
}

std::int64_t UIItemBaseWnd::ScrollTo(long long firstRow) {
  const int old = m_firstRow;
  m_firstRow = static_cast<int>(std::clamp<long long>(firstRow, 0, Overflow()));
  if (m_firstRow != old) {
    UpdateScrollBar();
    Invalidate();
  }
  return m_firstRow - old;
}

std::int64_t UIItemBaseWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
    case kWndMsgReadDataAgain:
      return 0;
    case kWndMsgScrollRows:
      return ScrollTo(static_cast<long long>(m_firstRow) +
                      std::clamp<std::int64_t>(v1, INT32_MIN, INT32_MAX));
    // A list one row high (the points shop at its least height) still pages.
    case kWndMsgPageUp:
      return ScrollTo(static_cast<long long>(m_firstRow) - PageRows(m_visibleRows));
    case kWndMsgPageDown:
      return ScrollTo(static_cast<long long>(m_firstRow) + PageRows(m_visibleRows));
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeGrid(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemBaseWnd::OnWheel(int delta) {
  if (!m_scrollable) return;
  const int step = WheelRows(m_visibleRows, kGridWheelRowsMax);
  SendMsg(m_scrollBar, kWndMsgScrollRows, delta < 0 ? step : -step);
}

// ---- Drawing ----

void UIItemBaseWnd::DrawEdges(bool leftEdge) {
  const int tiles = GridCeilDiv(height_ - kVerticalMargin, kGridEdgeTile);
  CBitmapRes* left = LoadUiBitmap(UiPath("basic_interface\\itemwin_left.bmp"));
  CBitmapRes* right = LoadUiBitmap(UiPath("basic_interface\\itemwin_right.bmp"));
  const int rightX = width_ - (right ? right->width : 0);
  for (int i = 0; i < tiles; ++i) {
    if (leftEdge) DrawBitmap(0, kGridTop + kGridEdgeTile * i, left, false);
    DrawBitmap(rightX, kGridTop + kGridEdgeTile * i, right, false);
  }
}

void UIItemBaseWnd::DrawStrips() {
  const int inner = height_ - kVerticalMargin;
  if (inner <= 0) return;
  const std::uint32_t chip = ColorChipArgb(2, 2);
  FillRect(20, kGridTop, (width_ - 60) % kCell, inner, chip);
  FillRect(20, kGridTop + kCell * (inner / kCell), width_ - 24, inner % kCell, chip);
}

void UIItemBaseWnd::DrawSlots() {
  const int rows = (height_ - kVerticalMargin) / kCell;
  const int columns = (width_ - kGridLeft) / kCell;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) DrawItemSlotBack(*this, kGridLeft + kCell * c, kGridTop + kCell * r);
}

void UIItemBaseWnd::DrawItems(bool withCounts) {
  ForEachCell([&](int, int cell, const InventoryItem& item) {
    const int x = kGridLeft + kIconInset + kCell * (cell % m_columns);
    const int y = kGridTop + kIconInset + kCell * (cell / m_columns);
    if (withCounts)
      DrawItemIconCount(*this, x, y, item, false, true);
    else
      DrawItemIcon(*this, x, y, item, false);
  });
}

void UIItemBaseWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  DrawTitleBar(false, "", 0);
  if (height_ <= kTitleBarHeight) return;
  DrawEdges(true);
  DrawStrips();
  DrawButtonBar(m_bottomBarVariant ? 2 : 0, 0, 1);
  DrawSlots();
  DrawItems(m_showCounts != 0);
}

// ---- The conventions of the item windows ----

void UIItemBaseWnd::BeginDrag(int sourceKind, const InventoryItem& item) {
  if (IsReplayPlayingBack() || item.index == 0) return;
  if (CGameMode* mode = GameMode()) mode->BeginItemDrag(sourceKind, item, item.count, -1);
}

void UIItemBaseWnd::AskAmount(int amountMode) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  mgr->SetWindowVisible(kItemDropCntWnd, true);
  if (UIWindow* amount = mgr->GetWindow(kItemDropCntWnd))
    amount->SendMsg(nullptr, kMsgAmountMode, amountMode);
}

void UIItemBaseWnd::EndDrag() {
  gamewnd::SendToMode(kModeEndDrag);
}

std::int32_t UIItemBaseWnd::HeldOfDragged(const ItemDragObject& drag) {
  const CClientState& s = g_clientState;
  InventoryItem entry;
  entry.Clear();
  switch (drag.sourceWindow) {
    case kDragFromInventory:
      entry = s.GetInventoryItemByIndex(drag.index);
      break;
    case kDragFromStorage:
      entry = s.FindStorageItemByIndex(drag.index);
      break;
    case kDragFromCart:
      entry = s.FindCartItemByIndex(drag.index);
      break;
    default:
      return 0;
  }
  if (entry.index == 0 || entry.itemId != drag.name) return 0;
  return std::max(entry.count, 0);
}

void UIItemBaseWnd::ShowItemBalloon(int x, int y, const InventoryItem& item, const std::string& text) {
  const int cell = CellAtPoint(x, y, false);
  CMode* mode = g_modeController.GetCurrentMode();
  if (cell < 0 || !mode || text.empty()) return;
  int sx = kGridLeft + kCell * (cell % m_columns),
      sy = kGridTop + kCell * (cell / m_columns) - kGridBalloonRise;
  GetAbsolutePos(sx, sy);
  mode->ShowBalloonNotice(text.c_str(), sx, sy, CClientState::GetItemNameColor(item) & 0xFFFFFFu, 0);
}

void UIItemBaseWnd::ShowItemDescription(const InventoryItem& item, bool force) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* description = mgr ? mgr->MakeWindow(kItemCollectionWnd) : nullptr;
  if (description) description->SendMsg(nullptr, kMsgDescribe, gamewnd::ValueOf(&item), force ? 1 : 0);
}

std::string UIItemBaseWnd::OptionBalloonText(const InventoryItem& item, const std::string& fallback) {
  if (item.identified && item.optionCount > 0)
    return gamewnd::FormatText(kGridTextOptionBalloon, "sdd",
                               {item.GetDisplayName(), item.optionCount, item.count});
  return fallback;
}
