#include "net/PacketLengthMap.h"

#include <gtest/gtest.h>

#include <utility>

#include "net/Connection.h"

namespace {

TEST(PacketLengthMap, HoldsTheProtocolsIdsWithTheirCounts) {
  const CPacketLengthMap& map = PacketLengthMap();
  auto ids = map.Ids();
  ASSERT_EQ(ids.size(), 1546u);
  EXPECT_EQ(map.Count(), 1546);
  EXPECT_EQ(ids.front(), 0x0064);
  EXPECT_EQ(ids.back(), 0x0B8E);
  int fixed = 0, variable = 0, flagged = 0, shortest = 1 << 30, longest = 0;
  for (int id : ids) {
    PacketLengthEntry e;
    ASSERT_TRUE(map.Find(id, &e));
    if (e.length == -1) {
      ++variable;
      EXPECT_GE(e.minimum, 4) << std::hex << id;
    } else {
      ++fixed;
      EXPECT_EQ(e.minimum, e.length) << std::hex << id;
      shortest = std::min(shortest, e.length);
      longest = std::max(longest, e.length);
    }
    if (e.flag != 0) ++flagged;
  }
  EXPECT_EQ(fixed, 1238);
  EXPECT_EQ(variable, 308);
  EXPECT_EQ(flagged, 707);
  EXPECT_EQ(shortest, 2);
  EXPECT_EQ(longest, 1042);
}

TEST(PacketLengthMap, AnswersInfoSizesAndFlagsAtItsEdges) {
  const CPacketLengthMap& map = PacketLengthMap();
  struct InfoCase {
    int id;
    std::pair<int, int> info;
  };
  const InfoCase infos[] = {{0x0064, {1, 55}},   {0x0069, {0, 47}}, {0x02F7, {-1, 4}}, {0x0B8E, {1, 10}},
                            {0x09C5, {1, 1042}}, {0x0063, {-1, 4}}, {0x0B8F, {-1, 4}}, {0x008F, {-1, 4}},
                            {0x00AD, {-1, 4}},   {0x0158, {-1, 4}}, {0x0186, {-1, 4}}, {0x035B, {-1, 4}},
                            {0x0435, {-1, 4}},   {0x07D6, {-1, 4}}, {0x08AE, {-1, 4}}, {0x0B8B, {-1, 4}},
                            {0x035C, {1, 2}},    {0x0B7F, {1, 10}}, {0x0B8C, {0, 5}},  {-1, {-1, 4}},
                            {0x10064, {-1, 4}}};
  for (const auto& c : infos) EXPECT_EQ(map.GetInfo(c.id), c.info) << std::hex << c.id;

  const std::pair<int, int> sizes[] = {{0x02BF, 12}, {0x02C0, 4},  {0x0069, 47}, {0x1000, 4},
                                       {0x0064, 55}, {0x0436, 19}, {0x0187, 6}};
  for (const auto& [id, size] : sizes) EXPECT_EQ(CConnection::GetPacketSize(id), size) << std::hex << id;

  EXPECT_NE(map.GetFlag(0x0073), 0);
  EXPECT_EQ(map.GetFlag(0x0074), 0);
  EXPECT_EQ(map.GetFlag(0x02F7), 0);
  EXPECT_EQ(map.GetFlag(0x0B12), -1);
  EXPECT_EQ(map.GetInfo(0x0B12), std::make_pair(1, 2));
}

TEST(PacketLengthMap, AddKeepsTheFirstEntryAndOddLengthsReadAsUnknown) {
  CPacketLengthMap map;
  map.Add(0x0100, 10, 10, 0);
  map.Add(0x0100, 20, 20, 1);
  map.Add(0x0101, -1, 6, 0);
  map.Add(0x0102, -5, 4, 0);
  map.Add(0x10000, 8, 8, 0);
  EXPECT_EQ(map.GetInfo(0x0100), std::make_pair(1, 10));
  EXPECT_EQ(map.GetFlag(0x0100), 0);
  EXPECT_EQ(map.GetInfo(0x0101), std::make_pair(0, 6));
  EXPECT_EQ(map.GetInfo(0x0102), std::make_pair(-1, 4));
  EXPECT_EQ(map.Count(), 3);
}

}  // namespace
