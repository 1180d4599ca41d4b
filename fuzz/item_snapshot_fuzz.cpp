// Item snapshots of replay recordings: the tagged records of one or more items. Every read stays
// inside what is left of the input, and the item written back reads back whole and writes the same
// bytes again. An input is accepted when it is read to its end as items.
#include "FuzzTarget.h"
#include "state/InventoryItem.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  // Read items one after another, as a recorded item list is read, then write the last one back.
  InventoryItem item;
  std::size_t at = 0, items = 0;
  while (at < size) {
    const int used = item.ReadRecords(data + at, size - at);
    if (used <= 0) break;
    FUZZ_CHECK(static_cast<std::size_t>(used) <= size - at);
    at += static_cast<std::size_t>(used);
    ++items;
  }
  std::vector<std::uint8_t> again;
  item.MakeRecords(again);
  InventoryItem copy;
  FUZZ_CHECK(copy.ReadRecords(again.data(), again.size()) == static_cast<int>(again.size()));
  std::vector<std::uint8_t> twice;
  copy.MakeRecords(twice);
  FUZZ_CHECK(twice == again);
  return items > 0 && at == size;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  InventoryItem item;
  item.type = 4;
  item.index = 2;
  item.count = 1;
  item.card[0] = 255;
  item.card[1] = 0x0A03;
  item.SetItemId(1201);
  item.name = "Knife";
  item.identified = 1;
  item.refine = 7;
  FuzzInput one;
  item.MakeRecords(one);
  seeds.push_back(one);
  FuzzInput two = one;
  InventoryItem().MakeRecords(two);
  seeds.push_back(two);
}
