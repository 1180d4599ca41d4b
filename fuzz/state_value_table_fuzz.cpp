// The scanner of the camera and fog value tables, and the look-up of a map by its folded name.
#include <algorithm>
#include <cstring>
#include <string>

#include "FuzzSeeds.h"
#include "state/MapTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  for (std::size_t count : {kViewPointValueCount, kFogParameterCount}) {
    const std::vector<ViewPointEntry> rows = ScanValueTable(text, size, count);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].values.size() != count) __builtin_trap();
      if (i && rows[i].name < rows[i - 1].name) __builtin_trap();
    }
    if (!rows.empty()) (void)FoldMapName(rows.back().name.c_str());
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "zeta.rsw#1#2#3#4#5#\r\n6#7#8#9#trailing\r\nalpha.rsw#a#b#c#d#e#f#g#h#i#\r\n",
      "1234@fog.rsw#0.1#0.9#0xFF808080#0.3#\r\n",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
