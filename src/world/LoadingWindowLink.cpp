#include "world/LoadingWindowLink.h"

namespace {
ILoadingWindowLink* g_link = nullptr;
}

void ILoadingWindowLink::ShowPercent(int) {}
void ILoadingWindowLink::RecenterWallpaper() {}
void ILoadingWindowLink::RenderWindows() {}

ILoadingWindowLink& LoadingWindowLink() {
  static ILoadingWindowLink none;
  return g_link ? *g_link : none;
}

void SetLoadingWindowLink(ILoadingWindowLink* link) {
  g_link = link;
}
