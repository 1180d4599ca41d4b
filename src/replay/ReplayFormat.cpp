#include "replay/ReplayFormat.h"

#include <cstdio>

namespace replayfmt {

std::array<std::uint8_t, kBannerSize> MakeBanner() {
  std::array<std::uint8_t, kBannerSize> banner{};
  char text[80];
  std::snprintf(text, sizeof text,
                "<< Velmoria Replay File Version 0.%02u >>\r\n \xA1\xD8 Do not modify file! ",
                static_cast<unsigned>(kVersion));
  std::memcpy(banner.data(), text, std::strlen(text));
  banner[95] = '\r';
  banner[96] = '\n';
  return banner;
}

bool Scramble(std::uint32_t keyWord1, std::uint32_t keyWord2, std::uint8_t* bytes, std::size_t length) {
  if (!bytes || length == 0) return false;
  const std::uint32_t base = keyWord1 >> kScrambleBaseShift;
  const std::uint32_t multiplier = keyWord2 >> kScrambleMultiplierShift;
  const std::size_t words = length / 4;
  std::uint32_t counter = 0;
  for (std::size_t i = 0; i < words; ++i) {
    ++counter;
    std::uint32_t word;
    std::memcpy(&word, bytes + 4 * i, 4);
    word ^= (base + counter) * multiplier;
    std::memcpy(bytes + 4 * i, &word, 4);
  }
  return true;
}

}  // namespace replayfmt
