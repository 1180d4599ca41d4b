#pragma once
// A 256-colour palette file (.pal): 1024 bytes of red, green, blue and an unused byte per entry. Actors
// draw their palette sprite images with one chosen by colour number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "res/Res.h"
#include "res/SpritePalette.h"

// The converted value of the magenta key colour: a 1-5-5-5 pixel with its alpha bit clear.
constexpr std::uint32_t kPaletteTransparentValue = 0x0421;

// Turns count 4-byte entries (red, green, blue, unused) into 1-5-5-5 pixel values in 32-bit slots:
// magenta (red and blue at least 254, green at most 3) becomes kPaletteTransparentValue.
void ConvertPaletteEntries(std::uint32_t* out, const std::uint8_t* entries, int count);

class CPaletteRes : public CRes {
 public:
  CPaletteRes();
  CRes* Clone() override { return new CPaletteRes; }
  // True when the file opened.
  bool Load(const char* path) override;

  // Reads the palette from a file's bytes: the first 1024 bytes; a shorter file leaves the raw palette
  // as it was. Always succeeds.
  bool LoadFromMemory(const std::uint8_t* data, std::size_t size);

  // Copies the palette to the start of `buffer` in the file's own layout (the 1024 raw bytes, so the
  // copy loads back as a palette file). Answers the bytes written: 1024, or 0 with nothing written when
  // the buffer is null or smaller than 1024 bytes. Bytes after the first 1024 are left alone.
  std::size_t Export(std::uint8_t* buffer, std::size_t size) const;

  std::uint8_t raw[1024];
  SpritePalette converted;
};
