// Damaged replay files: each is refused with the stream's fields cleared, or read only as far as its
// bytes go, delivering no record that breaks the packet table's length rule.
#include <algorithm>
#include <functional>

#include "support/replay/ReplayTestBase.h"

namespace {

using ReplayDamageTest = ReplayTestBase;

vrf::Fixture ThreeRecords() {
  vrf::Fixture f;
  f.records = {
      {0, 0, vrf::Packet(0x0087, 12)}, {1, 0, vrf::Packet(0x0091, 22)}, {2, 0, vrf::Packet(0x00A3, 9, true)}};
  f.totalTime = 5000;
  return f;
}

TEST_F(ReplayDamageTest, RefusedOrBounded) {
  struct Row {
    const char* what;
    std::function<void(vrf::Fixture&)> damage;
    bool opens;
    std::vector<std::uint16_t> delivered;
  };
  const std::vector<std::uint16_t> all = {0x0087, 0x0091, 0x00A3};
  const std::vector<Row> rows = {
      {"intact", [](vrf::Fixture&) {}, true, all},
      {"wrong magic", [](vrf::Fixture& f) { f.headerMagic = 0x56454C06u; }, false, {}},
      {"unfinished magic in the header", [](vrf::Fixture& f) { f.headerMagic = vrf::kUnfinished; }, true,
       all},
      {"empty directory", [](vrf::Fixture& f) { f.emptyDirectory = true; }, false, {}},
      {"information not opening with 950", [](vrf::Fixture& f) { f.infoFirstId = 961; }, false, {}},
      {"information past the end", [](vrf::Fixture& f) { f.infoOffset = 0xFFFFFF00u; }, false, {}},
      {"information inside the directory", [](vrf::Fixture& f) { f.infoOffset = 112; }, false, {}},
      {"count 10^9 over 3 records", [](vrf::Fixture& f) { f.recordCount = 1000000000u; }, true, all},
      {"count 10^9, unfinished",
       [](vrf::Fixture& f) {
         f.recordCount = 1000000000u;
         f.infoMagic = vrf::kUnfinished;
       },
       true, all},
      {"count 2 of 3", [](vrf::Fixture& f) { f.recordCount = 2; }, true, {0x0087, 0x0091}},
      {"a cut record", [](vrf::Fixture& f) { f.cutTail = 3; }, true, {0x0087, 0x0091}},
      {"a cut header", [](vrf::Fixture& f) { f.cutTail = 9 + 5; }, true, {0x0087, 0x0091}},
      {"n = 0", [](vrf::Fixture& f) { f.records[1].payload.clear(); }, true, {0x0087, 0x00A3}},
      {"n = 1", [](vrf::Fixture& f) { f.records[1].payload.resize(1); }, true, {0x0087, 0x00A3}},
      {"wrong fixed length",
       [](vrf::Fixture& f) { f.records[0].payload = vrf::Packet(0x0087, 13); },
       true,
       {0x0091, 0x00A3}},
      {"wrong inner length", [](vrf::Fixture& f) { f.records[2].payload[2] = 8; }, true, {0x0087, 0x0091}},
      {"variable under its minimum",
       [](vrf::Fixture& f) { f.records[2].payload = vrf::Packet(0x0097, 20, true); },
       true,
       {0x0087, 0x0091}},
      {"never recorded id",
       [](vrf::Fixture& f) { f.records[0].payload = vrf::Packet(0x0090, 7); },
       true,
       {0x0091, 0x00A3}},
      {"event of a wrong size",
       [](vrf::Fixture& f) { f.records[0].payload = vrf::Event(909, 11); },
       true,
       {0x0091, 0x00A3}},
      {"event with a wrong inner length",
       [](vrf::Fixture& f) {
         f.records[0].payload = vrf::Event(900, 26);
         f.records[0].payload[4] = 25;
       },
       true,
       {0x0091, 0x00A3}},
      {"event of a varying kind",
       [](vrf::Fixture& f) { f.records[0].payload = vrf::Event(902, 40); },
       true,
       {0x08AE, 0x0091, 0x00A3}},
      {"map ..\\x", [](vrf::Fixture& f) { f.map = "..\\x"; }, false, {}},
      {"map a/b", [](vrf::Fixture& f) { f.map = "a/b"; }, false, {}},
      {"map C:x", [](vrf::Fixture& f) { f.map = "C:x"; }, false, {}},
      {"map with a control byte", [](vrf::Fixture& f) { f.map = "pr\x01ntera"; }, false, {}},
      {"empty map", [](vrf::Fixture& f) { f.map = ""; }, false, {}},
      {"map of 20 bytes", [](vrf::Fixture& f) { f.map = std::string(20, 'm'); }, true, all},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    vrf::Fixture f = ThreeRecords();
    row.damage(f);
    CReplayStream stream;
    // The player's recording options all off (the file's are all on): a refused file leaves them.
    const std::uint8_t playerOptions[replayfmt::kOptionCount] = {};
    stream.SetOptions(playerOptions, static_cast<int>(replayfmt::kOptionCount));
    const std::string path = Put("d.vrf", f.Build());
    ASSERT_EQ(row.opens, stream.OpenFile(path, ReplayOpenMode::kPlay));
    if (!row.opens) {
      EXPECT_FALSE(stream.IsOpen());
      EXPECT_EQ((std::array<std::uint32_t, 3>{}), stream.header);
      EXPECT_EQ(0u, stream.info.recordCount);
      EXPECT_EQ(0, stream.info.options[0]);
      EXPECT_STREQ("", stream.info.name);
      for (const replayfmt::ChunkEntry& e : stream.directory) EXPECT_EQ(0, e.id);
      continue;
    }
    EXPECT_EQ(std::strlen(stream.info.map), std::min<std::size_t>(f.map.size(), 20));
    stream.SetState(ReplayState::kPlayStopped);
    stream.ResetPlayCounters();
    stream.SeekToRecords();
    stream.SetState(ReplayState::kPlaying);
    std::vector<std::uint16_t> ids;
    std::uint16_t id = 0;
    while (stream.ReadNextRecord(buffer_, id)) ids.push_back(id);
    EXPECT_EQ(row.delivered, ids);
    stream.SetState(ReplayState::kIdle);
  }
}

TEST_F(ReplayDamageTest, AChunkOutsideTheFileReadsEmpty) {
  struct Row {
    const char* what;
    std::uint32_t offset;  // 0: the true one
    std::uint32_t length;  // 0: the true one
  };
  const Row rows[] = {
      {"intact", 0, 0},
      {"past the end", 0xFFFFFF00u, 0},
      {"longer than the file", 0, 0x7FFFFFFFu},
      {"a sum that wraps in 32 bits", 0, 0xFFFFFFF0u},
      {"inside the directory", 200, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    vrf::Fixture f = ThreeRecords();
    f.chunks = {{3, std::vector<std::uint8_t>(17, 0x44)}};
    std::vector<std::uint8_t> bytes = f.Build();
    const std::size_t entry = replayfmt::kDirectoryOffset + 3 * replayfmt::kEntrySize;
    if (row.length != 0) replayfmt::Put32(bytes.data() + entry + 2, row.length);
    if (row.offset != 0) replayfmt::Put32(bytes.data() + entry + 6, row.offset);
    CReplayStream stream;
    ASSERT_TRUE(stream.OpenFile(Put("c.vrf", bytes), ReplayOpenMode::kPlay));
    const bool intact = row.offset == 0 && row.length == 0;
    EXPECT_EQ(intact ? std::vector<std::uint8_t>(17, 0x44) : std::vector<std::uint8_t>(),
              stream.ReadChunk(3));
    EXPECT_EQ(3u, stream.info.recordCount) << "the other chunks still count";
  }
}

TEST_F(ReplayDamageTest, AnUnfinishedFileIsTimedByItsLastCountedRecord) {
  struct Row {
    std::uint32_t count;
    std::size_t cut;
    std::int32_t total;
  };
  for (const Row& row : {Row{3, 0, 900}, Row{2, 0, 400}, Row{1, 0, 100}, Row{0, 0, 0},
                         Row{1000000000u, 0, 900}, Row{3, 1, 400}}) {
    vrf::Fixture f;
    f.records = {{0, 100, vrf::Packet(0x0087, 12)},
                 {1, 400, vrf::Packet(0x0087, 12)},
                 {2, 900, vrf::Packet(0x0087, 12)}};
    f.infoMagic = vrf::kUnfinished;
    f.totalTime = 77777;
    f.recordCount = row.count;
    f.cutTail = row.cut;
    CReplayStream stream;
    ASSERT_TRUE(stream.OpenFile(Put("u.vrf", f.Build()), ReplayOpenMode::kPlay));
    EXPECT_EQ(row.total, stream.info.totalTime) << row.count << " cut " << row.cut;
  }
}

// However often an unfinished file repeats its copy of the magic, its records are walked once to time
// it; a total time written after the last copy still counts, as does the count the copy saw.
TEST_F(ReplayDamageTest, RepeatedMagicCopiesWalkTheRecordsOnce) {
  constexpr std::uint32_t kRecords = 300;
  struct Row {
    const char* what;
    std::uint32_t infoMagic;
    std::size_t copies;
    std::uint32_t reads;
    std::int32_t total;
  };
  const Row rows[] = {
      {"finished, once", vrf::kFinished, 1, 0, 77777},
      {"finished, 2000 times", vrf::kFinished, 2000, 0, 77777},
      {"unfinished, once", vrf::kUnfinished, 1, kRecords, 10 * (kRecords - 1)},
      {"unfinished, twice", vrf::kUnfinished, 2, kRecords, 10 * (kRecords - 1)},
      {"unfinished, 2000 times", vrf::kUnfinished, 2000, kRecords, 10 * (kRecords - 1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    vrf::Fixture f;
    for (std::uint32_t i = 0; i < kRecords; ++i) f.records.push_back({i, 10 * i, vrf::Packet(0x0087, 12)});
    f.totalTime = 77777;
    f.infoMagic = row.infoMagic;
    f.infoMagicCopies = row.copies;
    CReplayStream stream;
    ASSERT_TRUE(stream.OpenFile(Put("m.vrf", f.Build()), ReplayOpenMode::kPlay));
    EXPECT_EQ(row.total, stream.info.totalTime);
    EXPECT_EQ(row.reads, stream.TimingReads());
  }
}

// A file whose directory enters no record stream (or enters it where no record may stand) delivers no
// record, whatever its first bytes hold.
TEST_F(ReplayDamageTest, NoRecordStreamDeliversNothing) {
  struct Row {
    const char* what;
    bool removed;
    std::uint32_t offset;
  };
  const Row rows[] = {
      {"no entry", true, 0},
      {"entered at offset 0", false, 0},
      {"entered inside the header", false, 100},
      {"entered inside the directory", false, 112},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    vrf::Fixture f = ThreeRecords();
    std::vector<std::uint8_t> bytes = f.Build();
    // The banner, which readers never look at, holds a well-formed record due at once.
    std::vector<std::uint8_t> event = vrf::Event(902, 6);
    vrf::Scramble(f.keyWord1, f.keyWord2, event.data(), event.size());
    std::fill(bytes.begin(), bytes.begin() + 16, std::uint8_t{0});
    replayfmt::Put16(bytes.data() + 8, 6);
    std::copy(event.begin(), event.end(), bytes.begin() + 10);
    std::uint8_t* entry = bytes.data() + replayfmt::kDirectoryOffset + replayfmt::kEntrySize;
    if (row.removed)
      std::fill(entry, entry + replayfmt::kEntrySize, std::uint8_t{0});
    else
      replayfmt::Put32(entry + 6, row.offset);
    CReplayStream stream;
    ASSERT_TRUE(stream.OpenFile(Put("n.vrf", bytes), ReplayOpenMode::kPlay));
    stream.SetState(ReplayState::kPlayStopped);
    stream.ResetPlayCounters();
    stream.SeekToRecords();
    stream.SetState(ReplayState::kPlaying);
    std::uint16_t id = 0;
    EXPECT_FALSE(stream.ReadNextRecord(buffer_, id));
    stream.SeekForward(5000);
    stream.SetSeekTarget(5000);
    EXPECT_FALSE(stream.ReadNextRecord(buffer_, id));
    EXPECT_EQ(0u, stream.RecordIndex());
    stream.SetState(ReplayState::kIdle);
  }
}

}  // namespace
