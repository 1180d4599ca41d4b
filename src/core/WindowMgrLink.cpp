#include "core/WindowMgrLink.h"

namespace {
IWindowMgrLink* g_link = nullptr;
}

std::int64_t IWindowMgrLink::SendMsg(int, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void IWindowMgrLink::AddChatLine(const char*, std::uint32_t, int) {}
int IWindowMgrLink::RunModalMessageBox(const char*, int, const char*) {
  return kIdOk;
}
bool IWindowMgrLink::IsModalBoxOpen() {
  return false;
}
void IWindowMgrLink::SetPendingChatText(const char*) {}
void IWindowMgrLink::RefreshItemWindows() {}
void IWindowMgrLink::RefreshDataWindows() {}
void IWindowMgrLink::RefreshGuildWindows() {}
void IWindowMgrLink::RefreshAllWindows() {}
void IWindowMgrLink::DestroyAllWindows() {}
void IWindowMgrLink::DrawBitmap(const char*, int, int) {}
void IWindowMgrLink::SetWallpaper(const std::string&) {}
void IWindowMgrLink::RecenterWallpaper() {}
void IWindowMgrLink::RenderWindows() {}
void IWindowMgrLink::LoadShortcutItems() {}
void IWindowMgrLink::LoadSkillUseLevels() {}

bool IWindowMgrLink::MakeWindow(int) {
  return false;
}
void IWindowMgrLink::DeleteWindow(int) {}
bool IWindowMgrLink::IsWindowOpen(int) {
  return false;
}
std::int64_t IWindowMgrLink::SendToWindow(int, int, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void IWindowMgrLink::RedrawWindow(int) {}
void IWindowMgrLink::MoveWindow(int, int, int) {}
bool IWindowMgrLink::GetWindowSize(int, int&, int&) {
  return false;
}
void IWindowMgrLink::AddListLine(int, const std::string&, const std::string&) {}

void IWindowMgrLink::SetWaitMessage(const std::string&) {}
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
  return g_link ? *g_link : none;
}

void SetWindowMgrLink(IWindowMgrLink* link) {
  g_link = link;
}
