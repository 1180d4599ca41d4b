#include "wnd/ShopWindowSupport.h"

#include <algorithm>

#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "game/mode/GameMode.h"
#include "res/BitmapRes.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"

namespace shopwnd {

namespace {

constexpr int kShopBaseWidth = 280, kShopLeastWidth = 232, kShopCell = 32;
constexpr std::size_t kRecordHead = 6;  // u16 id, u32 length
constexpr int kListLeft = 40, kListTop = 17, kEdgeTile = 8;
constexpr int kRowBoxX = 72, kRowBoxWidth = 191, kRowBoxHeight = 28;
constexpr int kRowIconX = 44, kRowNameX = 76, kRowTextDown = 12, kRowPriceRight = 18;

// The points shop's currency by service type: 1 Zulk, 2 points, 3 the cash of a partner portal
// account (which takes the portal's points), 0 the cash.
int PointsKind() {
  if (ServiceType == 6) return 1;
  if (ServiceType != 0) return 2;
  return g_clientState.m_partnerPortalLogin == 1 ? 2 : 0;
}

}  // namespace

InventoryItem ItemFromDrag(const ItemDragObject& drag) {
  InventoryItem item;
  item.Clear();
  item.index = drag.index;
  item.count = drag.count;
  item.itemId = drag.name;
  item.price = drag.price;
  item.price2 = drag.price2;
  item.type = drag.itemType;
  item.identified = drag.identified;
  item.refine = drag.refine;
  item.location = static_cast<std::uint32_t>(drag.location);
  std::copy(std::begin(drag.cards), std::end(drag.cards), std::begin(item.card));
  // The drag keeps each option as 5 bytes: u16 id, i16 value, u8 parameter.
  item.optionCount = std::clamp(drag.optionCount, 0, kMaxItemOptions);
  for (int i = 0; i < item.optionCount; ++i) {
    const std::uint8_t* b = drag.options[i];
    item.options[i].id = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    item.options[i].value = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[2] | b[3] << 8));
    item.options[i].param = b[4];
  }
  return item;
}

ItemDragObject* CurrentDrag() {
  auto* mode = dynamic_cast<CGameMode*>(g_modeController.GetGameMode());
  return mode ? &mode->m_dragObject : nullptr;
}

UIWindow* Find(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->GetWindow(id) : nullptr;
}

bool IsOpen(int id) {
  return Find(id) != nullptr;
}

void Tell(int id, int message, std::int64_t v1, std::int64_t v2) {
  if (UIWindow* window = Find(id)) window->SendMsg(nullptr, message, v1, v2);
}

void Close(int id) {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(id);
}

bool TradeOpen() {
  return IsOpen(kExchangeWnd);
}

void RedLine(const std::string& text) {
  gamewnd::ShowChatLine(text.c_str(), kRed);
}

bool IsEquipType(std::int32_t type) {
  return CClientState::IsItemTypeGroupB(type);
}

std::string Commas(std::int64_t value) {
  char text[32];
  return FormatInt64WithCommas(value, text, sizeof text);
}

std::string PriceText(std::int32_t listPrice, std::int32_t paidPrice, const std::string& unit) {
  if (listPrice == paidPrice) return " " + Commas(paidPrice) + " " + unit;
  return " " + std::to_string(listPrice) + " -> " + Commas(paidPrice) + " " + unit;
}

std::string PointsLetter() {
  switch (PointsKind()) {
    case 1:
      return "Z";
    case 2:
      return "P";
    default:
      return "C";
  }
}

std::string PointsName() {
  switch (PointsKind()) {
    case 1:
      return "Zulk";
    case 2:
      return "Point";
    default:
      return GetMessageText(1307);
  }
}

std::string PointsTotal(const std::string& amount) {
  switch (PointsKind()) {
    case 1:
      return "Total : " + amount + " Zulk";
    case 2:
      return "Total : " + amount + " Point";
    default:
      return "Total : " + amount + " \xC4\xB3\xBD\xC3";  // " 캐시", the cash, in code page 949
  }
}

int SnapWidth(int requested, int most) {
  const int w = std::clamp(requested, kShopLeastWidth, std::max(most, kShopLeastWidth));
  return kShopBaseWidth + (w - kShopBaseWidth) / kShopCell * kShopCell;
}

int SnapHeight(int requested, int least, int most) {
  const int h = std::clamp(requested, least, std::max(most, least));
  return least + (h - least) / kShopCell * kShopCell;
}

