#include "core/nlib/NMessageMgr.h"

#include <new>

bool NMessageMgr::Register(std::int32_t id, NInter* receiver) {
  NSyncObject sync(lock_);
  return receivers_.emplace(id, receiver).second;
}

bool NMessageMgr::Post(std::int32_t id, std::int32_t messageId, std::int32_t value1, std::int32_t value2) {
  NSyncObject sync(lock_);
  auto it = receivers_.find(id);
  if (it == receivers_.end() || !it->second) return false;
  it->second->PostMessage(messageId, value1, value2);
  return true;
}

void NMessageMgr::Unregister(std::int32_t id, NInter* receiver) {
  NSyncObject sync(lock_);
  auto it = receivers_.find(id);
  if (it != receivers_.end() && it->second == receiver) receivers_.erase(it);
}
