#include "ui/WindowMgrCoreLink.h"

#include "app/core/Trace.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

std::int64_t CWindowMgrCoreLink::SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                                         std::int64_t v4) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? mgr->SendMsg(message, v1, v2, v3, v4) : 0;
}

void CWindowMgrCoreLink::DrawBitmap(const char* name, int x, int y) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !name) return;
  mgr->DrawBitmapAt(x, y, dynamic_cast<const CBitmapRes*>(GetResourceCache().GetRes(name)));
}

void CWindowMgrCoreLink::RefreshAllWindows() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->RefreshAllWindows();
}

// The balloon text window comes with the overlay windows; until then the mode shows no balloon.
void* CWindowMgrCoreLink::BalloonCreate() {
  TraceStandIn("balloon text window");
  return nullptr;
}
void CWindowMgrCoreLink::BalloonBringToTop(void*) {}
void CWindowMgrCoreLink::BalloonSet(void*, const char*, std::uint32_t, std::uint8_t) {}
void CWindowMgrCoreLink::BalloonSize(void*, int& width, int& height) {
  width = height = 0;
}
void CWindowMgrCoreLink::BalloonMove(void*, int, int) {}
void CWindowMgrCoreLink::BalloonPostDestroy(void* balloon) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && balloon) mgr->PostDestroyWindow(static_cast<UIWindow*>(balloon));
}
