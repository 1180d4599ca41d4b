#include "wnd/UIItemPurchaseWnd.h"

#include <algorithm>
#include <cstdlib>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/ItemListOps.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ShopWindowSupport.h"
#include "wnd/UIItemShopWnd.h"

namespace {

constexpr int kBuyTextTitle = 166;
constexpr int kBuyTextTotal = 3649;
constexpr int kBuyTextCount = 588;
constexpr int kBuyTextEquipTwice = 119;
constexpr int kBuyTextReplaced = 1216;
constexpr int kBuyTextCap = 1704;
constexpr int kBuyTextPointsShort = 1254;
constexpr int kBuyTextZenyShort = 55;
constexpr int kBuyTextNoBonus = 1329;
constexpr int kBuyTextConfirmBonus = 1312;
constexpr int kBuyTextConfirm = 1253;
constexpr int kBuyTextBonusLabel = 1306;
constexpr int kBuyTextBonusUnit = 1307;
constexpr std::size_t kBuyTotalMost = 79;
constexpr int kBuyLabelWidth = 160, kBuyLabelHeight = 15, kBuyTitleX = 16, kBuyTotalX = 12;
constexpr int kBuyEditWidth = 64, kBuyEditHeight = 16, kBuyEditMost = 9;
constexpr int kBuyEditX = 110, kBuyEditFromBottom = 50, kBuyHiddenAt = -100;
constexpr int kBuyButtonFromBottom = 24, kBuyBuyFromRight = 106, kBuyCancelFromRight = 61;
constexpr int kBuyListMargin = 58;  // the title bar, the bottom bar and the points line
constexpr int kBuyDefaultX = 280, kBuyDefaultY = 280, kBuyDefaultW = 280, kBuyDefaultH = 152;
constexpr std::uint32_t kBuyGripColour = 0xFFFF00FFu;
constexpr std::uint32_t kBuyEditFrame = 0xFF8E8E8Eu;

// Item types from 4 to 15 but 6, 7 and 10: each is bought once.
bool BuyOnlyOnce(std::int32_t type) {
  return type >= 4 && type <= 15 && type != 6 && type != 7 && type != 10;
}

bool BuyAffordable(std::int64_t have, std::int64_t total, std::int64_t count, std::int64_t price) {
  return have >= total + count * price;
}

}  // namespace

UIItemPurchaseWnd::UIItemPurchaseWnd() {
  m_bottomBarVariant = 1;
}

void UIItemPurchaseWnd::OnCreate(int width, int height) {
  m_points = new UIEditCtrl;
  m_points->UIWindow::Create(kBuyEditWidth, kBuyEditHeight);
  m_points->maxLength = kBuyEditMost;
  m_points->keepText = true;
  m_points->SetBackColor(232, 232, 232);
  m_points->SetText("0");
  m_points->Move(kBuyHiddenAt, kBuyHiddenAt);
  AddChild(m_points);
  SetFocusWindow(m_points);
  defaultOkId = kIdEnter;
  m_total = new UIStaticText;
  m_total->UIWindow::Create(kBuyLabelWidth, kBuyLabelHeight);
  m_total->Move(kBuyTotalX, height - 21);
  AddChild(m_total);
  auto* title = new UIStaticText;
  title->UIWindow::Create(kBuyLabelWidth, kBuyLabelHeight);
  title->Move(kBuyTitleX, 2);
  title->SetText(GetMessageText(kBuyTextTitle));
  AddChild(title);
  MakeListGripAndScrollBar(kScrollTop, kBuyGripColour);
  m_buyButton =
      gamewnd::AddButton(this, "btn_buy", kIdOk, width - kBuyBuyFromRight, height - kBuyButtonFromBottom);
  m_cancelButton = gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kBuyCancelFromRight,
                                      height - kBuyButtonFromBottom);
  // Escape ends the deal as cancel does, so the world clicks the shop held come back.
  defaultCancelId = kIdCancel;
  SetMode(false);
  SendMsg(this, kWndMsgReadDataAgain);
}

std::string UIItemPurchaseWnd::Unit() const {
  return m_pointsMode ? shopwnd::PointsName() : std::string("Zeny");
}

void UIItemPurchaseWnd::SetMode(bool points) {
  m_pointsMode = points;
  if (m_points) {
    if (points)
      m_points->Move(kBuyEditX, height_ - kBuyEditFromBottom);
    else
      m_points->Move(kBuyHiddenAt, kBuyHiddenAt);
  }
  if (m_total)
    m_total->SetText(points ? shopwnd::PointsTotal("0").c_str()
                            : gamewnd::FormatText(kBuyTextTotal, "s", {"0"}, kBuyTotalMost).c_str());
  Invalidate();
}

