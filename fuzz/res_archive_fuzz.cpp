// Opens an archive from the input bytes and extracts every entry. The table holds no more records
// than its bytes can (a version-2 table inflated at most kMaxInflateRatio to 1), every entry that
// reads was found readable, each name finds a readable entry, and the entries that read (those of up
// to 64 KiB) go into a new archive, which opens and gives back the same bytes under the same names.
//
// Entries above 16 MiB are only extracted from generated archives (inputs the fuzzer makes are far
// smaller): an input starting with 0xFF 'A' stands for an archive of one entry of 16 MiB and 4 KiB of
// zeros beside a small one, its third byte choosing the version and whether the table tells the real
// size, one byte less or one byte more. Such inputs take tens of milliseconds each: they are kept in
// the target's regressions (run by ctest), not among the seeds the fuzzer mutates.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTarget.h"
#include "res/LowerNameKey.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"

namespace {

bool Extract(CQPak& pak, const QPakEntry& e, std::vector<std::uint8_t>& out) {
  out.assign(static_cast<std::size_t>(e.realSize) + 8, 0);
  if (!pak.ReadEntry(e, out.data())) return false;
  out.resize(e.realSize);
  return true;
}

// Reads an entry of any claimed size into a buffer kept for the whole run (grown, never cleared): a
// compressed entry may claim over a thousand times its bytes, and a fresh zeroed buffer of that size
// for every such entry of every input was most of the target's time.
bool ReadsWhole(CQPak& pak, const QPakEntry& e) {
  static std::unique_ptr<std::uint8_t[]> buffer;
  static std::size_t capacity = 0;
  const std::size_t need = static_cast<std::size_t>(e.realSize) + 8;
  if (need > capacity) {
    buffer.reset(new std::uint8_t[need]);
    capacity = need;
  }
  return pak.ReadEntry(e, buffer.get());
}

constexpr std::uint32_t kLargeEntry = (16u << 20) + 4096;

// The generated archive of a variant (built once each: compressing 16 MiB takes a while).
const std::vector<std::uint8_t>& Generated(std::uint8_t variant) {
  static std::vector<std::uint8_t> archives[6];
  std::vector<std::uint8_t>& a = archives[variant % 6];
  if (a.empty()) {
    CQPakWriter w(variant % 2 ? 0x101u : 0x200u);
    const std::int64_t skew = static_cast<std::int64_t>(variant % 6 / 2) - 1;
    w.Add("data\\large.bin", std::vector<std::uint8_t>(kLargeEntry, 0)).realSize =
        static_cast<std::uint32_t>(kLargeEntry + skew);
    w.Add("data\\small.txt", {'s', 'm', 'a', 'l', 'l'});
    a = w.Build();
  }
  return a;
}

bool CheckArchive(const std::uint8_t* data, std::size_t size, std::uint32_t extractLimit);

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size >= 3 && data[0] == 0xFF && data[1] == 'A') {
    const std::vector<std::uint8_t>& a = Generated(data[2]);
    return CheckArchive(a.data(), a.size(), 32u << 20);
  }
  // Keep the run's memory small; larger entries come from the generated archives.
  return CheckArchive(data, size, 16u << 20);
}

namespace {

bool CheckArchive(const std::uint8_t* data, std::size_t size, std::uint32_t extractLimit) {
  CMemBufferFile file(data, size);
  CQPak pak;
  if (!pak.OpenArchive(&file)) {
    FUZZ_CHECK(pak.GetEntryCount() == 0);
    return false;
  }
  const std::uint32_t count = pak.GetEntryCount();
  if (pak.GetVersion() < qpak::kVersion200) {
    FUZZ_CHECK(std::uint64_t{count} * qpak::kMinRecordV1 <= size);
  } else {
    FUZZ_CHECK(std::uint64_t{count} * qpak::kMinRecordV2 <=
               size * qpak::kMaxInflateRatio + qpak::kInflateSlack);
  }
  QPakEntry e;
  FUZZ_CHECK(!pak.GetEntryAt(count, e));

  CQPakWriter copy;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> copied;
  std::set<std::string> names;
  std::vector<std::uint8_t> out;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    FUZZ_CHECK(pak.GetEntryAt(i, e, &name));
    if (e.realSize > extractLimit) continue;
    const bool read = ReadsWhole(pak, e);
    FUZZ_CHECK(!read || pak.IsEntryReadable(i));
    if (!pak.IsEntryReadable(i)) continue;
    // A readable entry's name finds a readable entry: the first of that name in table order.
    QPakEntry found;
    FUZZ_CHECK(pak.FindEntry(LowerNameKey(name), &found));
    const std::string lowered(found.name.View());
    if (!names.insert(lowered).second) continue;
    if (found.realSize > (64u << 10) || !Extract(pak, found, out)) continue;
    copy.Add(lowered, out, false);
    copied.emplace_back(lowered, out);
  }

  const std::vector<std::uint8_t> bytes = copy.Build();
  CMemBufferFile copyFile(bytes.data(), bytes.size());
  CQPak back;
  FUZZ_CHECK(back.OpenArchive(&copyFile) && back.GetEntryCount() == copied.size());
  for (const auto& [name, content] : copied) {
    FUZZ_CHECK(back.FindEntry(LowerNameKey(name), &e) && Extract(back, e, out) && out == content);
  }
  return true;
}

}  // namespace

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint32_t version : {0x200u, 0x100u, 0x101u, 0x103u}) {
    CQPakWriter w(version);
    w.Add("data\\a.txt", {'h', 'e', 'l', 'l', 'o'});
    w.Add("data\\Map\\x.gat", std::vector<std::uint8_t>(300, 7), true, qpak::kFlagHeaderCipher);
    w.Add("data\\b.spr", std::vector<std::uint8_t>(200, 9), true, qpak::kFlagMixedCipher);
    w.Add("data\\raw.bin", {1, 2, 3}, false);
    seeds.push_back(w.Build());
  }
}
