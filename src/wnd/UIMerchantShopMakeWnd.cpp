#include "wnd/UIMerchantShopMakeWnd.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/StateText.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIScrollBar.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiControlSupport.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"
#include "wnd/ShopWindowSupport.h"
#include "wnd/UIEditCtrlWheel.h"
#include "wnd/UIItemBaseWnd.h"

namespace {

constexpr int kMakeTextVendingHeading = 224, kMakeTextStoreHeading = 1720;
constexpr int kMakeTextPrice = 369, kMakeTextStorePrice = 1721, kMakeTextCount = 588;
constexpr int kMakeTextZenyLimit = 1723, kMakeTextZenyHeld = 1722, kMakeTextTitle = 282;
constexpr int kMakeTextChatRoom = 587, kMakeTextStoreEmpty = 1724, kMakeTextStoreNoPrice = 1725;
constexpr int kMakeTextStoreOverCap = 1726, kMakeTextUnidentified = 603, kMakeTextZeroPrice = 604;
constexpr int kMakeTextOverCap = 920, kMakeTextDigits = 602, kMakeTextNoAmount = 1727;
constexpr int kMakeTextTooMany = 1728, kMakeTextNoLimit = 1730, kMakeTextLimitOverZeny = 1731;
constexpr int kMakeTextSpendTooMuch = 1870, kMakeTextNoTitle = 225, kMakeTextStackCap = 1705;
constexpr int kMakeTextStoreHasIt = 1729, kMakeTextBuyLine = 1732;
constexpr int kMakeStoreRowsMost = 5;
constexpr int kMakeTitleMost = 36, kMakePriceMost = 14, kMakeAmountMost = 5, kMakeLimitMost = 11;
constexpr int kMakeRowTop = 54, kMakeRowStep = 32, kMakeHiddenShift = 340;
constexpr int kMakePriceWidth = 64, kMakeAmountWidth = 42, kMakeLimitWidth = 74, kMakeEditHeight = 16;
constexpr int kMakeTitleX = 41, kMakeTitleY = 22;
constexpr int kMakeDefaultX = 0, kMakeDefaultY = 240, kMakeRecordW = 280, kMakeRecordH = 220;
constexpr std::uint32_t kMakeBannerColour = 0x96FFFF, kMakeLineColour = 0x5AFFFF, kMakeZenyColour = 0x78FFFF;
constexpr std::uint32_t kMakeRed = 0x0000FF;
constexpr int kMakeServiceEmptyPriceRefused = 2;

void MakeChatLine(const std::string& text, std::uint32_t colour) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SendMsg(kMgrChatLine, gamewnd::ValueOf(text.c_str()), colour);
}

std::string MakeCapped(std::int64_t value, std::int64_t cap) {
  return shopwnd::Commas(std::min(value, cap));
}

void MakeZenyAndClosingLines() {
  MakeChatLine("                                          Current Zeny : " +
                   shopwnd::Commas(g_clientState.m_money) + " Z",
               kMakeZenyColour);
  MakeChatLine("============================ ============================", kMakeBannerColour);
}

// The texts a row's fields start with.
constexpr char kMakePriceStart[] = "0,000";
constexpr char kMakeAmountStart[] = "0";

void MakeEditLook(UIEditCtrl* edit, int maxLength, const char* text) {
  edit->maxLength = maxLength;
  edit->SetBackColor(232, 232, 232);
  edit->SetText(text);
}

}  // namespace

UIMerchantShopMakeWnd::UIMerchantShopMakeWnd(int variant) : m_variant(variant == 1 ? 1 : 0) {}

int UIMerchantShopMakeWnd::WindowId() const {
  return m_variant == 1 ? kBuyingStoreMakeWnd : kMerchantShopMakeWnd;
}

UIEditCtrl* UIMerchantShopMakeWnd::PriceEdit(int row) const {
  return row >= 0 && row < m_rowCount ? m_priceEdits[static_cast<std::size_t>(row)] : nullptr;
}

UIEditCtrl* UIMerchantShopMakeWnd::AmountEdit(int row) const {
  return row >= 0 && row < m_rowCount ? m_amountEdits[static_cast<std::size_t>(row)] : nullptr;
}

