#include "wnd/UIItemShopWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UICheckBox.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ShopWindowSupport.h"

namespace {

constexpr int kOfferTextTitle = 167;
constexpr int kOfferTextSell = 185, kOfferTextBuy = 186, kOfferTextExchange = 1568;
constexpr int kOfferTextMoveAll = 295;
constexpr int kOfferTextUnit = 3648;
constexpr int kOfferTextCount = 588;
constexpr int kOfferTextPortalBalance = 1290, kOfferTextBalance = 1210, kOfferTextBonus = 1305;
constexpr int kOfferTextSellDiffer = 2758, kOfferTextSellEqual = 2759;
constexpr int kOfferTextBuyDiffer = 2760, kOfferTextBuyEqual = 2761;
constexpr int kOfferTitleWidth = 70, kOfferLabelHeight = 15, kOfferLabelX = 16;
constexpr int kOfferBoxWidth = 200, kOfferBoxHeight = 12, kOfferBoxX = 12, kOfferBoxFromBottom = 20;
constexpr int kOfferUnitMost = 4;  // characters of the unit text
constexpr int kOfferBalanceX = 12, kOfferBalanceFromBottom = 21, kOfferBonusFromBottom = 50;
constexpr int kOfferNameWidth = 100;
constexpr int kOfferDefaultX = 0, kOfferDefaultY = 120, kOfferDefaultW = 280, kOfferDefaultH = 312;
constexpr std::uint32_t kOfferGripColour = 0xFFFF00FFu;

}  // namespace

UIItemShopWnd::UIItemShopWnd() : UIItemShopWnd(false) {}

UIItemShopWnd::UIItemShopWnd(bool exchange) : m_exchange(exchange) {
  m_showCounts = 0;
  m_bottomBarVariant = 1;
}

int UIItemShopWnd::SellWindowId() const {
  return m_exchange ? kItemSellWnd2 : kItemSellWnd;
}

int UIItemShopWnd::ListHeight() const {
  return height_ - m_extraBottomMargin - m_bottomMargin - kTitleBarHeight;
}

void UIItemShopWnd::OnCreate(int width, int height) {
  m_title = new UIStaticText;
  m_title->UIWindow::Create(kOfferTitleWidth, kOfferLabelHeight);
  m_title->Move(kOfferLabelX, 2);
  m_title->SetText(GetMessageText(kOfferTextTitle));
  AddChild(m_title);
  m_resizer = new UIResizer;
  m_resizer->UIWindow::Create(kGripSize, kGripSize);
  m_resizer->SetDirection(UIResizer::kLowerRight);
  m_resizer->SetBitmap(UiPath("btn_resize.bmp").c_str());
  m_resizer->SetColors(kOfferGripColour, kOfferGripColour);
  m_resizer->Move(width - kEdgeInset, height - kEdgeInset);
  AddChild(m_resizer);
  m_moveAll = new UICheckBox;
  m_moveAll->UIWindow::Create(kOfferBoxWidth, kOfferBoxHeight);
  m_moveAll->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                        GetMessageText(kOfferTextMoveAll));
  m_moveAll->Move(kOfferBoxX, height - kOfferBoxFromBottom);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance(); mgr && mgr->moveAllFlag) m_moveAll->SetCheck(1);
  AddChild(m_moveAll);
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width - kEdgeInset, kScrollTop, UIScrollBar::kVertical, ListHeight());
  AddChild(m_scrollBar);
  m_visibleRows = std::max(ListHeight() / kCell, 0);
  m_columns = 1;
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIItemShopWnd::SetMode(bool sell, bool points) {
  m_pointsShop = points && !m_exchange;
  m_sellMode = sell || m_exchange;
  m_showCounts = m_sellMode ? 1 : 0;
  if (m_title) {
    const int text = m_exchange ? kOfferTextExchange : m_sellMode ? kOfferTextSell : kOfferTextBuy;
    m_title->SetTextAndFitWidth(GetMessageText(text));
  }
  if (m_moveAll) m_moveAll->SetDisabled(!m_sellMode);
  m_extraBottomMargin = m_pointsShop ? kPointsMargin : 0;
  m_visibleRows = std::max(ListHeight() / kCell, 0);
  if (m_scrollBar) {
    m_scrollBar->Move(width_ - kEdgeInset, kScrollTop);
    m_scrollBar->SetLength(ListHeight());
  }
  UpdateScrollBar();
  Invalidate();
}

