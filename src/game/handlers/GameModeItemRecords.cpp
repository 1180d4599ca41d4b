// The item record versions as rows of one layout table: where each field sits in the record (-1 when
// the version does not carry it) and how wide the location fields are.
#include "game/handlers/GameModeItemRecords.h"

namespace {

constexpr int kNone = -1;
constexpr int kOptionSize = 5;

struct ItemRecordLayout {
  ItemRecordVersion version;
  int size;
  int type;
  int identified;  // a byte of its own
  int count;       // s16; kNone: equipment, count 1
  int equipLocations;
  int locationWidth;  // width of both location fields: 2 or 4
  int location;
  int markFlag;
  int refine;
  int cards;  // four u16
  int timeValue;
  int bindState;
  int lookId;
  int options;      // the 25-byte option block
  int flags;        // the packed flags byte
  bool equipFlags;  // flags bits: equipment (identified, mark, tab) or normal (identified, tab)
};

// index s16 at 0 and item id u16 at 2 in every version.
constexpr ItemRecordLayout kLayouts[] = {
    // version, size, type, identified, count, equip loc, width, location, mark, refine, cards, time,
    // bind, look, options, flags, equipment flags
    {ItemRecordVersion::kNormalV1, 10, 4, 5, 6, kNone, 2, 8, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
     kNone, false},
    {ItemRecordVersion::kNormalV2, 18, 4, 5, 6, kNone, 2, 8, kNone, kNone, 10, kNone, kNone, kNone, kNone,
     kNone, false},
    {ItemRecordVersion::kNormalV3, 22, 4, 5, 6, kNone, 2, 8, kNone, kNone, 10, 18, kNone, kNone, kNone, kNone,
     false},
    {ItemRecordVersion::kNormalV4, 22, 4, kNone, 5, kNone, 2, 7, kNone, kNone, 9, 17, kNone, kNone, kNone, 21,
     false},
    {ItemRecordVersion::kNormalV5, 24, 4, kNone, 5, kNone, 4, 7, kNone, kNone, 11, 19, kNone, kNone, kNone,
     23, false},
    {ItemRecordVersion::kEquipV1, 20, 4, 5, kNone, 6, 2, 8, 10, 11, 12, kNone, kNone, kNone, kNone, kNone,
     true},
    {ItemRecordVersion::kEquipV2, 24, 4, 5, kNone, 6, 2, 8, 10, 11, 12, 20, kNone, kNone, kNone, kNone, true},
    {ItemRecordVersion::kEquipV3, 28, 4, 5, kNone, 6, 2, 8, 10, 11, 12, 20, 24, 26, kNone, kNone, true},
    {ItemRecordVersion::kEquipV4, 27, 4, kNone, kNone, 5, 2, 7, kNone, 9, 10, 18, 22, 24, kNone, 26, true},
    {ItemRecordVersion::kEquipV5, 31, 4, kNone, kNone, 5, 4, 9, kNone, 13, 14, 22, 26, 28, kNone, 30, true},
    {ItemRecordVersion::kEquipV6, 57, 4, kNone, kNone, 5, 4, 9, kNone, 13, 14, 22, 26, 28, 31, 56, true},
};

const ItemRecordLayout& LayoutOf(ItemRecordVersion version) {
  for (const ItemRecordLayout& layout : kLayouts)
    if (layout.version == version) return layout;
  return kLayouts[0];
}

std::uint32_t ReadLocation(const PacketView& packet, int at, int width) {
  return width == 4 ? packet.U32(at) : packet.U16(at);
}

}  // namespace

int ItemRecordSize(ItemRecordVersion version) {
  return LayoutOf(version).size;
}

void ReadItemOptions(const PacketView& packet, int at, InventoryItem& item) {
  int count = 0;
  for (int i = 0; i < kMaxItemOptions; ++i) {
    const int entry = at + i * kOptionSize;
    ItemOption& option = item.options[i];
    option.id = packet.U16(entry);
    option.value = packet.I16(entry + 2);
    option.param = packet.U8(entry + 4);
    if (option.id != 0) ++count;
  }
  // Only the first `count` entries belong to the item; the rest are left cleared.
  for (int i = count; i < kMaxItemOptions; ++i) item.options[i] = ItemOption();
  item.optionCount = count;
}

InventoryItem BuildItemRecord(const PacketView& packet, int at, ItemRecordVersion version) {
  const ItemRecordLayout& l = LayoutOf(version);
  InventoryItem item;
  item.Clear();
  item.index = packet.I16(at);
  item.SetItemId(packet.U16(at + 2));
  item.type = packet.U8(at + l.type);
  if (l.identified != kNone) item.identified = packet.U8(at + l.identified);
  item.count = l.count != kNone ? packet.I16(at + l.count) : 1;
  if (l.equipLocations != kNone) item.location = ReadLocation(packet, at + l.equipLocations, l.locationWidth);
  item.wearLocation = ReadLocation(packet, at + l.location, l.locationWidth);
  if (l.markFlag != kNone) item.damaged = packet.U8(at + l.markFlag);
  if (l.refine != kNone) item.refine = packet.U8(at + l.refine);
  if (l.cards != kNone)
    for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(at + l.cards + 2 * i);
  if (l.timeValue != kNone) item.expireTime = packet.U32(at + l.timeValue);
  if (l.bindState != kNone) item.bindType = packet.I16(at + l.bindState);
  if (l.lookId != kNone) item.viewSprite = packet.U16(at + l.lookId);
  if (l.options != kNone) ReadItemOptions(packet, at + l.options, item);
  if (l.flags != kNone) {
    const std::uint8_t flags = packet.U8(at + l.flags);
    item.identified = flags & 1;
    if (l.equipFlags) {
      item.damaged = (flags >> 1) & 1;
      item.favoriteTab = (flags >> 2) & 1;
    } else {
      item.favoriteTab = (flags >> 1) & 1;
    }
  }
  return item;
}
