#include "wnd/UIItemDropCntWnd.h"

#include <algorithm>
#include <cstdlib>

#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIItemBaseWnd.h"

namespace {

constexpr int kAmountModeDropCount = 21;  // the game mode's drop of the dragged item with an amount
constexpr int kAmountTextCap = 1704;
constexpr std::uint32_t kAmountCapColour = 0x0000FF;

// How a mode treats the amount typed (a) against what its source holds (available).
enum class AmountRule {
  kNone,           // nothing at all: no target is told
  kGround,         // below 1 or above the dragged count: cancel; else the drop request with a
  kPurchase,       // below 1: cancel; at most 30000, with the notice at the cap
  kCashPurchase,   // below 1: cancel; at most 30000; 100 or more: the notice and nothing bought
  kExact,          // below 1: cancel; a as it is
  kCancelClamp,    // nothing available or below 1: cancel; else at most what is available
  kHeldClamp,      // the source entry must exist (else cancel); below 1: cancel; at most what is held
  kRaiseClamp,     // a source other than the mode's or nothing available: nothing; at least 1, at most
                   // what is available
  kIntoInventory,  // the storage, cart or mail source's count; the cart not while vending is set up
  kCashList,       // below 1: cancel; at most the purchase list's count when it has one
};

struct AmountModeRow {
  int mode;
  AmountRule rule;
  int target;  // the window told with message 38 (-1: none)
  int value1;  // message 38's first value
};
constexpr AmountModeRow kAmountModes[] = {
    {0, AmountRule::kGround, -1, 0},
    {1, AmountRule::kPurchase, kItemPurchaseWnd, 0},
    {2, AmountRule::kCancelClamp, kItemSellWnd, 0},
    {3, AmountRule::kCancelClamp, kItemShopWnd, 0},
    {4, AmountRule::kCancelClamp, kItemShopWnd, 1},
    {5, AmountRule::kHeldClamp, kExchangeWnd, 0},
    {6, AmountRule::kIntoInventory, kItemWnd, 0},
    {7, AmountRule::kRaiseClamp, kItemStoreWnd, 0},
    {8, AmountRule::kRaiseClamp, kMerchantItemWnd, 0},
    {9, AmountRule::kRaiseClamp, kMerchantShopMakeWnd, 0},
    {10, AmountRule::kRaiseClamp, kMerchantMirrorItemWnd, 0},
    {11, AmountRule::kRaiseClamp, kMerchantItemShopWnd, 0},
    {12, AmountRule::kExact, kMerchantItemPurchaseWnd, 0},
    {13, AmountRule::kHeldClamp, kTarvoComposeWnd, 0},
    {15, AmountRule::kCancelClamp, kItemShopWnd2, 1},
    {16, AmountRule::kCancelClamp, kItemSellWnd2, 0},
    {17, AmountRule::kRaiseClamp, kBuyingStoreItemSellWnd, 0},
    {18, AmountRule::kRaiseClamp, kBuyingStoreMirrorSellListWnd, 0},
    {19, AmountRule::kCashPurchase, kZCashWnd, 0},
    {20, AmountRule::kCashList, kZCashWnd, 0},
};

const AmountModeRow* FindAmountModeRow(int mode) {
  for (const AmountModeRow& row : kAmountModes)
    if (row.mode == mode) return &row;
  return nullptr;
}

// What the source list of a mode holds of the dragged entry; false when the mode does not take a drag
// from that source.
bool AmountAvailableForMode(int mode, const ItemDragObject& drag, std::int32_t& available) {
  const CClientState& s = g_clientState;
  const int source = drag.sourceWindow;
  available = 0;
  switch (mode) {
    // Into the sell list: held to what the offer list (the drag's source) has of the index.
    case 2:
    case 16:
      available = s.GetShopOfferCountByIndex(drag.index);
      return true;
    case 3:
    case 20:
      available = s.FindPurchaseItemValue(drag.name);
      return true;
    // Back to the offer list: held to what the sell list (the drag's source) has of the index.
    case 4:
    case 15:
      available = s.GetSellCountByIndex(drag.index);
      return true;
    // Offered or attached from the inventory: the entry must still be the item picked up (an item
    // that left while the amount was asked may have passed its index on).
    case 5:
    case 13:
      if (source != kDragFromInventory) return false;
      available = UIItemBaseWnd::HeldOfDragged(drag);
      return available > 0;
    case 6:
      if (source == kDragFromStorage) available = s.GetStorageItemCountByIndex(drag.index);
      if (source == kDragFromCart) available = s.GetCartItemCountByIndex(drag.index);
      if (source == kDragFromMailCompose) available = drag.count;
      return true;
    case 7:
      if (source == kDragFromCart) available = s.GetCartItemCountByIndex(drag.index);
      if (source == kDragFromInventory && s.HasInventoryIndex(drag.index))
        available = s.GetInventoryItemByIndex(drag.index).count;
      return available > 0;
    case 8:
      if (source == kDragFromInventory && s.HasInventoryIndex(drag.index))
        available = s.GetInventoryItemByIndex(drag.index).count;
      if (source == kDragFromStorage) available = s.GetStorageItemCountByIndex(drag.index);
      return available > 0;
    case 9:
    case 17:
      if (source == (mode == 9 ? kDragFromShopMirror : kDragFromBuyingSell))
        available = s.GetMirrorItemCountByIndex(drag.index);
      return available > 0;
    case 10:
      if (source == kDragFromShopMake) available = s.GetShopMakeItemCountByIndex(drag.index);
      return available > 0;
    case 11:
      if (source == kDragFromVendingBuy) available = s.GetVendingPurchaseCountByIdText(drag.name);
      return available > 0;
    case 18:
      if (source == kDragFromBuyingBuy) available = s.GetVendingPurchaseCountByIndex(drag.index);
      return available > 0;
    default:
      return true;
  }
}

ItemDragObject* AmountCurrentDrag() {
  CGameMode* mode = UIItemBaseWnd::GameMode();
  return mode ? &mode->m_dragObject : nullptr;
}

bool AmountWindowOpen(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr && mgr->GetWindow(id);
}

void AmountCapNotice(std::int32_t cap) {
  gamewnd::ShowChatLine(gamewnd::FormatText(kAmountTextCap, "d", {cap}).c_str(), kAmountCapColour);
}

}  // namespace

