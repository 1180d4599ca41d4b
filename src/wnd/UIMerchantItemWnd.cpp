#include "wnd/UIMerchantItemWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIItemDropCntWnd.h"

namespace {

constexpr int kCartTextTitle = 222;
constexpr int kCartTextStatus = 3744;
constexpr int kCartTextCount = 588;
constexpr int kCartTitleWidth = 90, kCartLabelHeight = 15, kCartStatusWidth = 220;
constexpr int kCartLabelX = 16, kCartStatusFromBottom = 19;

bool CartWindowOpen(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr && mgr->GetWindow(id);
}

}  // namespace

UIMerchantItemWnd::UIMerchantItemWnd() {
  m_bottomBarVariant = 1;
}

std::string UIMerchantItemWnd::StatusText() {
  const CClientState& s = g_clientState;
  return gamewnd::FormatText(kCartTextStatus, "dddd",
                             {s.m_cartItemCount, s.m_cartItemLimit, s.m_cartWeight, s.m_cartWeightLimit},
                             kStatusBytes);
}

void UIMerchantItemWnd::OnCreate(int width, int height) {
  auto* title = new UIStaticText;
  title->UIWindow::Create(kCartTitleWidth, kCartLabelHeight);
  title->Move(kCartLabelX, 2);
  title->SetText(GetMessageText(kCartTextTitle));
  AddChild(title);
  m_status = new UIStaticText;
  m_status->UIWindow::Create(kCartStatusWidth, kCartLabelHeight);
  m_status->Move(kCartLabelX, height - kCartStatusFromBottom);
  m_status->SetText(StatusText().c_str());
  AddChild(m_status);
  MakeGripAndScrollBar(kScrollTop);
  m_closeButton = AddCloseButton("Alt+W", 0);
  SetGridFromSize();
  SendMsg(this, kWndMsgReadDataAgain);
  (void)width;
}

void UIMerchantItemWnd::Refill() {
  m_items.clear();
  for (const InventoryItem& item : g_clientState.CartList())
    if (item.index != 0) m_items.push_back(item);
  Invalidate();
  UpdateScrollBar();
}

void UIMerchantItemWnd::ResizeCart(int width, int height) {
  const int w = SnapWidth(width);
  const int h0 = std::min(height, kMaxHeight);
  const int h = h0 < kCartMinHeight ? kCartMinHeight : kCartMinHeight + (h0 - kCartMinHeight) / kCell * kCell;
  if (w != width_ || h != height_) ApplyGridSize(w, h, kScrollTop);
  if (m_status) m_status->Move(kCartLabelX, height_ - kCartStatusFromBottom);
  if (m_closeButton) m_closeButton->Move(width_ - 14, 3);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIMerchantItemWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
}

void UIMerchantItemWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) return UIFrameWnd::OnLBtnDown(x, y);
  if (IsReplayPlayingBack() || CartWindowOpen(kMerchantShopMakeWnd)) return;
  const InventoryItem shown = GetItemAtPoint(x, y);
  if (shown.index == 0) return;
  BeginDrag(kSourceKind, g_clientState.FindCartItemByIndex(shown.index));
}

void UIMerchantItemWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index == 0) return;
  const std::string plain =
      item.GetDisplayName() + " " + std::to_string(item.count) + " " + GetMessageText(kCartTextCount);
  ShowItemBalloon(x, y, item, OptionBalloonText(item, plain));
}

void UIMerchantItemWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIMerchantItemWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || CartWindowOpen(kExchangeWnd) || CartWindowOpen(kSayDialogWnd) ||
      CartWindowOpen(kChooseWnd))
    return EndDrag();
  const int source = dragObject->sourceWindow;
  if (source != kDragFromInventory && source != kDragFromStorage) return EndDrag();
  // The game mode refuses the pet egg in use (it ends the drag and says so).
  if (CGameMode* mode = GameMode(); mode && mode->RefuseHeldItemDrop()) return;
  if (dragObject->count == 1)
    SendMsg(this, kMsgConfirmDrop);
  else
    AskAmount(UIItemDropCntWnd::kModeIntoCart);
}

void UIMerchantItemWnd::ConfirmDrop() {
  if (CGameMode* mode = GameMode()) {
    const ItemDragObject& drag = mode->m_dragObject;
    const std::int32_t count = std::min(drag.count, HeldOfDragged(drag));
    if (count > 0 && drag.sourceWindow == kDragFromInventory)
      gamewnd::SendToMode(kModeFromInventory, drag.index, count);
    else if (count > 0 && drag.sourceWindow == kDragFromStorage)
      gamewnd::SendToMode(kModeFromStorage, drag.index, count);
  }
  EndDrag();
}

std::int64_t UIMerchantItemWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose)
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kMerchantItemWnd);
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeCart(static_cast<int>(v2), static_cast<int>(v3));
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
      SendMsg(this, kWndMsgResize, kResizeDirection, m_info->width, m_info->height);
      Move(m_info->x, m_info->y);
      return 0;
    }
    case kMsgConfirmDrop:
      ConfirmDrop();
      return 0;
    case kMsgCartLoad:
      if (m_status) m_status->SetText(StatusText().c_str());
      Invalidate();
      return 0;
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMerchantItemWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMerchantItemWnd; };
  RegisterWindowClass(kMerchantItemWnd, std::move(cls));
}
