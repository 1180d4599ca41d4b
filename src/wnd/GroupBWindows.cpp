#include "wnd/GroupBWindows.h"

#include <string>

#include "core/Trace.h"
#include "core/WindowIds.h"
#include "ui/UIWindowMgr.h"
#include "wnd/CooltimerMgr.h"
#include "wnd/UISeekPartyMBWnd.h"
#include "wnd/UISeekPartyWnd.h"
#include "world/WorldGlobals.h"

void CGroupBWindows::SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                                 std::uint32_t elapsedMs) {
  Trace("cooldown " + std::to_string(id) + " " + std::to_string(totalMs) + " ms");
  if (CCooltimerMgr* mgr = CCooltimerMgr::GetInstance()) mgr->SetCooldown(id, totalMs, startTime, elapsedMs);
}

void CGroupBWindows::RemoveCooldown(std::int32_t id) {
  Trace("cooldown " + std::to_string(id) + " removed");
  if (CCooltimerMgr* mgr = CCooltimerMgr::GetInstance()) mgr->RemoveCooldown(id);
}

void CGroupBWindows::DrawStatusCooldown(std::int32_t id, int x, int y) {
  if (CCooltimerMgr* mgr = CCooltimerMgr::GetInstance()) mgr->DrawStatusOverlay(id, x, y);
}

void CGroupBWindows::FlushStatusCooldowns() {
  CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
  if (!mgr) return;
  if (PlayerBlind) {
    mgr->ClearStatusOverlays();
  } else {
    mgr->FlushStatusOverlays();
  }
}

void CGroupBWindows::CopyBookingFrom() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->GetWindow(kSeekPartyWnd)) return;
  if (const auto* recruit = dynamic_cast<const UISeekPartyMBWnd*>(mgr->GetWindow(kSeekPartyMBWnd)))
    UISeekPartyWnd::SetRegisteredJobs(recruit->GetRecord().jobs);
}
