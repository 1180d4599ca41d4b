// The replay regression's playback beside the live game mode, each as the program the checks run:
// `velmoria-tool replay play` of tests/replay/testserver.vrf at step 20 (every pass of the real game
// mode on the sample world, the recording's records dispatched), and `velmoria-tool game run` on the
// same world with 50 actors standing in view. Each is timed at two lengths so that the start-up (data
// tables, the map) drops out: the figure is the cost of one pass. The playback must run at 20 x real time
// at least ("x real time": the recording's length over the whole run's time, start-up included).
// Build velmoria-tool and sample-data first; run pinned: taskset -c 0,1
// build/release/bench/bench_replay_playback
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/FileBytes.h"
#include "support/ProcessRun.h"
#include "support/TempWorkFolder.h"

namespace {

constexpr int kRecordingMs = 24116;  // the recording's total time
constexpr int kActors = 50;

const std::string kTools = VELMORIA_TOOL_DIR;

// A working folder with the sample data and the recording in its Replay folder.
struct PlaybackFolder {
  PlaybackFolder() {
    folder.Write("Replay/.keep", std::string());
    ready = RunInFolder(folder.Path(), kTools + "/sample-data", "'" + folder.Path() + "'").status == 0;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(VELMORIA_SOURCE_DIR "/tests/replay/testserver.vrf");
    folder.Write("Replay/TestServer.vrf", std::string(bytes.begin(), bytes.end()));
    ready = ready && !bytes.empty();
  }
  TempWorkFolder folder;
  bool ready = false;
};

// The wall time of one run, in seconds; negative when it failed.
double TimedRun(const std::string& folder, const std::string& args) {
  const auto start = std::chrono::steady_clock::now();
  const ProcessRun run = RunInFolder(folder, kTools + "/velmoria-tool", args);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run.status == 0 ? s : -1.0;
}

// Times the two runs in every iteration of the benchmark; false (the benchmark skipped) when one failed.
bool TimedPair(benchmark::State& state, const std::string& folder, const std::string& longArgs,
               const std::string& shortArgs, double& longRun, double& shortRun) {
  for (auto _ : state) {
    longRun = TimedRun(folder, longArgs);
    shortRun = TimedRun(folder, shortArgs);
    if (longRun < 0 || shortRun < 0) {
      state.SkipWithError("a run failed");
      return false;
    }
  }
  return true;
}

// A playback at step 20 (1,206 passes) against one at step 200 (121 passes): the difference is the cost
// of the passes between them.
void ReplayPlaybackPass(benchmark::State& state) {
  PlaybackFolder f;
  if (!f.ready) {
    state.SkipWithError("no sample data or recording (build sample-data, velmoria-tool)");
    return;
  }
  double full = 0, coarse = 0;
  if (!TimedPair(state, f.folder.Path(), "replay play Replay/TestServer.vrf --step 20",
                 "replay play Replay/TestServer.vrf --step 200", full, coarse))
    return;
  const int passes = kRecordingMs / 20 + 1, coarsePasses = kRecordingMs / 200 + 1;
  state.counters["x real time"] = kRecordingMs / 1000.0 / full;
  state.counters["us per pass"] = (full - coarse) * 1e6 / (passes - coarsePasses);
}
BENCHMARK(ReplayPlaybackPass)->Unit(benchmark::kMillisecond)->Iterations(3);

// The live game mode over the same world: 50 actors standing on the cells round the start cell (their
// appearance packets in the script's first pass), at 200 and 1,400 passes.
void LiveGamePassWithActors(benchmark::State& state) {
  PlaybackFolder f;
  if (!f.ready) {
    state.SkipWithError("no sample data (build sample-data, velmoria-tool)");
    return;
  }
  {
    std::ofstream script(f.folder.Path() + "/actors.txt");
    for (int i = 0; i < kActors; ++i) {
      // 0x09DD (79 bytes): a standing monster of job 1002, level 10, named "A", on a cell round (40, 40).
      const int x = 35 + i % 10, y = 36 + i / 10;
      const std::uint32_t id = 30000u + static_cast<std::uint32_t>(i);
      std::uint8_t p[79] = {0xDD, 0x09, 79, 0, 5};
      for (int k = 0; k < 4; ++k) p[5 + k] = static_cast<std::uint8_t>(id >> (8 * k));
      p[13] = 150;
      p[23] = 1002 & 0xFF;
      p[24] = 1002 >> 8;
      p[59] = static_cast<std::uint8_t>(x >> 2);
      p[60] = static_cast<std::uint8_t>((x & 3) << 6 | y >> 4);
      p[61] = static_cast<std::uint8_t>((y & 0x0F) << 4);
      p[65] = 10;
      p[78] = 'A';
      script << "0 packet";
      for (std::uint8_t byte : p) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", byte);
        script << hex;
      }
      script << "\n";
    }
  }
  double longRun = 0, shortRun = 0;
  if (!TimedPair(state, f.folder.Path(), "game run --frames 1400 actors.txt",
                 "game run --frames 200 actors.txt", longRun, shortRun))
    return;
  state.counters["us per pass"] = (longRun - shortRun) * 1e6 / 1200;
}
BENCHMARK(LiveGamePassWithActors)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
