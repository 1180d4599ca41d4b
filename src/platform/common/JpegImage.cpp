#include "platform/api/JpegImage.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
void JpegQuiet(j_common_ptr) {}

bool SizeFits(std::uint64_t w, std::uint64_t h, int maxSide) {
  return w > 0 && h > 0 && maxSide > 0 && w <= static_cast<std::uint64_t>(maxSide) &&
         h <= static_cast<std::uint64_t>(maxSide);
}

}  // namespace

// Kept free of objects with destructors, since the library's errors leave it by a long jump.
bool DecodeJpegRgb(const std::uint8_t* data, std::size_t size, int maxSide, std::uint64_t maxPixelsPerByte,
                   std::uint8_t** rgb, int* width, int* height) {
  *rgb = nullptr;
  if (!data || size == 0) return false;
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
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
      !SizeFits(cinfo.image_width, cinfo.image_height, maxSide) ||
      (maxPixelsPerByte != 0 &&
       std::uint64_t{cinfo.image_width} * cinfo.image_height > std::uint64_t{size} * maxPixelsPerByte)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3 || !SizeFits(cinfo.output_width, cinfo.output_height, maxSide)) {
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
  *width = static_cast<int>(cinfo.output_width);
  *height = static_cast<int>(cinfo.output_height);
  jpeg_destroy_decompress(&cinfo);
  *rgb = buffer;
  return true;
}

}  // namespace plat
