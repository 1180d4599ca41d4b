// The map information table's scanner: numbers, comments of both kinds, CR pairs, long cells. Every
// cell lies in the table, each at most once. A text is accepted when it fills a cell.
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "state/MapInfoTable.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  int cells = 0;
  ScanMapInfoTable(reinterpret_cast<const char*>(data), size, [&cells](int row, int column, int) {
    FUZZ_CHECK(row >= 0 && row < kMapInfoRows && column >= 0 && column < kMapInfoColumns);
    ++cells;
  });
  FUZZ_CHECK(cells <= kMapInfoRows * kMapInfoColumns);
  return cells > 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "// map type 0\r\n0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -4\r\n/* block */ 12ab\t-3 "
      "00000000000000042\r\n",
      "/*/ 1 */ / 9 /* never closed",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
