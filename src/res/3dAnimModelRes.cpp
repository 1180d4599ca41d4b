#include "res/3dAnimModelRes.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "math/SpanReader.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {

constexpr std::size_t kAnimNameField = 40;
constexpr std::size_t kVertexBytes = 12;
constexpr std::size_t kTexVertexBytes = 12;
constexpr std::size_t kFaceBytes = 24;

C3dAnimModelRes g_animModelPrototype;
CResTypeRegistration g_animModelType("rsx", &g_animModelPrototype);

// True when rows x perRow records of recordSize bytes still follow. Counts come from the file, so
// they are checked for sign and compared by division: nothing can overflow.
bool FitsTable(const SpanReader& in, std::int64_t rows, std::int64_t perRow, std::size_t recordSize) {
  if (in.Failed() || rows < 0 || perRow < 0) return false;
  if (rows == 0 || perRow == 0) return true;
  const std::uint64_t records = static_cast<std::uint64_t>(in.Remaining()) / recordSize;
  return static_cast<std::uint64_t>(perRow) <= records / static_cast<std::uint64_t>(rows);
}

bool Corrupt() {
  ShowErrorBox("data corrupt");
  return false;
}

template <typename T>
void ReadRecords(SpanReader& in, std::vector<T>& out, std::size_t count) {
  out.resize(count);
  if (count) in.Read(out.data(), count * sizeof(T));
}

// 0..1 of a lighting sum; anything else (a NaN too) is brought into range.
float Saturate(float v) {
  return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

}  // namespace

bool C3dAnimModelRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, CFile::kModeRead, true)) return false;
  return LoadFromMemory(file.Data(), file.GetSize());
}

void C3dAnimModelRes::Reset() {
  nodes.clear();
}

C3dAnimModelNode* C3dAnimModelRes::FindNode(const std::string& nodeName) const {
  for (const auto& n : nodes) {
    if (n->name == nodeName) return n.get();
  }
  return nullptr;
}

bool C3dAnimModelRes::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  SpanReader in(data, size);
  in.Skip(4);  // the magic is not checked
  major = in.U8();
  minor = in.U8();
  if (major == 1 && minor >= 2) {
    scale = in.F32();
    for (float& f : headerFloats) f = in.F32();
  }
  if (major == 1 && minor == 3) alpha = in.I32();
  mode = in.I32();
  frameCount = in.I32();
  thirdValue = in.I32();
  in.Skip(16);

  const std::int32_t texCount = in.I32();
  if (in.Failed() || frameCount < 0 || !FitsTable(in, 1, texCount, kAnimNameField)) return Corrupt();
  textureNames.clear();
  for (std::int32_t i = 0; i < texCount; ++i) {
    textureNames.push_back(in.FieldText(kAnimNameField));
    // Loads the texture into the texture cache once; the model itself holds no use of it.
    GetTextureFactory().AcquireNamed(textureNames.back());
  }
  const std::string mainName = in.FieldText(kAnimNameField);
  const std::int32_t nodeCount = in.I32();
  if (in.Failed()) return Corrupt();

  const std::size_t frames = static_cast<std::size_t>(frameCount);
  // Every frame pair of every node is backed by at least one byte of a real file (a frame holds at
  // least one vertex); a file of vertex-less nodes cannot make the tables outgrow it.
  std::uint64_t framePairs = 0;
  for (std::int32_t i = 0; i < nodeCount; ++i) {
    framePairs += frames;
    if (framePairs > size) return Corrupt();
    auto node = std::make_unique<C3dAnimModelNode>();
    node->model = this;
    node->frames.resize(frames);
    if (in.U32() != kNodeMarker) return Corrupt();
    node->name = in.FieldText(kAnimNameField);
    node->parentName = in.FieldText(kAnimNameField);

    const std::int32_t k = in.I32();
    if (!FitsTable(in, 1, k, 4)) return Corrupt();
    node->textureCount = k;
    for (std::int32_t t = 0; t < k; ++t) {
      const std::int32_t index = in.I32();
      if (in.Failed() || index < 0 || index >= texCount) return Corrupt();
      node->textureNames.push_back(textureNames[index]);
      node->textures.push_back(GetTextureFactory().AcquireNamed(textureNames[index]));
    }

    const std::int32_t v = in.I32();
    if (!FitsTable(in, frameCount, v, kVertexBytes)) return Corrupt();
    node->vertexCount = v;
    for (AnimModelFrame& f : node->frames) ReadRecords(in, f.vertices, static_cast<std::size_t>(v));

    const std::int32_t w = in.I32();
    node->sharedTexVertices = in.I32();
    const std::int64_t sets = node->sharedTexVertices ? 1 : frameCount;
    if (!FitsTable(in, sets, w, kTexVertexBytes)) return Corrupt();
    node->texVertexCount = w;
    if (node->sharedTexVertices) {
      // A shared set belongs to frame 0; a model without frames reads it and keeps nothing.
      std::vector<ModelTexVertex> set;
      ReadRecords(in, set, static_cast<std::size_t>(w));
      if (!node->frames.empty()) node->frames[0].texVertices = std::move(set);
    } else {
      for (AnimModelFrame& f : node->frames) ReadRecords(in, f.texVertices, static_cast<std::size_t>(w));
    }

    const std::int32_t faceCount = in.I32();
    if (!FitsTable(in, 1, faceCount, kFaceBytes)) return Corrupt();
    node->faceCount = faceCount;
    ReadRecords(in, node->faces, static_cast<std::size_t>(faceCount));
    // A smoothing group outside 0..31 makes that face flat when lit (the mesh builder), not the
    // model unreadable.
    for (const ModelFace& f : node->faces) {
      for (int c = 0; c < 3; ++c) {
        if (f.vertex[c] >= v) return Corrupt();
      }
    }
    node->cornerColours.assign(static_cast<std::size_t>(faceCount) * 3, 0);
    if (in.Failed()) return Corrupt();

    nodes.push_back(std::move(node));
    if (in.U32() != kNodeMarker) return Corrupt();
  }

  // A frame table of vertex-less nodes is backed by the model's own bytes, never by bytes that follow
  // the last node: what the model consumed bounds every frame pair, so the same model without
  // trailing bytes loads the same.
  if (framePairs > in.Position()) return Corrupt();
  if (!LinkParents()) return Corrupt();
  rootNames.push_back(mainName);
  return true;
}

