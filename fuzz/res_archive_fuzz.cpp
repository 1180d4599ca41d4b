// Opens an archive from the input bytes and extracts every entry.
#include <cstdint>
#include <vector>

#include "FuzzSeeds.h"
#include "res/LowerNameKey.h"
#include "res/MemFile.h"
#include "res/QPak.h"
#include "res/QPakFormat.h"
#include "res/QPakWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemBufferFile file(data, size);
  CQPak pak;
  if (!pak.OpenArchive(&file)) return 0;
  std::vector<std::uint8_t> out;
  for (std::uint32_t i = 0; i < pak.GetEntryCount(); ++i) {
    QPakEntry e;
    std::string name;
    if (!pak.GetEntryAt(i, e, &name)) continue;
    pak.FindEntry(LowerNameKey(name), nullptr);
    if (e.realSize > (16u << 20)) continue;  // keep the run's memory small; the bound is checked by tests
    out.assign(static_cast<std::size_t>(e.realSize) + 8, 0);
    pak.ReadEntry(e, out.data());
  }
  return 0;
}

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
