#pragma once
// The map information table "MapInfoTable.scp": per map type a row of 27 integer properties that
// switch client features on or off for maps of that type, stored in the world's map property table.
// The file is whitespace-separated decimal numbers with "//" line and "/* */" block comments; the
// numbers fill rows of 27 in reading order, at most 30 rows.
#include <cstddef>
#include <functional>

constexpr int kMapInfoColumns = 27;
constexpr int kMapInfoRows = 30;

// Reads the file into the map property table (through the world link). A file that cannot be opened
// shows "Load MapInfoTable Failed!" for the Korean service and leaves the table; for every other
// service it empties the table.
void LoadMapInfoTable();

// The cells of a file's text in order: (map type, property, value) for each; answers the number of
// cells stored.
int ScanMapInfoTable(const char* data, std::size_t size, const std::function<void(int, int, int)>& store);
