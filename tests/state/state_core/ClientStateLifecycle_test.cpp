#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "core/ClientStateLink.h"
#include "core/LuaBridge.h"
#include "core/MainWindow.h"
#include "core/MsgStringTable.h"
#include "platform/api/Clock.h"
#include "platform/api/LocalTime.h"
#include "platform/api/System.h"
#include "platform/headless/FakeClock.h"
#include "render/EmbedFont.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/ClientStateCoreLink.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/FakeWallClock.h"
#include "support/state/StateLinkDoubles.h"

namespace {

// Draws of an initialisation before the character values: five throw-away values, five slot indices
// and twelve slot entries.
constexpr std::size_t kDrawsBeforeCharacterValues = 22;

// A state of its own with recording neighbours, a fixed random sequence and fixed clocks.
struct StateFixture {
  RecordingStateWindowLink windows;
  RecordingStateGameLink game;
  FakeStateWorldLink world;
  FakeStateReplayLink replay;
  FixedStateRandom random;
  plat::ScopedFakeClock clock{5000};
  plat::ScopedFakeWallClock wall{1709634030456};  // 2024-03-05 10:20:30.456 UTC
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
};

// Init reads its files in a folder of its own, for a service other than Korea unless told, and
// leaves the script host, the message table and the embedded fonts as it found them.
struct InitFixture : StateFixture {
  TempWorkFolder folder;
  ScopedValue<int> service{ServiceType, 1};
  ~InitFixture() {
    GetLuaBridge().Close();
    ResetMessageTable();
    CEmbedFont::DestroyInstance();
    ResetMainWindowGlobals();
  }
};

std::vector<int> SequenceWithCharacterDraw(int characterDraw) {
  std::vector<int> values(kDrawsBeforeCharacterValues, 0);
  for (int i = 0; i < 5; ++i) values[5 + i] = 7 + 12 * i;  // slot indices 7, 7, 7, 7, 7
  values.push_back(characterDraw);
  return values;
}

}  // namespace

// Before the first status packet the HP, maximum HP, money and both levels show one random number
// from 1 to 1024.
TEST(ClientStateLifecycle, InitSetsTheCharacterValuesFromOneRandomNumber) {
  const struct {
    int draw;
    int expected;
  } rows[] = {{0, 1}, {1023, 1024}, {1024, 1}, {5000, 905}, {2147483647, 1024}};
  for (const auto& row : rows) {
    InitFixture f;
    f.random.values = SequenceWithCharacterDraw(row.draw);
    f.state->ResetAll();
    f.state->Init();
    SCOPED_TRACE(row.draw);
    const CClientState& s = *f.state;
    EXPECT_EQ(s.m_hp, row.expected);
    EXPECT_EQ(s.m_maxHp, row.expected);
    EXPECT_EQ(s.m_money, row.expected);
    EXPECT_EQ(s.m_baseLevel, row.expected);
    EXPECT_EQ(s.m_jobLevel, row.expected);
    EXPECT_EQ(f.random.drawn, kDrawsBeforeCharacterValues + 1);
    ASSERT_EQ(f.random.seeds.size(), 1u);
    EXPECT_EQ(f.random.seeds[0], 1709634030u);  // the wall clock's seconds
    for (std::uint8_t index : s.m_randomSlotIndex) EXPECT_EQ(index, 7);
  }
}

