#pragma once
// The 256 colours palette images are drawn through (converted pixel values in 32-bit slots), with the
// serial that names them for the sprite cache: new when the palette is made, copied or moved, and when
// whoever changes the colours of a palette that may have been drawn calls ColoursChanged. It reads as
// its colours (a pointer to the first), so the code that only reads or converts colours takes it as is.
#include <cstdint>

#include "res/ContentSerial.h"

struct SpritePalette {
  static constexpr int kColours = 256;

  std::uint32_t colours[kColours] = {};
  ContentSerial serial;

  void ColoursChanged() { serial.Bump(); }
  operator const std::uint32_t*() const { return colours; }
  operator std::uint32_t*() { return colours; }
  const std::uint32_t* begin() const { return colours; }
  const std::uint32_t* end() const { return colours + kColours; }
};
