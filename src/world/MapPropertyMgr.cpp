#include "world/MapPropertyMgr.h"

CMapProperty::~CMapProperty() = default;

int CMapProperty::Get(int index) const {
  const auto it = values.find(index);
  return it == values.end() ? 0 : it->second;
}

void CMapProperty::Set(int index, int value) {
  values[index] = value;
}

CMapPropertyMgr::CMapPropertyMgr() : initialised_(1) {}

CMapPropertyMgr::~CMapPropertyMgr() = default;

void CMapPropertyMgr::SetProperty(int mapType, int index, int value) {
  std::unique_ptr<CMapProperty>& table = types_[mapType];
  if (!table) table = std::make_unique<CMapProperty>();
  table->Set(index, value);
}

int CMapPropertyMgr::GetProperty(int mapType, int index) const {
  const auto it = types_.find(mapType);
  return it == types_.end() ? 0 : it->second->Get(index);
}

void CMapPropertyMgr::Clear() {
  types_.clear();
}
