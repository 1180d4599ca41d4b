#include "wnd/SkillWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIChangeNameWnd.h"
#include "wnd/UIMemorialDunWnd.h"
#include "wnd/UINewSkillListWnd.h"
#include "wnd/UIRebirthWnd.h"

void RegisterSkillWindows() {
  UINewSkillListWnd::Register();
  UIRebirthWnd::Register();
  UIMemorialDunWnd::Register();
  UIChangeNameWnd::Register();
}

void UnregisterSkillWindows() {
  UnregisterWindowClass(kNewSkillListWnd);
  UnregisterWindowClass(kRebirthWnd);
  UnregisterWindowClass(kMemorialDunWnd);
  UnregisterWindowClass(kChangeNameWnd);
}