void UIMerchantShopMakeWnd::OnCreate(int width, int height) {
  const CClientState& s = g_clientState;
  if (m_variant == 1) {
    m_heading = GetMessageText(kMakeTextStoreHeading);
    m_rowCount = std::clamp(s.m_buyingStoreSlotLimit, 0, kMakeStoreRowsMost);
  } else {
    m_heading = GetMessageText(kMakeTextVendingHeading);
    m_rowCount = std::clamp(s.m_vendingSlotLimit, 0, kMostRows);
  }
  m_titleEdit = new UIEditCtrl;
  m_titleEdit->UIWindow::Create(width - 66, kMakeEditHeight);
  m_titleEdit->Move(kMakeTitleX, kMakeTitleY);
  MakeEditLook(m_titleEdit, kMakeTitleMost, "");
  m_titleEdit->keepText = true;
  AddChild(m_titleEdit);
  SetFocusWindow(m_titleEdit);
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width - 15, UIItemBaseWnd::kGridTop, UIScrollBar::kVertical, height - 58);
  AddChild(m_scrollBar);
  m_columns = 1;
  m_visibleRows = kVisibleRows;
  for (int i = 0; i < m_rowCount; ++i) {
    const int y = kMakeRowTop + kMakeRowStep * i;
    const auto at = static_cast<std::size_t>(i);
    if (m_variant == 1) {
      m_amountEdits[at] = new UIEditCtrlWheel;
      m_amountEdits[at]->UIWindow::Create(kMakeAmountWidth, kMakeEditHeight);
      m_amountEdits[at]->Move(width - 201, y);
      MakeEditLook(m_amountEdits[at], kMakeAmountMost, kMakeAmountStart);
      m_amountEdits[at]->keepText = true;
      AddChild(m_amountEdits[at]);
    }
    m_priceEdits[at] = new UIEditCtrlWheel;
    m_priceEdits[at]->UIWindow::Create(kMakePriceWidth, kMakeEditHeight);
    m_priceEdits[at]->Move(width - 89, y);
    MakeEditLook(m_priceEdits[at], kMakePriceMost, kMakePriceStart);
    m_priceEdits[at]->keepText = true;
    AddChild(m_priceEdits[at]);
  }
  if (m_variant == 1) {
    m_zenyLimit = new UIEditCtrlWheel;
    m_zenyLimit->UIWindow::Create(kMakeLimitWidth, kMakeEditHeight);
    m_zenyLimit->Move(GetTextWidth(GetMessageText(kMakeTextZenyLimit)) + 10, height - 17);
    MakeEditLook(m_zenyLimit, kMakeLimitMost, "0,000");
    m_zenyLimit->keepText = true;
    AddChild(m_zenyLimit);
  }
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - 92, height - 24);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - 46, height - 24);
  defaultOkId = kIdOk;
  // The server waits for the set-up's answer: Escape sends the cancel, as the cancel button does.
  defaultCancelId = kIdCancel;
  // A played-back replay restores this window over the set-up list it recorded.
  if (ReplayLink().GetState() != ReplayState::kPlayStopped) g_clientState.ClearShopMakeList();
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIMerchantShopMakeWnd::UpdateScrollBar() {
  if (!m_scrollBar) return;
  const int total = m_rowCount;
  int overflow = total - m_visibleRows;
  if (overflow < 0) overflow = 0;
  m_scrollable = overflow > 0;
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
  PlaceEdits();
}

std::int64_t UIMerchantShopMakeWnd::ScrollTo(long long firstRow) {
  const int old = m_firstRow;
  m_firstRow = static_cast<int>(std::clamp<long long>(firstRow, 0, std::max(m_rowCount - m_visibleRows, 0)));
  if (m_firstRow != old) {
    UpdateScrollBar();
    Invalidate();
  }
  return m_firstRow - old;
}

