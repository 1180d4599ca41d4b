// Unpacks arbitrary bytes as an archive skin into a temporary working folder, as the client does the
// first time a skin archive is selected. Nothing is written outside the skin's folder, no more files
// than the archive has readable entries with safe names, and no more bytes than the stated limit; an
// archive is accepted when it opens.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"
#include "support/TempWorkFolder.h"
#include "ui/SkinMgr.h"

namespace {

// A small limit, so that the run also passes it with the bytes the fuzzer finds.
constexpr std::uint64_t kLimit = 1u << 20;

// Files and bytes below a host folder; every file a regular one (no link made by the unpacking).
void Count(const std::string& folder, std::size_t& files, std::uint64_t& bytes) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    FUZZ_CHECK(!it->is_symlink());
    if (it->is_regular_file()) {
      ++files;
      bytes += it->file_size();
    }
  }
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  static TempWorkFolder work;
  const std::vector<std::uint8_t> bytes(data, data + size);
  const int written = CSkinMgr::UnpackArchive(bytes, "SkinTemp\\Fuzz", kLimit);

  // What the reader says of the same bytes bounds what was written.
  CMemBufferFile file(data, size);
  CQPak pak;
  const bool opens = pak.OpenArchive(&file);
  FUZZ_CHECK(opens == (written >= 0));
  std::size_t safe = 0;
  for (std::uint32_t i = 0; opens && i < pak.GetEntryCount(); ++i) {
    QPakEntry e;
    std::string name;
    if (pak.IsEntryReadable(i) && pak.GetEntryAt(i, e, &name) && CSkinMgr::IsSafeEntryName(name)) ++safe;
  }
  FUZZ_CHECK(written <= static_cast<int>(safe));

  std::size_t files = 0;
  std::uint64_t total = 0;
  Count(work.Path(), files, total);
  // Only the skin's own folder holds files; several entries may name one file.
  std::size_t inside = 0;
  std::uint64_t insideBytes = 0;
  if (written >= 0) Count(work.Host("SkinTemp/Fuzz"), inside, insideBytes);
  FUZZ_CHECK(files == inside && total <= kLimit);
  FUZZ_CHECK(inside <= static_cast<std::size_t>(written > 0 ? written : 0));
  std::error_code ec;
  std::filesystem::remove_all(work.Host("SkinTemp"), ec);
  return opens;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint32_t version : {0x200u, 0x101u}) {
    CQPakWriter w(version);
    w.Add("colorchip.bmp", std::vector<std::uint8_t>(64, 0x42));
    w.Add("basic_interface\\titlebar_left.bmp", std::vector<std::uint8_t>(100, 7), true,
          qpak::kFlagMixedCipher);
    w.Add("..\\escape.bmp", {1, 2, 3}, false);
    seeds.push_back(w.Build());
  }
  // Entries that claim far more than they hold, and more than the limit in all.
  CQPakWriter lying;
  for (char c = 'a'; c < 'e'; ++c) lying.Add(std::string(1, c) + ".bmp", {7}).realSize = 0xFFFFFFF7u;
  lying.Add("big.bmp", std::vector<std::uint8_t>(kLimit / 2 + 1, 0));
  lying.Add("big2.bmp", std::vector<std::uint8_t>(kLimit / 2 + 1, 0));
  seeds.push_back(lying.Build());
}
