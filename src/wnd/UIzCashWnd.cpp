#include "wnd/UIzCashWnd.h"

#include <algorithm>
#include <climits>

#include "core/MsgStringTable.h"
#include "core/SetupRegistry.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "platform/api/Registry.h"
#include "res/BitmapRes.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl2.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/UICntWnd.h"
#include "wnd/UIItemDropCntWnd.h"

namespace {

constexpr std::uint16_t kCashReqClose = 0x084A;
constexpr std::uint16_t kCashReqBuy = 0x0848;
constexpr std::size_t kCashEntryBytes = 10;
constexpr int kCashTextSearchLabel = 2071;
constexpr int kCashTextNoResult = 1069;
constexpr int kCashTextShort = 1254;
constexpr int kCashTextTooMuchFree = 1860;
constexpr int kCashTextAskMixed = 1312;
constexpr int kCashTextAsk = 1253;
constexpr int kCashTextFree = 1857, kCashTextOwned = 1858, kCashTextTotal = 3076;
constexpr int kCashTextBonus = 1306, kCashTextBonusUnit = 3023, kCashTextTotalUnit = 3024;
constexpr int kCashTextLabels[3] = {kCashTextBonus, kCashTextBonusUnit, kCashTextTotalUnit};
// The rows' labels: the price, the count and the count's unit.
constexpr int kCashTextPriceLabel = 1854, kCashTextCountLabel = 1855, kCashTextCountUnit = 1856;
constexpr std::uint32_t kCashRed = 0x0000FF;
constexpr std::uint32_t kCashBlack = 0x000000, kCashWhite = 0xFFFFFF;
constexpr int kCashSearchX = 20, kCashSearchLabelY = 26, kCashSearchY = 22;
constexpr int kCashSearchWidth = 64, kCashSearchHeight = 18, kCashSearchMax = 20;
constexpr int kCashFreeX = 358, kCashFreeWidth = 64, kCashFreeHeight = 14, kCashFreeMax = 64;
constexpr int kCashEditGrey = 215;
constexpr int kCashTabX = 4, kCashTabStep = 45;
// The hit area and its columns.
constexpr int kCashHitLeft = 64, kCashHitRight = 620, kCashHitTop = 50;
constexpr int kCashLeftColumnEnd = 251, kCashRightColumnEnd = 443;
constexpr int kCashProductX[2] = {71, 257};
constexpr int kCashCartX = 453;
constexpr int kCashRowsPerColumn = 4;
// A row's name is centred 82 pixels right of the row's left edge, as wide as leaves the icon clear.
constexpr int kCashNameCentre = 82;
constexpr int kCashNameWidth = 2 * (kCashNameCentre - UIItemBaseWnd::kCell - 4);

// The seventeen buttons: tabs 0-8, first, previous, next and last page, buy, empty cart, close, find;
// each bitmap is the base name with the state's suffix (normal, hover, pressed, disabled). The tabs'
// names are code page 949 texts.
struct CashButton {
  const char* base;
  const char* suffix[4];
  bool basic;  // in the basic interface folder
  int id;
  int tip;  // message text of the tooltip; 0: the text below
  const char* tipText;
};
constexpr CashButton kCashButtons[17] = {
    {"\xBD\xC5\xB1\xD4", {"b", "a", "a", "a"}, true, 374, 1846, nullptr},
    {"\xC0\xCE\xB1\xE2", {"b", "a", "a", "a"}, true, 375, 1847, nullptr},
    {"\xC7\xD1\xC1\xA4", {"b", "a", "a", "a"}, true, 376, 1848, nullptr},
    {"\xC0\xD3\xB4\xEB\xC0\xE5\xBA\xF1", {"b", "a", "a", "a"}, true, 377, 1849, nullptr},
    {"\xBF\xB5\xB1\xB8\xC0\xE5\xBA\xF1", {"b", "a", "a", "a"}, true, 378, 1850, nullptr},
    {"\xB9\xF6\xC7\xC1", {"b", "a", "a", "a"}, true, 379, 1851, nullptr},
    {"\xC8\xB8\xBA\xB9", {"b", "a", "a", "a"}, true, 380, 1852, nullptr},
    {"\xB1\xE2\xC5\xB8", {"b", "a", "a", "a"}, true, 381, 1853, nullptr},
    {"\xB0\xCB\xBB\xF6", {"b", "a", "a", "a"}, true, 382, 1095, nullptr},
    {"ZC_FirstPage", {"", "", "", ""}, true, 372, 1844, nullptr},
    {"ZC_PrevPage", {"", "", "", ""}, true, 301, 0, "<="},
    {"ZC_NextPage", {"", "", "", ""}, true, 302, 0, "=>"},
    {"ZC_LastPage", {"", "", "", ""}, true, 373, 1845, nullptr},
    {"btn_buy", {"", "_a", "_b", "_a"}, false, 209, 1842, nullptr},
    {"btn_cancel", {"", "_a", "_b", "_a"}, false, 371, 1843, nullptr},
    {"btn_close", {"", "_a", "_b", "_a"}, false, 186, 1299, nullptr},
    {"btn_find", {"", "_a", "_b", "_a"}, false, 350, 1095, nullptr},
};

std::string CashButtonPath(const CashButton& b, int state) {
  return UiPath(std::string(b.basic ? "basic_interface\\" : "") + b.base + b.suffix[state] + ".bmp");
}

// Only ASCII letters are lowered: the bytes of a double-byte character stay as they are, on both
// sides of the comparison.
std::string CashLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string CashGrouped(std::int64_t value) {
  char buffer[40];
  return FormatInt64WithCommas(value, buffer, sizeof buffer);
}

// A price as the rows show it: " 1,234 P".
std::string CashPriceText(std::int64_t price) {
  return " " + CashGrouped(price) + " P";
}

std::int32_t CashSaturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

UIWindowMgr* CashMgr() {
  return UIWindowMgr::GetInstance();
}

}  // namespace

