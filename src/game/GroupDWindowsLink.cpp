#include "game/GroupDWindowsLink.h"

namespace {

IGroupDWindowsLink g_noGroupDWindows;
IGroupDWindowsLink* g_groupDWindows = &g_noGroupDWindows;

}  // namespace

void IGroupDWindowsLink::ClearEntryQueue() {}
void IGroupDWindowsLink::OnEntryQueuePacket(std::uint16_t, const std::uint8_t*, int) {}
void IGroupDWindowsLink::RebuildMailInbox() {}
void IGroupDWindowsLink::UpdateMailInbox() {}
void IGroupDWindowsLink::OpenMailContents() {}
void IGroupDWindowsLink::EndMailItemsRequest() {}
void IGroupDWindowsLink::EndMailMoneyRequest() {}
void IGroupDWindowsLink::UpdateMailContentsButtons() {}
void IGroupDWindowsLink::SetMailRecipient(const std::string&) {}
void IGroupDWindowsLink::ShowMailRecipient(const std::string&, const std::string&, const std::string&) {}

IGroupDWindowsLink& GroupDWindowsLink() {
  return *g_groupDWindows;
}

void SetGroupDWindowsLink(IGroupDWindowsLink* link) {
  g_groupDWindows = link ? link : &g_noGroupDWindows;
}
