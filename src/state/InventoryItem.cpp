#include "state/InventoryItem.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayRecords.h"

namespace {

int Append(std::string& out, const char* text) {
  const std::size_t n = std::strlen(text);
  out.append(text, n);
  return static_cast<int>(n);
}

int AppendMessage(std::string& out, int message) {
  return Append(out, GetMessageText(message));
}

// ---- Snapshot records ----

void PutRecord(std::vector<std::uint8_t>& out, std::uint16_t id, const void* data, std::size_t size) {
  AppendBytes(out, MakeReplayRecord(id, data, static_cast<std::uint32_t>(size)));
}

// Little-endian values of the widths a record may hold.
void PutValue(std::vector<std::uint8_t>& out, std::uint16_t id, std::uint32_t v, std::size_t width) {
  std::uint8_t bytes[4];
  for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
  PutRecord(out, id, bytes, width);
}

std::uint32_t ReadLe(const std::uint8_t* data, std::size_t size) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < size && i < 4; ++i) v |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  return v;
}

// A record's data as a number of `width` bytes: at most the width, the rest zero.
std::uint32_t FieldValue(const std::uint8_t* data, std::size_t length, std::size_t width) {
  return ReadLe(data, length < width ? length : width);
}

// A record's data copied over a field's bytes: a short record replaces only its leading bytes and the
// rest keep what the field held; a long one gives the field's width.
static_assert(std::endian::native == std::endian::little, "records hold little-endian values");
template <typename T>
void CopyIntoField(T& field, const std::uint8_t* data, std::size_t length) {
  std::memcpy(&field, data, length < sizeof field ? length : sizeof field);
}

}  // namespace

void InventoryItem::Clear() {
  *this = InventoryItem();
}

void InventoryItem::AssignFromEntry(const ShopListLine& line) {
  index = line.index;
  price = line.price;
  price2 = line.price2;
  count = line.count;
  type = line.type;
  refine = line.refine;
  identified = line.identified;
  itemId = line.itemId;
  std::memcpy(card, line.card, sizeof card);
  optionCount = (line.optionCount < 0 || line.optionCount > kMaxItemOptions) ? 0 : line.optionCount;
  for (int i = 0; i < optionCount; ++i) options[i] = line.options[i];
}

void InventoryItem::AssignFromShopOffer(const ShopOfferEntry& offer) {
  itemId.assign(offer.itemId, strnlen(offer.itemId, sizeof offer.itemId));
  price = offer.price;
  price2 = offer.price2;
  index = offer.index;
  type = offer.type;
  identified = offer.identified;
}

void InventoryItem::SetItemId(std::int32_t id) {
  itemId = std::to_string(id);
}

std::int32_t InventoryItem::GetItemIdNumber() const {
  // The decimal conversion of atoi, without its overflow: the value wraps as a 32-bit number would.
  const char* p = itemId.c_str();
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::uint32_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) v = v * 10u + static_cast<std::uint32_t>(*p - '0');
  return static_cast<std::int32_t>(negative ? 0u - v : v);
}

bool InventoryItem::SetExtraText(const std::string& text) {
  name = text;
  return !name.empty();
}

bool InventoryItem::NameLess(const InventoryItem& a, const InventoryItem& b) {
  return a.name < b.name;
}

int InventoryItem::FormatRefine(std::string& out) const {
  return Append(out, ("+" + std::to_string(refine) + " ").c_str());
}

int InventoryItem::FormatSlotCount(std::string& out, int slotCount) {
  if (slotCount == 0) return 0;
  return Append(out, (" [" + std::to_string(slotCount) + "]").c_str());
}

int InventoryItem::GetForgedElementText(std::string& out) const {
  switch (ForgedElement()) {
    case 0:
      return AppendMessage(out, 450);
    case 1:
      return AppendMessage(out, 452);
    case 2:
      return AppendMessage(out, 454);
    case 3:
      return AppendMessage(out, 451);
    case 4:
      return AppendMessage(out, 453);
    default:
      return 0;
  }
}

int InventoryItem::GetForgedStrengthText(std::string& out) const {
  switch (ForgedStrength()) {
    case 5:
      return AppendMessage(out, 459);
    case 10:
      return AppendMessage(out, 460);
    case 15:
      return AppendMessage(out, 461);
    default:
      return 0;
  }
}

int InventoryItem::GetMakerName(std::string& out) const {
  const std::string maker = GameModeLink().GetCharacterName(MakerCharId());
  if (maker.empty()) return AppendMessage(out, 581);
  return Append(out, maker.c_str());
}

int InventoryItem::FormatTaggedPrefix(std::string& out) {
  const std::string text = FormatDataTemplate(GetMessageText(756), "", {});
  return Append(out, text.c_str());
}

bool InventoryItem::IsEquipType(std::int32_t t) {
  switch (t) {
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 21:
      return true;
    default:
      return false;
  }
}

