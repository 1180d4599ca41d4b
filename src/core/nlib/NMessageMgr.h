#pragma once
// A directory from an integer id to a message receiver, through which a message is posted to a
// receiver known only by its id. Receivers unregister themselves before they are destroyed.
#include <cstdint>
#include <map>

#include "core/nlib/NSyncObject.h"
#include "res/Singleton.h"

// Anything that accepts a message. PostMessage is called with the manager's lock held and must not call
// back into the manager.
class NInter {
 public:
  virtual void PostMessage(std::int32_t id, std::int32_t value1, std::int32_t value2) = 0;
  virtual ~NInter() = default;
};

class NMessageMgr : public TSingleton<NMessageMgr> {
 public:
  virtual ~NMessageMgr() = default;

  // False (keeping the first receiver) when the id is registered already.
  bool Register(std::int32_t id, NInter* receiver);
  // False when the id is not registered.
  bool Post(std::int32_t id, std::int32_t messageId, std::int32_t value1, std::int32_t value2);
  // Removes the id only when it is registered with this same receiver.
  void Unregister(std::int32_t id, NInter* receiver);
  bool IsOk() const { return ok_; }

 private:
  NMessageMgr() = default;
  friend class TSingleton<NMessageMgr>;
  bool InstanceReady() const { return ok_; }
  NCriticalSection lock_;
  bool ok_ = true;
  std::map<std::int32_t, NInter*> receivers_;
};
