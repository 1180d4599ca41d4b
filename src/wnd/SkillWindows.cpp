#include "wnd/SkillWindows.h"

#include "core/WindowIds.h"
#include "ui/WindowFactory.h"
#include "wnd/UIChangeNameWnd.h"
#include "wnd/UIMemorialDunWnd.h"
#include "wnd/UINewSkillListWnd.h"
#include "wnd/UIRebirthWnd.h"
#include "wnd/UISkillListWnd.h"

void RegisterSkillWindows() {
  UINewSkillListWnd::Register();
  UIRebirthWnd::Register();
  UIMemorialDunWnd::Register();
  UIChangeNameWnd::Register();
  UISkillListWnd::Register();
}

void UnregisterSkillWindows() {
  UnregisterWindowClass(kNewSkillListWnd);
  UnregisterWindowClass(kRebirthWnd);
  UnregisterWindowClass(kMemorialDunWnd);
  UnregisterWindowClass(kChangeNameWnd);
  UnregisterWindowClass(kHomunSkillListWnd);
  UnregisterWindowClass(kMerSkillListWnd);
}