void UIItemPurchaseWnd::ResizeList(int width, int height) {
  const int w = shopwnd::SnapWidth(width);
  const int h = shopwnd::SnapHeight(height, kLeastHeight, kMostHeight);
  ApplyListSize(w, h, kScrollTop, kBuyListMargin);
  if (m_total) m_total->Move(kBuyTotalX, height_ - 20);
  if (m_points) {
    if (m_pointsMode)
      m_points->Move(kBuyEditX, height_ - kBuyEditFromBottom);
    else
      m_points->Move(kBuyHiddenAt, kBuyHiddenAt);
  }
  if (m_buyButton) m_buyButton->Move(width_ - kBuyBuyFromRight, height_ - kBuyButtonFromBottom);
  if (m_cancelButton) m_cancelButton->Move(width_ - kBuyCancelFromRight, height_ - kBuyButtonFromBottom);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
}

void UIItemPurchaseWnd::Refill() {
  // The selection stays on its entry as entries come and go above it, or ends with it.
  const InventoryItem selected = GetItemAt(m_selected);
  m_items.clear();
  std::int64_t sum = 0;
  const int count = g_clientState.GetPurchaseItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetPurchaseItemAt(n);
    if (item.index == 0) continue;
    sum = AddItemPrice(sum, item);
    m_items.push_back(std::move(item));
  }
  m_selected = PositionOfEntry(selected);
  const std::string amount = shopwnd::Commas(sum);
  if (m_total) {
    m_total->SetTextAndFitWidth(
        m_pointsMode ? shopwnd::PointsTotal(amount).c_str()
                     : gamewnd::FormatText(kBuyTextTotal, "s", {amount}, kBuyTotalMost).c_str());
  }
  Invalidate();
  UpdateScrollBar();
}

void UIItemPurchaseWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

void UIItemPurchaseWnd::OnDraw() {
  const int inner = height_ - kVerticalMargin;
  shopwnd::DrawListFrame(*this, inner, 0);
  if (height_ <= kTitleBarHeight) return;
  // The whole list area takes the chip colour; the slots stop above the points line.
  if (inner >= kCell)
    FillRect(kGridLeft, kGridTop, width_ - 50, kCell * (inner / kCell), ColorChipArgb(2, 2));
  for (int r = 0; r < (height_ - kBuyListMargin) / kCell; ++r)
    DrawItemSlotBack(*this, kGridLeft, kGridTop + kCell * r);
  ForEachCell([&](int position, int cell, const InventoryItem& item) {
    shopwnd::DrawListRow(*this, kGridTop + kCell * cell, item, position == m_selected, true,
                         shopwnd::PriceText(item.price, item.price2, Unit()));
  });
  if (!m_pointsMode) return;
  PrintText(kBuyTotalX, height_ - 48, GetMessageText(kBuyTextBonusLabel));
  PrintText(179, height_ - 48, GetMessageText(kBuyTextBonusUnit));
  DrawRectOutline(109, height_ - 51, 66, 18, kBuyEditFrame);
}

void UIItemPurchaseWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
  const InventoryItem item = SelectPressedRow(x, y, m_selected);
  if (item.index == 0) return;
  const InventoryItem listed = g_clientState.FindPurchaseItemByIdText(item.itemId);
  if (CGameMode* mode = GameMode(); mode && listed.index != 0)
    mode->BeginItemDrag(kDragFromPurchaseList, listed, listed.count, -1);
}

void UIItemPurchaseWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index == 0) return;
  std::string text =
      item.GetDisplayName() + " " + std::to_string(item.count) + " " + GetMessageText(kBuyTextCount);
  if (item.price != item.price2) text += " " + std::to_string(item.price) + " ->";
  text += " " + shopwnd::Commas(item.price2) + " " + Unit();
  ShowItemBalloon(x, y, item, text);
}

void UIItemPurchaseWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIItemPurchaseWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || shopwnd::TradeOpen() || dragObject->sourceWindow != kDragFromShopList) return EndDrag();
  if (shopwnd::IsEquipType(dragObject->itemType))
    SendMsg(this, kMsgConfirmDrop);
  else
    AskAmount(kAmountMode);
}

void UIItemPurchaseWnd::AddDragged() {
  ItemDragObject* drag = shopwnd::CurrentDrag();
  if (!drag) return;
  InventoryItem item = shopwnd::ItemFromDrag(*drag);
  if (BuyOnlyOnce(item.type) && g_clientState.FindPurchaseItemValue(item.itemId) != 0) {
    EndDrag();
    shopwnd::RedLine(GetMessageText(kBuyTextEquipTwice));
    return;
  }
  CClientState& s = g_clientState;
  const std::int64_t count = std::max(item.count, 0);
  bool affordable = false;
  if (!m_pointsMode) {
    affordable = BuyAffordable(s.m_money, s.GetPurchaseTotal(), count, item.price2);
  } else {
    if (s.GetPurchaseTotal() != 0) shopwnd::RedLine(GetMessageText(kBuyTextReplaced));
    s.ClearPurchaseList();
    affordable =
        BuyAffordable(static_cast<std::int64_t>(s.m_cashPoints) + s.m_freeCashPoints, 0, count, item.price2);
  }
  // What this window lists of the item (in points mode as it stood before the list was emptied).
  std::int64_t existing = 0;
  for (const InventoryItem& listed : m_items)
    if (listed.itemId == item.itemId) existing = listed.count;
  std::int64_t taken = count;
  if (existing + taken > shopwnd::kStackMost) {
    taken = std::max<std::int64_t>(shopwnd::kStackMost - existing, 0);
    shopwnd::RedLine(gamewnd::FormatText(kBuyTextCap, "d", {shopwnd::kStackMost}));
  }
  if (taken > 0) {
    if (affordable) {
      item.count = static_cast<std::int32_t>(taken);
      s.AddToPurchaseList(item);
    } else {
      shopwnd::RedLine(GetMessageText(m_pointsMode ? kBuyTextPointsShort : kBuyTextZenyShort));
    }
  }
  // The list shown follows the purchase list, emptied or not.
  SendMsg(this, kWndMsgReadDataAgain);
  EndDrag();
}

