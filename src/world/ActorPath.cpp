#include "world/ActorPath.h"

namespace {

// Where a time lies along a path: its distance from the start step's time read as signed, so that a
// path across the wrap of the server's millisecond counter compares as it would anywhere else.
std::int32_t Along(std::uint32_t time, std::uint32_t start) {
  return static_cast<std::int32_t>(time - start);
}

}  // namespace

int CActorPath::GetStepAtTime(std::uint32_t time, std::uint32_t& nextTime, float& nextX, float& nextY) const {
  const std::size_t n = steps.size();
  if (n == 0) return -1;
  auto next = [&](std::size_t i) {
    nextTime = steps[i].time;
    nextX = static_cast<float>(steps[i].x);
    nextY = static_cast<float>(steps[i].y);
  };
  // A path cut to its start step, or one without times, has nothing to walk: its next step is its
  // last, where a walker following it stops.
  if (n < 2 || steps[0].time == 0) {
    next(n - 1);
    return -1;
  }
  const std::uint32_t start = steps[0].time;
  const std::int32_t t = Along(time, start);
  if (t < 0) {
    next(1);
    return 0;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (Along(steps[i].time, start) <= t && t < Along(steps[i + 1].time, start)) {
      next(i + 1);
      return static_cast<int>(i);
    }
  }
  next(n - 1);
  return -1;
}

int CActorPath::GetPositionAtTime(std::uint32_t time, float& x, float& y, int& direction) {
  const int n = static_cast<int>(steps.size());
  if (n < 2) return -1;
  const std::uint32_t start = steps[0].time;
  const std::int32_t t = Along(time, start);
  if (t < 0) {
    x = static_cast<float>(steps[0].x);
    y = static_cast<float>(steps[0].y);
    direction = steps[1].direction;
    return 0;
  }
  int i = segmentCache < 0 ? 0 : segmentCache;
  for (; i <= n - 2; ++i)
    if (Along(steps[static_cast<std::size_t>(i)].time, start) <= t &&
        t < Along(steps[static_cast<std::size_t>(i + 1)].time, start))
      break;
  if (i > n - 2) {
    const PathStep& last = steps[static_cast<std::size_t>(n - 1)];
    x = static_cast<float>(last.x);
    y = static_cast<float>(last.y);
    direction = last.direction;
    return -1;
  }
  const PathStep& from = steps[static_cast<std::size_t>(i)];
  const PathStep& to = steps[static_cast<std::size_t>(i + 1)];
  const float x0 = i == 0 ? startX : static_cast<float>(from.x);
  const float y0 = i == 0 ? startY : static_cast<float>(from.y);
  // Within the segment the time is at or after its start and before its end: the unsigned differences
  // are the elapsed and whole spans, across a wrap too.
  const std::uint32_t span = to.time - from.time;
  const std::uint32_t in = time - from.time;
  const float f = static_cast<float>(in) / static_cast<float>(span);
  x = x0 + (static_cast<float>(to.x) - x0) * f;
  y = y0 + (static_cast<float>(to.y) - y0) * f;
  direction = in < span / 2 ? from.direction : to.direction;
  segmentCache = i;
  return i;
}

std::uint32_t CActorPath::GetLastStepTime() const {
  return steps.empty() ? 0 : steps.back().time;
}
