#include "wnd/UIMerchantItemPurchaseWnd.h"

#include <algorithm>
#include <climits>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/ItemListOps.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ShopWindowSupport.h"
#include "wnd/UIMerchantItemShopWnd.h"

namespace {

constexpr int kDealTextShopTitle = 228, kDealTextStoreTitle = 168, kDealTextCount = 588;
constexpr int kDealTextEquipTwice = 119, kDealTextShopHasFewer = 1706, kDealTextStoreWantsFewer = 1739;
constexpr int kDealTextShopCap = 1704, kDealTextStoreCap = 1705;
constexpr int kDealTextZenyShort = 55, kDealTextZenyOverflow = 694, kDealTextOverLimit = 1740;
constexpr int kDealLeastHeight = 120, kDealMostHeight = 312;
constexpr int kDealDefaultX = 280, kDealDefaultY = 280, kDealDefaultW = 280, kDealDefaultH = 152;
constexpr std::uint32_t kDealGripColour = 0xFFFF00FFu;

std::string DealTotalText(std::int64_t total) {
  return "Total : " + shopwnd::Commas(total) + " Zeny";
}

}  // namespace

UIMerchantItemPurchaseWnd::UIMerchantItemPurchaseWnd(int variant) : m_variant(variant == 1 ? 1 : 0) {
  m_bottomBarVariant = 1;
}

void UIMerchantItemPurchaseWnd::OnCreate(int width, int height) {
  m_total = new UIStaticText;
  m_total->UIWindow::Create(160, 15);
  m_total->Move(12, height - 21);
  m_total->SetText(DealTotalText(0).c_str());
  AddChild(m_total);
  auto* title = new UIStaticText;
  title->UIWindow::Create(160, 15);
  title->Move(16, 2);
  title->SetText(GetMessageText(m_variant == 1 ? kDealTextStoreTitle : kDealTextShopTitle));
  AddChild(title);
  MakeListGripAndScrollBar(kScrollTop, kDealGripColour);
  m_okButton =
      gamewnd::AddButton(this, m_variant == 1 ? "btn_sell" : "btn_buy", kIdOk, width - 106, height - 24);
  m_cancelButton = gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 61, height - 24);
  // Escape ends the visit as cancel does, so the world clicks the stall held come back.
  defaultCancelId = kIdCancel;
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIMerchantItemPurchaseWnd::ResizeList(int width, int height) {
  const int w = shopwnd::SnapWidth(width);
  const int h = shopwnd::SnapHeight(height, kDealLeastHeight, kDealMostHeight);
  ApplyListSize(w, h, kScrollTop);
  if (m_total) m_total->Move(12, height_ - 20);
  if (m_okButton) m_okButton->Move(width_ - 106, height_ - 24);
  if (m_cancelButton) m_cancelButton->Move(width_ - 61, height_ - 24);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIMerchantItemPurchaseWnd::Refill() {
  // The selection stays on its entry as entries come and go above it, or ends with it.
  const InventoryItem selected = GetItemAt(m_selected);
  m_items.clear();
  std::int64_t sum = 0;
  const int count = g_clientState.GetVendingItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetVendingItemAt(n);
    if (item.index == 0) continue;
    sum = AddItemPrice(sum, item);
    m_items.push_back(std::move(item));
  }
  m_selected = PositionOfEntry(selected);
  if (m_total) m_total->SetText(DealTotalText(sum).c_str());
  Invalidate();
  UpdateScrollBar();
}

void UIMerchantItemPurchaseWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

void UIMerchantItemPurchaseWnd::OnDraw() {
  shopwnd::DrawListFrame(*this, height_ - kVerticalMargin, std::max((height_ - kVerticalMargin) / kCell, 0));
  if (height_ <= kTitleBarHeight) return;
  ForEachCell([&](int position, int cell, const InventoryItem& item) {
    shopwnd::DrawListRow(*this, kGridTop + kCell * cell, item, position == m_selected, true,
                         shopwnd::PriceText(item.price, item.price2, "Zeny"));
  });
}

void UIMerchantItemPurchaseWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
  const InventoryItem item = SelectPressedRow(x, y, m_selected);
  if (item.index == 0) return;
  const InventoryItem listed = g_clientState.FindVendingPurchaseItemByIdText(item.itemId);
  if (CGameMode* mode = GameMode(); mode && listed.index != 0)
    mode->BeginItemDrag(m_variant == 1 ? kDragFromBuyingBuy : kDragFromVendingBuy, listed, listed.count, -1);
}

void UIMerchantItemPurchaseWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index == 0) return;
  ShowItemBalloon(x, y, item,
                  item.GetDisplayName() + " " + std::to_string(item.count) + " " +
                      GetMessageText(kDealTextCount) + " " + shopwnd::Commas(item.price2) + " Zeny");
}

void UIMerchantItemPurchaseWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIMerchantItemPurchaseWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || shopwnd::TradeOpen()) return EndDrag();
  if (dragObject->sourceWindow == kDragFromOtherShop) {
    if (shopwnd::IsEquipType(dragObject->itemType)) {
      if (g_clientState.FindVendingPurchaseItemByIndex(dragObject->index).index != 0) {
        EndDrag();
        shopwnd::RedLine(GetMessageText(kDealTextEquipTwice));
        return;
      }
      SendMsg(this, kMsgConfirmDrop);
      return;
    }
    AskAmount(kAmountMode);
    return;
  }
  if (dragObject->sourceWindow == kDragFromBuyingSell) {
    if (dragObject->count < 2)
      SendMsg(this, kMsgConfirmDrop);
    else
      AskAmount(kSellAmountMode);
    return;
  }
  EndDrag();
}

void UIMerchantItemPurchaseWnd::AddDragged() {
  const ItemDragObject* drag = shopwnd::CurrentDrag();
  if (!drag) return;
  InventoryItem item = shopwnd::ItemFromDrag(*drag);
  CClientState& s = g_clientState;
  const bool store = m_variant == 1;
  std::int64_t n = std::max(item.count, 0);
  const std::int64_t had = s.GetVendingPurchaseCountByIndex(item.index);
  std::int64_t avail = 0;
  for (int i = 0; i < s.GetVendingShopItemCount(); ++i) {
    const InventoryItem offered = s.GetVendingShopItemAt(i);
    if (store ? offered.GetItemIdNumber() == item.GetItemIdNumber() : offered.index == item.index) {
      avail = offered.count;
      break;
    }
  }
  if (had + n > avail) {
    n = avail - had;
    shopwnd::RedLine(gamewnd::FormatText(store ? kDealTextStoreWantsFewer : kDealTextShopHasFewer, "d",
                                         {static_cast<long long>(avail)}));
  }
  if (had + n > shopwnd::kStackMost) {
    n = shopwnd::kStackMost - had;
    shopwnd::RedLine(
        gamewnd::FormatText(store ? kDealTextStoreCap : kDealTextShopCap, "d", {shopwnd::kStackMost}));
  }
  if (n > 0) {
    const std::int64_t cost = static_cast<std::int64_t>(item.price2) * n;
    item.count = static_cast<std::int32_t>(n);
    if (store) {
      // What the sale brings must fit the character's money: the sum is taken in 64 bits.
      if (cost < INT32_MIN || cost > INT32_MAX ||
          static_cast<std::int64_t>(s.m_money) + cost + s.GetVendingPurchaseTotal() > INT32_MAX) {
        shopwnd::RedLine(GetMessageText(kDealTextZenyOverflow));
      } else {
        s.AddVendingPurchaseItem(item);
        s.RemoveMirrorItem(item, 2);
        SendMsg(this, kWndMsgReadDataAgain);
        shopwnd::Tell(kBuyingStoreMirrorSellListWnd, kWndMsgReadDataAgain);
      }
    } else if (s.GetVendingPurchaseTotal() + cost > s.m_money) {
      shopwnd::RedLine(GetMessageText(kDealTextZenyShort));
    } else {
      s.AddVendingPurchaseItem(item);
      SendMsg(this, kWndMsgReadDataAgain);
    }
  }
}

