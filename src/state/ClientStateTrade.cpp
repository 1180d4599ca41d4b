// The lists of the exchanges with others: the two sides of a trade, the NPC shop's offer, purchase and
// sell lists, the own vending shop's set-up, mirror and sale lists, another player's shop with the
// items chosen there, and the cash shop's nine tabs.
#include <algorithm>

#include "core/WindowMgrLink.h"
#include "math/Saturating.h"
#include "state/ClientState.h"
#include "state/ItemListOps.h"

namespace {

bool InUse(const InventoryItem& slot) {
  return slot.count != 0;
}

int CountInUse(const InventoryItem (&slots)[kTradeSlotCount]) {
  int n = 0;
  for (const InventoryItem& s : slots)
    if (InUse(s)) ++n;
  return n;
}

InventoryItem TradeSlot(const InventoryItem (&slots)[kTradeSlotCount], int slot) {
  return (slot >= 0 && slot < kTradeSlotCount) ? slots[slot] : InventoryItem();
}

// The first slot not in use takes a copy of the item; nothing when all ten are in use.
void PutInFreeSlot(InventoryItem (&slots)[kTradeSlotCount], const InventoryItem& item) {
  for (InventoryItem& s : slots) {
    if (!InUse(s)) {
      s = item;
      return;
    }
  }
}

void EndOffer(InventoryItem (&slots)[kTradeSlotCount], std::int32_t& money) {
  money = 0;
  for (InventoryItem& s : slots) s.count = 0;
}

// The window of a mirror list kind: 0 vending, 1 buying-store set-up, 2 buying-store sell list.
int MirrorWindow(int kind) {
  switch (kind) {
    case 1:
      return kBuyingStoreMirrorItemWnd;
    case 2:
      return kBuyingStoreMirrorSellListWnd;
    default:
      return kMerchantMirrorItemWnd;
  }
}

bool ValidTab(int tab) {
  return tab >= 0 && tab < kCashShopTabCount;
}

// A sale in the own shop: the first matching entry gives the item its id text and loses the item's
// count, erased at 0 or below. A sale of no entry, or of no items (a count of 0 or below would add to
// the entry), takes nothing and answers false.
template <typename Match>
bool TakeSale(ItemList& list, InventoryItem& item, Match match) {
  const auto it = std::find_if(list.begin(), list.end(), match);
  if (it == list.end() || item.count <= 0) return false;
  item.itemId = it->itemId;
  it->count = SaturatingSub(it->count, item.count);
  if (it->count <= 0) list.erase(it);
  return true;
}

}  // namespace

// ---- Trade ----

void CClientState::AddToMyTradeSlots(const InventoryItem& item) {
  InventoryItem* same = nullptr;
  for (InventoryItem& s : m_myTradeItems) {
    if (InUse(s) && s.index == item.index) {
      same = &s;
      break;
    }
  }
  if (same)
    same->count = SaturatingAdd(same->count, item.count);
  else
    PutInFreeSlot(m_myTradeItems, item);
  ReadWindowAgain(kExchangeWnd);
}

void CClientState::AddPartnerTradeItem(const InventoryItem& item) {
  PutInFreeSlot(m_partnerTradeItems, item);
  ReadWindowAgain(kExchangeWnd);
}

InventoryItem CClientState::GetMyTradeItem(int slot) const {
  return TradeSlot(m_myTradeItems, slot);
}

InventoryItem CClientState::GetPartnerTradeItem(int slot) const {
  return TradeSlot(m_partnerTradeItems, slot);
}

int CClientState::CountMyTradeItems() const {
  return CountInUse(m_myTradeItems);
}

int CClientState::CountPartnerTradeItems() const {
  return CountInUse(m_partnerTradeItems);
}

void CClientState::ClearMyTradeOffer() {
  EndOffer(m_myTradeItems, m_myTradeMoney);
}

void CClientState::ClearPartnerTradeOffer() {
  EndOffer(m_partnerTradeItems, m_partnerTradeMoney);
}

void CClientState::DropMyTradeOffer() {
  EndOffer(m_myTradeItems, m_myTradeMoney);
}

void CClientState::EndMyTradeOffer() {
  EndOffer(m_myTradeItems, m_myTradeMoney);
}

void CClientState::ReturnTradeOffer() {
  for (const InventoryItem& item : m_myTradeItems) {
    if (item.count != 0) AddInventoryItem(item, false);
  }
  m_money = SaturatingAdd(m_money, m_myTradeMoney);
  EndOffer(m_myTradeItems, m_myTradeMoney);
  RedrawWindows();
}

void CClientState::SetMyTradeMoney(std::int32_t amount) {
  m_myTradeMoney = amount;
  ReadWindowAgain(kExchangeWnd);
}

void CClientState::SetPartnerTradeMoney(std::int32_t amount) {
  m_partnerTradeMoney = amount;
  ReadWindowAgain(kExchangeWnd);
}

// ---- NPC shop ----

