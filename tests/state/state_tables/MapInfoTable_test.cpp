#include "state/MapInfoTable.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "TablesFixture.h"
#include "support/state/StateLinkDoubles.h"

namespace {

using Cells = std::map<std::pair<int, int>, int>;

Cells Scan(const std::string& text) {
  Cells cells;
  ScanMapInfoTable(text.data(), text.size(), [&](int row, int column, int value) {
    cells[{row, column}] = value;
  });
  return cells;
}

std::string Numbers(int from, int count, const char* separator) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::to_string(from + i) + separator;
  return out;
}

}  // namespace

TEST(MapInfoTable, CellsFillRowsOf27InReadingOrder) {
  const Cells blanks = Scan(Numbers(1, 60, " "));
  ASSERT_EQ(blanks.size(), 60u);
  EXPECT_EQ(blanks.at({0, 0}), 1);
  EXPECT_EQ(blanks.at({0, 26}), 27);
  EXPECT_EQ(blanks.at({1, 0}), 28) << "the 28th number is property 0 of map type 1";
  EXPECT_EQ(blanks.at({2, 5}), 60);

  // Line comments, block comments, tabs and CR LF read as blanks.
  std::string commented = "// map types\r\n";
  for (int i = 1; i <= 60; ++i)
    commented += std::to_string(i) + (i % 5 == 0 ? " // five\r\n" : (i % 7 == 0 ? "\t/* seven */ " : "\r\n"));
  EXPECT_EQ(Scan(commented), blanks);
}

TEST(MapInfoTable, CellTexts) {
  const struct {
    const char* what;
    std::string text;
    int value;
  } rows[] = {
      {"digits then letters", "12ab", 12},
      {"letters only", "ab", 0},
      {"a minus sign", "-3", -3},
      {"fifteen zeros, then 42", "00000000000000042", 0},
      {"fourteen zeros, then 42", "0000000000000042", 4},
      {"a lone LF does not end a cell", "7\n8", 7},
      {"a comment right after the digits", "5//x", 5},
      {"a block comment with a lone slash", "/*/ 1 */ / 9", 9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Cells cells = Scan(row.text);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.begin()->second, row.value);
  }
  EXPECT_TRUE(Scan("/* never closed 1 2 3").empty());
  EXPECT_TRUE(Scan("// no line end 1 2 3").empty());
}

TEST(MapInfoTable, RowsPast30AreIgnored) {
  std::string text = Numbers(0, 27 * 31, " ");
  const Cells cells = Scan(text);
  EXPECT_EQ(cells.size(), 27u * 30);
  EXPECT_EQ(cells.rbegin()->first, std::make_pair(29, 26));
  EXPECT_EQ(cells.rbegin()->second, 27 * 30 - 1);
}

TEST(MapInfoTable, LoadIntoTheWorldsPropertyTable) {
  TablesFixture f;
  FakeStateWorldLink world;
  world.properties[{5, 5}] = 9;  // a value of an earlier load
  fixtures::GameDataBuilder data;
  std::vector<int> row(27, 0);
  row[7] = 1;
  row[26] = -4;
  data.MapInfoRow(row).MapInfoRow({3, 4});
  ASSERT_TRUE(f.Write(data));
  LoadMapInfoTable();
  EXPECT_EQ(world.GetMapProperty(0, 7), 1);
  EXPECT_EQ(world.GetMapProperty(0, 26), -4);
  EXPECT_EQ(world.GetMapProperty(1, 1), 4);
  EXPECT_EQ(world.properties.size(), 27u + 2 + 1) << "cells are set one by one; the rest stays";
  EXPECT_EQ(world.clears, 0);
  EXPECT_TRUE(f.errors.texts.empty());
}

TEST(MapInfoTable, MissingFileBoxesForKoreaAndClearsOtherwise) {
  TablesFixture f;
  FakeStateWorldLink world;
  world.properties[{1, 1}] = 1;
  f.service.Set(0);
  LoadMapInfoTable();
  EXPECT_EQ(f.errors.texts, std::vector<std::string>{"Load MapInfoTable Failed!"});
  EXPECT_EQ(world.clears, 0);
  EXPECT_EQ(world.properties.size(), 1u);

  f.service.Set(1);
  LoadMapInfoTable();
  EXPECT_EQ(f.errors.texts.size(), 1u) << "no box for another service";
  EXPECT_EQ(world.clears, 1);
  EXPECT_TRUE(world.properties.empty());
}