bool InventoryItem::IsEquipType() const {
  return IsEquipType(type);
}
bool InventoryItem::IsForgedOrNamed() const {
  return card[0] == kCardNamedItem || card[0] == kCardForgedWeapon;
}

bool InventoryItem::IsSpecialIdRange() const {
  const std::int32_t id = GetItemIdNumber();
  return (id >= 9001 && id <= 9499) || (id >= 10000 && id <= 10999);
}

bool InventoryItem::IsCraftingAdditive() const {
  const std::int32_t id = GetItemIdNumber();
  return id == 1000 || (id >= 994 && id <= 997);
}

bool InventoryItem::IsCraftingElementAdditive() const {
  const std::int32_t id = GetItemIdNumber();
  return id >= 994 && id <= 997;
}

bool InventoryItem::IsId501To599() const {
  const std::int32_t id = GetItemIdNumber();
  return id >= 501 && id <= 599;
}

void InventoryItem::MakeRecords(std::vector<std::uint8_t>& out) const {
  PutRecord(out, kItemRecBegin, nullptr, 0);
  PutValue(out, kItemRecType, static_cast<std::uint32_t>(type), 4);
  PutValue(out, kItemRecLocation, location, 4);
  PutValue(out, kItemRecIndex, static_cast<std::uint32_t>(index), 4);
  PutValue(out, kItemRecWearLocation, wearLocation, 4);
  PutValue(out, kItemRecCount, static_cast<std::uint32_t>(count), 4);
  PutValue(out, kItemRecPrice, static_cast<std::uint32_t>(price), 4);
  PutValue(out, kItemRecPrice2, static_cast<std::uint32_t>(price2), 4);
  std::vector<std::uint8_t> cards;
  for (std::uint32_t c : card) AppendU32(cards, c);
  PutRecord(out, kItemRecCards, cards.data(), cards.size());
  PutValue(out, kItemRecItemId, static_cast<std::uint32_t>(GetItemIdNumber()), 4);
  PutRecord(out, kItemRecName, name.data(), name.size());
  PutValue(out, kItemRecIdentified, identified, 1);
  PutValue(out, kItemRecDamaged, damaged, 1);
  PutValue(out, kItemRecRefine, static_cast<std::uint32_t>(refine), 4);
  PutValue(out, kItemRecBindType, static_cast<std::uint16_t>(bindType), 2);
  PutValue(out, kItemRecExpireTime, expireTime, 4);
  PutValue(out, kItemRecViewSprite, viewSprite, 4);
  PutRecord(out, kItemRecEnd, nullptr, 0);
}

int InventoryItem::ReadRecords(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 6;
  if (!data || size < kHeader || (data[0] | data[1] << 8) != kItemRecBegin) return -1;
  // Offsets stay below 2^31: a longer block is read only as far as an int can say.
  if (size > 0x7FFFFFFFu) size = 0x7FFFFFFFu;
  // The group's records follow the begin record's header; its length field is not used.
  std::size_t at = kHeader;
  while (size - at >= kHeader) {
    const std::uint16_t id = static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
    const std::uint32_t length = ReadLe(data + at + 2, 4);
    if (length > size - at - kHeader) break;  // cut short: the offset reached is this record's
    const std::uint8_t* d = data + at + kHeader;
    at += kHeader + length;
    switch (id) {
      case kItemRecEnd:
        return static_cast<int>(at);
      case kItemRecType:
        CopyIntoField(type, d, length);
        break;
      case kItemRecLocation:
        CopyIntoField(location, d, length);
        break;
      case kItemRecIndex:
        CopyIntoField(index, d, length);
        break;
      case kItemRecWearLocation:
        CopyIntoField(wearLocation, d, length);
        break;
      case kItemRecCount:
        CopyIntoField(count, d, length);
        break;
      case kItemRecPrice:
        CopyIntoField(price, d, length);
        break;
      case kItemRecPrice2:
        CopyIntoField(price2, d, length);
        break;
      case kItemRecCards:
        CopyIntoField(card, d, length);
        break;
      case kItemRecItemId:
        SetItemId(static_cast<std::int32_t>(FieldValue(d, length, 4)));
        break;
      case kItemRecName: {
        const std::size_t n = length < kSnapshotNameMax ? length : kSnapshotNameMax;
        name.assign(reinterpret_cast<const char*>(d), strnlen(reinterpret_cast<const char*>(d), n));
        break;
      }
      case kItemRecIdentified:
        CopyIntoField(identified, d, length);
        break;
      case kItemRecDamaged:
        CopyIntoField(damaged, d, length);
        break;
      case kItemRecRefine:
        CopyIntoField(refine, d, length);
        break;
      case kItemRecBindType:
        CopyIntoField(bindType, d, length);
        break;
      case kItemRecExpireTime:
        CopyIntoField(expireTime, d, length);
        break;
      case kItemRecViewSprite:
        CopyIntoField(viewSprite, d, length);
        break;
      default:
        break;  // record 281 and unknown records: skipped by their length
    }
  }
  return static_cast<int>(at);
}
