#pragma once
// A Lua table copied into plain records: CLuaTable is a list of ordered maps from CLuaKey to CLuaValue.
// Map 0 is the table that was read; each nested table is a further map that its parent's value refers
// to by index. Reading it needs no Lua state.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Lua's type numbers, as kept in CLuaValue.
enum : int {
  kLuaValueNone = 0,
  kLuaValueBoolean = 1,
  kLuaValueNumber = 3,
  kLuaValueString = 4,
  kLuaValueTable = 5
};

struct CLuaKey {
  std::int64_t number = 0;  // a number key, truncated toward zero
  std::string text;         // a string key

  CLuaKey() = default;
  explicit CLuaKey(std::int64_t n) : number(n) {}
  explicit CLuaKey(std::string t) : text(std::move(t)) {}

  // A number above 0 or a text that is not empty. The empty key starts an iteration.
  bool IsValid() const { return number > 0 || !text.empty(); }
  // With a text, the texts are equal; otherwise the numbers are.
  bool Matches(const CLuaKey& other) const {
    return text.empty() ? number == other.number : text == other.text;
  }
  // By number, then by text byte by byte (a prefix sorts first).
  bool operator<(const CLuaKey& o) const { return number != o.number ? number < o.number : text < o.text; }
  bool operator==(const CLuaKey& o) const { return number == o.number && text == o.text; }
};

struct CLuaValue {
  std::int64_t number = 0;  // a boolean as 1 or 0, a number truncated toward zero
  std::string text;
  int type = kLuaValueNone;
  int index = 0;  // a table value's map

  bool HasValue() const {
    return type == kLuaValueBoolean || type == kLuaValueNumber || type == kLuaValueString ||
           type == kLuaValueTable;
  }
};

struct CLuaEntry {
  CLuaKey key;
  CLuaValue value;
};

class CLuaTable {
 public:
  using Map = std::map<CLuaKey, CLuaValue>;

  // A reference of type 0 refers to map 0, one of type 5 to the map at its index; any other, or an
  // index outside the list, refers to nothing (the empty value, the empty entry).
  CLuaValue GetValue(const CLuaValue& table, const CLuaKey& key) const;
  // The entry after `key` in key order; the first entry for a key that is not valid; the empty entry
  // after the last one or for a key that is not in the map.
  CLuaEntry GetNextEntry(const CLuaValue& table, const CLuaKey& key) const;
  void Clear();

  std::vector<Map>& Maps() { return maps_; }
  const std::vector<Map>& Maps() const { return maps_; }

 private:
  const Map* Select(const CLuaValue& table) const;
  std::vector<Map> maps_;
};

// A Lua number as a 64-bit integer, truncated toward zero (NaN gives 0; values past the range are
// clamped to it).
std::int64_t TruncateLuaNumber(double n);
