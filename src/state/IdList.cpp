#include "state/IdList.h"

#include <cstdlib>

void ForEachId(const char* ids, const std::function<void(int)>& f) {
  const char* p = ids ? ids : "";
  while (*p == ' ') ++p;
  while (*p) {
    char* end = nullptr;
    const long first = std::strtol(p, &end, 10);
    if (end == p) return;  // not a number: the list ends here
    long last = first;
    p = end;
    if (*p == '-') {
      last = std::strtol(p + 1, &end, 10);
      p = end;
    }
    for (long id = first; id <= last; ++id) f(static_cast<int>(id));
    while (*p == ' ') ++p;
  }
}

bool IdListHas(const char* ids, int id) {
  const char* p = ids ? ids : "";
  while (*p == ' ') ++p;
  const bool every = *p == '*';
  if (every) ++p;
  bool listed = false;
  ForEachId(p, [&](int v) { listed = listed || v == id; });
  return every ? !listed : listed;
}

CIdRowIndex::CIdRowIndex(const char* const* lists, std::size_t count) {
  for (std::size_t row = 0; row < count; ++row)
    ForEachId(lists[row], [&](int id) { rows_.emplace(id, static_cast<int>(row)); });
}

int CIdRowIndex::RowOf(int id) const {
  const auto it = rows_.find(id);
  return it == rows_.end() ? -1 : it->second;
}
