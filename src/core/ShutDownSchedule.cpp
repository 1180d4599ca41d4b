#include "core/ShutDownSchedule.h"

#include <climits>

#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/TextTemplate.h"
#include "core/WindowMgrLink.h"

const std::int32_t kShutDownNoticeThresholds[kNoticeCount] = {1800, 900, 600, 300, 180, 60};

namespace {

constexpr std::size_t kNoticeMax = 255;

ScheduleNoticeSink g_sink;

// Without a sink of its own the mode controller answers.
bool GameModeCurrent() {
  return g_sink.isGameModeCurrent ? g_sink.isGameModeCurrent() : g_modeController.GetGameMode() != nullptr;
}

void ShowNotice(std::string text) {
  if (text.size() > kNoticeMax) text.resize(kNoticeMax);
  if (g_sink.addChatLine) {
    g_sink.addChatLine(text, kShutDownNoticeColour);
  } else {
    WindowMgrLink().SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text.c_str()),
                            kShutDownNoticeColour, 0, 0);
  }
}

std::int32_t Seconds(std::int64_t later, std::int64_t earlier) {
  std::int64_t d = later - earlier;
  if (d > INT32_MAX) return INT32_MAX;
  if (d < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(d);
}

// Sets the interval to the time left before the next threshold still ahead; `zeroQualifies` allows a
// threshold that is reached right now.
void ChooseNextNotice(CSchedule& s, std::int32_t remaining, std::int32_t& shown, bool zeroQualifies) {
  while (shown < kNoticeCount) {
    std::int32_t d = Seconds(remaining, kShutDownNoticeThresholds[shown]);
    if (d > 0 || (zeroQualifies && d == 0)) {
      s.SetInterval(d);
      return;
    }
    ++shown;
  }
}

}  // namespace

ScheduleNoticeSink& NoticeSink() {
  return g_sink;
}

CShutDownSchedule::CShutDownSchedule(std::int32_t creationTime, std::int32_t interval,
                                     std::int32_t repeatMode)
    : CSchedule(creationTime, interval, repeatMode, SchedulerIdAllocator().Next(), 0) {}

void CShutDownSchedule::Setup(std::int32_t now) {
  reference_ = std::make_unique<CTimeStamp>(now);
  if (reference_->GetHour() < 6) return;
  std::uint16_t year = 0, month = 0, day = 0, hour = 0;
  reference_->GetDate(year, month, day, hour);
  nextMidnight_.SetDate(year, month, static_cast<std::uint16_t>(day + 1),
                        0);  // past the month's end rolls on
  if (nextMidnight_.Get() < 0) return;
  remaining_ = Seconds(nextMidnight_.Get(), now);
  ChooseNextNotice(*this, remaining_, noticesShown_, true);
}

bool CShutDownSchedule::IsBeforeSix() const {
  return reference_ && reference_->GetHour() < 6;
}

void CShutDownSchedule::Process(std::int32_t) {
  if (noticesShown_ > 5) {
    Finish();
    return;
  }
  if (!GameModeCurrent()) return;
  ShowNotice(FormatDataTemplate(GetMessageText(kMsgYouthShutDownNotice), "", {}));
  ++noticesShown_;
  ChooseNextNotice(*this, remaining_, noticesShown_, true);
}

CPartialShutDownSchedule::CPartialShutDownSchedule(std::int32_t creationTime, std::int32_t interval,
                                                   std::int32_t repeatMode)
    : CSchedule(creationTime, interval, repeatMode, SchedulerIdAllocator().Next(), 0) {}

void CPartialShutDownSchedule::SetPeriod(std::int32_t end, std::int32_t start) {
  start_ = std::make_unique<CTimeStamp>(start);
  end_ = std::make_unique<CTimeStamp>(end);
  std::int32_t period = Seconds(end, start);
  if (period <= 0) return;
  remaining_ = period;
  if (remaining_ < 3600) {
    ChooseNextNotice(*this, remaining_, noticesShown_, false);
  } else if (remaining_ < 7200) {
    SetInterval(remaining_ - 3000);
  }
}

bool CPartialShutDownSchedule::IsEmptyPeriod() const {
  return !start_ || !end_ || Seconds(end_->Get(), start_->Get()) <= 0;
}

void CPartialShutDownSchedule::Process(std::int32_t now) {
  CSchedule::Process(now);
  remaining_ = end_ ? Seconds(end_->Get(), now) : 0;
  if (remaining_ >= 3600) {
    ShowNotice(FormatDataTemplate(GetMessageText(kMsgShutDownRemainingNotice), "dd",
                                  {remaining_ / 3600, (remaining_ % 3600) / 60}));
    return;
  }
  if (noticesShown_ > 5) {
    Finish();
    return;
  }
  if (!GameModeCurrent() || !end_) return;
  const CTimeStamp& e = *end_;
  ShowNotice(
      FormatDataTemplate(GetMessageText(kMsgShutDownEndNotice), "dddddd",
                         {e.GetYear(), e.GetMonth(), e.GetDay(), e.GetHour(), e.GetMinute(), e.GetSecond()}));
  ++noticesShown_;
  ChooseNextNotice(*this, remaining_, noticesShown_, false);
}
