#pragma once
// The registry values that the setup program leaves under the program's key, read once at start-up:
// display and device choices and the sound choices.
#include <cstdint>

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

// Reads the values when the setup marker key and the program key exist; false when either is missing.
bool ReadSetupRegistry();
