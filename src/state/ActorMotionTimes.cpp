#include "state/ActorMotionTimes.h"

#include <map>

namespace {

std::map<std::uint32_t, std::int32_t>& Times() {
  static std::map<std::uint32_t, std::int32_t> times;
  return times;
}

}  // namespace

std::int32_t GetActorMotionTime(std::uint32_t actorId) {
  const auto it = Times().find(actorId);
  return it == Times().end() ? -1 : it->second;
}

void SetActorMotionTime(std::uint32_t actorId, std::int32_t ms) {
  Times()[actorId] = ms;
}

void ClearActorMotionTimes() {
  Times().clear();
}