bool C3dAnimModelRes::LinkParents() {
  // Parents by name (the first node of that name); a cycle (a node that is its own ancestor)
  // refuses the links.
  const std::size_t none = nodes.size();
  std::unordered_map<std::string, std::size_t> firstByName;
  for (std::size_t i = 0; i < nodes.size(); ++i) firstByName.emplace(nodes[i]->name, i);
  std::vector<std::size_t> parentIndex(nodes.size(), none);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i]->parentName.empty()) continue;
    auto it = firstByName.find(nodes[i]->parentName);
    if (it != firstByName.end()) parentIndex[i] = it->second;
  }
  // 0 unvisited, 1 on the current walk, 2 known to reach a root.
  std::vector<std::uint8_t> state(nodes.size(), 0);
  std::vector<std::size_t> walk;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    walk.clear();
    std::size_t j = i;
    while (j != none && state[j] == 0) {
      state[j] = 1;
      walk.push_back(j);
      j = parentIndex[j];
    }
    if (j != none && state[j] == 1) return false;
    for (std::size_t w : walk) state[w] = 2;
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (parentIndex[i] == none) continue;
    C3dAnimModelNode* p = nodes[parentIndex[i]].get();
    nodes[i]->parent = p;
    p->children.push_back(nodes[i].get());
  }
  return true;
}

void C3dAnimModelNode::ComputeVertexColours(int frame, const Matrix3x4& m, const Vector3& light,
                                            const Vector3& diffuse, const Vector3& ambient, int kind,
                                            std::uint8_t alpha) {
  // Depth first, parents before their children, without recursion: a deep chain cannot exhaust
  // the stack.
  std::vector<C3dAnimModelNode*> pending{this};
  while (!pending.empty()) {
    C3dAnimModelNode* n = pending.back();
    pending.pop_back();
    n->LightOne(frame, m, light, diffuse, ambient, kind, alpha);
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) pending.push_back(*it);
  }
}

void C3dAnimModelNode::LightOne(int frame, const Matrix3x4& m, const Vector3& light, const Vector3& diffuse,
                                const Vector3& ambient, int kind, std::uint8_t alpha) {
  const std::uint32_t top = static_cast<std::uint32_t>(alpha) << 24;
  if (kind != kShadeFlat && kind != kShadeSmooth) {
    std::fill(cornerColours.begin(), cornerColours.end(), top + 0xFFFFFFu);
    if (kind != kShadeNone) ShowErrorBox("Invalid Shade Type");
    return;
  }
  if (frame < 0 || static_cast<std::size_t>(frame) >= frames.size()) return;

  CMeshNormalBuilder mesh;
  const std::vector<Vector3>& source = frames[frame].vertices;
  mesh.vertices.reserve(source.size());
  for (const Vector3& p : source) mesh.vertices.push_back(m.TransformPoint(p));
  mesh.faces = faces;
  if (!mesh.Build()) return;

  const std::vector<ModelTexVertex>& tex = frames[sharedTexVertices ? 0 : frame].texVertices;
  cornerColours.resize(faces.size() * 3);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (int c = 0; c < 3; ++c) {
      const Vector3& normal = kind == kShadeFlat ? mesh.faceNormals[i] : mesh.cornerNormals[3 * i + c];
      const float d = std::max(0.0f, Dot(normal, light));
      const std::uint16_t t = faces[i].texVertex[c];
      const bool tinted = t < tex.size() && tex[t].colour != 0;
      const float range = tinted ? 128.0f : 255.0f;
      const auto channel = [&](float dif, float amb) {
        return static_cast<std::uint32_t>(static_cast<int>(Saturate(dif * d + amb) * range));
      };
      cornerColours[3 * i + c] = top + (channel(diffuse.x, ambient.x) << 16) +
                                 (channel(diffuse.y, ambient.y) << 8) + channel(diffuse.z, ambient.z);
    }
  }
}
