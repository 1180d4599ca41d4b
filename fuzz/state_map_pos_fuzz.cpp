// The world map's rectangle table: count row, rows of any group number, and the scaling. The groups
// are as many as the count row asked for, never more than the limit. A text is accepted when it names
// a rectangle.
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "state/MapTables.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  MapPosTable table;
  ScanMapPosTable(reinterpret_cast<const char*>(data), size, table);
  FUZZ_CHECK(table.groupCount <= kMaxMapPosGroups);
  FUZZ_CHECK(table.groupCount < 0 || table.groups.size() == static_cast<std::size_t>(table.groupCount));
  ScaleMapPosRects(table, 1920, 1080);
  ScaleMapPosRects(table, 0, 0);
  return !table.names.empty();
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {
      "2@\r\n0#a#10#20#30#40#\r\n0#b#5#25#35#45#\r\n1#c#1#2#3#4#\r\n",
      "0#early#1#2#3#4#\r\n-3@\r\n9#late#-2147483648#2147483647#0#0#\r\n",
  };
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
