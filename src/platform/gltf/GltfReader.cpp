// Reads glTF binary content into the runtime's descriptions. The document reader takes the JSON and
// the buffers; everything it leaves unchecked is checked here before it is read: the container's chunks,
// buffer views against their buffers, accessors against their views, indices against the vertex
// count, joints against the skin, node links against the node list, and every image's format and size.
// No file is opened (an outside URI is refused) and only PNG and JPEG images are decoded.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>

#include "platform/gltf/GltfDocument.h"
#include "platform/gltf/GltfFile.h"
#include "platform/gltf/GltfImage.h"

namespace plat::gltf {
namespace {

constexpr std::size_t kMaxAccessorCount = 1u << 24;
constexpr std::size_t kMaxMeshVertices = 65536;  // 16-bit indices

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The GLB header and chunks: answers the length the file claims (within the bytes given).
bool CheckContainer(const std::uint8_t* b, std::size_t size, std::size_t& length, std::string& error) {
  if (size < 20 || std::memcmp(b, "glTF", 4) != 0) {
    error = "not glTF binary content";
    return false;
  }
  if (U32(b + 4) != 2) {
    error = "not glTF version 2";
    return false;
  }
  length = U32(b + 8);
  const std::size_t json = U32(b + 12);
  if (length > size || length < 20 || U32(b + 16) != 0x4E4F534Au || json == 0 || json > length - 20) {
    error = "damaged glTF binary chunks";
    return false;
  }
  const std::size_t at = 20 + json;
  if (at < length) {
    if (length - at < 8 || U32(b + at + 4) != 0x004E4942u || U32(b + at) > length - at - 8) {
      error = "damaged glTF binary chunks";
      return false;
    }
  }
  return true;
}

class Reader {
 public:
  explicit Reader(const doc::Document& m) : m_(m) {}

  std::unique_ptr<File> Read(std::string& error);

 private:
  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }

  bool CheckViews();
  bool ViewBytes(int view, const std::uint8_t*& data, std::size_t& size);
  bool ReadAccessor(int index, int type, std::vector<double>& out, std::size_t& count);
  bool ReadFloats(int index, int type, std::vector<float>& out, std::size_t& count);
  bool ReadIndices(int index, std::vector<std::uint32_t>& out);
  bool LinkNodes();
  bool BuildSkeleton();
  ModelMatrix NodeLocal(int node) const;
  ModelTransform NodeTransform(int node) const;
  bool ReadImages();
  bool ReadMeshes();
  bool ReadPrimitive(int node, const doc::Mesh& mesh, const doc::Primitive& p);
  bool ReadAnimations();

  const doc::Document& m_;
  std::string error_;
  std::unique_ptr<File> file_;
  std::vector<int> parent_;    // per node
  std::vector<int> nodeBone_;  // per node: its bone, or -1
  std::size_t imageBytes_ = 0;
};

bool Reader::CheckViews() {
  for (const doc::BufferView& v : m_.bufferViews) {
    if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= m_.buffers.size())
      return Fail("a buffer view names no buffer");
    const std::size_t size = m_.buffers[static_cast<std::size_t>(v.buffer)].data.size();
    if (v.byteOffset > size || v.byteLength > size - v.byteOffset)
      return Fail("a buffer view runs past its buffer");
    if (v.byteStride != 0 && (v.byteStride < 4 || v.byteStride > 252))
      return Fail("a buffer view's stride is out of range");
  }
  return true;
}

bool Reader::ViewBytes(int view, const std::uint8_t*& data, std::size_t& size) {
  if (view < 0 || static_cast<std::size_t>(view) >= m_.bufferViews.size())
    return Fail("a buffer view is missing");
  const doc::BufferView& v = m_.bufferViews[static_cast<std::size_t>(view)];
  data = m_.buffers[static_cast<std::size_t>(v.buffer)].data.data() + v.byteOffset;
  size = v.byteLength;
  return true;
}

int ComponentCount(int type) {
  switch (type) {
    case doc::kScalar:
      return 1;
    case doc::kVec2:
      return 2;
    case doc::kVec3:
      return 3;
    case doc::kVec4:
      return 4;
    case doc::kMat4:
      return 16;
    default:
      return 0;
  }
}

