#pragma once
// Writers for the sprite formats: action files (.act), sprite image files (.spr) and palettes (.pal).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "writers/FormatBytes.h"

namespace fixtures {

struct ActLayerDesc {
  std::int32_t x = 0, y = 0, imageIndex = 0, mirror = 0;
  std::uint8_t colour[4] = {255, 255, 255, 255};
  float scaleX = 1.0f, scaleY = 1.0f;  // versions 0x0200 to 0x0203 store scaleX only
  std::int32_t angle = 0, imageKind = 0;
  std::int32_t width = 0, height = 0;  // version 0x0205 only
};

struct ActAttachDesc {
  std::int32_t x = 0, y = 0, attribute = 0;
};

struct ActFrameDesc {
  std::int32_t reserved1[4] = {0, 0, 0, 0};
  std::int32_t reserved2[4] = {0, 0, 0, 0};
  std::vector<ActLayerDesc> layers;
  std::int32_t eventId = -1;                // from version 0x0200
  std::vector<ActAttachDesc> attachPoints;  // from version 0x0203
};

struct ActFileDesc {
  std::uint16_t version = 0x0205;
  std::vector<std::vector<ActFrameDesc>> actions;
  std::vector<std::string> events;  // from version 0x0201, 40-byte fields
  std::vector<float> delays;        // from version 0x0202, one per action (4.0 when missing)
};

Bytes WriteAct(const ActFileDesc& desc);

// A frame whose one layer shows palette image `image` (w x h) at the origin.
ActFrameDesc OneLayerFrame(int image, int w, int h);

struct SprPaletteImageDesc {
  std::uint16_t width = 0, height = 0;
  std::vector<std::uint8_t> indexes;  // width x height, top row first
};

struct SprTrueColourImageDesc {
  std::uint16_t width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first
};

struct SprFileDesc {
  std::uint16_t version = 0x0201;
  std::vector<SprPaletteImageDesc> paletteImages;
  std::vector<SprTrueColourImageDesc> trueColourImages;  // from version 0x0200
  std::array<std::uint8_t, 1024> palette{};              // from version 0x0101: red, green, blue, unused
};

Bytes WriteSpr(const SprFileDesc& desc);

// A w x h palette image: index `index` wherever lit(x, y) holds, the transparent 0 elsewhere.
template <typename Lit>
SprPaletteImageDesc PatternImage(int w, int h, std::uint8_t index, Lit lit) {
  SprPaletteImageDesc image;
  image.width = static_cast<std::uint16_t>(w);
  image.height = static_cast<std::uint16_t>(h);
  image.indexes.assign(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (lit(x, y)) image.indexes[static_cast<std::size_t>(y) * w + x] = index;
  return image;
}

// 1024 bytes: the entries (red, green, blue, unused) as given.
Bytes WritePal(const std::array<std::uint8_t, 1024>& entries);

}  // namespace fixtures
