#pragma once
// A small keyed store of named values that a render object (and the client state) carries. It is made
// empty, emptied when its owner is reset and destroyed with its owner.
#include <cstdint>
#include <map>
#include <string>

class CInstantVar {
 public:
  CInstantVar() = default;
  virtual ~CInstantVar() = default;

  void Clear() { values_.clear(); }
  bool Empty() const { return values_.empty(); }
  std::size_t Size() const { return values_.size(); }

 private:
  std::map<std::string, std::int64_t> values_;
};
