// The compiled-in rows as a list: their number, order, lengths and values, before any map is built.
#include "data/SpriteActionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SpriteNames.h"

namespace {

namespace sn = sprite_names;

constexpr std::size_t kRows = 437;
constexpr std::size_t kBodyRows = 385;  // rows 1-385; rows 386-437 are monsters and NPCs

std::vector<std::string> Names(std::size_t first, std::size_t last) {  // 1-based, inclusive
  std::vector<std::string> out;
  for (std::size_t i = first; i <= last; ++i) out.emplace_back(SpriteActionRowAt(i - 1).name);
  return out;
}

TEST(SpriteActionTable, RowAndNameCounts) {
  ASSERT_EQ(SpriteActionRowCount(), kRows);
  std::set<std::string> names, bodyNames, counted;
  std::size_t rowsWithCounts = 0;
  for (std::size_t i = 0; i < kRows; ++i) {
    const SpriteActionRow row = SpriteActionRowAt(i);
    names.emplace(row.name);
    if (i < kBodyRows) bodyNames.emplace(row.name);
    if (row.hasFrameCounts) {
      ++rowsWithCounts;
      counted.emplace(row.name);
    }
  }
  EXPECT_EQ(names.size(), 432u);
  EXPECT_EQ(bodyNames.size(), 380u);
  EXPECT_EQ(rowsWithCounts, kRows - 34);
  EXPECT_EQ(counted.size(), 398u);
}

TEST(SpriteActionTable, SlotCountsPerRow) {
  std::map<int, int> histogram;
  for (std::size_t i = 0; i < kRows; ++i) {
    const SpriteActionRow row = SpriteActionRowAt(i);
    ++histogram[row.slots];
    EXPECT_EQ(SpriteActionRowDelays(i).size(), static_cast<std::size_t>(row.slots)) << i;
    const auto counts = SpriteActionRowFrameCounts(i);
    EXPECT_EQ(counts.size(), row.hasFrameCounts ? static_cast<std::size_t>(row.slots) : 0u) << i;
    if (i < kBodyRows) {
      EXPECT_EQ(row.slots, std::string(row.name) == sn::kLordKnightQuotedM ? 112 : 104) << i;
    }
  }
  const std::map<int, int> expected{{104, 384}, {40, 39}, {64, 8}, {56, 2}, {72, 2}, {112, 1}, {8, 1}};
  EXPECT_EQ(histogram, expected);
}

TEST(SpriteActionTable, NamesAreBareActionFileNames) {
  for (std::size_t i = 0; i < kRows; ++i) {
    const std::string name(SpriteActionRowAt(i).name);
    ASSERT_GT(name.size(), 4u);
    EXPECT_EQ(name.substr(name.size() - 4), ".act") << i;
    EXPECT_EQ(name.find_first_of("/\\:"), std::string::npos) << i;
    if (i >= kBodyRows) {  // monster and NPC names are plain ASCII
      EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; })) << name;
    }
  }
}

// Each insertion block ascends in byte order; a broken byte in a transcribed name shows up here.
TEST(SpriteActionTable, BlocksAscendInByteOrder) {
  struct Block {
    std::size_t first, last;
    const char* firstName;
    const char* lastName;
  };
  const Block blocks[] = {
      {1, 153, sn::kFirstRow, sn::kLastMaleRow},
      {154, 188, sn::kFirstMale1Row, sn::kLastMale1Row},
      {189, 344, sn::kFirstFemaleRow, sn::kLastFemaleRow},
      {345, 379, sn::kFirstFemale1Row, sn::kLastFemale1Row},
      {380, 382, sn::kCartSummonerM, sn::kWeddingM},
      {383, 385, "cart_summoner_\xBF\xA9.act", sn::kWeddingF},
      {386, 389, "FACEWORM.act", "MM_MOROCC_ADT.act"},
  };
  for (const Block& b : blocks) {
    const auto names = Names(b.first, b.last);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << b.first;
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << b.first;
    EXPECT_EQ(names.front(), b.firstName) << b.first;
    EXPECT_EQ(names.back(), b.lastName) << b.first;
  }
  // The monster rows keep their list order, in which "didiri.act" follows "piamette.act".
  EXPECT_EQ(Names(386, 437).back(), "zombie.act");
  EXPECT_EQ(Names(424, 425), (std::vector<std::string>{"piamette.act", "didiri.act"}));
}

