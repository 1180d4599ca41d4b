#pragma once
// Makes a global object anew where it lies, as the program started it: destroyed, its storage zeroed
// (as static storage is before the constructor runs, so that members without an initializer start at
// zero again) and constructed. For the layers' resets of objects too large to build on the stack;
// nothing may be using the object meanwhile.
#include <cstring>
#include <memory>

template <class T>
void RemakeGlobal(T& object) {
  std::destroy_at(&object);
  std::memset(static_cast<void*>(&object), 0, sizeof(T));
  std::construct_at(&object);
}