int ComponentSize(int componentType) {
  switch (componentType) {
    case doc::kByte:
    case doc::kUnsignedByte:
      return 1;
    case doc::kShort:
    case doc::kUnsignedShort:
      return 2;
    case doc::kUnsignedInt:
    case doc::kFloat:
      return 4;
    default:
      return 0;
  }
}

double ComponentValue(const std::uint8_t* p, int componentType, bool normalized) {
  switch (componentType) {
    case doc::kByte: {
      const auto v = static_cast<std::int8_t>(p[0]);
      return normalized ? std::max(v / 127.0, -1.0) : v;
    }
    case doc::kUnsignedByte:
      return normalized ? p[0] / 255.0 : p[0];
    case doc::kShort: {
      std::int16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? std::max(v / 32767.0, -1.0) : v;
    }
    case doc::kUnsignedShort: {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? v / 65535.0 : v;
    }
    case doc::kUnsignedInt: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return normalized ? v / 4294967295.0 : v;
    }
    default: {
      float v;
      std::memcpy(&v, p, 4);
      return v;
    }
  }
}

// Every element of an accessor of the given type, components in order; an accessor without a buffer
// view holds zeros. Refused: another type, a sparse accessor, non-finite floats, or elements beyond
// the view.
bool Reader::ReadAccessor(int index, int type, std::vector<double>& out, std::size_t& count) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_.accessors.size())
    return Fail("an accessor is missing");
  const doc::Accessor& a = m_.accessors[static_cast<std::size_t>(index)];
  const int n = ComponentCount(type);
  const int csize = ComponentSize(a.componentType);
  if (a.type != type || csize == 0) return Fail("an accessor has the wrong type");
  if (a.sparse) return Fail("sparse accessors are not read");
  if (a.count > kMaxAccessorCount) return Fail("an accessor is too long");
  count = a.count;
  out.assign(count * static_cast<std::size_t>(n), 0.0);
  if (a.bufferView < 0) return true;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  if (!ViewBytes(a.bufferView, data, size)) return false;
  const std::size_t element = static_cast<std::size_t>(csize) * static_cast<std::size_t>(n);
  const std::size_t viewStride = m_.bufferViews[static_cast<std::size_t>(a.bufferView)].byteStride;
  const std::size_t stride = viewStride ? viewStride : element;
  if (stride < element) return Fail("an accessor's elements overlap");
  if (count > 0 && (a.byteOffset > size || (count - 1) * stride + element > size - a.byteOffset))
    return Fail("an accessor runs past its buffer view");
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = data + a.byteOffset + i * stride;
    for (int c = 0; c < n; ++c) {
      const double v = ComponentValue(e + c * csize, a.componentType, a.normalized);
      if (!std::isfinite(v)) return Fail("an accessor holds a value that is not finite");
      out[i * static_cast<std::size_t>(n) + static_cast<std::size_t>(c)] = v;
    }
  }
  return true;
}

bool Reader::ReadFloats(int index, int type, std::vector<float>& out, std::size_t& count) {
  std::vector<double> values;
  if (!ReadAccessor(index, type, values, count)) return false;
  out.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (std::fabs(values[i]) > 3.0e38) return Fail("an accessor holds a value that is not finite");
    out[i] = static_cast<float>(values[i]);
  }
  return true;
}

bool Reader::ReadIndices(int index, std::vector<std::uint32_t>& out) {
  const doc::Accessor* a = index >= 0 && static_cast<std::size_t>(index) < m_.accessors.size()
                               ? &m_.accessors[static_cast<std::size_t>(index)]
                               : nullptr;
  if (a && a->componentType != doc::kUnsignedByte && a->componentType != doc::kUnsignedShort &&
      a->componentType != doc::kUnsignedInt)
    return Fail("indices are not unsigned integers");
  std::vector<double> values;
  std::size_t count = 0;
  if (!ReadAccessor(index, doc::kScalar, values, count)) return false;
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint32_t>(values[i]);
  return true;
}

