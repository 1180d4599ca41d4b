#include "effect/GroupBWindowsLink.h"

namespace {

IGroupBWindowsLink g_noGroupBWindows;
IGroupBWindowsLink* g_groupBWindows = &g_noGroupBWindows;

}  // namespace

void IGroupBWindowsLink::SetCooldown(std::int32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void IGroupBWindowsLink::RemoveCooldown(std::int32_t) {}
void IGroupBWindowsLink::DrawStatusCooldown(std::int32_t, int, int) {}
void IGroupBWindowsLink::FlushStatusCooldowns() {}
void IGroupBWindowsLink::CopyBookingFrom() {}

IGroupBWindowsLink& GroupBWindowsLink() {
  return *g_groupBWindows;
}

void SetGroupBWindowsLink(IGroupBWindowsLink* link) {
  g_groupBWindows = link ? link : &g_noGroupBWindows;
}
