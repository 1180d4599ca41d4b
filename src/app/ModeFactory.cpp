#include "app/ModeFactory.h"

#include "app/core/ModeController.h"
#include "app/StandInMode.h"

// The login mode (type 0) and the game mode (type 1) take the place of the stand-in as they are built.
CMode* CreateModeOfType(int modeType) {
  switch (modeType) {
    case kModeLogin:
    case kModeGame:
      return new CStandInMode(modeType);
    default:
      return nullptr;
  }
}
