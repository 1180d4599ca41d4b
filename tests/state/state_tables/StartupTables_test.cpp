// The tables as the client state's start-up loading reads them, and the language reload.
#include <gtest/gtest.h>

#include <memory>

#include "TablesFixture.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/WordFilter.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/state/StateLinkDoubles.h"

namespace {

struct StartupFixture : TablesFixture {
  StartupFixture() { g_wordFilter.Clear(); }
  ~StartupFixture() {
    GetLuaBridge().Close();
    ResetMessageTable();
    g_wordFilter.Clear();
    LoadItemTables();  // back to the placeholders only (the files are gone by then)
  }
  RecordingStateWindowLink windows;
  RecordingStateGameLink game;
  FakeStateWorldLink world;
  FixedStateRandom random;
  TraceCatcher trace;
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
};

std::vector<int> StepsTraced(const TraceCatcher& trace) {
  const std::string prefix = "client state start-up table ";
  std::vector<int> steps;
  for (const std::string& line : trace.lines)
    if (line.rfind(prefix, 0) == 0) steps.push_back(std::stoi(line.substr(prefix.size())));
  return steps;
}

}  // namespace

TEST(StartupTables, TheSampleSetLoadsInTheFixedOrder) {
  StartupFixture f;
  ASSERT_TRUE(f.Write(fixtures::GameDataBuilder::Sample()));
  EXPECT_TRUE(f.state->LoadStartupTables()) << "its last step read the world map rectangles";
  EXPECT_EQ(StepsTraced(f.trace), (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));

  const CClientState& s = *f.state;
  EXPECT_EQ(s.m_mapObjLightTable.size(), 2u);
  EXPECT_EQ(s.m_mp3NameTable.size(), 2u);
  EXPECT_EQ(s.m_indoorMapNames.size(), 1u);
  EXPECT_EQ(s.m_viewPointTable.size(), 1u);
  EXPECT_EQ(s.m_mapNameTable.size(), 3u);
  EXPECT_EQ(s.m_fogParameterTable.size(), 1u);
  EXPECT_EQ(s.m_mapPosTable.groupCount, 2);
  EXPECT_EQ(s.m_mapPosTable.scaled, 0);
  EXPECT_EQ(s.m_mapPosTable.names.size(), 3u);
  EXPECT_EQ(g_wordFilter.GetWordCount(), 2u);
  EXPECT_NE(s.m_petTalkXml.GetFirstChild(), nullptr);
  EXPECT_NE(s.m_monsterTalkXml.GetFirstChild(), nullptr);
  EXPECT_NE(s.m_monsterSkillXml.GetFirstChild(), nullptr);
  EXPECT_STREQ(FindItemTableEntry(1201).name, "Knife");
  EXPECT_TRUE(IsCardItem(4002));
  EXPECT_TRUE(f.errors.texts.empty());
  EXPECT_TRUE(f.world.properties.empty()) << "the map information table belongs to the start-up chain";
}

TEST(StartupTables, WithoutFilesEveryTableIsEmptyAndNothingIsShown) {
  StartupFixture f;
  f.service.Set(0);
  EXPECT_FALSE(f.state->LoadStartupTables());
  const CClientState& s = *f.state;
  EXPECT_TRUE(s.m_mapObjLightTable.empty());
  EXPECT_TRUE(s.m_mp3NameTable.empty());
  EXPECT_TRUE(s.m_indoorMapNames.empty());
  EXPECT_TRUE(s.m_viewPointTable.empty());
  EXPECT_TRUE(s.m_mapNameTable.empty());
  EXPECT_TRUE(s.m_fogParameterTable.empty());
  EXPECT_EQ(s.m_mapPosTable.groupCount, -1);
  EXPECT_TRUE(s.m_mapPosTable.names.empty());
  EXPECT_EQ(g_wordFilter.GetWordCount(), 0u);
  EXPECT_EQ(s.m_petTalkXml.GetFirstChild(), nullptr);
  EXPECT_EQ(ItemTables().ItemCount(), 2u) << "the two placeholders";
  // The built-in tables are full.
  EXPECT_EQ(s.m_weaponHitSounds.size(), 105u);
  EXPECT_EQ(s.m_jobHitSounds.size(), 28051u);
  EXPECT_EQ(s.m_skillEffectIds.size(), 5395u);
  EXPECT_EQ(s.m_jobScaleTable.size(), 32001u);
  EXPECT_EQ(s.m_jobBodySpriteNames.size(), 28051u);
  EXPECT_EQ(s.m_headgearSuffixes.size(), 3000u);
  EXPECT_EQ(s.m_jobDisplayNames.size(), 32001u);
  EXPECT_EQ(s.m_skillUseLevels.size(), 5395u);
  EXPECT_TRUE(f.errors.texts.empty());
}

// The language reload reads the messages, the word list, the XML tables, the map names and the items
// again; the other map tables stay as they were.
TEST(StartupTables, LanguageReload) {
  StartupFixture f;
  ASSERT_TRUE(f.Write(fixtures::GameDataBuilder::Sample()));
  f.state->LoadStartupTables();
  fixtures::GameDataBuilder second;
  second.MapName("prontera.rsw", "Prontera (2)")
      .ItemSameUnidentified(1201, "Couteau", {})
      .ForbiddenWord("mot")
      .MapMusic("new.rsw", "bgm\\99.mp3")
      .Xml("PetTalkTable.xml", "<monster_talk_table><second/></monster_talk_table>")
      .DataFile("msgStringTable.txt", "zero#\r\none#\r\n");
  ASSERT_TRUE(f.Write(second));
  f.state->ReloadLanguageTables();
  EXPECT_STREQ(f.state->GetMapDisplayName("prontera.rsw"), "Prontera (2)");
  EXPECT_STREQ(FindItemTableEntry(1201).name, "Couteau");
  EXPECT_EQ(g_wordFilter.ContainsWord("un mot"), true);
  EXPECT_EQ(g_wordFilter.ContainsWord("badword"), true) << "the words of the first language stay";
  EXPECT_STREQ(GetMessageText(1), "one");
  EXPECT_NE(f.state->m_petTalkXml.GetFirstChild()->FindChild("second"), nullptr);
  EXPECT_STREQ(f.state->GetMapBgmName("new.rsw"), "bgm\\01.mp3") << "the music table is not read again";
}