TEST(SpriteActionTable, RepeatedNamesCarryIdenticalRows) {
  const std::pair<std::size_t, std::size_t> repeats[] = {
      {11, 382}, {12, 199}, {88, 275}, {127, 316}, {198, 385}};
  const char* names[] = {sn::kWeddingM, sn::kOldPecoCrusaderM, sn::kFoxMageM, sn::kOstrichBardM,
                         sn::kWeddingF};
  std::map<std::string, std::vector<std::size_t>> where;
  for (std::size_t i = 0; i < kRows; ++i) where[std::string(SpriteActionRowAt(i).name)].push_back(i + 1);
  std::size_t repeated = 0;
  for (const auto& [name, rows] : where) repeated += rows.size() > 1;
  EXPECT_EQ(repeated, 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    const auto [a, b] = repeats[k];
    EXPECT_EQ(where[names[k]], (std::vector<std::size_t>{a, b}));
    EXPECT_EQ(SpriteActionRowDelays(a - 1), std::vector<float>(104, 4.0f));
    EXPECT_EQ(SpriteActionRowDelays(a - 1), SpriteActionRowDelays(b - 1));
    EXPECT_EQ(SpriteActionRowFrameCounts(a - 1), SpriteActionRowFrameCounts(b - 1));
    EXPECT_EQ(SpriteActionRowFrameCounts(a - 1).size(), 104u);
  }
}

struct DelayStats {
  std::size_t values = 0, fours = 0, uniformFourRows = 0;
  std::set<float> distinct;
};

DelayStats StatsOf(std::size_t first, std::size_t end) {
  DelayStats s;
  for (std::size_t i = first; i < end; ++i) {
    const auto row = SpriteActionRowDelays(i);
    s.values += row.size();
    const auto fours = static_cast<std::size_t>(std::count(row.begin(), row.end(), 4.0f));
    s.fours += fours;
    s.uniformFourRows += fours == row.size();
    s.distinct.insert(row.begin(), row.end());
  }
  return s;
}

TEST(SpriteActionTable, DelayValuesOverAllRows) {
  const DelayStats all = StatsOf(0, kRows);
  EXPECT_EQ(all.values, 42384u);
  EXPECT_EQ(all.fours, 40764u);
  EXPECT_EQ(all.uniformFourRows, 358u);
  EXPECT_EQ(all.distinct.size(), 18u);
  for (float v : all.distinct) {
    EXPECT_GE(v, 1.0f);
    EXPECT_LE(v, 9.5f);
    EXPECT_EQ(v * 2, static_cast<float>(static_cast<int>(v * 2))) << v;
  }
  // Of the body rows, 36 differ from a plain 4.0 row.
  EXPECT_EQ(kBodyRows - StatsOf(0, kBodyRows).uniformFourRows, 36u);

  const DelayStats monsters = StatsOf(kBodyRows, kRows);
  EXPECT_EQ(monsters.values, 2336u);
  EXPECT_EQ(monsters.fours, 1044u);
  EXPECT_EQ(monsters.distinct.size(), 15u);
  EXPECT_EQ(monsters.uniformFourRows, 9u);
  EXPECT_EQ(*monsters.distinct.rbegin(), 9.0f);
}

TEST(SpriteActionTable, FrameCountsOverAllRows) {
  const std::vector<int> standard{3, 8, 3, 3, 6, 5, 3, 1, 1, 1, 9, 8, 6};
  std::vector<std::int32_t> standardRow;
  for (int c : standard) standardRow.insert(standardRow.end(), 8, c);

  std::set<std::string> seen, withoutCounts;
  std::size_t standardRows = 0;
  std::map<int, int> histogram;
  std::int32_t lo = 1000, hi = 0;
  for (std::size_t i = 0; i < kRows; ++i) {
    const SpriteActionRow row = SpriteActionRowAt(i);
    if (!seen.emplace(row.name).second) continue;
    const auto counts = SpriteActionRowFrameCounts(i);
    if (!row.hasFrameCounts) {
      withoutCounts.emplace(row.name);
      continue;
    }
    ++histogram[row.slots];
    standardRows += counts == standardRow;
    for (std::int32_t c : counts) {
      lo = std::min(lo, c);
      hi = std::max(hi, c);
    }
  }
  EXPECT_EQ(standardRows, 344u);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 81);
  const std::map<int, int> expected{{104, 379}, {112, 1}, {40, 14}, {64, 2}, {72, 1}, {8, 1}};
  EXPECT_EQ(histogram, expected);
  EXPECT_EQ(withoutCounts,
            std::set<std::string>(std::begin(sn::kWithoutFrameCounts), std::end(sn::kWithoutFrameCounts)));
}

}  // namespace
