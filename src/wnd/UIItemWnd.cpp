#include "wnd/UIItemWnd.h"

#include <algorithm>

#include "core/MsgStringTable.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/SnapMgr.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollBar.h"
#include "ui/UITabControl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIItemDropCntWnd.h"

namespace {

constexpr std::uint16_t kInvReqFavourite = 0x0907;
constexpr int kInvTextTabItems = 1465, kInvTextTabEquipment = 2050, kInvTextTabOthers = 1471;
constexpr int kInvTextTabFavourites = 2051;
constexpr int kInvTabCaptions[UIItemWnd::kTabCount] = {kInvTextTabItems, kInvTextTabEquipment,
                                                       kInvTextTabOthers, kInvTextTabFavourites};
constexpr std::uint32_t kInvFavouriteColour = 0xFFFFDECEu;
constexpr int kInvTextTitle = 106;
constexpr int kInvTextNoDrop = 2052;
constexpr int kInvTextBalloon = 183;
constexpr int kInvTextWrapConfirm = 1226;
constexpr int kInvCheckWidth = 120, kInvCheckHeight = 12;
constexpr int kInvCheckX = 20, kInvCheckFromBottom = 16;
constexpr int kInvDefaultHeight = 120;
// The left edge is covered by the tab strip up to this height.
constexpr int kInvLeftEdgeFromHeight = 120;
constexpr std::uint32_t kInvGuideLine = 0xFFC0C0C0u;
constexpr std::uint32_t kInvGuideMark = 0xFFFFFFFFu;
constexpr int kInvSnapEdgeBottom = 3;
// Window messages to other windows.
constexpr int kInvProcessMsgItem = 75;       // the production process window: an item id text
constexpr int kInvComposeMsgTakeBack = 104;  // the mail compose window: (index, count) back

bool InvTypeOneOf(int type, std::initializer_list<int> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

UIWindow* InvOpenWindow(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->GetWindow(id) : nullptr;
}

}  // namespace

UIItemWnd::UIItemWnd() = default;

// ---- Tabs ----

bool UIItemWnd::TabShows(int tab, int subFilter, const InventoryItem& item) {
  if (item.favoriteTab != 0) return tab == kFavouriteTab;
  const int t = item.type;
  switch (tab) {
    case 0:
      if (subFilter == 0) return t == 0;
      if (subFilter == 2) return t == 1 || t == 2;
      return subFilter == 3 && InvTypeOneOf(t, {0, 1, 2, 18});
    case 1:
      if (subFilter == 0) return InvTypeOneOf(t, {5, 8, 9});
      if (subFilter == 1) return t == 4 || (t >= 11 && t <= 14);
      return subFilter == 3 && InvTypeOneOf(t, {4, 5, 8, 9, 11, 12, 13, 14, 15});
    case 2:
      return subFilter == 4 && InvTypeOneOf(t, {3, 6, 7, 10, 16, 17, 19});
    default:
      return false;
  }
}

void UIItemWnd::Refill() {
  m_items.clear();
  const int filter = m_currentTab >= 0 && m_currentTab < 3 ? m_subFilters[m_currentTab] : 0;
  for (const InventoryItem& item : g_clientState.InventoryList()) {
    if (item.index == 0 || !TabShows(m_currentTab, filter, item)) continue;
    m_items.push_back(item);
  }
  Invalidate();
  UpdateScrollBar();
}

InventoryItem UIItemWnd::ItemAtPoint(int x, int y) const {
  return UIItemBaseWnd::ItemAtPoint(x, y, false);
}

// ---- Creation and layout ----

void UIItemWnd::OnCreate(int width, int height) {
  MakeGripAndScrollBar(kGridTop);
  m_baseButton = AddBaseButton();
  m_minimizeButton = AddMinimizeButton("Ctrl+E", 0);
  m_closeButton = AddCloseButton("Alt+E", 0);
  m_fullHeight = height;
  SetGridFromSize();
  Refill();
  m_tabs = new UITabControl;
  m_tabs->Create(UITabControl::kStyleStacked, kStripWidth, kTabPadding);
  for (int text : kInvTabCaptions) m_tabs->AddTab(GetMessageText(text));
  m_tabs->SetTabColor(kFavouriteTab, kInvFavouriteColour);
  m_tabs->SetSelected(m_currentTab);
  m_tabs->Move(kStripX, kStripY);
  AddChild(m_tabs);
  m_noDrop = new UICheckBox;
  m_noDrop->UIWindow::Create(kInvCheckWidth, kInvCheckHeight);
  m_noDrop->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(),
                       GetMessageText(kInvTextNoDrop));
  // Set before the box has a parent: the state is shown, not reported back as a click.
  m_noDrop->SetCheck(g_clientState.m_bLockItemDropFromItemWnd ? 1 : 0);
  m_noDrop->Move(kInvCheckX, height - kInvCheckFromBottom);
  AddChild(m_noDrop);
  (void)width;
}

