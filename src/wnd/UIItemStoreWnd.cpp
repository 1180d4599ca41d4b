#include "wnd/UIItemStoreWnd.h"

#include <algorithm>
#include <cstdio>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/GroupCWindowsLink.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/ReplayRecords.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIResizer.h"
#include "ui/UIScrollBar.h"
#include "ui/UIStaticText.h"
#include "ui/UITab.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/UiText.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"
#include "wnd/UIItemStoreFindWnd.h"

namespace {

constexpr int kStoreTextTitle = 169;
constexpr int kStoreTextOptionBalloon = 2600;
constexpr int kStoreTextHeight = 12;
constexpr int kStoreNameWidth = 180;
constexpr int kStoreTabWidth = 20, kStoreTabHeight = 209;
constexpr int kStoreScrollTop = 14;
constexpr int kStoreHeightPercent = 70;
constexpr int kStoreCheckX = 45, kStoreCheckStep = 30, kStoreCheckSize = 15;
constexpr int kStoreCheckFromBottom = 52;
constexpr int kStoreCheckFromBottomResized = 55;
constexpr int kStoreCountTextX = 12, kStoreCountTextFromBottom = 20;
constexpr std::size_t kStoreCountTextBytes = 2047;

UIWindowMgr* StoreMgr() {
  return UIWindowMgr::GetInstance();
}

}  // namespace

UIItemStoreWnd::UIItemStoreWnd() = default;

UIItemStoreWnd::~UIItemStoreWnd() = default;

// ---- Shared rules of the storage windows ----

bool UIItemStoreWnd::InCategory(int category, int type, const int subFilters[5]) {
  switch (category) {
    case 0:
      switch (subFilters[0]) {
        case 0:
          return type == 0;
        case 2:
          return type == 1 || type == 2;
        case 3:
          return type >= 0 && type <= 2;
        default:
          return false;
      }
    case 1:
      return type == 18;
    case 2:
      return (subFilters[2] == 1 || subFilters[2] == 3) && (type == 4 || (type >= 11 && type <= 14));
    case 3:
      if (subFilters[3] == 0) return type == 5 || type == 8 || type == 9;
      if (subFilters[3] == 3) return type == 5 || type == 8 || type == 9 || type == 15;
      return false;
    case 4:
      return subFilters[4] == 4 && (type == 10 || type == 16 || type == 17 || type == 19);
    case 5:
      return type == 6;
    case 6:
      return type == 3 || type == 7;
    default:
      return false;
  }
}

void UIItemStoreWnd::SortByName(UIWindow* owner, std::list<InventoryItem>& items) {
  for (InventoryItem& item : items) item.SetExtraText(ComposeItemNameRuns(owner, item, false, true).text);
  // std::list::sort is a stable merge sort.
  items.sort(InventoryItem::NameLess);
}

bool UIItemStoreWnd::KeepMatching(UIWindow* owner, std::list<InventoryItem>& items, const std::string& text) {
  const bool had = !items.empty();
  for (InventoryItem& item : items) item.SetExtraText(ComposeItemNameRuns(owner, item, false, true).text);
  items.remove_if([&text](const InventoryItem& item) { return item.name.find(text) == std::string::npos; });
  return had;
}

void UIItemStoreWnd::DropIntoStorage(UIWindow* target, const ItemDragObject* dragObject) {
  UIWindowMgr* mgr = StoreMgr();
  if (!dragObject || (mgr && mgr->GetWindow(kExchangeWnd))) return EndDrag();
  const int source = dragObject->sourceWindow;
  if (source != kDragFromInventory && source != kDragFromCart) return EndDrag();
  // The game mode refuses the pet egg in use (it ends the drag and says so).
  if (CGameMode* mode = GameMode(); mode && mode->RefuseHeldItemDrop()) return;
  if (dragObject->count == 1)
    target->SendMsg(target, kMsgConfirmDrop);
  else
    AskAmount(kAmountMode);
}

void UIItemStoreWnd::ConfirmMoveIntoStorage() {
  if (CGameMode* mode = GameMode()) {
    const ItemDragObject& drag = mode->m_dragObject;
    const std::int32_t count = std::min(drag.count, HeldOfDragged(drag));
    if (count > 0 && drag.sourceWindow == kDragFromInventory)
      gamewnd::SendToMode(kModeFromInventory, drag.index, count);
    else if (count > 0 && drag.sourceWindow == kDragFromCart)
      gamewnd::SendToMode(kModeFromCart, drag.index, count);
  }
  EndDrag();
}

std::string UIItemStoreWnd::BalloonText(const InventoryItem& item) {
  if (item.identified && item.optionCount > 0)
    return gamewnd::FormatText(kStoreTextOptionBalloon, "sd", {item.GetDisplayName(), item.optionCount});
  return item.GetDisplayName();
}

