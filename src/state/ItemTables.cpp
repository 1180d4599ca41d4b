#include "state/ItemTables.h"

#include <cstring>

#include "core/MsgStringTable.h"
#include "res/ErrorSink.h"
#include "res/FileStore.h"
#include "state/ClientState.h"
#include "state/StateText.h"

namespace {

constexpr std::size_t kReservedItemTokens = 20000;

// The placeholder texts of unknown items: "Unknown Item", and the apple sprite "사과".
const char kUnknownItem[] = "Unknown Item";
const char kAppleResName[] = "\xBB\xE7\xB0\xFA";
const char kSorryIllust[] = "sorry";
const char kEmptyText[] = "";
// The marker of an "item.txt" record whose unidentified texts equal the identified ones.
const char kSameAsIdentified[] = "idenitfied equal unidentified";
// "item.txt 스크립트를 확인해주세요." (check the item.txt script), code page 949.
const char kItemScriptError[] =
    "item.txt \xBD\xBA\xC5\xA9\xB8\xB3\xC6\xAE\xB8\xA6 \xC8\xAE\xC0\xCE\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4.";

CItemTables g_itemTables;

// The tokens of one mode-2 field (up to its null entry). False when the tokens end first.
bool ReadField(const std::vector<char*>& tokens, std::size_t& i, std::vector<char*>& field) {
  field.clear();
  while (i < tokens.size() && tokens[i]) field.push_back(tokens[i++]);
  if (i >= tokens.size()) return false;
  ++i;  // the null entry
  return true;
}

// The non-empty lines of a description field.
std::vector<const char*> DescriptionLines(const std::vector<char*>& field) {
  std::vector<const char*> lines;
  for (const char* line : field)
    if (*line) lines.push_back(line);
  return lines;
}

bool HasMarker(const std::vector<char*>& field) {
  for (const char* token : field)
    if (std::strstr(token, kSameAsIdentified)) return true;
  return false;
}

}  // namespace

CItemTables::CItemTables() = default;
CItemTables::~CItemTables() = default;

CItemTables& ItemTables() {
  return g_itemTables;
}