std::string UIItemDropCntWnd::DraggedItemName(const ItemDragObject& drag) {
  std::string idText = drag.name;
  if (drag.sourceWindow == kDragFromEquipment) idText = g_clientState.GetEquippedItem(drag.slotValue).itemId;
  if (idText.empty()) return std::string();
  InventoryItem item;
  item.Clear();
  item.itemId = idText;
  item.identified = drag.identified;
  return item.GetDisplayName();
}

void UIItemDropCntWnd::FillFromDrag() {
  const ItemDragObject* drag = AmountCurrentDrag();
  if (UIEditCtrl* field = NumberField()) {
    field->SetText(std::to_string(drag ? drag->count : 0).c_str());
    SetFocusWindow(field);
    field->SelectAll();
  }
  if (UIStaticText* label = PromptLine()) label->SetText(drag ? DraggedItemName(*drag).c_str() : "", 0);
}

UIItemDropCntWnd::~UIItemDropCntWnd() {
  if (!IsShown()) return;
  if (const ItemDragObject* drag = AmountCurrentDrag(); drag && drag->sourceWindow != 0)
    gamewnd::SendToMode(UIItemBaseWnd::kModeEndDrag);
}

void UIItemDropCntWnd::OnCreate(int width, int height) {
  UICntWnd::OnCreate(width, height);
  if (UIEditCtrl* field = NumberField()) field->keepText = true;
  FillFromDrag();
  defaultOkId = kIdOk;
  m_amountMode = kModeGround;
}

void UIItemDropCntWnd::SetShow(bool shown) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (shown) {
    UICntWnd::SetShow(true);
    FillFromDrag();
    Invalidate();
    if (mgr) mgr->UpdateSnapRect(this);
    return;
  }
  // The focus is asked before the window hides, which takes the focus from its field.
  const UIEditCtrl* field = NumberField();
  const bool focused = field && field->HasFocus();
  UICntWnd::SetShow(false);
  if (!mgr) return;
  if (focused)
    if (UIWindow* chat = mgr->GetWindow(kNewChatWnd)) chat->SendMsg(this, kChatMsgTakeFocus);
  mgr->RemoveSnapRect(this);
}

