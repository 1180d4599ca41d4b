#include "core/LuaTable.h"

#include <cmath>

std::int64_t TruncateLuaNumber(double n) {
  if (std::isnan(n)) return 0;
  if (n >= 9223372036854775807.0) return INT64_MAX;
  if (n <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<std::int64_t>(n);
}

const CLuaTable::Map* CLuaTable::Select(const CLuaValue& table) const {
  int index;
  if (table.type == kLuaValueNone) {
    index = 0;
  } else if (table.type == kLuaValueTable) {
    index = table.index;
  } else {
    return nullptr;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= maps_.size()) return nullptr;
  return &maps_[static_cast<std::size_t>(index)];
}

CLuaValue CLuaTable::GetValue(const CLuaValue& table, const CLuaKey& key) const {
  const Map* m = Select(table);
  if (!m) return CLuaValue();
  auto it = m->find(key);
  return it == m->end() ? CLuaValue() : it->second;
}

CLuaEntry CLuaTable::GetNextEntry(const CLuaValue& table, const CLuaKey& key) const {
  const Map* m = Select(table);
  if (!m || m->empty()) return CLuaEntry();
  if (!key.IsValid()) return CLuaEntry{m->begin()->first, m->begin()->second};
  auto it = m->find(key);
  if (it == m->end()) return CLuaEntry();
  ++it;
  if (it == m->end()) return CLuaEntry();
  return CLuaEntry{it->first, it->second};
}

void CLuaTable::Clear() {
  std::vector<Map>().swap(maps_);
}
