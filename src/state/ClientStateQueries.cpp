// Queries and small edits over the client state's lists: the social lists, the item lists and the
// list of items that can be sold to another player's buying store.
#include <algorithm>

#include "core/WindowMgrLink.h"
#include "state/ClientState.h"
#include "state/ItemListOps.h"

namespace {

constexpr int kCashSearchTab = 8;  // the cash shop's search results
constexpr std::int32_t kNotWanted = -1;

void Mark(ItemList& list, std::int32_t index) {
  InventoryItem* e = FindItemByIndex(list, index);
  if (!e) return;
  e->damaged = 1;
  WindowMgrLink().RefreshItemWindows();
}

}  // namespace

bool CClientState::IsIgnoredSpeaker(std::int32_t accountId) const {
  return std::find(m_ignoredSpeakers.begin(), m_ignoredSpeakers.end(), accountId) != m_ignoredSpeakers.end();
}

bool CClientState::IsWhisperBlocked(const std::string& name) const {
  return std::find(m_whisperBlockList.begin(), m_whisperBlockList.end(), name) != m_whisperBlockList.end();
}

bool CClientState::HasInventoryIndex(std::int32_t index) const {
  return FindItemByIndex(m_inventory, index) != nullptr;
}

bool CClientState::IsInShopOfferList(std::int32_t index) const {
  return FindItemByIndex(m_shopOfferList, index) != nullptr;
}

bool CClientState::IsInMyTrade(std::int32_t index) const {
  return std::any_of(std::begin(m_myTradeItems), std::end(m_myTradeItems),
                     [index](const InventoryItem& s) { return s.count > 0 && s.index == index; });
}

bool CClientState::IsMyTradeFull() const {
  return CountMyTradeItems() == kTradeSlotCount;
}

bool CClientState::IsEquippedIndex(std::int32_t index) const {
  if (index != 0 && index == m_equippedAmmoIndex) return true;
  return std::any_of(std::begin(m_equipSlots), std::end(m_equipSlots),
                     [index](const InventoryItem& s) { return s.count == 1 && s.index == index; });
}

bool CClientState::HasCashListItem(std::int32_t itemId) const {
  const ItemList& results = m_cashShopTabs[kCashSearchTab];
  return std::any_of(results.begin(), results.end(),
                     [itemId](const InventoryItem& e) { return e.GetItemIdNumber() == itemId; });
}

bool CClientState::IsSellListValid() const {
  return std::all_of(m_shopSellList.begin(), m_shopSellList.end(), [this](const InventoryItem& sold) {
    const InventoryItem* owned = FindItemByIndex(m_inventory, sold.index);
    return owned && owned->count >= sold.count;
  });
}

bool CClientState::AreMiscListsEmpty() const {
  return std::all_of(std::begin(m_cashShopTabs), std::end(m_cashShopTabs),
                     [](const ItemList& tab) { return tab.empty(); });
}

void CClientState::MarkInventoryItem(std::int32_t index) {
  Mark(m_inventory, index);
}

void CClientState::MarkCartItem(std::int32_t index) {
  Mark(m_cart, index);
}

void CClientState::MarkStorageItem(std::int32_t index) {
  Mark(m_storage, index);
}

void CClientState::BuildBuyingStoreSellList() {
  m_vendingMirrorList.clear();
  for (const InventoryItem& e : m_inventory) {
    const std::int32_t id = e.GetItemIdNumber();
    if (std::find(m_buyingStoreItemIds.begin(), m_buyingStoreItemIds.end(), id) != m_buyingStoreItemIds.end())
      m_vendingMirrorList.push_back(e);
  }
}

void CClientState::ApplyBuyingStorePrices() {
  BuildBuyingStoreSellList();
  for (auto it = m_vendingMirrorList.begin(); it != m_vendingMirrorList.end();) {
    const std::int32_t id = it->GetItemIdNumber();
    const auto wanted = std::find_if(m_vendingList.begin(), m_vendingList.end(),
                                     [id](const InventoryItem& w) { return w.GetItemIdNumber() == id; });
    if (wanted == m_vendingList.end() || wanted->price == kNotWanted) {
      it = m_vendingMirrorList.erase(it);
    } else {
      it->price = it->price2 = wanted->price;
      ++it;
    }
  }
}
