// The game data tables: reading a 4 MB item script, loading 20 000 items, the word filter with 3 000
// words on a 255-byte line, an item's display name with four cards, and a partial name search over
// 20 000 items. The files lie in a temporary working folder; every run is the same (fixed seeds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "res/ServiceSettings.h"
#include "state/InventoryItem.h"
#include "state/ItemTables.h"
#include "state/TextTableStore.h"
#include "state/WordFilter.h"
#include "support/TempWorkFolder.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/GameDataBuilder.h"

namespace {

std::string Word(std::mt19937& rng, std::size_t min, std::size_t max) {
  std::string w;
  const std::size_t n = min + rng() % (max - min + 1);
  for (std::size_t i = 0; i < n; ++i) w += static_cast<char>('a' + rng() % 26);
  return w;
}

// Items 1 to `count` with two description lines each, their slot counts and a card table.
fixtures::GameDataBuilder Items(int count) {
  std::mt19937 rng(7);
  fixtures::GameDataBuilder data;
  for (int id = 1; id <= count; ++id) {
    const std::string name = Word(rng, 4, 9) + "_" + Word(rng, 4, 9);
    data.Item(
        id, name,
        {"A " + Word(rng, 5, 12) + " of " + Word(rng, 5, 12) + ".", "Weight " + std::to_string(id % 90)},
        "Unknown_" + Word(rng, 4, 8), {"Not identified yet."});
    data.ItemSlotCount(id, id % 5);
    data.ItemResNames(id, Word(rng, 4, 9), Word(rng, 4, 9));
  }
  for (int id = 4001; id <= 4400; ++id) data.Card(id, Word(rng, 4, 8), id % 3 == 0);
  return data;
}

// A folder of its own holding the data set, as the working folder while it lives.
struct DataFolder {
  explicit DataFolder(const fixtures::GameDataBuilder& data) { data.WriteFolder(folder.Path()); }
  TempWorkFolder folder;
  ScopedEmptyResources resources;
};

void BM_LoadTextTable4MB(benchmark::State& state) {
  fixtures::GameDataBuilder data = Items(1);
  std::string big;
  std::mt19937 rng(3);
  for (int id = 1; big.size() < 4u * 1024 * 1024; ++id)
    big += std::to_string(id) + "#\r\n" + Word(rng, 5, 12) + "_" + Word(rng, 5, 12) + "#\r\nA line of " +
           Word(rng, 6, 14) + ".\r\nAnother line.#\r\n" + Word(rng, 5, 12) + "#\r\n#\r\n";
  data.DataFile("item.txt", big);
  DataFolder folder(data);
  std::vector<char*> tokens;
  for (auto _ : state) {
    CTextTableStore store;
    benchmark::DoNotOptimize(store.LoadTextTable(tokens, "item.txt", 2));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(big.size()));
  state.counters["tokens"] = static_cast<double>(tokens.size());
}
BENCHMARK(BM_LoadTextTable4MB)->Unit(benchmark::kMillisecond);

void BM_LoadItemTables20000(benchmark::State& state) {
  DataFolder folder(Items(20000));
  for (auto _ : state) LoadItemTables();
  state.counters["items"] = static_cast<double>(ItemTables().ItemCount());
}
BENCHMARK(BM_LoadItemTables20000)->Unit(benchmark::kMillisecond);

// 3 000 words of 3 to 8 letters, none of them in a 255-byte line of short words (the whole line is
// searched); the masked line ends in three listed words.
struct FilterSet {
  FilterSet() {
    std::mt19937 rng(11);
    while (cleanLine.size() < 255) cleanLine += Word(rng, 2, 7) + " ";
    cleanLine.resize(255);
    std::string list;
    while (words.size() < 3000) {
      std::string w = Word(rng, 3, 8);
      if (cleanLine.find(w) != std::string::npos) continue;
      words.push_back(w);
      list += w + "\r\n";
    }
    filter.LoadFromMemory(list.data(), list.size());
    maskedLine = cleanLine.substr(0, 255 - 30) + words[0] + " " + words[1500] + " " + words[2999];
    maskedLine.resize(std::min<std::size_t>(maskedLine.size(), 255));
  }
  CWordFilter filter;
  std::vector<std::string> words;
  std::string cleanLine, maskedLine;
};

FilterSet& Filter() {
  static FilterSet set;
  return set;
}

void BM_WordFilterFindIn(benchmark::State& state) {
  ServiceCodePage = 949;
  FilterSet& f = Filter();
  const std::string& line = state.range(0) ? f.maskedLine : f.cleanLine;
  for (auto _ : state) benchmark::DoNotOptimize(f.filter.FindIn(line.c_str()));
  state.counters["refused"] = f.filter.FindIn(line.c_str()) == 0;
}
BENCHMARK(BM_WordFilterFindIn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WordFilterMaskWords(benchmark::State& state) {
  ServiceCodePage = 949;
  FilterSet& f = Filter();
  std::string text;
  for (auto _ : state) {
    text = f.maskedLine;
    f.filter.MaskWords(text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_WordFilterMaskWords)->Unit(benchmark::kMicrosecond);

void BM_DisplayNameFourCards(benchmark::State& state) {
  DataFolder folder(Items(200));
  LoadItemTables();
  InventoryItem item;
  item.SetItemId(120);
  item.type = 4;
  item.identified = 1;
  item.refine = 7;
  item.card[0] = 4001;
  item.card[1] = 4002;
  item.card[2] = 4003;
  item.card[3] = 4001;
  for (auto _ : state) benchmark::DoNotOptimize(item.GetDisplayName());
}
BENCHMARK(BM_DisplayNameFourCards);

void BM_FindItemIdsByNamePartial(benchmark::State& state) {
  DataFolder folder(Items(20000));
  LoadItemTables();
  std::size_t found = 0;
  for (auto _ : state) found = FindItemIdsByName("abc", false, true).size();
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindItemIdsByNamePartial)->Unit(benchmark::kMillisecond);

}  // namespace
