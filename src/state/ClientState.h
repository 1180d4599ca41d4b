#pragma once
// Everything the client knows about the logged-in account and the played character between packets:
// login values, the character's values and appearance, items, equipment, skills, companions, trade,
// shop and social lists, the mirror of the options and the window-side values. One instance lives in
// static storage for the whole run (g_clientState); tests construct their own. The packet handlers
// and the login mode write it, the windows, actors and game mode read it, and it tells the windows
// (through the window side) when what they show has changed. Main thread only.
//
// The fields are public and named as the rest of the client knows them; the operations keep the
// fixed-size ones within bounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "net/CharacterRecord.h"
#include "net/ServerAddress.h"
#include "res/XmlReader.h"
#include "state/ChatBanLog.h"
#include "state/ChatCommand.h"
#include "state/HotKeyInfo.h"
#include "state/InventoryItem.h"
#include "state/MapTables.h"
#include "state/PartyBookingList.h"
#include "state/PartyMemberInfo.h"
#include "state/SkillEntry.h"
#include "state/StateGlobals.h"
#include "state/TextTableStore.h"

class CActFrame;
class CActRes;
class CLuaBridge;
enum class ScriptLoad;
class IStateActor;
struct Vector3;

// A character that may not be entered, with the text of when its block ends.
struct BlockedChar {
  std::int32_t charId = 0;
  char until[20] = {};
};
constexpr int kMaxBlockedChars = 68;

// One shortcut slot as the server sends it: kind (0 empty), id, count or level.
#pragma pack(push, 1)
struct ShortcutSlot {
  std::uint8_t kind = 0;
  std::int32_t id = 0;
  std::int16_t count = 0;
};
#pragma pack(pop)
static_assert(sizeof(ShortcutSlot) == 7, "a shortcut slot is 7 packed bytes");

constexpr int kShortcutBarSlots = 36;  // four pages of nine
constexpr int kShortcutPageSlots = 9;
constexpr int kShortcutSlotCount = 38;  // the bar, then the two quick slots
// The name a shortcut slot shows when it holds nothing.
constexpr const char* kNoShortcut = "nothing";
constexpr int kFirstQuickSlot = 36;

// Where a skill's icon shows on the shortcut bar or in the quick-slot window: the skill id, the icon's
// place in its window and its size. The windows fill the lists; the cooldown packets read them.
struct ShortcutIconPlace {
  std::int32_t skillId = 0;
  std::int32_t x = 0, y = 0, size = 0;
};

// The six values of a companion command: kind, target cell x and y, pending flag, two further values.
struct CompanionCommand {
  std::int32_t kind = 0;
  std::int32_t targetX = 0;
  std::int32_t targetY = 0;
  std::int32_t pending = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

struct HomunValues {
  std::int32_t battleValues[8] = {};  // the window shows the eighth as (2000 - value) / 10
  std::int32_t jobId = 0;             // -1: no homunculus
  std::int32_t level = 0;
  std::int32_t hp = 0, maxHp = 0, sp = 0, maxSp = 0;
  std::int32_t intimacy = 0;
  std::int32_t iconItemId = 0;
  std::int32_t exp = 0, expNext = 0;
  std::int32_t fullness = 0, fullnessMax = 0;
  std::int32_t flags = 0;  // bit 0: renamed
  CompanionCommand command;
  std::int32_t present = 0;  // 1 once the property packet announced it
  std::int32_t aiAction = 0;
  std::int32_t lastHungerWarning = 0;
  std::int32_t aiQueryValue = 0;
};

struct MercValues {
  std::int32_t battleValues[8] = {};
  std::int32_t hp = 0, maxHp = 0;
  std::int32_t jobId = 0;  // -1: no mercenary
  std::int32_t level = 0;
  std::int32_t sp = 0, maxSp = 0;
  std::int32_t infoValues[3] = {};
  std::int32_t aiQueryValue = 0;
  std::uint32_t contractEnd = 0;  // seconds since 1970
  CompanionCommand command;
  std::int32_t aiAction = 0;
  std::int32_t present = 0;  // 1 once the status packet arrived
};

// The player whose equipment is being viewed.
struct ViewedPlayer {
  std::string name;
  std::int32_t job = 0, sex = 0, head = 0, headTop = 0, headMid = 0, headBottom = 0, hairColor = 0,
               clothColor = 0, robe = 0;
};

// A running skill delay of the shortcut bar and the quick-slot window.
struct SkillDelayEntry {
  std::uint32_t skillId = 0;
  std::uint32_t endTime = 0;
  std::uint32_t totalTime = 0;
};

// A quest of the quest list as the client keeps it: 196 packed little-endian bytes, carried whole by
// the replay snapshots. The quest packets fill its end time (local time; hour and minute 0 when the
// quest has none) and up to three hunt entries.
#pragma pack(push, 1)
struct QuestHuntEntry {
  char monsterName[48] = {};
  std::uint16_t value = 0;
  std::uint8_t flag = 0;
};
struct QuestRecord {
  QuestRecord() = default;
  QuestRecord(std::int32_t id, std::uint8_t isActive) : questId(id), active(isActive) {}

  std::int32_t questId = 0;
  std::uint8_t active = 0;
  std::uint8_t reserved1 = 0;
  std::uint16_t endYear = 0, endMonth = 0, endDay = 0, endHour = 0, endMinute = 0;
  std::uint32_t reserved2 = 0;
  std::uint8_t huntCount = 0;  // 0 to 3
  std::uint8_t reserved3[3] = {};
  std::int32_t huntMonsterIds[3] = {};
  std::int16_t huntCounts[3] = {};  // signed, as the hunt records bring them
  QuestHuntEntry hunts[3];
  std::uint8_t reserved4 = 0;
};
#pragma pack(pop)
static_assert(sizeof(QuestRecord) == 196 && std::is_trivially_copyable_v<QuestRecord>,
              "a quest record is 196 packed bytes");

// The slot numbers an equip location mask covers, from its lowest bit up: 0 to 9, 15 for the
// ammunition; positions not filled hold -1.
using EquipSlots = std::array<int, 3>;
constexpr std::uint32_t kAmmoLocation = 0x8000;
constexpr int kAmmoSlot = 15;
constexpr int kEquipSlotCount = 10;
// Weapon types 0 to 104; folded job rows 0 to 28050.
constexpr int kWeaponTypeCount = 105;
constexpr int kFoldedRowCount = 28051;
constexpr int kTradeSlotCount = 10;
constexpr int kMailAttachmentCount = 5;
constexpr int kCashShopTabCount = 9;

// One shop of a store search.
struct StoreSearchResult {
  std::uint32_t storeId = 0;
  std::uint32_t accountId = 0;
  std::string storeName;
  std::int32_t price = 0;
  std::int32_t count = 0;
  InventoryItem item;
};

class CClientState {
 public:
  CClientState();
  ~CClientState();
  CClientState(const CClientState&) = delete;
  CClientState& operator=(const CClientState&) = delete;

  // ---- Lifecycle ----
  // The account and password of the command line (cut to 63 bytes each).
  void SetCommandLineAccount(const char* account, const char* password);
  // Overwrites the command-line password and clears its flag.
  void WipeCommandLinePassword();
  // The full reset of the character, companion, window-side and option values (start-up).
  void ResetAll();
  // The start-up initialisation: random seed, random slots, start-up tables, options, the Korean
  // service's embedded fonts.
  void Init();
  // The start-up table loading of Init: steps 1 to 24 in their fixed order, each traced; answers the
  // last step's result.
  bool LoadStartupTables();
  // One step of it alone (the tool times them); false for a number outside 1 to 24.
  static constexpr int kStartupStepCount = 24;
  bool RunStartupStep(int step);
  static const char* StartupStepName(int step);
  // Reads the language-dependent tables again after the interface language changed: messages, word
  // filter, XML tables, map names, items.
  void ReloadLanguageTables();
  void LoadOptions();
  void SaveOptions();
  // Moves an options file that failed to run to "SaveData\OptionInfo.lua.bad" (replacing an older
  // one), so that the next save writes a fresh file.
  void SetAsideBrokenOptionFile();
  // Character values before the first status packet.
  void ResetCharacterValues();
  // Empties the lists of one login.
  void ClearSessionLists();
  // Empties the inventory and the ping samples and clears the ten equipment slots.
  void ClearInventoryAndEquipment();
  // Empties the store-search results and resets their values, the marked shop cell among them.
  void ResetMapValues();
  // The companions of the character that is left: the pet, homunculus and mercenary values as the full
  // reset sets them, with no presence, no command and no actor id taken for any companion (the AI
  // switches and the pet's accessory stay). The character selection runs it: the next character's
  // companions come with its own packets.
  void ResetCompanionValues();
  // The memorial dungeon of the character that is left: no name, no queue place, no state, no times.
  void ResetMemorialValues();
  // The cart of the character that is left: no cart state, counts, weights or items (a character with
  // a cart gets its state with its statuses).
  void ResetCartValues();
  // Draws new random slot indices.
  void ReseedRandomSlots();

  // ---- Map-entry clears (in the order the game mode's map entry runs them: ClearForMapEntry) ----
  void ClearForMapEntry();
  void ClearStatBonuses();
  void ClearInventoryList();  // item windows refreshed
  void ClearEquipment();      // data windows refreshed
  void ClearCostumeEquipment();
  void ClearCartList();
  void ClearStorageList();
  void ClearShopLists();
  void ClearShopMakeList();
  void ClearMyVendingList();
  void ClearMirrorList();
  void ClearMailAttachments();  // counts and the attached money 0; the rest of the records stays
  void ClearSkillRaiseTables();

  // The wall-clock stamp: milliseconds of a calendar of twelve 31-day months shifted by nine hours,
  // from the UTC time of the wall-clock port, wrapping in 32 bits.
  static std::int32_t GetWallClockStamp();

  // ---- Character name, sex, actor delays, shortcut slots ----
  // Stores the name (at most 63 bytes) masked.
  void SetCharName(const char* name);
  // The unmasked name in one buffer shared by every caller, overwritten by the next call.
  const char* GetCharName() const;
  // The unmasked name as a copy of its own.
  std::string CopyCharName() const;
  int SetCharSex(int sex);
  int GetCharSex();
  void SetActorDelay(std::int32_t actorId, std::int32_t delay);
  std::int32_t GetActorDelayValue(std::int32_t actorId) const;  // -1 when none
  // Quick slot 0 or 1; slots outside are ignored.
  void SetQuickSlot(std::uint8_t kind, std::int32_t id, std::int16_t count, int quickSlot);
  // Shortcut bar slot 0 to 35; slots outside are ignored.
  void SetShortcutSlot(std::uint8_t kind, std::int32_t id, std::int16_t count, int slot);
  void SetShortcutName(const std::string& text, std::int32_t value, int slot);
  void SetShortcutValue(std::int32_t value, int slot);
  // Stores the blocked characters of a list: at most 68, the rest dropped.
  void SetBlockedChars(const BlockedChar* entries, int count);