void KeepInfoRecord(UIWindow& window, WindowInfoRecord*& keep, std::int64_t value, int resizeDirection,
                    int minWidth, int minHeight, int defaultX, int defaultY, int defaultWidth,
                    int defaultHeight) {
  if (value == 0) return;
  keep = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(value));
  if (keep->width < minWidth || keep->height < minHeight ||
      !keep->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    keep->x = defaultX;
    keep->y = defaultY;
    keep->width = defaultWidth;
    keep->height = defaultHeight;
  }
  window.SendMsg(&window, kWndMsgResize, resizeDirection, keep->width, keep->height);
  window.Move(keep->x, keep->y);
}

void DrawListRow(UIWindow& window, int y, const InventoryItem& item, bool selected, bool withCount,
                 const std::string& price, const char* moneyUnit) {
  if (selected) window.FillRect(kRowBoxX, y + 2, kRowBoxWidth, kRowBoxHeight, ColorChipArgb(6, 2));
  if (withCount)
    DrawItemIconCount(window, kRowIconX, y + 4, item, false, true);
  else
    DrawItemIcon(window, kRowIconX, y + 4, item, false);
  const int unitWidth = moneyUnit ? UIWindow::GetTextWidth(moneyUnit) : 0;
  const int priceWidth = (price.empty() ? 0 : UIWindow::GetTextWidth(price.c_str())) + unitWidth;
  DrawItemNameLines(window, kRowNameX, y + kRowTextDown, item, 0,
                    std::max(window.Width() - kRowPriceRight - priceWidth - kRowNameX, kShopCell), false);
  const int priceRight = window.Width() - kRowPriceRight;
  if (moneyUnit) {
    window.PrintTextRightAligned(priceRight, y + kRowTextDown, moneyUnit);
    if (!price.empty())
      window.PrintTextRightAligned(priceRight - unitWidth, y + kRowTextDown, price.c_str(), 0, 0,
                                   kDefaultFontHeight, UIWindow::MoneyAmountColor(item.price));
  } else if (!price.empty()) {
    window.PrintTextRightAligned(priceRight, y + kRowTextDown, price.c_str());
  }
}

void DrawListFrame(UIWindow& window, int inner, int rows) {
  auto* frame = dynamic_cast<UIFrameWnd*>(&window);
  window.ClearSurface(0xFFFF00FFu);
  if (frame) frame->DrawTitleBar(false, "", 0);
  if (window.Height() <= UIFrameWnd::kTitleBarHeight || inner <= 0) return;
  CBitmapRes* left = LoadUiBitmap(UiPath("basic_interface\\itemwin_left.bmp"));
  CBitmapRes* right = LoadUiBitmap(UiPath("basic_interface\\itemwin_right.bmp"));
  const int rightX = window.Width() - (right ? right->width : 0);
  for (int i = 0; i < (inner + kEdgeTile - 1) / kEdgeTile; ++i) {
    window.DrawBitmap(0, kListTop + kEdgeTile * i, left, false);
    window.DrawBitmap(rightX, kListTop + kEdgeTile * i, right, false);
  }
  const std::uint32_t chip = ColorChipArgb(2, 2);
  window.FillRect(20, kListTop, (window.Width() - 60) % kShopCell, inner, chip);
  window.FillRect(20, kListTop + kShopCell * (inner / kShopCell), window.Width() - 24, inner % kShopCell,
                  chip);
  if (frame) frame->DrawButtonBar(2, 0, 1);
  const int rightPart = kShopCell * ((window.Width() - kListLeft) / kShopCell) - kShopCell;
  window.FillRect(kListLeft + kShopCell, kListTop, rightPart, kShopCell * rows, chip);
  for (int r = 0; r < rows; ++r) DrawItemSlotBack(window, kListLeft, kListTop + kShopCell * r);
}

void WalkStateRecords(std::int64_t bytes, std::int64_t length,
                      const std::function<bool(std::uint16_t, const std::uint8_t*, std::uint32_t)>& fn) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(bytes));
  if (!data || length <= 0) return;
  const auto total = static_cast<std::size_t>(length);
  std::size_t at = 0;
  while (at + kRecordHead <= total) {
    const auto id = static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
    const std::uint32_t size =
        static_cast<std::uint32_t>(data[at + 2] | data[at + 3] << 8 | data[at + 4] << 16) |
        static_cast<std::uint32_t>(data[at + 5]) << 24;
    if (size > total - at - kRecordHead) return;
    if (!fn(id, data + at + kRecordHead, size)) return;
    at += kRecordHead + size;
  }
}

}  // namespace shopwnd
