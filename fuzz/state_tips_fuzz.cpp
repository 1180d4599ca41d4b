// The tip file's scanner and the tip look-up by any index.
#include <cstring>
#include <string>

#include "FuzzSeeds.h"
#include "state/TipOfTheDay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CTipOfTheDay tips;
  tips.LoadFromMemory(reinterpret_cast<const char*>(data), size);
  const int count = tips.GetCount();
  for (int index : {-1, 0, count - 1, count, 0x7FFFFFFF}) {
    const Tip& tip = tips.GetTip(index);
    if (count > 0 && tip.empty()) __builtin_trap();  // every tip holds at least its last line
  }
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {"a\nb#c\n#", "x\r\ny#tail\n", "#"};
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
