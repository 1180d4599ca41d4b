#include "core/SetupRegistry.h"

#include "core/ScriptBudget.h"
#include "platform/api/Registry.h"
#include "render/RenderGlobals.h"

SetupRegistryValues g_setupRegistry;
const char* const kProgramRegistryKey = "Software\\Quandor Soft\\Velmoria";
const char* const kSetupMarkerKey = "Software\\Quandor Soft\\RenewSetup";

namespace {

constexpr plat::RegRoot kLm = plat::RegRoot::kLocalMachine;

void ReadDword(const char* name, std::int32_t& out) {
  std::uint32_t v = 0;
  if (plat::RegGetDword(kLm, kProgramRegistryKey, name, v)) out = static_cast<std::int32_t>(v);
}

}  // namespace

bool ReadSetupRegistry() {
  ReadScriptBudgetSettings();  // the script budget is no setup choice: read whatever setup did
  plat::IRegistryPort& reg = plat::RegistryPort();
  if (!reg.KeyExists(kLm, kSetupMarkerKey)) return false;
  if (!reg.KeyExists(kLm, kProgramRegistryKey)) return false;
  SetupRegistryValues& v = g_setupRegistry;
  ReadDword("ISVOODOO", v.isVoodoo);
  ReadDword("SHOWTIPSATSTARTUP", v.showTipsAtStartup);
  if (v.showTipsAtStartup != 0 && v.showTipsAtStartup != 1) v.showTipsAtStartup = 1;
  ReadDword("TRILINEARFILTER", v.trilinearFilter);
  TrilinearFilterOption = v.trilinearFilter != 0 ? 1 : 0;  // until the options replace it
  plat::RegGetBinary(kLm, kProgramRegistryKey, "GUIDDEVICE", v.deviceGuid, 16);
  plat::RegGetBinary(kLm, kProgramRegistryKey, "GUIDDRIVER", v.driverGuid, 16);
  IsVoodooFlag = v.isVoodoo;
  ReadDword("SOUNDMODE", v.soundMode);
  ReadDword("SPEAKERTYPE", v.speakerType);
  ReadDword("DIGITALRATETYPE", v.digitalRateType);
  ReadDword("DIGITALBITSTYPE", v.digitalBitsType);
  ReadDword("NUMSAMPLETYPE", v.numSampleType);
  return true;
}

const SetupDefault kSetupDefaults[] = {
    {"ISVOODOO", 0},    {"SHOWTIPSATSTARTUP", 1}, {"TRILINEARFILTER", 0}, {"SOUNDMODE", 1},
    {"SPEAKERTYPE", 0}, {"DIGITALRATETYPE", 0},   {"DIGITALBITSTYPE", 0}, {"NUMSAMPLETYPE", 2},
};
const int kSetupDefaultCount = static_cast<int>(sizeof kSetupDefaults / sizeof kSetupDefaults[0]);

bool WriteSetupDefaults() {
  plat::IRegistryPort& reg = plat::RegistryPort();
  if (!reg.CreateKey(kLm, kSetupMarkerKey) || !reg.CreateKey(kLm, kProgramRegistryKey)) return false;
  for (const SetupDefault& d : kSetupDefaults) {
    plat::RegValue existing;
    if (reg.QueryValue(kLm, kProgramRegistryKey, d.name, existing)) continue;
    if (!plat::RegSetDword(kLm, kProgramRegistryKey, d.name, d.value)) return false;
  }
  return true;
}

void ApplySetupDefaults(SetupRegistryValues& v) {
  v = SetupRegistryValues();
  v.soundMode = 1;
}
