#include "state/MapTables.h"

#include <gtest/gtest.h>

#include <memory>

#include "TablesFixture.h"
#include "core/MsgStringTable.h"
#include "state/ClientState.h"

namespace {

using Texts9 = std::vector<std::string>;

std::vector<std::string> Firsts(const std::vector<std::pair<const char*, const char*>>& table) {
  std::vector<std::string> out;
  for (const auto& row : table) out.push_back(row.first);
  return out;
}

bool SameRect(const MapPosRect& r, std::int32_t l, std::int32_t t, std::int32_t rt, std::int32_t b) {
  return r.left == l && r.top == t && r.right == rt && r.bottom == b && r.set == 1;
}

struct MapFixture : TablesFixture {
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
};

}  // namespace

TEST(MapTables, PairTablesAreSortedAndLookedUpByFoldedName) {
  MapFixture f;
  fixtures::GameDataBuilder data;
  data.DataFile("mapNameTable.txt",
                "prontera.rsw#Prontera#\r\naldebaran.rsw#Al De Baran#\r\n4@tower.rsw#Tower#\r\nodd#")
      .MapMusic("prontera.rsw", "bgm\\08.mp3")
      .IndoorMap("prt_in.rsw")
      .IndoorMap("1@tower.rsw")
      .MapObjLight("a.rsw", "off")
      .MapObjLight("b.rsw", "Off")
      .MapObjLight("c.rsw", "OFF")
      .MapObjLight("d.rsw", "on");
  ASSERT_TRUE(f.Write(data));
  CClientState& s = *f.state;
  EXPECT_TRUE(s.LoadMapNameTable());
  EXPECT_TRUE(s.LoadMp3NameTable());
  EXPECT_TRUE(s.LoadIndoorMapTable());
  EXPECT_TRUE(s.LoadMapObjLightTable());
  EXPECT_EQ(Firsts(s.m_mapNameTable),
            (std::vector<std::string>{"4@tower.rsw", "aldebaran.rsw", "prontera.rsw"}))
      << "an odd last token is no row";
  EXPECT_STREQ(s.GetMapDisplayName("prontera.rsw"), "Prontera");
  EXPECT_STREQ(s.GetMapDisplayName("1234@tower.rsw"), "Tower") << "four characters before @ keep the last";
  EXPECT_STREQ(s.GetMapDisplayName("Prontera.rsw"), GetMessageText(187)) << "case-sensitive";
  EXPECT_STREQ(s.GetMapBgmName("prontera.rsw"), "bgm\\08.mp3");
  EXPECT_STREQ(s.GetMapBgmName("aldebaran.rsw"), "bgm\\01.mp3");
  EXPECT_TRUE(s.IsIndoorMap("prt_in.rsw"));
  EXPECT_TRUE(s.IsIndoorMap("0001@tower.rsw"));
  EXPECT_FALSE(s.IsIndoorMap("prontera.rsw"));
  EXPECT_EQ(s.GetMapObjLight("a.rsw"), 0) << "off";
  EXPECT_EQ(s.GetMapObjLight("b.rsw"), 1) << "Off";
  EXPECT_EQ(s.GetMapObjLight("c.rsw"), 1) << "OFF";
  EXPECT_EQ(s.GetMapObjLight("d.rsw"), 1);
  EXPECT_EQ(s.GetMapObjLight("unlisted.rsw"), 1);
}

TEST(MapTables, FoldingOfInstanceNames) {
  const struct {
    const char* name;
    const char* folded;
  } rows[] = {{"1234@prt", "4@prt"},
              {"1@prt", "1@prt"},
              {"123@prt", "123@prt"},
              {"ab1234@x@y", "ab12x@y"},
              {"abcd1234@y", "abcd4@y"},
              {"prontera", "prontera"},
              {"", ""}};
  for (const auto& row : rows) EXPECT_EQ(FoldMapName(row.name), row.folded) << row.name;
  EXPECT_EQ(FoldMapName(nullptr), "");
}

TEST(MapTables, ViewPointsAndFogValues) {
  MapFixture f;
  fixtures::GameDataBuilder data;
  data.DataFile("ViewPointTable.txt",
                "//camera values\r\nzeta.rsw#1#2#3#4#5#\r\n6#7#8#9#trailing\r\n"
                "alpha.rsw#a#b#c#d#e#f#g#h#i#\r\n")
      .FogParameters("4@fog.rsw", {"0.1", "0.9", "0xFF808080", "0.3"});
  ASSERT_TRUE(f.Write(data));
  CClientState& s = *f.state;
  ASSERT_TRUE(s.LoadViewPointTable());
  ASSERT_TRUE(s.LoadFogParameterTable());
  ASSERT_EQ(s.m_viewPointTable.size(), 2u);
  EXPECT_EQ(s.m_viewPointTable[0].name, "alpha.rsw") << "sorted by name";
  int found = -1;
  EXPECT_EQ(s.GetViewPoint("zeta.rsw", found), (Texts9{"1", "2", "3", "4", "5", "6", "7", "8", "9"}))
      << "a row over two lines";
  EXPECT_EQ(found, 1);
  EXPECT_EQ(s.GetViewPoint("nowhere.rsw", found), Texts9(9));
  EXPECT_EQ(found, 0);
  EXPECT_EQ(s.GetFogParameters("0004@fog.rsw", found), (Texts9{"0.1", "0.9", "0xFF808080", "0.3"}));
  EXPECT_EQ(found, 1);
  EXPECT_EQ(s.GetFogParameters("fog.rsw", found), Texts9(4));
  EXPECT_EQ(found, 0);
  EXPECT_FALSE(s.LoadMapPosTable()) << "no such file";
}