  // ---- Map tables (file names as the loaders read them; true when the file was read) ----
  bool LoadMapNameTable();       // "mapNameTable.txt": map file name, display name
  bool LoadMp3NameTable();       // "mp3NameTable.txt": map file name, music file
  bool LoadMapObjLightTable();   // "mapObjLightTable.txt": map name, lights word ("off": unlit)
  bool LoadIndoorMapTable();     // "indoorRswTable.txt": one map name per row
  bool LoadViewPointTable();     // "ViewPointTable.txt": map name, nine camera values
  bool LoadFogParameterTable();  // "fogParameterTable.txt": map name, four fog values
  bool LoadMapPosTable();        // "mapPosTable.txt": the world map's rectangles
  // The camera values of a map (its folded name): the row's nine texts and found = 1, or nine empty
  // texts and found = 0.
  std::vector<std::string> GetViewPoint(const char* mapName, int& found) const;
  // The four fog value texts of a map, by the same rule.
  std::vector<std::string> GetFogParameters(const char* mapName, int& found) const;
  // Stretches the world map's group rectangles over the screen once; answers 1 (the scaled flag).
  int ScaleMapPosTable();
  int ScaleMapPosTable(int screenWidth, int screenHeight);
  // The display name of a map (folded name), or message 187.
  const char* GetMapDisplayName(const char* mapName) const;
  // The music file of a map (folded name), or "bgm\\01.mp3".
  const char* GetMapBgmName(const char* mapName) const;
  bool IsIndoorMap(const char* mapName) const;    // by the folded name
  int GetMapObjLight(const char* mapName) const;  // by the name as given; 1 (lit) when not listed

  // ---- XML tables ----
  // Reads "PetTalkTable.xml" (through the language folder), "MonsterSkillInfo.xml" and
  // "MonsterTalkTable.xml". A pet file that cannot be opened leaves its document empty; a monster file
  // that cannot be opened leaves the document it had.
  void LoadXmlTables();
  // The element name of a monster talk action (0 "attack" to 6 "dead"), or null.
  static const char* GetMonsterActionName(int action);

  // Every "_" becomes a blank, stepping by character in the service's code page (in place).
  static void ReplaceUnderscores(char* text);

  // ---- Per-skill values ----
  std::int32_t GetSkillUseLevel(std::int32_t skillId) const;
  void SetSkillUseLevel(std::int32_t skillId, std::int32_t level);
  std::int32_t GetHomunSkillValue(std::int32_t skillId) const;
  void SetHomunSkillValue(std::int32_t skillId, std::int32_t value);
  std::int32_t GetMercSkillValue(std::int32_t skillId) const;
  void SetMercSkillValue(std::int32_t skillId, std::int32_t value);
  std::int32_t GetSkillEffectId(std::int32_t skillId) const;
  std::int32_t GetSkillEffectId2(std::int32_t skillId) const;
  // Sizes the per-skill value tables (5395 player use levels, 20 above 10000, 45 homunculus, 258
  // mercenary); entries within the size stay, new ones are 0.
  void SizeSkillValueTables();

  // ---- Server clock ----
  void SetServerTick(std::uint32_t serverTick);
  void CorrectServerTick(std::uint32_t serverTick);
  std::uint32_t GetTicksSinceStamp() const;
  void AddPingSample(std::uint32_t roundTripMs);

  // ---- Refresh requests ----
  void RedrawWindows();
  void RefreshBasicInfoWnd();
  void RefreshHomunInfoWnd();
  void RefreshMerInfoWnd();

  // ---- Name checks and small services ----
  static int IsBlankOrSpaceEdged(const char* name);
  // Whispers "(Hi) " and the text (or "*^_^*") to every friend.
  void SendGreetingToFriends(const char* text);
  SkillEntry FindExtraSkill(std::uint32_t skillId) const;
  void FlagAllSkillSetEntries();
  void ClearHomunculusInfo();
  void ClearMercenaryInfo();

  // ---- Item lists (a getter answers a copy, or a cleared record when nothing matches) ----
  // Merges into the entry with the same index (count added, favourite tab taken over; false) or
  // appends (true); with `refresh` the item windows reload in both cases.
  bool AddInventoryItem(const InventoryItem& item, bool refresh);
  // Subtracts a count from the entry with the index; a count as large as the entry's erases it. The
  // item windows reload, also when no entry has the index.
  void RemoveInventoryItem(std::int32_t index, std::int32_t count);
  // Before a normal-item list: erases every entry of a non-equipment type (4, 5, 8, 9, 11-15 are
  // equipment here); before an equipment list: erases every entry of those types.
  void RemoveNormalItems();
  void RemoveEquipItems();
  InventoryItem GetInventoryItemByIndex(std::int32_t index) const;
  // The first entry whose id text reads as the id; with `identifiedOnly` unidentified ones are passed.
  InventoryItem FindInventoryItemById(std::int32_t itemId, bool identifiedOnly) const;
  InventoryItem GetInventoryItemAt(int n) const;
  int GetInventoryCount() const;
  // The whole list in order, for a reader that walks it once (GetInventoryItemAt walks it up to n).
  const std::list<InventoryItem>& InventoryList() const { return m_inventory; }
  // Replaces the entry with the record's index (count above 0) or erases it (count 0 or below);
  // appends the record, whatever its count, when no entry has the index.
  void UpdateInventoryItem(const InventoryItem& item, bool refresh);

  // Copies the item (count 1) into every equipment slot its worn location covers; data windows reload.
  bool EquipItem(const InventoryItem& item);
  // Slot 0 to 9; 15: the inventory entry of the equipped ammunition; anything else cleared.
  InventoryItem GetEquippedItem(int slot) const;
  static EquipSlots GetEquipSlotsForLocation(std::uint32_t mask);
  // The other player's equipment view: as EquipItem, without a refresh.
  bool SetViewedEquipItem(const InventoryItem& item);
  void ClearViewedEquipment();
  InventoryItem GetViewedEquipItem(int slot) const;

  // Cart (window 40) and storage (window 33): merge by index (true when appended) and take-off by
  // count (false when the index is not listed); both tell their window to reload in every case (an
  // addition without `refresh` does not: a list packet adds its records, then reloads once).
  bool AddCartItem(const InventoryItem& item, bool refresh = true);
  bool RemoveCartItem(const InventoryItem& item);
  InventoryItem FindCartItemByIndex(std::int32_t index) const;
  InventoryItem GetCartItemAt(int n) const;
  const std::list<InventoryItem>& CartList() const { return m_cart; }
  std::int32_t GetCartItemCountByIndex(std::int32_t index) const;
  int GetCartCount() const;
  // Empties the mirror list and fills it with the cart's entries.
  void CopyCartToMirrorList();
  // While a replay plays back with its storage option off the item is ignored (true).
  bool AddStorageItem(const InventoryItem& item, bool refresh);
  bool RemoveStorageItem(const InventoryItem& item);
  InventoryItem FindStorageItemByIndex(std::int32_t index) const;
  InventoryItem GetStorageItemAt(int n) const;
  const std::list<InventoryItem>& StorageList() const { return m_storage; }
  std::int32_t GetStorageItemCountByIndex(std::int32_t index) const;
  int GetStorageCount() const;

  // ---- Trade (window 31); a slot is in use while its count is not 0 ----
  void AddToMyTradeSlots(const InventoryItem& item);
  void AddPartnerTradeItem(const InventoryItem& item);
  InventoryItem GetMyTradeItem(int slot) const;  // slots 0 to 9; cleared outside
  InventoryItem GetPartnerTradeItem(int slot) const;
  int CountMyTradeItems() const;
  int CountPartnerTradeItems() const;
  // Money 0 and every slot's count 0; the rest of the slots stays.
  void ClearMyTradeOffer();
  void ClearPartnerTradeOffer();
  // End the own offer without touching the inventory or the money.
  void DropMyTradeOffer();
  void EndMyTradeOffer();
  void SetMyTradeMoney(std::int32_t amount);
  void SetPartnerTradeMoney(std::int32_t amount);
  // The items of the own offer back into the inventory and its money back into the money (the sum
  // saturates), then the offer is ended.
  void ReturnTradeOffer();
  // Takes the count off the inventory and puts the item into the own offer; false when it is full.
  bool AddMyTradeItem(const InventoryItem& item);

  // ---- NPC shop ----
  // Buy list (sell flag clear): the offer as a new record. Sell list: the inventory entry of the
  // offer's index filled from the offer; nothing when the inventory has no such entry.
  void AddShopOfferItem(const ShopOfferEntry& offer, bool sellList);
  void AddToShopOfferList(const InventoryItem& item);
  void TakeFromShopOfferList(const InventoryItem& item);
  InventoryItem GetShopOfferItemAt(int n) const;
  int GetShopOfferItemCount() const;
  std::int32_t GetShopOfferCountByIndex(std::int32_t index) const;
  // The purchase list is keyed by the id text.
  void AddToPurchaseList(const InventoryItem& item);
  void TakeFromPurchaseList(const InventoryItem& item);
  void ClearPurchaseList();
  InventoryItem FindPurchaseItemByIdText(const std::string& idText) const;
  InventoryItem GetPurchaseItemAt(int n) const;
  int GetPurchaseItemCount() const;
  std::int32_t FindPurchaseItemValue(const std::string& idText) const;
  // Sum of count x second price, in 64 bits.
  std::int64_t GetPurchaseTotal() const;
  // Never lets an entry's count exceed the count of the inventory entry of its index.
  void AddToSellList(const InventoryItem& item);
  void TakeFromSellList(const InventoryItem& item);
  InventoryItem FindSellItemByIndex(std::int32_t index) const;
  InventoryItem GetShopSellItemAt(int n) const;
  int GetShopSellItemCount() const;
  std::int32_t GetSellCountByIndex(std::int32_t index) const;

