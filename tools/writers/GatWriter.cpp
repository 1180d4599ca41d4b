#include "writers/GatWriter.h"

#include "writers/FormatBytes.h"

namespace mapfiles {

std::vector<std::uint8_t> WriteGat(const GatFile& f) {
  fixtures::ByteBuilder b;
  b.Raw(f.magic, 4).U8(f.major).U8(f.minor).I32(f.width).I32(f.height);
  for (const GatCell& c : f.cells) {
    for (float h : c.height) b.F32(h);
    b.I32(c.type);
  }
  return b.bytes;
}

}  // namespace mapfiles