void CClientState::AddShopOfferItem(const ShopOfferEntry& offer, bool sellList) {
  InventoryItem item;
  if (sellList) {
    item = GetInventoryItemByIndex(offer.index);
    if (item.index == 0) return;
  }
  item.AssignFromShopOffer(offer);
  item.SetItemId(item.GetItemIdNumber());
  m_shopOfferList.push_back(item);
}

void CClientState::AddToShopOfferList(const InventoryItem& item) {
  MergeItemByIndex(m_shopOfferList, item);
}

void CClientState::TakeFromShopOfferList(const InventoryItem& item) {
  TakeItemByIndex(m_shopOfferList, item);
}

InventoryItem CClientState::GetShopOfferItemAt(int n) const {
  return CopyItemAt(m_shopOfferList, n);
}

int CClientState::GetShopOfferItemCount() const {
  return ItemCount(m_shopOfferList);
}

std::int32_t CClientState::GetShopOfferCountByIndex(std::int32_t index) const {
  return CountOfIndex(m_shopOfferList, index);
}

void CClientState::AddToPurchaseList(const InventoryItem& item) {
  MergeItemByIdText(m_purchaseList, item);
}

void CClientState::TakeFromPurchaseList(const InventoryItem& item) {
  TakeItemByIdText(m_purchaseList, item);
}

void CClientState::ClearPurchaseList() {
  m_purchaseList.clear();
}

InventoryItem CClientState::FindPurchaseItemByIdText(const std::string& idText) const {
  for (const InventoryItem& e : m_purchaseList)
    if (e.itemId == idText) return e;
  return InventoryItem();
}

InventoryItem CClientState::GetPurchaseItemAt(int n) const {
  return CopyItemAt(m_purchaseList, n);
}

int CClientState::GetPurchaseItemCount() const {
  return ItemCount(m_purchaseList);
}

std::int32_t CClientState::FindPurchaseItemValue(const std::string& idText) const {
  return CountOfIdText(m_purchaseList, idText);
}

std::int64_t CClientState::GetPurchaseTotal() const {
  return ItemListTotal(m_purchaseList);
}

void CClientState::AddToSellList(const InventoryItem& item) {
  const InventoryItem* owned = FindItemByIndex(m_inventory, item.index);
  if (!owned) return;
  const std::int64_t have = owned->count;
  if (InventoryItem* e = FindItemByIndex(m_shopSellList, item.index)) {
    const std::int64_t sum = static_cast<std::int64_t>(e->count) + item.count;
    if (have >= sum) e->count = static_cast<std::int32_t>(sum);
  } else if (have >= item.count) {
    m_shopSellList.push_back(item);
  }
}

void CClientState::TakeFromSellList(const InventoryItem& item) {
  TakeItemByIndex(m_shopSellList, item);
}

InventoryItem CClientState::FindSellItemByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_shopSellList, index);
}

InventoryItem CClientState::GetShopSellItemAt(int n) const {
  return CopyItemAt(m_shopSellList, n);
}

int CClientState::GetShopSellItemCount() const {
  return ItemCount(m_shopSellList);
}

std::int32_t CClientState::GetSellCountByIndex(std::int32_t index) const {
  return CountOfIndex(m_shopSellList, index);
}

// ---- Own vending shop and buying store ----

bool CClientState::AddShopMakeItem(const InventoryItem& item, bool buyingStore) {
  if (InventoryItem* e = FindItemByIndex(m_shopMakeList, item.index)) {
    if (!buyingStore) {
      e->count = SaturatingAdd(e->count, item.count);
      ReadWindowAgain(kMerchantShopMakeWnd);
    }
    return false;
  }
  m_shopMakeList.push_back(item);
  ReadWindowAgain(buyingStore ? kBuyingStoreMakeWnd : kMerchantShopMakeWnd);
  return true;
}

bool CClientState::RemoveShopMakeItem(const InventoryItem& item, bool buyingStore) {
  const bool found =
      buyingStore ? EraseItemByIndex(m_shopMakeList, item.index) : TakeItemByIndex(m_shopMakeList, item);
  ReadWindowAgain(buyingStore ? kBuyingStoreMakeWnd : kMerchantShopMakeWnd);
  return found;
}

InventoryItem CClientState::FindShopMakeItemByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_shopMakeList, index);
}

InventoryItem CClientState::GetShopMakeItemAt(int n) const {
  return CopyItemAt(m_shopMakeList, n);
}

std::int32_t CClientState::GetShopMakeItemCountByIndex(std::int32_t index) const {
  return CountOfIndex(m_shopMakeList, index);
}

int CClientState::GetShopMakeItemCount() const {
  return ItemCount(m_shopMakeList);
}

void CClientState::SetShopMakeCount(int position, std::int32_t count) {
  if (position < 0 || position >= ItemCount(m_shopMakeList)) return;
  std::next(m_shopMakeList.begin(), position)->count = count;
}

void CClientState::SetShopMakePrice(int position, std::int32_t price) {
  if (position < 0 || position >= ItemCount(m_shopMakeList)) return;
  InventoryItem& e = *std::next(m_shopMakeList.begin(), position);
  e.price = price;
  e.price2 = price;
}