void CItemTables::Load() {
  items_.clear();
  cards_.clear();
  metalProcess_.clear();
  books_.clear();
  quests_.clear();
  store_.Clear();
  tokens_.clear();
  tokens_.reserve(kReservedItemTokens);

  // The one-file item scripts, else the split name and description tables.
  bool haveScript = false;
  for (const char* script : {"item.txt", "eventItem.txt"}) {
    if (!FileExists(script)) continue;
    haveScript = true;
    if (store_.LoadTextTable(tokens_, script, 2)) ParseItemRecords(tokens_);
  }
  if (!haveScript) {
    ReadNames("EventNum2ItemDisplayNameTable.txt", false);
    ReadDescriptions("EventNum2itemDescTable.txt", false);
    ReadNames("EventIdNum2ItemDisplayNameTable.txt", true);
    ReadDescriptions("EventIdNum2itemDescTable.txt", true);
    ReadNames("Num2ItemDisplayNameTable.txt", false);
    ReadDescriptions("Num2itemDescTable.txt", false);
    ReadNames("IdNum2ItemDisplayNameTable.txt", true);
    ReadDescriptions("IdNum2itemDescTable.txt", true);
  }

  ReadResNames("Num2ItemResNameTable.txt", false);
  ReadResNames("IdNum2ItemResNameTable.txt", true);
  ReadResNames("EventNum2ItemResNameTable.txt", false);
  ReadResNames("EventIdNum2ItemResNameTable.txt", true);

  store_.LoadTextTable(tokens_, "itemSlotTable.txt", 0);
  for (std::size_t i = 0; i + 1 < tokens_.size(); i += 2)
    items_[ParseDecimal(tokens_[i])].locationMask = ParseDecimal(tokens_[i + 1]);

  store_.LoadTextTable(tokens_, "itemParamTable.txt", 0);
  for (std::size_t i = 0; i + 2 < tokens_.size(); i += 3) {
    std::vector<std::int32_t>& params = items_[ParseDecimal(tokens_[i])].params;
    params.push_back(ParseDecimal(tokens_[i + 1]));
    params.push_back(ParseDecimal(tokens_[i + 2]));
  }

  store_.LoadTextTable(tokens_, "itemSlotCountTable.txt", 0);
  for (std::size_t i = 0; i + 1 < tokens_.size(); i += 2)
    items_[ParseDecimal(tokens_[i])].slotCount = ParseDecimal(tokens_[i + 1]);

  store_.LoadTextTable(tokens_, "CardItemNameTable.txt", 0);
  for (const char* token : tokens_) cards_[ParseDecimal(token)];

  store_.LoadTextTable(tokens_, "Num2CardIllustNameTable.txt", 0);
  for (std::size_t i = 0; i + 1 < tokens_.size(); i += 2)
    cards_[ParseDecimal(tokens_[i])].illustName = tokens_[i + 1];

  store_.LoadTextTable(tokens_, "CardPrefixNameTable.txt", 0);
  for (std::size_t i = 0; i + 1 < tokens_.size(); i += 2)
    cards_[ParseDecimal(tokens_[i])].prefixName = tokens_[i + 1];

  // A postfix card shows its name after the item's. A card listed twice keeps its name.
  store_.LoadTextTable(tokens_, "CardPostfixNameTable.txt", 0);
  for (const char* token : tokens_) {
    CardTableEntry& card = cards_[ParseDecimal(token)];
    if (card.prefixName && *card.prefixName) card.suffixName = card.prefixName;
    card.prefixName = kEmptyText;
  }

  store_.LoadTextTable(tokens_, "BookItemNameTable.txt", 0);
  for (const char* token : tokens_) books_[ParseDecimal(token)].push_back(token);

  store_.LoadTextTable(tokens_, "questID2display.txt", 0);
  for (std::size_t i = 0; i + 5 < tokens_.size(); i += 6) {
    ItemQuestEntry& quest = quests_[ParseDecimal(tokens_[i])];
    for (int f = 0; f < 5; ++f) quest.fields[f] = tokens_[i + 1 + static_cast<std::size_t>(f)];
  }

  store_.LoadTextTable(tokens_, "MetalProcessItemList.txt", 1);
  std::int32_t group = 0;
  for (const char* token : tokens_) {
    if (IsAllDigits(token)) {
      group = ParseDecimal(token);
      metalProcess_[group];
    } else if (*token) {
      metalProcess_[group].push_back(token);
    }
  }
  tokens_.clear();

  SetDefaults();
}

void CItemTables::ParseItemRecords(std::vector<char*>& tokens) {
  std::vector<char*> id, name, desc, unid, unidDesc;
  std::size_t i = 0;
  while (i < tokens.size()) {
    bool complete = ReadField(tokens, i, id) && ReadField(tokens, i, name) && ReadField(tokens, i, desc) &&
                    ReadField(tokens, i, unid);
    const bool same = complete && HasMarker(unid);
    if (complete && !same) complete = ReadField(tokens, i, unidDesc);
    if (!complete) {
      // The record runs past the end of the file: said once, and nothing more is read from it.
      ShowErrorBox(kItemScriptError);
      return;
    }
    ItemTableEntry& entry = items_[ParseDecimal(id[0])];
    CClientState::ReplaceUnderscores(name[0]);
    entry.name = name[0];
    entry.descLines = DescriptionLines(desc);
    if (same) {
      entry.unidName = entry.name;
      entry.unidDescLines = entry.descLines;
    } else {
      CClientState::ReplaceUnderscores(unid[0]);
      entry.unidName = unid[0];
      entry.unidDescLines = DescriptionLines(unidDesc);
    }
  }
}

void CItemTables::ReadNames(const char* fileName, bool identified) {
  store_.LoadTextTable(tokens_, fileName, 0);
  for (std::size_t i = 0; i + 1 < tokens_.size(); i += 2) {
    ItemTableEntry& entry = items_[ParseDecimal(tokens_[i])];
    CClientState::ReplaceUnderscores(tokens_[i + 1]);
    (identified ? entry.name : entry.unidName) = tokens_[i + 1];
  }
}

