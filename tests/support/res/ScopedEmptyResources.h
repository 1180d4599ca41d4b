#pragma once
// Empties the file store and the resource cache for the lifetime of a scope: a test sees only the
// files and archives it sets up itself, and leaves nothing loaded behind.
#include "res/FileStore.h"
#include "res/ResourceCache.h"

class ScopedEmptyResources {
 public:
  ScopedEmptyResources() {
    GetFileStore().Clear();
    GetResourceCache().UnloadAll();
  }
  ~ScopedEmptyResources() {
    GetResourceCache().UnloadAll();
    GetFileStore().Clear();
  }
  ScopedEmptyResources(const ScopedEmptyResources&) = delete;
  ScopedEmptyResources& operator=(const ScopedEmptyResources&) = delete;
};