void UIItemWnd::ResizeInventory(int width, int height) {
  const int strip = m_tabs ? m_tabs->Height() : 0;
  const int w = SnapWidth(width);
  const int least = strip + kVerticalMargin;
  const int h0 = std::max(std::clamp(height, kMinHeight, kMaxHeight), least);
  const int h = least + (h0 - least) / kCell * kCell;
  if (w != width_ || h != height_) {
    ApplyGridSize(w, h, kGridTop);
    Invalidate();
    if (m_baseButton) m_baseButton->Move(3, 3);
    if (m_minimizeButton) m_minimizeButton->Move(w - 28, 3);
    if (m_closeButton) m_closeButton->Move(w - 14, 3);
  }
  m_fullHeight = height_;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->UpdateSnapRect(this);
  if (m_noDrop) m_noDrop->Move(kInvCheckX, height_ - kInvCheckFromBottom);
}

void UIItemWnd::ToggleMinimized() {
  const int old = height_;
  int next = kTitleBarHeight;
  if (height_ == kTitleBarHeight) {
    next = m_fullHeight;
  } else {
    m_fullHeight = height_;
  }
  Resize(width_, next);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr) {
    mgr->UpdateSnapRect(this);
    mgr->BringToTop(this);
  }
  if (next != old) GetSnapMgr().ResetWindow(this, 0, next - old, kInvSnapEdgeBottom);
}

void UIItemWnd::Restore(WindowInfoRecord* record) {
  m_info = record;
  if (!record) return;
  // A record of another size, or off the screen, takes the window's own place and size.
  if (record->width <= 0 || record->height <= 0 || !record->OnScreen(UiScreenWidth(), UiScreenHeight())) {
    StoreWindowRect(*this, record);
    record->Field(kFieldOrgHeight) = height_;
    record->Field(kFieldCurTab) = 0;
  }
  int full = record->Field(kFieldOrgHeight);
  if (full <= kTitleBarHeight) full = record->height > kTitleBarHeight ? record->height : kInvDefaultHeight;
  SendMsg(this, kWndMsgResize, kResizeDirection, record->width, full);
  m_currentTab = std::clamp(record->Field(kFieldCurTab), 0, kTabCount - 1);
  std::copy(std::begin(kShowAll), std::end(kShowAll), std::begin(m_subFilters));
  if (m_tabs) m_tabs->SetSelected(m_currentTab);
  Invalidate();
  SendMsg(this, kWndMsgReadDataAgain);
  if (record->height != full) SendMsg(this, kWndMsgNotice, kIdMinimize);
  Move(record->x, record->y);
}

void UIItemWnd::StoreInfo() {
  if (!m_info) return;
  StoreWindowRect(*this, m_info);
  m_info->Field(kFieldOrgHeight) = m_fullHeight;
  m_info->Field(kFieldCurTab) = m_currentTab;
  for (int i = 0; i < 3; ++i) m_info->Field(kFieldRadio1 + i) = m_subFilters[i];
}

// ---- Drawing ----

void UIItemWnd::OnDraw() {
  ClearSurface(0xFFFF00FFu);
  DrawTitleBar(true, GetMessageText(kInvTextTitle), 0);
  if (height_ <= kTitleBarHeight) return;
  DrawEdges(height_ > kInvLeftEdgeFromHeight);
  DrawStrips();
  DrawButtonBar(0, 0, 1);
  FillRect(20, kGridTop, 1, height_ - kVerticalMargin, kInvGuideLine);
  FillRect(18, height_ - 21, 2, 1, kInvGuideMark);
  DrawSlots();
  DrawItems(true);
}

// ---- Mouse ----

void UIItemWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) return UIFrameWnd::OnLBtnDown(x, y);
  if (IsReplayPlayingBack()) return;
  const InventoryItem shown = ItemAtPoint(x, y);
  if (shown.index == 0) return;
  BeginDrag(kSourceKind, g_clientState.GetInventoryItemByIndex(shown.index));
}

void UIItemWnd::UseItem(const InventoryItem& item) {
  const int type = item.type;
  const std::int64_t index = item.index;
  if (type >= 0 && type <= 2) {
    gamewnd::SendToMode(kModeUse, index);
  } else if (InvTypeOneOf(type, {4, 5, 8, 9, 11, 12, 13, 14, 15})) {
    const bool equippable = item.location != 0 && item.wearLocation == 0 && item.identified;
    if (equippable || (item.identified && g_clientState.IsPetAccessory(item.GetItemIdNumber())))
      gamewnd::SendToMode(kModeEquip, index, item.location);
  } else if (type == 6) {
    gamewnd::SendToMode(kModeUseCard, index);
  } else if (InvTypeOneOf(type, {10, 16, 17, 19})) {
    if (item.wearLocation == 0) gamewnd::SendToMode(kModeEquipNoPrompt, index, item.location);
  } else if (type == 18) {
    if (g_clientState.m_manner < 0) return;
    const std::string text = gamewnd::FormatText(kInvTextWrapConfirm, "s", {item.GetDisplayName()});
    // The box runs the frame loop: this window may be gone when it returns, so only the copied index
    // is used afterwards.
    if (gamewnd::RunBox(text, kBoxKindYesNo) == kIdYes) gamewnd::SendToMode(kModeUse, index);
  }
}

