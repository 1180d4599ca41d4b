// Entry reads from two threads at once: the world's model loader reads archive entries while the main
// thread does. One reader (and the file store above it) serves both, and every entry comes out whole
// whichever thread asks and in whatever order the two interleave.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "res/File.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"
#include "support/TempWorkFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ThreadSample(std::size_t size, unsigned seed) {
  Bytes b(size);
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < size; ++i)
    b[i] = (i / 64) % 2 ? static_cast<std::uint8_t>(rng()) : "velmoria"[i % 8];
  return b;
}

// Entries of every form (stored or compressed; plain, mixed or header cipher), so both threads go
// through the shared deciphering buffer and through zlib.
struct Fixture {
  std::vector<std::pair<std::string, Bytes>> entries;
  CQPakWriter writer{0x200};
  Fixture() {
    const std::uint8_t ciphers[] = {0, qpak::kFlagMixedCipher, qpak::kFlagHeaderCipher};
    for (unsigned i = 0; i < 24; ++i) {
      std::string name = "data\\t\\e" + std::to_string(i) + ".bin";
      Bytes data = ThreadSample(1000 + 997 * i, i);
      writer.Add(name, data, i % 2 == 0, ciphers[i % 3]);
      entries.emplace_back(std::move(name), std::move(data));
    }
  }
};

// Runs `read(index)` over every entry, `rounds` times in a shuffled order on each of two threads,
// and answers the number of wrong results of each thread.
template <typename Read>
std::pair<int, int> ReadFromTwoThreads(std::size_t count, int rounds, Read read) {
  auto body = [&](unsigned seed, int& wrong) {
    std::mt19937 rng(seed);
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    for (int r = 0; r < rounds; ++r) {
      std::shuffle(order.begin(), order.end(), rng);
      for (std::size_t i : order) wrong += read(i) ? 0 : 1;
    }
  };
  int wrongA = 0, wrongB = 0;
  std::thread a(body, 1u, std::ref(wrongA));
  std::thread b(body, 2u, std::ref(wrongB));
  a.join();
  b.join();
  return {wrongA, wrongB};
}

TEST(QPakThreads, TwoThreadsReadEntriesOfOneReader) {
  TempWorkFolder dir;
  Fixture f;
  ASSERT_TRUE(f.writer.WriteHostFile(dir.Host("t.qrf")));
  CMemMapFile file("t.qrf");
  ASSERT_TRUE(file.IsOpen());
  CQPak pak;
  ASSERT_TRUE(pak.OpenArchive(&file));
  const auto [wrongA, wrongB] = ReadFromTwoThreads(f.entries.size(), 30, [&](std::size_t i) {
    const auto& [name, data] = f.entries[i];
    QPakEntry e;
    if (!pak.FindEntry(LowerNameKey(name), &e)) return false;
    Bytes got(static_cast<std::size_t>(e.realSize) + 8);
    return pak.ReadEntry(e, got.data()) && std::equal(data.begin(), data.end(), got.begin()) &&
           e.realSize == data.size();
  });
  EXPECT_EQ(wrongA, 0);
  EXPECT_EQ(wrongB, 0);
}

TEST(QPakThreads, TwoThreadsOpenFilesThroughTheStore) {
  TempWorkFolder dir;
  Fixture f;
  ASSERT_TRUE(f.writer.WriteHostFile(dir.Host("t.qrf")));
  // A loose file beside the archive: one thread may read the disk while the other reads the archive.
  const Bytes loose = ThreadSample(5000, 99);
  ASSERT_TRUE(dir.Write("data/t/loose.bin", loose));
  f.entries.emplace_back("t\\loose.bin", loose);
  for (std::size_t i = 0; i + 1 < f.entries.size(); ++i) f.entries[i].first.erase(0, 5);  // "data\\"
  GetFileStore().Clear();
  ASSERT_TRUE(GetFileStore().AddArchive("t.qrf"));
  const auto [wrongA, wrongB] = ReadFromTwoThreads(f.entries.size(), 30, [&](std::size_t i) {
    const auto& [name, data] = f.entries[i];
    CFile file;
    return file.Open(name.c_str()) && file.GetSize() == data.size() &&
           std::equal(data.begin(), data.end(), file.Data());
  });
  GetFileStore().Clear();
  EXPECT_EQ(wrongA, 0);
  EXPECT_EQ(wrongB, 0);
}

}  // namespace
