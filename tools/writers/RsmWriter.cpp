#include "writers/RsmWriter.h"

#include "writers/FormatBytes.h"

namespace mapfiles {

std::vector<std::uint8_t> WriteRsm(const RsmFile& f) {
  const bool v11 = f.major == 1 && f.minor == 1;
  fixtures::ByteBuilder b;
  b.Raw(f.magic, 4).U8(f.major).U8(f.minor).I32(f.animLength).I32(f.shadingType);
  if (f.minor >= 4) b.U8(f.alpha);
  b.Zeros(16).I32(static_cast<std::int32_t>(f.textures.size()));
  for (const std::string& t : f.textures) b.Text(t, 40);
  b.Text(f.mainNode, 40).I32(static_cast<std::int32_t>(f.nodes.size()));
  for (const RsmNode& n : f.nodes) {
    b.Text(n.name, 40).Text(n.parentName, 40).I32(static_cast<std::int32_t>(n.textureIndexes.size()));
    for (std::int32_t t : n.textureIndexes) b.I32(t);
    for (float e : n.offset) b.F32(e);
    for (float e : n.position) b.F32(e);
    b.F32(n.angle);
    for (float e : n.axis) b.F32(e);
    for (float e : n.scale) b.F32(e);
    b.I32(static_cast<std::int32_t>(n.vertices.size()));
    for (const auto& v : n.vertices) b.Vec(v[0], v[1], v[2]);
    b.I32(static_cast<std::int32_t>(n.texVertices.size()));
    for (const RsmTexVertex& tv : n.texVertices) {
      if (!v11) b.U32(tv.colour);
      b.F32(tv.u).F32(tv.v);
    }
    b.I32(static_cast<std::int32_t>(n.faces.size()));
    for (const RsmFace& fc : n.faces) {
      for (std::uint16_t v : fc.vertex) b.U16(v);
      for (std::uint16_t v : fc.texVertex) b.U16(v);
      b.U16(fc.texture).U16(0).I32(fc.twoSided);
      if (!v11) b.I32(fc.smoothGroup);
    }
    b.I32(static_cast<std::int32_t>(n.rotKeys.size()));
    for (const RsmRotKey& k : n.rotKeys) b.I32(k.frame).F32(k.x).F32(k.y).F32(k.z).F32(k.w);
  }
  if (f.minor < 5) {
    b.I32(static_cast<std::int32_t>(f.posKeys.size()));
    for (const RsmPosKey& k : f.posKeys) b.I32(k.frame).F32(k.x).F32(k.y).F32(k.z).U32(0);
  }
  b.I32(static_cast<std::int32_t>(f.boxes.size()));
  if (f.minor >= 2) {
    for (const RsmBox& box : f.boxes) {
      for (float e : box.size) b.F32(e);
      for (float e : box.position) b.F32(e);
      for (float e : box.rotation) b.F32(e);
      if (f.minor >= 3) b.I32(box.flag);
    }
  }
  return b.bytes;
}

}  // namespace mapfiles
