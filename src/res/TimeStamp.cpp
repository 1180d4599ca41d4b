#include "res/TimeStamp.h"

#include <atomic>
#include <cstring>
#include <ctime>

namespace {

std::atomic<bool> g_fixed{false};
std::atomic<std::int32_t> g_fixedNow{0};

std::tm Local(std::int32_t t) {
  std::time_t tt = t;
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

std::int32_t FromLocal(std::tm& tm) {
  return static_cast<std::int32_t>(std::mktime(&tm));
}

}  // namespace

std::int32_t CTimeStamp::Now() {
  if (g_fixed) return g_fixedNow;
  return static_cast<std::int32_t>(std::time(nullptr));
}

void CTimeStamp::SetNowForTest(const std::int32_t* fixedNow) {
  if (fixedNow) g_fixedNow = *fixedNow;
  g_fixed = fixedNow != nullptr;
}

void CTimeStamp::SetDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour) {
  SetDateTime(year, month, day, hour, 0, 0, -1);
}

void CTimeStamp::SetDateTime(int year, int month, int day, int hour, int minute, int second, int isDst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = isDst;  // -1: the C library decides
  time_ = FromLocal(tm);
}

void CTimeStamp::SetNow() {
  time_ = Now();
}

bool CTimeStamp::IsPast() const {
  return static_cast<std::int64_t>(time_) - Now() < 0;
}

void CTimeStamp::AddTime(int days, int hours, int minutes) {
  std::tm tm = Local(time_);
  tm.tm_mday += days;
  tm.tm_hour += hours;
  tm.tm_min += minutes;
  tm.tm_isdst = -1;
  time_ = FromLocal(tm);
}

int CTimeStamp::GetYear() const {
  return Local(time_).tm_year + 1900;
}
int CTimeStamp::GetMonth() const {
  return Local(time_).tm_mon + 1;
}
int CTimeStamp::GetDay() const {
  return Local(time_).tm_mday;
}
int CTimeStamp::GetHour() const {
  return Local(time_).tm_hour;
}
int CTimeStamp::GetMinute() const {
  return Local(time_).tm_min;
}
int CTimeStamp::GetSecond() const {
  return Local(time_).tm_sec;
}

void CTimeStamp::GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
                         std::uint16_t& hour) const {
  std::tm tm = Local(time_);
  year = static_cast<std::uint16_t>(tm.tm_year + 1900);
  month = static_cast<std::uint16_t>(tm.tm_mon + 1);
  day = static_cast<std::uint16_t>(tm.tm_mday);
  hour = static_cast<std::uint16_t>(tm.tm_hour);
}

void CTimeStamp::GetDateRecord(DateRecord& record) {
  std::memset(&record, 0, sizeof record);
  if (time_ < 0) time_ = 0;
  std::tm tm = Local(time_);
  record.year = static_cast<std::uint16_t>(tm.tm_year + 1900);
  record.month = static_cast<std::uint16_t>(tm.tm_mon + 1);
  record.day = static_cast<std::uint16_t>(tm.tm_mday);
  record.hour = static_cast<std::uint16_t>(tm.tm_hour);
  record.minute = static_cast<std::uint16_t>(tm.tm_min);
  record.second = static_cast<std::uint16_t>(tm.tm_sec);
}
