#include "state/StateWindowLink.h"

namespace {
IStateWindowLink* g_link = nullptr;
}

void IStateWindowLink::RefreshItemWindows() {}
void IStateWindowLink::RefreshDataWindows() {}
void IStateWindowLink::RefreshGuildWindows() {}
bool IStateWindowLink::SendToWindow(int, int) {
  return false;
}
bool IStateWindowLink::WindowExists(int) {
  return false;
}
void IStateWindowLink::RedrawWindow(int) {}
void IStateWindowLink::AddChatLine(const char*, std::uint32_t) {}
void IStateWindowLink::AddChatLineOfKind(const char* text, std::uint32_t colour, int) {
  AddChatLine(text, colour);
}
int IStateWindowLink::RunModalMessageBox(const char*, int, const char*) {
  return kIdOk;
}
void IStateWindowLink::SetPendingChatText(const char*) {}
void IStateWindowLink::ReapplyBasicInfoLayout() {}
bool IStateWindowLink::SeekPartyListMatches(const PartyBookingEntry&) {
  return false;
}
void IStateWindowLink::SeekPartyListNewRecruitment() {}

IStateWindowLink& StateWindowLink() {
  static IStateWindowLink defaults;
  return g_link ? *g_link : defaults;
}

void SetStateWindowLink(IStateWindowLink* link) {
  g_link = link;
}
