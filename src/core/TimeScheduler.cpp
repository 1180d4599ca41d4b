#include "core/TimeScheduler.h"

#include <cstdlib>
#include <new>

#include "platform/api/LocalTime.h"

CSchedulerIDAlocator& SchedulerIdAllocator() {
  static CSchedulerIDAlocator allocator;
  return allocator;
}

std::int32_t ScheduleNow() {
  return plat::WallTime32();
}

CSchedule::CSchedule(std::int32_t creationTime, std::int32_t interval, std::int32_t repeatMode,
                     std::int32_t id, std::int32_t kind)
    : id_(id), lastRunTime_(creationTime), interval_(interval), repeatMode_(repeatMode), kind_(kind) {}

CSchedule::~CSchedule() = default;

bool CSchedule::IsDue(std::int32_t now) const {
  return interval_ > 0 && static_cast<std::int64_t>(lastRunTime_) + interval_ < now;
}

void CSchedule::Process(std::int32_t now) {
  if (repeatMode_ == kOnce) {
    active_ = false;
    return;
  }
  if (repeatMode_ == kRandom) {
    // The random source is taken in 15 bits, whatever the C library's RAND_MAX, so that the interval
    // stays within 30 to 330 seconds.
    interval_ = static_cast<std::int32_t>((std::rand() & 0x7FFF) / 32767.0 * 300 + 30);
  }
  lastRunTime_ = now;
}

CTimeScheduler::CTimeScheduler() : initialised_(true) {}

CTimeScheduler::~CTimeScheduler() {
  RemoveAll();
}

CSchedule* CTimeScheduler::AddSchedule(CSchedule* schedule) {
  if (!schedule) return nullptr;
  schedule->SetLastRunTime(ScheduleNow());
  schedules_.push_back(schedule);
  return schedule;
}

CSchedule* CTimeScheduler::AddNewSchedule(std::int32_t interval, std::int32_t repeatMode) {
  CSchedule* s =
      new (std::nothrow) CSchedule(ScheduleNow(), interval, repeatMode, SchedulerIdAllocator().Next(), 0);
  if (!s) return nullptr;
  schedules_.push_back(s);
  return s;
}

void CTimeScheduler::Tick() {
  if (paused_) return;
  for (auto it = schedules_.begin(); it != schedules_.end();) {
    auto next = std::next(it);
    CSchedule* s = *it;
    if (s) {
      if (s->IsActive()) {
        std::int32_t now = ScheduleNow();
        if (!s->IsHeld() && s->IsDue(now)) s->Process(now);
      } else {
        schedules_.erase(it);
        delete s;
      }
    }
    it = next;
  }
}

void CTimeScheduler::RemoveAll() {
  for (CSchedule* s : schedules_) delete s;
  schedules_.clear();
  paused_ = false;
}

CSchedule* CTimeScheduler::FindSchedule(std::int32_t id) const {
  for (CSchedule* s : schedules_)
    if (s && s->GetId() == id) return s;
  return nullptr;
}

bool CTimeScheduler::HasScheduleOfKind(std::int32_t kind) const {
  for (CSchedule* s : schedules_)
    if (s && s->GetKind() == kind) return true;
  return false;
}
