#include "net/login/LoginSlotMenu.h"

#include "app/core/ModeController.h"
#include "net/login/LoginMode.h"

void CLoginSlotMenu::AddItem(int code, bool first) {
  if (auto* login = dynamic_cast<CLoginMode*>(g_modeController.GetLoginMode()))
    login->OpenCharMenu(code, !first);
}
