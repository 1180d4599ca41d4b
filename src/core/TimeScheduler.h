#pragma once
// Timed jobs in whole seconds of wall-clock time (the wall-clock port, so tests fake it). The game
// mode ticks the scheduler once per frame; schedules are run when due and deleted at the first tick
// that finds them inactive.
#include <cstdint>
#include <list>

#include "res/Singleton.h"

// One timed job. Repeat modes: 0 runs once, 1 at a fixed interval, 2 at a random interval of 30 to
// 330 seconds.
class CSchedule {
 public:
  enum RepeatMode : std::int32_t { kOnce = 0, kFixed = 1, kRandom = 2 };

  CSchedule(std::int32_t creationTime, std::int32_t interval, std::int32_t repeatMode, std::int32_t id,
            std::int32_t kind);
  virtual ~CSchedule();
  CSchedule(const CSchedule&) = delete;
  CSchedule& operator=(const CSchedule&) = delete;

  virtual void Process(std::int32_t now);

  // Due when the interval is above 0 and more than `interval` seconds have passed since the last run.
  bool IsDue(std::int32_t now) const;
  void Finish() { active_ = false; }
  void SetInterval(std::int32_t seconds) { interval_ = seconds; }
  void SetLastRunTime(std::int32_t time) { lastRunTime_ = time; }
  void SetHeld(bool held) { held_ = held; }

  std::int32_t GetId() const { return id_; }
  std::int32_t GetKind() const { return kind_; }
  std::int32_t GetInterval() const { return interval_; }
  std::int32_t GetLastRunTime() const { return lastRunTime_; }
  std::int32_t GetRepeatMode() const { return repeatMode_; }
  bool IsActive() const { return active_; }
  bool IsHeld() const { return held_; }

 protected:
  std::int32_t id_;
  std::int32_t lastRunTime_;
  std::int32_t interval_;
  std::int32_t repeatMode_;
  bool active_ = true;
  bool held_ = false;
  std::int32_t kind_;
};

// Hands out schedule ids: 1, 2, 3, ... across every kind of schedule.
class CSchedulerIDAlocator {
 public:
  virtual ~CSchedulerIDAlocator() = default;
  std::int32_t Next() { return ++last_; }
  void Reset() { last_ = 0; }  // tests

 private:
  std::int32_t last_ = 0;
};
CSchedulerIDAlocator& SchedulerIdAllocator();

class CTimeScheduler : public TSingleton<CTimeScheduler> {
 public:
  virtual ~CTimeScheduler();

  // Takes ownership; the schedule's last run time becomes now. Null gives null.
  CSchedule* AddSchedule(CSchedule* schedule);
  // A plain schedule created now with the next id and kind 0.
  CSchedule* AddNewSchedule(std::int32_t interval, std::int32_t repeatMode);
  void Tick();
  void RemoveAll();
  CSchedule* FindSchedule(std::int32_t id) const;
  bool HasScheduleOfKind(std::int32_t kind) const;
  bool IsInitialised() const { return initialised_; }
  bool IsPaused() const { return paused_; }
  std::size_t Count() const { return schedules_.size(); }

 private:
  CTimeScheduler();
  friend class TSingleton<CTimeScheduler>;
  bool InstanceReady() const { return initialised_; }
  std::list<CSchedule*> schedules_;
  bool initialised_ = false;
  bool paused_ = false;
};

// The current wall-clock time in whole seconds.
std::int32_t ScheduleNow();
