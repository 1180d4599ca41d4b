#include "writers/RsxWriter.h"

#include "writers/FormatBytes.h"

std::vector<std::uint8_t> WriteRsx(const RsxFile& file) {
  fixtures::ByteBuilder b;
  b.Raw("GRSX", 4);
  b.U8(file.major);
  b.U8(file.minor);
  if (file.major == 1 && file.minor >= 2) {
    b.F32(file.scale);
    for (float f : file.headerFloats) b.F32(f);
  }
  if (file.major == 1 && file.minor == 3) b.I32(file.alpha);
  b.I32(file.mode);
  b.I32(file.frameCount);
  b.I32(file.third);
  b.Zeros(16);
  b.I32(static_cast<std::int32_t>(file.textures.size()));
  for (const std::string& t : file.textures) b.Text(t, 40);
  b.Text(file.mainName, 40);
  b.I32(file.nodeCount != kRsxCountFromData ? file.nodeCount : static_cast<std::int32_t>(file.nodes.size()));
  for (const RsxNode& n : file.nodes) {
    b.U32(n.leadMarker);
    b.Text(n.name, 40);
    b.Text(n.parent, 40);
    b.I32(n.textureCount != kRsxCountFromData ? n.textureCount
                                              : static_cast<std::int32_t>(n.textures.size()));
    for (std::int32_t t : n.textures) b.I32(t);
    b.I32(n.vertexCount != kRsxCountFromData ? n.vertexCount
          : n.frames.empty()                 ? 0
                                             : static_cast<std::int32_t>(n.frames[0].size()));
    for (const auto& f : n.frames) {
      for (const Vector3& v : f) b.Raw(&v, sizeof v);
    }
    b.I32(n.texVertexCount != kRsxCountFromData ? n.texVertexCount
          : n.texSets.empty()                   ? 0
                                                : static_cast<std::int32_t>(n.texSets[0].size()));
    b.I32(n.shared);
    for (const auto& s : n.texSets) {
      for (const ModelTexVertex& t : s) b.Raw(&t, sizeof t);
    }
    b.I32(n.faceCount != kRsxCountFromData ? n.faceCount : static_cast<std::int32_t>(n.faces.size()));
    for (const ModelFace& f : n.faces) b.Raw(&f, sizeof f);
    b.U32(n.trailMarker);
  }
  return b.bytes;
}

RsxNode TriangleNode(const std::string& name, const std::string& parent, int frames) {
  RsxNode n;
  n.name = name;
  n.parent = parent;
  for (int k = 0; k < frames; ++k) {
    const float x = static_cast<float>(k);
    n.frames.push_back({Vector3(x, 0, 0), Vector3(x + 1, 0, 0), Vector3(x, 1, 0)});
  }
  n.shared = 1;
  n.texSets.push_back({ModelTexVertex{0, 0, 0}, ModelTexVertex{0, 1, 0}, ModelTexVertex{0, 0, 1}});
  ModelFace f;
  f.vertex[0] = 0;
  f.vertex[1] = 1;
  f.vertex[2] = 2;
  f.texVertex[0] = 0;
  f.texVertex[1] = 1;
  f.texVertex[2] = 2;
  n.faces.push_back(f);
  return n;
}