void UIMerchantItemPurchaseWnd::CloseDeal() {
  gamewnd::SendToMode(kModeEndDeal);
  g_clientState.ClearVendingLists();
  const std::vector<int> ids =
      m_variant == 1
          ? std::vector<int>{kBuyingStoreItemShopWnd, kBuyingStoreItemSellWnd, kBuyingStoreMirrorSellListWnd}
          : std::vector<int>{kMerchantItemShopWnd, kMerchantItemPurchaseWnd};
  for (int id : ids) shopwnd::Close(id);
}

void UIMerchantItemPurchaseWnd::Confirm() {
  const std::uint32_t owner = m_ownerId, storeId = m_storeId;
  if (m_variant == 1) {
    std::int64_t sum = 0;
    for (const InventoryItem& item : m_items)
      if (item.index != 0) sum = AddItemPrice(sum, item);
    // The store's limit is the one its window shows; with that window gone no limit is known and
    // nothing is sold.
    const auto* store = dynamic_cast<UIMerchantItemShopWnd*>(shopwnd::Find(kBuyingStoreItemShopWnd));
    const std::int64_t limit = store ? store->ZenyLimit() : 0;
    if (sum > limit) {
      gamewnd::RunBox(GetMessageText(kDealTextOverLimit), kBoxKindOk);
      return;
    }
    gamewnd::SendToMode(kModeSell, owner, storeId);
  } else {
    gamewnd::SendToMode(kModeBuy, owner, storeId);
  }
  CloseDeal();
}

std::int64_t UIMerchantItemPurchaseWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1,
                                                std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                              static_cast<int>(v4));
      if (v1 == kIdOk) Confirm();
      if (v1 == kIdCancel) CloseDeal();
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeBottom) ResizeList(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kMsgOwner:
      m_ownerId = static_cast<std::uint32_t>(v1);
      m_storeId = static_cast<std::uint32_t>(v2);
      return 0;
    case kWndMsgInfoRecord:
      shopwnd::KeepInfoRecord(*this, m_info, v1, kResizeBottom, kBaseWidth, kDealLeastHeight, kDealDefaultX,
                              kDealDefaultY, kDealDefaultW, kDealDefaultH);
      return 0;
    case kMsgConfirmDrop:
      AddDragged();
      EndDrag();
      return 0;
    case kWndMsgStateRecords: {
      bool first = true, began = false, opened = false;
      shopwnd::WalkStateRecords(v1, v2, [&](std::uint16_t id, const std::uint8_t*, std::uint32_t) {
        if (first) {
          first = false;
          began = id == kRecordShopBegin || id == kRecordStoreBegin;
          return began;
        }
        opened = id == kRecordShopOpen || id == kRecordStoreOpen;
        return !opened;
      });
      if (!began || !opened) return 0;
      if (m_variant == 1) SendMsg(this, kMsgOwner, 0, 0);
      SendMsg(this, kWndMsgReadDataAgain);
      return 0;
    }
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMerchantItemPurchaseWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, m_variant == 1 ? kRecordStoreBegin : kRecordShopBegin);
  dialogwnd::AppendRecord(out, m_variant == 1 ? kRecordStoreOpen : kRecordShopOpen);
}

void UIMerchantItemPurchaseWnd::Register() {
  for (int id : {kMerchantItemPurchaseWnd, kBuyingStoreItemSellWnd}) {
    WindowClass cls;
    cls.make = [](int, int variant) -> UIWindow* { return new UIMerchantItemPurchaseWnd(variant); };
    RegisterWindowClass(id, std::move(cls));
  }
}