const char* const UIzCashWnd::kCategoryValue = "CASH_CATEGORY";

std::string UIzCashWnd::CategoryKey() {
  return std::string(kProgramRegistryKey) + "\\Zendrik";
}

int UIzCashWnd::StoredCategory() {
  std::uint32_t value = 0;
  if (!plat::RegGetDword(plat::RegRoot::kLocalMachine, CategoryKey(), kCategoryValue, value)) return 0;
  return std::clamp(static_cast<int>(static_cast<std::int32_t>(value)), 0, kCategories - 1);
}

UIzCashWnd::UIzCashWnd() = default;
UIzCashWnd::~UIzCashWnd() = default;

std::string UIzCashWnd::ButtonBitmap(int id, int state) {
  for (const CashButton& b : kCashButtons)
    if (b.id == id && state >= 0 && state < 4) return CashButtonPath(b, state);
  return std::string();
}

UIBitmapButton* UIzCashWnd::Button(int id) const {
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (kCashButtons[i].id == id) return m_buttons[i];
  return nullptr;
}

// ---- Creation ----

void UIzCashWnd::OnCreate(int width, int height) {
  g_clientState.ClearShopLists();
  g_clientState.ClearPurchaseList();
  m_cartItems.clear();
  m_pageCount = 1;
  m_page = 1;
  g_clientState.ClearCashShopTab(kSearchCategory);
  SendMsg(this, kMsgShowCategory);
  AddCloseButton("Alt+X", 0);
  // Escape closes the shop as the close button does, so the server hears that the session ended.
  defaultCancelId = kIdClose;

  m_searchLabel = new UIStaticText;
  m_searchLabel->UIWindow::Create(1, 12);
  m_searchLabel->SetText(GetMessageText(kCashTextSearchLabel), 1);
  m_searchLabel->SetTextAndFitWidth(GetMessageText(kCashTextSearchLabel));
  m_searchLabel->Move(kCashSearchX, kCashSearchLabelY);
  AddChild(m_searchLabel);
  const int labelWidth = m_searchLabel->Width();
  m_searchEdit = new UIEditCtrl2;
  m_searchEdit->UIWindow::Create(kCashSearchWidth, kCashSearchHeight);
  m_searchEdit->maxLength = kCashSearchMax;
  m_searchEdit->SetBackColor(kCashEditGrey, kCashEditGrey, kCashEditGrey);
  m_searchEdit->Move(kCashSearchX + labelWidth, kCashSearchY);
  AddChild(m_searchEdit);

  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    const CashButton& b = kCashButtons[i];
    auto* button = new UIBitmapButton;
    for (int state = 0; state < 4; ++state) button->SetBitmap(CashButtonPath(b, state).c_str(), state);
    button->SetId(b.id);
    button->SetToolTip(b.tip ? GetMessageText(b.tip) : b.tipText);
    int x = 0, y = 0;
    if (b.id >= kIdFirstTab && b.id < kIdFirstTab + kCategories) {
      x = kCashTabX;
      y = m_listTop + 42 + kCashTabStep * (b.id - kIdFirstTab);
    } else {
      switch (b.id) {
        case kIdFirstPage:
          x = 203, y = height - 55;
          break;
        case kIdPrevPage:
          x = 216, y = height - 55;
          break;
        case kIdNextPage:
          x = 276, y = height - 55;
          break;
        case kIdLastPage:
          x = 290, y = height - 55;
          break;
        case kIdBuy:
          x = width - 150, y = height - 40;
          break;
        case kIdEmptyCart:
          x = width - 100, y = height - 40;
          break;
        case kIdClose:
          x = width - 50, y = height - 40;
          break;
        default:
          x = m_searchEdit->X() + m_searchEdit->Width() + 10, y = kCashSearchY;
          break;
      }
    }
    button->Move(x, y);
    AddChild(button);
    m_buttons[i] = button;
  }

  m_freeCashEdit = new UIEditCtrl2;
  m_freeCashEdit->UIWindow::Create(kCashFreeWidth, kCashFreeHeight);
  m_freeCashEdit->maxLength = kCashFreeMax;
  m_freeCashEdit->SetBackColor(kCashEditGrey, kCashEditGrey, kCashEditGrey);
  m_freeCashEdit->Move(kCashFreeX, height - 38);
  AddChild(m_freeCashEdit);

  m_cartScrollBar = new UIScrollBar;
  m_cartScrollBar->Create(width - kEdgeInset, kGridTop, UIScrollBar::kVertical, m_listTop + 431);
  m_cartScrollBar->SetRange(4, 4, 8);
  m_cartScrollBar->SetPos(0);
  m_cartScrollBar->SetShow(false);
  AddChild(m_cartScrollBar);
  m_cartTop = 0;
}

