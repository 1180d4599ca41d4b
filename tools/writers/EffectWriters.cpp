#include "writers/EffectWriters.h"

#include <cstring>

namespace fixtures {

StrKeyFrame MakeStrKey(std::int32_t frame, std::int32_t type) {
  StrKeyFrame k;
  std::memset(&k, 0, sizeof k);
  k.frame = frame;
  k.type = type;
  return k;
}

Bytes WriteStr(const StrFileDesc& s) {
  ByteBuilder b;
  b.Raw("STRM", 4).I32(s.version).I32(s.headerA).I32(s.headerB).I32(
      static_cast<std::int32_t>(s.layers.size()));
  b.Zeros(16);
  for (const auto& l : s.layers) {
    b.I32(static_cast<std::int32_t>(l.textureNames.size()));
    for (const auto& n : l.textureNames) b.Text(n, 128);
    b.I32(static_cast<std::int32_t>(l.keys.size()));
    for (const auto& k : l.keys) b.Raw(&k, sizeof k);
  }
  return b.bytes;
}

Bytes WriteImf(const ImfFileDesc& s) {
  ByteBuilder b;
  b.F32(s.version).I32(0).I32(static_cast<std::int32_t>(s.layers.size()) - 1);
  for (const auto& actions : s.layers) {
    b.I32(static_cast<std::int32_t>(actions.size()));
    for (const auto& frames : actions) {
      b.I32(static_cast<std::int32_t>(frames.size()));
      for (const auto& f : frames) b.I32(f.priority).I32(f.anchorX).I32(f.anchorY);
    }
  }
  return b.bytes;
}

}  // namespace fixtures