TEST(ClientStateLifecycle, InitLoadsWhatExistsAndSetsTheStartValues) {
  InitFixture f;
  f.folder.Write("SaveData/OptionInfo.lua",
                 "OptionInfoList = { MouseExclusive = 0 }\n"
                 "function l_GetOptionValue(k) local v = OptionInfoList[k] if v == nil then return -1 end "
                 "return v end\n");
  g_mainWindow.mouseExclusive = true;
  f.state->ResetAll();
  EXPECT_EQ(f.state->m_luaHost, nullptr);
  f.state->Init();
  const CClientState& s = *f.state;

  EXPECT_EQ(s.m_luaHost, &GetLuaBridge());
  EXPECT_TRUE(GetLuaBridge().IsOpen());
  EXPECT_EQ(s.m_mouseExclusive, 0);
  EXPECT_FALSE(g_mainWindow.mouseExclusive);
  EXPECT_EQ(CEmbedFont::GetInstance(), nullptr);  // only the Korean service loads the interface fonts

  EXPECT_FLOAT_EQ(s.m_cameraDistance, std::sqrt(50.0f));
  EXPECT_EQ(s.m_strCost, 2);
  EXPECT_EQ(s.m_lukCost, 2);
  EXPECT_EQ(s.m_baseExpNext, 999999);
  EXPECT_EQ(s.m_jobExpNext, 999999);
  EXPECT_EQ(s.m_vendingSlotLimit, 13);
  EXPECT_EQ(s.m_buyingStoreSlotLimit, 5);
  EXPECT_EQ(s.m_attackRange, 20);
  EXPECT_EQ(s.m_charPacketValues[1], -1);
  EXPECT_EQ(s.m_charPacketValues[2], -1);
  EXPECT_EQ(s.m_isSnapEnabled, 0);  // the options make it follow the snap-without-skill toggle
  EXPECT_EQ(s.m_monsterSnapOn_Skill, 1);
  EXPECT_EQ(s.m_monsterSnapOn_NoSkill, 0);
  EXPECT_EQ(s.m_bShowBattleFieldIcon, 1);
  EXPECT_STREQ(s.GetCharName(), "");
  // The per-skill tables are sized: the ends of their ranges store and read back.
  EXPECT_EQ(s.m_skillUseLevels.size(), 5395u);
  EXPECT_EQ(s.m_homunSkillValues.size(), 45u);
  EXPECT_EQ(s.m_mercSkillValues.size(), 258u);
  EXPECT_EQ(s.m_skillUseLevels10000.size(), 20u);
}

TEST(ClientStateLifecycle, KoreanServiceLoadsTheEmbeddedFontsAndMissingOptionsKeepDefaults) {
  InitFixture f;
  f.service.Set(0);
  g_mainWindow.mouseExclusive = false;
  f.state->ResetAll();
  f.state->Init();
  EXPECT_NE(CEmbedFont::GetInstance(), nullptr);
  EXPECT_EQ(f.state->m_mouseExclusive, 1);  // no options file: the default
  EXPECT_TRUE(g_mainWindow.mouseExclusive);
}

// After the full reset no actor id is taken for a companion, and the companions' values are their
// start values.
TEST(ClientStateLifecycle, ResetAllSetsCompanionsOptionsAndClearsTheNeighbours) {
  StateFixture f;
  CClientState& s = *f.state;
  s.m_petAccessory = 2400;
  s.m_homunValues.iconItemId = 6000;
  s.m_mercValues.command.kind = 3;
  s.m_mercValues.present = 1;
  s.m_accountId = 77;
  s.m_mapType = 5;
  s.m_cashShopTabs[4].emplace_back();
  s.m_mailAttachments[2].count = 3;
  s.m_mailMoney = 10;
  s.m_storeSearchResults.emplace_back();
  s.m_storeSearchSelection[1] = 4;
  s.m_luaHost = &GetLuaBridge();
  s.SetCommandLineAccount("user", "secret");
  f.world.SetMapProperty(1, 9, 1);

  s.ResetAll();

  const struct {
    const char* what;
    std::int32_t value, expected;
  } rows[] = {
      {"pet id", s.m_petId, -1},
      {"homunculus id", s.m_homunId, -1},
      {"mercenary id", s.m_mercId, -1},
      {"companion id", s.m_companionId, -1},
      {"pet job", s.m_petJob, -1},
      {"pet egg", s.m_petEggIndex, -1},
      {"pet level", s.m_petLevel, 1},
      {"pet fullness", s.m_petFullness, 100},
      {"pet intimacy", s.m_petIntimacy, 100},
      {"pet accessory kept", s.m_petAccessory, 2400},
      {"homunculus job", s.m_homunValues.jobId, -1},
      {"homunculus level", s.m_homunValues.level, 1},
      {"homunculus max HP", s.m_homunValues.maxHp, 999999},
      {"homunculus max SP", s.m_homunValues.maxSp, 999999},
      {"homunculus next exp", s.m_homunValues.expNext, 999999},
      {"homunculus intimacy", s.m_homunValues.intimacy, 100},
      {"homunculus fullness", s.m_homunValues.fullness, 100},
      {"homunculus icon kept", s.m_homunValues.iconItemId, 6000},
      {"mercenary job", s.m_mercValues.jobId, -1},
      {"mercenary max HP", s.m_mercValues.maxHp, 999999},
      {"mercenary command kept", s.m_mercValues.command.kind, 3},
      {"mercenary presence kept", s.m_mercValues.present, 1},
      {"account id", s.m_accountId, 0},
      {"map type", s.m_mapType, 0},
      {"effects on", s.isEffectOn, 1},
      {"state info", s.m_isStateInfo, 1},
      {"skill description", s.m_bShowSkillDescript, 1},
      {"mail money", s.m_mailMoney, 0},
      {"mail attachment", s.m_mailAttachments[2].count, 0},
      {"store search selection", s.m_storeSearchSelection[1], -1},
      {"memorial queue position", s.m_memorialQueuePosition, -1},
  };
  for (const auto& row : rows) EXPECT_EQ(row.value, row.expected) << row.what;
  EXPECT_EQ(std::string(s.m_mercName), "\xBF\xEB\xBA\xB4");  // "용병" in code page 949
  EXPECT_TRUE(s.m_cashShopTabs[4].empty());
  EXPECT_TRUE(s.m_storeSearchResults.empty());
  EXPECT_EQ(s.m_luaHost, nullptr);
  EXPECT_EQ(s.m_resetTick, 5000u);
  // The wall-clock stamp of 2024-03-05 10:20:30.456 UTC minus the multimedia timer.
  EXPECT_EQ(CClientState::GetWallClockStamp(), 549270008);
  EXPECT_EQ(s.m_localTimeOffset, 549270008 - 5000);
  // The command line's account is not the reset's business.
  EXPECT_STREQ(s.m_accountName, "user");
  EXPECT_EQ(s.m_hasCommandLinePassword, 1);
  // The map property table and the active statuses are emptied.
  EXPECT_EQ(f.world.clears, 1);
  EXPECT_EQ(f.world.GetMapProperty(1, 9), 0);
  EXPECT_EQ(f.game.statusClears, 1);
}

