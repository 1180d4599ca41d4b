#pragma once
// The list operations the client state's item lists share: look-ups by inventory index or by item id
// text, merging by adding counts, taking off by subtracting them, and copies by position. Look-ups
// that find nothing give a cleared record or 0, never an error.
#include <cstdint>
#include <list>
#include <string>

#include "state/InventoryItem.h"

using ItemList = std::list<InventoryItem>;

// The first entry with that inventory index, or null.
InventoryItem* FindItemByIndex(ItemList& list, std::int32_t index);
const InventoryItem* FindItemByIndex(const ItemList& list, std::int32_t index);
// The first entry whose id text equals the text byte for byte, or null.
InventoryItem* FindItemByIdText(ItemList& list, const std::string& idText);

// Adds the item's count to the first entry with its index, or appends a copy; true when appended.
bool MergeItemByIndex(ItemList& list, const InventoryItem& item);
bool MergeItemByIdText(ItemList& list, const InventoryItem& item);
// Subtracts the item's count from the first entry with its index (or id text) and erases the entry at
// 0 or below; false when no entry matches.
bool TakeItemByIndex(ItemList& list, const InventoryItem& item);
bool TakeItemByIdText(ItemList& list, const InventoryItem& item);
// Erases the first entry with the index; false when there is none.
bool EraseItemByIndex(ItemList& list, std::int32_t index);

// Copies: the entry with the index, the n-th entry (from 0); a cleared record when there is none.
InventoryItem CopyItemByIndex(const ItemList& list, std::int32_t index);
InventoryItem CopyItemAt(const ItemList& list, int n);
// The count of the entry with the index or id text, else 0.
std::int32_t CountOfIndex(const ItemList& list, std::int32_t index);
std::int32_t CountOfIdText(const ItemList& list, const std::string& idText);
// The number of entries as the windows count them.
int ItemCount(const ItemList& list);
// total + the entry's count x second price, held at the ends of the 64-bit range (the counts and
// prices of the lists come from outside).
std::int64_t AddItemPrice(std::int64_t total, const InventoryItem& item);
// Sum of count x second price over the entries, each product and the sum in 64 bits; held at the end
// of the range it first reaches.
std::int64_t ItemListTotal(const ItemList& list);
