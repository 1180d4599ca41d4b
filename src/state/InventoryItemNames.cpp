// The parts of an item's shown name that come from the item tables: base and unidentified names, card
// prefixes and suffixes, the slot count, and the whole display name with its grade colour.
#include <cstring>

#include "core/MsgStringTable.h"
#include "res/ServiceSettings.h"
#include "state/InventoryItem.h"
#include "state/ItemTables.h"

namespace {

const ItemTableEntry& Entry(const InventoryItem& item) {
  return FindItemTableEntry(item.GetItemIdNumber());
}

int AppendName(std::string& out, const char* name) {
  const char* text = (name && *name) ? name : " ";
  const std::size_t n = std::strlen(text);
  out.append(text, n);
  return static_cast<int>(n);
}

bool IsCard(std::uint32_t value) {
  return IsCardItem(static_cast<std::int32_t>(value));
}

// Card names of one kind (prefix or suffix), each card once with its multiplier message.
int AppendCardNames(std::string& out, const std::uint32_t (&cards)[4], bool suffix) {
  const std::size_t before = out.size();
  std::uint32_t copy[4];
  std::memcpy(copy, cards, sizeof copy);
  for (int i = 0; i < 4; ++i) {
    if (copy[i] == 0) continue;
    const CardTableEntry& card = FindCardEntry(static_cast<std::int32_t>(copy[i]));
    const char* name = suffix ? card.suffixName : card.prefixName;
    if (!name || !*name) continue;
    int count = 1;
    for (int j = i + 1; j < 4; ++j) {
      if (copy[j] == copy[i]) {
        ++count;
        copy[j] = 0;
      }
    }
    const char* multiplier = count >= 2 ? GetMessageText(444 + count) : nullptr;  // 446, 447, 448
    if (suffix) {
      out.append(" ").append(name);
      if (multiplier) out.append(" ").append(multiplier);
    } else {
      if (multiplier) out.append(multiplier).append(" ");
      out.append(name).append(" ");
    }
  }
  return static_cast<int>(out.size() - before);
}

}  // namespace

int InventoryItem::GetBaseName(std::string& out) const {
  return AppendName(out, Entry(*this).name);
}

int InventoryItem::GetUnidentifiedName(std::string& out) const {
  return AppendName(out, Entry(*this).unidName);
}

const char* InventoryItem::GetResName() const {
  const ItemTableEntry& e = Entry(*this);
  const char* name = identified ? e.resName : e.unidResName;
  return name ? name : "";
}

const std::vector<const char*>& InventoryItem::GetDescriptionLines() const {
  const ItemTableEntry& e = Entry(*this);
  return identified ? e.descLines : e.unidDescLines;
}

int InventoryItem::GetSlotCount() const {
  return Entry(*this).slotCount;
}

int InventoryItem::GetCardPrefixes(std::string& out) const {
  return AppendCardNames(out, card, false);
}

int InventoryItem::GetCardSuffixes(std::string& out) const {
  return AppendCardNames(out, card, true);
}

bool InventoryItem::HasCards() const {
  if (IsSpecialIdRange()) return IsCard(card[0]);
  if (IsEquipType()) {
    if (IsForgedOrNamed()) return false;
    for (std::uint32_t c : card)
      if (IsCard(c)) return true;
    return false;
  }
  return IsCard(card[0]);
}

std::string InventoryItem::GetDisplayName() const {
  std::string out;
  out.reserve(150);
  if (!identified) {
    GetUnidentifiedName(out);
    return out;
  }
  if (IsTagged()) {
    FormatTaggedPrefix(out);
    GetBaseName(out);
    return out;
  }
  const bool europeanOrder = ServiceType == 12 || ServiceType == 14;
  if (card[0] == kCardNamedItem && card[1] == 0) {
    if (refine != 0) FormatRefine(out);
    if (europeanOrder) {
      GetBaseName(out);
      GetForgedElementText(out);
      GetMakerName(out);
    } else {
      GetMakerName(out);
      GetForgedElementText(out);
      GetBaseName(out);
    }
    return out;
  }
  if (!IsEquipType()) {
    GetBaseName(out);
    return out;
  }
  if (refine != 0) FormatRefine(out);
  if (HasCards()) {
    GetCardPrefixes(out);
    GetBaseName(out);
    GetCardSuffixes(out);
    FormatSlotCount(out, GetSlotCount());
  } else if (IsForgedOrNamed()) {
    if (ServiceType == 12) {
      GetBaseName(out);
      GetForgedElementText(out);
      GetForgedStrengthText(out);
      GetMakerName(out);
    } else if (ServiceType == 14) {
      GetForgedStrengthText(out);
      GetBaseName(out);
      GetForgedElementText(out);
      GetMakerName(out);
    } else {
      GetForgedStrengthText(out);
      GetMakerName(out);
      GetForgedElementText(out);
      GetBaseName(out);
    }
  } else {
    GetBaseName(out);
    FormatSlotCount(out, GetSlotCount());
  }
  return out;
}

std::uint32_t InventoryItem::GetGradeColor() const {
  static const std::uint32_t kGradeColors[5] = {0, 0xADFF2F, 0x00BFFF, 0xFFA500, 0x9400D3};
  if (!HasCards()) return 0;
  // Slots from the item's own card-slot count on; a count outside 0 to 4 is kept within the slots.
  const int slotCount = GetSlotCount();
  int count = 0;
  for (int s = slotCount < 0 ? 0 : slotCount; s < 4; ++s)
    if (IsCard(card[s])) ++count;
  return kGradeColors[count];
}