// Each node's parent, refusing a link to no node, a node with two parents and cycles.
bool Reader::LinkNodes() {
  const std::size_t n = m_.nodes.size();
  parent_.assign(n, -1);
  for (std::size_t i = 0; i < n; ++i)
    for (int child : m_.nodes[i].children) {
      if (child < 0 || static_cast<std::size_t>(child) >= n) return Fail("a node names no child node");
      if (parent_[static_cast<std::size_t>(child)] != -1 || static_cast<std::size_t>(child) == i)
        return Fail("a node has two parents");
      parent_[static_cast<std::size_t>(child)] = static_cast<int>(i);
    }
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t steps = 0;
    for (int p = parent_[i]; p >= 0; p = parent_[static_cast<std::size_t>(p)])
      if (++steps > n) return Fail("the nodes form a cycle");
  }
  return true;
}

ModelTransform Reader::NodeTransform(int node) const {
  const doc::Node& nd = m_.nodes[static_cast<std::size_t>(node)];
  ModelTransform t;
  if (nd.translation.size() == 3)
    for (int i = 0; i < 3; ++i)
      t.translation[i] = static_cast<float>(nd.translation[static_cast<std::size_t>(i)]);
  if (nd.rotation.size() == 4) {
    double len = 0;
    for (double v : nd.rotation) len += v * v;
    len = std::sqrt(len);
    if (std::isfinite(len) && len > 0)
      for (int i = 0; i < 4; ++i)
        t.rotation[i] = static_cast<float>(nd.rotation[static_cast<std::size_t>(i)] / len);
  }
  if (nd.scale.size() == 3)
    for (int i = 0; i < 3; ++i) t.scale[i] = static_cast<float>(nd.scale[static_cast<std::size_t>(i)]);
  for (float& v : t.translation)
    if (!std::isfinite(v)) v = 0;
  for (float& v : t.scale)
    if (!std::isfinite(v)) v = 1;
  return t;
}

// A node's own matrix; a node given by a matrix (which glTF keeps in column-major order for column
// vectors, the same sixteen numbers as a row-major matrix for row vectors).
ModelMatrix Reader::NodeLocal(int node) const {
  const doc::Node& nd = m_.nodes[static_cast<std::size_t>(node)];
  if (nd.matrix.size() == 16) {
    ModelMatrix r;
    for (int i = 0; i < 16; ++i) {
      const double v = nd.matrix[static_cast<std::size_t>(i)];
      r.m[i / 4][i % 4] = std::isfinite(v) ? static_cast<float>(v) : 0.0f;
    }
    return r;
  }
  return ModelTransformMatrix(NodeTransform(node));
}

