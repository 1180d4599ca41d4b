#include "encoders/JpegWriter.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

namespace fixtures {

Bytes WriteJpeg(int w, int h, const std::vector<std::uint32_t>& px, int quality) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&c, &out, &outSize);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3);
  while (c.next_scanline < c.image_height) {
    const std::uint32_t* src = px.data() + static_cast<std::size_t>(c.next_scanline) * w;
    for (int x = 0; x < w; ++x) {
      row[3 * x] = (src[x] >> 16) & 255;
      row[3 * x + 1] = (src[x] >> 8) & 255;
      row[3 * x + 2] = src[x] & 255;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes bytes(out, out + outSize);
  std::free(out);
  return bytes;
}

}  // namespace fixtures
