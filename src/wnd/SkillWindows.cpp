#include "wnd/SkillWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UINewSkillListWnd.h"

void RegisterSkillWindows() {
  UINewSkillListWnd::Register();
}

void UnregisterSkillWindows() {
  UnregisterWindowClass(kNewSkillListWnd);
}
