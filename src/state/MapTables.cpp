#include "state/MapTables.h"

#include <algorithm>
#include <cmath>

#include "state/StateText.h"

namespace {

std::int32_t Number(const std::string& field) {
  return ParseDecimal(field.c_str());
}

// A coordinate times a scale, rounded as the screen takes it, kept within 32 bits.
std::int32_t Scaled(std::int32_t value, float scale, std::int64_t offset) {
  const double v =
      std::trunc(static_cast<double>(static_cast<float>(value) * scale + 0.5f)) + static_cast<double>(offset);
  if (v <= -2147483648.0) return INT32_MIN;
  if (v >= 2147483647.0) return INT32_MAX;
  return static_cast<std::int32_t>(v);
}

void ScaleRect(MapPosRect& r, float sx, float sy) {
  r.left = Scaled(r.left, sx, 0);
  r.right = Scaled(r.right, sx, 0);
  r.top = Scaled(r.top, sy, 17);
  r.bottom = Scaled(r.bottom, sy, 17);
}

}  // namespace

std::string FoldMapName(const char* mapName) {
  std::string name = mapName ? mapName : "";
  const std::size_t at = name.rfind('@');
  if (at != std::string::npos && at >= 4) name.erase(at - 4, 3);
  return name;
}

std::vector<ViewPointEntry> ScanValueTable(const char* data, std::size_t size, std::size_t valueCount) {
  std::vector<ViewPointEntry> rows;
  if (!data) return rows;
  ViewPointEntry pending;
  bool haveName = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (c == '\n' || c == '\r') {
      start = i + 1;
    } else if (c == '#') {
      std::string field(data + start, i - start);
      start = i + 1;
      if (!haveName) {
        pending.name = std::move(field);
        haveName = true;
        continue;
      }
      pending.values.push_back(std::move(field));
      if (pending.values.size() == valueCount) {
        rows.push_back(std::move(pending));
        pending = ViewPointEntry();
        haveName = false;
      }
    }
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ViewPointEntry& a, const ViewPointEntry& b) { return a.name < b.name; });
  return rows;
}

void ScanMapPosTable(const char* data, std::size_t size, MapPosTable& table) {
  table.names.clear();
  table.groupBounds.clear();
  table.groups.clear();
  if (!data) return;
  std::size_t start = 0;
  bool haveGroup = false, haveName = false, haveBounds = false;
  std::string name;
  std::vector<std::int32_t> values;
  std::int32_t current = 0;
  MapPosRect bounds;
  auto storeBounds = [&] {
    if (haveBounds) table.groupBounds[current] = bounds;
  };
  for (std::size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (c == '\n' || c == '\r') {
      start = i + 1;
      continue;
    }
    if (c != '@' && c != '#') continue;
    const std::string field(data + start, i - start);
    start = i + 1;
    if (c == '@') {
      if (table.groupCount == -1) {
        const std::int32_t count = std::clamp(Number(field), 0, kMaxMapPosGroups);
        table.groupCount = count;
        table.groups.assign(static_cast<std::size_t>(count), {});
      }
      continue;
    }
    if (!haveGroup) {
      haveGroup = true;
      const std::int32_t group = Number(field);
      if (group != current) {
        storeBounds();
        haveBounds = false;
        current = group;
      }
    } else if (!haveName) {
      haveName = true;
      name = field;
    } else {
      values.push_back(Number(field));
      if (values.size() < 4) continue;
      const MapPosRect rect{values[0], values[1], values[2], values[3], 1};
      table.names[name] = rect;
      // Only groups the count row made have a map (and bounds) to receive the row.
      if (current >= 0 && static_cast<std::size_t>(current) < table.groups.size()) {
        table.groups[static_cast<std::size_t>(current)][name] = rect;
        if (!haveBounds) {
          bounds = rect;
          haveBounds = true;
        } else {
          bounds.left = std::min(bounds.left, rect.left);
          bounds.top = std::min(bounds.top, rect.top);
          bounds.right = std::max(bounds.right, rect.right);
          bounds.bottom = std::max(bounds.bottom, rect.bottom);
        }
      }
      haveGroup = haveName = false;
      name.clear();
      values.clear();
    }
  }
  storeBounds();
}

void ScaleMapPosRects(MapPosTable& table, int screenWidth, int screenHeight) {
  const float sx = static_cast<float>(screenWidth) / 1280.0f;
  const float sy = static_cast<float>(screenHeight - 17) / 1024.0f;
  for (auto& group : table.groups)
    for (auto& entry : group) ScaleRect(entry.second, sx, sy);
  for (auto& entry : table.groupBounds) ScaleRect(entry.second, sx, sy);
}