void UIzCashWnd::StoreInfo() {
  if (!m_infoRecord) return;
  StoreWindowRect(*this, m_infoRecord);
}

// ---- Categories and pages ----

void UIzCashWnd::ShowTabLook(int category, bool selected) {
  if (category < 0 || category >= kCategories) return;
  const CashButton& b = kCashButtons[category];
  if (UIBitmapButton* tab = m_buttons[static_cast<std::size_t>(category)]) {
    tab->SetBitmap(CashButtonPath(b, selected ? 1 : 0).c_str(), 0);
    tab->Invalidate();
  }
}

void UIzCashWnd::SelectCategory(int category) {
  ShowTabLook(m_category, false);
  m_category = std::clamp(category, 0, kCategories - 1);
  ShowTabLook(m_category, true);
  const std::string key = CategoryKey();
  if (plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, key))
    plat::RegSetDword(plat::RegRoot::kLocalMachine, key, kCategoryValue,
                      static_cast<std::uint32_t>(m_category));
  FirstPage();
}

void UIzCashWnd::FirstPage() {
  const int products = g_clientState.GetCashShopTabCount(m_category);
  m_pageCount = std::max(1, (products + kPerPage - 1) / kPerPage);
  m_page = 1;
  ShowCategory();
}

void UIzCashWnd::ShowCategory() {
  m_items.clear();
  const int count = g_clientState.GetCashShopTabCount(m_category);
  for (int n = 0; n < count; ++n) m_items.push_back(g_clientState.GetCashShopItemAt(m_category, n));
  Invalidate();
}

