#include "core/WindowMgrLink.h"

namespace {
IWindowMgrLink* g_link = nullptr;
}

std::int64_t IWindowMgrLink::SendMsg(int, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
  return 0;
}
void IWindowMgrLink::DrawBitmap(const char*, int, int) {}
void IWindowMgrLink::RefreshAllWindows() {}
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
