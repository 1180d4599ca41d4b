#include "res/3dModelRes.h"

#include <algorithm>
#include <unordered_map>

#include "math/Matrix3x4.h"
#include "math/SpanReader.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {

constexpr std::size_t kModelNameField = 40;
// The smallest node record: two names, the texture count, the offset matrix, position, angle, axis,
// scale and the four counts of vertices, texture vertices, faces and rotation keys.
constexpr std::size_t kMinNodeBytes = 188;

C3dModelRes g_modelPrototype;
CResTypeRegistration g_modelType("rsm", &g_modelPrototype);

}  // namespace

bool C3dModelRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, CFile::kModeRead, true)) return false;
  return LoadFromMemory(file.Data(), file.GetSize(), path ? path : "");
}

void C3dModelRes::Reset() {
  nodes.clear();
  rootNames.clear();
  meshes.clear();
  volumeBoxes.clear();
  textureNames.clear();
}

C3dModelNode* C3dModelRes::FindNode(const std::string& nodeName) const {
  for (const auto& n : nodes) {
    if (n->name == nodeName) return n.get();
  }
  return nullptr;
}

bool C3dModelRes::LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& path) {
  SpanReader in(data, size);
  if (!in.ReadMagic("QRSM")) {
    // "잘못된 포맷의 모델파일임."
    ShowErrorBox(
        "\xC0\xDF\xB8\xF8\xB5\xC8 \xC6\xF7\xB8\xCB\xC0\xC7 \xB8\xF0\xB5\xA8\xC6\xC4\xC0\xCF\xC0\xD3.");
    return false;
  }
  const std::uint8_t maj = in.U8();
  const std::uint8_t min = in.U8();
  if (in.Failed() || maj != 1 || min > 5) {
    // "지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다"
    ShowErrorBox(
        "\xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xB9\xF6\xC1\xAF\xC0\xD4\xB4\xCF\xB4\xD9. "
        "\xB3\xBB\xBF\xEB\xB9\xB0\xC0\xCC \xB1\xFA\xC1\xAE\xC0\xD6\xC0\xBB \xBC\xF6 "
        "\xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9");
    return false;
  }
  major = maj;
  minor = min;
  if (!Parse(data, size)) {
    Reset();
    return false;
  }
  AcquireTextures();
  name = path.substr(0, 79);
  return true;
}

void C3dModelRes::AcquireTextures() {
  TextureFactory& factory = GetTextureFactory();
  for (const auto& n : nodes) {
    n->textures.clear();
    n->textures.reserve(n->textureNames.size());
    for (const std::string& t : n->textureNames) n->textures.push_back(factory.AcquireNamed(t));
  }
}

bool C3dModelRes::Parse(const std::uint8_t* data, std::size_t size) {
  SpanReader in(data, size);
  in.Skip(6);
  animLength = in.I32();
  shadingType = in.I32();
  alpha = minor >= 4 ? in.U8() : 255;
  in.Skip(16);

  const std::int32_t texCount = in.I32();
  if (in.Failed() || !in.Fits(texCount, kModelNameField)) return false;
  for (std::int32_t i = 0; i < texCount; ++i) textureNames.push_back(in.FieldText(kModelNameField));
  const std::string mainName = in.FieldText(kModelNameField);

  const std::int32_t nodeCount = in.I32();
  if (in.Failed() || !in.Fits(nodeCount, kMinNodeBytes)) return false;
  for (std::int32_t i = 0; i < nodeCount; ++i) {
    auto node = std::make_unique<C3dModelNode>();
    node->model = this;
    node->alpha = alpha;
    if (!ReadNode(in, *node)) return false;
    meshes[node->name] = node->mesh.get();
    nodes.push_back(std::move(node));
  }

  if (minor < 5) {
    // The keys belong to the main node; when no node has its name they are read and dropped.
    C3dModelNode* mainNode = FindNode(mainName);
    PosKeyTrack dropped;
    if (!(mainNode ? mainNode->posKeys : dropped).Read(in)) return false;
  }

  if (!LinkParents()) return false;
  rootNames.push_back(mainName);

  const std::int32_t boxCount = in.I32();
  if (in.Failed()) return false;
  if (minor >= 2) {
    const std::size_t boxBytes = minor >= 3 ? 40 : 36;
    if (!in.Fits(boxCount, boxBytes)) return false;
    for (std::int32_t i = 0; i < boxCount; ++i) {
      ModelVolumeBox box;
      box.size = ReadVector(in);
      box.position = ReadVector(in);
      box.rotation = ReadVector(in);
      if (minor >= 3) {
        box.flag = in.I32();
        if (box.flag == 0) {
          box.size.x += 3.0f;
          box.size.z += 3.0f;
        }
      }
      volumeBoxes.push_back(box);
    }
  }
  return !in.Failed();
}