  // ---- Own vending shop and buying store ----
  // The set-up list: flag clear the vending set-up (window 41), set the buying-store set-up (174).
  bool AddShopMakeItem(const InventoryItem& item, bool buyingStore);
  bool RemoveShopMakeItem(const InventoryItem& item, bool buyingStore);
  InventoryItem FindShopMakeItemByIndex(std::int32_t index) const;
  InventoryItem GetShopMakeItemAt(int n) const;
  std::int32_t GetShopMakeItemCountByIndex(std::int32_t index) const;
  int GetShopMakeItemCount() const;
  // The entry at a position takes the count, or the price (both prices); nothing past the end.
  void SetShopMakeCount(int position, std::int32_t count);
  void SetShopMakePrice(int position, std::int32_t price);
  // The mirror list: kind 0 vending (window 42), 1 buying-store set-up (175), 2 buying-store sell
  // list (179).
  bool AddMirrorItem(const InventoryItem& item, int kind);
  bool RemoveMirrorItem(const InventoryItem& item, int kind);
  InventoryItem FindMirrorItemByIndex(std::int32_t index) const;
  InventoryItem GetMirrorItemAt(int n) const;
  std::int32_t GetMirrorItemCountByIndex(std::int32_t index) const;
  int GetMirrorItemCount() const;
  void AddMyVendingItem(const InventoryItem& item);
  // A sale in the own shop: the item takes the entry's id text and the entry loses the item's count
  // (erased at 0 or below); by index, or by the id number. False when no entry matches or the count
  // is not above 0: nothing is taken.
  bool TakeFromMyVendingList(InventoryItem& item);
  bool TakeFromMyVendingListById(InventoryItem& item);
  InventoryItem GetMyVendingItemAt(int n) const;
  int GetMyVendingItemCount() const;

  // ---- Another player's vending shop or buying store ----
  void AddVendingShopItem(const InventoryItem& item);
  void ClearVendingShopList();
  InventoryItem GetVendingShopItemAt(int n) const;
  int GetVendingShopItemCount() const;
  void AddVendingPurchaseItem(const InventoryItem& item);
  void TakeFromVendingPurchaseList(const InventoryItem& item);
  InventoryItem FindVendingPurchaseItemByIndex(std::int32_t index) const;
  InventoryItem FindVendingPurchaseItemByIdText(const std::string& idText) const;
  InventoryItem GetVendingItemAt(int n) const;
  int GetVendingItemCount() const;
  std::int32_t GetVendingPurchaseCountByIndex(std::int32_t index) const;
  std::int32_t GetVendingPurchaseCountByIdText(const std::string& idText) const;
  std::int64_t GetVendingPurchaseTotal() const;
  void ClearVendingPurchaseList();
  void ClearVendingLists();
  void CopyVendingPurchaseList();
  InventoryItem FindVendingPurchaseCopyByIndex(std::int32_t index) const;

  // ---- Cash shop (tabs 0 to 8; other tabs read as empty and change nothing) ----
  void AddCashShopItem(int tab, const InventoryItem& item);
  void ClearCashShopTab(int tab);
  void ClearCashShopTabs();
  InventoryItem GetCashShopItemAt(int tab, int n) const;
  int GetCashShopTabCount(int tab) const;

  // ---- Party and friends ----
  // Matched by name: the record takes the colour of the matched position and replaces the entry, or
  // the colour of the list length and is appended. A party member's map name of more than four
  // characters ends in "rsw". Answers the stored entry.
  PartyMemberInfo AddOrUpdatePartyMember(PartyMemberInfo record);
  void SetPartyMemberRole(std::int32_t accountId, std::uint32_t role);
  void RemovePartyMemberByName(const std::string& name);
  std::int32_t GetPartyMemberIdByName(const std::string& name) const;
  PartyMemberInfo FindPartyMemberById(std::int32_t accountId) const;
  PartyMemberInfo FindPartyMemberByName(const std::string& name) const;
  PartyMemberInfo GetPartyMemberAt(int n) const;
  int GetPartyMemberCount() const;
  int CountActivePartyMembers() const;  // entries whose state is 0
  bool IsPartyMember(std::int32_t accountId, bool presentOnly) const;
  void ClearPartyList();
  static std::uint32_t GetPartyMemberColor(int position);
  void RefreshPartyList();
  PartyMemberInfo AddOrUpdateFriend(PartyMemberInfo record);
  int RemoveFriend(std::int32_t charId);  // 1 when one was erased
  PartyMemberInfo GetFriendAt(int n) const;
  int GetFriendCount() const;
  void ClearFriendList();
  void RefreshFriendList();
  // Stores the online byte of the friend with both ids and, with the log-in notices on, prints
  // message 1042 (flag set) or 1041 with the name; 1 when the friend was found.
  int SetFriendOnline(std::int32_t accountId, std::int32_t charId, int online);
  // 1 when the name looks like, but is not, the name of a friend.
  int IsLookalikeFriend(const char* name) const;

  // ---- Id display code, name checks, small lists ----
  // The id's digits through a fixed digit table, leading zeros dropped, "-" before the last three.
  static std::string MakeIdDisplayCode(std::uint32_t id);
  // 0 when the second name looks like the first (I and l count as the same letter), else 1.
  static int CompareLookalikeName(const char* first, const char* second);
  // The text with its last three characters replaced by "rsw" when it is longer than four characters,
  // in one buffer that the next call overwrites.
  static const char* MakeRswName(const char* text);
  static void ClearOptionBit40(std::uint32_t& value);
  void AddIgnoredSpeaker(std::int32_t accountId);
  void RemoveIgnoredSpeaker(std::int32_t accountId);
  void ClearIgnoredSpeakers();
  void AddWhisperBlock(const std::string& name);
  void RemoveWhisperBlock(const std::string& name);
  void ClearWhisperBlocks();
  const std::list<std::string>& GetWhisperBlockList() const { return m_whisperBlockList; }
  // Skills granted apart from the skill list: the entry with the id takes level, SP cost and the
  // upgradable flag (false), or the entry is appended (true).
  bool UpdateExtraSkill(const SkillEntry& entry);
  // A rectangle (left, top, right, bottom) of the 1280 x 1024 design space onto the screen below the
  // 17-pixel title strip; the screen size is the renderer's.
  static void ScaleRectToScreen(std::int32_t rect[4]);
  static void ScaleRectToScreen(std::int32_t rect[4], int screenWidth, int screenHeight);
  // Shortcut names: slots 0 to 8 "nothing"; a slot's name (empty outside 0 to 35).
  void ResetShortcutNames();
  std::string GetShortcutName(int slot) const;
  // The name goes to the slot ("nothing" for an empty name) after the same name was taken off every
  // slot of the current page; a slot outside 0 to 35 changes nothing.
  void PlaceShortcutName(const std::string& name, int slot);

  // ---- Expected and planned skill level rises ----
  void NoteSkillRaise(std::uint32_t skillId, std::int32_t newLevel);
  void ForgetPendingSkills();
  void ReconcileSkillLevel(SkillEntry& received);
  void ApplySkillLevelReply(std::uint32_t skillId, std::int32_t level, SkillEntry& entry);
  void TakeSkillLevelResult(std::int32_t& out, std::uint32_t skillId, std::uint32_t secondSkillId);
  // Marks every recorded rise again, so that the clicked skill's next point starts from its old level
  // once more (the skill window calls it on each reload).
  void ArmRaisedLevelRecords();
  void ClearFirstSkillRise();

  // ---- List queries ----
  bool IsIgnoredSpeaker(std::int32_t accountId) const;
  bool IsWhisperBlocked(const std::string& name) const;
  bool IsFriendName(const std::string& name) const;
  bool HasInventoryIndex(std::int32_t index) const;
  bool IsInShopOfferList(std::int32_t index) const;
  bool IsInMyTrade(std::int32_t index) const;
  bool IsMyTradeFull() const;
  bool IsEquippedIndex(std::int32_t index) const;
  // Whether the cash shop's search results (tab 8) hold the item id.
  bool HasCashListItem(std::int32_t itemId) const;
  bool IsSellListValid() const;
  // Whether all nine cash-shop tabs are empty (the game mode then asks the server for them).
  bool AreMiscListsEmpty() const;
  // Sets the marker (the damaged flag: the name is drawn in the warning colour) of the entry with the
  // index and refreshes the item windows; nothing when no entry has it.
  void MarkInventoryItem(std::int32_t index);
  void MarkCartItem(std::int32_t index);
  void MarkStorageItem(std::int32_t index);
  // The buying-store sell list (the mirror list of window 179): the inventory entries whose id the
  // buying-store item list names; priced by the store's wanted list, entries it does not want (or
  // wants at price -1) left out.
  void BuildBuyingStoreSellList();
  void ApplyBuyingStorePrices();

  // ---- Equipment changes ----
  static bool IsCostumeLocation(std::uint32_t location);
  // The equip reply: a chat line, the item into the equipment or costume slots, one taken off the
  // inventory (not for ammunition), the equipment window refreshed.
  bool OnEquipItem(InventoryItem item);
  // The unequip reply: the item back into the inventory and its slots cleared (ammunition: only the
  // ammunition index); a location that covers no slot changes nothing.
  bool OnUnequipItem(std::uint32_t location, std::int32_t index);
  void SetEquippedAmmoIndex(std::int32_t index);

  // ---- Costume, mail-attachment, shortcut and quest slots ----
  bool EquipCostumeItem(const InventoryItem& item);
  bool SetViewedCostumeItem(const InventoryItem& item);
  void ClearViewedCostumeEquipment();
  InventoryItem GetCostumeEquipItem(int slot) const;  // 0 to 9; cleared otherwise (also 15)
  InventoryItem GetViewedCostumeItem(int slot) const;
  bool OnUnequipCostumeItem(std::uint32_t location);
  // Attachments (slots 0 to 4, empty while the count is 0). Adding sums into the slot of the same
  // index or fills the first empty one; false when all five are taken by other indexes.
  bool AddMailAttachment(const InventoryItem& item);
  void PutMailAttachment(const InventoryItem& item);
  InventoryItem GetMailAttachment(int slot) const;
  int CountMailAttachments() const;
  void ReturnMailAttachments();
  // An amount of the attachment with the index goes back into the inventory.
  void RemoveMailAttachment(std::int32_t index, std::int32_t amount);
  void ClearShortcutSlots();                         // the 36 slots of the bar
  void ClearShortcutTail();                          // the two quick slots after them
  void ClearShortcutUseLevels();                     // the 36 use levels
  std::int32_t GetShortcutUseLevel(int slot) const;  // 0 outside 0 to 35
  // Sets the active flag of the listed quest (false) or appends the record (true).
  bool UpdateQuestState(const QuestRecord& record);

  // ---- Setters and refresh notices ----
  void SetPlayerPos(std::int32_t x, std::int32_t y, std::int32_t direction);
  void SetCartState(std::int32_t state);

  // ---- Packets a replay recording starts with ----
  // The skill-list packet of 0x010F (the player's skills), 0x0235 (the homunculus's) or 0x029D (the
  // mercenary's); empty for any other id.
  std::vector<std::uint8_t> MakeSkillListPacket(std::uint16_t id) const;
  // The cart status packet 0x0983 (29 bytes) with the player's cart state.
  std::vector<std::uint8_t> MakeCartStatusPacket() const;

