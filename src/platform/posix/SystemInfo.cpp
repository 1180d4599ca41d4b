#include <unistd.h>

#include "platform/api/System.h"

namespace plat {
namespace {
std::uint64_t g_physicalMemoryOverride = 0;
}

std::uint64_t PhysicalMemoryBytes() {
  if (g_physicalMemoryOverride) return g_physicalMemoryOverride;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

void SetPhysicalMemoryBytes(std::uint64_t bytes) {
  g_physicalMemoryOverride = bytes;
}

}  // namespace plat
