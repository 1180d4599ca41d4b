#include "wnd/UISerachStoreInfoWnd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIRadioBtn.h"
#include "ui/UITextButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/PartyBookingSupport.h"
#include "wnd/UIItemCollectionWnd.h"

namespace {

constexpr int kSsEditChars = 50;
constexpr std::uint32_t kSsPageColour = 0x8E8E8E;
constexpr std::uint32_t kSsHoverColour = 0xEFB700;
constexpr std::uint32_t kSsLabelColour = 0x7F3CFF;
constexpr std::uint32_t kSsOutline = 0xFFFFFF;
constexpr std::uint32_t kSsStatusColour = 0x0000FF;
constexpr std::uint32_t kSsHeaderFill = 0xFFDFFFFEu;
constexpr std::uint32_t kSsFrame = 0xFFC0C0C0u;
constexpr std::uint32_t kSsSelected = 0xFFFBDFCAu;
constexpr int kSsYesAnswer = 172;
constexpr int kSsYesNoBox = 2;
constexpr int kSsShopCursor = 2;
constexpr int kSsFontHeight = 12;
// The columns: icon, shop name, item, amount, price.
constexpr int kSsIconLeft = 6, kSsIconRight = 49;
constexpr int kSsShopLeft = 51, kSsShopRight = 159;
constexpr int kSsItemLeft = 161, kSsItemRight = 329;

bool In(int x, int left, int right) {
  return x >= left && x <= right;
}

// A price edit's text as a number: false unless it is a plain, non-negative decimal number as "%d"
// prints it (no sign, no leading zeros, no blanks) that fits 32 bits.
bool ParsePrice(const std::string& text, std::int64_t& value) {
  value = 0;
  if (text.empty()) return true;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || !end || *end != '\0' || parsed < 0 || parsed > 0x7FFFFFFF) return false;
  char printed[16];
  std::snprintf(printed, sizeof printed, "%d", static_cast<int>(parsed));
  if (text != printed) return false;
  value = parsed;
  return true;
}

CClientState& SearchState() {
  return g_clientState;
}

}  // namespace

void UISerachStoreInfoWnd::OnCreate(int width, int height) {
  DeleteChildren();
  AddBaseButton();
  AddCloseButton("", 0);
  // Escape ends the search as the close button does, so the server hears that it ended.
  defaultCancelId = kIdClose;
  for (int n = 0; n < 2; ++n) {
    auto* radio = new UIRadioBtn;
    radio->UIWindow::Create(40, 12);
    radio->SetText(GetMessageText(n == 0 ? kTextKind0 : kTextKind1));
    radio->Move(n == 0 ? 10 : 50, 40);
    AddChild(radio);
    m_radios[n] = radio;
  }
  m_radios[0]->SendMsg(this, kWndMsgSelect, 1);
  const int editX[4] = {100, 187, 275, 364};
  for (int n = 0; n < 4; ++n) {
    auto* edit = new UIEditCtrl;
    edit->UIWindow::Create(76, 16);
    edit->maxLength = kSsEditChars;
    edit->SetBackColor(232, 232, 232);
    edit->SetBorderColor(192, 192, 192);
    edit->Move(editX[n], 36);
    AddChild(edit);
    m_edits[n] = edit;
  }
  m_edits[1]->hint = GetMessageText(kTextCardHint);
  m_exact = new UICheckBox;
  m_exact->UIWindow::Create(160, 12);
  m_exact->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                      GetMessageText(kTextExact));
  m_exact->Move(100, 60);
  AddChild(m_exact);
  m_find = gamewnd::AddButton(this, "btn_find", kIdFind, width - 45, 56);

  const auto pageButton = [this](int id, int text) {
    auto* button = new UITextButton;
    button->SetText(GetMessageText(text), kSsPageColour, 0, kSsFontHeight);
    button->SetHoverColor(kSsHoverColour);
    button->SetToolTip(GetMessageText(text));
    button->SetId(id);
    AddChild(button);
    return button;
  };
  m_prev = pageButton(kIdPrev, kTextPrev);
  m_prev->Move(width / 2 - GetTextWidth(GetMessageText(kTextPrev), 0, 0, kSsFontHeight) - 20, height - 21);
  m_next = pageButton(kIdNext, kTextNext);
  m_next->Move(width / 2 + 20, height - 21);
  m_page = 1;
  m_selectedRow = -1;
  m_kind = 0;
  RefreshPage();
}

