#include "state/ClientState.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowMgrLink.h"
#include "platform/api/Clock.h"
#include "platform/api/LocalTime.h"
#include "platform/api/System.h"
#include "render/EmbedFont.h"
#include "res/ServiceSettings.h"
#include "state/ItemTables.h"
#include "state/StateRandom.h"
#include "state/StateWorldLink.h"
#include "state/WordFilter.h"
#include "ui/GameModeLink.h"

CClientState g_clientState;

namespace {

// "용병" (mercenary), code page 949.
constexpr char kMercenaryWord[] = "\xBF\xEB\xBA\xB4";
// Below this much physical memory the machine counts as low on memory.
constexpr std::uint64_t kLowMemoryBytes = 163000000;
constexpr std::int32_t kUnreachedExp = 999999;

template <std::size_t N>
void CopyText(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  if (text) std::memcpy(field, text, strnlen(text, N - 1));
}

void Step(int n, const char* what) {
  Trace("client state start-up table " + std::to_string(n) + " " + what);
}

}  // namespace

CClientState::CClientState() = default;

CClientState::~CClientState() {
  WipeCommandLinePassword();
}

void CClientState::SetCommandLineAccount(const char* account, const char* password) {
  CopyText(m_accountName, account);
  CopyText(m_commandLinePassword, password);
  m_hasCommandLinePassword = password != nullptr ? 1 : 0;
}

void CClientState::WipeCommandLinePassword() {
  WipeSecret(m_commandLinePassword, sizeof m_commandLinePassword);
  m_hasCommandLinePassword = 0;
}

void CClientState::ResetAll() {
  Trace("client state full reset");
  // 1. Login values and the local time offset of the replay snapshots.
  m_pingAverage = 0;
  m_accountId = 0;
  isEffectOn = 1;
  m_localTimeOffset =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(GetWallClockStamp()) - plat::TimeGetTime());

  // 2. Tick bookkeeping and the window-side start values.
  m_tickRequestTime = m_tickRequestCount = m_tickRequestFlags = m_tickReplyTime = m_pingSentTime = 0;
  m_shortcutRow = 0;
  m_isAutoSaveChat = 0;
  m_mapType = 0;
  m_gameRequestFlag = 1;
  m_gameRequestFlag2 = 1;
  m_groundClickToggle = 1;
  for (std::int32_t& v : m_effectChatValues) v = 0;
  m_guildMemberScroll = 0.0f;
  m_chatInputMode = 0;
  m_resetValue = 0;

  // 3. The per-map property table and the player's active statuses.
  StateWorldLink().ClearMapProperties();
  GameModeLink().ClearActiveStatuses();

  // 4. Pet (the accessory stays).
  ResetPetValues();

  // 5. Homunculus (the icon item stays).
  ResetHomunValues();
  onHoUserAI = 0;
  m_isTraceAi = 0;

  // 6. Mercenary (its command record and presence flag stay).
  ResetMercValues();
  onMerUserAI = 0;
  m_isAutoReply = 0;

  // 7. Reset tick, rename, storage password, memorial dungeon, skill window options, slots, chat tabs.
  m_resetTick = plat::TimeGetTime();
  m_changedNameCharId = 0;
  CopyText(m_changedName, "");
  m_storagePasswordKind = 0;
  m_storagePasswordState = 0;
  m_packetFlag = 0;
  ResetMemorialValues();
  m_isStateInfo = 1;
  m_isSimpleSkillWnd = 0;
  m_bShowSkillDescript = 1;
  m_charCount = 0;
  m_normalSlots = m_premiumSlots = m_billingSlots = 0;
  m_usableSlotLimit = m_creatableSlotLimit = 0;
  m_blockedCharCount = 0;
  m_chatTabFilters.clear();
  m_chatTabFilters2.clear();
  m_luaHost = nullptr;
  m_companionId = -1;

  // 8. The chat-ban log read back, store search.
  LoadChatBanLog();
  ResetMapValues();
  ResetAppearanceOverrides(1, 1, 1);
  m_bLockItemDropFromItemWnd = 0;

  // 9. Cash shop, cart and the mail being written.
  for (std::list<InventoryItem>& tab : m_cashShopTabs) tab.clear();
  m_cartState = 0;
  for (InventoryItem& item : m_mailAttachments) item.Clear();
  m_mailMoney = 0;
  m_mailAttachCount = 0;

  // 10. No companion: no actor id is taken for one.
  m_petId = -1;
  m_homunId = -1;
  m_mercId = -1;
}

