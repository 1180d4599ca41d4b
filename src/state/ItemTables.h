#pragma once
// The item tables: everything shown about an item by its number, read at start-up (and again when the
// interface language changes) from text tables: display names and descriptions (identified and
// unidentified), resource names, equipment locations, parameters, slot counts, card names, book
// items, quest display texts and metal-process groups. Texts are pointers into the tables' own store.
// Look-ups never fail: an id that is not a key gives one shared empty entry (null texts, 0, empty
// lists).
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "state/TextTableStore.h"

struct ItemTableEntry {
  const char* name = nullptr;          // identified display name
  const char* resName = nullptr;       // identified resource name
  std::vector<const char*> descLines;  // identified description
  const char* unidName = nullptr;
  const char* unidResName = nullptr;
  std::vector<const char*> unidDescLines;
  std::int32_t locationMask = 0;  // the equipment locations the item occupies
  std::int32_t slotCount = 0;     // card slots
  std::vector<std::int32_t> params;
};

struct CardTableEntry {
  const char* illustName = nullptr;
  const char* prefixName = nullptr;
  const char* suffixName = nullptr;
};

struct ItemQuestEntry {
  const char* fields[5] = {};
};

class CItemTables {
 public:
  CItemTables();
  ~CItemTables();
  CItemTables(const CItemTables&) = delete;
  CItemTables& operator=(const CItemTables&) = delete;

  // Empties every table and reads them all again.
  void Load();
  // Parses the records of "item.txt" or "eventItem.txt" from its mode-2 tokens. A record cut short
  // by the end of the tokens shows the error box once; reading stops there.
  void ParseItemRecords(std::vector<char*>& tokens);

  const ItemTableEntry& FindItem(std::int32_t id) const;
  const CardTableEntry& FindCard(std::int32_t id) const;
  const ItemQuestEntry& FindQuest(std::int32_t id) const;
  const std::list<const char*>& FindMetalProcessGroup(std::int32_t group) const;
  // Ids 0 and -1 hold the placeholder entries of unknown ids: they are not cards.
  bool IsCard(std::int32_t id) const;
  bool IsBook(std::int32_t id) const;
  std::vector<std::int32_t> FindIdsByName(const char* text, bool cardsOnly, bool partial) const;

  std::size_t ItemCount() const { return items_.size(); }
  std::size_t CardCount() const { return cards_.size(); }
  std::size_t BookCount() const { return books_.size(); }
  std::size_t QuestCount() const { return quests_.size(); }
  std::size_t MetalProcessGroupCount() const { return metalProcess_.size(); }

 private:
  void ReadNames(const char* fileName, bool identified);
  void ReadDescriptions(const char* fileName, bool identified);
  void ReadResNames(const char* fileName, bool identified);
  void SetDefaults();

  CTextTableStore store_;
  std::vector<char*> tokens_;
  std::map<std::int32_t, ItemTableEntry> items_;
  std::map<std::int32_t, CardTableEntry> cards_;
  std::map<std::int32_t, std::list<const char*>> books_;
  std::map<std::int32_t, ItemQuestEntry> quests_;
  std::map<std::int32_t, std::list<const char*>> metalProcess_;
};

// The program's item tables.
CItemTables& ItemTables();

void LoadItemTables();
const ItemTableEntry& FindItemTableEntry(std::int32_t id);
const CardTableEntry& FindCardEntry(std::int32_t id);
const ItemQuestEntry& FindItemQuestEntry(std::int32_t id);
const std::list<const char*>& FindMetalProcessGroup(std::int32_t group);
bool IsCardItem(std::int32_t id);
bool IsBookItem(std::int32_t id);
// Item ids in ascending order whose identified name equals the text (contains it, with `partial`),
// or, for cards, whose prefix or suffix name does; each id once.
std::vector<std::int32_t> FindItemIdsByName(const char* text, bool cardsOnly, bool partial);
