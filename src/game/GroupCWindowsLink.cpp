#include "game/GroupCWindowsLink.h"

namespace {

IGroupCWindowsLink g_noGroupCWindows;
IGroupCWindowsLink* g_groupCWindows = &g_noGroupCWindows;

}  // namespace

void IGroupCWindowsLink::SetStorageTitle(const std::string&) {}

IGroupCWindowsLink& GroupCWindowsLink() {
  return *g_groupCWindows;
}

void SetGroupCWindowsLink(IGroupCWindowsLink* link) {
  g_groupCWindows = link ? link : &g_noGroupCWindows;
}