void CClientState::ResetPetValues() {
  m_petNameChanged = 0;
  m_petJob = -1;
  m_petLevel = 1;
  m_petFullness = 100;
  m_petIntimacy = 100;
  m_petEggIndex = -1;
  m_petPrevFullness = 100;
  CopyText(m_petName, "");
  ResetPetEmotionTable();
}

void CClientState::ResetHomunValues() {
  CopyText(m_homunName, "");
  HomunValues& h = m_homunValues;
  for (std::int32_t& v : h.battleValues) v = 0;
  h.jobId = -1;
  h.level = 1;
  h.hp = 0, h.maxHp = kUnreachedExp, h.sp = 0, h.maxSp = kUnreachedExp;
  h.intimacy = 100;
  h.exp = 0, h.expNext = kUnreachedExp;
  h.fullness = 100, h.fullnessMax = 100;
  h.flags = 0;
  h.command = CompanionCommand();
  h.present = 0;
  h.aiAction = 0;
  h.lastHungerWarning = 0;
  h.aiQueryValue = 0;
}

void CClientState::ResetMercValues() {
  CopyText(m_mercName, kMercenaryWord);
  MercValues& m = m_mercValues;
  for (std::int32_t& v : m.battleValues) v = 0;
  m.hp = 0, m.maxHp = kUnreachedExp;
  m.jobId = -1;
  m.level = 1;
  m.sp = 0, m.maxSp = kUnreachedExp;
  for (std::int32_t& v : m.infoValues) v = 0;
  m.aiQueryValue = 0;
  m.contractEnd = 0;
  m.aiAction = 0;
}

void CClientState::ResetCompanionValues() {
  ResetPetValues();
  ResetHomunValues();
  ResetMercValues();
  m_mercValues.command = CompanionCommand();
  m_mercValues.present = 0;
  m_petId = -1;
  m_homunId = -1;
  m_mercId = -1;
  m_companionId = -1;
}

void CClientState::ResetCartValues() {
  m_cartState = 0;
  m_cartItemCount = m_cartItemLimit = m_cartWeight = m_cartWeightLimit = 0;
  m_cart.clear();
}

void CClientState::ResetMemorialValues() {
  m_memorialName.clear();
  m_memorialQueuePosition = -1;
  m_memorialState = -1;
  m_memorialTime1 = m_memorialTime2 = 0;
}

void CClientState::Init() {
  Trace("client state initialisation");
  StateRandom().Seed(static_cast<unsigned>(plat::WallTime32()));
  ReseedRandomSlots();
  LoadStartupTables();
  LoadOptions();
  if (ServiceType == 0) {
    std::vector<std::string> refused;
    LoadEmbeddedInterfaceFonts(&refused);
    for (const std::string& line : refused) Trace("embedded font refused: " + line);
  }
}

namespace {
constexpr const char* kStartupStepNames[CClientState::kStartupStepCount] = {
    "weapon hit sounds",
    "job hit sounds",
    "map object lights",
    "map music",
    "indoor maps",
    "map view points",
    "skill effect defaults",
    "message table",
    "word filter",
    "XML tables",
    "map names",
    "item tables",
    "fog parameters",
    "job sprite scales",
    "Lua data files",
    "job sprite names",
    "job display names",
    "chat commands",
    "character values",
    "session lists",
    "inventory and equipment",
    "chat shortcuts",
    "buying store items",
    "world map rectangles",
};
}  // namespace

const char* CClientState::StartupStepName(int step) {
  return step >= 1 && step <= kStartupStepCount ? kStartupStepNames[step - 1] : "";
}

bool CClientState::LoadStartupTables() {
  bool result = false;
  for (int step = 1; step <= kStartupStepCount; ++step) {
    Step(step, StartupStepName(step));
    result = RunStartupStep(step);
  }
  return result;
}

