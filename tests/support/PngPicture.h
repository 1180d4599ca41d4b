#pragma once
// A PNG file read back as 8-bit RGBA rows, for tests that probe the pixels a tool wrote.
#include <cstdint>
#include <string>
#include <vector>

struct PngPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  // The pixel at (x, y) as 0xRRGGBB.
  std::uint32_t Rgb(int x, int y) const;
};

// Reads any PNG converted to RGBA; false when the file is missing or not a PNG.
bool ReadPngPicture(const std::string& path, PngPicture& out);