std::int64_t UIItemDropCntWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                       std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      if (v1 != kIdOk) return 0;
      // A confirmation played back from a recording brings its amount and mode.
      if (v2 == kReplayMarker && (IsReplayPlayingBack() || CGameMode::IsReplayPlayback())) {
        if (CGameMode* mode = UIItemBaseWnd::GameMode()) mode->m_amountDropPending = 0;
        Apply(static_cast<std::int32_t>(std::clamp<std::int64_t>(v3, INT32_MIN, INT32_MAX)),
              static_cast<int>(v4));
        return 0;
      }
      const UIEditCtrl* field = NumberField();
      if (!field || field->GetText().empty()) return 0;
      Apply(ParseAmount(field->GetText()), m_amountMode);
      return 0;
    }
    case kMsgSelectMode:
      m_amountMode = static_cast<int>(v1);
      // The cart entry's whole count, selected as the line is when shown: what is typed replaces it.
      if (m_amountMode == kModeCashList)
        if (UIEditCtrl* field = NumberField()) {
          field->SetText(std::to_string(static_cast<std::int32_t>(v2)).c_str());
          field->SelectAll();
        }
      return 0;
    case kWndMsgSetText:
      if (v2) {
        if (UIStaticText* label = PromptLine()) label->SetText(gamewnd::TextOf(v2), 0);
        Invalidate();
      }
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemDropCntWnd::Apply(std::int32_t amount, int mode) {
  RecordReplayWindowEvent(kIdOk, kReplayMarker, amount, mode);
  ItemDragObject* drag = AmountCurrentDrag();
  const AmountModeRow* row = FindAmountModeRow(mode);
  bool tell = false;
  if (drag && row) {
    std::int32_t available = 0;
    const bool taken = AmountAvailableForMode(mode, *drag, available);
    const auto cancel = [] { gamewnd::SendToMode(UIItemBaseWnd::kModeEndDrag); };
    switch (row->rule) {
      case AmountRule::kNone:
        break;
      case AmountRule::kGround:
        if (amount < 1 || amount > drag->count)
          cancel();
        else
          gamewnd::SendToMode(kAmountModeDropCount, amount);
        break;
      case AmountRule::kPurchase:
        if (amount < 1) {
          cancel();
          break;
        }
        drag->count = std::min(amount, kMaxPurchase);
        if (drag->count == kMaxPurchase) AmountCapNotice(kMaxPurchase);
        tell = true;
        break;
      case AmountRule::kCashPurchase:
        if (amount < 1) {
          cancel();
          break;
        }
        drag->count = std::min(amount, kMaxPurchase);
        if (drag->count >= kCashShopLimit)
          AmountCapNotice(kCashShopLimit);
        else
          tell = true;
        break;
      case AmountRule::kExact:
        if (amount < 1) {
          cancel();
          break;
        }
        drag->count = amount;
        tell = true;
        break;
      case AmountRule::kCancelClamp:
        if (available <= 0 || amount < 1) {
          cancel();
          break;
        }
        drag->count = std::min(amount, available);
        tell = true;
        break;
      case AmountRule::kHeldClamp:
      case AmountRule::kIntoInventory:
        if (!taken || amount < 1) {
          cancel();
          break;
        }
        // The cart gives nothing while the vending set-up window is open.
        if (row->rule == AmountRule::kIntoInventory && drag->sourceWindow == kDragFromCart &&
            AmountWindowOpen(kMerchantShopMakeWnd))
          break;
        if (available != 0) drag->count = std::min(amount, available);
        tell = true;
        break;
      case AmountRule::kRaiseClamp:
        if (!taken) break;
        drag->count = std::min(std::max(amount, 1), available);
        tell = true;
        break;
      case AmountRule::kCashList:
        // A count below 1 would reach the shop's list as nothing or as an addition: it cancels.
        if (amount < 1) {
          cancel();
          break;
        }
        if (available > 0) drag->count = std::min(amount, available);
        tell = true;
        break;
    }
  }
  if (tell && row->target >= 0)
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
      if (UIWindow* target = mgr->GetWindow(row->target))
        target->SendMsg(this, UIItemBaseWnd::kMsgConfirmDrop, row->value1);
  gamewnd::SendToMode(UIItemBaseWnd::kModeEndDrag);
  SetShow(false);
}

void UIItemDropCntWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIItemDropCntWnd; };
  RegisterWindowClass(kItemDropCntWnd, std::move(cls));
}