bool CClientState::RunStartupStep(int step) {
  switch (step) {
    case 1:
      LoadWeaponHitSounds();
      return true;
    case 2:
      LoadJobHitSounds();
      return true;
    case 3:
      return LoadMapObjLightTable();
    case 4:
      return LoadMp3NameTable();
    case 5:
      return LoadIndoorMapTable();
    case 6:
      return LoadViewPointTable();
    case 7:
      BuildSkillDefaults();
      return true;
    case 8:
      LoadMessageTable();
      return true;
    case 9:
      return g_wordFilter.Load("manner.txt");
    case 10:
      LoadXmlTables();
      return true;
    case 11:
      return LoadMapNameTable();
    case 12:
      LoadItemTables();
      return true;
    case 13:
      return LoadFogParameterTable();
    case 14:
      BuildJobScaleTable();
      return true;
    case 15:
      LoadLuaDataFiles();
      return true;
    case 16:
      BuildJobSpriteNameTable();
      return true;
    case 17:
      BuildJobDisplayNames();
      return true;
    case 18:
      BuildChatCommandTable();
      return true;
    case 19:
      ResetCharacterValues();
      return true;
    case 20:
      ClearSessionLists();
      return true;
    case 21:
      ClearInventoryAndEquipment();
      return true;
    case 22:
      LoadChatShortcuts();
      return true;
    case 23:
      return LoadBuyingStoreItemList();
    case 24:
      m_mapPosTable.scaled = 0;
      m_mapPosTable.groupCount = -1;
      return LoadMapPosTable();
    default:
      return false;
  }
}

void CClientState::ReloadLanguageTables() {
  Trace("client state language tables reloaded");
  LoadMessageTable();
  g_wordFilter.Load("manner.txt");
  LoadXmlTables();
  LoadMapNameTable();
  LoadItemTables();
}

void CClientState::ResetCharacterValues() {
  m_cameraDistance = std::sqrt(50.0f);

  const std::int32_t r = static_cast<std::int32_t>(static_cast<unsigned>(StateRandom().Next()) % 1024u + 1u);
  m_maxHp = r;
  RefreshBasicInfoWnd();
  m_hp = r;
  RefreshBasicInfoWnd();
  m_money = r;
  m_baseLevel = r;
  m_jobLevel = r;

  SetCharName("");  // the placeholder until a character is chosen

  m_strBonus = m_agiBonus = m_vitBonus = m_intBonus = m_dexBonus = m_lukBonus = 0;
  m_strCost = m_agiCost = m_vitCost = m_intCost = m_dexCost = m_lukCost = 2;
  m_statusPoints = 0;
  for (std::int32_t& v : m_statusValues) v = 0;
  m_baseExp = m_jobExp = 0;
  m_baseExpNext = m_jobExpNext = kUnreachedExp;

  m_cartItemCount = m_cartItemLimit = m_cartWeight = m_cartWeightLimit = 0;
  m_vendingSlotLimit = 13;
  m_buyingStoreSlotLimit = 5;
  m_attackRange = 20;
  m_charPacketValues[0] = 0;
  m_charPacketValues[1] = -1;
  m_charPacketValues[2] = -1;
  m_charPacketValues[3] = 0;
  m_charWindowValue = 0;
  m_equippedAmmoIndex = 0;
  for (std::int32_t& v : m_partyFlags) v = 0;

  m_isItemSnap = 0;
  m_isSnapEnabled = 1;
  m_monsterSnapOn_Skill = 1;
  m_monsterSnapOn_NoSkill = 0;
  m_bMakeMissEffect = 1;
  m_isAuraOn = 1;
  m_isSkillFailMsg = 1;
  m_isLoginOutMsg = 1;
  m_isNoShift = m_isNoCtrl = m_isWindowMode = m_isShoppingOn = 0;
  m_isQuickSpell = m_isQuickSpell2 = m_isNoTalkMsg = m_isNoTalkMsg2 = m_isNoTrade = 0;
  for (std::int32_t& v : m_windowFlags) v = 0;
  m_gameRequestFlag = 1;
  m_characterFlag = 1;
  m_bShowBattleFieldIcon = 1;

  // A size the system cannot tell counts as enough.
  const std::uint64_t memory = plat::PhysicalMemoryBytes();
  m_isLowMemory = (memory != 0 && memory < kLowMemoryBytes) ? 1 : 0;

  for (BlockedChar& b : m_blockedChars) b = BlockedChar();
  m_cartState = 0;
}

