#include "app/core/ConfigHost.h"

#include "res/FileStore.h"
#include "res/ResourceCache.h"

namespace {
IConfigHost* g_host = nullptr;
}

bool IConfigHost::ResourceExists(const std::string& path) { return GetResourceCache().Exists(path.c_str()); }
void IConfigHost::AddArchive(const std::string& name) { GetFileStore().AddArchive(name.c_str()); }
void IConfigHost::SetDiskFirst(bool diskFirst) { GetFileStore().SetDiskFirst(diskFirst); }

IConfigHost& ConfigHost() {
  static IConfigHost fallback;
  return g_host ? *g_host : fallback;
}

void SetConfigHost(IConfigHost* host) { g_host = host; }
