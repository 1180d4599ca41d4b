#include "samples/SampleWorldMapFiles.h"

#include <cstdint>
#include <string>
#include <utility>

#include "writers/ImageWriters.h"

namespace fixtures {

std::vector<IngameSampleFile> DrawWorldMapBitmaps() {
  std::vector<IngameSampleFile> out;
  constexpr int w = 320, h = 256;
  for (const bool mob : {false, true}) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float dx = (static_cast<float>(x) - 120.0f) / 40.0f;
        const float dy = (static_cast<float>(y) - 100.0f) / 28.0f;
        const bool land = dx * dx + dy * dy < 1.0f;
        const auto shade = static_cast<std::uint32_t>(60 + y / 4);
        std::uint32_t c = land ? 0xFF5A9646u : 0xFF000000u | (30u << 16) | (shade << 8) | 150u;
        if (mob) c = land ? 0xFFB04030u : 0xFF401820u;
        px[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = c;
      }
    }
    out.push_back({mob ? "worldmap_mob.bmp" : "worldmap.bmp", WriteBmp24(w, h, px)});
  }
  out.push_back({"titlebarmap.bmp", WriteBmp24(64, 17, std::vector<std::uint32_t>(64 * 17, 0xFF203060u))});
  const std::pair<const char*, std::uint32_t> buttons[] = {
      {"view", 0xFF3070C0u}, {"close", 0xFFC04040u}, {"mob", 0xFF40A040u}};
  for (const auto& [name, colour] : buttons) {
    for (const bool on : {false, true}) {
      std::vector<std::uint32_t> px(13 * 13, on ? colour | 0x00404040u : colour);
      for (std::size_t i = 0; i < 13; ++i) px[i] = px[12 * 13 + i] = 0xFFFFFFFFu;
      out.push_back({std::string("basic_interface\\world_") + name + (on ? "_on.bmp" : "_off.bmp"),
                     WriteBmp24(13, 13, px)});
    }
  }
  return out;
}

}  // namespace fixtures
