#include "core/nlib/NRecycleObjectPoolMgr.h"

bool NRecycleObjectPoolMgr::RegisterPool(const std::string& typeName, NRecycleObjectPool* pool) {
  if (!pool) return false;
  return pools_.emplace(typeName, pool).second;
}

void NRecycleObjectPoolMgr::UnregisterPool(const std::string& typeName) {
  pools_.erase(typeName);
}

NRecycleObject* NRecycleObjectPoolMgr::Alloc(const std::string& typeName) {
  auto it = pools_.find(typeName);
  return it == pools_.end() ? nullptr : it->second->Alloc();
}

void NRecycleObjectPoolMgr::Free(const std::string& typeName, NRecycleObject* object) {
  auto it = pools_.find(typeName);
  if (it != pools_.end()) it->second->Free(object);
}