// ---- The cart ----

int UIzCashWnd::MaxCartTop() const {
  const int count = static_cast<int>(m_cartItems.size());
  return count > 3 ? std::min(count - 3, kCartRowsShown) : 0;
}

std::int64_t UIzCashWnd::MoveCartTop(int top) {
  const int old = m_cartTop;
  m_cartTop = std::clamp(top, 0, MaxCartTop());
  if (m_cartScrollBar) m_cartScrollBar->SetPos(m_cartTop);
  Invalidate();
  return m_cartTop - old;
}

void UIzCashWnd::RebuildCart() {
  m_cartItems.clear();
  const int count = g_clientState.GetPurchaseItemCount();
  for (int n = 0; n < count; ++n) m_cartItems.push_back(g_clientState.GetPurchaseItemAt(n));
  m_cartTotal = g_clientState.GetPurchaseTotal();
  Invalidate();
}

void UIzCashWnd::CartShrank() {
  const int count = static_cast<int>(m_cartItems.size());
  if (!m_cartScrollBar) return;
  if (count <= 3) {
    m_cartTop = 0;
    m_cartScrollBar->SetRange(4, 4, 4);
    m_cartScrollBar->SetPos(0);
    m_cartScrollBar->SetShow(false);
  } else {
    m_cartScrollBar->SetRange(4, 4, count + 1);
    m_cartTop = std::min(m_cartTop, MaxCartTop());
    m_cartScrollBar->SetPos(m_cartTop);
  }
  Invalidate();
}

void UIzCashWnd::CartGrew() {
  const int count = static_cast<int>(m_cartItems.size());
  if (!m_cartScrollBar || count < 4) return;
  m_cartScrollBar->SetShow(true);
  m_cartScrollBar->SetRange(4, 4, count + 1);
  m_cartTop = MaxCartTop();
  m_cartScrollBar->SetPos(m_cartTop);
  Invalidate();
}

void UIzCashWnd::EmptyCart() {
  m_cartTotal = 0;
  g_clientState.ClearPurchaseList();
  m_cartItems.clear();
  m_cartTop = 0;
  if (m_cartScrollBar) {
    m_cartScrollBar->SetPos(0);
    m_cartScrollBar->SetShow(false);
  }
  Invalidate();
}

void UIzCashWnd::ConfirmDrop() {
  CGameMode* mode = GameMode();
  if (!mode) return;
  const ItemDragObject& drag = mode->m_dragObject;
  if (drag.sourceWindow == kDragFromPurchaseList) {
    InventoryItem taken;
    taken.Clear();
    taken.itemId = drag.name;
    taken.count = drag.count;
    g_clientState.TakeFromPurchaseList(taken);
    RebuildCart();
    CartShrank();
  } else if (drag.sourceWindow == kDragFromStorage) {
    if (g_clientState.GetPurchaseItemCount() >= kCartMax) return EndDrag();
    InventoryItem item;
    item.Clear();
    item.itemId = drag.name;
    item.count = drag.count;
    item.price = drag.price;
    item.price2 = drag.price2;
    item.type = drag.itemType;
    item.identified = drag.identified;
    item.index = drag.index;
    item.bindType = static_cast<std::int16_t>(m_dragListValue);
    g_clientState.AddToPurchaseList(item);
    RebuildCart();
    CartGrew();
  }
  RebuildCart();
  EndDrag();
}

