#pragma once
// A game mode that outlives the inputs of a fuzz target. Loading the map cost most of every input (the
// packets themselves a few hundredths), so an input starts from the loaded map with its actors made
// again, as a server move to the same map does. A mode whose input took it to another map, or left it
// without a world, is exited and the map loaded again for the next input. Every actor made again loads
// the default sprite, and the mouse pointer made again its cursors: they are mounted in memory once
// (DefaultSprite.h) rather than searched for on disk each time.
#include <cstring>
#include <memory>

#include "DefaultSprite.h"
#include "core/ModeController.h"
#include "game/mode/GameMode.h"
#include "platform/api/Registry.h"
#include "render/TextureMgr.h"
#include "support/game/GameDoubles.h"

struct FuzzGameMode {
  // The held mode is a function's static, ended when the process exits, and its exit writes the name
  // balloons' place into the registry: the default registry (itself a static, made on first use) is
  // made here, before this one is, so that it ends after it.
  FuzzGameMode() { plat::RegistryPort(); }
  FuzzGameMode(const FuzzGameMode&) = delete;
  FuzzGameMode& operator=(const FuzzGameMode&) = delete;
  ~FuzzGameMode() {
    if (!mode) return;
    mode->OnExit();
    g_modeController.current = nullptr;
    mode.reset();
    g_texMgr.ReleaseAll();
  }

  // The mode on `map` (a name that stays valid), ready for the next input.
  CGameMode& On(const char* map) {
    static const bool sprites = (MountDefaultSprite(), MountCursorSprite(), true);
    (void)sprites;
    CGameMode* held = mode.get();
    if (held && held->m_world && std::strcmp(held->GetWorldName(), map) == 0) {
      held->ResetWorldForSameMap();
      return *held;
    }
    if (held) {
      held->OnExit();
      mode.reset();
      g_texMgr.ReleaseAll();
    }
    mode = std::make_unique<CGameMode>(&connection);
    g_modeController.current = mode.get();
    g_modeController.currentType = kModeGame;
    mode->OnInit(map);
    return *mode;
  }

  GameRecordingConnection connection;
  std::unique_ptr<CGameMode> mode;
};
