#include "wnd/UIMerchantItemShopWnd.h"

#include <algorithm>
#include <climits>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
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

namespace {

constexpr int kOtherTextShop = 227, kOtherTextStore = 1737, kOtherTextLimit = 1735;
constexpr int kOtherTextWanted = 182, kOtherTextOptions = 2600;
constexpr int kOtherLeastHeight = 120, kOtherMostHeight = 336;
constexpr int kOtherShopMostWidth = 320, kOtherStoreMostWidth = 426;
constexpr int kOtherShopWidth = 280, kOtherStoreWidth = 350;
constexpr int kOtherDefaultX = 0, kOtherDefaultY = 120, kOtherDefaultH = 312;
constexpr std::uint32_t kOtherGripColour = 0xFFFF00FFu;
constexpr std::uint32_t kOtherRed = 0x0000FF;

}  // namespace

UIMerchantItemShopWnd::UIMerchantItemShopWnd(int variant) : m_variant(variant == 1 ? 1 : 0) {
  m_bottomBarVariant = 1;
}

void UIMerchantItemShopWnd::OnCreate(int /*width*/, int height) {
  if (m_variant == 1) {
    m_limitText = new UIStaticText;
    m_limitText->UIWindow::Create(160, 15);
    m_limitText->Move(12, height - 21);
    m_limitText->SetText(GetMessageText(kOtherTextLimit));
    AddChild(m_limitText);
  }
  MakeListGripAndScrollBar(kScrollTop, kOtherGripColour);
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIMerchantItemShopWnd::ResizeList(int width, int height) {
  const int w = shopwnd::SnapWidth(width, m_variant == 1 ? kOtherStoreMostWidth : kOtherShopMostWidth);
  const int h = shopwnd::SnapHeight(height, kOtherLeastHeight, kOtherMostHeight);
  if (ApplyListSize(w, h, kScrollTop)) {
    if (m_limitText) m_limitText->Move(12, h - 21);
  }
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIMerchantItemShopWnd::Refill() {
  // The selection stays on its entry as entries come and go above it, or ends with it.
  const InventoryItem selected = GetItemAt(m_selected);
  m_items.clear();
  const int count = g_clientState.GetVendingShopItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetVendingShopItemAt(n);
    if (item.index != 0) m_items.push_back(std::move(item));
  }
  m_selected = PositionOfEntry(selected);
  UpdateScrollBar();
  Invalidate();
}

void UIMerchantItemShopWnd::SetZenyLimit(std::int64_t limit) {
  // The server's unsigned limit saturates at what a signed 32-bit number holds.
  m_zenyLimit = static_cast<std::int32_t>(std::clamp<std::int64_t>(limit, INT32_MIN, INT32_MAX));
  if (!m_limitText) return;
  m_limitText->SetText(gamewnd::FormatText(kOtherTextLimit, "s", {shopwnd::Commas(m_zenyLimit)}).c_str());
  m_limitText->Move(12, height_ - 21);
}

void UIMerchantItemShopWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

std::string UIMerchantItemShopWnd::Heading() {
  const char* kind = GetMessageText(m_variant == 1 ? kOtherTextStore : kOtherTextShop);
  CGameMode* mode = GameMode();
  const std::string name = mode ? mode->FindActorName(static_cast<int>(m_ownerId)) : std::string();
  if (!name.empty()) return std::string(kind) + " - " + name;
  // Drawn again once the name arrives.
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->RememberPointer(this);
  return kind;
}

void UIMerchantItemShopWnd::OnDraw() {
  shopwnd::DrawListFrame(*this, height_ - m_bottomMargin - kTitleBarHeight, m_visibleRows);
  if (height_ <= kTitleBarHeight) return;
  const std::string heading = Heading();
  PrintText(17, 3, heading.c_str(), 0, 0, kDefaultFontHeight, 0xFFFFFF);
  PrintText(16, 2, heading.c_str());
  ForEachCell([&](int position, int cell, const InventoryItem& item) {
    const int y = kGridTop + kCell * cell;
    // The price in the colour of its magnitude, then "Z".
    std::string price = item.price == item.price2
                            ? " " + shopwnd::Commas(item.price2) + " "
                            : " " + std::to_string(item.price) + " -> " + shopwnd::Commas(item.price2) + " ";
    shopwnd::DrawListRow(*this, y, item, position == m_selected, m_variant == 0, price, "Z");
    if (m_variant == 1) {
      const std::string wanted = gamewnd::FormatText(kOtherTextWanted, "d", {item.count});
      PrintTextRightAligned(width_ - 18 - GetTextWidth("  100,000,000Z"), y + 12, wanted.c_str(), 0, 0,
                            kDefaultFontHeight, kOtherRed);
    }
  });
}

void UIMerchantItemShopWnd::OnLBtnDown(int x, int y) {
  if (y < kTitleBarHeight) UIFrameWnd::OnLBtnDown(x, y);
  if (m_variant == 1 || y < kTitleBarHeight) return;
  const InventoryItem item = SelectPressedRow(x, y, m_selected);
  if (item.index == 0) return;
  if (CGameMode* mode = GameMode()) mode->BeginItemDrag(kDragFromOtherShop, item, 1, -1);
}

void UIMerchantItemShopWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index == 0) return;
  const std::string text =
      item.identified && item.optionCount > 0
          ? gamewnd::FormatText(kOtherTextOptions, "sd", {item.GetDisplayName(), item.optionCount})
          : item.GetDisplayName();
  ShowItemBalloon(x, y, item, text);
}

void UIMerchantItemShopWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIMerchantItemShopWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || shopwnd::TradeOpen() || dragObject->sourceWindow != kDragFromVendingBuy)
    return EndDrag();
  if (dragObject->count == 1)
    SendMsg(this, kMsgConfirmDrop);
  else
    AskAmount(kAmountMode);
}

std::int64_t UIMerchantItemShopWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgResize:
      if (v1 == kResizeBottom) ResizeList(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kMsgOwner:
      m_ownerId = static_cast<std::uint32_t>(v1);
      Invalidate();
      return 0;
    case kWndMsgInfoRecord: {
      const int least = m_variant == 1 ? kOtherStoreWidth : kOtherShopWidth;
      shopwnd::KeepInfoRecord(*this, m_info, v1, kResizeBottom, least, kOtherLeastHeight, kOtherDefaultX,
                              kOtherDefaultY, least, kOtherDefaultH);
      return 0;
    }
    case kMsgConfirmDrop:
      if (const ItemDragObject* drag = shopwnd::CurrentDrag(); drag && m_variant == 0) {
        g_clientState.TakeFromVendingPurchaseList(shopwnd::ItemFromDrag(*drag));
        shopwnd::Tell(kMerchantItemPurchaseWnd, kWndMsgReadDataAgain);
        SendMsg(this, kWndMsgReadDataAgain);
      }
      EndDrag();
      return 0;
    case kMsgZenyLimit:
      SetZenyLimit(v1);
      return 0;
    case kWndMsgStateRecords: {
      bool first = true, began = false;
      shopwnd::WalkStateRecords(v1, v2, [&](std::uint16_t id, const std::uint8_t* data, std::uint32_t size) {
        if (first) {
          first = false;
          began = id == kRecordShopBegin || id == kRecordStoreBegin;
          return began;
        }
        if (id == kRecordShopBegin || id == kRecordStoreBegin) return false;
        if (id == kRecordStoreLimit) SetZenyLimit(dialogwnd::RecordNumber(data, size, true));
        return true;
      });
      return 0;
    }
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMerchantItemShopWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  if (m_variant == 0) {
    dialogwnd::AppendRecord(out, kRecordShopBegin);
    dialogwnd::AppendRecord(out, kRecordShopOpen);
    return;
  }
  dialogwnd::AppendRecord(out, kRecordStoreBegin);
  dialogwnd::AppendNumberRecord(out, kRecordStoreLimit, m_zenyLimit, 4);
  dialogwnd::AppendRecord(out, kRecordStoreOpen);
}

void UIMerchantItemShopWnd::Register() {
  for (int id : {kMerchantItemShopWnd, kBuyingStoreItemShopWnd}) {
    WindowClass cls;
    cls.make = [](int, int variant) -> UIWindow* { return new UIMerchantItemShopWnd(variant); };
    RegisterWindowClass(id, std::move(cls));
  }
}