// ---- Buying and searching ----

std::vector<std::uint8_t> UIzCashWnd::MakePurchaseRequest(std::int32_t freePoints) {
  const int n = g_clientState.GetPurchaseItemCount();
  const std::size_t length = (static_cast<std::size_t>(n) + 1) * kCashEntryBytes;
  if (n <= 0 || length > kMaxRequestBytes) return {};
  GameRequest request(kCashReqBuy, length);
  request.U16(2, static_cast<std::uint32_t>(length)).U16(4, static_cast<std::uint32_t>(n));
  request.U32(6, static_cast<std::uint32_t>(freePoints));
  for (int i = 0; i < n; ++i) {
    const InventoryItem entry = g_clientState.GetPurchaseItemAt(i);
    const std::size_t at = kCashEntryBytes * (static_cast<std::size_t>(i) + 1);
    request.U32(at, static_cast<std::uint32_t>(entry.GetItemIdNumber()))
        .U32(at + 4, static_cast<std::uint32_t>(entry.count))
        .U16(at + 8, static_cast<std::uint16_t>(entry.bindType));
  }
  const std::uint8_t* data = request.Data(length);
  return std::vector<std::uint8_t>(data, data + length);
}

void UIzCashWnd::SendRequest(const std::vector<std::uint8_t>& packet) {
  CGameMode* mode = GameMode();
  if (!mode || packet.size() < 2) return;
  GameRequest request(static_cast<std::uint16_t>(packet[0] | packet[1] << 8), packet.size());
  request.Bytes(0, packet.data(), packet.size());
  mode->SendRequestOfLength(request, static_cast<int>(packet.size()));
}

void UIzCashWnd::Buy() {
  if (m_cartTotal < 1) return;
  const std::int32_t points = UICntWnd::ParseAmount(m_freeCashEdit ? m_freeCashEdit->GetText() : "");
  // Negative points are refused as not enough cash: they would raise what the normal cash must pay.
  if (points < 0 || points > m_freeCash || static_cast<std::int64_t>(points) + m_cashBalance < m_cartTotal) {
    gamewnd::ShowChatLine(GetMessageText(kCashTextShort), kCashRed);
    return;
  }
  if (points > m_cartTotal) {
    gamewnd::ShowChatLine(GetMessageText(kCashTextTooMuchFree), kCashRed);
    return;
  }
  const std::string ask = points > 0
                              ? gamewnd::FormatText(kCashTextAskMixed, "dd", {m_cartTotal - points, points})
                              : gamewnd::FormatText(kCashTextAsk, "d", {m_cartTotal});
  const auto alive = m_life.Watch();
  // The box runs the frame loop: the shop may be closed meanwhile (a second open reply).
  if (gamewnd::RunBox(ask, kBoxKindYesNo) != kIdYes || !*alive) return;
  UIWindowMgr* mgr = CashMgr();
  if (mgr && mgr->IsQueued(this)) return;
  SendRequest(MakePurchaseRequest(points));
}

void UIzCashWnd::Search() {
  if (!m_searchEdit || m_searchEdit->GetText().empty()) return;
  const std::string wanted = CashLower(m_searchEdit->GetText());
  g_clientState.ClearCashShopTab(kSearchCategory);
  std::vector<std::string> listed;
  for (int category = 0; category < kSearchCategory; ++category) {
    const int count = g_clientState.GetCashShopTabCount(category);
    for (int n = 0; n < count; ++n) {
      const InventoryItem item = g_clientState.GetCashShopItemAt(category, n);
      if (CashLower(item.GetDisplayName()).find(wanted) == std::string::npos) continue;
      if (std::find(listed.begin(), listed.end(), item.itemId) != listed.end()) continue;
      listed.push_back(item.itemId);
      g_clientState.AddCashShopItem(kSearchCategory, item);
    }
  }
  if (listed.empty()) {
    const auto alive = m_life.Watch();
    gamewnd::RunBox(GetMessageText(kCashTextNoResult), kBoxKindOk);
    if (!*alive) return;
  }
  if (m_searchEdit) m_searchEdit->SetText("");
  SendMsg(this, kWndMsgNotice, kIdFirstTab + kSearchCategory);
}

