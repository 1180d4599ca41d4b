#pragma once
// The wall-clock port: seconds (and milliseconds) since 1970 and their local calendar fields in the
// process's time zone. The real clock reads CLOCK_REALTIME; tests install a fake one and fix the time
// zone with SetTimeZone so that local dates do not depend on the machine.
#include <cstdint>

namespace plat {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  // Milliseconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t NowUnixMs() = 0;
};

// The wall clock in use. SetWallClock(nullptr) restores the real one; the caller keeps ownership.
IWallClock& WallClock();
void SetWallClock(IWallClock* clock);

// Whole seconds since 1970 from the clock in use, as a 32-bit signed count.
std::int32_t WallTime32();
// Now, as local calendar fields with milliseconds.
LocalDateTime LocalNow();
// The local calendar fields of a time in seconds since 1970; false when it cannot be converted.
bool ToLocal(std::int64_t unixSeconds, LocalDateTime& out);
// Seconds since 1970 of a local date and time. Fields past their range roll over (day 32 of January
// is 1 February); -1 when the result cannot be represented.
std::int64_t FromLocal(int year, int month, int day, int hour, int minute, int second);

// Sets the process's time zone (a TZ value such as "UTC0" or "KST-9"); empty restores the system's.
void SetTimeZone(const char* tz);

}  // namespace plat
