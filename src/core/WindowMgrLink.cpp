#include "core/WindowMgrLink.h"

namespace {
IWindowMgrLink* g_windowMgrLink = nullptr;
}

std::int64_t IWindowMgrLink::SendMsg(int, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void IWindowMgrLink::AddChatLine(const char*, std::uint32_t, int) {}
int IWindowMgrLink::RunModalMessageBox(const char*, int, const char*) {
  return kIdOk;
}
void IWindowMgrLink::SetPendingChatText(const char*) {}
void IWindowMgrLink::RefreshItemWindows() {}
void IWindowMgrLink::RefreshDataWindows() {}
void IWindowMgrLink::RefreshGuildWindows() {}
void IWindowMgrLink::RefreshAllWindows() {}
void IWindowMgrLink::DrawBitmap(const char*, int, int) {}
void IWindowMgrLink::RecenterWallpaper() {}
void IWindowMgrLink::RenderWindows() {}

bool IWindowMgrLink::IsWindowOpen(int) {
  return false;
}
std::int64_t IWindowMgrLink::SendToWindow(int, int, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void IWindowMgrLink::RedrawWindow(int) {}
int IWindowMgrLink::DisplayMode() {
  return 0;
}

void IWindowMgrLink::ShowLoadingPercent(int) {}
void IWindowMgrLink::ReapplyBasicInfoLayout() {}
bool IWindowMgrLink::SeekPartyListMatches(const PartyBookingEntry&) {
  return false;
}
void IWindowMgrLink::SeekPartyListNewRecruitment() {}

bool IWindowMgrLink::RunErrorBox(const char*, const char*) {
  return false;
}
std::string IWindowMgrLink::DrawnTexts() {
  return std::string();
}
void* IWindowMgrLink::BalloonCreate() {
  return nullptr;
}
void IWindowMgrLink::BalloonBringToTop(void*) {}
void IWindowMgrLink::BalloonSet(void*, const char*, std::uint32_t, std::uint8_t) {}
void IWindowMgrLink::BalloonSize(void*, int& width, int& height) {
  width = height = 0;
}
void IWindowMgrLink::BalloonMove(void*, int, int) {}
void IWindowMgrLink::BalloonPostDestroy(void*) {}

IWindowMgrLink& WindowMgrLink() {
  static IWindowMgrLink none;
  return g_windowMgrLink ? *g_windowMgrLink : none;
}

void SetWindowMgrLink(IWindowMgrLink* link) {
  g_windowMgrLink = link;
}
