// The tip file's scanner and the tip look-up by any index. A text is accepted when it holds a tip.
#include <cstring>
#include <string>

#include "FuzzTarget.h"
#include "state/TipOfTheDay.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  CTipOfTheDay tips;
  tips.LoadFromMemory(reinterpret_cast<const char*>(data), size);
  const int count = tips.GetCount();
  for (int index : {-1, 0, count - 1, count, 0x7FFFFFFF}) {
    const Tip& tip = tips.GetTip(index);
    FUZZ_CHECK(count == 0 || !tip.empty());  // every tip holds at least its last line
  }
  FUZZ_CHECK(static_cast<std::size_t>(count) <= size);  // a tip takes at least its "#"
  return count > 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* texts[] = {"a\nb#c\n#", "x\r\ny#tail\n", "#"};
  for (const char* t : texts) seeds.emplace_back(t, t + std::strlen(t));
}