// ---- Mouse ----

UIzCashWnd::Hit UIzCashWnd::HitTest(int x, int y) const {
  Hit hit;
  if (x < kCashHitLeft || x > kCashHitRight || y < kCashHitTop || y > m_listTop + 440) return hit;
  const int row = std::clamp((y - m_gridTop) / m_rowPitch, 0, kCashRowsPerColumn - 1);
  if (x <= kCashRightColumnEnd) {
    const int place = (x <= kCashLeftColumnEnd ? 0 : kCashRowsPerColumn) + row;
    const int position = (m_page - 1) * kPerPage + place;
    if (position < 0 || static_cast<std::size_t>(position) >= m_items.size()) return hit;
    hit.kind = Hit::Kind::kProduct;
    hit.position = position;
    hit.place = place;
    return hit;
  }
  const int cartRow = m_cartTop + row;
  if (cartRow >= static_cast<int>(m_cartItems.size())) return hit;
  hit.kind = Hit::Kind::kCartRow;
  hit.position = cartRow;
  return hit;
}

void UIzCashWnd::OnLBtnDown(int x, int y) {
  if (y < kTitleStripBottom) return UIFrameWnd::OnLBtnDown(x, y);
  if (IsReplayPlayingBack()) return;
  const Hit hit = HitTest(x, y);
  CGameMode* mode = GameMode();
  if (!mode) return;
  if (hit.kind == Hit::Kind::kProduct) {
    m_hitIndex = hit.place;
    const InventoryItem product = GetItemAt(hit.position);
    m_dragListValue = product.bindType;
    mode->BeginItemDrag(kDragFromStorage, product, 1, -1);
  } else if (hit.kind == Hit::Kind::kCartRow) {
    m_hitIndex = ~hit.position;
    const InventoryItem entry = *std::next(m_cartItems.begin(), hit.position);
    mode->BeginItemDrag(kDragFromPurchaseList, entry, entry.count, -1);
  }
}

void UIzCashWnd::OnLBtnDblClk(int x, int y) {
  const Hit hit = HitTest(x, y);
  if (hit.kind != Hit::Kind::kCartRow) return;
  g_clientState.TakeFromPurchaseList(*std::next(m_cartItems.begin(), hit.position));
  RebuildCart();
  CartShrank();
}

void UIzCashWnd::OnRBtnDown(int x, int y) {
  const Hit hit = HitTest(x, y);
  if (hit.kind == Hit::Kind::kProduct) ShowItemDescription(GetItemAt(hit.position));
}

void UIzCashWnd::OnWheel(int delta) {
  if (m_cartItems.size() <= 3) return;
  SendMsg(this, delta < 0 ? kWndMsgPageDown : kWndMsgPageUp);
}

bool UIzCashWnd::ListsGood(const ItemDragObject& drag) const {
  return std::any_of(m_items.begin(), m_items.end(), [&drag](const InventoryItem& good) {
    return good.index == drag.index && good.itemId == drag.name;
  });
}

void UIzCashWnd::OnDrop(int x, int, const ItemDragObject* dragObject) {
  if (!dragObject) return EndDrag();
  const bool cartColumn = x > kCashRightColumnEnd;
  if (dragObject->sourceWindow == kDragFromPurchaseList && !cartColumn) {
    if (dragObject->count == 1) {
      SendMsg(this, kMsgConfirmDrop);
      return;
    }
    AskAmount(UIItemDropCntWnd::kModeCashList);
    if (UIWindowMgr* mgr = CashMgr())
      if (UIWindow* amount = mgr->GetWindow(kItemDropCntWnd))
        amount->SendMsg(this, UIItemDropCntWnd::kMsgSelectMode, UIItemDropCntWnd::kModeCashList,
                        dragObject->count);
    return;
  }
  if (dragObject->sourceWindow == kDragFromStorage && cartColumn && ListsGood(*dragObject))
    return AskAmount(UIItemDropCntWnd::kModeCashBuy);
  EndDrag();
}

