#include "platform/api/LocalTime.h"

#include <stdlib.h>
#include <time.h>

#include <atomic>
#include <climits>

namespace plat {
namespace {

class RealWallClock : public IWallClock {
 public:
  std::int64_t NowUnixMs() override {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  }
};

RealWallClock g_realWallClock;
std::atomic<IWallClock*> g_wall{&g_realWallClock};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

IWallClock& WallClock() {
  return *g_wall.load();
}
void SetWallClock(IWallClock* clock) {
  g_wall.store(clock ? clock : &g_realWallClock);
}

std::int32_t WallTime32() {
  std::int64_t s = FloorDiv(WallClock().NowUnixMs(), 1000);
  if (s > INT32_MAX) return INT32_MAX;
  if (s < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(s);
}

bool ToLocal(std::int64_t unixSeconds, LocalDateTime& out) {
  time_t t = static_cast<time_t>(unixSeconds);
  tm local{};
  if (!localtime_r(&t, &local)) return false;
  out.year = local.tm_year + 1900;
  out.month = local.tm_mon + 1;
  out.day = local.tm_mday;
  out.hour = local.tm_hour;
  out.minute = local.tm_min;
  out.second = local.tm_sec;
  out.millisecond = 0;
  return true;
}

LocalDateTime LocalNow() {
  std::int64_t ms = WallClock().NowUnixMs();
  LocalDateTime out;
  if (ToLocal(FloorDiv(ms, 1000), out)) out.millisecond = static_cast<int>(ms - FloorDiv(ms, 1000) * 1000);
  return out;
}

std::int64_t FromLocal(int year, int month, int day, int hour, int minute, int second) {
  tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  time_t t = mktime(&local);
  return t == static_cast<time_t>(-1) ? -1 : static_cast<std::int64_t>(t);
}

void SetTimeZone(const char* tz) {
  if (tz && *tz) {
    setenv("TZ", tz, 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace plat
