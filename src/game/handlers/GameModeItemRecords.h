#pragma once
// The server's item records: the versions of the normal-item and equipment records that the item
// list packets (and the cart, storage and trade lists) carry, their sizes, and the one builder that
// turns a record of any version into a cleared-then-filled InventoryItem.
#include <cstdint>

#include "game/handlers/PacketView.h"
#include "state/InventoryItem.h"

enum class ItemRecordVersion : std::uint8_t {
  kNormalV1,
  kNormalV2,
  kNormalV3,
  kNormalV4,
  kNormalV5,
  kEquipV1,
  kEquipV2,
  kEquipV3,
  kEquipV4,
  kEquipV5,
  kEquipV6,
};

// The record's size in bytes.
int ItemRecordSize(ItemRecordVersion version);
// The item the record at `at` describes (a field past the packet's end reads 0). Equipment records
// give count 1.
InventoryItem BuildItemRecord(const PacketView& packet, int at, ItemRecordVersion version);
// The 25-byte option block at `at` (five entries of u16 id, u16 value, u8 parameter): the entries are
// copied in order and the option count is the number of entries whose id is not 0.
void ReadItemOptions(const PacketView& packet, int at, InventoryItem& item);
// Calls `each` with the item of every whole record of the version from `at` to the packet's end; a
// tail shorter than a record is dropped.
template <typename Each>
void ForEachItemRecord(const PacketView& packet, int at, ItemRecordVersion version, Each each) {
  const int size = ItemRecordSize(version);
  for (int offset = at; offset + size <= packet.Length(); offset += size)
    each(BuildItemRecord(packet, offset, version));
}
