#include "wnd/SkillWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UINewSkillListWnd.h"
#include "wnd/UIRebirthWnd.h"

void RegisterSkillWindows() {
  UINewSkillListWnd::Register();
  UIRebirthWnd::Register();
}

void UnregisterSkillWindows() {
  UnregisterWindowClass(kNewSkillListWnd);
  UnregisterWindowClass(kRebirthWnd);
}
