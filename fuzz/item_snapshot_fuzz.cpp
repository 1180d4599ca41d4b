// Item snapshots of replay recordings: the tagged records of one or more items.
#include "FuzzSeeds.h"
#include "state/InventoryItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Read items one after another, as a recorded item list is read, then write the last one back.
  InventoryItem item;
  std::size_t at = 0;
  while (at < size) {
    const int used = item.ReadSnapshot(data + at, size - at);
    if (used <= 0) break;
    at += static_cast<std::size_t>(used);
  }
  std::vector<std::uint8_t> again;
  item.WriteSnapshot(again);
  InventoryItem copy;
  if (copy.ReadSnapshot(again.data(), again.size()) != static_cast<int>(again.size())) __builtin_trap();
  return 0;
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
  item.WriteSnapshot(one);
  seeds.push_back(one);
  FuzzInput two = one;
  InventoryItem().WriteSnapshot(two);
  seeds.push_back(two);
}
