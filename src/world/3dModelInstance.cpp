// A placed model: its node tree, animation, matrix and bounds, its volume queries, and its lighting and
// drawing entry points.
#include "world/3dModelInstance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "math/AngleTables.h"
#include "res/3dModelRes.h"
#include "res/3dWorldRes.h"
#include "res/ResourceCache.h"
#include "world/3dGround15.h"

namespace {

constexpr std::size_t kRecordNameLimit = 40;

// Corner i of a box of half size h about the origin, in the volume-box corner order.
Vector3 BoxCorner(int i, const Vector3& h) {
  static const float kSign[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                    {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  return Vector3(kSign[i][0] * h.x, kSign[i][1] * h.y, kSign[i][2] * h.z);
}

// The triangles of a box's six faces over its corners; a box's top faces wind one way in x and z.
const int kBoxTriangles[12][3] = {{0, 1, 2}, {2, 3, 0}, {5, 4, 7}, {7, 6, 5}, {1, 5, 6}, {6, 2, 1},
                                  {4, 0, 3}, {3, 7, 4}, {4, 5, 1}, {1, 0, 4}, {3, 2, 6}, {6, 7, 3}};

// A box's depth below a side, truncated to whole units; boxes of file data can be deeper than an int.
int WholeDepth(float depth) {
  return depth >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(depth);
}

// The next frame, frame + speed x 100 truncated; speeds of file data that leave the int range give its
// end, and one that is not a number leaves the frame where it is.
int NextFrame(int frame, float speed) {
  const double next = static_cast<double>(speed * 100.0f + static_cast<float>(frame));
  if (std::isnan(next)) return frame;
  return static_cast<int>(std::clamp(next, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// (x - a.x)(b.z - a.z) - (z - a.z)(b.x - a.x): the side of edge a-b on which (x, z) lies.
float EdgeSide(float x, float z, const Vector3& a, const Vector3& b) {
  return (x - a.x) * (b.z - a.z) - (z - a.z) * (b.x - a.x);
}

}  // namespace

C3dModelInstance::C3dModelInstance() = default;

C3dModelInstance::~C3dModelInstance() {
  root.reset();
  volumeBoxes.clear();
  ReleaseModel();
}

void C3dModelInstance::ReleaseModel() {
  if (model_) model_->Unlock();
  model_ = nullptr;
}

void C3dModelInstance::CopyVolumeBoxes(const C3dModelRes& model) {
  volumeBoxes.clear();
  volumeBoxes.reserve(model.volumeBoxes.size());
  for (const ModelVolumeBox& b : model.volumeBoxes) {
    VolumeBox box;
    box.half = b.size;
    box.position = b.position;
    box.rotation = b.rotation;
    box.topOnly = b.flag != 0 ? 1 : 0;
    volumeBoxes.push_back(box);
  }
}

void C3dModelInstance::SetPosition(const Vector3& p) {
  position = p;
  dirty = 1;
}

void C3dModelInstance::SetRotation(const Vector3& degrees) {
  rotation = degrees;
  dirty = 1;
}

void C3dModelInstance::SetScale(const Vector3& s) {
  scale = s;
  dirty = 1;
}

bool C3dModelInstance::Create(C3dModelRes* model) {
  if (!model || model->nodes.empty() || !model->nodes.front()) return false;
  if (model != model_) {
    ReleaseModel();
    model->Lock();
    model_ = model;
  }
  root = std::make_unique<C3dNode>(this, nullptr);
  root->BuildFromResource(*model->nodes.front());
  shadingType = model->shadingType;
  animLength = model->animLength;
  animFrame = 0;
  root->SetFrame(0);
  dirty = 1;
  ComputeBounds();
  return true;
}

Matrix3x4 C3dModelInstance::BuildMatrix() const {
  Matrix3x4 m;
  m.MakeTranslation(centringOffset.x, centringOffset.y, centringOffset.z);
  m.Scale(scale.x, scale.y, scale.z);
  m.RotateY(DegreesToRadians(rotation.y));
  m.RotateX(DegreesToRadians(rotation.x));
  m.RotateZ(DegreesToRadians(rotation.z));
  m.Translate(position);
  return m;
}

void C3dModelInstance::UpdateMatrix() {
  matrix = BuildMatrix();
  inverse.SetInverse(matrix);  // a singular matrix (a zero scale) leaves the identity
  dirty = 0;
}

void C3dModelInstance::ComputeBounds() {
  // The model box: every node's vertices under its full transform, without the instance.
  modelMin = Vector3(100000.0f, 100000.0f, 100000.0f);
  modelMax = Vector3(-100000.0f, -100000.0f, -100000.0f);
  root->ExtendBox(Matrix3x4::Identity(), modelMin, modelMax);
  // The model stands centred on x and z, its lowest point (the largest y) at the instance's position.
  centringOffset = Vector3(-(modelMax.x + modelMin.x) / 2.0f, -modelMax.y, -(modelMax.z + modelMin.z) / 2.0f);
  UpdateMatrix();
  root->ComputeWorldBox(Matrix3x4::Identity(), matrix);

  worldMin = Vector3(100000.0f, 100000.0f, 100000.0f);
  worldMax = Vector3(-100000.0f, -100000.0f, -100000.0f);
  for (int i = 0; i < 8; ++i) {
    const Vector3 c(i == 1 || i == 2 || i == 5 || i == 6 ? modelMax.x : modelMin.x,
                    i == 2 || i == 3 || i == 6 || i == 7 ? modelMax.y : modelMin.y,
                    i >= 4 ? modelMax.z : modelMin.z);
    corners[i] = matrix.TransformPoint(c);
    worldMin.x = std::min(worldMin.x, corners[i].x);
    worldMin.y = std::min(worldMin.y, corners[i].y);
    worldMin.z = std::min(worldMin.z, corners[i].z);
    worldMax.x = std::max(worldMax.x, corners[i].x);
    worldMax.y = std::max(worldMax.y, corners[i].y);
    worldMax.z = std::max(worldMax.z, corners[i].z);
  }

  const Vector3 lo = matrix.TransformPoint(modelMin), hi = matrix.TransformPoint(modelMax);
  box.centre = Vector3((lo.x + hi.x) / 2.0f, (lo.y + hi.y) / 2.0f, (lo.z + hi.z) / 2.0f);
  box.halfExtent[0] = std::fabs(scale.x * (modelMax.x - modelMin.x)) / 2.0f;
  box.halfExtent[1] = std::fabs(scale.y * (modelMax.y - modelMin.y)) / 2.0f;
  box.halfExtent[2] = std::fabs(scale.z * (modelMax.z - modelMin.z)) / 2.0f;
  Matrix3x4 axes;
  axes.MakeScale(scale.x, scale.y, scale.z);
  axes.RotateY(DegreesToRadians(rotation.y));
  axes.RotateX(DegreesToRadians(rotation.x));
  axes.RotateZ(DegreesToRadians(rotation.z));
  for (int i = 0; i < 3; ++i) {
    box.axis[i] = axes.Row(i);
    box.axis[i].Normalize();
  }

  for (VolumeBox& v : volumeBoxes) {
    v.matrix.MakeRotationX(DegreesToRadians(v.rotation.x));
    v.matrix.RotateY(DegreesToRadians(v.rotation.y));
    v.matrix.RotateZ(DegreesToRadians(v.rotation.z));
    v.matrix.Translate(v.position);
    v.inverse.SetInverse(v.matrix);
    for (int i = 0; i < 8; ++i)
      v.corners[i] = matrix.TransformPoint(v.matrix.TransformPoint(BoxCorner(i, v.half)));
  }
  dirty = 1;
}

void C3dModelInstance::SetAnimFrame(int frame) {
  if (root) root->SetFrame(frame);
  dirty = 1;
}

void C3dModelInstance::Animate() {
  if (animType != 1 && animType != 2) return;
  if (root) root->SetFrame(animFrame);
  dirty = 1;
  const int next = NextFrame(animFrame, animSpeed);
  if (animType == 1) {
    if (next < animLength) animFrame = next;
    return;
  }
  if (animLength == 0) animLength = 1;
  // In 64 bits: a negative length of file data (-1) must not overflow the remainder.
  animFrame = next >= animLength ? static_cast<int>(static_cast<std::int64_t>(next) % animLength) : next;
}

bool C3dModelInstance::IsMirrored() const {
  const int negative = (scale.x < 0.0f) + (scale.y < 0.0f) + (scale.z < 0.0f);
  return negative % 2 == 1;
}

void C3dModelInstance::TestSeeThrough(const BoundedRay& ray) {
  if (!seeThroughEnabled || !root) return;
  if (RayHitsOrientedBox(ray, box)) root->MarkSeeThrough();
}

bool C3dModelInstance::IsInVolume(const Vector3& point) {
  if (dirty) UpdateMatrix();
  const Vector3 inModel = inverse.TransformPoint(point);
  for (const VolumeBox& v : volumeBoxes) {
    const Vector3 p = v.inverse.TransformPoint(inModel);
    if (std::fabs(p.x) <= v.half.x && std::fabs(p.y) <= v.half.y && std::fabs(p.z) <= v.half.z) return true;
  }
  return false;
}

void C3dModelInstance::PushOutOfVolume(Vector3& point) {
  if (dirty) UpdateMatrix();
  const Vector3 inModel = inverse.TransformPoint(point);
  for (const VolumeBox& v : volumeBoxes) {
    Vector3 p = v.inverse.TransformPoint(inModel);
    if (!(std::fabs(p.x) <= v.half.x && std::fabs(p.y) <= v.half.y && std::fabs(p.z) <= v.half.z)) continue;
    if (v.topOnly) {
      p.y = -v.half.y - 0.5f;  // just above the top face (heights grow downward)
      const Vector3 moved = matrix.TransformPoint(v.matrix.TransformPoint(p));
      point.y = moved.y;
      return;
    }
    const int depthX = WholeDepth(v.half.x - std::fabs(p.x));
    const int depthZ = WholeDepth(v.half.z - std::fabs(p.z));
    if (depthX < depthZ)
      p.x = p.x < 0.0f ? -v.half.x - 0.5f : v.half.x + 0.5f;
    else
      p.z = p.z < 0.0f ? -v.half.z - 0.5f : v.half.z + 0.5f;
    point = matrix.TransformPoint(v.matrix.TransformPoint(p));
    return;
  }
}

void C3dModelInstance::GetVolumeTopHeight(const Vector3& point, float& height) {
  if (dirty) UpdateMatrix();
  const bool swap = IsMirrored();
  for (const VolumeBox& v : volumeBoxes) {
    for (const auto& t : kBoxTriangles) {
      const Vector3& a = v.corners[t[0]];
      const Vector3& b = v.corners[swap ? t[2] : t[1]];
      const Vector3& c = v.corners[swap ? t[1] : t[2]];
      if (!(EdgeSide(point.x, point.z, a, b) > 0.0f && EdgeSide(point.x, point.z, b, c) > 0.0f &&
            EdgeSide(point.x, point.z, c, a) > 0.0f))
        continue;
      // The y of the triangle's plane at the point's x and z.
      const Vector3 n = CrossProduct(b - a, c - a);
      if (n.y == 0.0f) continue;
      const float w = a.y - (n.x * (point.x - a.x) + n.z * (point.z - a.z)) / n.y;
      if (w > point.y - 1.0f && w < height) height = w;
    }
  }
}

void C3dModelInstance::ApplyLighting(const Vector3& lightDirection, const Vector3& diffuse,
                                     const Vector3& ambient, const C3dGround15* ground) {
  if (!root) return;
  if (dirty) UpdateMatrix();
  const ModelLight light{lightDirection, diffuse, ambient};
  root->ApplyLighting(matrix, light, shadingType, ground);
}

void C3dModelInstance::Render(const Matrix3x4& view, int clip) {
  if (!root) return;
  const bool mirrored = IsMirrored();
  if (dirty) UpdateMatrix();
  Matrix3x4 n;
  n.Multiply(matrix, view);
  root->Render(n, mirrored, clip);
}

std::unique_ptr<C3dModelInstance> CreateModelInstance(const WorldModelInstance& entry,
                                                      const Vector3& lightDirection, const Vector3& diffuse,
                                                      const Vector3& ambient, const C3dGround15* ground) {
  auto* model = dynamic_cast<C3dModelRes*>(GetResourceCache().GetResByString(entry.modelName));
  if (!model) return nullptr;
  if (!model->FindNode(entry.nodeName) && model->nodes.empty()) return nullptr;
  auto instance = std::make_unique<C3dModelInstance>();
  instance->name = entry.name.substr(0, kRecordNameLimit);
  instance->CopyVolumeBoxes(*model);
  instance->animSpeed = entry.animSpeed == 0.0f ? 0.0f : entry.animSpeed / 3.0f;
  instance->animType = entry.animType;
  instance->blockType = entry.blockType;
  instance->SetPosition(entry.position);
  instance->SetRotation(entry.rotation);
  instance->SetScale(entry.scale);
  instance->seeThroughEnabled = 0;
  if (!instance->Create(model)) return nullptr;
  instance->ApplyLighting(lightDirection, diffuse, ambient, ground);
  return instance;
}