// The stamp is a calendar of twelve 31-day months shifted by nine hours, wrapping in 32 bits.
TEST(ClientStateLifecycle, WallClockStampWrapsIn32Bits) {
  const struct {
    std::int64_t unixMs;
    std::int32_t stamp;
  } rows[] = {
      {1709634030456, 549270008},  // 2024-03-05 10:20:30.456
      {946684799999, 819520127},   // 1999-12-31 23:59:59.999
  };
  for (const auto& row : rows) {
    plat::ScopedFakeWallClock wall(row.unixMs);
    EXPECT_EQ(CClientState::GetWallClockStamp(), row.stamp) << row.unixMs;
  }
}

TEST(ClientStateLifecycle, LowMemoryFromThePhysicalMemorySize) {
  const struct {
    std::uint64_t bytes;
    int low;
  } rows[] = {{100000000, 1}, {162999999, 1}, {163000000, 0}, {8ull << 30, 0}};
  for (const auto& row : rows) {
    StateFixture f;
    plat::SetPhysicalMemoryBytes(row.bytes);
    f.state->ResetCharacterValues();
    plat::SetPhysicalMemoryBytes(0);
    EXPECT_EQ(f.state->m_isLowMemory, row.low) << row.bytes;
  }
}

TEST(ClientStateLifecycle, ReseedDrawsThrowAwayValuesOnlyTheFirstTime) {
  StateFixture f;
  f.random.values = {1, 2, 3, 4, 5, 12, 13, 14, 15, 23};
  f.state->m_randomSlots[0][3] = 9;
  f.state->ReseedRandomSlots();
  EXPECT_EQ(f.random.drawn, 22u);
  const std::uint8_t first[5] = {0, 1, 2, 3, 11};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.state->m_randomSlotIndex[i], first[i]);
  EXPECT_EQ(f.state->m_randomSlots[0][3], 0);
  f.state->ReseedRandomSlots();
  EXPECT_EQ(f.random.drawn, 22u + 17u);
}

