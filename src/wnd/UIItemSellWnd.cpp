#include "wnd/UIItemSellWnd.h"

#include <algorithm>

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
#include "wnd/UIItemShopWnd.h"

namespace {

constexpr int kSellTextTitle = 168, kSellTextExchangeTitle = 1569;
constexpr int kSellTextTotal = 3649;
constexpr int kSellTextCount = 588;
constexpr int kSellTextConfirmExchange = 1584;
constexpr int kSellTextOptionsDiffer = 2758, kSellTextOptionsEqual = 2759;
constexpr std::size_t kSellTotalMost = 79;
constexpr int kSellListAmountMode = 2, kSellExchangeAmountMode = 16;
constexpr int kSellTotalWidth = 160, kSellTitleWidth = 90, kSellLabelHeight = 15;
constexpr int kSellButtonFromBottom = 24, kSellFromRight = 106, kSellCancelFromRight = 61;
constexpr int kSellDefaultX = 280, kSellDefaultY = 280, kSellDefaultW = 280, kSellDefaultH = 152;
constexpr std::uint32_t kSellGripColour = 0xFFFF00FFu;

}  // namespace

UIItemSellWnd::UIItemSellWnd() : UIItemSellWnd(false) {}

UIItemSellWnd::UIItemSellWnd(bool exchange) : m_exchange(exchange) {
  m_bottomBarVariant = 1;
}

int UIItemSellWnd::OfferWindowId() const {
  return m_exchange ? kItemShopWnd2 : kItemShopWnd;
}

void UIItemSellWnd::OnCreate(int width, int height) {
  m_total = new UIStaticText;
  m_total->UIWindow::Create(kSellTotalWidth, kSellLabelHeight);
  m_total->Move(12, height - 21);
  if (!m_exchange) m_total->SetText(gamewnd::FormatText(kSellTextTotal, "s", {"0"}, kSellTotalMost).c_str());
  AddChild(m_total);
  auto* title = new UIStaticText;
  title->UIWindow::Create(kSellTitleWidth, kSellLabelHeight);
  title->Move(16, 2);
  title->SetText(GetMessageText(m_exchange ? kSellTextExchangeTitle : kSellTextTitle));
  AddChild(title);
  MakeListGripAndScrollBar(kScrollTop, kSellGripColour);
  m_sellButton = gamewnd::AddButton(this, m_exchange ? "btn_exchange" : "btn_sell", kIdOk,
                                    width - kSellFromRight, height - kSellButtonFromBottom);
  m_cancelButton = gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kSellCancelFromRight,
                                      height - kSellButtonFromBottom);
  // Escape ends the deal as cancel does, so the world clicks the shop held come back.
  defaultCancelId = kIdCancel;
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIItemSellWnd::ResizeList(int width, int height) {
  const int w = shopwnd::SnapWidth(width);
  const int h = shopwnd::SnapHeight(height, kLeastHeight, kMostHeight);
  ApplyListSize(w, h, kScrollTop);
  if (m_total && !m_exchange) m_total->Move(12, height_ - 20);
  if (m_sellButton) m_sellButton->Move(width_ - kSellFromRight, height_ - kSellButtonFromBottom);
  if (m_cancelButton) m_cancelButton->Move(width_ - kSellCancelFromRight, height_ - kSellButtonFromBottom);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIItemSellWnd::Refill() {
  // The selection stays on its entry as entries come and go above it, or ends with it.
  const InventoryItem selected = GetItemAt(m_selected);
  m_items.clear();
  std::int64_t sum = 0;
  const int count = g_clientState.GetShopSellItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetShopSellItemAt(n);
    if (item.index == 0) continue;
    sum = AddItemPrice(sum, item);
    m_items.push_back(std::move(item));
  }
  m_selected = PositionOfEntry(selected);
  if (!m_exchange && m_total)
    m_total->SetTextAndFitWidth(
        gamewnd::FormatText(kSellTextTotal, "s", {shopwnd::Commas(sum)}, kSellTotalMost).c_str());
  Invalidate();
  UpdateScrollBar();
}

void UIItemSellWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

void UIItemSellWnd::OnDraw() {
  shopwnd::DrawListFrame(*this, height_ - kVerticalMargin, std::max((height_ - kVerticalMargin) / kCell, 0));
  if (height_ <= kTitleBarHeight) return;
  ForEachCell([&](int position, int cell, const InventoryItem& item) {
    shopwnd::DrawListRow(*this, kGridTop + kCell * cell, item, position == m_selected, true,
                         m_exchange ? std::string() : shopwnd::PriceText(item.price, item.price2, "Zeny"));
  });
}

void UIItemSellWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
  const InventoryItem item = SelectPressedRow(x, y, m_selected);
  if (item.index == 0) return;
  const InventoryItem listed = g_clientState.FindSellItemByIndex(item.index);
  if (CGameMode* mode = GameMode(); mode && listed.index != 0)
    mode->BeginItemDrag(kDragFromSellList, listed, listed.count, -1);
}

void UIItemSellWnd::OnLBtnDblClk(int x, int y) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  const int offerId = OfferWindowId();
  if (!mgr || !mgr->moveAllFlag || !mgr->GetWindow(offerId)) return;
  OnLBtnDown(x, y);
  ItemDragObject* drag = shopwnd::CurrentDrag();
  if (!drag || drag->sourceWindow != kDragFromSellList) return;
  RecordReplayItemEvent(drag, offerId, x, y);
  if (UIWindow* offer = mgr->GetWindow(offerId)) offer->OnDrop(x, y, drag);
}

void UIItemSellWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index == 0) return;
  const std::string name = item.GetDisplayName();
  const std::string m = GetMessageText(kSellTextCount);
  const std::string paid = shopwnd::Commas(item.price2);
  const bool options = !m_exchange && item.identified == 1 && item.optionCount > 0;
  const bool differ = item.price != item.price2;
  std::string text;
  if (options && differ)
    text = gamewnd::FormatText(kSellTextOptionsDiffer, "sddsdss",
                               {name, item.optionCount, item.count, m, item.price, paid, "Zeny"});
  else if (options)
    text = gamewnd::FormatText(kSellTextOptionsEqual, "sddsss",
                               {name, item.optionCount, item.count, m, paid, "Zeny"});
  else
    text = name + " " + std::to_string(item.count) + " " + m + " " +
           (differ ? std::to_string(item.price) + " -> " : std::string()) + paid + " Zeny";
  ShowItemBalloon(x, y, item, text);
}

void UIItemSellWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIItemSellWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || shopwnd::TradeOpen() || dragObject->sourceWindow != kDragFromShopList) return EndDrag();
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (dragObject->count == 1 || (mgr && mgr->moveAllFlag))
    SendMsg(this, kMsgConfirmDrop);
  else
    AskAmount(m_exchange ? kSellExchangeAmountMode : kSellListAmountMode);
}

void UIItemSellWnd::AddDragged() {
  if (const ItemDragObject* drag = shopwnd::CurrentDrag()) {
    const InventoryItem item = shopwnd::ItemFromDrag(*drag);
    if (item.count > 0 && g_clientState.IsInShopOfferList(item.index)) {
      g_clientState.AddToSellList(item);
      g_clientState.TakeFromShopOfferList(item);
      shopwnd::Tell(OfferWindowId(), kWndMsgReadDataAgain);
      SendMsg(this, kWndMsgReadDataAgain);
    }
  }
  EndDrag();
}

void UIItemSellWnd::Sell() {
  if (g_clientState.IsSellListValid()) gamewnd::SendToMode(kModeSell);
  Cancel();
}

void UIItemSellWnd::Exchange() {
  if (g_clientState.GetShopSellItemCount() == 0) return;
  const std::int32_t kind = m_exchangeKind;
  // The box runs the loop again: nothing of this window is used after it.
  const int answer = gamewnd::RunBox(GetMessageText(kSellTextConfirmExchange), kBoxKindYesNo);
  gamewnd::SendToMode(answer == kIdYes ? kModeExchange : kModeNoExchange, kind);
  shopwnd::Close(kItemShopWnd2);
  shopwnd::Close(kItemSellWnd2);
  g_clientState.ClearShopLists();
}

void UIItemSellWnd::Cancel() {
  if (m_exchange) {
    gamewnd::SendToMode(kModeNoExchange, m_exchangeKind);
    shopwnd::Close(kItemShopWnd2);
    shopwnd::Close(kItemSellWnd2);
  } else {
    shopwnd::Close(kItemShopWnd);
    shopwnd::Close(kItemSellWnd);
    gamewnd::SendToMode(kModeEndDeal);
  }
  g_clientState.ClearShopLists();
}

void UIItemSellWnd::Restore(std::int64_t bytes, std::int64_t length) {
  bool first = true, began = false;
  bool opened = false;
  std::int64_t kind = -1;
  shopwnd::WalkStateRecords(bytes, length,
                            [&](std::uint16_t id, const std::uint8_t* data, std::uint32_t size) {
                              if (first) {
                                first = false;
                                began = id == (m_exchange ? kRecordExchangeBegin : kRecordBegin);
                                return began;
                              }
                              if (id == kRecordExchangeKind && m_exchange)
                                kind = dialogwnd::RecordNumber(data, size);
                              opened = id == (m_exchange ? kRecordExchangeOpen : kRecordOpen);
                              return !opened;
                            });
  if (!began) return;
  if (UIWindow* offer = (m_exchange || opened) ? dialogwnd::OpenWindow(OfferWindowId()) : nullptr) {
    offer->SendMsg(this, UIItemShopWnd::kMsgShopMode, 1);
    offer->SendMsg(this, kWndMsgReadDataAgain);
  }
  if (m_exchange && kind >= 0)
    SendMsg(this, kWndMsgReadDataAgain, kind);
  else if (!m_exchange && opened)
    SendMsg(this, kWndMsgReadDataAgain);
}

std::int64_t UIItemSellWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (!m_exchange)
        RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                                static_cast<int>(v4));
      if (v1 == kIdOk) m_exchange ? Exchange() : Sell();
      if (v1 == kIdCancel) Cancel();
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeBottom) ResizeList(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      if (m_exchange && v1 != 0) m_exchangeKind = static_cast<std::int32_t>(v1);
      Refill();
      return 0;
    case kWndMsgInfoRecord:
      shopwnd::KeepInfoRecord(*this, m_info, v1, kResizeBottom, kBaseWidth, kLeastHeight, kSellDefaultX,
                              kSellDefaultY, kSellDefaultW, kSellDefaultH);
      return 0;
    case kMsgConfirmDrop:
      AddDragged();
      return 0;
    case kWndMsgStateRecords:
      Restore(v1, v2);
      return 0;
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemSellWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  if (!m_exchange) {
    dialogwnd::AppendRecord(out, kRecordBegin);
    dialogwnd::AppendRecord(out, kRecordOpen);
    return;
  }
  dialogwnd::AppendRecord(out, kRecordExchangeBegin);
  dialogwnd::AppendNumberRecord(out, kRecordExchangeKind, m_exchangeKind, 4);
  dialogwnd::AppendRecord(out, kRecordExchangeOpen);
}

void UIItemSellWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemSellWnd; };
  RegisterWindowClass(kItemSellWnd, std::move(cls));
}
