#include "platform/gltf/GltfImage.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "platform/api/JpegImage.h"

namespace plat::gltf {
namespace {

bool SideFits(std::uint64_t w, std::uint64_t h) {
  return w > 0 && h > 0 && w <= static_cast<std::uint64_t>(kMaxModelImageSide) &&
         h <= static_cast<std::uint64_t>(kMaxModelImageSide);
}

bool DecodePng(const std::uint8_t* data, std::size_t size, ModelTexture& out, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    error = "damaged PNG image";
    return false;
  }
  if (!SideFits(image.width, image.height)) {
    png_image_free(&image);
    error = "PNG image too large";
    return false;
  }
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(PNG_IMAGE_SIZE(image)));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    error = "damaged PNG image";
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.hasAlpha = alpha;
  out.rgba = std::move(pixels);
  return true;
}

}  // namespace

bool DecodeModelImage(const std::uint8_t* data, std::size_t size, ModelTexture& out, std::string& error) {
  out.rgba.clear();
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return DecodePng(data, size, out, error);
  if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    std::uint8_t* rgb = nullptr;
    int w = 0, h = 0;
    if (!DecodeJpegRgb(data, size, kMaxModelImageSide, 0, &rgb, &w, &h)) {
      error = "damaged or too large JPEG image";
      return false;
    }
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    out.rgba.resize(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
      out.rgba[i * 4 + 0] = rgb[i * 3 + 0];
      out.rgba[i * 4 + 1] = rgb[i * 3 + 1];
      out.rgba[i * 4 + 2] = rgb[i * 3 + 2];
      out.rgba[i * 4 + 3] = 255;
    }
    std::free(rgb);
    out.width = w;
    out.height = h;
    out.hasAlpha = false;
    return true;
  }
  error = "an image neither PNG nor JPEG";
  return false;
}

}  // namespace plat::gltf
