// Archive look-up by name at 100 000 entries, and entry extraction (read + decipher + inflate)
// against bare zlib uncompress of the same bytes in the same run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "res/LowerNameKey.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"

namespace {

constexpr int kEntries = 100000;

std::string EntryName(int i) {
  static const char* folders[] = {"data\\texture\\\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\",
                                  "data\\sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\", "data\\model\\building\\",
                                  "data\\wav\\effect\\"};
  char buf[64];
  std::snprintf(buf, sizeof buf, "Item_%06d_%x.bmp", i, i * 2654435761u);
  return std::string(folders[i % 4]) + buf;
}

struct BigArchive {
  BigArchive() {
    CQPakWriter w;
    for (int i = 0; i < kEntries; ++i) w.Add(EntryName(i), {static_cast<std::uint8_t>(i)}, false);
    file = std::make_unique<CMemBufferFile>(w.Build());
    ok = pak.OpenArchive(file.get());
    std::mt19937 rng(7);
    for (int i = 0; i < 4096; ++i) {
      std::string name = EntryName(static_cast<int>(rng() % kEntries));
      for (char& c : name) c = (c >= 'a' && c <= 'z' && rng() % 2) ? static_cast<char>(c - 32) : c;
      names.push_back(name);
      keys.emplace_back(name);
    }
  }
  std::unique_ptr<CMemBufferFile> file;
  CQPak pak;
  bool ok = false;
  std::vector<std::string> names;
  std::vector<LowerNameKey> keys;
};

BigArchive& Big() {
  static BigArchive a;
  return a;
}

void BM_FindEntryByKey(benchmark::State& state) {
  BigArchive& a = Big();
  if (!a.ok) state.SkipWithError("archive did not open");
  QPakEntry e;
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    found += a.pak.FindEntry(a.keys[i++ & 4095], &e);
    benchmark::DoNotOptimize(e.realSize);
  }
  if (static_cast<benchmark::IterationCount>(found) != state.iterations())
    state.SkipWithError("an entry was not found");
}
BENCHMARK(BM_FindEntryByKey);

void BM_FindEntryNoCopy(benchmark::State& state) {
  BigArchive& a = Big();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(a.pak.FindEntry(a.keys[i++ & 4095]));
}
BENCHMARK(BM_FindEntryNoCopy);

// What the file store does for every request: build the key from the path, then look it up.
void BM_KeyAndFindEntry(benchmark::State& state) {
  BigArchive& a = Big();
  QPakEntry e;
  std::size_t i = 0;
  for (auto _ : state) {
    LowerNameKey key(a.names[i++ & 4095]);
    benchmark::DoNotOptimize(a.pak.FindEntry(key, &e));
  }
}
BENCHMARK(BM_KeyAndFindEntry);

void BM_FindMissing(benchmark::State& state) {
  BigArchive& a = Big();
  LowerNameKey key("data\\texture\\not_there.bmp");
  for (auto _ : state) benchmark::DoNotOptimize(a.pak.FindEntry(key));
}
BENCHMARK(BM_FindMissing);

struct Payload {
  explicit Payload(std::size_t size, std::uint8_t cipher) {
    std::mt19937 rng(3);
    plain.resize(size);
    // Roughly like game data: runs of structure and some noise.
    for (std::size_t i = 0; i < size; ++i)
      plain[i] = (i / 32) % 3 ? static_cast<std::uint8_t>(i * 7) : rng() & 0xFF;
    CQPakWriter w;
    w.Add("data\\texture\\payload.bmp", plain, true, cipher);
    file = std::make_unique<CMemBufferFile>(w.Build());
    pak.OpenArchive(file.get());
    pak.FindEntry(LowerNameKey("data\\texture\\payload.bmp"), &entry);
    uLongf len = compressBound(size);
    packed.resize(len);
    compress2(packed.data(), &len, plain.data(), size, Z_DEFAULT_COMPRESSION);
    packed.resize(len);
    out.assign(size + 8, 0);
  }
  std::vector<std::uint8_t> plain, packed, out;
  std::unique_ptr<CMemBufferFile> file;
  CQPak pak;
  QPakEntry entry;
};

void BM_ReadEntryInflate(benchmark::State& state) {
  Payload p(static_cast<std::size_t>(state.range(0)), static_cast<std::uint8_t>(state.range(1)));
  for (auto _ : state) {
    if (!p.pak.ReadEntry(p.entry, p.out.data())) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(p.out.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEntryInflate)
    ->Args({64 << 10, 0})
    ->Args({1 << 20, 0})
    ->Args({1 << 20, qpak::kFlagMixedCipher})
    ->Args({1 << 20, qpak::kFlagHeaderCipher});

void BM_BareUncompress(benchmark::State& state) {
  Payload p(static_cast<std::size_t>(state.range(0)), 0);
  for (auto _ : state) {
    uLongf len = p.plain.size();
    uncompress(p.out.data(), &len, p.packed.data(), p.packed.size());
    benchmark::DoNotOptimize(p.out.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareUncompress)->Arg(64 << 10)->Arg(1 << 20);

}  // namespace
