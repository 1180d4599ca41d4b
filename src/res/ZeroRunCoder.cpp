#include "res/ZeroRunCoder.h"

#include <algorithm>

std::vector<std::uint8_t> ZeroRunEncode(const std::uint8_t* indexes, std::size_t count) {
  std::vector<std::uint8_t> out;
  out.reserve(count);
  unsigned run = 0;  // length of the open run of zeros, 0 when none is open
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t v = indexes[i];
    if (v == 0) {
      if (run == 0) out.push_back(0);
      if (++run == 255) {
        out.push_back(255);
        run = 0;
      }
    } else {
      if (run) out.push_back(static_cast<std::uint8_t>(run));
      run = 0;
      out.push_back(v);
    }
  }
  if (run) out.push_back(static_cast<std::uint8_t>(run));
  return out;
}

std::size_t ZeroRunDecode(const std::uint8_t* coded, std::size_t codedSize, std::size_t pixelCount,
                          std::vector<std::uint8_t>& out) {
  out.assign(pixelCount, 0);
  return ForEachZeroRunPixel(coded, codedSize, pixelCount,
                             [&out](std::size_t at, std::uint8_t v) { out[at] = v; });
}
