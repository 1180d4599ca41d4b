#include "wnd/UIMerchantMirrorItemWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ShopWindowSupport.h"

namespace {

constexpr int kMirrorTitles[] = {232, 1733, 1738};
constexpr int kMirrorTextCount = 588, kMirrorTextOptions = 2756;
constexpr int kMirrorAmountMode = 10, kMirrorSellAmountMode = 18;
constexpr int kMirrorMostHeight = 240;
constexpr int kMirrorDefaultX = 0, kMirrorDefaultY = 120, kMirrorDefaultW = 280, kMirrorDefaultH = 120;

}  // namespace

UIMerchantMirrorItemWnd::UIMerchantMirrorItemWnd(int variant) : m_variant(std::clamp(variant, 0, 2)) {
  m_bottomBarVariant = 1;
}

void UIMerchantMirrorItemWnd::OnCreate(int width, int height) {
  auto* title = new UIStaticText;
  title->UIWindow::Create(150, 15);
  title->Move(16, 2);
  title->SetText(GetMessageText(kMirrorTitles[m_variant]));
  AddChild(title);
  MakeGripAndScrollBar(kScrollTop);
  SetGridFromSize();
  CClientState& s = g_clientState;
  if (m_variant == 1)
    s.BuildBuyingStoreSellList();
  else if (m_variant == 2)
    s.ApplyBuyingStorePrices();
  else if (ReplayLink().GetState() != ReplayState::kPlayStopped)
    s.CopyCartToMirrorList();
  // The list is opened after the window it fills, so Escape meets it first: it presses this id, which
  // cancels that window (EscapeWithPartner) rather than leaving it waiting without its list.
  defaultCancelId = kIdCancel;
  SendMsg(this, kWndMsgReadDataAgain);
  (void)width;
  (void)height;
}

void UIMerchantMirrorItemWnd::ResizeMirror(int width, int height) {
  const int w = shopwnd::SnapWidth(width);
  const int h = shopwnd::SnapHeight(height, kLeastHeight, kMirrorMostHeight);
  if (w != width_ || h != height_) ApplyGridSize(w, h, kScrollTop);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIMerchantMirrorItemWnd::Refill() {
  m_items.clear();
  const int count = g_clientState.GetMirrorItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetMirrorItemAt(n);
    if (item.index != 0) m_items.push_back(std::move(item));
  }
  Invalidate();
  UpdateScrollBar();
}

void UIMerchantMirrorItemWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

void UIMerchantMirrorItemWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) return UIFrameWnd::OnLBtnDown(x, y);
  if (IsReplayPlayingBack()) return;
  const InventoryItem shown = GetItemAtPoint(x, y);
  if (shown.index == 0) return;
  const InventoryItem listed = g_clientState.FindMirrorItemByIndex(shown.index);
  static constexpr int kSources[] = {kDragFromShopMirror, kDragFromBuyingMirror, kDragFromBuyingSell};
  if (CGameMode* mode = GameMode(); mode && listed.index != 0)
    mode->BeginItemDrag(kSources[m_variant], listed, listed.count, -1);
}

void UIMerchantMirrorItemWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index == 0) return;
  std::string text =
      item.GetDisplayName() + " " + std::to_string(item.count) + " " + GetMessageText(kMirrorTextCount);
  if (item.identified && item.optionCount > 0)
    text =
        gamewnd::FormatText(kMirrorTextOptions, "sdd", {item.GetDisplayName(), item.optionCount, item.count});
  ShowItemBalloon(x, y, item, text);
}

void UIMerchantMirrorItemWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIMerchantMirrorItemWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || shopwnd::TradeOpen()) return EndDrag();
  const int source = dragObject->sourceWindow;
  if (source == kDragFromShopMake || source == kDragFromBuyingBuy) {
    if (dragObject->count != 1)
      AskAmount(m_variant == 2 ? kMirrorSellAmountMode : kMirrorAmountMode);
    else
      SendMsg(this, kMsgConfirmDrop);
    return;
  }
  if (source == kDragFromBuyingMake) return (void)SendMsg(this, kMsgConfirmDrop);
  EndDrag();
}

void UIMerchantMirrorItemWnd::TakeBack() {
  const ItemDragObject* drag = shopwnd::CurrentDrag();
  if (!drag) return;
  const InventoryItem item = shopwnd::ItemFromDrag(*drag);
  CClientState& s = g_clientState;
  switch (drag->sourceWindow) {
    case kDragFromShopMake:
      if (item.count > 0 && s.FindShopMakeItemByIndex(item.index).index != 0) {
        s.AddMirrorItem(item, 0);
        s.RemoveShopMakeItem(item, false);
      }
      break;
    case kDragFromBuyingMake:
      if (s.AddMirrorItem(item, m_variant)) s.RemoveShopMakeItem(item, true);
      break;
    case kDragFromBuyingBuy:
      if (item.count <= 0) break;
      s.AddMirrorItem(item, m_variant);
      s.TakeFromVendingPurchaseList(item);
      shopwnd::Tell(kBuyingStoreItemSellWnd, kWndMsgReadDataAgain);
      break;
    default:
      break;
  }
}

void UIMerchantMirrorItemWnd::EscapeWithPartner() {
  static constexpr int kPartners[] = {kMerchantShopMakeWnd, kBuyingStoreMakeWnd, kBuyingStoreItemSellWnd};
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr) return;
  if (UIWindow* partner = mgr->GetWindow(kPartners[m_variant])) {
    partner->SendMsg(nullptr, kWndMsgEscape);
    return;
  }
  mgr->DeleteWindow(Id());
}

std::int64_t UIMerchantMirrorItemWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                              std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdCancel) EscapeWithPartner();
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeMirror(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord:
      shopwnd::KeepInfoRecord(*this, m_info, v1, kResizeDirection, kBaseWidth, kLeastHeight, kMirrorDefaultX,
                              kMirrorDefaultY, kMirrorDefaultW, kMirrorDefaultH);
      return 0;
    case kMsgConfirmDrop:
      TakeBack();
      EndDrag();
      return 0;
    case kWndMsgStateRecords: {
      bool first = true, began = false, opened = false;
      shopwnd::WalkStateRecords(v1, v2, [&](std::uint16_t id, const std::uint8_t*, std::uint32_t) {
        if (first) {
          first = false;
          began = id == kRecordBegin;
          return began;
        }
        opened = id == kRecordOpen;
        return !opened;
      });
      if (began && opened) SendMsg(this, kWndMsgReadDataAgain);
      return 0;
    }
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMerchantMirrorItemWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kRecordBegin);
  dialogwnd::AppendRecord(out, kRecordOpen);
}

void UIMerchantMirrorItemWnd::Register() {
  for (int id : {kMerchantMirrorItemWnd, kBuyingStoreMirrorItemWnd, kBuyingStoreMirrorSellListWnd}) {
    WindowClass cls;
    cls.make = [](int, int variant) -> UIWindow* { return new UIMerchantMirrorItemWnd(variant); };
    RegisterWindowClass(id, std::move(cls));
  }
}
