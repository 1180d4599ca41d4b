// Recording: which packets are written, the start records, the time stamps, the periodic rewrites,
// and a recording cut off (by a crash, or the end of the run) that still plays.
#include <unistd.h>

#include <memory>

#include "state/ClientState.h"
#include "support/replay/ReplayTestBase.h"

namespace {

using ReplayRecordingTest = ReplayTestBase;

std::vector<std::uint16_t> Ids(const vrf::ReadBack& r) {
  std::vector<std::uint16_t> ids;
  for (const vrf::Record& rec : r.records)
    ids.push_back(static_cast<std::uint16_t>(rec.payload[0] | rec.payload[1] << 8));
  return ids;
}

TEST_F(ReplayRecordingTest, WritesOnlyWhatMayBeRecorded) {
  struct Row {
    const char* what;
    std::vector<std::uint8_t> payload;
    bool chatOption;
    bool written;
  };
  const Row rows[] = {
      {"a recorded packet", vrf::Packet(0x0087, 12), false, true},
      {"a flag-0 id", vrf::Packet(0x0090, 7), true, false},
      {"an id the table lacks", vrf::Packet(0x7FFF, 8), true, false},
      {"a whisper, chat off", vrf::Packet(0x0097, 40, true), false, false},
      {"a whisper, chat on", vrf::Packet(0x0097, 40, true), true, true},
      {"a chat line, chat off", vrf::Packet(0x008D, 20, true), false, false},
      {"an event record", vrf::Event(909, 10), false, true},
      {"65,535 bytes", vrf::Packet(0x00A3, 65535, true), false, true},
      {"one byte", std::vector<std::uint8_t>{0x87}, true, false},
      {"two bytes", std::vector<std::uint8_t>{0x87, 0x00}, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(StartRecording());
    std::uint8_t options[10] = {1, 1, 1, 1, 1, 1, static_cast<std::uint8_t>(row.chatOption), 1, 1, 1};
    stream_.SetOptions(options, 10);
    EXPECT_EQ(row.written, Record(row.payload));
    EXPECT_FALSE(stream_.WriteRecord(0, row.payload.data(), RecordStamp::kElapsed, 0));
    stream_.SetState(ReplayState::kIdle);
    stream_.Close();
    const vrf::ReadBack r = vrf::Read(Bytes("r.vrf"));
    ASSERT_EQ(row.written ? 1u : 0u, r.records.size());
    if (row.written) {
      EXPECT_EQ(row.payload, r.records[0].payload);
    }
    EXPECT_EQ(row.written ? 1u : 0u, r.Info32(971));
  }
}

TEST_F(ReplayRecordingTest, StartRecordsComeFirstAtZero) {
  auto state = std::make_unique<CClientState>();
  SkillEntry skill;
  skill.skillId = 28;
  skill.level = 10;
  skill.idName = "AL_HEAL";
  state->m_playerSkills.push_back(skill);
  state->m_cartState = 2;
  state->m_accountId = 2000123;

  // The map property packets are kept whether or not a recording runs; others are not.
  const std::vector<std::uint8_t> property = vrf::Packet(0x01D6, 4), property2 = vrf::Packet(0x099B, 8);
  stream_.KeepLatestPacket(0x01D6, 4, vrf::Packet(0x01D6, 4).data());
  stream_.KeepLatestPacket(0x01D6, 4, property.data());
  stream_.KeepLatestPacket(0x099B, 8, property2.data());
  stream_.KeepLatestPacket(0x0087, 12, vrf::Packet(0x0087, 12).data());
  EXPECT_TRUE(stream_.KeptPacket(0x0087).empty());
  EXPECT_TRUE(stream_.KeptPacket(5000).empty());

  clock_.Advance(777);
  for (int i = 0; i < 5; ++i) stream_.Advance();
  ASSERT_TRUE(StartRecording());
  stream_.WriteStartPackets(*state);
  // StartRecording started the clocks before the start records here; the game mode starts them after:
  // the start records carry (0, 0) either way.
  for (int i = 0; i < 3; ++i) stream_.Advance();
  clock_.Advance(120);
  ASSERT_TRUE(Record(vrf::Packet(0x0087, 12)));
  stream_.SetState(ReplayState::kIdle);
  stream_.SetTotalTime();
  stream_.Close();

  const vrf::ReadBack r = vrf::Read(Bytes("r.vrf"));
  EXPECT_EQ((std::vector<std::uint16_t>{0x099B, 0x01D6, 0x010F, 0x0235, 0x029D, 0x0983, 0x0087}), Ids(r));
  for (std::size_t i = 0; i + 1 < r.records.size(); ++i) {
    EXPECT_EQ(0u, r.records[i].frames) << i;
    EXPECT_EQ(0u, r.records[i].time) << i;
  }
  EXPECT_EQ(3u, r.records.back().frames);
  EXPECT_EQ(120u, r.records.back().time);
  EXPECT_EQ(120u, r.Info32(970));
  EXPECT_EQ(4u + 37u, r.records[2].payload.size());
  EXPECT_EQ(4u, r.records[3].payload.size());
  EXPECT_EQ(29u, r.records[5].payload.size());
}

TEST_F(ReplayRecordingTest, PeriodicRewritesEvery1200thCall) {
  ASSERT_TRUE(StartRecording());
  std::vector<std::uint8_t> copyAt1300;
  for (int call = 1; call <= 2400; ++call) {
    ASSERT_TRUE(stream_.WriteHeader(HeaderWrite::kPeriodic));
    clock_.Advance(10);
    stream_.Advance();
    Record(vrf::Packet(0x0087, 12));
    if (call != 1199 && call != 1200 && call != 1300 && call != 2400) continue;
    const vrf::ReadBack r = vrf::Read(Bytes("r.vrf"));
    if (call == 1199) {
      EXPECT_EQ(0, r.directory[2].id) << "no directory before the first rewrite";
    } else if (call == 1200 || call == 2400) {
      EXPECT_EQ(2, r.directory[2].id);
      EXPECT_EQ(1, r.directory[1].id);
      EXPECT_EQ(vrf::kUnfinished, r.Info32(960));
      EXPECT_EQ(static_cast<std::uint32_t>(call - 1), r.Info32(971)) << call;
    } else if (call == 1300) {
      copyAt1300 = r.bytes;
      EXPECT_EQ(1199u, r.Info32(971));
    }
  }
  stream_.SetState(ReplayState::kIdle);
  stream_.SetTotalTime();
  stream_.Close();
  const vrf::ReadBack finished = vrf::Read(Bytes("r.vrf"));
  EXPECT_EQ(vrf::kFinished, finished.Info32(960));
  EXPECT_EQ(2400u, finished.Info32(971));

  // The copy cut at call 1,300 plays the 1,199 records of its rewrite, timed by the last of them.
  CReplayStream play;
  ASSERT_TRUE(play.OpenFile(Put("cut.vrf", copyAt1300), ReplayOpenMode::kPlay));
  EXPECT_EQ(1199u, play.info.recordCount);
  EXPECT_EQ(11990, play.info.totalTime);
  play.SetState(ReplayState::kPlaying);
  play.SeekToRecords();
  play.clock = play.info.totalTime;
  std::uint16_t id = 0;
  std::uint32_t delivered = 0;
  while (play.ReadNextRecord(buffer_, id)) ++delivered;
  EXPECT_EQ(1199u, delivered);
  play.SetState(ReplayState::kIdle);
}

TEST_F(ReplayRecordingTest, ARecordingLeftOpenIsFinishedWhenTheStreamGoes) {
  {
    CReplayStream stream;
    stream.SetHeaderInfo(1, 2 << 8, "Tester", "prontera", 0, 1, 2, 3, 0, 1, 0);
    ASSERT_TRUE(stream.OpenFile("Replay\\left.vrf", ReplayOpenMode::kRecord));
    stream.SetState(ReplayState::kRecording);
    ASSERT_TRUE(stream.WriteHeader(HeaderWrite::kStart));
    stream.MarkRecordStreamStart();
    stream.StartClocks();
    clock_.Advance(40);
    std::vector<std::uint8_t> p = vrf::Packet(0x0087, 12);
    ASSERT_TRUE(stream.WriteRecord(12, p.data(), RecordStamp::kElapsed, 0));
    clock_.Advance(10);
  }
  EXPECT_FALSE(ReplayPlaybackFlag());
  CReplayStream play;
  ASSERT_TRUE(play.OpenFile("Replay\\left.vrf", ReplayOpenMode::kPlay));
  EXPECT_EQ(1u, play.info.recordCount);
  EXPECT_EQ(50, play.info.totalTime) << "timed as if the player had stopped it";
  play.SetState(ReplayState::kPlaying);
  play.SeekToRecords();
  play.clock = 40;
  std::uint16_t id = 0;
  EXPECT_TRUE(play.ReadNextRecord(buffer_, id));
  EXPECT_EQ(0x0087, id);
  play.SetState(ReplayState::kIdle);
}

TEST_F(ReplayRecordingTest, ChunkWrites) {
  ASSERT_TRUE(StartRecording());
  std::vector<std::uint8_t> empty;
  EXPECT_FALSE(stream_.WriteChunk(11, empty, ChunkWrite::kAppend));
  EXPECT_EQ(0, stream_.directory[11].id);
  std::vector<std::uint8_t> bytes(8, 1);
  EXPECT_FALSE(stream_.WriteChunk(4, bytes, ChunkWrite::kRewrite)) << "never appended";
  EXPECT_FALSE(stream_.WriteChunk(0, bytes, ChunkWrite::kAppend));
  EXPECT_FALSE(stream_.WriteChunk(25, bytes, ChunkWrite::kAppend));
  std::vector<std::uint8_t> shorter(10, 1);
  EXPECT_FALSE(stream_.WriteChunk(3, shorter, ChunkWrite::kRewrite)) << "fewer bytes than first written";
  const std::uint32_t before = stream_.RecordIndex();
  stream_.MarkRecordStreamStart();
  ASSERT_TRUE(Record(vrf::Packet(0x0087, 12)));
  const std::uint32_t streamStart = stream_.directory[1].offset;
  stream_.MarkRecordStreamStart();  // after a record: changes nothing
  EXPECT_EQ(streamStart, stream_.directory[1].offset);
  EXPECT_EQ(before + 1, stream_.RecordIndex());
  stream_.SetState(ReplayState::kIdle);
}

TEST_F(ReplayRecordingTest, ANameOverASymbolicLinkWritesNothingThroughIt) {
  work_.Write("target.txt", std::string("keep"));
  ASSERT_EQ(0, ::symlink(work_.Host("target.txt").c_str(), work_.Host("Replay/l.vrf").c_str()));
  ASSERT_TRUE(StartRecording("l.vrf"));
  stream_.SetState(ReplayState::kIdle);
  stream_.Close();
  EXPECT_EQ((std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}), ReadFileBytes(work_.Host("target.txt")));
  EXPECT_TRUE(vrf::Read(Bytes("l.vrf")).ok);
}

}  // namespace
