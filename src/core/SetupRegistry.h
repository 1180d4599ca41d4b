#pragma once
// The registry values that the setup program leaves under the program's key, read once at start-up:
// display and device choices and the sound choices.
#include <cstdint>

#include "core/CoreGlobals.h"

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
// IsVoodooFlag (a copy of isVoodoo): CoreGlobals.h.

extern const char* const kProgramRegistryKey;  // "Software\\Quandor Soft\\Velmoria"
extern const char* const kSetupMarkerKey;      // "Software\\Quandor Soft\\RenewSetup"

// Reads the values when the setup marker key and the program key exist; false when either is missing.
// The script budget's values (ScriptBudget.h) are read in any case.
bool ReadSetupRegistry();

// What the setup program writes on a fresh install, and what start-up writes in its place when the
// setup keys are missing: sound on with two-dimensional samples (22050 Hz, 16 bits, 16 sample
// handles, speaker type 0), tips at start-up, no trilinear filtering, no Voodoo card. The display
// keeps the option defaults (640 x 480 in a window), which need no value.
struct SetupDefault {
  const char* name;
  std::uint32_t value;
};
extern const SetupDefault kSetupDefaults[];
extern const int kSetupDefaultCount;
// Creates the setup marker and the program key and writes every default value that is not there yet;
// false when the registry did not take them.
bool WriteSetupDefaults();
// The same values into a record, for a registry that cannot be written.
void ApplySetupDefaults(SetupRegistryValues& values);
