// The map tables of the client state: display names, music, lights, indoor maps, camera and fog
// values, and the world map's rectangles, with their look-ups by map name.
#include <algorithm>
#include <cstring>

#include "core/MsgStringTable.h"
#include "render/DisplayDevice.h"
#include "res/File.h"
#include "state/ClientState.h"

namespace {

constexpr std::size_t kReservedRows = 512;

bool TextLess(const char* a, const char* b) {
  return std::strcmp(a, b) < 0;
}

template <class Second>
bool PairLess(const std::pair<const char*, Second>& a, const std::pair<const char*, Second>& b) {
  return TextLess(a.first, b.first);
}

// The row of a table sorted by name whose name equals `name`, or null.
template <class Second>
const std::pair<const char*, Second>* FindPair(const std::vector<std::pair<const char*, Second>>& table,
                                               const std::string& name) {
  const auto it = std::lower_bound(
      table.begin(), table.end(), name,
      [](const auto& row, const std::string& key) { return std::strcmp(row.first, key.c_str()) < 0; });
  return (it != table.end() && name == it->first) ? &*it : nullptr;
}

std::vector<std::string> FindValues(const std::vector<ViewPointEntry>& table, const char* mapName,
                                    std::size_t valueCount, int& found) {
  const std::string name = FoldMapName(mapName);
  const auto it =
      std::lower_bound(table.begin(), table.end(), name,
                       [](const ViewPointEntry& row, const std::string& key) { return row.name < key; });
  if (it != table.end() && it->name == name) {
    found = 1;
    return it->values;
  }
  found = 0;
  return std::vector<std::string>(valueCount);
}

// A file read whole through the file store (data folder or archives); false when it cannot be opened.
bool ReadWhole(const char* name, CFile& file) {
  return file.Open(name, CFile::kModeRead, true, false);
}

}  // namespace

// ---- Pair tables ----

namespace {

bool LoadTextPairs(CTextTableStore& store, const char* fileName,
                   std::vector<std::pair<const char*, const char*>>& table) {
  table.clear();
  if (table.capacity() < kReservedRows) table.reserve(kReservedRows);
  std::vector<char*> tokens;
  const bool read = store.LoadTextTable(tokens, fileName, 0);
  for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) table.emplace_back(tokens[i], tokens[i + 1]);
  std::stable_sort(table.begin(), table.end(), PairLess<const char*>);
  return read;
}

}  // namespace

bool CClientState::LoadMapNameTable() {
  return LoadTextPairs(m_tableReader, "mapNameTable.txt", m_mapNameTable);
}

bool CClientState::LoadMp3NameTable() {
  return LoadTextPairs(m_tableReader, "mp3NameTable.txt", m_mp3NameTable);
}

bool CClientState::LoadMapObjLightTable() {
  m_mapObjLightTable.clear();
  if (m_mapObjLightTable.capacity() < kReservedRows) m_mapObjLightTable.reserve(kReservedRows);
  std::vector<char*> tokens;
  const bool read = m_tableReader.LoadTextTable(tokens, "mapObjLightTable.txt", 0);
  for (std::size_t i = 0; i + 1 < tokens.size(); i += 2)
    m_mapObjLightTable.emplace_back(tokens[i], std::strcmp(tokens[i + 1], "off") == 0 ? 0 : 1);
  std::stable_sort(m_mapObjLightTable.begin(), m_mapObjLightTable.end(), PairLess<std::uint8_t>);
  return read;
}

bool CClientState::LoadIndoorMapTable() {
  std::vector<char*> tokens;
  const bool read = m_tableReader.LoadTextTable(tokens, "indoorRswTable.txt", 0);
  m_indoorMapNames.assign(tokens.begin(), tokens.end());
  std::stable_sort(m_indoorMapNames.begin(), m_indoorMapNames.end(), TextLess);
  return read;
}

// ---- Value tables ----

bool CClientState::LoadViewPointTable() {
  m_viewPointTable.clear();
  CFile file;
  if (!ReadWhole("ViewPointTable.txt", file)) return false;
  m_viewPointTable =
      ScanValueTable(reinterpret_cast<const char*>(file.Data()), file.GetSize(), kViewPointValueCount);
  return true;
}

bool CClientState::LoadFogParameterTable() {
  m_fogParameterTable.clear();
  CFile file;
  if (!ReadWhole("fogParameterTable.txt", file)) return false;
  m_fogParameterTable =
      ScanValueTable(reinterpret_cast<const char*>(file.Data()), file.GetSize(), kFogParameterCount);
  return true;
}

std::vector<std::string> CClientState::GetViewPoint(const char* mapName, int& found) const {
  return FindValues(m_viewPointTable, mapName, kViewPointValueCount, found);
}

std::vector<std::string> CClientState::GetFogParameters(const char* mapName, int& found) const {
  return FindValues(m_fogParameterTable, mapName, kFogParameterCount, found);
}

// ---- World map rectangles ----

bool CClientState::LoadMapPosTable() {
  CFile file;
  if (!ReadWhole("mapPosTable.txt", file)) {
    ScanMapPosTable(nullptr, 0, m_mapPosTable);
    return false;
  }
  ScanMapPosTable(reinterpret_cast<const char*>(file.Data()), file.GetSize(), m_mapPosTable);
  return true;
}

int CClientState::ScaleMapPosTable() {
  return ScaleMapPosTable(ScreenWidth(), ScreenHeight());
}

int CClientState::ScaleMapPosTable(int screenWidth, int screenHeight) {
  ScaleMapPosRects(m_mapPosTable, screenWidth, screenHeight);
  return 1;
}

// ---- Look-ups by map name ----

const char* CClientState::GetMapDisplayName(const char* mapName) const {
  const auto* row = FindPair(m_mapNameTable, FoldMapName(mapName));
  return row ? row->second : GetMessageText(187);
}

const char* CClientState::GetMapBgmName(const char* mapName) const {
  const auto* row = FindPair(m_mp3NameTable, FoldMapName(mapName));
  return row ? row->second : "bgm\\01.mp3";
}

bool CClientState::IsIndoorMap(const char* mapName) const {
  const std::string name = FoldMapName(mapName);
  const auto it = std::lower_bound(
      m_indoorMapNames.begin(), m_indoorMapNames.end(), name,
      [](const char* row, const std::string& key) { return std::strcmp(row, key.c_str()) < 0; });
  return it != m_indoorMapNames.end() && name == *it;
}

int CClientState::GetMapObjLight(const char* mapName) const {
  const auto* row = FindPair(m_mapObjLightTable, std::string(mapName ? mapName : ""));
  return row ? row->second : 1;
}