bool C3dModelRes::ReadNode(SpanReader& in, C3dModelNode& node) {
  node.name = in.FieldText(kModelNameField);
  node.parentName = in.FieldText(kModelNameField);

  const std::int32_t nodeTexCount = in.I32();
  if (in.Failed() || !in.Fits(nodeTexCount, 4)) return false;
  for (std::int32_t i = 0; i < nodeTexCount; ++i) {
    const std::int32_t index = in.I32();
    if (index < 0 || static_cast<std::size_t>(index) >= textureNames.size()) return false;
    node.textureNames.push_back(textureNames[static_cast<std::size_t>(index)]);
  }

  Matrix3x4 offset;
  for (float& e : offset.m) e = in.F32();
  node.position = ReadVector(in);
  node.rotationAngle = in.F32();
  node.rotationAxis = ReadVector(in);
  node.scale = ReadVector(in);

  node.mesh = std::make_unique<CMeshNormalBuilder>();
  CMeshNormalBuilder& mesh = *node.mesh;
  const std::int32_t vertexCount = in.I32();
  if (in.Failed() || !in.Fits(vertexCount, 12)) return false;
  mesh.vertices.resize(static_cast<std::size_t>(vertexCount));
  for (Vector3& v : mesh.vertices) v = offset.TransformPoint(ReadVector(in));

  const bool v11 = minor == 1;
  const std::int32_t texVertexCount = in.I32();
  if (in.Failed() || !in.Fits(texVertexCount, v11 ? 8 : 12)) return false;
  mesh.texVertices.resize(static_cast<std::size_t>(texVertexCount));
  for (ModelTexVertex& tv : mesh.texVertices) {
    tv.colour = v11 ? 0xFFFFFFFFu : in.U32();
    tv.u = in.F32();
    tv.v = in.F32();
  }

  const std::int32_t faceCount = in.I32();
  if (in.Failed() || !in.Fits(faceCount, v11 ? 20 : 24)) return false;
  mesh.faces.resize(static_cast<std::size_t>(faceCount));
  for (ModelFace& f : mesh.faces) {
    in.Read(&f, v11 ? 20 : 24);
    if (v11) f.smoothGroup = 0;
    for (int k = 0; k < 3; ++k) {
      if (f.vertex[k] >= mesh.vertices.size() || f.texVertex[k] >= mesh.texVertices.size()) return false;
    }
    if (f.texture >= node.textureNames.size()) return false;
    // A smoothing group outside 0..31 makes that face flat (the mesh builder), not the node unreadable.
  }
  if (in.Failed()) return false;
  std::stable_sort(mesh.faces.begin(), mesh.faces.end(),
                   [](const ModelFace& a, const ModelFace& b) { return a.texture < b.texture; });
  if (!mesh.Build()) return false;

  return node.rotKeys.Read(in);
}

bool C3dModelRes::LinkParents() {
  // Each name once, to the first node of that name (as FindNode answers): one look-up a node, so a
  // file of many siblings links in linear time.
  std::unordered_map<std::string, C3dModelNode*> byName;
  byName.reserve(nodes.size());
  for (const auto& n : nodes) byName.emplace(n->name, n.get());
  for (const auto& n : nodes) {
    if (n->parentName.empty()) continue;
    const auto found = byName.find(n->parentName);
    if (found == byName.end()) continue;  // nothing to attach to: the node stays a root
    C3dModelNode* p = found->second;
    n->parent = p;
    p->children.push_back(n.get());
  }
  // Parent links must not loop. Each walk up stops at a node already known to reach a root; meeting a
  // node of the current walk again is a cycle. Every node is walked once: linear in the node count.
  std::unordered_map<const C3dModelNode*, int> state;  // 1: on the current walk, 2: reaches a root
  for (const auto& n : nodes) {
    std::vector<const C3dModelNode*> walk;
    for (const C3dModelNode* p = n.get(); p; p = p->parent) {
      int& st = state[p];
      if (st == 2) break;
      if (st == 1) return false;
      st = 1;
      walk.push_back(p);
    }
    for (const C3dModelNode* p : walk) state[p] = 2;
  }
  return true;
}