void UIMerchantShopMakeWnd::PlaceEdits() {
  for (int i = 0; i < m_rowCount; ++i) {
    const bool visible = i >= m_firstRow && i < m_firstRow + m_visibleRows;
    const int y = kMakeRowTop + kMakeRowStep * (i - m_firstRow);
    const int shift = visible ? 0 : kMakeHiddenShift;
    UIEditCtrl* price = m_priceEdits[static_cast<std::size_t>(i)];
    UIEditCtrl* amount = m_amountEdits[static_cast<std::size_t>(i)];
    if (price) price->Move(width_ - 89 + shift, y);
    if (amount) amount->Move(width_ - 191 + shift, y);
    // A field of a row scrolled away keeps no keyboard: typing would go on out of sight.
    if (!visible && GetFocusWindow() && (GetFocusWindow() == price || GetFocusWindow() == amount))
      SetFocusWindow(nullptr);
  }
}

void UIMerchantShopMakeWnd::Refill() {
  // The inventory index each row held, with the texts of its fields.
  const auto rows = static_cast<std::size_t>(std::max(m_rowCount, 0));
  std::vector<std::int32_t> held(rows, 0);
  std::vector<std::string> prices(rows), amounts(rows);
  std::size_t row = 0;
  for (const InventoryItem& item : m_items) {
    if (row >= rows) break;
    held[row++] = item.index;
  }
  for (row = 0; row < rows; ++row) {
    if (m_priceEdits[row]) prices[row] = m_priceEdits[row]->GetText();
    if (m_amountEdits[row]) amounts[row] = m_amountEdits[row]->GetText();
  }
  m_items.clear();
  const int count = g_clientState.GetShopMakeItemCount();
  for (int n = 0; n < count; ++n) {
    InventoryItem item = g_clientState.GetShopMakeItemAt(n);
    if (item.index != 0) m_items.push_back(std::move(item));
  }
  // A row's typed price and amount belong to its item: when an item leaves the list and the items
  // below it move up, their texts move with them (never does a price stay behind for the item that
  // took its row), and a row left by its item starts over.
  auto setTexts = [this](std::size_t at, const std::string& price, const std::string& amount) {
    if (m_priceEdits[at]) m_priceEdits[at]->SetText(price.c_str());
    if (m_amountEdits[at]) m_amountEdits[at]->SetText(amount.c_str());
  };
  row = 0;
  auto item = m_items.begin();
  for (; row < rows; ++row) {
    const std::int32_t now = item != m_items.end() ? (item++)->index : 0;
    if (now == held[row]) continue;
    const auto from = now != 0 ? std::find(held.begin(), held.end(), now) : held.end();
    if (from != held.end()) {
      const auto at = static_cast<std::size_t>(from - held.begin());
      setTexts(row, prices[at], amounts[at]);
    } else if (held[row] != 0) {
      setTexts(row, kMakePriceStart, kMakeAmountStart);
    }
  }
  UpdateScrollBar();
  Invalidate();
}

void UIMerchantShopMakeWnd::StoreInfo() {
  StoreWindowRect(*this, m_info);
}

void UIMerchantShopMakeWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  DrawTitleBar(false, "", 0);
  FillRect(0, kTitleBarHeight, width_, height_ - 38, ColorChipArgb(2, 2));
  const int bar = DrawButtonBar(0, 0, 1);
  PlaceEdits();
  if (m_variant == 0) {
    for (int k = 0; k < kVisibleRows; ++k) {
      const int y = 57 + kMakeRowStep * k;
      PrintText(width_ - 135, y, GetMessageText(kMakeTextPrice));
      DrawItemSlotBack(*this, 3, y - 13);
    }
  } else {
    for (int k = 0; k < std::min(m_rowCount, kVisibleRows); ++k) {
      const int y = 57 + kMakeRowStep * k;
      PrintText(width_ - 125, y, GetMessageText(kMakeTextStorePrice));
      PrintText(width_ - 146, y, GetMessageText(kMakeTextCount));
      DrawItemSlotBack(*this, 3, y - 13);
    }
  }
  PrintText(17, 4, m_heading.c_str(), 0, 0, kDefaultFontHeight, 0xFFFFFF);
  PrintText(16, 3, m_heading.c_str());
  PrintText(2, 25, GetMessageText(kMakeTextTitle));
  if (m_variant == 1) {
    const CClientState& s = g_clientState;
    PrintText(5, height_ - bar + 5, GetMessageText(kMakeTextZenyLimit));
    if (m_zenyLimit) {
      m_zenyLimit->Move(GetTextWidth(GetMessageText(kMakeTextZenyLimit)) + 10, height_ - bar + 5);
      PrintText(m_zenyLimit->X() + m_zenyLimit->Width() + 4, height_ - bar + 5, "Zeny");
    }
    PrintText(5, height_ - 2 * bar + 5, GetMessageText(kMakeTextZenyHeld));
    PrintTextRightAligned(155, height_ - 2 * bar + 5, (shopwnd::Commas(s.m_money) + " Zeny").c_str());
    char weight[64];
    std::snprintf(weight, sizeof weight, "Weight : %3d / %3d", s.m_weight, s.m_maxWeight);
    const std::int64_t most = s.m_maxWeight < 2 ? 1 : s.m_maxWeight;
    const bool heavy = static_cast<std::int64_t>(s.m_weight) * 100 / most >= 50;
    PrintTextRightAligned(width_ - 20, height_ - 2 * bar + 5, weight, 0, 0, kDefaultFontHeight,
                          heavy ? kMakeRed : 0);
  }
  const long long skip = static_cast<long long>(m_firstRow) * m_columns;
  int position = 0, k = 0;
  for (const InventoryItem& item : m_items) {
    const int at = position++;
    if (at < skip || UIItemBaseWnd::IsHiddenEntry(item)) continue;
    if (k >= m_visibleRows * m_columns) break;
    DrawItemIconCount(*this, 7, 48 + kMakeRowStep * k, item, false, true);
    DrawItemNameLines(*this, 39, 57 + kMakeRowStep * k, item, 0, width_ - 200, false);
    ++k;
  }
}

void UIMerchantShopMakeWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) return UIFrameWnd::OnLBtnDown(x, y);
  if (IsReplayPlayingBack()) return;
  if (x <= 0 || x >= width_ - 20 || x > 34 || y <= 26 || y >= 44 + kMakeRowStep * m_visibleRows) return;
  const int row = (y - 44) / kMakeRowStep;
  const long long skip = static_cast<long long>(m_firstRow) * m_columns;
  int position = 0, k = 0;
  for (const InventoryItem& item : m_items) {
    const int at = position++;
    if (at < skip || UIItemBaseWnd::IsHiddenEntry(item)) continue;
    if (k++ != row) continue;
    const InventoryItem listed = g_clientState.FindShopMakeItemByIndex(item.index);
    if (CGameMode* mode = UIItemBaseWnd::GameMode(); mode && listed.index != 0)
      mode->BeginItemDrag(m_variant == 1 ? kDragFromBuyingMake : kDragFromShopMake, listed, listed.count, -1);
    return;
  }
}

void UIMerchantShopMakeWnd::OnWheel(int delta) {
  if (!m_scrollable) return;
  const int step = WheelRows(m_visibleRows, 3);
  SendMsg(m_scrollBar, kWndMsgScrollRows, delta < 0 ? step : -step);
}

void UIMerchantShopMakeWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (!dragObject || shopwnd::TradeOpen()) {
    gamewnd::SendToMode(UIItemBaseWnd::kModeEndDrag);
    return;
  }
  if (dragObject->sourceWindow == kDragFromShopMirror) {
    if (dragObject->count != 1) {
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      if (!mgr) return;
      mgr->SetWindowVisible(kItemDropCntWnd, true);
      if (UIWindow* amount = mgr->GetWindow(kItemDropCntWnd))
        amount->SendMsg(nullptr, UIItemBaseWnd::kMsgAmountMode, kAmountMode);
      return;
    }
    SendMsg(this, UIItemBaseWnd::kMsgConfirmDrop);
    return;
  }
  if (dragObject->sourceWindow == kDragFromBuyingMirror) {
    SendMsg(this, UIItemBaseWnd::kMsgConfirmDrop);
    return;
  }
  gamewnd::SendToMode(UIItemBaseWnd::kModeEndDrag);
}

void UIMerchantShopMakeWnd::FocusRow(int row, bool amountToo) {
  UIEditCtrl* price = PriceEdit(row);
  UIEditCtrl* amount = AmountEdit(row);
  UIEditCtrl* target = nullptr;
  if (price && price->GetText().empty())
    target = price;
  else if (amountToo && amount && amount->GetText().empty())
    target = amount;
  if (!target) return;
  target->SetText("0");
  SetFocusWindow(target);
  target->SelectAll();
}