void UIItemShopWnd::ResizeList(int width, int height) {
  const int w = shopwnd::SnapWidth(width);
  const int h = shopwnd::SnapHeight(height, kLeastHeight, kMostHeight);
  if (ApplyListSize(w, h, kScrollTop, height_ - ListHeight()) && m_moveAll)
    m_moveAll->Move(kOfferBoxX, h - kOfferBoxFromBottom);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIItemShopWnd::Refill() {
  // The selection stays on its entry as entries come and go above it, or ends with it.
  const InventoryItem selected = GetItemAt(m_selected);
  m_items.clear();
  const int count = g_clientState.GetShopOfferItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetShopOfferItemAt(n);
    if (item.index != 0) m_items.push_back(std::move(item));
  }
  m_selected = PositionOfEntry(selected);
  Invalidate();
  UpdateScrollBar();
}

void UIItemShopWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

std::string UIItemShopWnd::RowPriceText(const InventoryItem& item) const {
  if (m_exchange) return std::string();
  std::string unit = GetMessageText(kOfferTextUnit);
  // At most four characters (bytes of a one-byte code page) of the unit.
  if (unit.size() > static_cast<std::size_t>(kOfferUnitMost)) unit.resize(kOfferUnitMost);
  if (m_pointsShop) unit = shopwnd::PointsLetter();
  return shopwnd::PriceText(item.price, item.price2, unit);
}

void UIItemShopWnd::OnDraw() {
  const int inner = height_ - m_bottomMargin - kTitleBarHeight;
  int rows = m_visibleRows;
  if (m_pointsShop) rows = std::max(inner / kCell, 0);
  shopwnd::DrawListFrame(*this, inner, rows);
  if (height_ <= kTitleBarHeight) return;
  // The points shop's extra row under the list is no slot: its cell takes the chip colour.
  if (m_pointsShop && rows > 0)
    FillRect(kGridLeft, kGridTop + kCell * (rows - 1), kCell, kCell, ColorChipArgb(2, 2));
  ForEachCell([&](int position, int cell, const InventoryItem& item) {
    shopwnd::DrawListRow(*this, kGridTop + kCell * cell, item, position == m_selected, m_showCounts != 0,
                         RowPriceText(item));
  });
  if (!m_pointsShop) return;
  const std::string name = FitTextWithEllipsis(g_clientState.GetCharName(), kOfferNameWidth);
  const bool portal = ServiceType == 0 && g_clientState.m_partnerPortalLogin == 1;
  const std::string balance = gamewnd::FormatText(portal ? kOfferTextPortalBalance : kOfferTextBalance, "sd",
                                                  {name, g_clientState.m_cashPoints});
  const std::string bonus =
      gamewnd::FormatText(kOfferTextBonus, "sd", {name, g_clientState.m_freeCashPoints});
  PrintText(kOfferBalanceX, height_ - kOfferBalanceFromBottom, balance.c_str());
  PrintText(kOfferBalanceX, height_ - kOfferBonusFromBottom, bonus.c_str());
}

void UIItemShopWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
  const InventoryItem item = SelectPressedRow(x, y, m_selected);
  if (item.index == 0) return;
  const int count = g_clientState.HasInventoryIndex(item.index) ? item.count : 1;
  if (CGameMode* mode = GameMode()) mode->BeginItemDrag(kDragFromShopList, item, count, -1);
}

void UIItemShopWnd::OnLBtnDblClk(int x, int y) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!m_sellMode || !mgr || !mgr->moveAllFlag) return;
  const int sellId = SellWindowId();
  if (!mgr->GetWindow(sellId)) return;
  OnLBtnDown(x, y);
  ItemDragObject* drag = shopwnd::CurrentDrag();
  if (!drag || drag->sourceWindow != kDragFromShopList) return;
  RecordReplayItemEvent(drag, sellId, x, y);
  // The sell window may close windows as it takes the drop: nothing of this one is used after.
  if (UIWindow* sell = mgr->GetWindow(sellId)) sell->OnDrop(x, y, drag);
}

