#include "core/ModeController.h"

#include <cstring>

#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/Trace.h"
#include "platform/api/Shell.h"
#include "res/ServiceSettings.h"

CModeController g_modeController;

namespace {
ModeFactory g_factory = nullptr;
}

void SetModeFactory(ModeFactory factory) {
  g_factory = factory;
}

void CopyWorldName(char (&out)[40], const char* name) {
  std::size_t n = name ? std::strlen(name) : 0;
  if (n > sizeof out - 1) n = sizeof out - 1;
  if (n) std::memmove(out, name, n);
  out[n] = '\0';
}

void CModeController::Run(int modeType, const char* worldName) {
  currentType = pendingType = modeType;
  CopyWorldName(currentWorld, worldName);
  CopyWorldName(pendingWorld, worldName);
  bool first = true;
  while (running == 1 && !g_mainWindow.windowClosed) {
    currentType = pendingType;
    std::memcpy(currentWorld, pendingWorld, sizeof currentWorld);
    Trace(std::string("mode ") + std::to_string(currentType) + " on " + currentWorld);
    current = g_factory ? g_factory(currentType) : nullptr;
    if (!current) {
      // No mode of that type exists: the program ends instead of spinning.
      running = 0;
      break;
    }
    // The mode before faded the picture and the music out: this one fades both in again (the music to
    // the player's music volume) at its first drawn frame. The first mode starts at full volume.
    if (!first) current->fadeInPending = true;
    first = false;
    current->OnInit(currentWorld);
    current->Run();
    current->OnExit();
    delete current;
    current = nullptr;
  }
}

void CModeController::SwitchMode(int modeType, const char* worldName) {
  pendingType = modeType;
  CopyWorldName(pendingWorld, worldName);
  if (current) current->loopFlag = false;
}

void CModeController::Quit() {
  if (current) current->loopFlag = false;
  if (ServiceType == 11) plat::ShellPort().OpenUrl(kPublisherExitPage);
  running = 0;
}
