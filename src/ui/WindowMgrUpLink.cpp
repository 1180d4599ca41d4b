#include "ui/WindowMgrUpLink.h"

namespace {
IWindowMgrUpLink* g_link = nullptr;
}

bool IWindowMgrUpLink::GetScriptWindowInfo(int, int&, int&, int&, int&) {
  return false;
}
bool IWindowMgrUpLink::IsFriend(const char*) {
  return false;
}
void IWindowMgrUpLink::PartyBookingWindowChanged(bool) {}
int IWindowMgrUpLink::GetBehaviorOfHotKey(int, int) {
  return -1;
}
int IWindowMgrUpLink::GetHotKeyListSize(int) {
  return 0;
}
int IWindowMgrUpLink::GetHotKeyCode(int, int) {
  return 0;
}
bool IWindowMgrUpLink::ShortcutSlotHoldsSkill(int) {
  return false;
}
std::string IWindowMgrUpLink::GetChatShortcutText(int) {
  return std::string();
}
bool IWindowMgrUpLink::IsEmotionText(const char*) {
  return false;
}
int IWindowMgrUpLink::ParseChatCommand(const char*, std::string*) {
  return -1;
}
std::string IWindowMgrUpLink::GetShortcutName(int) {
  return std::string();
}
void IWindowMgrUpLink::SetShortcutName(int, const std::string&) {}
int IWindowMgrUpLink::GetShortcutUseLevel(int) {
  return 0;
}
void IWindowMgrUpLink::SetShortcutUseLevel(int, int) {}

IWindowMgrUpLink& WindowMgrUpLink() {
  static IWindowMgrUpLink none;
  return g_link ? *g_link : none;
}

void SetWindowMgrUpLink(IWindowMgrUpLink* link) {
  g_link = link;
}
