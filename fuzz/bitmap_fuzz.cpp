// Pictures: the first byte picks the decoder (BMP and its packed variant, Targa, JPEG), the rest is
// the file.
#include <algorithm>

#include "FuzzSeeds.h"
#include "platform/api/MessageBox.h"
#include "res/BitmapRes.h"
#include "support/ImageWriters.h"
#include "support/platform/RecordingMessageBoxPort.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const char* const kNames[] = {"f.bmp", "f.tga", "f.jpg", "_emblem.bmp"};
  const unsigned pick = data[0] % 4;
  plat::ScopedMessageBoxRecorder boxes;
  CBitmapRes bmp;
  if (bmp.DecodeImage(kNames[pick], data + 1, size - 1, pick == 3)) {
    bmp.GetPixel(bmp.width - 1, bmp.height - 1);
    bmp.MakeTintedCopy(2);
  }
  return 0;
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