bool CClientState::AddMirrorItem(const InventoryItem& item, int kind) {
  if (InventoryItem* e = FindItemByIndex(m_vendingMirrorList, item.index)) {
    if (kind != 1) {
      e->count = SaturatingAdd(e->count, item.count);
      ReadWindowAgain(MirrorWindow(kind));
    }
    return false;
  }
  m_vendingMirrorList.push_back(item);
  ReadWindowAgain(MirrorWindow(kind));
  return true;
}

bool CClientState::RemoveMirrorItem(const InventoryItem& item, int kind) {
  const bool found = kind == 1 ? EraseItemByIndex(m_vendingMirrorList, item.index)
                               : TakeItemByIndex(m_vendingMirrorList, item);
  ReadWindowAgain(MirrorWindow(kind));
  return found;
}

InventoryItem CClientState::FindMirrorItemByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_vendingMirrorList, index);
}

InventoryItem CClientState::GetMirrorItemAt(int n) const {
  return CopyItemAt(m_vendingMirrorList, n);
}

std::int32_t CClientState::GetMirrorItemCountByIndex(std::int32_t index) const {
  return CountOfIndex(m_vendingMirrorList, index);
}

int CClientState::GetMirrorItemCount() const {
  return ItemCount(m_vendingMirrorList);
}

void CClientState::AddMyVendingItem(const InventoryItem& item) {
  MergeItemByIndex(m_myVendingList, item);
}

bool CClientState::TakeFromMyVendingList(InventoryItem& item) {
  const std::int32_t index = item.index;
  return TakeSale(m_myVendingList, item, [index](const InventoryItem& e) { return e.index == index; });
}

bool CClientState::TakeFromMyVendingListById(InventoryItem& item) {
  const std::int32_t id = item.GetItemIdNumber();
  return TakeSale(m_myVendingList, item, [id](const InventoryItem& e) { return e.GetItemIdNumber() == id; });
}

InventoryItem CClientState::GetMyVendingItemAt(int n) const {
  return CopyItemAt(m_myVendingList, n);
}

int CClientState::GetMyVendingItemCount() const {
  return ItemCount(m_myVendingList);
}

// ---- Another player's vending shop or buying store ----

void CClientState::AddVendingShopItem(const InventoryItem& item) {
  MergeItemByIndex(m_vendingList, item);
}

void CClientState::ClearVendingShopList() {
  m_vendingList.clear();
}

InventoryItem CClientState::GetVendingShopItemAt(int n) const {
  return CopyItemAt(m_vendingList, n);
}

int CClientState::GetVendingShopItemCount() const {
  return ItemCount(m_vendingList);
}

void CClientState::AddVendingPurchaseItem(const InventoryItem& item) {
  MergeItemByIndex(m_vendingPurchaseList, item);
}

void CClientState::TakeFromVendingPurchaseList(const InventoryItem& item) {
  TakeItemByIndex(m_vendingPurchaseList, item);
}

InventoryItem CClientState::FindVendingPurchaseItemByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_vendingPurchaseList, index);
}

InventoryItem CClientState::FindVendingPurchaseItemByIdText(const std::string& idText) const {
  for (const InventoryItem& e : m_vendingPurchaseList)
    if (e.itemId == idText) return e;
  return InventoryItem();
}

InventoryItem CClientState::GetVendingItemAt(int n) const {
  return CopyItemAt(m_vendingPurchaseList, n);
}

int CClientState::GetVendingItemCount() const {
  return ItemCount(m_vendingPurchaseList);
}

std::int32_t CClientState::GetVendingPurchaseCountByIndex(std::int32_t index) const {
  return CountOfIndex(m_vendingPurchaseList, index);
}

std::int32_t CClientState::GetVendingPurchaseCountByIdText(const std::string& idText) const {
  return CountOfIdText(m_vendingPurchaseList, idText);
}

std::int64_t CClientState::GetVendingPurchaseTotal() const {
  return ItemListTotal(m_vendingPurchaseList);
}

void CClientState::ClearVendingPurchaseList() {
  m_vendingPurchaseList.clear();
}

void CClientState::ClearVendingLists() {
  m_vendingPurchaseList.clear();
  m_vendingList.clear();
}

void CClientState::CopyVendingPurchaseList() {
  m_vendingPurchaseCopy = m_vendingPurchaseList;
}

InventoryItem CClientState::FindVendingPurchaseCopyByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_vendingPurchaseCopy, index);
}

// ---- Cash shop ----

void CClientState::AddCashShopItem(int tab, const InventoryItem& item) {
  if (ValidTab(tab)) m_cashShopTabs[tab].push_back(item);
}

void CClientState::ClearCashShopTab(int tab) {
  if (ValidTab(tab)) m_cashShopTabs[tab].clear();
}

void CClientState::ClearCashShopTabs() {
  for (ItemList& tab : m_cashShopTabs) tab.clear();
}

InventoryItem CClientState::GetCashShopItemAt(int tab, int n) const {
  return ValidTab(tab) ? CopyItemAt(m_cashShopTabs[tab], n) : InventoryItem();
}

int CClientState::GetCashShopTabCount(int tab) const {
  return ValidTab(tab) ? ItemCount(m_cashShopTabs[tab]) : 0;
}
