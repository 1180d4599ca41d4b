#include "wnd/GroupBWindows.h"

#include "wnd/CooltimerMgr.h"

void CGroupBWindows::SetCooldown(std::int32_t id, std::uint32_t totalMs, std::uint32_t startTime,
                                 std::uint32_t elapsedMs) {
  if (CCooltimerMgr* mgr = CCooltimerMgr::GetInstance()) mgr->SetCooldown(id, totalMs, startTime, elapsedMs);
}

void CGroupBWindows::RemoveCooldown(std::int32_t id) {
  if (CCooltimerMgr* mgr = CCooltimerMgr::GetInstance()) mgr->RemoveCooldown(id);
}
