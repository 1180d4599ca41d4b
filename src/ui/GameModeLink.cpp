#include "ui/GameModeLink.h"

#include "core/Mode.h"
#include "core/ModeController.h"

IGameModeLink* CurrentGameModeLink() {
  return dynamic_cast<IGameModeLink*>(g_modeController.GetGameMode());
}