void UIMerchantShopMakeWnd::TakeDragged() {
  const ItemDragObject* drag = shopwnd::CurrentDrag();
  if (!drag) return;
  InventoryItem item = shopwnd::ItemFromDrag(*drag);
  CClientState& s = g_clientState;
  if (drag->sourceWindow == kDragFromShopMirror) {
    const std::int64_t have = s.GetShopMakeItemCountByIndex(item.index);
    if (have + item.count > shopwnd::kStackMost) {
      item.count = static_cast<std::int32_t>(std::max<std::int64_t>(shopwnd::kStackMost - have, 0));
      shopwnd::RedLine(gamewnd::FormatText(kMakeTextStackCap, "d", {shopwnd::kStackMost}));
    }
    if (item.count > 0) {
      const bool inMirror = s.FindMirrorItemByIndex(item.index).index != 0;
      const bool room = s.GetShopMakeItemCount() < m_rowCount;
      const bool merges = s.FindShopMakeItemByIndex(item.index).index != 0;
      if (inMirror && (room || merges)) {
        s.AddShopMakeItem(item, false);
        s.RemoveMirrorItem(item, 0);
      }
    }
    FocusRow(std::clamp(s.GetShopMakeItemCount() - 1, 0, kMostRows - 1), false);
    return;
  }
  if (drag->sourceWindow != kDragFromBuyingMirror) return;
  if (s.GetShopMakeItemCount() < m_rowCount) {
    if (s.AddShopMakeItem(item, true)) {
      s.RemoveMirrorItem(item, 1);
    } else {
      Refuse(GetMessageText(kMakeTextStoreHasIt));
      // The box ran the loop again: this window may have gone.
      if (shopwnd::Find(kBuyingStoreMakeWnd) != this) return;
    }
  }
  FocusRow(std::clamp(s.GetShopMakeItemCount() - 1, 0, kMakeStoreRowsMost - 1), true);
}

void UIMerchantShopMakeWnd::Refuse(const std::string& text) {
  gamewnd::RunBox(text, kBoxKindOk);
}

bool UIMerchantShopMakeWnd::ReadNumber(const UIEditCtrl* edit, std::int64_t& value) {
  value = 0;
  if (!edit) return true;
  std::string text = edit->GetText() + " ";
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  if (!StripCommasCheckDigits(buffer.data())) return false;
  // Digits beyond what 64 bits hold saturate; the value is then limited to a signed 32-bit number.
  const long long read = std::strtoll(buffer.data(), nullptr, 10);
  value = std::clamp<long long>(read, 0, INT32_MAX);
  return true;
}