std::string UIItemShopWnd::BalloonText(const InventoryItem& item) const {
  const std::string name = item.GetDisplayName();
  const std::string m = GetMessageText(kOfferTextCount);
  const std::string paid = shopwnd::Commas(item.price2);
  if (m_exchange) {
    if (item.price != item.price2)
      return name + " " + std::to_string(item.count) + " " + m + " " + std::to_string(item.price) + " -> " +
             paid + " Zeny";
    return name + " " + std::to_string(item.count) + " " + m + " " + paid + " Zeny";
  }
  const std::string unit = m_pointsShop ? shopwnd::PointsName() : std::string("Zeny");
  const bool options = item.identified == 1 && item.optionCount > 0;
  const bool differ = item.price != item.price2;
  if (m_sellMode) {
    if (differ) {
      if (options)
        return gamewnd::FormatText(kOfferTextSellDiffer, "sddsdss",
                                   {name, item.optionCount, item.count, m, item.price, paid, unit});
      return name + " " + std::to_string(item.count) + " " + m + " " + std::to_string(item.price) + " -> " +
             paid + " " + unit;
    }
    if (options)
      return gamewnd::FormatText(kOfferTextSellEqual, "sddsss",
                                 {name, item.optionCount, item.count, m, paid, unit});
    return name + " " + std::to_string(item.count) + " " + m + " " + paid + " " + unit;
  }
  if (differ) {
    if (options)
      return gamewnd::FormatText(kOfferTextBuyDiffer, "sddss",
                                 {name, item.optionCount, item.price, paid, unit});
    return name + " " + std::to_string(item.price) + " -> " + paid + " " + unit;
  }
  if (options) return gamewnd::FormatText(kOfferTextBuyEqual, "sdss", {name, item.optionCount, paid, unit});
  return name + " " + paid + " " + unit;
}

void UIItemShopWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemBalloon(x, y, item, BalloonText(item));
}

void UIItemShopWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIItemShopWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || shopwnd::TradeOpen()) return EndDrag();
  const int source = dragObject->sourceWindow;
  const UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  const bool moveAll = mgr && mgr->moveAllFlag;
  if (m_exchange) {
    if (source != kDragFromPurchaseList && source != kDragFromSellList) return EndDrag();
    if (!m_sellMode) return;
    if (dragObject->count == 1 || moveAll)
      SendMsg(this, kMsgConfirmDrop, 1);
    else
      AskAmount(15);
    return;
  }
  if (source == kDragFromPurchaseList) {
    // A purchase entry dropped on the sell list is left where it is: the drag goes on.
    if (m_sellMode) return;
    if (dragObject->count == 1)
      SendMsg(this, kMsgConfirmDrop, 0);
    else
      AskAmount(kAmountFromPurchase);
    return;
  }
  if (source == kDragFromSellList) {
    if (!m_sellMode) return;
    if (dragObject->count == 1 || moveAll)
      SendMsg(this, kMsgConfirmDrop, 1);
    else
      AskAmount(kAmountFromSell);
    return;
  }
  EndDrag();
}

void UIItemShopWnd::TakeBack(std::int64_t fromSellList) {
  ItemDragObject* drag = shopwnd::CurrentDrag();
  if (!drag) return;
  const InventoryItem item = shopwnd::ItemFromDrag(*drag);
  if (fromSellList == 0) {
    g_clientState.TakeFromPurchaseList(item);
    shopwnd::Tell(kItemPurchaseWnd, kWndMsgReadDataAgain);
  } else {
    g_clientState.AddToShopOfferList(item);
    g_clientState.TakeFromSellList(item);
    shopwnd::Tell(SellWindowId(), kWndMsgReadDataAgain);
  }
  SendMsg(this, kWndMsgReadDataAgain);
  EndDrag();
}

std::int64_t UIItemShopWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 != kIdCheckBox) return 0;
      if (!m_exchange) {
        RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                                static_cast<int>(v4));
        if (IsReplayPlayingBack() && m_moveAll && m_moveAll->GetCheck() != static_cast<int>(v2)) {
          m_moveAll->SetCheck(static_cast<int>(v2));  // notifies again with the same state
          m_moveAll->Invalidate();
        }
      }
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->moveAllFlag = static_cast<std::int32_t>(v2);
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeList(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord:
      shopwnd::KeepInfoRecord(*this, m_info, v1, kResizeDirection, kBaseWidth, kLeastHeight, kOfferDefaultX,
                              kOfferDefaultY, kOfferDefaultW, kOfferDefaultH);
      return 0;
    case kMsgShopMode:
      SetMode(v1 != 0, v2 != 0);
      return 0;
    case kMsgConfirmDrop:
      TakeBack(m_exchange ? 1 : v1);
      return 0;
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemShopWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemShopWnd; };
  RegisterWindowClass(kItemShopWnd, std::move(cls));
}