void UIItemStoreWnd::ShowStorageTitle(const std::string& title) {
  UIWindowMgr* mgr = StoreMgr();
  auto* storage = dynamic_cast<UIItemStoreWnd*>(mgr ? mgr->GetWindow(kItemStoreWnd) : nullptr);
  if (storage && storage->m_title) storage->m_title->SetTextWithEllipsis(title.c_str());
}

// ---- Creation and layout ----

void UIItemStoreWnd::OnCreate(int width, int height) {
  m_title = new UIStaticText;
  m_title->UIWindow::Create(70, 15);
  m_title->Move(16, 2);
  m_title->SetText(GetMessageText(kStoreTextTitle));
  AddChild(m_title);
  MakeGripAndScrollBar(kStoreScrollTop);
  m_resizer->SetDirection(UIResizer::kBottom);
  m_scrollBar->SetLength(height - 69);
  m_tab = new UITab;
  m_tab->UIWindow::Create(kStoreTabWidth, kStoreTabHeight);
  m_tab->Move(0, kGridTop);
  m_tab->SetTabs(kCategoryCount, UiPath("basic_interface\\tab_itm_ex_%02d.bmp").c_str());
  AddChild(m_tab);
  m_search = new UIEditCtrl;
  m_search->UIWindow::Create(65, 16);
  m_search->Move(width - 225, height - 23);
  m_search->SetBackColor(202, 202, 202);
  m_search->maxLength = kSearchMaxLength;
  AddChild(m_search);
  m_closeButton = gamewnd::AddButton(this, "btn_close", kIdClose, width - 61, height - 24);
  // Escape asks the server to close the storage, as the close button does: the window goes when it
  // answers, never while the storage stays open there.
  defaultCancelId = kIdClose;
  m_sortButton = gamewnd::AddButton(this, "btn_sort", kIdSort, width - 105, height - 24);
  m_findButton = gamewnd::AddButton(this, "btn_find", kIdFind, width - 151, height - 24);
  m_backButton = gamewnd::AddButton(this, "btn_back", kIdBack, width - 105, height + 76);
  for (int k = 0; k < kCategoryCount; ++k) {
    auto* box = new UICheckBox;
    box->UIWindow::Create(kStoreCheckSize, kStoreCheckSize);
    box->SetBitmaps(UiPath("basic_interface\\grp_online.bmp").c_str(),
                    UiPath("basic_interface\\grp_offline.bmp").c_str(), "");
    box->SetId(kIdFirstCategory + k);
    box->SetToolTip(GetMessageText(kTitleTextFirstCategory + k));
    box->Move(kStoreCheckX + kStoreCheckStep * k, height - kStoreCheckFromBottom);
    AddChild(box);
    m_checks[k] = box;
  }
  defaultOkId = kIdFind;
  m_countText.clear();
  m_columns = 1;
  m_visibleRows = std::max((height - kStoreRowMargin) / kCell, 0);
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIItemStoreWnd::PlaceSortButtons() {
  // While sorted the back button stands where the sort button was.
  UIBitmapButton* shown = m_sorted ? m_backButton : m_sortButton;
  UIBitmapButton* hidden = m_sorted ? m_sortButton : m_backButton;
  if (shown) shown->Move(width_ - 105, height_ - 24);
  if (hidden) hidden->Move(width_ - 105, height_ + 76);
}

void UIItemStoreWnd::PlaceControls() {
  const int w = width_, h = height_;
  if (m_resizer) m_resizer->Move(w - kEdgeInset, h - kEdgeInset);
  if (m_closeButton) m_closeButton->Move(w - 61, h - 24);
  PlaceSortButtons();
  if (m_findButton) m_findButton->Move(w - 151, h - 24);
  for (int k = 0; k < kCategoryCount; ++k)
    if (m_checks[k]) m_checks[k]->Move(kStoreCheckX + kStoreCheckStep * k, h - kStoreCheckFromBottomResized);
  if (m_scrollBar) {
    m_scrollBar->Move(w - kEdgeInset, kStoreScrollTop);
    m_scrollBar->SetLength(h - kStoreRowMargin);
  }
  if (m_search) m_search->Move(w - 225, h - 23);
}

void UIItemStoreWnd::ResizeStorage(int width, int height) {
  const int w = std::clamp(width, kStoreMinWidth, kStoreMaxWidth);
  const int most = static_cast<int>(static_cast<long long>(UiScreenHeight()) * kStoreHeightPercent / 100);
  const int h0 = std::max(std::min(height, most), kStoreBaseHeight);
  const int h = kStoreBaseHeight + (h0 - kStoreBaseHeight) / kCell * kCell;
  if (w != width_ || h != height_) {
    Resize(w, h);
    m_visibleRows = std::max((h - kStoreRowMargin) / kCell, 0);
    m_columns = 1;
    PlaceControls();
    UpdateScrollBar();
  }
  if (UIWindowMgr* mgr = StoreMgr()) mgr->UpdateSnapRect(this);
}

void UIItemStoreWnd::Restore(WindowInfoRecord* record) {
  m_info = record;
  if (!record) return;
  if (record->width <= 0 || record->height <= 0 || !record->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    StoreWindowRect(*this, record);
    record->Field(kFieldSubWnd) = 0;
  }
  Move(record->x, record->y);
  SendMsg(this, kWndMsgResize, UIResizer::kBottom, record->width, record->height);
  std::copy(std::begin(kShowAll), std::end(kShowAll), std::begin(m_subFilters));
  m_subWndMask = record->Field(kFieldSubWnd) & ((1 << kCategoryCount) - 1);
  const std::int32_t mask = m_subWndMask;
  for (int k = 0; k < kCategoryCount; ++k) {
    if (!(mask & (1 << k)) || !m_checks[k]) continue;
    // Ticking the box reopens the category window.
    m_checks[k]->SetCheck(1);
  }
  Invalidate();
  SendMsg(this, kWndMsgReadDataAgain);
}

void UIItemStoreWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
  m_info->Field(kFieldSubWnd) = m_subWndMask;
}

