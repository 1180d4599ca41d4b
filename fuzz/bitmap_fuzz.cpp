// Pictures: the first byte picks the decoder (BMP and its packed variant, Targa, JPEG), the rest is
// the file. A decoded picture has one pixel per place, no more pixels than its file could describe,
// accessors that answer the outside colour past its edges, and comes back pixel for pixel through a
// 32-bit run-length Targa file.
#include <algorithm>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/BitmapRes.h"
#include "writers/ImageWriters.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return false;
  static const char* const kNames[] = {"f.bmp", "f.tga", "f.jpg", "_emblem.bmp"};
  const unsigned pick = data[0] % 4;
  plat::ScopedMessageBoxRecorder boxes;
  CBitmapRes bmp;
  if (!bmp.DecodeImage(kNames[pick], data + 1, size - 1, pick == 3)) return false;
  const int w = bmp.width, h = bmp.height;
  FUZZ_CHECK(w >= 0 && h >= 0 && w <= CBitmapRes::kMaxSide && h <= CBitmapRes::kMaxSide);
  const std::size_t n = bmp.pixels.size();
  FUZZ_CHECK(n == static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // A BMP pixel takes at least one byte of the file, a run-length Targa packet of 2 bytes covers 128.
  if (pick == 0 || pick == 3) FUZZ_CHECK(n <= size - 1);
  if (pick == 1) FUZZ_CHECK(n <= 128 * (size - 1));
  if (pick == 3) FUZZ_CHECK(w == 24 && h == 24);
  FUZZ_CHECK(bmp.GetPixel(-1, 0) == CBitmapRes::kOutsidePixel &&
             bmp.GetPixel(w, h - 1) == CBitmapRes::kOutsidePixel);
  FUZZ_CHECK(bmp.GetPixel(0, h) == CBitmapRes::kOutsidePixel);
  if (n) FUZZ_CHECK(bmp.GetPixel(w - 1, h - 1) == bmp.pixels.back());
  FUZZ_CHECK(bmp.MakeTintedCopy(2) == (n > 0) && bmp.tinted.size() == n);

  if (n && n <= (1u << 18)) {
    const FuzzInput tga = fixtures::WriteTga(w, h, bmp.pixels, 32, true);
    CBitmapRes back;
    FUZZ_CHECK(back.DecodeImage("back.tga", tga.data(), tga.size(), false));
    FUZZ_CHECK(back.width == w && back.height == h && back.pixels == bmp.pixels);
  }
  return true;
}

namespace {
FuzzInput Tagged(std::uint8_t tag, const fixtures::Bytes& b) {
  FuzzInput in(b.size() + 1);
  in[0] = tag;
  std::copy(b.begin(), b.end(), in.begin() + 1);
  return in;
}
}  // namespace

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  std::vector<std::uint32_t> px(5 * 3);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203);
  seeds.push_back(Tagged(0, fixtures::WriteBmp24(5, 3, px)));
  fixtures::Bmp8Desc s;
  s.width = 5;
  s.height = 3;
  s.indexes.assign(15, 2);
  s.palette = {1, 2, 3, 4};
  seeds.push_back(Tagged(0, fixtures::WriteBmp8(s)));
  seeds.push_back(Tagged(0, fixtures::WritePackedBmp24(5, 3, px)));
  seeds.push_back(Tagged(0, fixtures::WritePackedBmp8(5, 3, s.indexes, s.palette)));
  seeds.push_back(Tagged(1, fixtures::WriteTga(5, 3, px, 32, true)));
  seeds.push_back(Tagged(1, fixtures::WriteTga(5, 3, px, 24, false)));
  seeds.push_back(Tagged(2, fixtures::WriteJpeg(5, 3, px, 80)));
  seeds.push_back(Tagged(3, fixtures::WriteBmp24(24, 24, std::vector<std::uint32_t>(576, 0xFF123456u))));
}
