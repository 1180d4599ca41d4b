#include "core/ConfigMgr.h"

#include <time.h>

#include "platform/api/Clock.h"

bool CConfigMgr::simulateNoCounter = false;

CConfigMgr::CConfigMgr() {
  ResetFrequency();
  initOk = true;
}

bool CConfigMgr::ResetFrequency() {
  timespec res{};
  // The monotonic clock counts nanoseconds: its frequency is 10^9 counts a second.
  hasCounter = !simulateNoCounter && clock_getres(CLOCK_MONOTONIC, &res) == 0;
  frequency = hasCounter ? 1000000000LL : 1000000LL;
  countsPerTick = frequency / 60;
  return true;
}

bool CConfigMgr::ReadHighResCounter(std::int64_t& count) const {
  if (hasCounter) {
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return false;
    count = static_cast<std::int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
    return true;
  }
  // Milliseconds times 1000 as a 32-bit product in the low half.
  count = static_cast<std::int64_t>(static_cast<std::uint32_t>(plat::TimeGetTime() * 1000u));
  return true;
}

CConfigMgr* GetConfigMgr() {
  return CConfigMgr::GetInstance();
}
