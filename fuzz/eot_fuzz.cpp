// Embedded OpenType files of any content, read from a buffer of exactly their size.
#include <cstring>
#include <memory>

#include "FuzzSeeds.h"
#include "res/EotFile.h"
#include "support/FontWriters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size ? size : 1]);
  if (size) std::memcpy(exact.get(), data, size);
  CEotFile eot;
  if (eot.LoadFromMemory(exact.get(), size) && eot.FontData().size() > size) __builtin_trap();
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const FuzzInput font = fixtures::WriteTestTrueType();
  seeds.push_back(fixtures::WriteEot(font));
  fixtures::EotOptions o;
  o.version = 0x00010000;
  seeds.push_back(fixtures::WriteEot(font, o));
  o.version = 0x00020002;
  o.flags = 0x10000000;
  o.signature = {1, 2, 3, 4};
  o.eudcData = FuzzInput(16, 7);
  seeds.push_back(fixtures::WriteEot(font, o));
}