TEST(MapTables, WorldMapRectanglesAndScaling) {
  MapFixture f;
  fixtures::GameDataBuilder data;
  data.MapPosCount(2).MapPos(0, "a", 10, 20, 30, 40).MapPos(0, "b", 5, 25, 35, 45).MapPos(1, "c", 1, 2, 3, 4);
  ASSERT_TRUE(f.Write(data));
  CClientState& s = *f.state;
  ASSERT_TRUE(s.LoadMapPosTable());
  const MapPosTable& t = s.m_mapPosTable;
  EXPECT_EQ(t.groupCount, 2);
  ASSERT_EQ(t.groups.size(), 2u);
  EXPECT_EQ(t.groups[0].size(), 2u);
  ASSERT_EQ(t.groupBounds.size(), 2u);
  EXPECT_TRUE(SameRect(t.groupBounds.at(0), 5, 20, 35, 45));
  EXPECT_TRUE(SameRect(t.groupBounds.at(1), 1, 2, 3, 4));
  EXPECT_TRUE(SameRect(t.names.at("b"), 5, 25, 35, 45));

  // 1280 x 1041: x unchanged, 17 added to y; the name map keeps the design coordinates.
  EXPECT_EQ(s.ScaleMapPosTable(1280, 1041), 1);
  EXPECT_TRUE(SameRect(t.groupBounds.at(0), 5, 37, 35, 62));
  EXPECT_TRUE(SameRect(t.groups[1].at("c"), 1, 19, 3, 21));
  EXPECT_TRUE(SameRect(t.names.at("c"), 1, 2, 3, 4));

  MapPosTable half;
  const std::string row = "1@\r\n0#x#101#0#-101#1024#\r\n";
  ScanMapPosTable(row.data(), row.size(), half);
  ScaleMapPosRects(half, 640, 529);  // sx 0.5, sy 0.5
  EXPECT_TRUE(SameRect(half.groups[0].at("x"), 51, 17, -50, 529));
}

// Count rows and group numbers the group array cannot hold: the rows go to the name map only.
TEST(MapTables, HostileWorldMapFiles) {
  const struct {
    const char* what;
    std::string text;
    std::size_t groups;
    std::size_t inGroups;  // rectangles stored in group maps
    std::size_t names;
    std::size_t bounds;
  } rows[] = {
      {"a negative count", "-3@\r\n0#a#1#2#3#4#\r\n", 0, 0, 1, 0},
      {"a huge count", "99999999@\r\n0#a#1#2#3#4#\r\n", kMaxMapPosGroups, 1, 1, 1},
      {"rows before the count", "0#a#1#2#3#4#\r\n1@\r\n0#b#1#2#3#4#\r\n", 1, 1, 2, 1},
      {"a group outside", "2@\r\n2#a#1#2#3#4#\r\n-1#b#1#2#3#4#\r\n1#c#1#2#3#4#\r\n", 2, 1, 3, 1},
      {"a second count row", "1@\r\n5@\r\n3#a#1#2#3#4#\r\n", 1, 0, 1, 0},
      {"a cut-short row", "1@\r\n0#a#1#2#", 1, 0, 0, 0},
      {"no count at all", "0#a#1#2#3#4#\r\n", 0, 0, 1, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    MapPosTable t;
    ScanMapPosTable(row.text.data(), row.text.size(), t);
    EXPECT_EQ(t.groups.size(), row.groups);
    std::size_t inGroups = 0;
    for (const auto& g : t.groups) inGroups += g.size();
    EXPECT_EQ(inGroups, row.inGroups);
    EXPECT_EQ(t.names.size(), row.names);
    EXPECT_EQ(t.groupBounds.size(), row.bounds);
    ScaleMapPosRects(t, 1920, 1080);
  }
  // Coordinates at the ends of the 32-bit range stay within it when scaled.
  MapPosTable big;
  const std::string text = "1@\r\n0#a#2147483647#-2147483648#2147483647#2147483647#\r\n";
  ScanMapPosTable(text.data(), text.size(), big);
  ScaleMapPosRects(big, 4096, 4096);
  EXPECT_EQ(big.groups[0].at("a").left, INT32_MAX);
  EXPECT_EQ(big.groups[0].at("a").top, INT32_MIN);
}
