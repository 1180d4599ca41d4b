#include "state/MapInfoTable.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ServiceSettings.h"
#include "state/StateText.h"
#include "state/StateWorldLink.h"

namespace {

constexpr std::size_t kCellBytes = 15;  // the bytes of a cell that are converted

}  // namespace

int ScanMapInfoTable(const char* data, std::size_t size, const std::function<void(int, int, int)>& store) {
  if (!data) return 0;
  int row = 0, column = 0, cells = 0;
  std::size_t i = 0;
  while (i < size && row < kMapInfoRows) {
    const char c = data[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '\r') {
      i += 2;
    } else if (c == '/') {
      const char next = i + 1 < size ? data[i + 1] : '\0';
      if (next == '/') {
        const void* lf = std::memchr(data + i, '\n', size - i);
        i = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) + 1 : size;
      } else if (next == '*') {
        // Up to the "/" of the closing "*/", which is then read again like any "/".
        std::size_t j = i + 2;
        while (j + 1 < size && !(data[j] == '*' && data[j + 1] == '/')) ++j;
        i = j + 1 < size ? j + 1 : size;
      } else {
        ++i;
      }
    } else {
      char cell[kCellBytes + 1] = {};
      std::size_t n = 0;
      while (i < size && data[i] != ' ' && data[i] != '\t' && data[i] != '\r') {
        if (n < kCellBytes) cell[n++] = data[i];
        ++i;
      }
      if (i < size && data[i] == '\r') i += 2;
      store(row, column, ParseDecimal(cell));
      ++cells;
      if (++column == kMapInfoColumns) {
        column = 0;
        ++row;
      }
    }
  }
  return cells;
}

void LoadMapInfoTable() {
  CFile file;
  IStateWorldLink& world = StateWorldLink();
  if (!file.Open("MapInfoTable.scp", CFile::kModeRead, true, false)) {
    if (ServiceType == 0)
      ShowErrorBox("Load MapInfoTable Failed!");
    else
      world.ClearMapProperties();
    return;
  }
  ScanMapInfoTable(
      reinterpret_cast<const char*>(file.Data()), file.GetSize(),
      [&world](int mapType, int property, int value) { world.SetMapProperty(mapType, property, value); });
}