// ---- Drawing ----

void UIzCashWnd::OnDraw() {
  ClearSurface(ColorChipArgb(2, 2));
  if (CBitmapRes* back = LoadUiBitmap(UiPath("basic_interface\\ZC_BackGround3.bmp")))
    DrawBitmap(0, 0, back, false);
  const int h = height_;
  const std::string pages = std::to_string(m_page) + " / " + std::to_string(m_pageCount);
  PrintTextRightAligned(270, h - 55, pages.c_str(), 0, 0, kDefaultFontHeight, kCashBlack);
  const std::string freeCash = gamewnd::FormatText(kCashTextFree, "s", {CashGrouped(m_freeCash)});
  const std::string owned = gamewnd::FormatText(kCashTextOwned, "s", {CashGrouped(m_cashBalance)});
  const std::string total =
      std::string(GetMessageText(kCashTextTotal)) + "              :      " + CashGrouped(m_cartTotal);
  PrintTextShadowed(74, h - 36, freeCash.c_str(), 0, kCashBlack, kCashWhite);
  PrintTextShadowed(74, h - 17, owned.c_str(), 0, kCashBlack, kCashWhite);
  PrintTextShadowed(260, h - 17, total.c_str(), 0, kCashBlack, kCashWhite);
  PrintText(260, h - 36, GetMessageText(kCashTextLabels[0]), 0, 0, kDefaultFontHeight, kCashBlack);
  PrintText(427, h - 36, GetMessageText(kCashTextLabels[1]), 0, 0, kDefaultFontHeight, kCashBlack);
  PrintText(427, h - 17, GetMessageText(kCashTextLabels[2]), 0, 0, kDefaultFontHeight, kCashBlack);
  // The page's goods in two columns of four, then up to four cart rows: icon and name, then the labelled
  // price (and, in the cart, the labelled count).
  const auto drawHead = [this](int x, int y, const InventoryItem& item) {
    DrawItemSlotBack(*this, x, y);
    DrawItemIcon(*this, x + kIconInset, y + kIconInset, item, true);
    const std::string name = FitTextWithEllipsis(item.GetDisplayName().c_str(), kCashNameWidth);
    const int nameWidth = GetTextWidth(name.c_str());
    PrintText(x + kCashNameCentre - nameWidth / 2, y + 4, name.c_str(), 0, 0, kDefaultFontHeight, kCashBlack);
  };
  const char* priceLabel = GetMessageText(kCashTextPriceLabel);
  for (int place = 0; place < kPerPage; ++place) {
    const int position = (m_page - 1) * kPerPage + place;
    if (position < 0 || static_cast<std::size_t>(position) >= m_items.size()) break;
    const InventoryItem item = GetItemAt(position);
    const int x = kCashProductX[place / kCashRowsPerColumn];
    const int y = m_gridTop + m_rowPitch * (place % kCashRowsPerColumn);
    drawHead(x, y, item);
    PrintText(x + 112, y + 64, priceLabel, 0, 0, kDefaultFontHeight, kCashBlack);
    const std::string price = CashPriceText(item.price);
    PrintTextRightAligned(x + 152, y + 84, price.c_str(), 0, 0, kDefaultFontHeight, kCashBlack);
  }
  int row = 0;
  for (auto it = m_cartItems.begin(); it != m_cartItems.end(); ++it) {
    const int at = static_cast<int>(std::distance(m_cartItems.begin(), it));
    if (at < m_cartTop) continue;
    if (row >= kCartRowsShown) break;
    const int y = m_gridTop + m_rowPitch * row++;
    drawHead(kCashCartX, y, *it);
    PrintText(kCashCartX + 112, y + 24, priceLabel, 0, 0, kDefaultFontHeight, kCashBlack);
    const std::string price = CashPriceText(it->price);
    PrintText(kCashCartX + 97, y + 42, price.c_str(), 0, 0, kDefaultFontHeight, kCashBlack);
    PrintText(kCashCartX + 112, y + 66, GetMessageText(kCashTextCountLabel), 0, 0, kDefaultFontHeight,
              kCashBlack);
    const std::string count = " " + std::to_string(it->count) + " " + GetMessageText(kCashTextCountUnit);
    PrintTextRightAligned(kCashCartX + 137, y + 84, count.c_str(), 0, 0, kDefaultFontHeight, kCashBlack);
  }
}