// The first skin's joints are the bones; without a skin every node is one. Bones are ordered by depth
// (parents first); the frames between a bone and its parent bone that are not bones are folded into
// its offset.
bool Reader::BuildSkeleton() {
  const std::size_t n = m_.nodes.size();
  nodeBone_.assign(n, -1);
  if (n == 0) return true;
  std::vector<int> nodes;
  if (!m_.skins.empty()) {
    for (int j : m_.skins[0].joints) {
      if (j < 0 || static_cast<std::size_t>(j) >= n) return Fail("a skin names no node");
      if (nodeBone_[static_cast<std::size_t>(j)] != -1) return Fail("a skin names a node twice");
      nodeBone_[static_cast<std::size_t>(j)] = 0;
      nodes.push_back(j);
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      nodeBone_[i] = 0;
      nodes.push_back(static_cast<int>(i));
    }
  }
  if (nodes.empty()) return Fail("the skin has no joints");
  if (nodes.size() > kMaxBones) return Fail("too many bones");

  std::vector<ModelMatrix> inverseBind(nodes.size());
  if (!m_.skins.empty() && m_.skins[0].inverseBindMatrices >= 0) {
    std::vector<float> values;
    std::size_t count = 0;
    if (!ReadFloats(m_.skins[0].inverseBindMatrices, doc::kMat4, values, count)) return false;
    if (count < nodes.size()) return Fail("the skin has too few inverse bind matrices");
    for (std::size_t b = 0; b < nodes.size(); ++b)
      for (int i = 0; i < 16; ++i)
        inverseBind[b].m[i / 4][i % 4] = values[b * 16 + static_cast<std::size_t>(i)];
  }

  // Depth among bones, parent bone and the offset from it.
  struct Entry {
    int node, parentNode, depth, order;
    ModelMatrix offset;
  };
  std::vector<Entry> entries;
  for (std::size_t b = 0; b < nodes.size(); ++b) {
    Entry e{nodes[b], -1, 0, static_cast<int>(b), {}};
    ModelMatrix offset;
    for (int p = parent_[static_cast<std::size_t>(e.node)]; p >= 0;
         p = parent_[static_cast<std::size_t>(p)]) {
      if (nodeBone_[static_cast<std::size_t>(p)] != -1) {
        if (e.parentNode < 0) e.parentNode = p;
        ++e.depth;
      } else if (e.parentNode < 0) {
        offset = ModelMultiply(offset, NodeLocal(p));
      }
    }
    e.offset = offset;
    const doc::Node& nd = m_.nodes[static_cast<std::size_t>(e.node)];
    if (nd.matrix.size() == 16) e.offset = ModelMultiply(NodeLocal(e.node), offset);
    entries.push_back(e);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
  for (std::size_t b = 0; b < entries.size(); ++b)
    nodeBone_[static_cast<std::size_t>(entries[b].node)] = static_cast<int>(b);

  ModelSkeleton skeleton;
  skeleton.name = m_.skins.empty() ? "nodes" : m_.skins[0].name;
  for (const Entry& e : entries) {
    const doc::Node& nd = m_.nodes[static_cast<std::size_t>(e.node)];
    ModelBone bone;
    bone.name = nd.name;
    bone.parent = e.parentNode >= 0 ? nodeBone_[static_cast<std::size_t>(e.parentNode)] : -1;
    if (nd.matrix.size() != 16) bone.rest = NodeTransform(e.node);
    bone.offset = e.offset;
    bone.inverseBind = inverseBind[static_cast<std::size_t>(e.order)];
    skeleton.bones.push_back(bone);
  }
  if (m_.skins.empty()) {
    // Without a skin the bones' frames at rest are the bind pose.
    ModelLocalPose none;
    ModelWorldPose rest;
    BuildWorldPose(skeleton, 0, 0, none, nullptr, rest);
    for (std::size_t b = 0; b < skeleton.bones.size(); ++b)
      skeleton.bones[b].inverseBind = ModelAffineInverse(rest.world[b]);
  }
  file_->info.skeletons.push_back(std::move(skeleton));
  return true;
}

bool Reader::ReadImages() {
  for (std::size_t i = 0; i < m_.images.size(); ++i) {
    const doc::Image& img = m_.images[i];
    ModelTexture texture;
    texture.name = img.name.empty() ? "image" + std::to_string(i) : img.name;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    if (img.bufferView >= 0) {
      if (!ViewBytes(img.bufferView, data, size)) return false;
    } else {
      if (img.uriData.empty()) return Fail("an image is not embedded");
      data = img.uriData.data();
      size = img.uriData.size();
    }
    std::string why;
    if (!DecodeModelImage(data, size, texture, why)) return Fail(why);
    imageBytes_ += texture.rgba.size();
    if (imageBytes_ > kMaxDecodedImageBytes) return Fail("the images are too large together");
    file_->info.textures.push_back(std::move(texture));
  }
  return true;
}

bool Reader::ReadPrimitive(int node, const doc::Mesh& mesh, const doc::Primitive& p) {
  if (p.mode != -1 && p.mode != doc::kModeTriangles) return true;  // points and lines are not drawn
  const doc::Node& nd = m_.nodes[static_cast<std::size_t>(node)];
  ModelMesh out;
  out.name = mesh.name.empty() ? nd.name : mesh.name;
  auto attribute = [&](const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
  };

  std::vector<float> positions, normals, uvs;
  std::size_t count = 0, c = 0;
  if (attribute("POSITION") < 0) return Fail("a mesh has no positions");
  if (!ReadFloats(attribute("POSITION"), doc::kVec3, positions, count)) return false;
  if (count > kMaxMeshVertices) return Fail("a mesh has too many vertices");
  if (attribute("NORMAL") >= 0) {
    if (!ReadFloats(attribute("NORMAL"), doc::kVec3, normals, c)) return false;
    if (c != count) return Fail("a mesh's normals do not match its positions");
  }
  if (attribute("TEXCOORD_0") >= 0) {
    if (!ReadFloats(attribute("TEXCOORD_0"), doc::kVec2, uvs, c)) return false;
    if (c != count) return Fail("a mesh's texture coordinates do not match its positions");
  }

  std::vector<std::uint32_t> indices;
  if (p.indices >= 0) {
    if (!ReadIndices(p.indices, indices)) return false;
  } else {
    indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) indices[i] = static_cast<std::uint32_t>(i);
  }
  if (indices.size() % 3 != 0) return Fail("a mesh's triangle list is incomplete");
  out.indices.reserve(indices.size());
  for (std::uint32_t i : indices) {
    if (i >= count) return Fail("a mesh's index is beyond its vertices");
    out.indices.push_back(static_cast<std::uint16_t>(i));
  }

  std::vector<ModelVertex> vertices(count);
  for (std::size_t i = 0; i < count; ++i) {
    ModelVertex& v = vertices[i];
    v.px = positions[i * 3];
    v.py = positions[i * 3 + 1];
    v.pz = positions[i * 3 + 2];
    if (!uvs.empty()) {
      v.u = uvs[i * 2];
      v.v = uvs[i * 2 + 1];
    }
  }
  if (!normals.empty()) {
    for (std::size_t i = 0; i < count; ++i) {
      vertices[i].nx = normals[i * 3];
      vertices[i].ny = normals[i * 3 + 1];
      vertices[i].nz = normals[i * 3 + 2];
    }
  } else {
    // Smooth normals from the triangles' faces, weighted by their areas.
    for (std::size_t t = 0; t + 2 < out.indices.size(); t += 3) {
      ModelVertex& a = vertices[out.indices[t]];
      ModelVertex& b = vertices[out.indices[t + 1]];
      ModelVertex& d = vertices[out.indices[t + 2]];
      const float e1[3] = {b.px - a.px, b.py - a.py, b.pz - a.pz};
      const float e2[3] = {d.px - a.px, d.py - a.py, d.pz - a.pz};
      const float nrm[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                            e1[0] * e2[1] - e1[1] * e2[0]};
      for (ModelVertex* v : {&a, &b, &d}) {
        v->nx += nrm[0];
        v->ny += nrm[1];
        v->nz += nrm[2];
      }
    }
    for (ModelVertex& v : vertices) {
      const float len = std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz);
      if (len > 0 && std::isfinite(len)) {
        v.nx /= len;
        v.ny /= len;
        v.nz /= len;
      } else {
        v.nx = v.ny = v.nz = 0;
      }
    }
  }

  if (p.material >= 0) {
    if (static_cast<std::size_t>(p.material) >= m_.materials.size()) return Fail("a mesh names no material");
    const int tex = m_.materials[static_cast<std::size_t>(p.material)].baseColorTexture;
    if (tex >= 0) {
      if (static_cast<std::size_t>(tex) >= m_.textures.size()) return Fail("a material names no texture");
      const int source = m_.textures[static_cast<std::size_t>(tex)].source;
      if (source >= 0 && static_cast<std::size_t>(source) >= m_.images.size())
        return Fail("a texture names no image");
      out.texture = source;
    }
  }

  if (nd.skin >= 0) {
    if (static_cast<std::size_t>(nd.skin) >= m_.skins.size()) return Fail("a node names no skin");
    const doc::Skin& skin = m_.skins[static_cast<std::size_t>(nd.skin)];
    for (int j : skin.joints) {
      if (j < 0 || static_cast<std::size_t>(j) >= m_.nodes.size() ||
          nodeBone_[static_cast<std::size_t>(j)] < 0)
        return Fail("a skin's joint is not a bone of the skeleton");
      out.bones.push_back(nodeBone_[static_cast<std::size_t>(j)]);
    }
    std::vector<double> joints;
    std::vector<float> weights;
    if (attribute("JOINTS_0") < 0 || attribute("WEIGHTS_0") < 0)
      return Fail("a skinned mesh has no joints or weights");
    if (static_cast<std::size_t>(attribute("JOINTS_0")) >= m_.accessors.size())
      return Fail("an accessor is missing");
    const doc::Accessor& ja = m_.accessors[static_cast<std::size_t>(attribute("JOINTS_0"))];
    if (ja.componentType != doc::kUnsignedByte && ja.componentType != doc::kUnsignedShort)
      return Fail("a mesh's joints are not unsigned bytes or shorts");
    if (!ReadAccessor(attribute("JOINTS_0"), doc::kVec4, joints, c) || c != count)
      return error_.empty() ? Fail("a mesh's joints do not match its positions") : false;
    if (!ReadFloats(attribute("WEIGHTS_0"), doc::kVec4, weights, c) || c != count)
      return error_.empty() ? Fail("a mesh's weights do not match its positions") : false;
    out.rigid = false;
    out.skin.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      ModelSkinVertex& s = out.skin[i];
      s.rest = vertices[i];
      for (int k = 0; k < 4; ++k) {
        const double j = joints[i * 4 + static_cast<std::size_t>(k)];
        const float w = weights[i * 4 + static_cast<std::size_t>(k)];
        if (w < 0) return Fail("a mesh has a negative weight");
        if (w > 0 && j >= static_cast<double>(out.bones.size()))
          return Fail("a joint index is beyond the skeleton");
        s.bone[k] = w > 0 ? static_cast<std::uint16_t>(j) : 0;
        s.weight[k] = w;
      }
    }
  } else {
    // Rigid: it hangs from the nearest bone at or above its node, its vertices put into model space
    // at rest (through the frames below that bone and the bone's bind pose).
    ModelMatrix chain;
    int bone = -1;
    for (int n = node; n >= 0; n = parent_[static_cast<std::size_t>(n)]) {
      if (nodeBone_[static_cast<std::size_t>(n)] >= 0) {
        bone = nodeBone_[static_cast<std::size_t>(n)];
        break;
      }
      chain = ModelMultiply(chain, NodeLocal(n));
    }
    if (bone >= 0) {
      out.bones.push_back(bone);
      const ModelBone& b = file_->info.skeletons[0].bones[static_cast<std::size_t>(bone)];
      chain = ModelMultiply(chain, ModelAffineInverse(b.inverseBind));
    }
    const auto& mt = chain.m;
    for (ModelVertex& v : vertices) {
      const ModelVertex p = v;
      v.px = p.px * mt[0][0] + p.py * mt[1][0] + p.pz * mt[2][0] + mt[3][0];
      v.py = p.px * mt[0][1] + p.py * mt[1][1] + p.pz * mt[2][1] + mt[3][1];
      v.pz = p.px * mt[0][2] + p.py * mt[1][2] + p.pz * mt[2][2] + mt[3][2];
      float nx = p.nx * mt[0][0] + p.ny * mt[1][0] + p.nz * mt[2][0];
      float ny = p.nx * mt[0][1] + p.ny * mt[1][1] + p.nz * mt[2][1];
      float nz = p.nx * mt[0][2] + p.ny * mt[1][2] + p.nz * mt[2][2];
      const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
      if (len > 0 && std::isfinite(len)) {
        nx /= len;
        ny /= len;
        nz /= len;
      }
      v.nx = nx;
      v.ny = ny;
      v.nz = nz;
    }
    out.vertices = std::move(vertices);
  }
  file_->info.models[0].meshes.push_back(std::move(out));
  return true;
}