const StoreSearchResult* UISerachStoreInfoWnd::OfferAt(int row) const {
  if (row < 0 || row >= kRowsPerPage || m_page < 1) return nullptr;
  const std::int64_t index = static_cast<std::int64_t>(m_page - 1) * kRowsPerPage + row;
  const auto& results = SearchState().m_storeSearchResults;
  return index < static_cast<std::int64_t>(results.size()) ? &results[static_cast<std::size_t>(index)]
                                                           : nullptr;
}

void UISerachStoreInfoWnd::SetStatus(int text) {
  m_status = GetMessageText(text);
  Invalidate();
}

// ---- Messages ----

std::int64_t UISerachStoreInfoWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdClose: {
          std::vector<std::uint8_t> packet(2, 0);
          booking::Put16(packet, 0, kCloseRequest);
          booking::SendRequest(packet);
          SearchState().m_storeSearchResults.clear();
          for (std::int32_t& v : SearchState().m_storeSearchSelection) v = -1;
          if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kSerachStoreInfoWnd);
          return 0;
        }
        case kIdExact:
          m_exactMatch = v2 != 0;
          return 0;
        case kIdRadio:
          for (int n = 0; n < 2; ++n) {
            if (m_radios[n] == sender) m_kind = n;
          }
          for (int n = 0; n < 2; ++n) m_radios[n]->SendMsg(this, kWndMsgSelect, n == m_kind ? 1 : 0);
          Invalidate();
          return 0;
        case kIdFind:
          Search();
          return 0;
        default:
          return 0;
      }
    case kWndMsgRefresh:
      if (v1 != 0) {
        OnStatus(static_cast<int>(v2));
      } else {
        if (SearchState().m_storeSearchResults.empty() && m_searching) SetStatus(kTextNoResults);
        RefreshPage();
      }
      return 0;
    case kWndMsgTextButton:
      if (v1 == kIdPrev) {
        if (m_page > 1) {
          --m_page;
          m_selectedRow = -1;
          SendMsg(this, kWndMsgRefresh, 0);
        }
      } else if (v1 == kIdNext) {
        m_selectedRow = -1;
        const auto count = static_cast<std::int64_t>(SearchState().m_storeSearchResults.size());
        if (static_cast<std::int64_t>(m_page) * kRowsPerPage < count) {
          ++m_page;
          SendMsg(this, kWndMsgRefresh, 0);
        } else if (SearchState().m_storeSearchFlag != 0) {
          ++m_page;
          std::vector<std::uint8_t> packet(2, 0);
          booking::Put16(packet, 0, kMoreRequest);
          booking::SendRequest(packet);
          RefreshPage();
        }
      }
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UISerachStoreInfoWnd::OnStatus(int code) {
  m_status.clear();
  switch (code) {
    case 0:
      m_page = 1;
      SearchState().m_storeSearchResults.clear();
      SearchState().m_storeSearchFlag = 0;
      SetStatus(kTextServer0);
      break;
    case 1:
      SetStatus(kTextTooMany);
      break;
    case 2:
      SetStatus(kTextServer2);
      break;
    case 3:
      gamewnd::RunBox(GetMessageText(kTextServer3), 0);
      return;
    case 4:
      for (std::int32_t& v : SearchState().m_storeSearchSelection) v = -1;
      gamewnd::RunBox(GetMessageText(kTextServer4), 0);
      return;
    case kCodePageBegins:
      m_page = 1;
      break;
    default:
      break;
  }
  EndSearch();
  RefreshPage();
}

void UISerachStoreInfoWnd::EndSearch() {
  m_searching = false;
  if (m_find) m_find->SetDisabled(false);
}

void UISerachStoreInfoWnd::RefreshPage() {
  const auto count = static_cast<std::int64_t>(SearchState().m_storeSearchResults.size());
  if (m_prev) m_prev->SetActive(m_page != 1);
  if (m_next)
    m_next->SetActive(SearchState().m_storeSearchFlag != 0 ||
                      static_cast<std::int64_t>(m_page) * kRowsPerPage < count);
  Invalidate();
}

// ---- Search ----