  // ---- Replay snapshots: one chunk each, written at recording start and read back at playback ----
  // Each writer gives the chunk's records (begin, fields, end); each reader answers -1 for an empty
  // chunk or one that does not start with its begin record (nothing changes), else the position past
  // its end record, or the chunk's size when the records run out.
  std::vector<std::uint8_t> MakeCharacterSnapshot() const;  // chunk 3
  int RestoreCharacterSnapshot(const std::vector<std::uint8_t>& chunk);
  std::vector<std::uint8_t> MakeStatusSnapshot() const;  // chunk 4
  // Redraws the data windows once when the chunk was read.
  int RestoreStatusSnapshot(const std::vector<std::uint8_t>& chunk);
  std::vector<std::uint8_t> MakeQuestSnapshot() const;  // chunk 6
  // Empties the quest list and refills it (a rejected chunk leaves it).
  int RestoreQuestSnapshot(const std::vector<std::uint8_t>& chunk);
  std::vector<std::uint8_t> MakePartySnapshot() const;  // chunk 7
  // Restored members and friends follow the entries the lists hold.
  int RestorePartySnapshot(const std::vector<std::uint8_t>& chunk);
  // The values the character server would have sent, set before chunk 3 is read at playback start.
  std::vector<std::uint8_t> MakeItemSnapshot() const;  // chunk 8
  // Restored items follow the items a list holds; array slots are overwritten in order.
  int RestoreItemSnapshot(const std::vector<std::uint8_t>& chunk);
  std::vector<std::uint8_t> MakeCompanionSnapshot() const;  // chunk 9
  int RestoreCompanionSnapshot(const std::vector<std::uint8_t>& chunk);
  std::vector<std::uint8_t> MakeDungeonSnapshot() const;  // chunk 10
  // Opens the memorial dungeon window when the chunk says it was open.
  int RestoreDungeonSnapshot(const std::vector<std::uint8_t>& chunk);
  std::vector<std::uint8_t> MakeEmptySnapshot() const;  // chunk 11: always empty
  int RestoreEmptySnapshot(const std::vector<std::uint8_t>& chunk);
  // Chunk 12: the entry-queue manager and its open windows (through GroupDWindowsLink).
  std::vector<std::uint8_t> MakeEntryQueueSnapshot() const;
  int RestoreEntryQueueSnapshot(const std::vector<std::uint8_t>& chunk);
  std::vector<std::uint8_t> MakeShortcutSnapshot() const;  // chunk 13
  int RestoreShortcutSnapshot(const std::vector<std::uint8_t>& chunk);
  bool PrepareReplayLogin();
  // The player's own switches that the snapshots carry as well (chunk 3's battlefield icon option,
  // chunk 9's "/traceai" switch, both written to the options file, chunk 3's guild emblem display, its
  // chat input mode (where typed lines go: public, party or guild) and the title of the player's own
  // vending shop): a playback shows the recorder's values, so the player's are kept aside while a
  // replay is loaded and put back when it ends. Keeping again while kept changes nothing (a replay played
  // again keeps the player's values, not the last recorder's); putting back without a keep changes nothing.
  void KeepPlayerSwitchesForReplay();
  void RestorePlayerSwitchesAfterReplay();
  bool PlayerSwitchesKept() const { return m_replayKeptSwitches.has_value(); }
  void SetSkillSnapState(int skillInUse);
  // Loads and locks the shadow, the cursors and the damage digits; the last two at full size.
  void PreloadInterfaceSprites();
  // Copies the text into the buffer (at most size - 1 bytes, whole characters, always terminated;
  // the same buffer is changed in place) with every "_" made a blank.
  static void ReplaceUnderscores(const char* source, char* destination, std::size_t destinationSize);
  static const char* GetEmptyText();
  void OnGameModeExit();
  void RefreshMerchantItemWnd();
  void RefreshStorageWnd();
  void RefreshHomunSkillWnds();
  void RefreshMercSkillWnds();
  void RefreshSkillWnds();
  void RefreshQuestWnd();
  void RefreshQuestDetailWnd();

  // ==== Script data, options, hot keys, skill tree and skill lists ====
  // ---- Lua data files ----
  // Opens the script host (the program's one, kept for the run; opened again only when closed) and
  // runs the data scripts of LuaDataFileRows() in order, with the steps between them. A missing or
  // failing script is skipped. `outcomes`, when given, receives what became of each row (the default
  // chat layout, not run after a saved one, counts as missing).
  void LoadLuaDataFiles(std::vector<ScriptLoad>* outcomes = nullptr);
  // The party-recruitment list's region and map tables, read from the script host after the
  // party-booking scripts ran.
  void LoadPartyBookingTables();

  // ---- Options file (SaveData\OptionInfo.lua) ----
  // An option through the script function l_GetOptionValue; the default when the script answers -1
  // (or "-1" for a text), has no such function or fails.
  int GetLuaOptionValue(const std::string& key, int defaultValue) const;
  float GetLuaOptionFloat(const std::string& key, float defaultValue) const;
  std::string GetLuaOptionString(const std::string& key, const std::string& defaultValue) const;
  std::string GetLuaOptionText(const std::string& key, const std::string& defaultValue) const {
    return GetLuaOptionString(key, defaultValue);
  }
  // One line of the options file appended to `file`: OptionInfoList["key"] = value, CR LF. Floats
  // have six decimals whatever the locale; a text is written as a Lua string, cut to fit a line of
  // 199 characters.
  static void WriteOptionInt(std::string& file, const char* key, std::int32_t value);
  static void WriteOptionFloat(std::string& file, const char* key, float value);
  static void WriteOptionString(std::string& file, const char* key, const std::string& value);
  // The 29 option lines, in the order the file holds them, from the values held now.
  std::string FormatOptionLines() const;
  // The chat commands' switches as the options file keeps them: the table, then one line a switch.
  std::string FormatCmdOnOffLines() const;

  // ---- Hot keys and emotions (the hot-key and emotion scripts) ----
  HotKeyInfo GetHotKey(int list, int index) const;
  // The script's size of a list less its reserved entries; 0 when the script cannot tell.
  int GetHotKeyListSize(int list) const;
  // The reserved entries met by a walk from 30 that covers `count` shown entries (list 1 only).
  static int CountReservedHotKeys(int list, int count);
  // The list index of the entry shown at a position, or -1.
  int HotKeyPositionToIndex(int list, int position) const;
  // List 1's entries 30, 36, 42 to 50 and 52 to 58 are never shown; other lists reserve none.
  static bool IsReservedHotKeyIndex(int list, int index);
  // The two hot-key resets of the start-up ("ResetTheHotKey").
  void ResetHotKeys();
  // Whether the first word of a chat line (lower-cased) is an emotion word of the emotion script.
  bool IsEmotionText(const char* text) const;

  // ---- Skill tree ----
  // Entry n of the job chain: "JOB_INHERIT_LIST2" unless -1 there, else "JobInheritTable"; -1 when
  // neither has it.
  std::int32_t GetJobInheritEntry(std::int32_t position) const;
  // Asks the scripts for the job chain of m_job and has them lay out the tree pages job by job.
  void InitSkillTree();
  // InitSkillTree, then the skill list window refreshes and the basic information window re-applies
  // its layout.
  void RefreshSkillTree();
  // What the skill-tree script hands over (through the core's script functions): an entry of a page
  // (valid, level 0), and a prerequisite pair of an entry the tree holds.
  void AddSkillTreeEntry(int page, std::uint32_t skillId, const std::string& idName, std::int32_t treeCell,
                         std::int32_t maxLevel, std::int32_t treeValue);
  void AddSkillTreeLink(std::uint32_t skillId, std::int32_t neededSkillId, std::int32_t neededLevel);
  // The entry itself on the tree pages (searched page 0 to 2), or null.
  SkillEntry* FindSkillTreeEntry(std::uint32_t skillId);

  // ---- Skill lists ----
  // Update in place (level, SP cost, range, upgradable; targetType too for the "AndType" form) or
  // append a copy; true when appended. The player forms first sync the tree pages.
  bool UpdatePlayerSkill(const SkillEntry& entry, bool refresh);
  bool UpdatePlayerSkillAndType(const SkillEntry& entry, bool refresh);
  bool UpdateHomunSkill(const SkillEntry& entry, bool refresh);
  bool UpdateMercSkill(const SkillEntry& entry, bool refresh);
  bool UpdateGuildSkill(const SkillEntry& entry);
  // Empties one of the skill lists (the windows are not told: the caller refreshes them).
  void ClearSkillList(SkillList list);
  // Copies; a fresh entry (valid 0, "Unknown-Skill") when missing.
  SkillEntry FindPlayerSkill(std::uint32_t skillId) const;
  SkillEntry FindHomunSkill(std::uint32_t skillId) const;
  SkillEntry FindMercSkill(std::uint32_t skillId) const;
  SkillEntry GetGuildSkillAt(int n) const;
  SkillEntry GetHomunSkillAt(int n) const;
  SkillEntry GetMercSkillAt(int n) const;
  // By the id ranges: homunculus 8000-8044, mercenary 8200-8241 and 8400-8457, else the player.
  SkillEntry GetSkillInfo(std::uint32_t skillId) const;
  std::int32_t GetSkillValueById(std::uint32_t skillId) const;
  // The server took a skill away: from a tree page, else from the player list and the other skills.
  void RemovePlayerSkill(std::uint32_t skillId);
  // Whether an item is a pet accessory ("IsPetAccessory"); false when the script cannot tell.
  bool IsPetAccessory(std::int32_t itemId) const;

  // ==== Built-in game tables: job and sprite names, hit sounds, weapon types, job predicates ====
  // Tables with one row per player job are read by the folded job index (FoldJobIndex). Every table
  // look-up is bounds-checked: outside a table a name is empty, a scale 1.0 and a sound none.

  // ---- Job name and sprite name tables (built at start-up) ----
  // The row of a job in the tables with one row per player job: the job id up to 3950, the id minus
  // 3950 above; -1 for a negative job and for one above 32000.
  static int FoldJobIndex(int job);
  void BuildJobScaleTable();
  // Body, imf, weapon folder and palette names, sex folders, hair styles, headgear, weapon and shield
  // suffixes; headgear suffixes from "ReqAccName" where the scripts give one.
  void BuildJobSpriteNameTable();
  // Display names (player jobs through "ReqPCJobNameMan" / "ReqPCJobNameWoman", other actors through
  // "ReqJobName"), then the per-skill value tables sized.
  void BuildJobDisplayNames();
  // The text a data script's global function gives for a number (signature "d>s"); none when the
  // state has no script host, the function is missing or fails, or it answers no text.
  std::optional<std::string> CallScriptText(const std::string& function, int value) const;