bool Reader::ReadMeshes() {
  for (std::size_t i = 0; i < m_.nodes.size(); ++i) {
    const doc::Node& nd = m_.nodes[i];
    if (nd.mesh < 0) continue;
    if (static_cast<std::size_t>(nd.mesh) >= m_.meshes.size()) return Fail("a node names no mesh");
    const doc::Mesh& mesh = m_.meshes[static_cast<std::size_t>(nd.mesh)];
    for (const doc::Primitive& p : mesh.primitives)
      if (!ReadPrimitive(static_cast<int>(i), mesh, p)) return false;
  }
  return true;
}

bool Reader::ReadAnimations() {
  for (const doc::Animation& a : m_.animations) {
    Animation anim;
    ModelAnimationDesc desc;
    desc.name = a.name;
    for (const doc::Channel& ch : a.channels) {
      Channel out;
      if (ch.path == "translation")
        out.path = ChannelPath::kTranslation;
      else if (ch.path == "rotation")
        out.path = ChannelPath::kRotation;
      else if (ch.path == "scale")
        out.path = ChannelPath::kScale;
      else
        continue;  // morph weights
      if (ch.node < 0 || static_cast<std::size_t>(ch.node) >= m_.nodes.size())
        return Fail("an animation drives no node");
      if (ch.sampler < 0 || static_cast<std::size_t>(ch.sampler) >= a.samplers.size())
        return Fail("an animation names no sampler");
      out.bone = nodeBone_[static_cast<std::size_t>(ch.node)];
      out.boneName = m_.nodes[static_cast<std::size_t>(ch.node)].name;
      const doc::Sampler& s = a.samplers[static_cast<std::size_t>(ch.sampler)];
      Sampler& sm = out.sampler;
      if (s.interpolation == "STEP")
        sm.interpolation = Interpolation::kStep;
      else if (s.interpolation == "CUBICSPLINE")
        sm.interpolation = Interpolation::kCubicSpline;
      else
        sm.interpolation = Interpolation::kLinear;
      sm.width = out.path == ChannelPath::kRotation ? 4 : 3;
      std::size_t keys = 0, values = 0;
      if (!ReadFloats(s.input, doc::kScalar, sm.times, keys)) return false;
      if (!ReadFloats(s.output, sm.width == 4 ? doc::kVec4 : doc::kVec3, sm.values, values)) return false;
      if (keys == 0) return Fail("an animation sampler has no keys");
      if (values != keys * (sm.interpolation == Interpolation::kCubicSpline ? 3 : 1))
        return Fail("an animation sampler's values do not match its keys");
      for (std::size_t k = 1; k < keys; ++k)
        if (sm.times[k] < sm.times[k - 1]) return Fail("an animation's key times run backwards");
      desc.duration = std::max(desc.duration, sm.times.back());
      anim.channels.push_back(std::move(out));
    }
    file_->animations.push_back(std::move(anim));
    file_->info.animations.push_back(desc);
  }
  return true;
}