// ---- Messages ----

std::int64_t UIzCashWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                 std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      const int id = static_cast<int>(v1);
      if (id >= kIdFirstTab && id < kIdFirstTab + kCategories) {
        SelectCategory(id - kIdFirstTab);
        return 0;
      }
      switch (id) {
        case kIdClose:
          SendRequest({static_cast<std::uint8_t>(kCashReqClose & 0xFF),
                       static_cast<std::uint8_t>(kCashReqClose >> 8)});
          if (UIWindowMgr* mgr = CashMgr()) mgr->DeleteWindow(kZCashWnd);
          return 0;
        case kIdBuy:
          Buy();
          return 0;
        case kIdPrevPage:
          m_page = std::max(1, m_page - 1);
          Invalidate();
          return 0;
        case kIdNextPage:
          m_page = std::min(m_pageCount, m_page + 1);
          Invalidate();
          return 0;
        case kIdFirstPage:
          m_page = 1;
          Invalidate();
          return 0;
        case kIdLastPage:
          m_page = m_pageCount;
          Invalidate();
          return 0;
        case kIdFind:
          Search();
          return 0;
        case kIdEmptyCart:
          EmptyCart();
          return 0;
        default:
          return 0;
      }
    }
    case kWndMsgScrollRows:
      if (m_cartItems.size() < 4) return 0;
      return MoveCartTop(m_cartTop + (v1 < 0 ? -1 : v1 > 0 ? 1 : 0));
    case kWndMsgPageUp:
      return MoveCartTop(m_cartTop - 1);
    case kWndMsgPageDown:
      return MoveCartTop(m_cartTop + 1);
    case kWndMsgInfoRecord: {
      if (v1 <= 0) return 0;
      m_infoRecord = reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1));
      WindowInfoRecord& r = *m_infoRecord;
      if (r.width <= 0 || r.height <= 0 || !r.OnScreen(UiScreenWidth(), UiScreenHeight())) {
        r.x = 0;
        r.y = 30;
        r.width = kWidth;
        r.height = 508;
      }
      Move(r.x, r.y);
      return 0;
    }
    case kMsgConfirmDrop:
      ConfirmDrop();
      return 0;
    case kMsgShowCategory:
      ShowCategory();
      return 0;
    case kMsgOpen:
      m_category = StoredCategory();
      for (int category = 0; category < kCategories; ++category)
        ShowTabLook(category, category == m_category);
      m_cashBalance = CashSaturated(v1);
      m_freeCash = CashSaturated(v2);
      FirstPage();
      return 0;
    case kMsgFirstPage:
      FirstPage();
      return 0;
    case kMsgBalances:
      m_cashBalance = CashSaturated(v1);
      m_freeCash = CashSaturated(v2);
      if (m_freeCashEdit) m_freeCashEdit->SetText("0");
      EmptyCart();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIzCashWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIzCashWnd; };
  RegisterWindowClass(kZCashWnd, std::move(cls));
}
