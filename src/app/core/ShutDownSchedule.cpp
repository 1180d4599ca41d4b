#include "app/core/ShutDownSchedule.h"

#include <climits>

#include "app/core/ModeController.h"
#include "app/core/WindowMgrLink.h"
#include "platform/api/LocalTime.h"
#include "app/core/MsgStringTable.h"
#include "app/core/TextTemplate.h"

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
    WindowMgrLink().SendMsg(kWndMsgChatLine, reinterpret_cast<std::intptr_t>(text.c_str()), kShutDownNoticeColour, 0,
                            0);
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
  reference_ = now;
  hasReference_ = true;
  plat::LocalDateTime local;
  if (!plat::ToLocal(now, local) || local.hour < 6) return;
  std::int64_t midnight = plat::FromLocal(local.year, local.month, local.day + 1, 0, 0, 0);
  if (midnight < 0) return;
  nextMidnight_ = Seconds(midnight, 0);
  remaining_ = Seconds(midnight, now);
  ChooseNextNotice(*this, remaining_, noticesShown_, true);
}

bool CShutDownSchedule::IsBeforeSix() const {
  plat::LocalDateTime local;
  return hasReference_ && plat::ToLocal(reference_, local) && local.hour < 6;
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
  start_ = start;
  end_ = end;
  hasPeriod_ = true;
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
  return !hasPeriod_ || Seconds(end_, start_) <= 0;
}

void CPartialShutDownSchedule::Process(std::int32_t now) {
  CSchedule::Process(now);
  remaining_ = Seconds(end_, now);
  if (remaining_ >= 3600) {
    ShowNotice(FormatDataTemplate(GetMessageText(kMsgShutDownRemainingNotice), "dd",
                                  {remaining_ / 3600, (remaining_ % 3600) / 60}));
    return;
  }
  if (noticesShown_ > 5) {
    Finish();
    return;
  }
  if (!GameModeCurrent()) return;
  plat::LocalDateTime e;
  plat::ToLocal(end_, e);
  ShowNotice(FormatDataTemplate(GetMessageText(kMsgShutDownEndNotice), "dddddd",
                                {e.year, e.month, e.day, e.hour, e.minute, e.second}));
  ++noticesShown_;
  ChooseNextNotice(*this, remaining_, noticesShown_, false);
}
