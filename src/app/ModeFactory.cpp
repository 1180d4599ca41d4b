#include "app/ModeFactory.h"

#include "core/ModeController.h"
#include "game/mode/GameMode.h"
#include "login/LoginMode.h"

CMode* CreateModeOfType(int modeType) {
  switch (modeType) {
    case kModeLogin:
      return new CLoginMode();
    case kModeGame:
      return new CGameMode();
    default:
      return nullptr;
  }
}
