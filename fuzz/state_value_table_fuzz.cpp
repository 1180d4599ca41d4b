// The scanner of the camera and fog value tables, and the look-up of a map by its folded name. Rows
// are sorted by name, each with the table's count of values. A text is accepted when it gives a row.
#include <algorithm>
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "state/MapTables.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  bool accepted = false;
  for (std::size_t count : {kViewPointValueCount, kFogParameterCount}) {
    const std::vector<ViewPointEntry> rows = ScanValueTable(text, size, count);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      FUZZ_CHECK(rows[i].values.size() == count);
      FUZZ_CHECK(i == 0 || !(rows[i].name < rows[i - 1].name));
    }
    FUZZ_CHECK(rows.size() <= size);
    accepted = accepted || !rows.empty();
    if (!rows.empty()) (void)FoldMapName(rows.back().name.c_str());
  }
  return accepted;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "zeta.rsw#1#2#3#4#5#\r\n6#7#8#9#trailing\r\nalpha.rsw#a#b#c#d#e#f#g#h#i#\r\n",
      "1234@fog.rsw#0.1#0.9#0xFF808080#0.3#\r\n",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