  // ---- Table entries (copies; empty outside the tables) ----
  std::string GetJobSpriteName(int job) const;   // body sprite job name, folded
  std::string GetPaletteJobName(int job) const;  // body palette job name, folded
  std::string GetImfJobName(int job) const;      // folded
  // The weapon and shield folder of a row that the caller folded already.
  std::string GetWeaponJobName(int foldedRow) const;
  std::string GetSexName(int sex) const;  // 0 "여", 1 "남"
  // The head sprite number of a hair style 0 to 99 (sex 1 male, 0 female; any other sex: empty).
  std::string GetHairStyleName(int sex, int hairStyle) const;
  std::string GetAccessoryName(int viewId) const;  // headgear suffix, view ids 0 to 2999
  std::string GetWeaponTypeName(int weaponType) const;
  std::string GetShieldTypeName(int shieldType) const;
  // A hair style of 0 becomes the job's default: job + 1 for jobs 1 to 6, else 1.
  static void GetDefaultHairStyle(int& hairStyle, int job);

  // ---- Character sprite names (through CUIResourceMgr; empty while it does not exist) ----
  std::string GetBodyActName(int job, int sex);
  std::string GetBodySprName(int job, int sex);
  std::string GetHeadActName(int job, int sex, int& hairStyle);
  std::string GetHeadSprName(int job, int sex, int& hairStyle);
  std::string GetAccessoryActName(int sex, int hairStyle, int viewId);
  std::string GetAccessorySprName(int sex, int hairStyle, int viewId);
  std::string GetShieldActName(int job, int sex, int viewId);
  std::string GetShieldSprName(int job, int sex, int viewId);
  std::string GetBodyPaletteName(int job, int sex, int palette);
  std::string GetHairPaletteName(int hairStyle, int job, int sex, int palette);
  std::string GetImfName(int job, int sex);
  std::string GetRobeActName(int job, int sex, int viewId, bool mounted);
  std::string GetRobeSprName(int job, int sex, int viewId, bool mounted);
  // The weapon layer's files; the job is the folded row (the actors pass it folded).
  std::string GetWeaponActName(int job, int sex, int weaponType, int viewId);
  std::string GetWeaponSprName(int job, int sex, int weaponType, int viewId);
  std::string GetWeaponEffectActName(int job, int sex, int weaponType, int viewId, int effectKind);
  std::string GetWeaponEffectSprName(int job, int sex, int weaponType, int viewId, int effectKind);

  // ---- Job values and looks ----
  // The job drawn for the own character: m_job turned by the mount bits of m_effectState.
  int GetRidingJobId() const;
  // The female name of a player job for sex 0 (-1: the character's own sex) when there is one, else
  // the display name; empty beyond the table. Points into the tables (valid for the run).
  const char* GetJobName(int job, int sex);
  float GetJobSpriteScale(int job) const;  // 1.0 beyond the table
  // Attack motion speed value; altMotion is UsesAltAttackMotion's answer.
  static float GetAttackMotionValue(int job, int sex, int weaponType, bool altMotion);
  static float GetBabyBodyScale(int job);  // 0.75, 0.82 for baby jobs; else 1.0
  static int GetAnimalMountJob(int job);   // the animal-mount variant, or the job itself
  // The base job a mounted appearance belongs to (124 mounted ids to 102 base jobs); any other id as it
  // is. Reads no state.
  static int GetUnmountedJob(int job);
  // The table behind it, sorted by mounted id.
  struct UnmountedJobRow {
    std::int32_t mounted;
    std::int32_t base;
  };
  static const UnmountedJobRow* UnmountedJobRows(std::size_t& count);
  // The player's job set, the data windows redrawn and the job windows refreshed (also for the job the
  // player has already: the skill tree is rebuilt all the same).
  void ChangeJob(int job);
  // The skill tree rebuilt for the current job, the skill list (37) told to read it again when open,
  // and the basic information window laid out again in its current layout.
  void RefreshJobWindows();
  static int GetShieldSpriteType(int viewId);  // 1 to 4, or 0
  // Jobs the other sex may not play: 20, 4021, ... with the flag set; 19, 4020, ... without.
  static bool IsJobOfOtherSex(int job, int sexFlag);
  // The highest set appearance-override slot's job (2, then 1, then slot 0, which may be -1).
  int GetAppearanceOverride() const;
  // The actor with the id in the current world; none outside the game.
  static IStateActor* FindActor(int actorId);
  // The frame of the second action file's action that plays in step with the first (whose frame
  // count divides the second's): ((now - startTime) / 24 / delay) mod (d / c) + base x (d / c). Null
  // when either file is missing or the counts do not fit; frameOut is written with the frame.
  static const CActFrame* GetSyncedSubFrame(const CActRes* first, const CActRes* second, int action, int base,
                                            std::uint32_t startTime, int& frameOut);

  // ---- Hit sounds (built at start-up) ----
  void LoadWeaponHitSounds();
  void LoadJobHitSounds();
  // The sound of a weapon type hitting (-1: an enemy sound; 0: a fist sound unless the own character
  // is shown as job 4046); null for a type beyond the table.
  const char* GetWeaponHitSound(std::uint32_t weaponType) const;
  // The sound of an actor of the job being hit: an enemy sound for monsters, negative jobs and jobs
  // above 32000, else the armour of the player job.
  const char* GetJobHitSound(int job) const;
  // An enemy hit sound by element (3 fire, 4 wind, any other normal).
  static const char* GetEnemyHitSound(int elementKind);

  // ---- Item and emblem names ----
  static std::string MakeItemIconPath(const char* resName);  // "유저인터페이스\item\%s.bmp"
  static std::string MakeItemIconPathById(const char* itemIdText, bool identified);
  // "아이템\" and the item's resource name, or the apple sprite when it has none.
  static std::string GetItemSpritePath(const char* itemIdText, bool identified);
  // "아이템\" and the name, or the default pitcher when no action file of that name exists.
  static std::string GetDragSpritePath(const char* name);
  static std::uint32_t GetItemNameColor(const InventoryItem& item);  // ARGB
  // The built-in flag file for version 0 or below, else "<server>_<guild>_<version>.ebm".
  std::string MakeEmblemFileName(int guildId, int version) const;

  // ---- Weapon types and per-skill effect defaults ----
  static int GetWeaponTypeByItemId(int itemId);  // -1 outside every weapon range
  static int GetDualWeaponType(int rightItemId, int leftItemId);
  void BuildSkillDefaults();

  // ---- Job, skill and item predicates ----
  static bool IsPlayerJob(int job);
  static bool IsPlayerJobId(int job);
  static bool IsNpcJob(int job);
  static bool IsThirdJob(int job);
  static bool IsBabyJob(int job);
  static bool IsSuperNoviceJob(int job);
  static bool IsSuperNovice2Job(int job);
  static bool IsAnySuperNoviceJob(int job);
  static bool IsKagerouOboroJob(int job);
  static bool IsHomunculusJob(int job);
  static bool IsHomunOrMercJob(int job);
  static bool IsCentredDirectionJob(int job);
  static bool IsEmblemGuardianJob(int job);
  static bool IsMonsterActor(const IStateActor* actor);  // by its display job; false for none
  static bool IsHiddenNameId(int job);
  static bool IsHomunSkillId(int skillId);
  static bool IsMercSkillId(int skillId);
  static bool IsPercentSpSkill(int skillId);
  static bool IsPetEggItem(int itemId);
  static bool IsItemTypeGroupA(int itemType);
  static bool IsItemTypeGroupB(int itemType);
  static bool IsItemTypeGroupC(int itemType);
  static bool IsActionType0Or4(int actionType);
  // Whether a job shows a shield: a value above 2000 is a shield view id, else a shield type 1 to 4.
  static bool CanJobUseShield(int job, int value);
  static bool CanJobUseWeaponType(int job, int weaponType);
  // Whether the actor uses its second attack motion; a weapon above 104 is a pair of item ids (right
  // hand low 16 bits, left hand high 16 bits).
  static bool UsesAltAttackMotion(int job, int sex, int weapon);

  // ---- Identity, map and status tests ----
  bool IsOwnGuildId(int value) const;  // the player's actor's guild id (not 0)
  bool IsMyHomunculus(int id) const;
  bool IsMyMercenary(int id) const;
  bool IsMyPet(int id) const;
  bool IsMyCompanion(int id) const;
  bool IsAdminFor(int right) const;  // right 7 for an admin account only
  static bool IsKoreanService();
  int GetCurMapProperty7() const;
  int GetCurMapProperty8() const;
  int GetCurMapProperty9() const;
  int GetCurMapProperty15() const;
  int GetCurMapProperty16() const;
  int GetCurMapProperty17() const;
  int GetCurMapProperty18() const;
  int GetCurMapProperty19() const;
  static bool IsGuildWarWorld();   // the world's flag of map property 9
  static int GetWorldMapFlag19();  // the world's flag of map property 19
  static bool HasPlayerStatus(int statusId);
  static bool HasStatus107();
  static bool HasStatus29();
  static bool IsAsciiOnly(const char* text);
  static bool IsShownNpcState(char state);  // false for '-', 'h' and 'o'
  // Never a special name: false, the buffer untouched.
  static bool GetSpecialNpcName(int job, char* buffer);

