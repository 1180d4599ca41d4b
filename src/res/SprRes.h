#pragma once
// The sprite image file (.spr): palette images kept zero-run coded, with the file's 256-colour palette,
// and from version 0x0200 true-colour images that become textures at load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/ContentSerial.h"
#include "res/Res.h"
#include "res/SpritePalette.h"
#include "res/TextureFactory.h"

struct SprImage {
  std::int16_t width = 0;  // as kept (halved when the switch was on at load)
  std::int16_t height = 0;
  std::int16_t widthHalved = 0;  // 1 when the width was halved at load
  std::int16_t heightHalved = 0;
  TexturePtr texture;               // true-colour images only
  std::vector<std::uint8_t> coded;  // palette images only: zero-run coded indexes, row order
  // Names these pixels for the sprite cache; whoever changes the size or the indexes of an image that
  // may have been drawn calls PixelsChanged.
  ContentSerial serial;

  void PixelsChanged() { serial.Bump(); }

  // Width and height as authored (doubled back when halved).
  int FullWidth() const { return width * (widthHalved + 1); }
  int FullHeight() const { return height * (heightHalved + 1); }
};

class CSprRes : public CRes {
 public:
  enum { kPaletteImages = 0, kTrueColourImages = 1 };
  static constexpr std::uint16_t kNewestVersion = 0x0201;

  CSprRes();
  CRes* Clone() override { return new CSprRes; }
  bool Load(const char* path) override;

  // Parses a file's bytes; path names the file in error boxes. On failure the object is unchanged.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path);
  // Frees both image lists; the palette and the palette image count stay.
  void Reset() override;

  // The width x height indexes of a palette image, decoded (pixels its stream does not reach are 0).
  static std::vector<std::uint8_t> DecodeIndexes(const SprImage& image);
  // A palette image as 0xAARRGGBB pixels through a converted palette: index 0 and the transparent
  // value are clear, every other entry opaque.
  static std::vector<std::uint32_t> ExpandPaletteImage(const SprImage& image, const std::uint32_t* palette);

  SpritePalette palette;
  std::vector<SprImage> images[2];
  std::int32_t paletteImageCount = 0;
};
