// A model node's tree: built from the resource's nodes, set to a frame of its key tracks, and bounded.
#include "world/3dNode.h"

#include <algorithm>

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

C3dNode::~C3dNode() = default;

void C3dNode::BuildFromResource(const C3dModelNode& node) {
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

  children.clear();
  for (const C3dModelNode* child : node.children) {
    if (!child) continue;
    auto built = std::make_unique<C3dNode>(owner, this);
    built->BuildFromResource(*child);
    children.push_back(std::move(built));
  }
  faceLight.assign(faces, FaceLightRecord{});
}

void C3dNode::SetFrame(int frame) {
  // A track that gives no matrix for the frame (past the last position key, a scale track of two or
  // more keys) leaves the identity.
  Matrix3x4 s, r, t, sr;
  scaleKeys.Evaluate(frame, s);
  rotKeys.Evaluate(frame, r);
  posKeys.Evaluate(frame, t);
  sr.Multiply(s, r);
  animMatrix.Multiply(sr, t);
  for (auto& child : children) child->SetFrame(frame);
}

void C3dNode::MarkSeeThrough() {
  seeThrough = 1;
  for (auto& child : children) child->MarkSeeThrough();
}

void C3dNode::ExtendBox(const Matrix3x4& parentMatrix, Vector3& min, Vector3& max) const {
  Matrix3x4 full;
  full.Multiply(animMatrix, parentMatrix);
  if (mesh)
    for (const Vector3& v : mesh->vertices) Widen(full.TransformPoint(v), min, max);
  for (const auto& child : children) child->ExtendBox(full, min, max);
}

void C3dNode::ComputeWorldBox(const Matrix3x4& parentMatrix, const Matrix3x4& instance) {
  Matrix3x4 full;
  full.Multiply(animMatrix, parentMatrix);
  Vector3 lo(100000.0f, 100000.0f, 100000.0f), hi(-100000.0f, -100000.0f, -100000.0f);
  if (mesh)
    for (const Vector3& v : mesh->vertices) Widen(full.TransformPoint(v), lo, hi);
  worldMin = Vector3(100000.0f, 100000.0f, 100000.0f);
  worldMax = Vector3(-100000.0f, -100000.0f, -100000.0f);
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    Widen(instance.TransformPoint(corner), worldMin, worldMax);
  }
  for (auto& child : children) child->ComputeWorldBox(full, instance);
}

CTexture* C3dNode::FaceTexture(int textureId) const {
  if (textureCount <= 0 || textureId < 0) return nullptr;
  return textures[static_cast<std::size_t>(textureId % textureCount)];
}
