#pragma once
// The rules that differ between kinds of maps: one table of integer properties per map type, filled
// from the map information table file by the client state's loader and by the server's map-type
// property packet, and read for the current map type. A map type or property never set reads 0.
#include <map>
#include <memory>

#include "res/Singleton.h"

// The properties of one map type: property index -> value.
class CMapProperty {
 public:
  virtual ~CMapProperty();
  int Get(int index) const;
  void Set(int index, int value);

  std::map<int, int> values;
};

class CMapPropertyMgr : public TSingleton<CMapPropertyMgr> {
 public:
  virtual ~CMapPropertyMgr();

  // Stores the value under the index of the map type (making the type's table when it has none),
  // replacing an earlier value.
  void SetProperty(int mapType, int index, int value);
  // The stored value, or 0.
  int GetProperty(int mapType, int index) const;
  // Forgets every map type.
  void Clear();

  bool InstanceReady() const { return initialised_ != 0; }

 private:
  friend class TSingleton<CMapPropertyMgr>;
  CMapPropertyMgr();

  int initialised_ = 0;
  std::map<int, std::unique_ptr<CMapProperty>> types_;
};
