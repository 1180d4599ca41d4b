// The start-up table loading as a whole: its 24 steps in order, an empty folder, the buying-store item
// list, the party booking region scan at the Lua loader's hook, and a language reload that keeps the
// chat-command words of the first language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "core/LuaBridge.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ItemTables.h"
#include "state/WordFilter.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/res/RecordingErrorSink.h"
#include "writers/GameDataBuilder.h"

namespace {

struct StartupFixture : SocialFixture {
  StartupFixture() { g_wordFilter.Clear(); }
  ~StartupFixture() {
    GetLuaBridge().Close();
    g_wordFilter.Clear();
    LoadItemTables();  // back to the placeholders only
  }
  bool Write(const fixtures::GameDataBuilder& data) const { return data.WriteFolder(folder.Path()); }
  // The steps traced, as "<n> <name>".
  std::vector<std::string> Steps() const {
    const std::string prefix = "client state start-up table ";
    std::vector<std::string> steps;
    for (const std::string& line : trace.lines)
      if (line.rfind(prefix, 0) == 0) steps.push_back(line.substr(prefix.size()));
    return steps;
  }
  RecordingErrorSink errors;
  plat::ScopedMessageBoxRecorder boxes;
  FixedStateRandom random;
  TraceCatcher trace;
};

}  // namespace

TEST(StartupSocial, EmptyFolderCompletesInTheFixedOrder) {
  StartupFixture f;
  EXPECT_FALSE(f.state->LoadStartupTables()) << "its last step found no world map table";
  const std::vector<std::string> expected = {
      "1 weapon hit sounds",
      "2 job hit sounds",
      "3 map object lights",
      "4 map music",
      "5 indoor maps",
      "6 map view points",
      "7 skill effect defaults",
      "8 message table",
      "9 word filter",
      "10 XML tables",
      "11 map names",
      "12 item tables",
      "13 fog parameters",
      "14 job sprite scales",
      "15 Lua data files",
      "16 job sprite names",
      "17 job display names",
      "18 chat commands",
      "19 character values",
      "20 session lists",
      "21 inventory and equipment",
      "22 chat shortcuts",
      "23 buying store items",
      "24 world map rectangles",
  };
  EXPECT_EQ(f.Steps(), expected);
  const CClientState& s = *f.state;
  EXPECT_TRUE(s.m_mapNameTable.empty());
  EXPECT_TRUE(s.m_mp3NameTable.empty());
  EXPECT_TRUE(s.m_indoorMapNames.empty());
  EXPECT_TRUE(s.m_mapPosTable.names.empty());
  EXPECT_TRUE(s.m_buyingStoreItemIds.empty());
  EXPECT_EQ(s.m_weaponHitSounds.size(), 105u);
  EXPECT_EQ(s.m_jobDisplayNames.size(), 32001u);
  EXPECT_EQ(s.m_jobBodySpriteNames.size(), 28051u);
  EXPECT_EQ(s.m_chatCommandTable.size(), 289u);
  EXPECT_EQ(s.FindChatCommand(K("/기쁨").c_str()), 31) << "message words from the step 8 table";
  EXPECT_EQ(s.m_chatShortcutTexts.size(), 10u);
  EXPECT_TRUE(s.m_partyBookingList.RegionNames.empty());
  EXPECT_TRUE(f.errors.texts.empty());
  EXPECT_TRUE(f.boxes.shown.empty());
  for (const std::string& e : f.windows.events) EXPECT_NE(e.rfind("box ", 0), 0u) << "no message box: " << e;
  EXPECT_FALSE(f.state->RunStartupStep(0));
  EXPECT_FALSE(f.state->RunStartupStep(25));
  EXPECT_STREQ(CClientState::StartupStepName(25), "");
}

TEST(StartupSocial, BuyingStoreItemList) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::int32_t> ids;
  };
  const std::vector<Case> cases = {
      {"two lines", "501#502#\r\n601#\r\n", {501, 502, 601}},
      {"duplicates and a token without digits", "7#7#abc#\r\n 12x#\r\n", {7, 7, 0, 12}},
      {"a comment line", "//list#\r\n8#\r\n", {8}},
  };
  for (const Case& c : cases) {
    StartupFixture f;
    ASSERT_TRUE(f.folder.Write("data/BuyingStoreItemList.txt", c.file));
    EXPECT_TRUE(f.state->LoadBuyingStoreItemList()) << c.what;
    EXPECT_EQ(f.state->m_buyingStoreItemIds, c.ids) << c.what;
  }
  StartupFixture f;
  f.state->m_buyingStoreItemIds = {1, 2};
  EXPECT_FALSE(f.state->LoadBuyingStoreItemList());
  EXPECT_TRUE(f.state->m_buyingStoreItemIds.empty());
  EXPECT_GE(f.state->m_buyingStoreItemIds.capacity(), 512u);
}

TEST(StartupSocial, PartyBookingRegionsAtTheLuaLoadersHook) {
  StartupFixture f;
  fixtures::GameDataBuilder data;
  data.Lua("lua files\\seekparty\\party_booking_config", "Regions = { [2] = 'Field', [3] = 'Dungeon' }\n");
  data.Lua("lua files\\seekparty\\party_booking_function",
           "function queryRegionInfo(n) return n, Regions[n] end\n"
           "function queryMapInfo(r, m) if r == 2 and m <= 2 then return 0, 0, 'map' .. m, 0, 0, 0 end "
           "return 0, 0, nil, 0, 0, 0 end\n");
  ASSERT_TRUE(f.Write(data));
  f.state->LoadStartupTables();
  const CPartyBookingList& list = f.state->m_partyBookingList;
  EXPECT_EQ(list.RegionNames, (std::vector<std::string>{"Field", "Dungeon"}));
  ASSERT_EQ(list.RegionMaps.count(2), 1u);
  EXPECT_EQ(list.RegionMaps.at(2), (std::vector<std::string>{"map1", "map2"}));
  EXPECT_TRUE(f.trace.Logged("party booking region tables: 2 regions"));
}

TEST(StartupSocial, LanguageReloadKeepsTheFirstLanguagesCommandWords) {
  StartupFixture f;
  f.service.Set(1);
  std::string first, second;
  for (int n = 0; n <= 560; ++n) {
    first += (n == 546 ? std::string("/joy") : "m" + std::to_string(n)) + "#\r\n";
    second += (n == 546 ? std::string("/freude") : "n" + std::to_string(n)) + "#\r\n";
  }
  ASSERT_TRUE(f.folder.Write("data/msgStringTable.txt", first));
  f.state->LoadStartupTables();
  EXPECT_EQ(f.state->FindChatCommand("/joy"), 31);
  ASSERT_TRUE(f.folder.Write("data/msgStringTable.txt", second));
  f.state->ReloadLanguageTables();
  EXPECT_STREQ(GetMessageText(546), "/freude") << "the messages are read again";
  EXPECT_EQ(f.state->FindChatCommand("/joy"), 31) << "the command words stay";
  EXPECT_EQ(f.state->FindChatCommand("/freude"), 3);
  ChatCommandId id = 0;
  ChatCommandArgs args;
  f.state->ParseChatCommand("/joy", id, args);
  EXPECT_EQ(id, 31);
}