void UIItemWnd::OnLBtnDblClk(int x, int y) {
  if (y <= kTitleStripBottom) {
    SendMsg(this, kWndMsgNotice, kIdMinimize);
    return;
  }
  const InventoryItem item = ItemAtPoint(x, y);
  if (item.index != 0) UseItem(item);
}

void UIItemWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = ItemAtPoint(x, y);
  if (item.index == 0) return;
  const std::string plain = gamewnd::FormatText(kInvTextBalloon, "sd", {item.GetDisplayName(), item.count});
  ShowItemBalloon(x, y, item, OptionBalloonText(item, plain));
}

void UIItemWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = ItemAtPoint(x, y);
  if (item.index != 0) ShowItemDescription(item);
}

// ---- Drops ----

void UIItemWnd::DropOnTabStrip(int x, int y, const ItemDragObject& drag) {
  const int tab = m_tabs ? m_tabs->HitTest(x, y) : -1;
  if (CGameMode* mode = GameMode()) {
    GameRequest request(kInvReqFavourite);
    request.U16(2, static_cast<std::uint32_t>(drag.index)).U8(4, tab == kFavouriteTab ? 0 : 1);
    mode->SendFixedRequest(request);
  }
  EndDrag();
}

void UIItemWnd::OnDrop(int x, int y, const ItemDragObject* dragObject) {
  if (!dragObject || InvOpenWindow(kExchangeWnd)) return EndDrag();
  const ItemDragObject& drag = *dragObject;
  switch (drag.sourceWindow) {
    case kDragFromInventory: {
      UIWindowMgr* mgr = UIWindowMgr::GetInstance();
      if (m_tabs && mgr && mgr->GetDropTarget() == m_tabs) return DropOnTabStrip(x, y, drag);
      return EndDrag();
    }
    case kDragFromEquipment:
      SendMsg(this, kMsgConfirmDrop);
      return;
    case kDragFromStorage:
    case kDragFromCart:
    case kDragFromMailCompose:
      if (drag.count == 1)
        SendMsg(this, kMsgConfirmDrop);
      else
        AskAmount(UIItemDropCntWnd::kModeIntoInventory);
      return;
    case kDragFromProduction:
      if (UIWindow* process = InvOpenWindow(kMakeTargetProcessWnd))
        process->SendMsg(this, kInvProcessMsgItem, gamewnd::ValueOf(drag.name.c_str()));
      return EndDrag();
    default:
      return EndDrag();
  }
}

void UIItemWnd::ConfirmDrop() {
  CGameMode* mode = GameMode();
  if (!mode) return;
  const ItemDragObject& drag = mode->m_dragObject;
  const std::int32_t held = HeldOfDragged(drag);
  switch (drag.sourceWindow) {
    case kDragFromEquipment:
      gamewnd::SendToMode(kModeUnequip, drag.slotValue);
      break;
    case kDragFromStorage:
      if (held > 0) gamewnd::SendToMode(kModeFromStorage, drag.index, std::min(drag.count, held));
      break;
    case kDragFromCart:
      // Nothing leaves the cart while the vending set-up window is open (its list is the cart's copy),
      // a single item no more than a stack through the amount window.
      if (held > 0 && !InvOpenWindow(kMerchantShopMakeWnd))
        gamewnd::SendToMode(kModeFromCart, drag.index, std::min(drag.count, held));
      break;
    case kDragFromMailCompose:
      if (UIWindow* compose = InvOpenWindow(kTarvoComposeWnd))
        compose->SendMsg(this, kInvComposeMsgTakeBack, drag.index, drag.count);
      break;
    default:
      break;
  }
  EndDrag();
}

// ---- Messages ----

std::int64_t UIItemWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kItemWnd);
        return 0;
      }
      if (v1 == kIdMinimize) {
        ToggleMinimized();
        return 0;
      }
      if (v1 == kIdCheckBox) {
        g_clientState.m_bLockItemDropFromItemWnd = g_clientState.m_bLockItemDropFromItemWnd ? 0 : 1;
        return 0;
      }
      return 0;
    case kWndMsgResize:
      if (v1 == kResizeDirection) ResizeInventory(static_cast<int>(v2), static_cast<int>(v3));
      return 0;
    case kWndMsgTabSelected:
      m_currentTab = static_cast<int>(std::clamp<std::int64_t>(v1, 0, kTabCount - 1));
      Refill();
      return 0;
    case kWndMsgReadDataAgain:
      Refill();
      return 0;
    case kWndMsgInfoRecord:
      if (v1 > 0) Restore(reinterpret_cast<WindowInfoRecord*>(static_cast<std::intptr_t>(v1)));
      return 0;
    case kMsgConfirmDrop:
      ConfirmDrop();
      return 0;
    default:
      return UIItemBaseWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemWnd; };
  RegisterWindowClass(kItemWnd, std::move(cls));
}