void CItemTables::ReadDescriptions(const char* fileName, bool identified) {
  store_.LoadTextTable(tokens_, fileName, 1);
  ItemTableEntry* entry = &items_[0];
  for (char* token : tokens_) {
    if (IsAllDigits(token)) {
      entry = &items_[ParseDecimal(token)];
    } else if (*token) {
      MirrorLetters(token);
      (identified ? entry->descLines : entry->unidDescLines).push_back(token);
    }
  }
}

void CItemTables::ReadResNames(const char* fileName, bool identified) {
  store_.LoadTextTable(tokens_, fileName, 0);
  for (std::size_t i = 0; i + 1 < tokens_.size(); i += 2) {
    ItemTableEntry& entry = items_[ParseDecimal(tokens_[i])];
    (identified ? entry.resName : entry.unidResName) = tokens_[i + 1];
  }
}

void CItemTables::SetDefaults() {
  ItemTableEntry& unknown = items_[0];
  unknown.name = unknown.unidName = kUnknownItem;
  unknown.resName = unknown.unidResName = kAppleResName;
  unknown.descLines.assign(1, kUnknownItem);
  unknown.unidDescLines.assign(1, kUnknownItem);
  items_[-1] = unknown;

  CardTableEntry& card = cards_[0];
  card.illustName = kSorryIllust;
  card.prefixName = card.suffixName = kEmptyText;
  cards_[-1] = card;
}

const ItemTableEntry& CItemTables::FindItem(std::int32_t id) const {
  static const ItemTableEntry kEmpty;
  const auto it = items_.find(id);
  return it == items_.end() ? kEmpty : it->second;
}

const CardTableEntry& CItemTables::FindCard(std::int32_t id) const {
  static const CardTableEntry kEmpty;
  const auto it = cards_.find(id);
  return it == cards_.end() ? kEmpty : it->second;
}

const ItemQuestEntry& CItemTables::FindQuest(std::int32_t id) const {
  static const ItemQuestEntry kEmpty;
  const auto it = quests_.find(id);
  return it == quests_.end() ? kEmpty : it->second;
}

const std::list<const char*>& CItemTables::FindMetalProcessGroup(std::int32_t group) const {
  static const std::list<const char*> kEmpty;
  const auto it = metalProcess_.find(group);
  return it == metalProcess_.end() ? kEmpty : it->second;
}

bool CItemTables::IsCard(std::int32_t id) const {
  return id != 0 && id != -1 && cards_.count(id) != 0;
}

bool CItemTables::IsBook(std::int32_t id) const {
  return books_.count(id) != 0;
}

std::vector<std::int32_t> CItemTables::FindIdsByName(const char* text, bool cardsOnly, bool partial) const {
  std::vector<std::int32_t> ids;
  if (!text) return ids;
  auto matches = [&](const char* name) {
    return name && (std::strcmp(name, text) == 0 || (partial && std::strstr(name, text)));
  };
  for (const auto& [id, entry] : items_) {
    const bool card = IsCard(id);
    if (cardsOnly && !card) continue;
    if (!entry.name || !*entry.name) continue;
    bool found = matches(entry.name);
    if (!found && card) {
      const CardTableEntry& c = FindCard(id);
      found = matches(c.prefixName) || matches(c.suffixName);
    }
    if (found) ids.push_back(id);
  }
  return ids;
}

void LoadItemTables() {
  g_itemTables.Load();
}
const ItemTableEntry& FindItemTableEntry(std::int32_t id) {
  return g_itemTables.FindItem(id);
}
const CardTableEntry& FindCardEntry(std::int32_t id) {
  return g_itemTables.FindCard(id);
}
const ItemQuestEntry& FindItemQuestEntry(std::int32_t id) {
  return g_itemTables.FindQuest(id);
}
const std::list<const char*>& FindMetalProcessGroup(std::int32_t group) {
  return g_itemTables.FindMetalProcessGroup(group);
}
bool IsCardItem(std::int32_t id) {
  return g_itemTables.IsCard(id);
}
bool IsBookItem(std::int32_t id) {
  return g_itemTables.IsBook(id);
}
std::vector<std::int32_t> FindItemIdsByName(const char* text, bool cardsOnly, bool partial) {
  return g_itemTables.FindIdsByName(text, cardsOnly, partial);
}
