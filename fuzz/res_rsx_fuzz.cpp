// Feeds arbitrary bytes to the animated model reader, then walks what loaded: the node tree from
// every root, and the vertex-colour routine on every frame kind. The frame tables of a loaded model
// fit in the file, the faces name vertices their node has, the parent and child links agree, and the
// model written back loads back the same.
#include <algorithm>
#include <vector>

#include "FuzzTarget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/3dAnimModelRes.h"
#include "writers/RsxWriter.h"

namespace {

RsxFile Describe(const C3dAnimModelRes& m) {
  RsxFile f;
  f.major = m.major;
  f.minor = m.minor;
  f.scale = m.scale;
  std::copy(std::begin(m.headerFloats), std::end(m.headerFloats), f.headerFloats);
  f.alpha = m.alpha;
  f.mode = m.mode;
  f.frameCount = m.frameCount;
  f.third = m.thirdValue;
  f.textures = m.textureNames;
  f.mainName = m.rootNames.back();
  for (const auto& n : m.nodes) {
    RsxNode r;
    r.name = n->name;
    r.parent = n->parentName;
    for (const std::string& t : n->textureNames) {
      r.textures.push_back(static_cast<std::int32_t>(
          std::find(m.textureNames.begin(), m.textureNames.end(), t) - m.textureNames.begin()));
    }
    r.vertexCount = n->vertexCount;
    for (const AnimModelFrame& fr : n->frames) r.frames.push_back(fr.vertices);
    r.texVertexCount = n->texVertexCount;
    r.shared = n->sharedTexVertices;
    if (n->sharedTexVertices) {
      // A model without frames read its shared set and kept nothing: write as many blank ones.
      r.texSets.push_back(n->frames.empty() ? std::vector<ModelTexVertex>(n->texVertexCount)
                                            : n->frames[0].texVertices);
    } else {
      for (const AnimModelFrame& fr : n->frames) r.texSets.push_back(fr.texVertices);
    }
    r.faces = n->faces;
    f.nodes.push_back(r);
  }
  return f;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  plat::ScopedMessageBoxRecorder boxes;
  C3dAnimModelRes m;
  if (!m.LoadFromMemory(data, size)) return false;
  FUZZ_CHECK(m.frameCount >= 0 && m.rootNames.size() == 1);
  std::size_t records = 40 * m.textureNames.size();
  for (const auto& n : m.nodes) {
    FUZZ_CHECK(n->frames.size() == static_cast<std::size_t>(m.frameCount));
    FUZZ_CHECK(n->faces.size() == static_cast<std::size_t>(n->faceCount) &&
               n->cornerColours.size() == 3 * n->faces.size());
    FUZZ_CHECK(n->textureNames.size() == static_cast<std::size_t>(n->textureCount) &&
               n->textures.size() == n->textureNames.size());
    records += 92 + 4 * n->textureNames.size() + 24 * n->faces.size();
    for (const AnimModelFrame& fr : n->frames) {
      FUZZ_CHECK(fr.vertices.size() == static_cast<std::size_t>(n->vertexCount));
      records += 12 * fr.vertices.size() + 12 * fr.texVertices.size();
    }
    for (const ModelFace& f : n->faces) {
      for (int k = 0; k < 3; ++k) FUZZ_CHECK(f.vertex[k] < n->vertexCount);
      // A smoothing group outside the 32 gives its face a flat normal; it is kept as read.
    }
    if (n->parent) {
      const auto& siblings = n->parent->children;
      FUZZ_CHECK(std::find(siblings.begin(), siblings.end(), n.get()) != siblings.end());
    }
    for (const C3dAnimModelNode* c : n->children) FUZZ_CHECK(c->parent == n.get());
    std::size_t depth = 0;
    for (const C3dAnimModelNode* p = n->parent; p; p = p->parent) FUZZ_CHECK(++depth <= m.nodes.size());
  }
  FUZZ_CHECK(records <= size);

  const Vector3 light(0, 0, -1), diffuse(1, 1, 1), ambient(0.1f, 0.1f, 0.1f);
  for (const auto& n : m.nodes) {
    if (n->parent) continue;
    for (int kind = 0; kind < 3; ++kind) {
      n->ComputeVertexColours(0, Matrix3x4::Identity(), light, diffuse, ambient, kind, 0xFF);
      n->ComputeVertexColours(m.frameCount - 1, Matrix3x4::Identity(), light, diffuse, ambient, kind, 0x80);
    }
  }

  const FuzzInput written = WriteRsx(Describe(m));
  C3dAnimModelRes back;
  FUZZ_CHECK(back.LoadFromMemory(written.data(), written.size()));
  FUZZ_CHECK(back.mode == m.mode && back.frameCount == m.frameCount && back.thirdValue == m.thirdValue);
  FUZZ_CHECK(SameBytes(back.scale, m.scale) && SameBytes(back.headerFloats, m.headerFloats) &&
             back.alpha == m.alpha);
  FUZZ_CHECK(back.textureNames == m.textureNames && back.rootNames == m.rootNames &&
             back.nodes.size() == m.nodes.size());
  for (std::size_t i = 0; i < m.nodes.size(); ++i) {
    const C3dAnimModelNode &a = *m.nodes[i], &b = *back.nodes[i];
    FUZZ_CHECK(a.name == b.name && a.parentName == b.parentName && a.textureNames == b.textureNames);
    FUZZ_CHECK(a.vertexCount == b.vertexCount && a.texVertexCount == b.texVertexCount);
    FUZZ_CHECK(a.sharedTexVertices == b.sharedTexVertices && SameBytes(a.faces, b.faces));
    FUZZ_CHECK((a.parent ? a.parent->name : "") == (b.parent ? b.parent->name : ""));
    for (std::size_t k = 0; k < a.frames.size(); ++k) {
      FUZZ_CHECK(SameBytes(a.frames[k].vertices, b.frames[k].vertices));
      FUZZ_CHECK(SameBytes(a.frames[k].texVertices, b.frames[k].texVertices));
    }
  }
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  RsxFile s;
  s.frameCount = 3;
  s.textures = {"a.bmp", "b.bmp"};
  s.mainName = "body";
  s.nodes = {TriangleNode("body", "", 3), TriangleNode("arm", "body", 3)};
  s.nodes[0].textures = {1};
  seeds.push_back(WriteRsx(s));
  s.minor = 4;
  s.nodes[1].shared = 0;
  s.nodes[1].texSets.assign(3, s.nodes[1].texSets[0]);
  seeds.push_back(WriteRsx(s));
  s.minor = 1;
  s.nodes.clear();
  seeds.push_back(WriteRsx(s));
}