void UISerachStoreInfoWnd::Search() {
  m_searching = true;
  m_find->SetDisabled(true);
  const auto refuse = [this](int text) {
    SetStatus(text);
    EndSearch();
    SendMsg(this, kWndMsgRefresh, 0);
  };
  const std::string& itemName = m_edits[0]->GetText();
  if (itemName.empty()) return refuse(kTextNoName);
  const std::vector<std::int32_t> items = FindItemIdsByName(itemName.c_str(), false, !m_exactMatch);
  if (items.empty()) return refuse(kTextItemNotFound);
  std::vector<std::int32_t> cards;
  const std::string& cardName = m_edits[1]->GetText();
  if (!cardName.empty()) {
    cards = FindItemIdsByName(cardName.c_str(), true, !m_exactMatch);
    if (cards.empty()) return refuse(kTextCardNotFound);
  }
  if (items.size() + cards.size() > static_cast<std::size_t>(kMaxIds)) {
    SendMsg(this, kWndMsgRefresh, 1, 1);
    return;
  }
  std::int64_t minimum = 0, maximum = 0;
  const bool minOk = ParsePrice(m_edits[2]->GetText(), minimum);
  const bool maxOk = ParsePrice(m_edits[3]->GetText(), maximum);
  if (!minOk || !maxOk || (!m_edits[3]->GetText().empty() && maximum < minimum)) return refuse(kTextBadPrice);

  const std::size_t length = 15 + 2 * (items.size() + cards.size());
  if (length > static_cast<std::size_t>(kMaxRequestLength)) return;
  std::vector<std::uint8_t> packet(length, 0);
  booking::Put16(packet, 0, kSearchRequest);
  booking::Put16(packet, 2, static_cast<int>(length));
  packet[4] = static_cast<std::uint8_t>(m_kind);
  booking::Put32(packet, 5, static_cast<std::int32_t>(maximum));
  booking::Put32(packet, 9, static_cast<std::int32_t>(minimum));
  packet[13] = static_cast<std::uint8_t>(items.size());
  packet[14] = static_cast<std::uint8_t>(cards.size());
  std::size_t at = 15;
  for (std::int32_t id : items) {
    booking::Put16(packet, at, id);
    at += 2;
  }
  for (std::int32_t id : cards) {
    booking::Put16(packet, at, id);
    at += 2;
  }
  booking::SendRequest(packet);
}

// ---- Mouse ----

int UISerachStoreInfoWnd::RowAt(int x, int y) const {
  if (x < 6 || x > Width() - 11 || y < kListTop + 1 || y > kListTop + kRowHeight * kRowsPerPage - 1)
    return -1;
  return (y - kListTop) / kRowHeight;
}

void UISerachStoreInfoWnd::OnLBtnDown(int x, int y) {
  const int row = RowAt(x, y);
  if (row != m_selectedRow) {
    m_selectedRow = row;
    Invalidate();
  }
  UIFrameWnd::OnLBtnDown(x, y);
}

void UISerachStoreInfoWnd::OnLBtnDblClk(int x, int y) {
  m_selectedRow = RowAt(x, y);
  Invalidate();
  const StoreSearchResult* offer = OfferAt(m_selectedRow);
  if (!offer || !In(x, kSsShopLeft, kSsShopRight)) return;
  // Copied before a box may run: the list may change (or the window close) while it is open.
  const std::uint32_t accountId = offer->accountId;
  const std::uint32_t storeId = offer->storeId;
  const int itemId = offer->item.GetItemIdNumber();
  if (SearchState().m_storeSearchPage != 0) {
    const auto alive = m_life.Watch();
    const int answer = gamewnd::RunBox(GetMessageText(kTextSelectAsk), kSsYesNoBox);
    if (!*alive || answer != kSsYesAnswer) return;
  }
  for (std::int32_t& v : SearchState().m_storeSearchSelection) v = -1;
  std::vector<std::uint8_t> packet(12, 0);
  booking::Put16(packet, 0, kSelectRequest);
  booking::Put32(packet, 2, static_cast<std::int32_t>(accountId));
  booking::Put32(packet, 6, static_cast<std::int32_t>(storeId));
  booking::Put16(packet, 10, itemId);
  booking::SendRequest(packet);
  SearchState().m_storeSearchSelection[2] = static_cast<std::int32_t>(accountId);
}

void UISerachStoreInfoWnd::OnRBtnDown(int x, int y) {
  m_selectedRow = RowAt(x, y);
  Invalidate();
  const StoreSearchResult* offer = OfferAt(m_selectedRow);
  if (!offer || !(In(x, kSsItemLeft, kSsItemRight) || In(x, kSsIconLeft, kSsIconRight))) return;
  const InventoryItem item = offer->item;
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* description = mgr ? mgr->MakeWindow(kItemCollectionWnd) : nullptr)
    description->SendMsg(this, UIItemCollectionWnd::kMsgShowItem, gamewnd::ValueOf(&item), 0);
}

