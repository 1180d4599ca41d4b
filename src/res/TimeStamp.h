#pragma once
// A calendar time: seconds since 1 January 1970 (UTC) in a signed 32-bit integer, read and built in
// the local time zone.
#include <cstdint>

struct DateRecord {  // 16 bytes
  std::uint16_t year, month, day, hour, minute, second;
  std::uint8_t reserved[4];
};
static_assert(sizeof(DateRecord) == 16);

class CTimeStamp {
 public:
  CTimeStamp() = default;
  explicit CTimeStamp(std::int32_t time) : time_(time) {}

  void Set(std::int32_t time) { time_ = time; }
  std::int32_t Get() const { return time_; }
  // The local time of that day and hour, minutes and seconds 0 (out-of-range values normalise).
  void SetDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour);
  void SetDateTime(int year, int month, int day, int hour, int minute, int second, int isDst);
  void SetNow();
  bool IsPast() const;
  bool IsBefore(std::int32_t time) const { return static_cast<std::int64_t>(time_) - time < 0; }
  void AddTime(int days, int hours, int minutes);

  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  void GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& hour) const;
  // Clears the record; a negative time is first set to 0 (in the object).
  void GetDateRecord(DateRecord& record);

  // The current time in seconds; tests may fix it (null restores the system clock).
  static std::int32_t Now();
  static void SetNowForTest(const std::int32_t* fixedNow);

 private:
  std::int32_t time_ = 0;
};
