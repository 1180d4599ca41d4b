#include "platform/gltf/GltfImage.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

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

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
void JpegQuiet(j_common_ptr) {}

// Decodes into RGB rows of a buffer the caller frees. Kept free of objects with destructors, since
// the library's errors leave it by a long jump.
bool DecodeJpegRgb(const std::uint8_t* data, std::size_t size, std::uint8_t** rgb, int* w, int* h) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  std::uint8_t* volatile buffer = nullptr;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.output_message = JpegQuiet;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    std::free(buffer);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !SideFits(cinfo.image_width, cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3 || !SideFits(cinfo.output_width, cinfo.output_height)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 3;
  buffer = static_cast<std::uint8_t*>(std::malloc(stride * cinfo.output_height));
  if (!buffer) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = buffer + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  *w = static_cast<int>(cinfo.output_width);
  *h = static_cast<int>(cinfo.output_height);
  jpeg_destroy_decompress(&cinfo);
  *rgb = buffer;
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
    if (!DecodeJpegRgb(data, size, &rgb, &w, &h)) {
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
