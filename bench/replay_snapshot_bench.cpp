// The client state's replay snapshots in the frame that starts a recording and the one that starts a
// playback: a state with 600 inventory, 600 storage and 100 cart items (carded and refined), a party,
// quests and every companion. Run pinned to the reserved cores (taskset -c 0,1).
//
// BM_MakeAllChunks: the writers of chunks 3 to 13 in the order a recording writes them. Target: under
// 2 ms.
// BM_RestoreAllChunks: their readers in the order a playback reads them, into a state emptied of the
// lists the readers append to. Target: under 3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "state/ClientState.h"

namespace {

using Chunk = std::vector<std::uint8_t>;

InventoryItem BenchItem(int n) {
  InventoryItem item;
  item.type = 4 + n % 5;
  item.index = 2 + n;
  item.count = 1 + n % 30;
  item.SetItemId(1100 + n % 900);
  item.refine = n % 11;
  item.identified = 1;
  item.card[0] = 4001u + static_cast<std::uint32_t>(n % 400);
  item.card[1] = 4002u;
  if (n % 7 == 0) item.name = "named item";
  return item;
}

std::unique_ptr<CClientState> FilledState() {
  auto s = std::make_unique<CClientState>();
  for (int i = 0; i < 600; ++i) s->m_inventory.push_back(BenchItem(i));
  for (int i = 0; i < 600; ++i) s->m_storage.push_back(BenchItem(1000 + i));
  for (int i = 0; i < 100; ++i) s->m_cart.push_back(BenchItem(2000 + i));
  for (int i = 0; i < 10; ++i) s->m_equipSlots[i] = BenchItem(3000 + i);
  for (int i = 0; i < 12; ++i)
    s->m_partyMembers.push_back(PartyMemberInfo{1, i, i, "member", "map.rsw", 1, 0, 0});
  for (int i = 0; i < 20; ++i) s->m_questList.push_back(QuestRecord(7000 + i, 1));
  s->m_shopTitle = "shop";
  return s;
}

std::vector<Chunk> MakeAll(const CClientState& s) {
  return {s.MakeCharacterSnapshot(), s.MakeStatusSnapshot(), s.MakeQuestSnapshot(),
          s.MakePartySnapshot(),     s.MakeItemSnapshot(),   s.MakeCompanionSnapshot(),
          s.MakeDungeonSnapshot(),   s.MakeEmptySnapshot(),  s.MakeEntryQueueSnapshot(),
          s.MakeShortcutSnapshot()};
}

void BM_MakeAllChunks(benchmark::State& st) {
  const std::unique_ptr<CClientState> s = FilledState();
  std::size_t bytes = 0;
  for (auto _ : st) {
    std::vector<Chunk> chunks = MakeAll(*s);
    bytes = 0;
    for (const Chunk& c : chunks) bytes += c.size();
    benchmark::DoNotOptimize(chunks);
  }
  st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MakeAllChunks)->Unit(benchmark::kMillisecond);

void BM_RestoreAllChunks(benchmark::State& st) {
  const std::vector<Chunk> chunks = MakeAll(*FilledState());
  auto target = std::make_unique<CClientState>();
  for (auto _ : st) {
    st.PauseTiming();
    target->m_inventory.clear();
    target->m_storage.clear();
    target->m_cart.clear();
    target->m_partyMembers.clear();
    st.ResumeTiming();
    // Chunk 3 at the login, then the game mode's order: 6, 4, 8, 9, 7, 10, 11, 12, 13.
    target->RestoreCharacterSnapshot(chunks[0]);
    target->RestoreQuestSnapshot(chunks[2]);
    target->RestoreStatusSnapshot(chunks[1]);
    target->RestoreItemSnapshot(chunks[4]);
    target->RestoreCompanionSnapshot(chunks[5]);
    target->RestorePartySnapshot(chunks[3]);
    target->RestoreDungeonSnapshot(chunks[6]);
    target->RestoreEmptySnapshot(chunks[7]);
    target->RestoreEntryQueueSnapshot(chunks[8]);
    target->RestoreShortcutSnapshot(chunks[9]);
    benchmark::DoNotOptimize(target->m_inventory.size());
  }
}
BENCHMARK(BM_RestoreAllChunks)->Unit(benchmark::kMillisecond);

}  // namespace