  // ==== Chat commands and shortcuts, guild queries and emblems, chat-ban log, party recruitment ====
  // ---- Chat commands ----
  // Classifies a typed line: ordinary chat (id 0, result 0), a slash command (its id, the arguments it
  // fills, and the offset of its message part or -1), or an unrecognised command (id 3, -1). The
  // arguments the command does not fill stay as they were. "/str+" and its kin send the game mode
  // message 30; "/hi" with words sets the pending chat text.
  // With `act` false it only classifies, so that a name that scripts hand over sends nothing to the
  // game mode and sets no chat text.
  int ParseChatCommand(const char* line, ChatCommandId& id, ChatCommandArgs& args, bool act = true) const;
  // The id of a word in the command table (exact bytes; of equal words the first built), or 3.
  ChatCommandId FindChatCommand(const char* word) const;
  // The command table (sorted) and the command list window's three lists.
  void BuildChatCommandTable();
  // The option variable a chat command switches ("/itemsnap" -> m_isItemSnap), or null; the id the
  // name parses to goes to idOut.
  std::int32_t* FindCmdOnOffVariable(const std::string& name, ChatCommandId* idOut);
  // The variable a command switches, or null.
  std::int32_t* CmdOnOffVariableOf(ChatCommandId id);
  // The script functions' on/off values: sets the variable of a command (recorded for the options
  // script), and its first byte, or -1 when the name switches nothing.
  void SetCmdOnOffValue(const std::string& name, int value);
  int FindCmdOnOffValue(const std::string& name);
  // A switch the player changed (a chat command, a check box) is saved with the others even when the
  // option script listed no name for it: it is recorded under the first word of its command.
  void KeepCmdOnOffSwitch(ChatCommandId id);
  // The same for a switch turned through its variable (a check box); nothing for a variable no command
  // switches.
  void KeepCmdOnOffVariable(const std::int32_t* variable);
  // ---- Chat shortcut texts ----
  // The ten texts: messages 544 to 547 and 549 to 554, replaced by registry values "0" to "9" under
  // "<program key>\ShortCutList\" (a text of 1 to 49 bytes); a stored old default shows as its message.
  void LoadChatShortcuts();
  // A stored text is read through this many bytes, its terminating zero included: the shortcut window
  // takes no longer text than can be read back.
  static constexpr std::size_t kChatShortcutValueBytes = 50;
  // ---- Guild queries and the emblem cache ----
  // A member of the guild's member list, or its master.
  bool IsGuildMemberName(const std::string& name) const;
  // 1 when the name looks like, but is not, a member's name.
  int IsLookalikeGuildMember(const char* name) const;
  // The server name as a part of a file name: no separators, ":", "*", "?", quotes, angle brackets,
  // bars or control bytes ("_" instead), no leading dots, at most 64 bytes.
  static std::string MakeSafeServerName(const std::string& name);
  // Keeps a received emblem as "_tmpEmblem\<server>_<guild>_<version>.ebm" after deleting the older
  // versions of this server's guild emblem; the own guild's emblem id takes the version first. Every
  // failure is silent; a negative count writes nothing.
  void SaveGuildEmblem(const std::uint8_t* bytes, int count, int guildId, int version);
  // ---- Chat-ban log (ProhibitionLog.gd) ----
  // Logs a ban given to an actor of the world (nothing without it), in memory and in the file.
  void AppendChatBanLog(int actorId, int minutes);
  // Takes the actor's latest logged ban off the list (the file keeps it) unless the minutes are fewer;
  // the outcome is shown in a message box.
  void RemoveChatBanLog(int actorId, int minutes);
  // The logged bans of the player behind the actor on this server, or -1 without the actor; asks the
  // game mode (message 167) once per actor for the account name while no record carries one.
  int CountChatBans(int actorId);
  // Reads the file into the list (the list is the file's records afterwards).
  void LoadChatBanLog();
  void ForgetAccountNameRequest(int actorId);
  // ---- Buying-store item list ----
  // "BuyingStoreItemList.txt": every token's decimal value, in file order; false without the file.
  bool LoadBuyingStoreItemList();
  // ==== Skill presentation, status icons, monster and pet tables ====
  // ---- Skill cast and begin effects (the skill-effect script first, then the built-in rows) ----
  // The script's begin effect of a skill, or -1 when it describes none; the motion is written when the
  // script gives one (not -1).
  int QuerySkillBeginEffect(int skillId, int& motion) const;
  // The effect and motion when an actor starts casting (default 16 and 8; element effect rows take the
  // element 1 to 6 of the cast; three songs play their wave) or starts using a skill (default 16 and 7).
  void GetSkillCastEffect(int skillId, int& effect, int& motion, int element) const;
  void GetSkillBeginEffect(int skillId, int& effect, int& motion) const;

  // ---- Skill hit presentation (through the effect manager and the game mode) ----
  // The script's presentation of the hit, else the skill's built-in row; nothing without both actors.
  void PlaySkillHitEffects(std::int32_t skillId, std::int32_t level, IStateActor* source,
                           IStateActor* target);
  // True when the script describes the skill (its effects were launched).
  bool PlayScriptSkillEffects(std::int32_t skillId, std::int32_t level, IStateActor* source,
                              IStateActor* target);
  // True when the script describes the ground skill (its effects were launched at the position).
  bool PlayScriptGroundSkillEffects(std::int32_t skillId, const Vector3& position);

  // ---- Status icons ----
  // The icon file of a status in a display group 0 to 3 ("GetEFSTImgFileName" first), or null. The
  // text stays valid until the next call.
  const char* GetStatusIconFileName(int statusId, int group);
  // The number of built-in icons of a group (0 outside 0 to 3).
  static std::size_t StatusIconCount(int group);

  // ---- Monster tables ----
  // The display name of a job; empty outside the table.
  std::string GetJobDisplayName(int job) const;
  // "몬스터\<display name>.act" / ".spr" when that file exists, else empty.
  std::string GetMonsterActName(int job) const;
  std::string GetMonsterSprName(int job) const;
  // The action and loop type of a monster's skill: action -1 (loop type unchanged) without an entry,
  // both 0 when the entry lacks either value.
  void GetMonsterSkillAction(const char* monsterName, int skillId, int& action, int& loopType);
  // A random line of a monster for a situation 0 to 6 (1 to 3 by skill id), formatted; empty when none.
  void GetMonsterTalk(int job, int situation, int skillId, std::string& out, int actorId);
  // The shown chat line: one leading tab dropped, the address words replaced when asked, then the
  // speaker's name and " : "; empty for a nameless speaker who is not the player.
  void FormatTalkLine(const char* line, std::string& out, int actorId, bool replaceWords) const;

  // ---- Pet tables ----
  static int GetPetIntimacyLevel(int intimacy);  // 0 to 4, by intimacy / 10
  static int GetPetHungerLevel(int hunger);      // 0 to 4
  static void GetPetIntimacyText(int intimacy, std::string& out);
  static void GetPetHungerText(int hunger, std::string& out);
  // The emotion message value (table value x 10 + 2), or -1 (no emotion, or levels or situation
  // outside the table).
  int GetPetEmotion(int hungerLevel, int intimacyLevel, int situation) const;
  // The five talk values of a pet, situation and level, kept as the current talk entry (zeros outside
  // the talk value table); points to m_petTalkEntry.
  const std::int16_t* GetPetTalkEntry(int pet, int situation, int level);
  // A random line of the pet for a hunger level and situation; empty when none.
  void GetPetTalk(int petJob, int hungerLevel, int situation, std::string& out);
  // The script's accessory action file when it exists, else the built-in default.
  std::string GetPetAccessoryActName(int accessoryId) const;
  // The script's illustration bitmap, else the built-in one; answers the length.
  int GetPetIllustName(int petJob, std::string& out) const;
  void ResetPetEmotionTable();
  // The full reset's steps of the pet, homunculus and mercenary values.
  void ResetPetValues();
  void ResetHomunValues();
  void ResetMercValues();
  void ResetPetInfo();  // no pet job, no egg
  // Each flag of 1 empties one slot: `third` slot 0, `second` slot 1, `first` slot 2.
  void ResetAppearanceOverrides(std::uint8_t first, std::uint8_t second, std::uint8_t third);
  void SetAppearanceOverride(int job, int slot);  // slots 0 to 2; others change nothing

  // ==== Account and login ====
  char m_accountName[64] = {};
  std::uint8_t m_hasCommandLinePassword = 0;
  char m_commandLinePassword[64] = {};
  std::int32_t m_accountId = 0;
  std::int32_t m_loginId1 = 0, m_loginId2 = 0;
  std::int32_t m_accountSex = 0;
  std::uint32_t m_lastLoginIp = 0;
  char m_lastLoginTime[26] = {};
  std::int32_t m_charCount = 0;
  std::int32_t m_normalSlots = 0, m_premiumSlots = 0, m_billingSlots = 0;
  std::int32_t m_usableSlotLimit = 0;
  std::int32_t m_creatableSlotLimit = 0;
  std::int32_t m_blockedCharCount = 0;
  BlockedChar m_blockedChars[kMaxBlockedChars];
  std::int32_t m_changedNameCharId = 0;
  char m_changedName[24] = {};
  // The second password (pinState): 0 none, 1 accepted, 2 and 3 ask for it, 4 and 5 ask for a new one.
  std::int32_t m_secondPasswordState = 0;
  // What the keypad windows read besides the state: the value of the server's last second-password
  // packet, the account id it asked for, whether a new password is being asked for, and the account
  // server's keypad (pending flag, mode 2 or 3, its value).
  std::int32_t m_pinSeed = 0;
  std::int32_t m_pinAccount = 0;
  std::uint8_t m_pinNewMode = 0;
  std::int32_t m_accountPinPending = 0;
  std::int32_t m_accountPinMode = 0;
  std::int32_t m_accountPinSeed = 0;
  // The login window's login-path choice (its combo-box index), sent with the login request.
  std::int32_t m_loginPathChoice = 0;
  std::uint32_t m_loginTime = 0;  // ms, the last login accept
  std::string m_loginText;        // shown after the login accept
  std::int32_t m_selectedSlot = 0;
  CharacterRecord m_newCharRecord;   // filled by the creation window, replaced by the creation reply
  std::uint32_t m_charServerIp = 0;  // the chosen character server, first octet lowest
  ServerAddress m_charServerAddress;
  ServerAddress m_mapServerAddress;
  std::int32_t m_charId = 0;
  std::uint8_t m_maskedCharName[64] = {};
  std::string m_serverName;
  std::string m_selectedServerName;
  char m_currentMapName[16] = {};
  std::int32_t m_mapType = 0;
  std::int32_t m_localTimeOffset = 0;
  std::uint32_t m_serverTickBase = 0;
  std::int32_t m_lateTickCount = 0;
  std::int32_t m_tickRequestTime = 0, m_tickRequestCount = 0, m_tickRequestFlags = 0, m_tickReplyTime = 0,
               m_pingSentTime = 0;
  std::uint32_t m_pingAverage = 0;
  std::list<std::uint32_t> m_pingSamples;

  // ==== Character values ====
  std::int32_t m_job = 0;
  std::int32_t m_charSex = 0, m_charSexCopy = 0;
  std::int32_t m_baseLevel = 0, m_jobLevel = 0;
  std::int32_t m_baseExp = 0, m_baseExpNext = 0, m_jobExpNext = 0, m_jobExp = 0;
  std::int32_t m_statusPoints = 0, m_skillPoints = 0;
  std::int32_t m_guildSkillPoints = 0, m_homunSkillPoints = 0, m_mercSkillPoints = 0;
  std::int32_t m_strBonus = 0, m_agiBonus = 0, m_vitBonus = 0, m_intBonus = 0, m_dexBonus = 0, m_lukBonus = 0;
  std::int32_t m_str = 0, m_agi = 0, m_vit = 0, m_int = 0, m_dex = 0, m_luk = 0;
  std::int32_t m_strCost = 0, m_agiCost = 0, m_vitCost = 0, m_intCost = 0, m_dexCost = 0, m_lukCost = 0;
  // Status types 53, 41, 47, 54, 45, 46, 42, 43, 44, 48, 49, 50, 52, 51, in this order.
  std::int32_t m_statusValues[14] = {};
  std::int32_t m_equippedAmmoIndex = 0;
  std::int32_t m_money = 0;
  std::int32_t m_walkSpeed = 0;
  std::int32_t m_manner = 0;
  std::int32_t m_maxWeight = 0, m_weight = 0;  // divided by 10
  std::int32_t m_progressFlag = 0;             // a progress notice (0x02F0) came
  std::int32_t m_statusValue3 = 0;
  std::int32_t m_hp = 0, m_maxHp = 0, m_sp = 0, m_maxSp = 0;
  float m_cameraDistance = 0.0f;
  std::int32_t m_cartItemCount = 0, m_cartItemLimit = 0;
  std::int32_t m_cartWeight = 0, m_cartWeightLimit = 0;  // divided by 10
  std::int32_t m_vendingSlotLimit = 0;
  std::int32_t m_buyingStoreSlotLimit = 0;
  std::int32_t m_attackRange = 0;

