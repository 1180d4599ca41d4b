#include "core/nlib/NObject.h"

#include <atomic>

namespace {
std::atomic<std::int32_t> g_lastSerial{0};
}  // namespace

NObject::NObject() : serial_(++g_lastSerial) {}
NObject::~NObject() = default;
void NObject::ResetSerials() {
  g_lastSerial = 0;
}
