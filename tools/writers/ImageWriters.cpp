#include "writers/ImageWriters.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>

#include "res/BitmapRes.h"

namespace fixtures {
namespace {

void BmpHeaders(ByteBuilder& b, int w, int h, int bits, std::uint32_t dataOffset, std::uint32_t fileSize,
                std::uint32_t colours) {
  b.Raw("BM", 2).U32(fileSize).U32(0).U32(dataOffset);
  b.U32(40).I32(w).I32(h).U16(1).U16(static_cast<std::uint16_t>(bits)).U32(0).U32(0).I32(2835).I32(2835);
  b.U32(colours).U32(0);
}

void IndexedRows(ByteBuilder& b, int w, int h, const std::vector<std::uint8_t>& idx) {
  const int pad = (4 - w % 4) % 4;
  for (int row = h - 1; row >= 0; --row) {
    b.Raw(idx.data() + static_cast<std::size_t>(row) * w, w).Zeros(pad);
  }
}

}  // namespace

Bytes WriteBmp24(int w, int h, const std::vector<std::uint32_t>& px) {
  const int stride = (w * 3 + 3) & ~3;
  ByteBuilder b;
  BmpHeaders(b, w, h, 24, 54, 54 + stride * h, 0);
  for (int row = h - 1; row >= 0; --row) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = px[static_cast<std::size_t>(row) * w + x];
      b.U8(p & 255).U8((p >> 8) & 255).U8((p >> 16) & 255);
    }
    b.Zeros(stride - w * 3);
  }
  return b.bytes;
}

Bytes WriteBmp8(const Bmp8Desc& s) {
  const auto colours = static_cast<std::uint32_t>(s.palette.size());
  const std::uint32_t paletteEnd = 54 + 4 * colours;
  const auto offset = s.dataOffset < 0 ? paletteEnd : static_cast<std::uint32_t>(s.dataOffset);
  ByteBuilder b;
  BmpHeaders(b, s.width, s.height, 8, offset, 0, colours == 256 && s.writeZeroForFullPalette ? 0 : colours);
  for (std::uint32_t c : s.palette) b.U8(c & 255).U8((c >> 8) & 255).U8((c >> 16) & 255).U8(0);
  while (b.bytes.size() < offset) b.U8(0);
  IndexedRows(b, s.width, s.height, s.indexes);
  return b.bytes;
}

Bytes WritePackedBmp24(int w, int h, const std::vector<std::uint32_t>& px) {
  ByteBuilder b;
  const std::uint32_t packed =
      ((static_cast<std::uint32_t>(w) << 16) + static_cast<std::uint32_t>(h + 1) + kPackedBitmapSizeKey) << 1;
  b.Raw(kPackedBitmapSignature, 12).U32(packed).U8(0);
  for (std::uint32_t p : px) b.U8((p >> 8) & 255).U8((p >> 16) & 255);  // green, red
  for (std::uint32_t p : px) b.U8(p & 255);                             // blue
  return b.bytes;
}

Bytes WritePackedBmp8(int w, int h, const std::vector<std::uint8_t>& idx,
                      const std::vector<std::uint32_t>& pal) {
  ByteBuilder b;
  const std::uint32_t packed =
      ((static_cast<std::uint32_t>(w) << 16) + static_cast<std::uint32_t>(h + 1) + kPackedBitmapSizeKey) << 1;
  b.Raw(kPackedBitmapSignature, 12)
      .U32(packed)
      .U8(1)
      .U32(pal.size() == 256 ? 0 : static_cast<std::uint32_t>(pal.size()));
  for (std::uint32_t c : pal) b.U8((c >> 8) & 255).U8(c & 255);  // plane A: green, blue
  for (std::uint32_t c : pal) b.U8(0).U8((c >> 16) & 255);       // plane B: unused, red
  IndexedRows(b, w, h, idx);
  return b.bytes;
}

Bytes WriteTga(int w, int h, const std::vector<std::uint32_t>& px, int bits, bool rle) {
  ByteBuilder b;
  b.U8(0)
      .U8(0)
      .U8(rle ? 10 : 2)
      .Zeros(9)
      .U16(static_cast<std::uint16_t>(w))
      .U16(static_cast<std::uint16_t>(h));
  b.U8(static_cast<std::uint8_t>(bits)).U8(bits == 32 ? 8 : 0);
  auto pixel = [&](std::uint32_t p) {
    b.U8(p & 255).U8((p >> 8) & 255).U8((p >> 16) & 255);
    if (bits == 32) b.U8(p >> 24);
  };
  for (int row = h - 1; row >= 0; --row) {
    const std::uint32_t* r = px.data() + static_cast<std::size_t>(row) * w;
    if (!rle) {
      for (int x = 0; x < w; ++x) pixel(r[x]);
      continue;
    }
    int x = 0;
    while (x < w) {
      int run = 1;
      while (x + run < w && run < 128 && r[x + run] == r[x]) ++run;
      if (run > 1) {
        b.U8(static_cast<std::uint8_t>(0x80 | (run - 1)));
        pixel(r[x]);
        x += run;
        continue;
      }
      int lit = 1;
      while (x + lit < w && lit < 128 && r[x + lit] != r[x + lit - 1]) ++lit;
      b.U8(static_cast<std::uint8_t>(lit - 1));
      for (int i = 0; i < lit; ++i) pixel(r[x + i]);
      x += lit;
    }
  }
  return b.bytes;
}

Bytes WriteEmblem(const Bytes& picture) {
  uLongf size = compressBound(static_cast<uLong>(picture.size()));
  Bytes out(size);
  compress(out.data(), &size, picture.data(), static_cast<uLong>(picture.size()));
  out.resize(size);
  return out;
}

}  // namespace fixtures