std::int64_t UIItemPurchaseWnd::PointsTyped() const {
  const std::int64_t typed = m_points ? std::strtoll(m_points->GetText().c_str(), nullptr, 10) : 0;
  return std::clamp<std::int64_t>(typed, 0, std::max(g_clientState.m_freeCashPoints, 0));
}

void UIItemPurchaseWnd::ShowPoints(std::int64_t value) {
  if (!m_points) return;
  SetFocusWindow(m_points);
  m_points->SetText(std::to_string(value).c_str());
  SetFocusWindow(nullptr);
}

void UIItemPurchaseWnd::TakePointsTyped() {
  if (!m_pointsMode) return;
  ShowPoints(PointsTyped());
}

void UIItemPurchaseWnd::Buy() {
  CClientState& s = g_clientState;
  if (!m_pointsMode) {
    gamewnd::SendToMode(kModeBuyList);
    gamewnd::SendToMode(kModeEndDeal);
    s.ClearShopLists();
    return;
  }
  if (s.GetPurchaseItemCount() == 0) return;
  const std::int64_t total = s.GetPurchaseTotal();
  const std::int64_t points = std::min(PointsTyped(), std::max<std::int64_t>(total, 0));
  ShowPoints(points);
  if (s.GetPurchaseItemAt(0).index == 0) return;
  if (static_cast<std::int64_t>(s.m_cashPoints) + s.m_freeCashPoints < total) {
    shopwnd::RedLine(GetMessageText(kBuyTextPointsShort));
    return;
  }
  // The boxes run the loop again: the deal may end under them, this window with it.
  if (points == 0 && s.m_cashPoints < total &&
      gamewnd::RunBox(GetMessageText(kBuyTextNoBonus), kBoxKindOk) != 0)
    return;
  const std::string question =
      points >= 1
          ? gamewnd::FormatText(kBuyTextConfirmBonus, "dd", {static_cast<long long>(total - points), points})
          : gamewnd::FormatText(kBuyTextConfirm, "d", {static_cast<long long>(total)});
  const int answer = gamewnd::RunBox(question, kBoxKindYesNo);
  if (answer != kIdYes || shopwnd::Find(kItemPurchaseWnd) != this) return;
  ShowPoints(0);
  gamewnd::SendToMode(kModeBuyWithPoints, points);
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIItemPurchaseWnd::Cancel() {
  shopwnd::Close(kItemShopWnd);
  shopwnd::Close(kItemPurchaseWnd);
  gamewnd::SendToMode(kModeEndDeal);
  g_clientState.ClearShopLists();
}

std::int64_t UIItemPurchaseWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                              static_cast<int>(v4));
      if (v1 == kIdOk) Buy();
      if (v1 == kIdCancel) Cancel();
      if (v1 == kIdEnter) TakePointsTyped();
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeBottom) ResizeList(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord:
      shopwnd::KeepInfoRecord(*this, m_info, v1, kResizeBottom, kBaseWidth, kLeastHeight, kBuyDefaultX,
                              kBuyDefaultY, kBuyDefaultW, kBuyDefaultH);
      return 0;
    case kMsgShopMode:
      SetMode(v1 != 0);
      return 0;
    case kMsgConfirmDrop:
      AddDragged();
      return 0;
    case kWndMsgStateRecords: {
      bool first = true, open = false;
      shopwnd::WalkStateRecords(v1, v2, [&](std::uint16_t id, const std::uint8_t*, std::uint32_t) {
        if (first) {
          first = false;
          return id == kRecordBegin;
        }
        if (id == kRecordOpen) open = true;
        return !open;
      });
      if (!open) return 0;
      if (UIWindow* shop = dialogwnd::OpenWindow(kItemShopWnd)) {
        shop->SendMsg(this, UIItemShopWnd::kMsgShopMode, 0, 0);
        shop->SendMsg(this, kWndMsgReadDataAgain);
      }
      SendMsg(this, kMsgShopMode, 0);
      SendMsg(this, kWndMsgReadDataAgain);
      return 0;
    }
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemPurchaseWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kRecordBegin);
  dialogwnd::AppendRecord(out, kRecordOpen);
}

void UIItemPurchaseWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemPurchaseWnd; };
  RegisterWindowClass(kItemPurchaseWnd, std::move(cls));
}
