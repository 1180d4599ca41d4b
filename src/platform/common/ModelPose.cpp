// What the model runtime does on the descriptions alone: matrices, world poses, bindings, linear-blend
// skinning and the animation clock.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/api/Clock.h"
#include "platform/api/ModelRuntime.h"

namespace plat {

ModelMatrix ModelMultiply(const ModelMatrix& a, const ModelMatrix& b) {
  ModelMatrix r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

ModelMatrix ModelAffineInverse(const ModelMatrix& a) {
  const auto& m = a.m;
  const double c00 = double(m[1][1]) * m[2][2] - double(m[1][2]) * m[2][1];
  const double c01 = double(m[1][2]) * m[2][0] - double(m[1][0]) * m[2][2];
  const double c02 = double(m[1][0]) * m[2][1] - double(m[1][1]) * m[2][0];
  const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
  ModelMatrix r;
  if (!std::isfinite(det) || std::fabs(det) < 1e-20) return r;
  const double inv = 1.0 / det;
  double n[3][3];
  n[0][0] = c00 * inv;
  n[1][0] = c01 * inv;
  n[2][0] = c02 * inv;
  n[0][1] = (double(m[0][2]) * m[2][1] - double(m[0][1]) * m[2][2]) * inv;
  n[1][1] = (double(m[0][0]) * m[2][2] - double(m[0][2]) * m[2][0]) * inv;
  n[2][1] = (double(m[0][1]) * m[2][0] - double(m[0][0]) * m[2][1]) * inv;
  n[0][2] = (double(m[0][1]) * m[1][2] - double(m[0][2]) * m[1][1]) * inv;
  n[1][2] = (double(m[0][2]) * m[1][0] - double(m[0][0]) * m[1][2]) * inv;
  n[2][2] = (double(m[0][0]) * m[1][1] - double(m[0][1]) * m[1][0]) * inv;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = static_cast<float>(n[i][j]);
  for (int j = 0; j < 3; ++j) {
    double t = 0;
    for (int k = 0; k < 3; ++k) t -= double(m[3][k]) * n[k][j];
    r.m[3][j] = static_cast<float>(t);
  }
  return r;
}

ModelMatrix ModelTransformMatrix(const ModelTransform& t) {
  const float x = t.rotation[0], y = t.rotation[1], z = t.rotation[2], w = t.rotation[3];
  // The rotation for column vectors; the row-vector matrix is its transpose.
  const float rc[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                          {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                          {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
  ModelMatrix r;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) r.m[row][col] = rc[col][row] * t.scale[row];
  for (int col = 0; col < 3; ++col) r.m[3][col] = t.translation[col];
  return r;
}

void BuildWorldPose(const ModelSkeleton& skeleton, int firstBone, int boneCount, const ModelLocalPose& local,
                    const ModelMatrix* offset, ModelWorldPose& world) {
  const std::size_t n = skeleton.bones.size();
  world.world.resize(n);
  world.composite.resize(n);
  const long long first = firstBone;
  const long long end = first + boneCount;
  for (std::size_t i = 0; i < n; ++i) {
    const ModelBone& bone = skeleton.bones[i];
    const long long index = static_cast<long long>(i);
    const bool sampled = index >= first && index < end && i < local.bones.size();
    const ModelMatrix own =
        ModelMultiply(ModelTransformMatrix(sampled ? local.bones[i] : bone.rest), bone.offset);
    if (bone.parent >= 0 && static_cast<std::size_t>(bone.parent) < i)
      world.world[i] = ModelMultiply(own, world.world[static_cast<std::size_t>(bone.parent)]);
    else
      world.world[i] = offset ? ModelMultiply(own, *offset) : own;
    world.composite[i] = ModelMultiply(bone.inverseBind, world.world[i]);
  }
}

bool NewMeshBinding(const ModelMesh& mesh, const ModelSkeleton& from, const ModelSkeleton& to,
                    ModelMeshBinding& binding) {
  binding.bones.clear();
  // The entries the mesh hangs from: a rigid mesh's first, a deformable one's that carry weight.
  std::vector<bool> used(mesh.bones.size(), false);
  if (mesh.rigid) {
    if (!used.empty()) used[0] = true;
  } else {
    for (const ModelSkinVertex& v : mesh.skin)
      for (int k = 0; k < 4; ++k)
        if (v.weight[k] != 0 && v.bone[k] < used.size()) used[v.bone[k]] = true;
  }
  std::vector<int> bones;
  bones.reserve(mesh.bones.size());
  for (std::size_t e = 0; e < mesh.bones.size(); ++e) {
    const int b = mesh.bones[e];
    if (b < 0 || static_cast<std::size_t>(b) >= from.bones.size()) return false;
    if (&from == &to) {
      bones.push_back(b);
      continue;
    }
    const std::string& name = from.bones[static_cast<std::size_t>(b)].name;
    int found = -1;
    for (std::size_t k = 0; k < to.bones.size(); ++k)
      if (to.bones[k].name == name) {
        found = static_cast<int>(k);
        break;
      }
    if (found < 0 && used[e]) return false;
    bones.push_back(found);
  }
  binding.bones = std::move(bones);
  return true;
}

namespace {

// The composite matrix of entry `entry` of a mesh's bone list, or null when the binding or the pose
// lacks it.
const ModelMatrix* CompositeOf(std::size_t entry, const ModelMeshBinding& binding,
                               const ModelWorldPose& pose) {
  if (entry >= binding.bones.size()) return nullptr;
  const int bone = binding.bones[entry];
  if (bone < 0 || static_cast<std::size_t>(bone) >= pose.composite.size()) return nullptr;
  return &pose.composite[static_cast<std::size_t>(bone)];
}

// A matrix row as four float lanes, so that blending and transforming run on whole rows.
typedef float Row4 __attribute__((vector_size(16)));

Row4 LoadRow(const float (&row)[4]) {
  Row4 r;
  std::memcpy(&r, row, sizeof r);
  return r;
}

}  // namespace

bool DeformVertices(const ModelMesh& mesh, const ModelMeshBinding& binding, const ModelWorldPose& pose,
                    ModelVertex* out, std::size_t capacity) {
  if (mesh.rigid || capacity < mesh.skin.size()) return false;
  const std::size_t entries = mesh.bones.size();
  if (binding.bones.size() < entries) return false;
  // The composite matrix of each entry of the mesh's bone list (null for a bone left unbound, which
  // no vertex hangs from).
  constexpr std::size_t kSmall = 64;
  const ModelMatrix* small[kSmall + 1];
  std::vector<const ModelMatrix*> large;
  const ModelMatrix** palette = small;
  if (entries > kSmall) {
    large.resize(entries + 1);
    palette = large.data();
  }
  for (std::size_t i = 0; i < entries; ++i) {
    palette[i] = CompositeOf(i, binding, pose);
    if (binding.bones[i] >= 0 && !palette[i]) return false;
  }
  // One entry past the list stands for every bone index beyond it, so the loop below looks its matrix
  // up without a range check of its own.
  palette[entries] = nullptr;
  for (std::size_t v = 0; v < mesh.skin.size(); ++v) {
    const ModelSkinVertex& s = mesh.skin[v];
    const float total = s.weight[0] + s.weight[1] + s.weight[2] + s.weight[3];
    if (!(total > 0)) {
      out[v] = s.rest;
      continue;
    }
    const float scale = 1.0f / total;
    // The blended matrix, one row of four lanes each (the fourth lane is carried along and unused).
    Row4 b0{}, b1{}, b2{}, b3{};
    for (int k = 0; k < 4; ++k) {
      const ModelMatrix* c = palette[s.bone[k] < entries ? s.bone[k] : entries];
      if (s.weight[k] == 0 || !c) continue;
      const float w = s.weight[k] * scale;
      b0 += w * LoadRow(c->m[0]);
      b1 += w * LoadRow(c->m[1]);
      b2 += w * LoadRow(c->m[2]);
      b3 += w * LoadRow(c->m[3]);
    }
    const ModelVertex& p = s.rest;
    const Row4 pos = p.px * b0 + p.py * b1 + p.pz * b2 + b3;
    Row4 n = p.nx * b0 + p.ny * b1 + p.nz * b2;
    const float len2 = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    if (len2 > 0) n *= 1.0f / std::sqrt(len2);
    ModelVertex& o = out[v];
    o.px = pos[0];
    o.py = pos[1];
    o.pz = pos[2];
    o.nx = n[0];
    o.ny = n[1];
    o.nz = n[2];
    o.u = p.u;
    o.v = p.v;
  }
  return true;
}

ModelMatrix RigidMeshMatrix(const ModelMesh& mesh, const ModelMeshBinding& binding,
                            const ModelWorldPose& pose) {
  if (mesh.bones.empty()) return ModelMatrix{};
  const ModelMatrix* c = CompositeOf(0, binding, pose);
  return c ? *c : ModelMatrix{};
}

ModelClockValue ModelClockNow() {
  return ModelClockValue{TimeGetTime()};
}

float ModelSecondsElapsed(ModelClockValue earlier, ModelClockValue later) {
  const auto diff = static_cast<std::int32_t>(later.ms - earlier.ms);
  return static_cast<float>(diff) / 1000.0f;
}

}  // namespace plat
