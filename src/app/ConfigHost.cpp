#include "app/ConfigHost.h"

#include "app/ConfigFileAccess.h"

namespace {
IConfigHost* g_host = nullptr;
}

bool IConfigHost::ResourceExists(const std::string& path) { return ConfigFileExists(path, false); }

IConfigHost& ConfigHost() {
  static IConfigHost fallback;
  return g_host ? *g_host : fallback;
}

void SetConfigHost(IConfigHost* host) { g_host = host; }
