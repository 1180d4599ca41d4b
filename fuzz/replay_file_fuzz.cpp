// Replay files as the playback reads them. Whatever the bytes, a refused file leaves the stream's
// header, information and directory cleared; an accepted one has a terminated name and map name, every
// chunk read stays within the file, timing an unfinished file reads each record header at most once,
// playback at speed 16 delivers at most the record count of records, each agreeing with the packet
// table's length rule, and a seek forward leaves the position inside the file. An input is accepted when
// the stream opens it for playback. The damaged files the stream refuses are regression inputs
// (regressions/replay_file).
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "FuzzTarget.h"
#include "net/PacketLengthMap.h"
#include "platform/headless/FakeClock.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayStream.h"
#include "support/replay/VrfFixture.h"

namespace {

const std::string& FuzzFile() {
  static const std::string path = [] {
    char folder[] = "/tmp/velmoria-replay-fuzz-XXXXXX";
    const char* made = mkdtemp(folder);
    return std::string(made ? made : "/tmp") + "/input.vrf";
  }();
  return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(FuzzFile().c_str(), "wb");
  if (!f) return false;
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (!WriteInput(data, size)) return false;
  plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  CReplayStream stream;
  const bool opened = stream.OpenHostFile(FuzzFile());
  if (!opened) {
    FUZZ_CHECK(!stream.IsOpen());
    FUZZ_CHECK(stream.header[0] == 0 && stream.info.recordCount == 0 && stream.info.name[0] == 0);
    for (const replayfmt::ChunkEntry& e : stream.directory) FUZZ_CHECK(e.id == 0);
    plat::SetClock(nullptr);
    return false;
  }
  FUZZ_CHECK(stream.info.name[sizeof stream.info.name - 1] == 0);
  // Timing an unfinished file walks its records once: every header read stands on 10 bytes of its own.
  FUZZ_CHECK(stream.TimingReads() <= size / replayfmt::kRecordHeaderSize);
  FUZZ_CHECK(stream.info.map[sizeof stream.info.map - 1] == 0 && stream.info.map[0] != 0);
  for (int id = 0; id <= 25; ++id)
    FUZZ_CHECK(stream.ReadChunk(static_cast<std::uint16_t>(id)).size() <= size);

  std::vector<std::uint8_t> buffer(65536);
  stream.SetState(ReplayState::kPlayStopped);
  stream.ResetPlayCounters();
  stream.SeekToRecords();
  stream.Advance();
  stream.SetState(ReplayState::kPlaying);
  stream.speed = 16;
  std::uint32_t delivered = 0;
  for (int pass = 0; pass < 64 && stream.GetState() == ReplayState::kPlaying; ++pass) {
    std::uint16_t id = 0;
    while (stream.ReadNextRecord(buffer, id)) {
      ++delivered;
      FUZZ_CHECK(delivered <= stream.info.recordCount && delivered <= size / 12);
      FUZZ_CHECK(id == replayfmt::Get16(buffer.data()));
      FUZZ_CHECK(id == kReplayEventPacketId || PacketLengthMap().GetFlag(id) != 0);
    }
    if (pass == 8) {
      const std::uint32_t target = stream.SeekTargetOf(990, 0);
      stream.SeekForward(target);
      stream.SetSeekTarget(target);
      FUZZ_CHECK(stream.Position() <= size);
    }
    stream.ApplySeek();
    clock.Advance(1 << 20);
    stream.Advance();
    FUZZ_CHECK(stream.clock <= stream.info.totalTime || stream.info.totalTime < 0);
  }
  stream.SetState(ReplayState::kIdle);
  plat::SetClock(nullptr);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  vrf::Fixture f;
  f.chunks = {{3, std::vector<std::uint8_t>{0xEC, 3, 0, 0, 0, 0, 0xED, 3, 0, 0, 0, 0}}};
  f.records = {{0, 0, vrf::Packet(0x0087, 12)},
               {1, 100, vrf::Packet(0x0091, 22)},
               {2, 200, vrf::Event(909, 10)},
               {3, 300, vrf::Packet(0x00A3, 9, true)}};
  seeds.push_back(f.Build());  // finished
  vrf::Fixture unfinished = f;
  unfinished.infoMagic = vrf::kUnfinished;
  unfinished.headerMagic = vrf::kUnfinished;
  seeds.push_back(unfinished.Build());
  vrf::Fixture counted = f;
  counted.recordCount = 1000000000u;
  seeds.push_back(counted.Build());
  vrf::Fixture cut = f;
  cut.cutTail = 3;
  seeds.push_back(cut.Build());
  vrf::Fixture badRecords = f;
  badRecords.records[0].payload.resize(1);
  badRecords.records[1].payload = vrf::Packet(0x0091, 23);
  badRecords.records[2].payload[4] = 11;
  badRecords.records[3].payload.clear();
  seeds.push_back(badRecords.Build());
  // Chunk 3's directory entry pointing past the end of the file: the file opens, the chunk reads empty.
  std::vector<std::uint8_t> farChunk = f.Build();
  replayfmt::Put32(farChunk.data() + replayfmt::kDirectoryOffset + 3 * replayfmt::kEntrySize + 6,
                   0xFFFFFF00u);
  seeds.push_back(farChunk);
  // An unfinished file repeating its copy of the magic: the records are walked once to time it.
  vrf::Fixture copies = unfinished;
  copies.infoMagicCopies = 64;
  seeds.push_back(copies.Build());
  // No record stream entered, with a well-formed record in the banner: nothing is delivered.
  std::vector<std::uint8_t> noStream = f.Build();
  std::vector<std::uint8_t> event = vrf::Event(902, 6);
  vrf::Scramble(f.keyWord1, f.keyWord2, event.data(), event.size());
  std::fill(noStream.begin(), noStream.begin() + 16, std::uint8_t{0});
  replayfmt::Put16(noStream.data() + 8, 6);
  std::copy(event.begin(), event.end(), noStream.begin() + 10);
  std::fill_n(noStream.begin() + replayfmt::kDirectoryOffset + replayfmt::kEntrySize, replayfmt::kEntrySize,
              std::uint8_t{0});
  seeds.push_back(noStream);
}
