#pragma once
// The program's entry: the start-up steps in their fixed order, the mode controller, and the
// shut-down in its fixed order. Every step and its result are reported through AppServices().Trace.
#include <cstdint>
#include <string>

#include "app/AppServices.h"

// The result of a start-up step.
struct StartupResult {
  bool success = false;
  std::string message;
};

// Registry values read at start-up.
struct SetupRegistryValues {
  std::int32_t isVoodoo = 0;
  std::int32_t showTipsAtStartup = 1;
  std::int32_t trilinearFilter = 0;
  std::uint8_t deviceGuid[16] = {};
  std::uint8_t driverGuid[16] = {};
  std::int32_t soundMode = 0;
  std::int32_t speakerType = 0;
  std::int32_t digitalRateType = 0;
  std::int32_t digitalBitsType = 0;
  std::int32_t numSampleType = 2;
};
extern SetupRegistryValues g_setupRegistry;
extern std::int32_t IsVoodooFlag;

extern const char* const kProgramRegistryKey;  // "Software\\Quandor Soft\\Velmoria"
extern const char* const kSetupMarkerKey;      // "Software\\Quandor Soft\\RenewSetup"

// Runs the whole program with the given command line and answers the exit code. The command line
// is wiped once parsed (it holds the password).
int WinMain(std::string commandLine, int showFlag);

StartupResult CreateSingletons();
void DestroySingletons();
bool ReadSetupRegistry();
bool CheckLauncherUpdate(const std::string& launcher, const std::string& replacement);
bool InitDisplayDevice();
long LaunchProcess(const std::string& commandLine);

// The timer resolution that step 12 chose (0: none set).
extern unsigned g_timerResolution;
unsigned ChooseTimerResolution(unsigned minPeriod, unsigned maxPeriod);