  // ==== Appearance and position ====
  std::int32_t m_lookHead = 0;
  std::int32_t m_lookWeapon = 0, m_lookShield = 0;
  std::int32_t m_lookClothColor = 0;
  std::int32_t m_lookHairColor = 0;
  std::int32_t m_lookHeadBottom = 0, m_lookHeadTop = 0, m_lookHeadMid = 0;
  std::int32_t m_lookRobe = 0;
  std::int32_t m_bodyState = 0, m_healthState = 0;
  std::uint32_t m_effectState = 0;
  std::int32_t m_posX = 0, m_posY = 0, m_posDir = 0;
  std::int32_t m_appearanceOverrides[3] = {-1, -1, -1};
  std::int32_t m_cartState = 0;
  std::int32_t m_extraLook = 0;  // the character record's extra look byte

  // ==== Item, trade and social lists ====
  std::list<InventoryItem> m_inventory;
  std::list<InventoryItem> m_shopOfferList;
  std::list<InventoryItem> m_purchaseList;
  std::list<InventoryItem> m_shopSellList;
  std::list<InventoryItem> m_storage;
  std::list<InventoryItem> m_cart;
  std::list<InventoryItem> m_vendingPurchaseList;
  std::list<InventoryItem> m_vendingMirrorList;
  std::list<InventoryItem> m_myVendingList;
  std::list<InventoryItem> m_vendingList;
  std::list<InventoryItem> m_shopMakeList;
  std::list<InventoryItem> m_vendingPurchaseCopy;
  std::list<InventoryItem> m_spareItemList;  // an item list nothing fills; replay snapshots carry it
  std::vector<std::int32_t> m_buyingStoreItemIds;
  std::list<InventoryItem> m_cashShopTabs[9];
  std::list<PartyMemberInfo> m_partyMembers;
  std::list<PartyMemberInfo> m_friends;
  std::int32_t m_isPartyLeader = 0;
  std::string m_partyName;
  InventoryItem m_equipSlots[10];
  InventoryItem m_viewedEquipSlots[10];
  InventoryItem m_costumeSlots[10];
  InventoryItem m_viewedCostumeSlots[10];
  InventoryItem m_myTradeItems[10];
  InventoryItem m_partnerTradeItems[10];
  std::int32_t m_myTradeMoney = 0, m_partnerTradeMoney = 0;
  InventoryItem m_mailAttachments[5];
  std::int32_t m_mailAttachmentWeight = 0;  // the attachments' weight, shown by the mail compose window
  std::int16_t m_mailMoney = 0;
  std::int32_t m_mailAttachCount = 0;  // the count the last attachment request asked for (message 196)
  ViewedPlayer m_viewedPlayer;

  // ==== Skills and shortcuts ====
  std::list<SkillEntry> m_guildSkills, m_playerSkills, m_homunSkills, m_mercSkills;
  std::list<SkillEntry> m_extraSkills;
  std::list<SkillEntry> m_skillTreeMaps[3];
  std::list<SkillEntry> m_skillTreeIndex;
  std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> m_skillLevelPairs;  // old and new level
  std::set<std::int32_t> m_skillRaisePending;
  std::vector<std::int32_t> m_skillIdsToForget;
  std::list<SkillDelayEntry> m_skillDelayList, m_skillDelayList2, m_cooldownList;
  std::vector<std::int32_t> m_skillUseLevels;  // skill ids 1 to 5394
  std::vector<std::int32_t> m_skillEffectIds;  // skill ids 0 to 5394, -1 for none
  std::vector<std::int32_t> m_skillEffectIds2;
  std::vector<std::int32_t> m_skillUseLevels10000;   // skill ids from 10000
  std::vector<std::int32_t> m_homunSkillValues;      // skill id - 8000
  std::vector<std::int32_t> m_mercSkillValues;       // skill id - 8200
  std::map<std::uint32_t, std::uint8_t> m_skillSet;  // skill id -> flag, for the skill list window
  std::uint8_t m_shortcutRow = 0;                    // the shortcut bar's page, 0 to 3
  std::string m_shortcutNames[kShortcutBarSlots];
  std::int32_t m_shortcutValues[kShortcutBarSlots] = {};
  ShortcutSlot m_shortcutSlots[kShortcutSlotCount];
  // The skill icons of the shortcut bar and of the quick-slot window, as the windows placed them.
  std::vector<ShortcutIconPlace> m_shortCutIcons, m_quikSlotIcons;
  std::vector<std::pair<std::int32_t, std::int32_t>> m_actorDelays;  // actor id, delay
  std::vector<std::string> m_chatShortcutTexts;

  // ==== Companions ====
  std::int32_t m_petId = 0;
  std::int32_t m_petNameChanged = 0;
  char m_petName[32] = {};
  std::int32_t m_petAccessory = 0;
  std::int32_t m_petJob = 0;
  std::int32_t m_petLevel = 0;
  std::int32_t m_petFullness = 0;
  std::int32_t m_petIntimacy = 0;
  std::int32_t m_petEggIndex = 0;
  std::int32_t m_petPrevFullness = 0;
  std::int32_t m_petEmotionTable[5][5][7] = {};
  std::int32_t m_homunId = 0;
  char m_homunName[32] = {};
  HomunValues m_homunValues;
  std::int32_t m_mercId = 0;
  // Set when the own homunculus or mercenary came into view (the appearance packets).
  std::int32_t m_ownHomunSeen = 0, m_ownMercSeen = 0;
  char m_mercName[32] = {};
  MercValues m_mercValues;
  std::int32_t m_companionId = 0;
  std::int32_t m_companionValues[4] = {};  // gauge 1, gauge 2, their maxima
  // Written by the small actor packets: the in-party flag, the name text the rate notice shows, and
  // the homunculus value a feeding result sets.
  std::int32_t m_isInParty = 0;
  std::string m_rateNoticeName;
  std::int32_t m_homunFeedValue = 0;

  // ==== Options mirror and chat toggles ====
  std::int32_t m_isSimpleSkillWnd = 0;
  std::int32_t m_bShowSkillDescript = 0;
  std::int32_t m_isShowWhisperWnd = 0;
  std::int32_t m_messengerLock = 0;  // the messenger's lock: no double or right click on its rows
  std::int32_t m_isPlayWhisperOpenSound = 0;
  std::int32_t m_isShowWhisperWnd_Friend = 0;
  std::int32_t m_isItemSnap = 0;
  std::int32_t m_monsterSnapOn_Skill = 0;
  std::int32_t m_monsterSnapOn_NoSkill = 0;
  std::int32_t m_isSnapEnabled = 0;
  std::int32_t m_isFogOn = 0;
  std::int32_t m_isAuraOn = 0;
  std::int32_t m_isNoShift = 0;
  std::int32_t m_isNoCtrl = 0;
  std::int32_t m_isWindowMode = 0;
  std::int32_t m_isSkillFailMsg = 0;
  std::int32_t m_isLoginOutMsg = 0;
  std::int32_t m_isShoppingOn = 0;
  std::int32_t m_isQuickSpell = 0, m_isQuickSpell2 = 0;
  std::int32_t m_isNoTalkMsg = 0, m_isNoTalkMsg2 = 0;
  std::int32_t m_isNoTrade = 0;
  std::int32_t isEffectOn = 0;
  std::int32_t m_bMakeMissEffect = 0;
  std::int32_t m_isBattleChat = 0;
  std::int32_t m_isAutoSaveChat = 0;
  std::int32_t m_isTraceAi = 0;
  std::int32_t onHoUserAI = 0;
  std::int32_t onMerUserAI = 0;
  std::int32_t m_isAutoReply = 0;
  std::int32_t m_isStateInfo = 0;
  std::int32_t m_bShowBattleFieldIcon = 0;
  std::int32_t m_bLockMouse = 0;  // "LockMouse" as read; the messenger's lock starts from it and is saved
  std::uint8_t m_mouseExclusive = 0;
  std::uint8_t m_bLockItemDropFromItemWnd = 0;
  std::int32_t m_channelCopId = 0;
  std::int32_t m_bAutoOpenDetailWindowIfLowMemory = 0;
  std::int32_t m_isLowMemory = 0;  // less than 163,000,000 bytes of physical memory
  // Read by the game mode's world input: the tinted ground cursor, the right button's shortcut (1:
  // a right press uses the shortcut bar's slot), the skip of the next wheel turn while a skill is aimed
  // (a turn that already used a shortcut), and the battle flag that lets the player attack anyone.
  std::int32_t m_isGroundCursorOn = 0;
  std::int32_t m_rightClickShortcut = 0;
  std::int32_t m_skipNextWheel = 0;
  std::int32_t m_battleFlag = 0;
  // Set while the status icons ask for their tooltip: the input pass shows it at the cursor.
  std::int32_t m_isStatusTooltip = 0;

  // ==== Tables ====
  CTextTableStore m_tableReader;  // the texts of the map tables; kept for the whole run
  std::vector<std::pair<const char*, const char*>> m_mapNameTable;  // sorted by map name
  std::vector<std::pair<const char*, const char*>> m_mp3NameTable;
  std::vector<const char*> m_indoorMapNames;
  std::vector<ViewPointEntry> m_viewPointTable;
  std::vector<std::pair<const char*, std::uint8_t>> m_mapObjLightTable;
  std::vector<ViewPointEntry> m_fogParameterTable;
  MapPosTable m_mapPosTable;
  CXmlDocument m_petTalkXml;
  CXmlDocument m_monsterSkillXml;
  CXmlDocument m_monsterTalkXml;
  CLuaBridge* m_luaHost = nullptr;            // the program's script host once the data scripts load
  std::list<std::int32_t> m_ignoredSpeakers;  // account ids whose chat is dropped
  std::list<std::string> m_whisperBlockList;  // names whose whispers are refused

