#include "ui/ItemDragObject.h"

#include <algorithm>
#include <cstring>

#include "net/PacketBytes.h"
#include "ui/ReplayLink.h"

namespace {

constexpr std::size_t kDropWindowAt = 6;
constexpr std::size_t kDropRecordAt = 18;
constexpr std::size_t kDropIdentifiedAt = 50;
constexpr std::size_t kDropDisplayNameAt = 51;
constexpr std::size_t kDropNameAt = 151;
constexpr std::size_t kDropSkillNameAt = 251;
constexpr std::size_t kDropTextWidth = 100;
constexpr std::size_t kDropOptionCountAt = 372;
constexpr std::size_t kDropOptionsAt = 376;
constexpr int kDropMaxOptions = 5;
constexpr std::size_t kTextEventTextAt = 14;

}  // namespace

std::vector<std::uint8_t> MakeItemDropEvent(const ItemDragObject& item, int windowId, int x, int y) {
  std::vector<std::uint8_t> out(kItemDropEventLength, 0);
  std::uint8_t* p = out.data();
  PutU16(p, 0, kReplayEventPacketId);
  PutU16(p, 2, kReplayEventItem);
  PutU16(p, 4, kItemDropEventLength);
  PutU32(p, kDropWindowAt, static_cast<std::uint32_t>(windowId));
  PutU32(p, kDropWindowAt + 4, static_cast<std::uint32_t>(x));
  PutU32(p, kDropWindowAt + 8, static_cast<std::uint32_t>(y));
  const std::int32_t values[8] = {item.sourceWindow, item.id,       item.index,    item.count,
                                  item.kind,         item.location, item.itemType, 0};
  for (std::size_t i = 0; i < 8; ++i) PutU32(p, kDropRecordAt + 4 * i, static_cast<std::uint32_t>(values[i]));
  PutU8(p, kDropIdentifiedAt, item.identified);
  PutFieldText(p, kDropDisplayNameAt, kDropTextWidth, item.displayName);
  PutFieldText(p, kDropNameAt, kDropTextWidth, item.name);
  PutFieldText(p, kDropSkillNameAt, kDropTextWidth, item.skillName);
  const int options = item.optionCount >= 0 && item.optionCount <= kDropMaxOptions ? item.optionCount : 0;
  PutU32(p, kDropOptionCountAt, static_cast<std::uint32_t>(options));
  std::memcpy(p + kDropOptionsAt, item.options, sizeof item.options);
  return out;
}

bool ReadItemDropEvent(const std::uint8_t* record, std::size_t length, ItemDropEvent& out) {
  out = ItemDropEvent();
  if (!record || length < kItemDropEventLength) return false;
  out.windowId = GetI32(record, kDropWindowAt);
  out.x = GetI32(record, kDropWindowAt + 4);
  out.y = GetI32(record, kDropWindowAt + 8);
  ItemDragObject& item = out.item;
  std::int32_t values[8];
  for (std::size_t i = 0; i < 8; ++i) values[i] = GetI32(record, kDropRecordAt + 4 * i);
  item.sourceWindow = values[0];
  item.id = values[1];
  item.index = values[2];
  item.count = values[3];
  item.kind = values[4];
  item.location = values[5];
  item.itemType = values[6];
  item.identified = GetU8(record, kDropIdentifiedAt);
  item.displayName = GetFieldText(record, kDropDisplayNameAt, kDropTextWidth);
  item.name = GetFieldText(record, kDropNameAt, kDropTextWidth);
  item.skillName = GetFieldText(record, kDropSkillNameAt, kDropTextWidth);
  const std::uint32_t options = GetU32(record, kDropOptionCountAt);
  if (options <= static_cast<std::uint32_t>(kDropMaxOptions)) {
    item.optionCount = static_cast<std::int32_t>(options);
    std::memcpy(item.options, record + kDropOptionsAt, options * sizeof item.options[0]);
  }
  return true;
}

std::vector<std::uint8_t> MakeWindowTextEvent(int windowId, int value, const char* text) {
  const std::size_t n = text ? strnlen(text, kWindowTextEventMax) : 0;
  std::vector<std::uint8_t> out(kTextEventTextAt + n + 1, 0);
  std::uint8_t* p = out.data();
  PutU16(p, 0, kReplayEventPacketId);
  PutU16(p, 2, kReplayEventText);
  PutU16(p, 4, static_cast<std::uint32_t>(out.size()));
  PutU32(p, 6, static_cast<std::uint32_t>(windowId));
  PutU32(p, 10, static_cast<std::uint32_t>(value));
  if (n) std::memcpy(p + kTextEventTextAt, text, n);
  return out;
}