// ---- The list ----

void UIItemStoreWnd::Refill() {
  m_items.clear();
  for (const InventoryItem& item : g_clientState.StorageList()) {
    if (item.index == 0 || !InCategory(m_currentCategory, item.type, m_subFilters)) continue;
    m_items.push_back(item);
  }
  if (m_sorted) SortByName(this, m_items);
  Invalidate();
  UpdateScrollBar();
}

void UIItemStoreWnd::Sort() {
  SortByName(this, m_items);
  Invalidate();
  UpdateScrollBar();
  m_sorted = true;
  PlaceSortButtons();
  if (UIWindowMgr* mgr = StoreMgr()) {
    for (int id = kFirstItemStoreSubWnd; id <= kLastItemStoreSubWnd; ++id)
      if (UIWindow* sub = mgr->GetWindow(id)) sub->SendMsg(this, kIdSort);
    if (UIWindow* find = mgr->GetWindow(kItemStoreFindWnd)) find->SendMsg(this, kIdSort);
  }
}

void UIItemStoreWnd::Back() {
  m_sorted = false;
  PlaceSortButtons();
  SendMsg(this, kWndMsgReadDataAgain);
  if (UIWindowMgr* mgr = StoreMgr())
    for (int id = kFirstItemStoreSubWnd; id <= kLastItemStoreSubWnd; ++id)
      if (UIWindow* sub = mgr->GetWindow(id)) sub->SendMsg(this, kIdBack);
}

void UIItemStoreWnd::Find() {
  if (!m_search || m_search->GetText().empty()) return;
  const std::string text = m_search->GetText();
  UIWindowMgr* mgr = StoreMgr();
  auto* find = dynamic_cast<UIItemStoreFindWnd*>(mgr ? mgr->MakeWindow(kItemStoreFindWnd) : nullptr);
  if (find) {
    find->SetSearchText(text);
    find->SendMsg(this, kWndMsgReadDataAgain, kIdFind);
    find->SendMsg(this, kMsgSearchText);
  }
  m_search->SetText("");
}

// ---- Category windows ----

void UIItemStoreWnd::RebuildMask() {
  UIWindowMgr* mgr = StoreMgr();
  m_subWndMask = 0;
  for (int k = 0; k < kCategoryCount; ++k)
    if (mgr && mgr->GetWindow(kFirstItemStoreSubWnd + k)) m_subWndMask |= 1 << k;
}

void UIItemStoreWnd::ToggleCategory(int category, bool ticked) {
  UIWindowMgr* mgr = StoreMgr();
  if (!mgr) return;
  if (ticked) {
    if (mgr->MakeWindow(kFirstItemStoreSubWnd + category)) m_subWndMask |= 1 << category;
  } else {
    mgr->DeleteWindow(kFirstItemStoreSubWnd + category);
    RebuildMask();
  }
}

void UIItemStoreWnd::CategoryWindowClosed(int category) {
  if (category < 0 || category >= kCategoryCount) return;
  if (m_checks[category]) m_checks[category]->SetStateAndRedraw(0);
  if (!m_closingChildren) m_subWndMask &= ~(1 << category);
}

void UIItemStoreWnd::CloseChildWindows() {
  UIWindowMgr* mgr = StoreMgr();
  if (!mgr) return;
  m_closingChildren = true;
  for (int id = kFirstItemStoreSubWnd; id <= kLastItemStoreSubWnd; ++id) mgr->DeleteWindow(id);
  mgr->DeleteWindow(kItemStoreFindWnd);
  m_closingChildren = false;
}

