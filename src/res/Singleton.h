#pragma once
// The one way the program's managers are made. A manager derives from TSingleton<itself>:
// CreateInstance makes the single instance and answers false when one exists already, when it cannot
// be allocated, or when its own initialisation failed (the manager answers that through InstanceReady;
// the instance is then deleted). GetInstance answers the instance or null; DestroyInstance deletes it.
// A manager whose constructor is private befriends TSingleton<itself>.
#include <new>

template <class T>
class TSingleton {
 public:
  static bool CreateInstance() {
    if (instance_) return false;
    T* made = new (std::nothrow) T();
    if (!made) return false;
    if (!made->InstanceReady()) {
      delete made;
      return false;
    }
    instance_ = made;
    return true;
  }
  static T* GetInstance() { return instance_; }
  static void DestroyInstance() {
    delete instance_;
    instance_ = nullptr;
  }

 protected:
  // Whether the constructor's initialisation succeeded; a manager hides this with its own.
  bool InstanceReady() const { return true; }

 private:
  static inline T* instance_ = nullptr;
};