std::unique_ptr<File> Reader::Read(std::string& error) {
  file_ = std::make_unique<File>();
  const bool ok = [&] {
    if (!CheckViews() || !LinkNodes() || !BuildSkeleton() || !ReadImages()) return false;
    if (!file_->info.skeletons.empty()) {
      ModelDesc model;
      model.name = m_.scenes.empty() ? std::string() : m_.scenes[0].name;
      model.skeleton = 0;
      file_->info.models.push_back(std::move(model));
      if (!ReadMeshes()) return false;
    }
    return ReadAnimations();
  }();
  if (!ok) {
    error = error_;
    return nullptr;
  }
  return std::move(file_);
}

}  // namespace

std::unique_ptr<File> ReadGlb(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  error.clear();
  if (!bytes || size > kMaxFileBytes) {
    error = bytes ? "the file is too large" : "no file";
    return nullptr;
  }
  std::size_t length = 0;
  if (!CheckContainer(bytes, size, length, error)) return nullptr;
  const std::size_t jsonSize = U32(bytes + 12);
  const std::size_t at = 20 + jsonSize;
  const std::uint8_t* bin = at < length ? bytes + at + 8 : nullptr;
  const std::size_t binSize = at < length ? U32(bytes + at) : 0;
  try {
    doc::Document document;
    if (!doc::ReadDocument(reinterpret_cast<const char*>(bytes + 20), jsonSize, bin, binSize, document,
                           error)) {
      if (document.outsideFile) error = "the file refers to an outside file";
      return nullptr;
    }
    Reader reader(document);
    return reader.Read(error);
  } catch (const std::bad_alloc&) {
    error = "the glTF content is too large to read";
    return nullptr;
  }
}

}  // namespace plat::gltf
