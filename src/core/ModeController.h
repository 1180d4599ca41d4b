#pragma once
// Owns the current mode and creates the next one when a mode's run loop ends.
#include <cstdint>

class CMode;

enum : int { kModeLogin = 0, kModeGame = 1 };

class CModeController {
 public:
  void Run(int modeType, const char* worldName);
  void SwitchMode(int modeType, const char* worldName);
  void Quit();
  CMode* GetGameMode() const { return currentType == kModeGame ? current : nullptr; }
  CMode* GetLoginMode() const { return currentType == kModeLogin ? current : nullptr; }
  CMode* GetCurrentMode() const { return current; }

  std::int32_t running = 1;
  CMode* current = nullptr;
  char currentWorld[40] = {};
  char pendingWorld[40] = {};
  std::int32_t currentType = 0;
  std::int32_t pendingType = 0;
};

extern CModeController g_modeController;

// Copies a world name into a 40-byte field (at most 39 bytes).
void CopyWorldName(char (&out)[40], const char* name);

// How modes are made: the application installs the factory of the login mode (type 0) and the game
// mode (type 1) at start-up; tests drive the controller with their own modes. Without a factory, or
// when it answers null for a type, the controller's run ends.
using ModeFactory = CMode* (*)(int modeType);
void SetModeFactory(ModeFactory factory);
