#include "render/Screenshot.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, FileCloser>;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::uint32_t Pack(const BackBufferView& v, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return ((r >> v.redLoss) << v.redShift) + ((g >> v.greenLoss) << v.greenShift) +
         ((b >> v.blueLoss) << v.blueShift);
}

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

}  // namespace

std::vector<std::uint8_t> BuildScreenshotRows(const BackBufferView& v, const ScreenshotLogo* logo) {
  std::vector<std::uint8_t> rows;
  const int bpp = v.bitsPerPixel;
  if (!v.pixels || v.width <= 0 || v.height <= 0 || (bpp != 16 && bpp != 32)) return rows;
  if (v.pitch < v.width * (bpp / 8)) return rows;
  rows.resize(static_cast<std::size_t>(v.width) * v.height * 3);
  for (int y = 0; y < v.height; ++y) {
    const std::uint8_t* src = v.pixels + static_cast<std::size_t>(y) * v.pitch;
    std::uint8_t* dst = rows.data() + static_cast<std::size_t>(y) * v.width * 3;
    for (int x = 0; x < v.width; ++x) {
      if (bpp == 16) {
        std::uint16_t p;
        std::memcpy(&p, src + x * 2, 2);
        dst[x * 3] = static_cast<std::uint8_t>(((p & v.blueMask) >> v.blueShift) << v.blueLoss);
        dst[x * 3 + 1] = static_cast<std::uint8_t>(((p & v.greenMask) >> v.greenShift) << v.greenLoss);
        dst[x * 3 + 2] = static_cast<std::uint8_t>(((p & v.redMask) >> v.redShift) << v.redLoss);
      } else {
        std::memcpy(dst + x * 3, src + x * 4, 3);
      }
    }
  }
  if (logo && logo->pixels && logo->width > 0 && logo->height > 0) {
    const std::uint32_t magenta = Pack(v, 255, 0, 255);
    // A logo larger than the screen is cut at the top and left.
    const int cols = std::min(logo->width, v.width), lines = std::min(logo->height, v.height);
    for (int ly = logo->height - lines; ly < logo->height; ++ly) {
      const int sy = v.height - logo->height + ly;
      for (int lx = logo->width - cols; lx < logo->width; ++lx) {
        const int sx = v.width - logo->width + lx;
        const std::uint32_t p = logo->pixels[static_cast<std::size_t>(ly) * logo->width + lx];
        const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        const bool transparent = bpp == 16 ? Pack(v, r, g, b) == magenta : (p & 0xFFFFFF) == 0xFF00FF;
        if (transparent) continue;
        std::uint8_t* d = rows.data() + (static_cast<std::size_t>(sy) * v.width + sx) * 3;
        d[0] = static_cast<std::uint8_t>(b);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(r);
      }
    }
  }
  return rows;
}

int BmpRowBytes(int width) {
  return (width * 3 + 3) & ~3;
}

bool WriteBmp24(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rows) {
  if (width <= 0 || height <= 0 || rows.size() < static_cast<std::size_t>(width) * height * 3) return false;
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  const int rowBytes = BmpRowBytes(width);
  std::vector<std::uint8_t> header;
  header.push_back('B');
  header.push_back('M');
  Put32(header, 54u + static_cast<std::uint32_t>(rowBytes) * height);
  Put32(header, 0);
  Put32(header, 54);
  Put32(header, 40);
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  Put16(header, 1);
  Put16(header, 24);
  for (int i = 0; i < 6; ++i) Put32(header, 0);  // compression, image size, resolutions, colours
  if (std::fwrite(header.data(), 1, header.size(), f.get()) != header.size()) return false;
  std::vector<std::uint8_t> line(static_cast<std::size_t>(rowBytes), 0);
  for (int y = height - 1; y >= 0; --y) {
    std::memcpy(line.data(), rows.data() + static_cast<std::size_t>(y) * width * 3,
                static_cast<std::size_t>(width) * 3);
    if (std::fwrite(line.data(), 1, line.size(), f.get()) != line.size()) return false;
  }
  return std::fclose(f.release()) == 0;
}

bool WriteJpeg24(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rows) {
  if (width <= 0 || height <= 0 || rows.size() < static_cast<std::size_t>(width) * height * 3) return false;
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  jpeg_compress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = OnJpegError;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3);
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f.get());
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const std::uint8_t* src = rows.data() + static_cast<std::size_t>(info.next_scanline) * width * 3;
    for (int x = 0; x < width; ++x) {
      rgb[x * 3] = src[x * 3 + 2];
      rgb[x * 3 + 1] = src[x * 3 + 1];
      rgb[x * 3 + 2] = src[x * 3];
    }
    JSAMPROW row = rgb.data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(f.release()) == 0;
}

bool ReadJpeg24(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rows) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = OnJpegError;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f.get());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  rows.assign(static_cast<std::size_t>(width) * height * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rows.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  for (std::size_t i = 0; i + 2 < rows.size(); i += 3) std::swap(rows[i], rows[i + 2]);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
