#include "state/GroupDWindowsLink.h"

namespace {

IGroupDWindowsLink g_noGroupDWindows;
IGroupDWindowsLink* g_groupDWindows = &g_noGroupDWindows;

}  // namespace

void IGroupDWindowsLink::ClearEntryQueue() {}
void IGroupDWindowsLink::OnEntryQueuePacket(std::uint16_t, const std::uint8_t*, int) {}
bool IGroupDWindowsLink::GetCurrentEntryId(std::int32_t&) {
  return false;
}
bool IGroupDWindowsLink::SelectEntryById(std::int32_t) {
  return false;
}
std::uint8_t IGroupDWindowsLink::GetQueuedFlag() {
  return 0;
}
void IGroupDWindowsLink::SetQueuedFlag(std::uint8_t) {}
std::string IGroupDWindowsLink::GetQueueName() {
  return std::string();
}
std::string IGroupDWindowsLink::GetReadyName() {
  return std::string();
}
void IGroupDWindowsLink::SetQueueName(const std::string&) {}
void IGroupDWindowsLink::SetReadyName(const std::string&) {}
bool IGroupDWindowsLink::GetEntryWindowLine(std::int32_t&) {
  return false;
}
bool IGroupDWindowsLink::ChooseEntryWindowLine(std::int32_t) {
  return false;
}
bool IGroupDWindowsLink::GetStandByInfo(std::int32_t&, std::int32_t&, std::string&) {
  return false;
}
bool IGroupDWindowsLink::SetStandByInfo(const std::string&, std::int32_t, std::int32_t) {
  return false;
}
void IGroupDWindowsLink::OpenMemorialDungeonWindow() {}
void IGroupDWindowsLink::RebuildMailInbox() {}
void IGroupDWindowsLink::NextMailInboxPage() {}
void IGroupDWindowsLink::UpdateMailInbox() {}
void IGroupDWindowsLink::OpenMailContents() {}
void IGroupDWindowsLink::EndMailItemsRequest() {}
void IGroupDWindowsLink::EndMailMoneyRequest() {}
void IGroupDWindowsLink::MailAttachmentReceived(std::uint8_t) {}
void IGroupDWindowsLink::SetMailRecipient(const std::string&) {}
void IGroupDWindowsLink::ShowMailRecipient(std::uint32_t, const std::string&, const std::string&,
                                           const std::string&, const std::string&) {}

IGroupDWindowsLink& GroupDWindowsLink() {
  return *g_groupDWindows;
}

void SetGroupDWindowsLink(IGroupDWindowsLink* link) {
  g_groupDWindows = link ? link : &g_noGroupDWindows;
}
