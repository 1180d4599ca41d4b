#pragma once
// The program's entry: the start-up steps in their fixed order, the mode controller, and the
// shut-down in its fixed order. Every step and its result are reported through AppServices().Trace.
#include <cstdint>
#include <string>

#include "app/core/AppServices.h"
#include "app/core/SetupRegistry.h"

// The result of a start-up step.
struct StartupResult {
  bool success = false;
  std::string message;
};

// Runs the whole program with the given command line and answers the exit code. The command line
// is wiped once parsed (it holds the password).
int WinMain(std::string commandLine, int showFlag);

StartupResult CreateSingletons();
void DestroySingletons();
bool CheckLauncherUpdate(const std::string& launcher, const std::string& replacement);
bool InitDisplayDevice();
long LaunchProcess(const std::string& commandLine);

// The timer resolution that step 12 chose (0: none set).
extern unsigned g_timerResolution;
unsigned ChooseTimerResolution(unsigned minPeriod, unsigned maxPeriod);
