// The player's item lists: inventory, equipment slots, the other player's equipment view, cart and
// storage. After a change the windows that show the list are told to reload: the inventory through
// the window manager's item windows, the cart and storage by message 23 to their window.
#include <algorithm>

#include "core/WindowMgrLink.h"
#include "math/Saturating.h"
#include "state/ClientState.h"
#include "state/ItemListOps.h"
#include "ui/ReplayLink.h"

namespace {

// The equip location masks that stand for a normal mask (the costume locations and a few others).
constexpr std::pair<std::uint32_t, std::uint32_t> kMaskAliases[] = {
    {0x0400, 0x0100},  {0x0800, 0x0200},  {0x0C00, 0x0300},   {0x1000, 0x0001},   {0x1400, 0x0101},
    {0x1800, 0x0201},  {0x1C00, 0x0301},  {0x2000, 0x0004},   {0x10000, 0x0010},  {0x20000, 0x0002},
    {0x40000, 0x0020}, {0x80000, 0x0040}, {0x100000, 0x0008}, {0x200000, 0x0080},
};

// Types 4, 5, 8, 9 and 11 to 15: the equipment lists carry them.
bool IsEquipListType(std::int32_t type) {
  return CClientState::IsItemTypeGroupB(type);
}

InventoryItem SlotCopy(const InventoryItem (&slots)[kEquipSlotCount], int slot) {
  return (slot >= 0 && slot < kEquipSlotCount) ? slots[slot] : InventoryItem();
}

}  // namespace

// ---- Inventory ----

bool CClientState::AddInventoryItem(const InventoryItem& item, bool refresh) {
  bool appended = true;
  if (InventoryItem* e = FindItemByIndex(m_inventory, item.index)) {
    e->count = SaturatingAdd(e->count, item.count);  // counts of the server's packets
    e->favoriteTab = item.favoriteTab;
    appended = false;
  } else {
    m_inventory.push_back(item);
  }
  if (refresh) WindowMgrLink().RefreshItemWindows();
  return appended;
}

void CClientState::RemoveInventoryItem(std::int32_t index, std::int32_t count) {
  const auto it = std::find_if(m_inventory.begin(), m_inventory.end(),
                               [&](const InventoryItem& e) { return e.index == index; });
  if (it != m_inventory.end()) {
    if (count < it->count)
      it->count = SaturatingSub(it->count, count);
    else
      m_inventory.erase(it);
  }
  WindowMgrLink().RefreshItemWindows();
}

void CClientState::RemoveNormalItems() {
  m_inventory.remove_if([](const InventoryItem& e) { return !IsEquipListType(e.type); });
  WindowMgrLink().RefreshItemWindows();
}

void CClientState::RemoveEquipItems() {
  m_inventory.remove_if([](const InventoryItem& e) { return IsEquipListType(e.type); });
  WindowMgrLink().RefreshItemWindows();
}

InventoryItem CClientState::GetInventoryItemByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_inventory, index);
}

InventoryItem CClientState::FindInventoryItemById(std::int32_t itemId, bool identifiedOnly) const {
  for (const InventoryItem& e : m_inventory) {
    if (identifiedOnly && e.identified == 0) continue;
    if (e.GetItemIdNumber() == itemId) return e;
  }
  return InventoryItem();
}

InventoryItem CClientState::GetInventoryItemAt(int n) const {
  return CopyItemAt(m_inventory, n);
}

int CClientState::GetInventoryCount() const {
  return ItemCount(m_inventory);
}

void CClientState::UpdateInventoryItem(const InventoryItem& item, bool refresh) {
  const auto it = std::find_if(m_inventory.begin(), m_inventory.end(),
                               [&](const InventoryItem& e) { return e.index == item.index; });
  if (it == m_inventory.end())
    m_inventory.push_back(item);
  else if (item.count > 0)
    *it = item;
  else
    m_inventory.erase(it);
  if (refresh) WindowMgrLink().RefreshItemWindows();
}

// ---- Equipment ----

EquipSlots CClientState::GetEquipSlotsForLocation(std::uint32_t mask) {
  EquipSlots slots = {-1, -1, -1};
  if (mask == kAmmoLocation) {
    slots[0] = kAmmoSlot;
    return slots;
  }
  for (const auto& alias : kMaskAliases) {
    if (mask == alias.first) {
      mask = alias.second;
      break;
    }
  }
  std::size_t filled = 0;
  for (int bit = 0; bit < kEquipSlotCount && filled < slots.size(); ++bit)
    if (mask & (1u << bit)) slots[filled++] = bit;
  return slots;
}

bool CClientState::EquipItem(const InventoryItem& item) {
  FillEquipSlots(m_equipSlots, item);
  RedrawWindows();
  return true;
}

InventoryItem CClientState::GetEquippedItem(int slot) const {
  if (slot == kAmmoSlot) return GetInventoryItemByIndex(m_equippedAmmoIndex);
  return SlotCopy(m_equipSlots, slot);
}

bool CClientState::SetViewedEquipItem(const InventoryItem& item) {
  FillEquipSlots(m_viewedEquipSlots, item);
  return true;
}

void CClientState::ClearViewedEquipment() {
  for (InventoryItem& item : m_viewedEquipSlots) item.Clear();
}

InventoryItem CClientState::GetViewedEquipItem(int slot) const {
  return SlotCopy(m_viewedEquipSlots, slot);
}

// ---- Cart ----

bool CClientState::AddCartItem(const InventoryItem& item, bool refresh) {
  const bool appended = MergeItemByIndex(m_cart, item);
  if (refresh) ReadWindowAgain(kMerchantItemWnd);
  return appended;
}

bool CClientState::RemoveCartItem(const InventoryItem& item) {
  const bool found = TakeItemByIndex(m_cart, item);
  ReadWindowAgain(kMerchantItemWnd);
  return found;
}

InventoryItem CClientState::FindCartItemByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_cart, index);
}

InventoryItem CClientState::GetCartItemAt(int n) const {
  return CopyItemAt(m_cart, n);
}

std::int32_t CClientState::GetCartItemCountByIndex(std::int32_t index) const {
  return CountOfIndex(m_cart, index);
}

int CClientState::GetCartCount() const {
  return ItemCount(m_cart);
}

void CClientState::CopyCartToMirrorList() {
  m_vendingMirrorList = m_cart;
}

// ---- Storage ----

bool CClientState::AddStorageItem(const InventoryItem& item, bool refresh) {
  IReplayLink& replay = ReplayLink();
  if (replay.IsPlayingBack() && replay.StorageOption() == 0) return true;
  const bool appended = MergeItemByIndex(m_storage, item);
  if (refresh) ReadWindowAgain(kItemStoreWnd);
  return appended;
}

bool CClientState::RemoveStorageItem(const InventoryItem& item) {
  const bool found = TakeItemByIndex(m_storage, item);
  ReadWindowAgain(kItemStoreWnd);
  return found;
}

InventoryItem CClientState::FindStorageItemByIndex(std::int32_t index) const {
  return CopyItemByIndex(m_storage, index);
}

InventoryItem CClientState::GetStorageItemAt(int n) const {
  return CopyItemAt(m_storage, n);
}

std::int32_t CClientState::GetStorageItemCountByIndex(std::int32_t index) const {
  return CountOfIndex(m_storage, index);
}

int CClientState::GetStorageCount() const {
  return ItemCount(m_storage);
}

void CClientState::RefreshMerchantItemWnd() {
  ReadWindowAgain(kMerchantItemWnd);
}

void CClientState::RefreshStorageWnd() {
  ReadWindowAgain(kItemStoreWnd);
}
