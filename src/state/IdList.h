#pragma once
// Lists of ids written as text, as the built-in tables of the client state keep them: numbers and
// ranges ("4088-4095") separated by blanks, e.g. "1 4002 4024 4088-4095".
#include <cstddef>
#include <functional>
#include <unordered_map>

// Calls f with every id of the list, in order.
void ForEachId(const char* ids, const std::function<void(int)>& f);

// Whether the list holds the id. A list beginning with "*" holds every id except those after it
// ("*" every id, "* 11" every id but 11).
bool IdListHas(const char* ids, int id);

// The row of a table of id lists that lists an id: built once from the rows' lists (a later row does
// not take an id from an earlier one).
class CIdRowIndex {
 public:
  CIdRowIndex(const char* const* lists, std::size_t count);
  int RowOf(int id) const;  // -1 when no row lists it

 private:
  std::unordered_map<int, int> rows_;
};
