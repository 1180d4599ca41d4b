// Sprite image files with every halving mode. A file loads under every mode or under none; its
// true-colour images fit in the file; and the full-size load written back as a newest-version file
// (palette images re-coded, true-colour images from their textures, the file's palette) loads back
// the same.
#include <cstring>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/SpriteWriters.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  ScopedCpuTextureFactory textures;
  int loaded = 0;
  for (int mode : {0, 1}) {  // halved both ways, then the height only
    ScopedSpriteHalving halving(SpriteHalvingSwitches::FromSpriteMode(mode));
    CSprRes spr;
    if (!spr.LoadFromMemory(data, size, "sprite\\fuzz.spr")) continue;
    ++loaded;
    for (const auto& img : spr.images[0]) {
      if (static_cast<std::size_t>(img.width) * img.height <= (1u << 20))
        CSprRes::ExpandPaletteImage(img, spr.palette);
      FUZZ_CHECK(img.heightHalved == 1 && img.widthHalved == (mode == 0 ? 1 : 0));
    }
  }
  ScopedSpriteHalving fullSize(SpriteHalvingSwitches::FromSpriteMode(2));
  CSprRes spr;
  const bool full = spr.LoadFromMemory(data, size, "sprite\\fuzz.spr");
  FUZZ_CHECK(loaded == (full ? 2 : 0));
  if (!full) return false;
  FUZZ_CHECK(spr.paletteImageCount == static_cast<std::int32_t>(spr.images[0].size()));
  std::size_t trueColourBytes = 0, palettePixels = 0;
  for (const SprImage& img : spr.images[1]) {
    FUZZ_CHECK(img.texture && img.texture->Width() == img.width && img.texture->Height() == img.height);
    trueColourBytes += 4 + 4 * static_cast<std::size_t>(img.width) * img.height;
  }
  for (const SprImage& img : spr.images[0]) palettePixels += static_cast<std::size_t>(img.width) * img.height;
  FUZZ_CHECK(6 + 4 * spr.images[0].size() + trueColourBytes <= size);
  if (palettePixels > (1u << 20)) return true;  // keep the run's memory small

  const std::uint16_t version = static_cast<std::uint16_t>(data[2] | data[3] << 8);
  fixtures::SprFileDesc d;
  if (version >= 0x0101) std::memcpy(d.palette.data(), data + size - 1024, 1024);
  for (const SprImage& img : spr.images[0]) {
    d.paletteImages.push_back({static_cast<std::uint16_t>(img.width), static_cast<std::uint16_t>(img.height),
                               CSprRes::DecodeIndexes(img)});
  }
  for (const SprImage& img : spr.images[1]) {
    const std::uint32_t* px = img.texture->CpuPixels();
    FUZZ_CHECK(px != nullptr || img.width * img.height == 0);
    d.trueColourImages.push_back({static_cast<std::uint16_t>(img.width),
                                  static_cast<std::uint16_t>(img.height),
                                  std::vector<std::uint32_t>(px, px + img.width * img.height)});
  }
  const FuzzInput written = fixtures::WriteSpr(d);
  CSprRes back;
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size(), "sprite\\back.spr"));
  FUZZ_CHECK(back.images[0].size() == spr.images[0].size() && back.images[1].size() == spr.images[1].size());
  if (version >= 0x0101)
    FUZZ_CHECK(std::memcmp(back.palette.colours, spr.palette.colours, sizeof spr.palette.colours) == 0);
  for (std::size_t i = 0; i < spr.images[0].size(); ++i) {
    const SprImage &a = spr.images[0][i], &b = back.images[0][i];
    FUZZ_CHECK(a.width == b.width && a.height == b.height &&
               CSprRes::DecodeIndexes(a) == CSprRes::DecodeIndexes(b));
  }
  for (std::size_t i = 0; i < spr.images[1].size(); ++i) {
    const SprImage &a = spr.images[1][i], &b = back.images[1][i];
    FUZZ_CHECK(a.width == b.width && a.height == b.height);
    const std::size_t n = static_cast<std::size_t>(a.width) * a.height;
    FUZZ_CHECK(n == 0 || std::memcmp(a.texture->CpuPixels(), b.texture->CpuPixels(), 4 * n) == 0);
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  for (std::uint16_t v : {0x0100, 0x0101, 0x0200, 0x0201}) {
    fixtures::SprFileDesc s;
    s.version = v;
    s.paletteImages = {{5, 3, {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 4, 0, 0, 5}}, {1, 1, {0}}};
    s.trueColourImages = {{2, 3, {1, 2, 3, 4, 5, 6}}};
    seeds.push_back(fixtures::WriteSpr(s));
  }
}
