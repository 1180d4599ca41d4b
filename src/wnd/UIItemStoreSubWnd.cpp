#include "wnd/UIItemStoreSubWnd.h"

#include <algorithm>
#include <cstdio>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/UiText.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"
#include "wnd/UIItemStoreWnd.h"

namespace {

constexpr int kSubScrollTop = 14;
constexpr int kSubTextHeight = 12;
constexpr int kSubNameX = 50, kSubNameDown = 8, kSubNameInset = 76;
constexpr int kSubCountTextX = 16, kSubCountTextFromBottom = 20;
constexpr int kSubHeightStepFrom = 160;

}  // namespace

UIItemStoreSubWnd::UIItemStoreSubWnd(int category) : m_category(std::clamp(category, 0, 6)) {}

int UIItemStoreSubWnd::TitleText() const {
  return UIItemStoreWnd::kTitleTextFirstCategory + m_category;
}

void UIItemStoreSubWnd::OnCreate(int width, int height) {
  MakeGripAndScrollBar(kSubScrollTop);
  m_title = new UIStaticText;
  m_title->UIWindow::Create(std::max(1, width - 32), 15);
  m_title->Move(16, 2);
  m_title->SetText(GetMessageText(TitleText()));
  AddChild(m_title);
  m_columns = 1;
  m_visibleRows = 3 + (height - kSubHeight) / kCell;
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIItemStoreSubWnd::ResizeSub(int width, int height) {
  const int w0 = std::min(width, kSubMaxWidth);
  const int w = w0 >= kSubWidth ? kSubWidth + (w0 - kSubWidth) / kCell * kCell : kSubWidth;
  const int h0 = std::clamp(height, kSubHeight, kSubMaxHeight);
  const int h = kSubHeight + (h0 - kSubHeightStepFrom) / kCell * kCell;
  if (w != width_ || h != height_) {
    m_firstRow = 0;
    Resize(w, h);
    if (m_resizer) m_resizer->Move(w - kEdgeInset, h - kEdgeInset);
    if (m_scrollBar) {
      m_scrollBar->Move(w - kEdgeInset, kSubScrollTop);
      m_scrollBar->SetLength(h - kVerticalMargin);
    }
    m_columns = 1;
    m_visibleRows = 3 + (h - kSubHeight) / kCell;
    PlaceExtraControls();
    UpdateScrollBar();
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIItemStoreSubWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

void UIItemStoreSubWnd::Refill() {
  m_items.clear();
  for (const InventoryItem& item : g_clientState.StorageList()) {
    if (item.index == 0 || !UIItemStoreWnd::InCategory(m_category, item.type, UIItemStoreWnd::kShowAll))
      continue;
    m_items.push_back(item);
  }
  if (m_sorted) UIItemStoreWnd::SortByName(this, m_items);
  Invalidate();
  UpdateScrollBar();
}

InventoryItem UIItemStoreSubWnd::EntryAtPoint(int x, int y) const {
  const bool inColumn =
      x >= kColumnLeft && x < kColumnLeft + kCell && y >= kGridTop && y < kGridTop + kCell * m_visibleRows;
  return GetItemAt(inColumn ? PositionOfCell((y - kGridTop) / kCell) : -1);
}

void UIItemStoreSubWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  DrawTitleBar(true, "", 0);
  if (height_ <= kTitleBarHeight) return;
  DrawEdges(true);
  DrawButtonBar(0, 0, 1);
  const int rows = std::max((height_ - kVerticalMargin) / kCell, 0);
  for (int r = 0; r < rows; ++r) DrawItemSlotBack(*this, kColumnLeft, kGridTop + kCell * r);
  ForEachCell([&](int, int cell, const InventoryItem& item) {
    const int top = kGridTop + kCell * cell;
    DrawItemIconCount(*this, kColumnLeft + kIconInset, top + kIconInset, item, false, true);
    // The name colour is ARGB; the text routines take GDI colours.
    DrawItemNameLines(*this, kSubNameX, top + kIconInset + kSubNameDown, item,
                      SwapRedBlue(CClientState::GetItemNameColor(item) & 0xFFFFFFu),
                      std::max(1, width_ - kSubNameInset), true);
  });
  if (!m_countText.empty())
    PrintText(kSubCountTextX, height_ - kSubCountTextFromBottom, m_countText.c_str(), 0, 0, kSubTextHeight,
              0x000000);
}

void UIItemStoreSubWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) return UIFrameWnd::OnLBtnDown(x, y);
  const InventoryItem shown = EntryAtPoint(x, y);
  if (shown.index == 0) return;
  BeginDrag(UIItemStoreWnd::kSourceKind, g_clientState.FindStorageItemByIndex(shown.index));
}

void UIItemStoreSubWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = EntryAtPoint(x, y);
  CMode* mode = g_modeController.GetCurrentMode();
  const std::string text = UIItemStoreWnd::BalloonText(item);
  if (item.index == 0 || !mode || text.empty()) return;
  int sx = kColumnLeft, sy = kGridTop + kCell * ((y - kGridTop) / kCell) - 16;
  GetAbsolutePos(sx, sy);
  mode->ShowBalloonNotice(text.c_str(), sx, sy, CClientState::GetItemNameColor(item) & 0xFFFFFFu, 0);
}

void UIItemStoreSubWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = EntryAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIItemStoreSubWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  UIItemStoreWnd::DropIntoStorage(this, dragObject);
}

std::int64_t UIItemStoreSubWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeSub(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord: {
      if (v1 <= 0) return 0;
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      if (m_info->width <= 0 || m_info->height <= 0 || !m_info->OnScreen(UiScreenWidth(), UiScreenHeight())) {
        StoreWindowRect(*this, m_info);
      }
      Move(m_info->x, m_info->y);
      SendMsg(this, kWndMsgResize, kResizeDirection, m_info->width, m_info->height);
      SendMsg(this, kWndMsgReadDataAgain);
      return 0;
    }
    case kMsgConfirmDrop:
      UIItemStoreWnd::ConfirmMoveIntoStorage();
      return 0;
    case UIItemStoreWnd::kMsgCount: {
      char text[64];
      std::snprintf(text, sizeof text, "%d/%d",
                    static_cast<int>(std::clamp<std::int64_t>(v1, INT32_MIN, INT32_MAX)),
                    static_cast<int>(std::clamp<std::int64_t>(v2, INT32_MIN, INT32_MAX)));
      m_countText = text;
      Invalidate();
      return 0;
    }
    case kMsgBack:
      m_sorted = false;
      return SendMsg(this, kWndMsgReadDataAgain);
    case kMsgSort:
      UIItemStoreWnd::SortByName(this, m_items);
      m_sorted = true;
      Invalidate();
      UpdateScrollBar();
      return 0;
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemStoreSubWnd::Register() {
  for (int id = kFirstItemStoreSubWnd; id <= kLastItemStoreSubWnd; ++id) {
    WindowClass cls;
    cls.make = [](int windowId, int) -> UIWindow* {
      return new UIItemStoreSubWnd(windowId - kFirstItemStoreSubWnd);
    };
    // Closed by the window manager: the storage window's box of the category is cleared.
    cls.beforeClose = [](UIWindow*, int windowId) {
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      if (auto* storage = dynamic_cast<UIItemStoreWnd*>(mgr ? mgr->GetWindow(kItemStoreWnd) : nullptr))
        storage->CategoryWindowClosed(windowId - kFirstItemStoreSubWnd);
    };
    RegisterWindowClass(id, std::move(cls));
  }
}
