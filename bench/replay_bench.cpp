// The replay stream's hot paths, run with `taskset -c 0,1`: a playback pass with nothing due (no file
// call), delivering many small records against a seek and two reads per record, a seek forward that
// unscrambles only each payload's first word against unscrambling every payload, writing one record,
// and the scrambling itself.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/FileSystem.h"
#include "platform/headless/FakeClock.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayStream.h"
#include "support/TempWorkFolder.h"
#include "support/replay/VrfFixture.h"

namespace {

constexpr int kRecords = 200000;

// A working folder with one replay of 200,000 records of 64 bytes, 1 ms apart, the last one a map
// change; and a fake clock.
struct ReplayBenchFiles {
  TempWorkFolder work;
  plat::ScopedFakeClock clock{1000};
  ReplayBenchFiles() {
    vrf::Fixture f;
    f.records.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i)
      f.records.push_back(
          {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i),
           vrf::Packet(i == kRecords / 2 ? 0x0091 : 0x00A3, i == kRecords / 2 ? 22 : 64, i != kRecords / 2)});
    work.Write("Replay/big.vrf", f.Build());
    vrf::Fixture late;
    late.records = {{0, 1000000000u, vrf::Packet(0x0087, 12)}};
    late.totalTime = 2000000000;
    work.Write("Replay/late.vrf", late.Build());
    work.Write("Replay/.keep", std::string());
  }
};

ReplayBenchFiles& Files() {
  static ReplayBenchFiles files;
  return files;
}

void Play(CReplayStream& stream, const char* path) {
  stream.OpenFile(path, ReplayOpenMode::kPlay);
  stream.SetState(ReplayState::kPlaying);
  stream.SeekToRecords();
}

void BM_PassWithNothingDue(benchmark::State& state) {
  Files();
  CReplayStream stream;
  Play(stream, "Replay\\late.vrf");
  std::vector<std::uint8_t> buffer(65536);
  std::uint16_t id = 0;
  for (auto _ : state) benchmark::DoNotOptimize(stream.ReadNextRecord(buffer, id));
  stream.SetState(ReplayState::kIdle);
}
BENCHMARK(BM_PassWithNothingDue);

void BM_DeliverRecords(benchmark::State& state) {
  Files();
  CReplayStream stream;
  Play(stream, "Replay\\big.vrf");
  std::vector<std::uint8_t> buffer(65536);
  for (auto _ : state) {
    stream.SeekToRecords();
    stream.clock = kRecords;
    std::uint16_t id = 0;
    int n = 0;
    while (stream.ReadNextRecord(buffer, id)) ++n;
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  stream.SetState(ReplayState::kIdle);
}
BENCHMARK(BM_DeliverRecords)->Unit(benchmark::kMillisecond);

// The reference: a seek and a header read per record, then a payload read, through the files port.
void BM_SeekAndReadPerRecord(benchmark::State& state) {
  Files();
  CReplayStream stream;
  Play(stream, "Replay\\big.vrf");
  const std::uint32_t start = stream.Position();
  std::unique_ptr<plat::IFile> file = plat::OpenForRead("Replay\\big.vrf");
  std::vector<std::uint8_t> buffer(65536);
  for (auto _ : state) {
    std::uint64_t at = start;
    for (int i = 0; i < kRecords; ++i) {
      std::uint8_t head[10];
      file->Seek(static_cast<std::int64_t>(at), 0);
      file->Read(head, sizeof head);
      const std::uint16_t n = replayfmt::Get16(head + 8);
      file->Read(buffer.data(), n);
      stream.ScrambleRecord(n, buffer.data());
      at += 10 + n;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  stream.SetState(ReplayState::kIdle);
}
BENCHMARK(BM_SeekAndReadPerRecord)->Unit(benchmark::kMillisecond);

void BM_SeekTo99Percent(benchmark::State& state) {
  Files();
  CReplayStream stream;
  Play(stream, "Replay\\big.vrf");
  for (auto _ : state) {
    stream.SeekToRecords();
    stream.SeekForward(kRecords * 99 / 100);
    benchmark::DoNotOptimize(stream.Position());
  }
  stream.SetState(ReplayState::kIdle);
}
BENCHMARK(BM_SeekTo99Percent)->Unit(benchmark::kMillisecond);

// The reference: every payload up to 99 % read and unscrambled whole.
void BM_UnscrambleAllTo99Percent(benchmark::State& state) {
  Files();
  CReplayStream stream;
  Play(stream, "Replay\\big.vrf");
  std::vector<std::uint8_t> buffer(65536);
  for (auto _ : state) {
    stream.SeekToRecords();
    stream.clock = kRecords * 99 / 100;
    std::uint16_t id = 0;
    while (stream.ReadNextRecord(buffer, id)) benchmark::DoNotOptimize(id);
  }
  stream.SetState(ReplayState::kIdle);
}
BENCHMARK(BM_UnscrambleAllTo99Percent)->Unit(benchmark::kMillisecond);

void BM_WriteRecord(benchmark::State& state) {
  Files();
  CReplayStream stream;
  stream.SetHeaderInfo(1, 2 << 8, "Bench", "prontera", 0, 0, 0, 0, 0, 0, 0);
  stream.OpenFile("Replay\\write.vrf", ReplayOpenMode::kRecord);
  stream.SetState(ReplayState::kRecording);
  const std::vector<std::uint8_t> payload =
      vrf::Packet(0x00A3, static_cast<std::size_t>(state.range(0)), true);
  int written = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stream.WriteRecord(static_cast<std::uint16_t>(payload.size()), payload.data(),
                                                RecordStamp::kElapsed, 0));
    // Start a new file now and then, so that the file stays small.
    if (++written == 100000) {
      state.PauseTiming();
      stream.OpenFile("Replay\\write.vrf", ReplayOpenMode::kRecord);
      written = 0;
      state.ResumeTiming();
    }
  }
  stream.SetState(ReplayState::kIdle);
  stream.ResetHeader();
}
BENCHMARK(BM_WriteRecord)->Arg(64)->Arg(2048);

void BM_Scramble(benchmark::State& state) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(state.range(0)), 0x5A);
  for (auto _ : state) {
    replayfmt::Scramble(0x0E0C07EAu, 0x1E291100u, bytes.data(), bytes.size());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Scramble)->Arg(64)->Arg(65535)->Arg(1 << 20);

}  // namespace
