#include "core/CoreGlobals.h"

#include "core/CommandLine.h"
#include "core/FrameTimer.h"
#include "core/IntroMovie.h"
#include "core/MainWindow.h"
#include "core/ModeController.h"
#include "core/Mouse.h"
#include "core/SetupRegistry.h"
#include "res/RemakeGlobal.h"

CoreGlobals g_coreGlobals;

void ResetCoreGlobals() {
  g_coreGlobals = CoreGlobals();
  CommandLineAccount = CommandLineAccountRecord();
  ResetMainWindowGlobals();
  g_frameTimer = FrameTimerState();
  g_setupRegistry = SetupRegistryValues();
  RemakeGlobal(g_mouse);
  g_modeController = CModeController();
  g_introMovie = IntroMoviePlayer();
}
