#pragma once
// The one record that describes an item wherever the client lists items: inventory, cart, storage,
// equipment and costume slots, trade, shop, vending, mail and cash-shop lists. Besides its fields it
// carries the parts of the shown name that need no item table, the item predicates, and its snapshot
// form (tagged records) for replay recordings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One random option of an item.
struct ItemOption {
  std::uint16_t id = 0;
  std::int16_t value = 0;
  std::uint8_t param = 0;
};
constexpr int kMaxItemOptions = 5;

// A line of the shop, vending and cash-shop windows' lists.
struct ShopListLine {
  std::int32_t index = 0;
  std::int32_t price = 0;
  std::int32_t price2 = 0;
  std::int32_t count = 0;
  std::int32_t type = 0;
  std::int32_t refine = 0;
  std::uint8_t identified = 0;
  std::string itemId;  // decimal text
  std::uint32_t card[4] = {};
  std::int32_t optionCount = 0;
  ItemOption options[kMaxItemOptions];
};

// An NPC shop offer as the shop packets hand it to the client state.
struct ShopOfferEntry {
  std::int32_t index = 0;  // inventory index; -1 for items on offer
  std::int32_t price = 0;
  std::int32_t price2 = 0;
  std::int32_t type = 0;
  std::uint8_t identified = 0;
  char itemId[35] = {};  // decimal text, zero-terminated
};

// Snapshot record ids of an item.
enum : std::uint16_t {
  kItemRecBegin = 281,
  kItemRecEnd = 282,
  kItemRecType = 283,
  kItemRecLocation,
  kItemRecIndex,
  kItemRecWearLocation,
  kItemRecCount,
  kItemRecPrice,
  kItemRecPrice2,
  kItemRecCards,
  kItemRecItemId,
  kItemRecName,
  kItemRecIdentified,
  kItemRecDamaged,
  kItemRecRefine,
  kItemRecBindType,
  kItemRecExpireTime,
  kItemRecViewSprite,  // 298
};
// The longest name a snapshot gives back.
constexpr std::size_t kSnapshotNameMax = 259;

// Card slot 0 markers.
constexpr std::uint32_t kCardNamedItem = 254;
constexpr std::uint32_t kCardForgedWeapon = 255;

struct InventoryItem {
  std::int32_t type = 0;           // 4, 5, 8, 9, 11-15 and 21 are equipment
  std::uint32_t location = 0;      // where it can be worn (bit mask)
  std::int32_t index = 0;          // inventory index, the key in its list (-1 in cash-shop lines)
  std::uint32_t wearLocation = 0;  // where it is worn now; 0 when not worn
  std::int32_t count = 0;
  std::int32_t price = 0;
  std::int32_t price2 = 0;
  std::uint32_t card[4] = {};  // card item ids, or the forged / named / tagged markers in slot 0
  std::string itemId;          // decimal text
  std::string name;            // text to search and sort by
  std::uint8_t identified = 0;
  std::uint8_t damaged = 0;
  std::int32_t refine = 0;
  std::int16_t bindType = 0;     // 2 draws the name yellow; the cash shop keeps its tab number here
  std::uint32_t expireTime = 0;  // rental end, seconds since 1970; 0 when none
  std::uint32_t viewSprite = 0;
  std::uint8_t favoriteTab = 0;  // 1: listed only on the inventory's fourth tab
  std::int32_t optionCount = 0;  // 0 to 5
  ItemOption options[kMaxItemOptions];

  // Every number 0, both texts empty, no options.
  void Clear();
  void Assign(const InventoryItem& other) { *this = other; }
  // From a shop list line: index, prices, count, type, refine, identified flag, item id, cards and
  // options (an option count above 5 is taken as 0). Other fields keep their values.
  void AssignFromEntry(const ShopListLine& line);
  // From an NPC shop offer: item id, the two prices, index, type and identified flag.
  void AssignFromShopOffer(const ShopOfferEntry& offer);

  void SetItemId(std::int32_t id);
  // The id text as a number (the C library's decimal conversion: 0 without digits).
  std::int32_t GetItemIdNumber() const;
  // Sets `name`; true when it is not empty.
  bool SetExtraText(const std::string& text);
  // Byte-wise order of the `name` texts.
  static bool NameLess(const InventoryItem& a, const InventoryItem& b);

  // Name parts: each appends to out and answers the number of bytes appended (0 for nothing).
  int FormatRefine(std::string& out) const;                     // "+%d "
  static int FormatSlotCount(std::string& out, int slotCount);  // " [%d]"; nothing for 0
  int GetForgedElementText(std::string& out) const;             // messages 450-454 by element
  int GetForgedStrengthText(std::string& out) const;            // messages 459-461 by strength
  int GetMakerName(std::string& out) const;                     // the maker's name, or message 581
  static int FormatTaggedPrefix(std::string& out);              // message 756

  // ---- Texts from the item tables (an id not in the tables reads the tables' empty entry) ----
  int GetBaseName(std::string& out) const;          // the identified display name, or " "
  int GetUnidentifiedName(std::string& out) const;  // the unidentified display name, or " "
  // The identified or unidentified resource name, by `identified`; "" when the table has none.
  const char* GetResName() const;
  // The identified or unidentified description lines, by `identified`.
  const std::vector<const char*>& GetDescriptionLines() const;
  int GetSlotCount() const;
  // The prefix names of the cards ("%s " each, a card named once, after message 446, 447 or 448 when
  // it sits in 2, 3 or 4 slots), and the suffix names (" %s", then the multiplier message).
  int GetCardPrefixes(std::string& out) const;
  int GetCardSuffixes(std::string& out) const;
  bool HasCards() const;
  // The whole shown name: refine level, card, forged and maker parts, base name, slot count.
  std::string GetDisplayName() const;
  // The name colour by enchantment grade (0x00RRGGBB): 0 without cards, else by the number of cards
  // in the slots beyond the item's own card slots.
  std::uint32_t GetGradeColor() const;

  // The forged weapon's element (low byte of card slot 1) and strength (its second byte), and the
  // maker's character id of a forged or named item (card slot 2 + card slot 3 x 65536).
  int ForgedElement() const { return static_cast<int>(card[1] & 0xFFu); }
  int ForgedStrength() const { return static_cast<int>((card[1] >> 8) & 0xFFu); }
  std::int32_t MakerCharId() const { return static_cast<std::int32_t>(card[2] + card[3] * 65536u); }
  // Cards 0, 0, 0, 1: shown with the tagged prefix.
  bool IsTagged() const { return card[0] == 0 && card[1] == 0 && card[2] == 0 && card[3] == 1; }

  bool IsEquipType() const;
  bool IsForgedOrNamed() const;
  bool IsSpecialIdRange() const;           // item id 9001-9499 or 10000-10999
  bool IsCraftingAdditive() const;         // item id 1000 or 994-997
  bool IsCraftingElementAdditive() const;  // item id 994-997
  bool IsId501To599() const;
  static bool IsEquipType(std::int32_t type);

  // Appends the item as tagged records (u16 id, u32 length, data; little-endian), 281 to 282.
  void MakeRecords(std::vector<std::uint8_t>& out) const;
  // Applies the records of a snapshot: -1 when the data is empty or does not begin with record 281
  // (the item is then unchanged); otherwise the offset just past record 282, or where the data ran
  // out (a record cut short is not applied). A record longer than its field gives the field's width.
  int ReadRecords(const std::uint8_t* data, std::size_t size);
};
