#include "state/ItemListOps.h"

#include <algorithm>
#include <limits>

#include "math/Saturating.h"

InventoryItem* FindItemByIndex(ItemList& list, std::int32_t index) {
  for (InventoryItem& e : list)
    if (e.index == index) return &e;
  return nullptr;
}

const InventoryItem* FindItemByIndex(const ItemList& list, std::int32_t index) {
  for (const InventoryItem& e : list)
    if (e.index == index) return &e;
  return nullptr;
}

InventoryItem* FindItemByIdText(ItemList& list, const std::string& idText) {
  for (InventoryItem& e : list)
    if (e.itemId == idText) return &e;
  return nullptr;
}

bool MergeItemByIndex(ItemList& list, const InventoryItem& item) {
  if (InventoryItem* e = FindItemByIndex(list, item.index)) {
    e->count = SaturatingAdd(e->count, item.count);
    return false;
  }
  list.push_back(item);
  return true;
}

bool MergeItemByIdText(ItemList& list, const InventoryItem& item) {
  if (InventoryItem* e = FindItemByIdText(list, item.itemId)) {
    e->count = SaturatingAdd(e->count, item.count);
    return false;
  }
  list.push_back(item);
  return true;
}

namespace {

ItemList::iterator FirstOfIndex(ItemList& list, std::int32_t index) {
  return std::find_if(list.begin(), list.end(), [index](const InventoryItem& e) { return e.index == index; });
}

bool TakeAt(ItemList& list, ItemList::iterator it, std::int32_t count) {
  if (it == list.end()) return false;
  it->count = SaturatingSub(it->count, count);
  if (it->count <= 0) list.erase(it);
  return true;
}

}  // namespace

bool TakeItemByIndex(ItemList& list, const InventoryItem& item) {
  return TakeAt(list, FirstOfIndex(list, item.index), item.count);
}

bool TakeItemByIdText(ItemList& list, const InventoryItem& item) {
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const InventoryItem& e) { return e.itemId == item.itemId; });
  return TakeAt(list, it, item.count);
}

bool EraseItemByIndex(ItemList& list, std::int32_t index) {
  const auto it = FirstOfIndex(list, index);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

InventoryItem CopyItemByIndex(const ItemList& list, std::int32_t index) {
  const InventoryItem* e = FindItemByIndex(list, index);
  return e ? *e : InventoryItem();
}

InventoryItem CopyItemAt(const ItemList& list, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= list.size()) return InventoryItem();
  return *std::next(list.begin(), n);
}

std::int32_t CountOfIndex(const ItemList& list, std::int32_t index) {
  const InventoryItem* e = FindItemByIndex(list, index);
  return e ? e->count : 0;
}

std::int32_t CountOfIdText(const ItemList& list, const std::string& idText) {
  for (const InventoryItem& e : list)
    if (e.itemId == idText) return e.count;
  return 0;
}

int ItemCount(const ItemList& list) {
  return static_cast<int>(list.size());
}

std::int64_t AddItemPrice(std::int64_t total, const InventoryItem& item) {
  // Each product fits 64 bits; the sum is held at the ends of the range.
  const std::int64_t product = static_cast<std::int64_t>(item.count) * item.price2;
  std::int64_t sum = 0;
  if (__builtin_add_overflow(total, product, &sum))
    return product > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return sum;
}

std::int64_t ItemListTotal(const ItemList& list) {
  std::int64_t total = 0;
  for (const InventoryItem& e : list) {
    total = AddItemPrice(total, e);
    if (total == std::numeric_limits<std::int64_t>::max() ||
        total == std::numeric_limits<std::int64_t>::min())
      return total;
  }
  return total;
}
