#include "login/LoginWindowLink.h"

int ILoginWindowLink::RunModalMessageBox(const std::string&, int, const std::string&) {
  return kIdOk;
}
bool ILoginWindowLink::MakeWindow(int) {
  return false;
}
bool ILoginWindowLink::IsWindowOpen(int) {
  return false;
}
void ILoginWindowLink::DeleteWindow(int) {}
std::int64_t ILoginWindowLink::SendToWindow(int, int, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void ILoginWindowLink::AddListLine(int, const std::string&, const std::string&) {}
void ILoginWindowLink::MoveWindow(int, int, int) {}
bool ILoginWindowLink::GetWindowSize(int, int&, int&) {
  return false;
}
void ILoginWindowLink::SetWaitMessage(const std::string&) {}
void ILoginWindowLink::LoadShortcutItems() {}
void ILoginWindowLink::LoadSkillUseLevels() {}
void ILoginWindowLink::SetInterfaceLanguage(bool, int, const std::string&) {}
void ILoginWindowLink::DestroyAllWindows() {}
bool ILoginWindowLink::IsModalBoxOpen() {
  return false;
}
void ILoginWindowLink::SetWallpaper(const std::string&) {}
void ILoginWindowLink::RefreshAllWindows() {}

namespace {
ILoginWindowLink g_noWindows;
ILoginWindowLink* g_link = nullptr;
}  // namespace

ILoginWindowLink& LoginWindowLink() {
  return g_link ? *g_link : g_noWindows;
}

void SetLoginWindowLink(ILoginWindowLink* link) {
  g_link = link;
}
