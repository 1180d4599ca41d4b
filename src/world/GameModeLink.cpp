#include "world/GameModeLink.h"

#include "app/core/Mode.h"
#include "app/core/ModeController.h"

IGameModeLink* CurrentGameModeLink() {
  return dynamic_cast<IGameModeLink*>(g_modeController.GetGameMode());
}
