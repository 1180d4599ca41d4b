// The registry file of any content (as the real backend reads it) installed as the registry, then read
// the way the client and its setup values are: the setup values at start-up and the sound manager made
// from them, and the saved window rectangles (UIRectInfo) on an 800 x 600 screen. The tips value is 0 or 1,
// the sound manager starts with one of its rates, sizes and sample counts, every saved window record passes
// its own check afterwards (checking again changes nothing), and the records written back (into a
// registry of their own) read back the same. Every text is accepted.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Registry.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "ui/WindowInfoStore.h"

namespace {

struct InstalledRegistry : plat::MemoryRegistry {
  InstalledRegistry() { plat::SetRegistryPort(this); }
  ~InstalledRegistry() override { plat::SetRegistryPort(nullptr); }
};

// Every record of a store, by name.
using Records = std::map<std::string, WindowInfoRecord>;
Records Snapshot(const CWindowInfoStore& store) {
  Records out;
  for (const std::string& name : store.RecordNames()) out[name] = *store.Find(name);
  return out;
}

bool SameRecords(const Records& a, const CWindowInfoStore& b) {
  for (const auto& [name, x] : a) {
    const WindowInfoRecord* y = b.Find(name);
    if (!y || std::memcmp(&x, y, sizeof x) != 0) return false;
  }
  return true;
}

// The registry the records are written back into, made once: Save writes every value of every record,
// so after it the registry holds this input's records whatever an earlier input wrote, and its values
// are overwritten in place rather than made anew for every input.
plat::MemoryRegistry& WriteBack() {
  static plat::MemoryRegistry* registry = new plat::MemoryRegistry;
  return *registry;
}

// The stores, made once: making one builds every record's entry, and Load starts each from its
// defaults, so nothing of one input stays for the next.
CWindowInfoStore& Store() {
  static CWindowInfoStore* store = new CWindowInfoStore;
  return *store;
}
CWindowInfoStore& ReadBack() {
  static CWindowInfoStore* store = new CWindowInfoStore;
  return *store;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  InstalledRegistry registry;
  registry.Deserialize(std::string(reinterpret_cast<const char*>(data), size));

  g_setupRegistry = SetupRegistryValues();
  if (ReadSetupRegistry()) {
    FUZZ_CHECK(g_setupRegistry.showTipsAtStartup == 0 || g_setupRegistry.showTipsAtStartup == 1);
    BgmFadeThread = false;
    if (CreateSoundMgr()) DestroySoundMgr();
  }
  g_setupRegistry = SetupRegistryValues();

  CWindowInfoStore& store = Store();
  store.Load(800, 600);
  // Checking the loaded records again changes none of them.
  const Records loaded = Snapshot(store);
  store.Validate(800, 600);
  FUZZ_CHECK(SameRecords(loaded, store));
  plat::SetRegistryPort(&WriteBack());
  if (store.Save()) {
    CWindowInfoStore& back = ReadBack();
    back.Load(800, 600);
    FUZZ_CHECK(SameRecords(loaded, back));
  }
  plat::SetRegistryPort(&registry);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  plat::MemoryRegistry r;
  const plat::RegRoot lm = plat::RegRoot::kLocalMachine;
  r.CreateKey(lm, kSetupMarkerKey);
  r.CreateKey(lm, kProgramRegistryKey);
  auto dword = [](std::uint32_t v) {
    return plat::RegValue{plat::kRegDword,
                          {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                           static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)}};
  };
  r.SetValue(lm, kProgramRegistryKey, "SOUNDMODE", dword(2));
  r.SetValue(lm, kProgramRegistryKey, "DIGITALRATETYPE", dword(7));
  r.SetValue(lm, kProgramRegistryKey, "SHOWTIPSATSTARTUP", dword(5));
  r.SetValue(lm, kProgramRegistryKey, "GUIDDEVICE", plat::RegValue{plat::kRegBinary, {1, 2, 3}});
  const std::string rects = CWindowInfoStore::RegistryKey();
  r.CreateKey(lm, rects);
  r.SetValue(lm, rects, "STATUSWNDINFO.X", dword(790));
  r.SetValue(lm, rects, "STATUSWNDINFO.Y", dword(0xFFFFFFFFu));
  r.SetValue(lm, rects, "M_CHATWNDHEIGHT", dword(5000));
  r.SetValue(lm, rects, "MESSENGERGROUPWNDINFO.RADIO", plat::RegValue{plat::kRegSz, {'x', 0}});
  const std::string s = r.Serialize();
  seeds.emplace_back(s.begin(), s.end());
}

// Each input makes a sound manager and reads every saved window record.
extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 300;
}
