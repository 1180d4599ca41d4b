// Packets a second through the game mode's packet loop (CGameMode::ProcessPackets) from a connection
// whose receive queue is filled in place: the server tick, an ignored id and ids handled in the loop,
// round robin, 1 and 1,000 a pass. The bytes are put into the queue inside the timing (the copy a real
// receive makes). Run it on the reserved cores: taskset -c 0,1 build/release/bench/bench_game_packets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/ModeController.h"
#include "game/mode/GameMode.h"
#include "support/game/GameDoubles.h"

namespace {

// The packets of one pass: n of them, round robin over the kinds from the kind `first`.
std::vector<std::uint8_t> PassBytes(int n, int first) {
  const std::vector<std::vector<std::uint8_t>> kinds = {
      {0x7F, 0x00, 0x10, 0x27, 0x00, 0x00},                    // server tick
      {0x76, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // ignored
      {0x3A, 0x01, 0x05, 0x00},                                // attack range
      {0x93, 0x00},                                            // server wait over
      {0xDE, 0x02, 0x01, 0x00, 0x02, 0x00},                    // side scores
  };
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < n; ++i) {
    const std::vector<std::uint8_t>& p = kinds[static_cast<std::size_t>(i + first) % kinds.size()];
    bytes.insert(bytes.end(), p.begin(), p.end());
  }
  return bytes;
}

void BM_ProcessPackets(benchmark::State& state) {
  const int perPass = static_cast<int>(state.range(0));
  // Five passes' bytes, used in turn: one packet a pass meets every kind as a thousand do.
  std::vector<std::vector<std::uint8_t>> passes;
  for (int first = 0; first < 5; ++first) passes.push_back(PassBytes(perPass, first));
  GameRecordingConnection connection;
  CGameMode mode(&connection);
  g_modeController.current = &mode;
  g_modeController.currentType = kModeGame;
  mode.ProcessPackets();  // the handlers are installed and the buffer made before the timing
  int handled = 0;
  std::size_t turn = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t>& bytes = passes[turn];
    turn = turn == passes.size() - 1 ? 0 : turn + 1;
    connection.InjectReceived(bytes.data(), static_cast<int>(bytes.size()));
    mode.m_serverWait = 1;
    mode.ProcessPackets();
    handled += mode.m_serverWait == 0;
  }
  // Every pass read its packets to the end (the server-wait packet is one of the last kinds).
  if (perPass >= 4 && handled != static_cast<int>(state.iterations()))
    state.SkipWithError("packets were dropped");
  if (connection.GetReceiveQueue().GetSize() != 0) state.SkipWithError("the loop left packets unread");
  g_modeController.current = nullptr;
  state.SetItemsProcessed(state.iterations() * perPass);
}
BENCHMARK(BM_ProcessPackets)->Arg(1)->Arg(1000);

}  // namespace
