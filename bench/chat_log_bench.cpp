// The automatic chat log of an administrator: 10,000 lines appended one by one to "Chat\Chat.txt" in a
// temporary working folder. A line is appended at the file's end, so the cost of a line does not grow
// with the file: the counter `last_over_first` (the time of the last 1,000 lines over that of the first
// 1,000) must stay under 1.5.
// Run pinned: taskset -c 0,1 build/release/bench/bench_chat_log
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/ClientInfo.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/TempWorkFolder.h"

namespace {

constexpr int kChatLogLines = 10000;
constexpr int kChatLogSample = 1000;
constexpr std::uint32_t kChatLogAccount = 2000123;

void ChatLogAppend(benchmark::State& state) {
  ResetStateGlobals();
  ResetGameGlobals();
  ClientInfo().adminList = {kChatLogAccount};
  g_clientState.m_accountId = static_cast<std::int32_t>(kChatLogAccount);
  const std::string line = "Aria : the chat line that the log keeps, as long as a usual one is";
  double first = 0.0, last = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    TempWorkFolder folder;
    CGameMode mode(nullptr);
    if (!mode.OpenChatLogFile()) {
      state.SkipWithError("the chat log file cannot be made");
      break;
    }
    state.ResumeTiming();
    for (int n = 0; n < kChatLogLines; ++n) {
      const bool sampled = n < kChatLogSample || n >= kChatLogLines - kChatLogSample;
      const auto begin = std::chrono::steady_clock::now();
      mode.AppendChatLog(line);
      if (!sampled) continue;
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      (n < kChatLogSample ? first : last) += took;
    }
    state.PauseTiming();
    mode.m_chatLogFile.reset();
    state.ResumeTiming();
  }
  state.counters["last_over_first"] = first > 0.0 ? last / first : 0.0;
  state.SetItemsProcessed(state.iterations() * kChatLogLines);
  ClientInfo().adminList.clear();
  ResetStateGlobals();
}
BENCHMARK(ChatLogAppend)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
