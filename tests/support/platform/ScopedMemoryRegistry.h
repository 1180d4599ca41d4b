#pragma once
// A fresh in-memory registry installed for the lifetime of a scope, which can refuse to make keys or
// to store values.
#include <string>

#include "platform/api/Registry.h"

namespace plat {

class ScopedMemoryRegistry : public MemoryRegistry {
 public:
  ScopedMemoryRegistry() { SetRegistryPort(this); }
  ~ScopedMemoryRegistry() override { SetRegistryPort(nullptr); }
  ScopedMemoryRegistry(const ScopedMemoryRegistry&) = delete;
  ScopedMemoryRegistry& operator=(const ScopedMemoryRegistry&) = delete;

  // Through CreateKey a refused key also refuses the values that SetValue would store under it.
  bool CreateKey(RegRoot root, const std::string& path) override {
    if (failCreateKey && !KeyExists(root, path)) return false;
    return MemoryRegistry::CreateKey(root, path);
  }
  bool SetValue(RegRoot root, const std::string& path, const std::string& name,
                const RegValue& value) override {
    return !failSetValue && MemoryRegistry::SetValue(root, path, name, value);
  }

  bool failCreateKey = false;  // no new key can be made
  bool failSetValue = false;   // no value can be stored
};

}  // namespace plat
