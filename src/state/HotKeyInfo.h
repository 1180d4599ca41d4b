#pragma once
// One hot-key entry as the hot-key script describes it: the key the window manager compares with a
// pressed key, a second number and two texts. A failed look-up answers zeros and empty texts.
#include <cstdint>
#include <string>

struct HotKeyInfo {
  std::int32_t key = 0;
  std::int32_t value2 = 0;
  std::string text1;
  std::string text2;
};