void UIMerchantShopMakeWnd::Confirm() {
  CClientState& s = g_clientState;
  const bool store = m_variant == 1;
  if (shopwnd::IsOpen(kChatRoomWnd) || shopwnd::IsOpen(kChatRoomMakeWnd)) {
    const int id = WindowId();
    Refuse(GetMessageText(kMakeTextChatRoom));
    shopwnd::Close(id);
    return;
  }
  // Every refusal is a box, which runs the loop again: the window is looked for again after each.
  const int id = WindowId();
  const auto gone = [this, id] { return shopwnd::Find(id) != this; };
  const auto refuse = [&](const std::string& text) {
    Refuse(text);
    return false;
  };
  if (store && m_items.empty()) return (void)refuse(GetMessageText(kMakeTextStoreEmpty));
  std::vector<std::int64_t> prices(static_cast<std::size_t>(m_rowCount), 0);
  bool zeroPrice = false, overCap = false;
  for (int i = 0; i < m_rowCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool holds = i < static_cast<int>(m_items.size());
    if (store && !holds) break;
    if (!ReadNumber(m_priceEdits[at], prices[at])) return (void)refuse(GetMessageText(kMakeTextDigits));
    if (!holds) continue;
    const InventoryItem& item = *std::next(m_items.begin(), i);
    if (store) {
      if (prices[at] == 0)
        return (void)refuse(gamewnd::FormatText(kMakeTextStoreNoPrice, "s", {item.GetDisplayName()}));
      if (prices[at] > kPriceCap)
        return (void)refuse(gamewnd::FormatText(kMakeTextStoreOverCap, "s", {item.GetDisplayName()}));
    } else {
      if (!item.identified) return (void)refuse(GetMessageText(kMakeTextUnidentified));
      if (prices[at] == 0) zeroPrice = true;
      if (prices[at] > kPriceCap) overCap = true;
    }
  }
  if (!store) {
    if (zeroPrice && (gamewnd::RunBox(GetMessageText(kMakeTextZeroPrice), kBoxKindYesNo) != kIdYes || gone()))
      return;
    if (overCap && (gamewnd::RunBox(GetMessageText(kMakeTextOverCap), kBoxKindYesNo) != kIdYes || gone()))
      return;
  }
  std::vector<std::int64_t> amounts(static_cast<std::size_t>(m_rowCount), 0);
  std::int64_t limit = 0;
  if (store) {
    std::int64_t spend = 0;
    int i = 0;
    for (const InventoryItem& item : m_items) {
      if (i >= m_rowCount) break;
      const auto at = static_cast<std::size_t>(i++);
      if (!ReadNumber(m_amountEdits[at], amounts[at])) return (void)refuse(GetMessageText(kMakeTextDigits));
      if (amounts[at] <= 0)
        return (void)refuse(gamewnd::FormatText(kMakeTextNoAmount, "s", {item.GetDisplayName()}));
      // What is held and what is bought together stay within 10000 (9000 more of 1000 held pass).
      if (amounts[at] + item.count > kAmountCap + 1)
        return (void)refuse(gamewnd::FormatText(kMakeTextTooMany, "s", {item.GetDisplayName()}));
      spend += prices[at] * amounts[at];
    }
    if (!ReadNumber(m_zenyLimit, limit)) return (void)refuse(GetMessageText(kMakeTextDigits));
    if (limit <= 0) return (void)refuse(GetMessageText(kMakeTextNoLimit));
    if (limit > s.m_money) return (void)refuse(GetMessageText(kMakeTextLimitOverZeny));
    if (spend > INT32_MAX) return (void)refuse(GetMessageText(kMakeTextSpendTooMuch));
  }
  const std::string title = m_titleEdit ? m_titleEdit->GetText() : std::string();
  if (title.empty()) return (void)refuse(GetMessageText(kMakeTextNoTitle));
  for (int i = 0; i < m_rowCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (ServiceType == kMakeServiceEmptyPriceRefused && m_priceEdits[at] &&
        m_priceEdits[at]->GetText().empty())
      return (void)refuse(GetMessageText(kMakeTextDigits));
    s.SetShopMakePrice(i, static_cast<std::int32_t>(prices[at]));
  }
  if (store)
    for (int i = 0; i < m_rowCount; ++i)
      s.SetShopMakeCount(i, static_cast<std::int32_t>(amounts[static_cast<std::size_t>(i)]));
  if (store) {
    gamewnd::SendToMode(kModeBuyingStore, gamewnd::ValueOf(title.c_str()), 1, limit);
  } else {
    gamewnd::SendToMode(kModeVending, gamewnd::ValueOf(title.c_str()), 1);
    PrintSaleList();
  }
  if (shopwnd::Find(id) == this) RecordReplayTextEvent(0, title.c_str());
}

void UIMerchantShopMakeWnd::PrintSaleList() {
  MakeChatLine("======================  SALE LIST  ======================", kMakeBannerColour);
  int i = 0;
  for (const InventoryItem& item : m_items) {
    std::int64_t price = 0;
    const UIEditCtrl* edit = i < m_rowCount ? m_priceEdits[static_cast<std::size_t>(i)] : nullptr;
    ++i;
    ReadNumber(edit, price);
    MakeChatLine("    " + item.GetDisplayName() + "  :  " + MakeCapped(price, kPriceCap) + "  Zeny",
                 kMakeLineColour);
  }
  MakeZenyAndClosingLines();
}

