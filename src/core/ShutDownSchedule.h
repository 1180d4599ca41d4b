#pragma once
// The two play-time-limit schedules: CShutDownSchedule announces in the chat the last half hour before
// midnight; CPartialShutDownSchedule announces the remaining time and then the end of a limit that
// ends at a given time. Notices come from the message table and go to the chat through the notice
// sink, which also tells whether the game mode is the current mode.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/TimeScheduler.h"
#include "res/TimeStamp.h"

constexpr int kNoticeCount = 6;
extern const std::int32_t kShutDownNoticeThresholds[kNoticeCount];  // seconds before the limit
constexpr std::uint32_t kShutDownNoticeColour = 0xFFFF;
constexpr int kMsgYouthShutDownNotice = 2020;
constexpr int kMsgShutDownEndNotice = 2348;
constexpr int kMsgShutDownRemainingNotice = 2349;

struct ScheduleNoticeSink {
  std::function<bool()> isGameModeCurrent;  // unset: the mode controller's game mode
  std::function<void(const std::string& text, std::uint32_t colour)>
      addChatLine;  // unset: the window manager
};
// The sink in use; tests and the game mode set it.
ScheduleNoticeSink& NoticeSink();

class CShutDownSchedule : public CSchedule {
 public:
  CShutDownSchedule(std::int32_t creationTime, std::int32_t interval, std::int32_t repeatMode);
  void Setup(std::int32_t now);
  bool IsBeforeSix() const;
  void Process(std::int32_t now) override;

  std::int32_t Remaining() const { return remaining_; }
  std::int32_t NoticesShown() const { return noticesShown_; }
  std::int32_t NextMidnight() const { return nextMidnight_.Get(); }

 private:
  std::unique_ptr<CTimeStamp> reference_;  // the time given to Setup
  CTimeStamp nextMidnight_;
  std::int32_t remaining_ = 0;
  std::int32_t noticesShown_ = 0;
};

class CPartialShutDownSchedule : public CSchedule {
 public:
  CPartialShutDownSchedule(std::int32_t creationTime, std::int32_t interval, std::int32_t repeatMode);
  void SetPeriod(std::int32_t end, std::int32_t start);
  bool IsEmptyPeriod() const;
  void Process(std::int32_t now) override;

  std::int32_t Remaining() const { return remaining_; }
  std::int32_t NoticesShown() const { return noticesShown_; }

 private:
  std::unique_ptr<CTimeStamp> start_;
  std::unique_ptr<CTimeStamp> end_;
  std::int32_t remaining_ = 0;
  std::int32_t noticesShown_ = 0;
};