void UISerachStoreInfoWnd::OnMouseMove(int x, int y) {
  UIFrameWnd::OnMouseMove(x, y);
  m_selectedRow = RowAt(x, y);
  const StoreSearchResult* offer = OfferAt(m_selectedRow);
  const bool shop = In(x, kSsShopLeft, kSsShopRight);
  if (offer && (shop || In(x, kSsIconLeft, kSsIconRight) || In(x, kSsItemLeft, kSsItemRight))) {
    if (CMode* mode = g_modeController.GetCurrentMode()) {
      const std::string text = shop ? offer->storeName : offer->item.GetDisplayName();
      const int bx = X() + (x - 40) / 32 * 32 + 40;
      const int by = Y() + (y - 17) / 32 * 32 + 1;
      if (shop) mode->SetCursorType(kSsShopCursor);
      mode->ShowBalloonNotice(text.c_str(), bx, by, CClientState::GetItemNameColor(offer->item), 0);
    }
  }
  Invalidate();
}

// ---- Drawing ----

void UISerachStoreInfoWnd::OnDraw() {
  if (m_find) m_find->SetDisabled(m_edits[0]->GetText().empty());
  for (int n = 1; n < 4; ++n) m_edits[n]->Invalidate();
  std::string title = GetMessageText(kTextTitle);
  if (SearchState().m_storeSearchPage == 1) title = title + "(" + GetMessageText(kTextTitleSuffix) + ")";
  const int top = DrawTitleBar(true, title.c_str(), 0);
  DrawBackground(top, 0, "");
  const int labelX[4] = {5, 98, 185, 273};
  const char* labels[4] = {"Type", "Item", "Card", "Zeny"};
  for (int n = 0; n < 4; ++n)
    PrintTextOutlined(labelX[n], 20, labels[n], 0, kSsLabelColour, kSsOutline, 0, 11);
  PrintText(353, 38, "~");
  const std::string uses = gamewnd::FormatText(kTextUses, "d", {SearchState().m_storeSearchCount});
  PrintTextRightAligned(Width() - 60, 60, uses.c_str());

  const int w = Width() - 10;
  FillRect(5, 80, w, 20, kSsHeaderFill);
  DrawRectOutline(5, 80, w, kRowHeight * kRowsPerPage + 21, kSsFrame);
  DrawRectOutline(50, 80, 110, 21, kSsFrame);
  DrawRectOutline(330, 80, 30, 21, kSsFrame);
  FillRect(5, 100, w, 1, kSsFrame);
  PrintTextCentred(50, 85, GetMessageText(kTextShopHeader), 110);
  PrintTextCentred(160, 85, GetMessageText(kTextItemHeader), 170);
  PrintTextCentred(330, 85, GetMessageText(kTextAmountHeader), 30);
  PrintTextCentred(360, 85, GetMessageText(kTextPriceHeader), 75);
  PrintText(5, Height() - 20, m_status.c_str(), 0, 0, kSsFontHeight, kSsStatusColour);

  const auto count = static_cast<std::int64_t>(SearchState().m_storeSearchResults.size());
  if (static_cast<std::int64_t>(m_page - 1) * kRowsPerPage < count) {
    for (int i = 0; i < kRowsPerPage; ++i) {
      const StoreSearchResult* offer = OfferAt(i);
      if (!offer) break;
      const int y = kListTop + kRowHeight * i;
      if (i == m_selectedRow) FillRect(5, y, w, kRowHeight, kSsSelected);
      DrawRectOutline(50, y, 110, kRowHeight, kSsFrame);
      DrawRectOutline(330, y, 30, kRowHeight, kSsFrame);
      if (i < kRowsPerPage - 1) FillRect(5, y + kRowHeight - 1, w, 1, kSsFrame);
      DrawItemIcon(*this, 13, y, offer->item, true);
      PrintText(55, y + 7, FitTextWithEllipsis(offer->storeName.c_str(), 100).c_str());
      PrintText(165, y + 7, FitTextWithEllipsis(offer->item.GetDisplayName().c_str(), 160).c_str());
      PrintTextCentred(330, y + 7, std::to_string(offer->count).c_str(), 30);
      char digits[40];
      const std::string price =
          std::string(FormatInt64WithCommas(offer->price, digits, sizeof digits)) + " Z";
      PrintTextRightAligned(435, y + 7, price.c_str(), 0, 0, kDefaultFontHeight,
                            MoneyAmountColor(offer->price));
    }
    char page[24];
    std::snprintf(page, sizeof page, " %d ", m_page);
    PrintTextCentred(0, Height() - 20, page, Width());
  }
}

void UISerachStoreInfoWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* {
    auto* window = new UISerachStoreInfoWnd;
    window->Create(kWidth, kHeight);
    return window;
  };
  RegisterWindowClass(kSerachStoreInfoWnd, std::move(cls));
}
