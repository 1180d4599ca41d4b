#include "login/LoginSlotMenu.h"

#include "core/ModeController.h"
#include "login/LoginMode.h"

void CLoginSlotMenu::AddItem(int code, bool first) {
  if (auto* login = dynamic_cast<CLoginMode*>(g_modeController.GetLoginMode()))
    login->OpenCharMenu(code, !first);
}
