#pragma once
// JPEG pictures of 0xAARRGGBB pixels (alpha dropped), for textures and emblems made in code.
#include <cstdint>
#include <vector>

#include "writers/FormatBytes.h"

namespace fixtures {

Bytes WriteJpeg(int width, int height, const std::vector<std::uint32_t>& pixels, int quality);

}  // namespace fixtures
