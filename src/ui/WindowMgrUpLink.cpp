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

IWindowMgrUpLink& WindowMgrUpLink() {
  static IWindowMgrUpLink none;
  return g_link ? *g_link : none;
}

void SetWindowMgrUpLink(IWindowMgrUpLink* link) {
  g_link = link;
}
