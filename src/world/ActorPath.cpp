#include "world/ActorPath.h"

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
  if (time < steps[0].time) {
    next(1);
    return 0;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (steps[i].time <= time && time < steps[i + 1].time) {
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
  if (time < steps[0].time) {
    x = static_cast<float>(steps[0].x);
    y = static_cast<float>(steps[0].y);
    direction = steps[1].direction;
    return 0;
  }
  int i = segmentCache < 0 ? 0 : segmentCache;
  for (; i <= n - 2; ++i)
    if (steps[i].time <= time && time < steps[i + 1].time) break;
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
  const std::uint32_t span = to.time - from.time;
  const float f = static_cast<float>(time - from.time) / static_cast<float>(span);
  x = x0 + (static_cast<float>(to.x) - x0) * f;
  y = y0 + (static_cast<float>(to.y) - y0) * f;
  direction = time < from.time + span / 2 ? from.direction : to.direction;
  segmentCache = i;
  return i;
}

std::uint32_t CActorPath::GetLastStepTime() const {
  return steps.empty() ? 0 : steps.back().time;
}
