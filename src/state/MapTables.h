#pragma once
// The records of the map tables of the client state and the scanners of the files that are not plain
// "#" rows: the camera values ("ViewPointTable.txt", nine per map), the fog values
// ("fogParameterTable.txt", four per map) and the rectangles of the maps on the world map
// ("mapPosTable.txt"). Map names are compared byte for byte, case-sensitively.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A map name and its values, kept as the texts the file holds; the readers convert them.
struct ViewPointEntry {
  std::string name;
  std::vector<std::string> values;
};
constexpr std::size_t kViewPointValueCount = 9;
constexpr std::size_t kFogParameterCount = 4;

struct MapPosRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::int32_t set = 0;  // 1 for every stored rectangle
};

// The world map's rectangles: by map name in design coordinates (a 1280 x 1024 space), by group in
// screen coordinates once scaled, and each group's union rectangle.
struct MapPosTable {
  std::map<std::string, MapPosRect> names;
  std::vector<std::map<std::string, MapPosRect>> groups;  // groupCount maps once the count row is read
  std::map<std::int32_t, MapPosRect> groupBounds;
  std::int32_t scaled = 0;
  std::int32_t groupCount = -1;  // -1 until the count row is read
};
// The most groups a count row may ask for; a larger count is cut to it, a negative one gives none.
constexpr std::int32_t kMaxMapPosGroups = 256;

// The name under which an instance map is looked up: when the last "@" stands at byte 4 or later, the
// three bytes starting four bytes before it are removed ("1234@prt" -> "4@prt").
std::string FoldMapName(const char* mapName);

// The rows of a value table: fields end at "#", a line break starts a new field and drops the text
// after a line's last "#"; a name, then `valueCount` values make a row (which may run over several
// lines). Sorted stably by name.
std::vector<ViewPointEntry> ScanValueTable(const char* data, std::size_t size, std::size_t valueCount);

// Reads "mapPosTable.txt" into the table (its names, groups and bounds emptied first): a count row
// ("2@") once, then rows group#name#left#top#right#bottom#. A row whose group lies outside 0 to
// count - 1, or that comes before the count row, is stored by name only.
void ScanMapPosTable(const char* data, std::size_t size, MapPosTable& table);
// Stretches the group rectangles and bounds over a screen: x by width / 1280, y by (height - 17) /
// 1024 plus 17, rounded; the name map keeps the design coordinates.
void ScaleMapPosRects(MapPosTable& table, int screenWidth, int screenHeight);
