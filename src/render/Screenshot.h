#pragma once
// Screenshots: the finished back buffer turned into 24-bit rows (blue, green, red) with the logo in the
// bottom-right corner, written as a BMP file (rows bottom-up, padded to four bytes) or a JPEG file.
#include <cstdint>
#include <string>
#include <vector>

// The back buffer as a lock gives it, with the display format's channel layout for 16-bit pixels:
// channel = ((pixel AND mask) >> shift) << loss.
struct BackBufferView {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes per row
  int bitsPerPixel = 32;
  std::uint32_t redMask = 0xF800, greenMask = 0x07E0, blueMask = 0x001F;
  int redShift = 11, greenShift = 5, blueShift = 0;
  int redLoss = 3, greenLoss = 2, blueLoss = 3;
};

// A logo of 0xAARRGGBB pixels, top row first.
struct ScreenshotLogo {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// width x height x 3 bytes (blue, green, red), top row first, no padding. Logo pixels replace the
// screen's unless they are the transparent colour: on a 16-bit buffer a logo pixel that packs to the
// same value as magenta, on a 32-bit buffer one whose low 24 bits are 0xFF00FF. Empty on a buffer it
// cannot read.
std::vector<std::uint8_t> BuildScreenshotRows(const BackBufferView& view, const ScreenshotLogo* logo);

// Bytes of one BMP row of a width: 3 per pixel padded to a multiple of 4.
int BmpRowBytes(int width);
// The 24-bit BMP file of top-down rows; false when the file cannot be written.
bool WriteBmp24(const std::string& path, int width, int height, const std::vector<std::uint8_t>& bgrRows);
// The same as a JPEG file (quality 90).
bool WriteJpeg24(const std::string& path, int width, int height, const std::vector<std::uint8_t>& bgrRows);
// A JPEG file decoded back into top-down blue, green, red rows (tests, tools).
bool ReadJpeg24(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& bgrRows);
