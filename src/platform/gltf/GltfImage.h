#pragma once
// Decodes the images a model file embeds: PNG and JPEG only, each side at most kMaxModelImageSide.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/api/ModelRuntime.h"

namespace plat::gltf {

inline constexpr int kMaxModelImageSide = 4096;

// Fills width, height, hasAlpha and the RGBA pixels; false (with the reason) for another format, a
// damaged image or one beyond the size limit, leaving the texture's pixels empty.
bool DecodeModelImage(const std::uint8_t* data, std::size_t size, ModelTexture& out, std::string& error);

}  // namespace plat::gltf
