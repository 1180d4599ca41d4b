// The replay file's layout: the banner and header bytes, the scrambling, the packed total time, and
// files written by the stream read back by the independent fixture reader and the other way round.
#include <cstring>

#include "support/replay/ReplayTestBase.h"

namespace {

using ReplayFormatTest = ReplayTestBase;

TEST(ReplayBanner, HoldsTheTextMarksAndZeros) {
  const auto banner = replayfmt::MakeBanner();
  EXPECT_EQ(0, std::memcmp(banner.data(), "<< Velmoria Replay File Version 0.05 >>", 39));
  struct Byte {
    std::size_t at;
    std::uint8_t value;
  };
  for (const Byte& b : {Byte{39, '\r'}, Byte{40, '\n'}, Byte{42, 0xA1}, Byte{43, 0xD8}, Byte{64, ' '},
                        Byte{65, 0}, Byte{94, 0}, Byte{95, '\r'}, Byte{96, '\n'}, Byte{97, 0}, Byte{99, 0}})
    EXPECT_EQ(b.value, banner[b.at]) << "byte " << b.at;
}

TEST(ReplayScramble, WholeWordsOnlyAndTwiceRestores) {
  const std::uint32_t k1 = 2026u | 12u << 16 | 14u << 24, k2 = 17u << 8 | 41u << 16 | 30u << 24;
  struct Case {
    std::size_t length;
    bool result;
    std::size_t plainFrom;  // bytes from here on stay as they were
  };
  for (const Case& c :
       {Case{0, false, 0}, Case{1, true, 0}, Case{2, true, 0}, Case{3, true, 0}, Case{4, true, 4},
        Case{5, true, 4}, Case{7, true, 4}, Case{8, true, 8}, Case{9, true, 8}}) {
    std::vector<std::uint8_t> bytes(c.length + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0x10 + i);
    const std::vector<std::uint8_t> original = bytes;
    EXPECT_EQ(c.result, replayfmt::Scramble(k1, k2, bytes.data(), c.length)) << c.length;
    for (std::size_t i = c.plainFrom; i < bytes.size(); ++i)
      EXPECT_EQ(original[i], bytes[i]) << c.length << " at " << i;
    if (c.plainFrom > 0) {
      EXPECT_NE(0, std::memcmp(original.data(), bytes.data(), c.plainFrom)) << c.length;
    }
    std::vector<std::uint8_t> fixture = original;
    vrf::Scramble(k1, k2, fixture.data(), c.length);
    EXPECT_EQ(fixture, bytes) << c.length;
    replayfmt::Scramble(k1, k2, bytes.data(), c.length);
    EXPECT_EQ(original, bytes) << c.length;
  }
  EXPECT_FALSE(replayfmt::Scramble(k1, k2, nullptr, 4));
}

TEST(ReplayScramble, KnownAnswer) {
  // base = 0x0E0C07EA >> 3 = 0x01C180FD, multiplier = 0x1E291100 >> 7 = 0x003C5222.
  std::uint8_t bytes[8] = {};
  ASSERT_TRUE(replayfmt::Scramble(0x0E0C07EAu, 0x1E291100u, bytes, 8));
  const std::uint32_t w1 = (0x01C180FDu + 1u) * 0x003C5222u, w2 = (0x01C180FDu + 2u) * 0x003C5222u;
  EXPECT_EQ(w1, replayfmt::Get32(bytes));
  EXPECT_EQ(w2, replayfmt::Get32(bytes + 4));
  EXPECT_EQ(0x728C7DBCu, w1);
}

TEST_F(ReplayFormatTest, TotalTimePacksHoursMinutesSeconds) {
  struct Case {
    std::int32_t ms;
    std::uint32_t packed;
  };
  for (const Case& c : {Case{3723999, 1u | 2u << 16 | 3u << 24}, Case{0, 0}, Case{999, 0},
                        Case{59999, 59u << 24}, Case{360000000, 100u}, Case{-5, 0}}) {
    stream_.info.totalTime = c.ms;
    EXPECT_EQ(c.packed, stream_.GetTotalTimeHms()) << c.ms;
  }
}

TEST_F(ReplayFormatTest, AStreamFileReadsBackWithTheFixtureReader) {
  ASSERT_TRUE(StartRecording());
  ASSERT_TRUE(Record(vrf::Packet(0x0087, 12)));
  clock_.Advance(250);
  ASSERT_TRUE(Record(vrf::Event(909, 10)));
  stream_.SetState(ReplayState::kIdle);
  stream_.SetTotalTime();
  stream_.Close();

  const vrf::ReadBack r = vrf::Read(Bytes("r.vrf"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(0, std::memcmp(r.bytes.data(), replayfmt::MakeBanner().data(), 100));
  EXPECT_EQ(vrf::kFinished, r.magic);
  EXPECT_EQ(2026u | 12u << 16 | 14u << 24, r.keyWord1);
  EXPECT_EQ(111, r.directory[24].id);
  EXPECT_EQ(0u, r.directory[24].length);
  EXPECT_EQ(0, r.directory[5].id);
  EXPECT_EQ(3, r.directory[3].id);
  EXPECT_EQ(362u, r.directory[3].offset);
  EXPECT_EQ(std::vector<std::uint8_t>(40, 0x33), r.Chunk(3));
  EXPECT_EQ(254u, r.directory[2].length);
  std::vector<std::uint16_t> infoIds;
  for (const auto& [id, data] : r.infoRecords) infoIds.push_back(id);
  EXPECT_EQ((std::vector<std::uint16_t>{950, 961, 962, 963, 964, 965, 966, 967, 968, 969, 970, 971, 972, 973,
                                        960, 951}),
            infoIds);
  EXPECT_EQ(2u, r.Info32(971));
  EXPECT_EQ(250u, r.Info32(970));
  EXPECT_EQ(vrf::kFinished, r.Info32(960));
  EXPECT_EQ(static_cast<std::uint32_t>(r.bytes.size()), r.Info32(972));
  ASSERT_EQ(2u, r.records.size());
  EXPECT_EQ(vrf::Packet(0x0087, 12), r.records[0].payload);
  EXPECT_EQ(0u, r.records[0].time);
  EXPECT_EQ(vrf::Event(909, 10), r.records[1].payload);
  EXPECT_EQ(250u, r.records[1].time);
}

TEST_F(ReplayFormatTest, AFixtureFileReadsWithTheStream) {
  vrf::Fixture f;
  f.chunks = {{3, std::vector<std::uint8_t>(17, 0x44)}, {17, std::vector<std::uint8_t>(9, 0x55)}};
  f.records = {{0, 0, vrf::Packet(0x0087, 12)}, {3, 500, vrf::Packet(0x00A3, 9, true)}};
  f.name = std::string(70, 'n');  // longer than its field: cut, held terminated
  f.map = "geffen";
  ASSERT_TRUE(stream_.OpenFile(Put("f.vrf", f.Build()), ReplayOpenMode::kPlay));
  EXPECT_EQ(std::vector<std::uint8_t>(17, 0x44), stream_.ReadChunk(3));
  EXPECT_EQ(std::vector<std::uint8_t>(9, 0x55), stream_.ReadChunk(17));
  for (std::uint16_t empty : {0, 5, 11, 23, 24, 25, 111})
    EXPECT_TRUE(stream_.ReadChunk(empty).empty()) << empty;
  EXPECT_EQ(std::string(63, 'n'), stream_.info.name);
  EXPECT_STREQ("geffen", stream_.info.map);
  EXPECT_EQ(1, stream_.info.serverType);
  EXPECT_EQ(150, stream_.info.cellX);
  EXPECT_EQ(500, stream_.info.totalTime);
  EXPECT_EQ(2u, stream_.info.recordCount);
  EXPECT_EQ(2026u | 12u << 16 | 14u << 24, stream_.header[1]);
  // Closing a file opened for playback writes nothing.
  const std::vector<std::uint8_t> before = Bytes("f.vrf");
  stream_.Close();
  EXPECT_EQ(before, Bytes("f.vrf"));
}

}  // namespace
