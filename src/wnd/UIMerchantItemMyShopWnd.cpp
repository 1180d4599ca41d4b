#include "wnd/UIMerchantItemMyShopWnd.h"

#include <algorithm>
#include <climits>

#include "core/MsgStringTable.h"
#include "state/ClientState.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ShopWindowSupport.h"

namespace {

constexpr int kOwnTextStore = 1734, kOwnTextShop = 226, kOwnTextLimit = 1735;
constexpr int kOwnTextStoreBalloon = 1736, kOwnTextOptions = 2757;
constexpr int kOwnMostHeight = 240;
constexpr int kOwnDefaultX = 200, kOwnDefaultY = 120, kOwnDefaultW = 280, kOwnDefaultH = 120;

}  // namespace

UIMerchantItemMyShopWnd::UIMerchantItemMyShopWnd(int variant) : m_variant(variant == 1 ? 1 : 0) {
  m_bottomBarVariant = 1;
}

void UIMerchantItemMyShopWnd::OnCreate(int width, int height) {
  if (m_variant == 1) {
    m_limitText = new UIStaticText;
    m_limitText->UIWindow::Create(160, 15);
    m_limitText->Move(12, height - 21);
    m_limitText->SetText(GetMessageText(kOwnTextLimit));
    AddChild(m_limitText);
  }
  m_title = new UIStaticText;
  m_title->UIWindow::Create(240, 15);
  m_title->Move(16, 2);
  m_title->SetText(GetMessageText(m_variant == 1 ? kOwnTextStore : kOwnTextShop));
  AddChild(m_title);
  MakeGripAndScrollBar(kScrollTop);
  m_closeButton = gamewnd::AddButton(this, "btn_close", kIdClose, width - 61, height - 24);
  // Escape closes the stall as the close button does: the window never goes while the stall stays
  // open with nothing left to close it.
  defaultCancelId = kIdClose;
  SetGridFromSize();
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIMerchantItemMyShopWnd::ResizeShop(int width, int height) {
  const int w = shopwnd::SnapWidth(width);
  const int h = shopwnd::SnapHeight(height, kLeastHeight, kOwnMostHeight);
  if (w != width_ || h != height_) ApplyGridSize(w, h, kScrollTop);
  if (m_closeButton) m_closeButton->Move(width_ - 61, height_ - 24);
  if (m_limitText) m_limitText->Move(12, height_ - 21);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIMerchantItemMyShopWnd::Refill() {
  m_items.clear();
  const int count = g_clientState.GetMyVendingItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetMyVendingItemAt(n);
    if (item.index != 0) m_items.push_back(std::move(item));
  }
  Invalidate();
  UpdateScrollBar();
}

void UIMerchantItemMyShopWnd::SetZenyLimit(std::int64_t limit) {
  m_zenyLimit = static_cast<std::int32_t>(std::clamp<std::int64_t>(limit, INT32_MIN, INT32_MAX));
  if (!m_limitText) return;
  m_limitText->SetText(gamewnd::FormatText(kOwnTextLimit, "s", {shopwnd::Commas(m_zenyLimit)}).c_str());
  m_limitText->Move(12, height_ - 21);
}

void UIMerchantItemMyShopWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

void UIMerchantItemMyShopWnd::OnLBtnDown(int x, int y) {
  if (y < kTitleBarHeight) UIFrameWnd::OnLBtnDown(x, y);
}

void UIMerchantItemMyShopWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index == 0) return;
  const std::string price = shopwnd::Commas(item.price2);
  std::string text;
  if (m_variant == 1)
    text = gamewnd::FormatText(kOwnTextStoreBalloon, "ssd", {item.GetDisplayName(), price, item.count});
  else if (item.identified && item.optionCount > 0)
    text = gamewnd::FormatText(kOwnTextOptions, "sds", {item.GetDisplayName(), item.optionCount, price});
  else
    text = item.GetDisplayName() + " " + price + " Zeny";
  ShowItemBalloon(x, y, item, text);
}

void UIMerchantItemMyShopWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIMerchantItemMyShopWnd::CloseShop() {
  if (m_variant == 1) {
    gamewnd::SendToMode(kModeCloseStore);
    gamewnd::SendToMode(kModeEndDeal);
    shopwnd::Close(kBuyingStoreItemMyShopWnd);
  } else {
    gamewnd::SendToMode(kModeCloseVending);
    gamewnd::SendToMode(kModeEndDeal);
    shopwnd::Close(kMerchantItemMyShopWnd);
  }
  g_clientState.ClearMyVendingList();
}

std::int64_t UIMerchantItemMyShopWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                              std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                              static_cast<int>(v4));
      if (v1 == kIdClose) CloseShop();
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeShop(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord:
      shopwnd::KeepInfoRecord(*this, m_info, v1, kResizeDirection, kBaseWidth, kLeastHeight, kOwnDefaultX,
                              kOwnDefaultY, kOwnDefaultW, kOwnDefaultH);
      return 0;
    case kMsgTitle:
      if (m_title)
        m_title->SetTextWithEllipsis(
            (std::string(GetMessageText(m_variant == 1 ? kOwnTextStore : kOwnTextShop)) + " : " +
             g_clientState.m_shopTitle)
                .c_str());
      return 0;
    case kMsgZenyLimit:
      SetZenyLimit(v1);
      return 0;
    case kWndMsgStateRecords: {
      bool first = true;
      shopwnd::WalkStateRecords(v1, v2, [&](std::uint16_t id, const std::uint8_t* data, std::uint32_t size) {
        if (first) {
          first = false;
          return id == kRecordShopBegin || id == kRecordStoreBegin;
        }
        if (id == kRecordStoreLimit) SetZenyLimit(dialogwnd::RecordNumber(data, size, true));
        if (id != kRecordShopOpen && id != kRecordStoreOpen) return true;
        SendMsg(this, kWndMsgReadDataAgain);
        SendMsg(this, kMsgTitle);
        return false;
      });
      return 0;
    }
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMerchantItemMyShopWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  if (m_variant == 0) {
    dialogwnd::AppendRecord(out, kRecordShopBegin);
    dialogwnd::AppendRecord(out, kRecordShopOpen);
    return;
  }
  dialogwnd::AppendRecord(out, kRecordStoreBegin);
  dialogwnd::AppendNumberRecord(out, kRecordStoreLimit, m_zenyLimit, 4);
  dialogwnd::AppendRecord(out, kRecordStoreOpen);
}

void UIMerchantItemMyShopWnd::Register() {
  for (int id : {kMerchantItemMyShopWnd, kBuyingStoreItemMyShopWnd}) {
    WindowClass cls;
    cls.make = [](int, int variant) -> UIWindow* { return new UIMerchantItemMyShopWnd(variant); };
    RegisterWindowClass(id, std::move(cls));
  }
}
