#pragma once
// The logo pictures of the sample data: the name of the game with a gem beside it, drawn on magenta,
// the colour that leaves the picture under them visible.
#include <cstdint>
#include <vector>

namespace sampledata {

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first
};

constexpr std::uint32_t kMagenta = 0xFFFF00FFu;

// "scr_logo.bmp": the small logo written into the corner of every screenshot.
RgbPicture DrawScreenshotLogo();
// "vel_logo.bmp": the larger logo shown while a mode fades out.
RgbPicture DrawFadeLogo();

}  // namespace sampledata
