#pragma once
// The core layer's mutable globals, in one place, and the reset that puts all of them back to their
// start values (ResetCoreGlobals). The plain values are grouped in one record and read by their own
// names; the layer's records and objects are declared beside their types:
//   CommandLineAccount (CommandLine.h)  the command-line account
//   g_mainWindow (MainWindow.h)         the main window's values, with the pump's frame limit, hooks
//                                       and counters (ResetMainWindowGlobals)
//   g_frameTimer (FrameTimer.h)         the frame timer
//   g_setupRegistry (SetupRegistry.h)   the setup program's registry values
//   g_mouse (Mouse.h)                   the mouse
//   g_modeController (ModeController.h) the current and the pending mode (forgotten, not deleted)
//   g_introMovie (IntroMovie.h)         the intro movie's player (reset only while no movie is open)
#include <cstdint>

struct CoreGlobals {
  // True when the command line holds "Replay" anywhere.
  bool ReplayPlayback = false;
  // The login sub-state the login mode enters first (29 for replay playback; the login mode sets it to
  // 3 once used).
  int FirstLoginSubState = 0;
  // Whether sound managers run their fades on their own thread (the default). Tests that step fades by
  // hand with ProcessBgmFades turn it off before the manager is made.
  bool BgmFadeThread = true;
  // The setup registry's isVoodoo value, copied when the values are read at start-up.
  std::int32_t IsVoodooFlag = 0;
};
extern CoreGlobals g_coreGlobals;

inline bool& ReplayPlayback = g_coreGlobals.ReplayPlayback;
inline int& FirstLoginSubState = g_coreGlobals.FirstLoginSubState;
inline bool& BgmFadeThread = g_coreGlobals.BgmFadeThread;
inline std::int32_t& IsVoodooFlag = g_coreGlobals.IsVoodooFlag;

// Every global of the layer back to its start value.
void ResetCoreGlobals();