  // ==== Built-in name, sprite and sound tables (texts are program constants or kept script texts) ====
  std::vector<const char*> m_jobDisplayNames;       // 32001, by job id
  std::map<int, const char*> m_jobNameBySex;        // female display names by job id
  std::vector<const char*> m_jobBodySpriteNames;    // 28051, folded
  std::vector<const char*> m_jobPaletteNames;       // 28051, folded
  std::vector<const char*> m_jobImfNames;           // 28051, folded
  std::vector<const char*> m_jobWeaponFolderNames;  // 28051, folded: folder and file base, "\\"-joined
  std::vector<const char*> m_hairStyleNamesMale;    // 100, by hair style
  std::vector<const char*> m_hairStyleNamesFemale;  // 100
  std::vector<const char*> m_sexFolderNames;        // 2: "여", "남"
  std::vector<const char*> m_weaponTypeSuffixes;    // 105, by weapon type
  std::vector<const char*> m_shieldSuffixes;        // 5, by shield type
  std::vector<const char*> m_headgearSuffixes;      // 3000, by headgear view id
  std::vector<float> m_jobScaleTable;               // 32001, by job id
  std::vector<const char*> m_weaponHitSounds;       // 105, by weapon type
  std::vector<const char*> m_jobHitSounds;          // 28051, folded
  std::unordered_set<std::string> m_scriptTexts;    // the script texts the tables point into

  // ==== Window-side values (the state only stores them) ====
  std::uint8_t m_gameRequestFlag = 0, m_gameRequestFlag2 = 0;  // read by the game mode's requests
  std::uint8_t m_characterFlag = 0;                            // set with the first of them per character
  std::int32_t m_groundClickToggle = 0;
  std::int32_t m_effectChatValues[5] = {};  // read by the effects and the chat commands
  float m_guildMemberScroll = 0.0f;
  std::int32_t m_chatInputMode = 0;
  std::int32_t m_resetValue = 0;
  std::int32_t m_charPacketValues[4] = {};  // per-character packet values
  std::int32_t m_charWindowValue = 0;
  std::int32_t m_partyFlags[3] = {};
  std::int32_t m_windowFlags[4] = {};
  std::map<std::int32_t, std::int32_t> m_chatTabFilters, m_chatTabFilters2;
  std::int32_t m_canDragWnd = 0;
  std::list<QuestRecord> m_questList;
  std::vector<StoreSearchResult> m_storeSearchResults;
  // The store-search values window 181 reads: the 16-bit value its opening gives, the 8-bit value of
  // the last result page, and the 32-bit search value both give.
  std::int32_t m_storeSearchPage = 0;
  std::int32_t m_storeSearchFlag = 0;
  std::int32_t m_storeSearchCount = 0;
  std::int32_t m_storeSearchSelection[3] = {};
  std::string m_memorialName;
  std::int32_t m_memorialQueuePosition = 0;
  std::int32_t m_memorialState = 0;
  std::uint32_t m_memorialTime1 = 0, m_memorialTime2 = 0;
  // The memorial dungeon window's open flag and its kept position.
  std::int32_t m_memorialWndOpen = 0, m_memorialWndX = 0, m_memorialWndY = 0;

  // ==== Values the replay snapshots carry ====
  // Set by the status-change packets while one status of the player is active (read when the
  // player's body is drawn).
  std::int32_t m_playerStatusFlag = 0;
  std::uint8_t m_battleCamp = 0;              // the player's team byte on a battleground
  std::int32_t m_battleScores[2] = {-1, -1};  // the score display; -1 after a map load
  std::uint8_t m_fontNumber = 0;              // the player's font
  std::string m_shopTitle;                    // the title of the player's own vending shop
  std::uint8_t m_showGuildEmblem = 0;         // the guild emblem display switch
  std::int32_t m_hasSkill336 = 0;             // 1 once the skill-add packet brought skill 336
  std::uint8_t m_partyInviteByte = 0;         // the byte the party invite packet carries
  std::int32_t m_mapPartyFlag = 0;            // derived from the current map's properties
  std::string m_partyCreateName;              // the name of a party being created
  // Values that only a replay snapshot sets; carried unchanged under their record ids.
  std::int32_t m_snapValue1012 = 0, m_snapValue1093 = 0, m_snapValue2033 = 0, m_snapValue5514 = 0;
  // The player's switches a replay snapshot overwrites, kept while a replay is loaded.
  struct PlayerSwitches {
    std::int32_t showBattleFieldIcon = 0;
    std::int32_t traceAi = 0;
    std::uint8_t showGuildEmblem = 0;
    std::int32_t chatInputMode = 0;
    std::string shopTitle;
  };
  std::optional<PlayerSwitches> m_replayKeptSwitches;
  PlayerSwitches CurrentPlayerSwitches() const;
  void SetPlayerSwitches(const PlayerSwitches& switches);
  std::int32_t m_cashPoints = 0, m_freeCashPoints = 0;  // also the point shop's two balances
  std::int32_t m_partnerPortalLogin = 0;                // 1: logged in through a partner portal
  // The storage password exchange: kind (0 storage, 1 cash shop), mode (2 set a new password, 3 enter
  // it) and whether a new password is being set.
  std::int32_t m_storagePasswordKind = 0, m_storagePasswordState = 0, m_storagePasswordNew = 0;
  // The on-screen timer: mode 0 to 3, its time value and whether it shows.
  std::int32_t m_screenTimerMode = 0;
  std::uint32_t m_screenTimerValue = 0;
  std::int32_t m_screenTimerShown = 0;
  std::int32_t m_memorialRefresh = 0;  // the memorial dungeon window reads the record on every change
  std::int32_t m_packetFlag = 0;
  std::string m_autoReplyText;
  std::string m_windowTexts[6];
  std::uint32_t m_resetTick = 0;

  // ==== Option values of the options file (the others sit in the options mirror above) ====
  // The camera's pitch (degrees) and distance outdoors and indoors, kept for the game mode.
  float m_outdoorViewLatitude = -45.0f, m_outdoorViewDistance = 300.0f;
  float m_indoorViewLatitude = -45.0f, m_indoorViewDistance = 300.0f;
  // The display the start-up asks for; kept and written back unchanged.
  std::int32_t m_isFullScreenMode = 0;
  std::int32_t m_screenWidth = 640, m_screenHeight = 480;
  std::int32_t m_bitPerPixel = 16;
  std::int32_t m_deviceCnt = 0, m_modeCnt = 0;
  // Sprite and texture detail (0 coarsest, 2 full); their switches are applied when loading.
  std::int32_t m_spriteMode = 2, m_textureMode = 2;
  // The volumes and the window position as read: saved while there is no sound manager, resp. no
  // main window (-1: not set, a centred window).
  std::int32_t m_bgmVolume = 100, m_effectVolume = 100;
  std::int32_t m_windowXPos = -1, m_windowYPos = -1;

  // ==== Chat commands, chat-ban log, party recruitment ====
  std::vector<ChatCommandEntry> m_chatCommandTable;  // sorted by text
  std::deque<std::string> m_chatCommandTexts;        // the message-based words, kept for the table
  std::vector<std::pair<const char*, std::int32_t>> m_commandListShortcuts;  // word, command id
  std::vector<std::pair<const char*, std::int32_t>> m_commandListWindows;    // label, hotkey letter
  std::vector<const char*> m_commandListKeys;
  // The chat commands' switches the scripts set (one entry a command), written back by SaveOptions.
  struct CmdOnOffEntry {
    std::string name;
    ChatCommandId id;
    std::int32_t* variable;
  };
  std::vector<CmdOnOffEntry> m_cmdOnOffList;
  std::vector<ChatBanRecord> m_prohibitLog;                                // in logging order
  std::vector<std::pair<std::int32_t, std::uint32_t>> m_prohibitLog3;      // actor id, request time (ms)
  std::vector<std::pair<std::int32_t, std::string>> m_chatBanNameReplies;  // id, the name received
  std::int32_t m_banTargetAppearId = 0;  // the appear id of the last actor whose bans were counted
  CPartyBookingList m_partyBookingList;
  // Set by the map server's accept: 1 for the game mode's first frames on the new map (it clears it),
  // and the byte at offset 11 of the second accept form (0x02EB).
  std::int32_t m_enteringMap = 0;
  std::uint8_t m_mapAcceptFlag = 0;
  // Map flags A to D, set by the map kind, type and property packets (their readers give them meaning);
  // each map type puts flag A back to the player's own setting, m_mapFlagADefault.
  std::int32_t m_mapFlags[4] = {};
  std::int32_t m_mapFlagADefault = 0;
  // The two values the store-search window and its minimap mark read: the marked cell, -1 for none
  // (until the server names one, no mark shows at cell 0, 0).
  std::int16_t m_storeSearchValues[2] = {-1, -1};
  // The guild window opens its tabs 1, 2, 4 and 5 only while bit 0x01, 0x02, 0x10 and 0x80 is set.
  std::uint32_t m_guildTabMask = 0xFFFFFFFFu;  // the guild pages' rights; all bits until the answer
  // While set, a map type packet does not make the player apply its status effects again.
  std::uint8_t m_statusRefreshGuard = 0;

  // ==== Random slots (written only by ReseedRandomSlots, read by replay snapshots) ====
  std::uint8_t m_randomSlotIndex[5] = {};
  std::int32_t m_randomSlots[5][12] = {};

  // ==== Skill presentation, status icon and pet talk values ====
  static constexpr int kPetTalkEntrySize = 5;
  std::vector<std::int16_t> m_petTalkValues;            // 500 a pet, 50 a situation, 5 a level
  std::int16_t m_petTalkEntry[kPetTalkEntrySize] = {};  // the current talk entry
  std::string m_statusIconText;                         // the script's last icon file

 private:
  bool randomSlotsPrimed_ = false;  // the first reseed draws five throw-away values first

  // The XML tables' keys as stored (letter-mirrored for the Korean service) and their texts read back
  // on copies; a child by its unmirrored name (none under none); the texts of an element and of its
  // following same-named siblings.
  static std::string MirroredKey(std::string key);
  static std::string UnmirroredText(const std::string& text);
  static CXmlNode* FindXmlChild(CXmlNode* node, const std::string& name);
  static std::vector<std::string> CollectXmlTexts(CXmlNode* first);
  std::string GetMonsterResourceName(int job, const char* extension) const;
};

// The program's client state.
extern CClientState g_clientState;

// The option "ChangeChatMode", g_changeChatMode: StateGlobals.h.

// One data script of the start-up: its name as the script host loads it, and whether it is read from
// the disk only (files the client and its player write) or from the archives and the data folder.
struct LuaDataFileRow {
  const char* name;
  bool diskOnly;
};
// The 63 data scripts in the order they run.
const std::vector<LuaDataFileRow>& LuaDataFileRows();

// Copies the item (count 1) into each slot of the ten its worn location covers.
void FillEquipSlots(InventoryItem (&slots)[kEquipSlotCount], const InventoryItem& item);
