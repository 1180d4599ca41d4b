// The registry file as the client reads it at start: any text loads without a fault, and what it
// holds serialises into text that reads back to the same store.
#include <string>

#include "FuzzTarget.h"
#include "platform/api/Registry.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::MemoryRegistry registry;
  registry.Deserialize(std::string(reinterpret_cast<const char*>(data), size));
  const std::string once = registry.Serialize();
  plat::MemoryRegistry again;
  again.Deserialize(once);
  FUZZ_CHECK(again.Serialize() == once);
  std::uint32_t v = 0;
  plat::RegValue value;
  registry.QueryValue(plat::RegRoot::kLocalMachine, "Software\\Quandor Soft\\Velmoria", "SOUNDMODE", value);
  (void)v;
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  plat::MemoryRegistry r;
  r.CreateKey(plat::RegRoot::kLocalMachine, "Software\\Quandor Soft\\RenewSetup");
  plat::RegValue dword{plat::kRegDword, {1, 0, 0, 0}};
  r.SetValue(plat::RegRoot::kLocalMachine, "Software\\Quandor Soft\\Velmoria", "SOUNDMODE", dword);
  plat::RegValue text{plat::kRegSz, {'a', 'b', 0}};
  r.SetValue(plat::RegRoot::kCurrentUser, "Software\\Quandor Soft\\Velmoria\\UIRectInfo", "Chat", text);
  const std::string s = r.Serialize();
  seeds.emplace_back(s.begin(), s.end());
  const std::string odd = "key HKLM a\nvalue 4 41 0100\nvalue 9 zz 00\nkey HKCU\n";
  seeds.emplace_back(odd.begin(), odd.end());
}
