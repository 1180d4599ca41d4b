// The map information table's scanner: numbers, comments of both kinds, CR pairs, long cells.
#include <cstring>
#include <string>

#include "FuzzSeeds.h"
#include "state/MapInfoTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int cells = 0;
  ScanMapInfoTable(reinterpret_cast<const char*>(data), size, [&cells](int row, int column, int) {
    if (row < 0 || row >= kMapInfoRows || column < 0 || column >= kMapInfoColumns) __builtin_trap();
    ++cells;
  });
  if (cells > kMapInfoRows * kMapInfoColumns) __builtin_trap();
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "// map type 0\r\n0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -4\r\n/* block */ 12ab\t-3 "
      "00000000000000042\r\n",
      "/*/ 1 */ / 9 /* never closed",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