TEST(ClientStateLifecycle, SessionAndMapClears) {
  StateFixture f;
  CClientState& s = *f.state;
  // Clearing what is already empty does nothing and does not fail.
  s.ClearSessionLists();
  s.ClearInventoryAndEquipment();
  s.ResetMapValues();
  s.ClearForMapEntry();
  f.windows.events.clear();

  InventoryItem item;
  item.count = 2;
  for (auto* list : {&s.m_purchaseList, &s.m_shopSellList, &s.m_shopOfferList, &s.m_storage, &s.m_inventory,
                     &s.m_cart, &s.m_shopMakeList, &s.m_myVendingList, &s.m_vendingMirrorList})
    list->push_back(item);
  s.m_myTradeItems[3] = item;
  s.m_partnerTradeItems[9] = item;
  s.m_myTradeMoney = s.m_partnerTradeMoney = 50;
  s.m_friends.emplace_back();
  s.m_partyMembers.emplace_back();
  s.m_playerSkills.emplace_back();
  s.m_isPartyLeader = 1;
  s.m_partyName = "party";
  s.m_equipSlots[4] = item;
  s.m_costumeSlots[1] = item;
  s.m_strBonus = s.m_lukBonus = 3;
  s.AddPingSample(10);

  s.ClearSessionLists();
  EXPECT_TRUE(s.m_purchaseList.empty() && s.m_shopSellList.empty() && s.m_shopOfferList.empty());
  EXPECT_TRUE(s.m_storage.empty() && s.m_friends.empty() && s.m_partyMembers.empty() &&
              s.m_playerSkills.empty());
  EXPECT_EQ(s.m_myTradeItems[3].count, 0);
  EXPECT_EQ(s.m_partnerTradeItems[9].count, 0);
  EXPECT_EQ(s.m_myTradeMoney + s.m_partnerTradeMoney, 0);
  EXPECT_EQ(s.m_isPartyLeader, 0);
  EXPECT_TRUE(s.m_partyName.empty());
  EXPECT_FALSE(s.m_inventory.empty());  // the inventory belongs to the map, not the login

  s.ClearForMapEntry();
  EXPECT_TRUE(s.m_inventory.empty() && s.m_cart.empty() && s.m_shopMakeList.empty() &&
              s.m_myVendingList.empty() && s.m_vendingMirrorList.empty());
  EXPECT_EQ(s.m_equipSlots[4].count, 0);
  EXPECT_EQ(s.m_costumeSlots[1].count, 0);
  EXPECT_EQ(s.m_strBonus + s.m_lukBonus, 0);
  EXPECT_EQ(f.windows.events, (std::vector<std::string>{"items", "data"}));
  EXPECT_EQ(s.m_pingSamples.size(), 1u);  // the ping list stays until the inventory and equipment clear

  s.ClearInventoryAndEquipment();
  EXPECT_TRUE(s.m_pingSamples.empty());
}

// A blocked-character list longer than the 68 entries keeps the first 68.
TEST(ClientStateLifecycle, BlockedCharactersAreCappedAt68) {
  StateFixture f;
  std::vector<BlockedChar> list(70);
  for (int i = 0; i < 70; ++i) list[i].charId = 100 + i;
  f.state->SetBlockedChars(list.data(), 70);
  EXPECT_EQ(f.state->m_blockedCharCount, 68);
  EXPECT_EQ(f.state->m_blockedChars[67].charId, 167);
  f.state->SetBlockedChars(list.data(), 2);
  EXPECT_EQ(f.state->m_blockedCharCount, 2);
  EXPECT_EQ(f.state->m_blockedChars[2].charId, 0);
  f.state->SetBlockedChars(nullptr, 5);
  EXPECT_EQ(f.state->m_blockedCharCount, 0);
}

// The command-line password is kept cut to its field and wiped on request and at destruction.
TEST(ClientStateLifecycle, CommandLineAccountIsCutAndThePasswordWiped) {
  auto s = std::make_unique<CClientState>();
  const std::string longName(100, 'a');
  s->SetCommandLineAccount(longName.c_str(), "pw");
  EXPECT_EQ(std::strlen(s->m_accountName), 63u);
  EXPECT_STREQ(s->m_commandLinePassword, "pw");
  EXPECT_EQ(s->m_hasCommandLinePassword, 1);
  s->WipeCommandLinePassword();
  EXPECT_EQ(s->m_hasCommandLinePassword, 0);
  for (char c : s->m_commandLinePassword) EXPECT_EQ(c, 0);
}

// The core reaches the selected character, the account and the chosen server through the link.
TEST(ClientStateLifecycle, CoreLinkAnswersFromTheState) {
  auto s = std::make_unique<CClientState>();
  CClientStateCoreLink link(*s);
  SetClientStateLink(&link);
  s->m_charId = 150001;
  s->m_accountId = 2000001;
  s->m_selectedServerName = "Lydia";
  EXPECT_EQ(ClientStateLink().SelectedCharacterId(), 150001);
  EXPECT_EQ(ClientStateLink().AccountId(), 2000001u);
  EXPECT_EQ(ClientStateLink().SelectedServerName(), "Lydia");
  EXPECT_EQ(ClientStateLink().FindCmdOnOffValue("/effect"), -1);
  SetClientStateLink(nullptr);
}