void UIMerchantShopMakeWnd::PrintBuyList() {
  MakeChatLine("======================  BUY LIST  ======================", kMakeBannerColour);
  int i = 0;
  for (const InventoryItem& item : m_items) {
    std::int64_t price = 0, amount = 0;
    if (i < m_rowCount) {
      ReadNumber(m_priceEdits[static_cast<std::size_t>(i)], price);
      ReadNumber(m_amountEdits[static_cast<std::size_t>(i)], amount);
    }
    ++i;
    std::string name;
    item.GetBaseName(name);
    MakeChatLine(gamewnd::FormatText(kMakeTextBuyLine, "sss",
                                     {name, MakeCapped(price, kPriceCap), MakeCapped(amount, kAmountCap)}),
                 kMakeLineColour);
  }
  MakeZenyAndClosingLines();
}

void UIMerchantShopMakeWnd::Cancel() {
  const std::string title = m_titleEdit ? m_titleEdit->GetText() : std::string();
  if (m_variant == 1) {
    gamewnd::SendToMode(kModeBuyingStore, 0, 0, 0);
    shopwnd::Close(kBuyingStoreMakeWnd);
  } else {
    gamewnd::SendToMode(kModeVending, gamewnd::ValueOf(title.c_str()), 0);
    shopwnd::Close(kMerchantShopMakeWnd);
  }
  RecordReplayWindowEvent(kIdCancel);
}

void UIMerchantShopMakeWnd::Restore(std::int64_t bytes, std::int64_t length) {
  const std::uint16_t begin = m_variant == 1 ? kRecordStoreBegin : kRecordVendingBegin;
  const std::uint16_t open = m_variant == 1 ? kRecordStoreOpen : kRecordVendingOpen;
  bool first = true, began = false, opened = false;
  shopwnd::WalkStateRecords(bytes, length, [&](std::uint16_t id, const std::uint8_t*, std::uint32_t) {
    if (first) {
      first = false;
      began = id == begin;
      return began;
    }
    opened = id == open;
    return !opened;
  });
  if (!began || !opened) return;
  if (UIWindow* mirror =
          dialogwnd::OpenWindow(m_variant == 1 ? kBuyingStoreMirrorItemWnd : kMerchantMirrorItemWnd))
    mirror->SendMsg(this, kWndMsgReadDataAgain);
}

std::int64_t UIMerchantShopMakeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                            std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdOk) Confirm();
      if (v1 == kIdCancel) Cancel();
      return 0;
    case kWndMsgScrollRows:
      return ScrollTo(static_cast<long long>(m_firstRow) +
                      std::clamp<std::int64_t>(v1, INT32_MIN, INT32_MAX));
    case kWndMsgPageUp:
      return ScrollTo(static_cast<long long>(m_firstRow) - PageRows(m_visibleRows));
    case kWndMsgPageDown:
      return ScrollTo(static_cast<long long>(m_firstRow) + PageRows(m_visibleRows));
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord: {
      if (v1 == 0) return 0;
      m_info = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      // Only the vending set-up's own size passes: the buying store's window always starts at the default.
      if (m_info->width != kMakeRecordW || m_info->height != kMakeRecordH ||
          !m_info->OnScreen(UiScreenWidth(), UiScreenHeight())) {
        m_info->x = kMakeDefaultX;
        m_info->y = kMakeDefaultY;
        m_info->width = kMakeRecordW;
        m_info->height = kMakeRecordH;
      }
      Move(m_info->x, m_info->y);
      return 0;
    }
    case UIItemBaseWnd::kMsgConfirmDrop:
      TakeDragged();
      gamewnd::SendToMode(UIItemBaseWnd::kModeEndDrag);
      return 0;
    case kWndMsgStateRecords:
      Restore(v1, v2);
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMerchantShopMakeWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, m_variant == 1 ? kRecordStoreBegin : kRecordVendingBegin);
  dialogwnd::AppendRecord(out, m_variant == 1 ? kRecordStoreOpen : kRecordVendingOpen);
}

void UIMerchantShopMakeWnd::Register() {
  for (int id : {kMerchantShopMakeWnd, kBuyingStoreMakeWnd}) {
    WindowClass cls;
    cls.make = [](int, int variant) -> UIWindow* { return new UIMerchantShopMakeWnd(variant); };
    RegisterWindowClass(id, std::move(cls));
  }
}
