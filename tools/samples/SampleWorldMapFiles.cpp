#include "samples/SampleWorldMapFiles.h"

#include <cstdint>
#include <string>
#include <utility>

#include "writers/ImageWriters.h"

namespace fixtures {

std::vector<IngameSampleFile> DrawWorldMapBitmaps() {
  std::vector<IngameSampleFile> out;
  // Sides of powers of two: the world map stretches its texture's whole surface over the window.
  constexpr int w = 512, h = 256;
  for (const bool mob : {false, true}) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float dx = (static_cast<float>(x) - 192.0f) / 64.0f;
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
  // The title strip is stretched over the window's top 17 rows, its texture's whole surface too; its
  // right end is the colour key, where the window's buttons show through (the strip is drawn over the
  // window's surface).
  std::vector<std::uint32_t> title(64 * 32, 0xFF203060u);
  for (std::size_t y = 0; y < 32; ++y)
    for (std::size_t x = 59; x < 64; ++x) title[y * 64 + x] = 0xFFFF00FFu;
  out.push_back({"titlebarmap.bmp", WriteBmp24(64, 32, title)});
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