void CClientState::ClearSessionLists() {
  m_purchaseList.clear();
  m_shopSellList.clear();
  m_shopOfferList.clear();
  m_myTradeMoney = 0;
  m_partnerTradeMoney = 0;
  for (InventoryItem& item : m_myTradeItems) item.count = 0;
  for (InventoryItem& item : m_partnerTradeItems) item.count = 0;
  m_storage.clear();
  m_playerSkills.clear();
  m_friends.clear();
  m_partyMembers.clear();
  m_isPartyLeader = 0;
  m_partyName.clear();
  // The quest list packet updates the quests it names and never empties the list: the quests of the
  // character before would stay in the next one's list.
  m_questList.clear();
  // One delay per actor id that ever got one: the actors of the session before are gone.
  m_actorDelays.clear();
  ClearMailAttachments();
}

void CClientState::ClearInventoryAndEquipment() {
  m_inventory.clear();
  m_pingSamples.clear();
  for (InventoryItem& item : m_equipSlots) item.Clear();
}

void CClientState::ResetMapValues() {
  m_storeSearchResults.clear();
  m_storeSearchPage = 0;
  m_storeSearchFlag = 0;
  for (std::int32_t& v : m_storeSearchSelection) v = -1;
  // The shop cell the minimap marks is a cell of the map the search ran on: no mark on the next map.
  m_storeSearchValues[0] = m_storeSearchValues[1] = -1;
}

void CClientState::ReseedRandomSlots() {
  IStateRandom& random = StateRandom();
  if (!randomSlotsPrimed_) {
    for (int i = 0; i < 5; ++i) random.Next();
    randomSlotsPrimed_ = true;
  }
  for (std::uint8_t& index : m_randomSlotIndex)
    index = static_cast<std::uint8_t>(static_cast<unsigned>(random.Next()) % 12u);
  for (std::int32_t& entry : m_randomSlots[0]) {
    random.Next();
    entry = 0;
  }
}

// ---- Map-entry clears ----

void CClientState::ClearForMapEntry() {
  ClearStatBonuses();
  ReseedRandomSlots();
  ClearInventoryList();
  ClearEquipment();
  ClearCostumeEquipment();
  ClearCartList();
  ClearStorageList();
  ClearShopLists();
  ClearShopMakeList();
  ClearMyVendingList();
  ClearMirrorList();
}

void CClientState::ClearStatBonuses() {
  m_strBonus = m_agiBonus = m_vitBonus = m_intBonus = m_dexBonus = m_lukBonus = 0;
}

void CClientState::ClearInventoryList() {
  m_inventory.clear();
  WindowMgrLink().RefreshItemWindows();
}

void CClientState::ClearEquipment() {
  for (InventoryItem& item : m_equipSlots) item.Clear();
  RedrawWindows();
}

void CClientState::ClearCostumeEquipment() {
  for (InventoryItem& item : m_costumeSlots) item.Clear();
}

void CClientState::ClearCartList() {
  m_cart.clear();
}
void CClientState::ClearStorageList() {
  m_storage.clear();
}

void CClientState::ClearShopLists() {
  m_purchaseList.clear();
  m_shopSellList.clear();
  m_shopOfferList.clear();
}

void CClientState::ClearShopMakeList() {
  m_shopMakeList.clear();
}
void CClientState::ClearMyVendingList() {
  m_myVendingList.clear();
}
void CClientState::ClearMirrorList() {
  m_vendingMirrorList.clear();
}

void CClientState::ClearMailAttachments() {
  for (InventoryItem& item : m_mailAttachments) item.count = 0;
  m_mailMoney = 0;
}

void CClientState::ClearSkillRaiseTables() {
  m_skillLevelPairs.clear();
  m_skillRaisePending.clear();
  m_skillIdsToForget.clear();
}
