// A model node's tree: built from the resource's nodes, set to a frame of its key tracks, and bounded.
#include "world/3dNode.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "render/TextureMgr.h"
#include "res/3dModelRes.h"

namespace {

constexpr std::size_t kNameLimit = 127;

void Widen(const Vector3& p, Vector3& min, Vector3& max) {
  min.x = std::min(min.x, p.x);
  min.y = std::min(min.y, p.y);
  min.z = std::min(min.z, p.z);
  max.x = std::max(max.x, p.x);
  max.y = std::max(max.y, p.y);
  max.z = std::max(max.z, p.z);
}

}  // namespace

C3dNode::C3dNode(C3dModelInstance* ownerInstance, C3dNode* parentNode)
    : owner(ownerInstance), parent(parentNode) {}

C3dNode::~C3dNode() {
  // The children's children are taken out before each child goes, so no destructor nests in another.
  std::vector<std::unique_ptr<C3dNode>> pending = std::move(children);
  while (!pending.empty()) {
    std::unique_ptr<C3dNode> node = std::move(pending.back());
    pending.pop_back();
    for (auto& child : node->children) pending.push_back(std::move(child));
    node->children.clear();
  }
}

void C3dNode::BuildFromResource(const C3dModelNode& node) {
  std::vector<std::pair<C3dNode*, const C3dModelNode*>> pending{{this, &node}};
  while (!pending.empty()) {
    const auto [built, source] = pending.back();
    pending.pop_back();
    built->TakeResourceNode(*source);
    built->children.clear();
    for (const C3dModelNode* child : source->children) {
      if (!child) continue;
      built->children.push_back(std::make_unique<C3dNode>(owner, built));
      pending.emplace_back(built->children.back().get(), child);
    }
  }
}

void C3dNode::TakeResourceNode(const C3dModelNode& node) {
  alpha = static_cast<float>(node.alpha) / 255.0f;
  name = node.name.substr(0, kNameLimit);
  // One texture per texture index of the faces; a handle that is not a device texture (the CPU factory
  // of tests and tools) leaves its entry null.
  textures.assign(node.textureNames.size(), nullptr);
  for (std::size_t i = 0; i < textures.size() && i < node.textures.size(); ++i)
    textures[i] = TextureOf(node.textures[i]);
  textureCount = static_cast<int>(textures.size());
  mesh = node.mesh.get();
  const std::size_t faces = mesh ? mesh->faces.size() : 0;
  faceDraw.assign(faces, FaceDrawRecord{});

  posKeys.keys = node.posKeys.keys;
  if (posKeys.keys.empty()) posKeys.AddKey(0, node.position.x, node.position.y, node.position.z);
  rotKeys.keys = node.rotKeys.keys;
  if (rotKeys.keys.empty())
    rotKeys.AddKey(0, node.rotationAxis.x, node.rotationAxis.y, node.rotationAxis.z, node.rotationAngle);
  scaleKeys.keys.clear();
  scaleKeys.AddKey(0, node.scale.x, node.scale.y, node.scale.z, 0.0f, 0.0f, 0.0f, 0.0f);
  faceLight.assign(faces, FaceLightRecord{});
}

void C3dNode::SetFrame(int frame) {
  // A track that gives no matrix for the frame (past the last position key, a scale track of two or
  // more keys) leaves the identity.
  WalkTree(*this, Matrix3x4::Identity(), [frame](C3dNode& n, const Matrix3x4&) {
    Matrix3x4 s, r, t, sr;
    n.scaleKeys.Evaluate(frame, s);
    n.rotKeys.Evaluate(frame, r);
    n.posKeys.Evaluate(frame, t);
    sr.Multiply(s, r);
    n.animMatrix.Multiply(sr, t);
    return Matrix3x4::Identity();
  });
}

void C3dNode::MarkSeeThrough() {
  WalkTree(*this, Matrix3x4::Identity(), [](C3dNode& n, const Matrix3x4&) {
    n.seeThrough = 1;
    return Matrix3x4::Identity();
  });
}

void C3dNode::ExtendBox(const Matrix3x4& parentMatrix, Vector3& min, Vector3& max) const {
  WalkTree(*this, parentMatrix, [&min, &max](const C3dNode& n, const Matrix3x4& parent) {
    Matrix3x4 full;
    full.Multiply(n.animMatrix, parent);
    if (n.mesh)
      for (const Vector3& v : n.mesh->vertices) Widen(full.TransformPoint(v), min, max);
    return full;
  });
}

void C3dNode::ComputeWorldBox(const Matrix3x4& parentMatrix, const Matrix3x4& instance) {
  WalkTree(*this, parentMatrix, [&instance](C3dNode& n, const Matrix3x4& parent) {
    Matrix3x4 full;
    full.Multiply(n.animMatrix, parent);
    Vector3 lo(100000.0f, 100000.0f, 100000.0f), hi(-100000.0f, -100000.0f, -100000.0f);
    if (n.mesh)
      for (const Vector3& v : n.mesh->vertices) Widen(full.TransformPoint(v), lo, hi);
    n.worldMin = Vector3(100000.0f, 100000.0f, 100000.0f);
    n.worldMax = Vector3(-100000.0f, -100000.0f, -100000.0f);
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
      Widen(instance.TransformPoint(corner), n.worldMin, n.worldMax);
    }
    return full;
  });
}

CTexture* C3dNode::FaceTexture(int textureId) const {
  if (textureCount <= 0 || textureId < 0) return nullptr;
  return textures[static_cast<std::size_t>(textureId % textureCount)];
}