// ---- Drawing ----

void UIItemStoreWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  DrawTitleBar(false, "", 0);
  if (height_ <= kTitleBarHeight) return;
  DrawEdges(true);
  DrawStrips();
  DrawButtonBar(3, 0, 1);
  const int rows = std::max((height_ - kStoreRowMargin) / kCell, 0);
  for (int r = 0; r < rows; ++r) DrawItemSlotBack(*this, kGridLeft, kGridTop + kCell * r);
  const int fillWidth = kCell * ((width_ - kGridLeft) / kCell) - kCell;
  if (fillWidth > 0 && rows > 0)
    FillRect(kGridLeft + kCell, kGridTop, fillWidth, kCell * rows, ColorChipArgb(2, 2));
  ForEachCell([&](int, int cell, const InventoryItem& item) {
    const int top = kGridTop + kCell * cell;
    DrawItemIconCount(*this, kGridLeft + kIconInset, top + kIconInset, item, false, true);
    // The name colour is ARGB; the text routines take GDI colours.
    DrawItemNameLines(*this, kGridLeft + kCell + 8, top + 12, item,
                      SwapRedBlue(CClientState::GetItemNameColor(item) & 0xFFFFFFu), kStoreNameWidth, true);
  });
  if (!m_countText.empty())
    PrintText(kStoreCountTextX, height_ - kStoreCountTextFromBottom, m_countText.c_str(), 0, 0,
              kStoreTextHeight, 0x000000);
}

// ---- Mouse ----

void UIItemStoreWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) return UIFrameWnd::OnLBtnDown(x, y);
  const InventoryItem shown = GetItemAtPoint(x, y);
  if (shown.index == 0) return;
  BeginDrag(kSourceKind, g_clientState.FindStorageItemByIndex(shown.index));
}

void UIItemStoreWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemBalloon(x, y, item, BalloonText(item));
}

void UIItemStoreWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

void UIItemStoreWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  DropIntoStorage(this, dragObject);
}

// ---- Replay ----

void UIItemStoreWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  AppendBytes(out, MakeReplayRecord(kRecordBegin, nullptr, 0));
  AppendBytes(out, MakeReplayRecord(kRecordRefill, nullptr, 0));
}

void UIItemStoreWnd::ReplayState(const std::uint8_t* data, std::size_t length) {
  if (!data) return;
  bool refill = false;
  WalkReplayRecords(data, length, kRecordBegin, kRecordRefill,
                    [&refill](std::uint16_t id, const std::uint8_t*, std::uint32_t) {
                      if (id == kRecordRefill) refill = true;
                    });
  if (refill) SendMsg(this, kWndMsgReadDataAgain);
}

// ---- Messages ----

std::int64_t UIItemStoreWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                     std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 >= kIdFirstCategory && v1 < kIdFirstCategory + kCategoryCount) {
        ToggleCategory(static_cast<int>(v1 - kIdFirstCategory), v2 != 0);
      } else if (v1 == kIdClose) {
        CloseChildWindows();
        if (m_closeSent) return 0;  // once: the window waits for the server's answer
        m_closeSent = true;
        gamewnd::SendToMode(kModeClose);
      } else if (v1 == kIdBack) {
        Back();
      } else if (v1 == kIdSort) {
        Sort();
      } else if (v1 == kIdFind) {
        Find();
      }
      return 0;
    case kWndMsgResize:
      if (v1 == UIResizer::kBottom) ResizeStorage(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgTabSelected:
      m_currentCategory = static_cast<int>(std::clamp<std::int64_t>(v1, 0, kCategoryCount - 1));
      Invalidate();
      return SendMsg(this, kWndMsgReadDataAgain);
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord:
      if (v1 > 0) Restore(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kMsgConfirmDrop:
      ConfirmMoveIntoStorage();
      return 0;
    case kMsgCount: {
      char text[64];
      std::snprintf(text, sizeof text, "%d/%d",
                    static_cast<int>(std::clamp<std::int64_t>(v1, INT32_MIN, INT32_MAX)),
                    static_cast<int>(std::clamp<std::int64_t>(v2, INT32_MIN, INT32_MAX)));
      m_countText = gamewnd::CutText(text, kStoreCountTextBytes);
      Invalidate();
      return 0;
    }
    case kWndMsgStateRecords:
      if (v2 > 0)
        ReplayState(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)),
                    static_cast<std::size_t>(v2));
      return 0;
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemStoreWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemStoreWnd; };
  // However the storage closes, its category and search windows close with it.
  cls.beforeClose = [](UIWindow* window, int) {
    if (auto* storage = dynamic_cast<UIItemStoreWnd*>(window)) storage->CloseChildWindows();
  };
  RegisterWindowClass(kItemStoreWnd, std::move(cls));
}
