#include "app/ModeFactory.h"

#include "app/StandInMode.h"
#include "core/ModeController.h"
#include "login/LoginMode.h"

// The login mode (type 0); the game mode (type 1) takes the place of its stand-in as it is built.
CMode* CreateModeOfType(int modeType) {
  switch (modeType) {
    case kModeLogin:
      return new CLoginMode();
    case kModeGame:
      return new CStandInMode(modeType);
    default:
      return nullptr;
  }
}
