#include "writers/GndWriter.h"

#include "writers/FormatBytes.h"

namespace mapfiles {

std::vector<std::uint8_t> WriteGnd(const GndFile& f) {
  fixtures::ByteBuilder b;
  b.Raw(f.magic, 4).U8(f.major).U8(f.minor).I32(f.width).I32(f.height).F32(f.tileSize);
  b.I32(static_cast<std::int32_t>(f.textures.size())).I32(f.nameLength);
  for (const std::string& t : f.textures) b.Text(t, static_cast<std::size_t>(f.nameLength));
  if (f.minor == 7) {
    b.I32(static_cast<std::int32_t>(f.rawLightmaps.size())).Zeros(12);
    for (const auto& lm : f.rawLightmaps) b.Raw(lm.data(), lm.size());
  } else {
    b.I32(static_cast<std::int32_t>(f.lightmapIndexes.size())).Zeros(12);
    for (const auto& rec : f.lightmapIndexes)
      for (std::uint32_t n : rec) b.U32(n);
    b.I32(static_cast<std::int32_t>(f.packedBlocks.size()));
    for (const auto& blk : f.packedBlocks) b.Raw(blk.data(), blk.size());
  }
  b.I32(static_cast<std::int32_t>(f.surfaces.size()));
  for (const GndSurfaceRec& s : f.surfaces) {
    for (float u : s.u) b.F32(u);
    for (float v : s.v) b.F32(v);
    b.I16(s.texture).U16(s.lightmap).U32(s.colour);
  }
  for (const GndTileRec& t : f.tiles) {
    for (float h : t.height) b.F32(h);
    b.I32(t.top).I32(t.front).I32(t.right);
  }
  return b.bytes;
}

}  // namespace mapfiles
