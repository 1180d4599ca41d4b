#include "math/KeyTrack.h"

#include <cmath>

#include "math/AngleTables.h"
#include "math/FloatMath.h"
#include "math/SpanReader.h"

namespace {

// The segment of a track of two or more keys that holds frame f: the smallest i >= 1 with
// f < keys[i].frame, or 0 when f is at or after the last key. t is the position inside it; two keys on
// the same frame give t = 0 instead of a division by zero.
template <typename Key>
std::size_t FindSegment(const std::vector<Key>& keys, std::int32_t f, float& t) {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (f < keys[i].frame) {
      const std::int64_t num = static_cast<std::int64_t>(f) - keys[i - 1].frame;
      const std::int64_t den = static_cast<std::int64_t>(keys[i].frame) - keys[i - 1].frame;
      t = den == 0 ? 0.0f : static_cast<float>(num) / static_cast<float>(den);
      return i;
    }
  }
  return 0;
}

float OneMinusInDouble(float t) {
  return static_cast<float>(1.0 - static_cast<double>(t));
}

// Weights of the two quaternions of a slerp; c is their dot product.
void SlerpWeights(float t, float c, int spin, float& wa, float& wb) {
  bool negate = false;
  if (c < 0.0f) {
    c = -c;
    negate = true;
  }
  if (1.0 - static_cast<double>(c) < static_cast<double>(1e-6f)) {
    wa = OneMinusInDouble(t);
    wb = t;
  } else {
    const float theta = static_cast<float>(std::acos(static_cast<double>(c)));
    const float phi = (static_cast<float>(spin) * kTablePi + theta) * t;
    const float s = FloatSin(theta);
    wa = FloatSin(theta - phi) / s;
    wb = FloatSin(phi) / s;
  }
  if (negate) wb = -wb;
}

template <typename Key>
bool ReadKeys(SpanReader& in, std::vector<Key>& keys, std::size_t storedSize) {
  const std::int32_t count = in.I32();
  if (in.Failed()) return false;
  if (count <= 0) return true;
  if (!in.Fits(count, storedSize)) return false;
  keys.reserve(keys.size() + static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    Key k;
    in.Read(&k, sizeof(Key));
    in.Skip(storedSize - sizeof(Key));
    keys.push_back(k);
  }
  return !in.Failed();
}

}  // namespace

void PosKey::LerpFloat(float t, const PosKey& a, const PosKey& b) {
  const float s = 1.0f - t;
  x = a.x * s + b.x * t;
  y = a.y * s + b.y * t;
  z = a.z * s + b.z * t;
}

void PosKey::LerpDouble(float t, const PosKey& a, const PosKey& b) {
  const float s = OneMinusInDouble(t);
  x = a.x * s + b.x * t;
  y = a.y * s + b.y * t;
  z = a.z * s + b.z * t;
}

void RotKey::Slerp(float t, const RotKey& a, const RotKey& b, int spin) {
  const float c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  float wa, wb;
  SlerpWeights(t, c, spin, wa, wb);
  x = a.x * wa + b.x * wb;
  y = a.y * wa + b.y * wb;
  z = a.z * wa + b.z * wb;
  w = a.w * wa + b.w * wb;
}

void ScaleKey::Interpolate(float t, const ScaleKey& a, const ScaleKey& b, int spin) {
  const float s = OneMinusInDouble(t);
  sx = a.sx * s + b.sx * t;
  sy = a.sy * s + b.sy * t;
  sz = a.sz * s + b.sz * t;
  const float c = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  float wa, wb;
  SlerpWeights(t, c, spin, wa, wb);
  x = a.x * wa + b.x * wb;
  y = a.y * wa + b.y * wb;
  z = a.z * wa + b.z * wb;
  w = a.w * wa + b.w * wb;
}

void PosKeyTrack::AddKey(std::int32_t frame, float x, float y, float z) {
  keys.push_back({frame, x, y, z});
}

bool PosKeyTrack::Read(SpanReader& in) {
  return ReadKeys(in, keys, kStoredPosKeySize);
}

void PosKeyTrack::Evaluate(std::int32_t frame, Matrix3x4& out) const {
  if (keys.empty()) return out.MakeIdentity();
  if (keys.size() == 1) return out.MakeTranslation(keys[0].x, keys[0].y, keys[0].z);
  float t = 0.0f;
  const std::size_t i = FindSegment(keys, frame, t);
  if (i == 0) return;
  PosKey k;
  k.LerpDouble(t, keys[i - 1], keys[i]);
  out.MakeTranslation(k.x, k.y, k.z);
}

void RotKeyTrack::AddKey(std::int32_t frame, float ax, float ay, float az, float angle) {
  const float half = angle / 2.0f;
  const float s = FloatSin(half);
  keys.push_back({frame, ax * s, ay * s, az * s, FloatCos(half)});
}

bool RotKeyTrack::Read(SpanReader& in) {
  return ReadKeys(in, keys, kStoredRotKeySize);
}

void RotKeyTrack::Evaluate(std::int32_t frame, Matrix3x4& out) const {
  if (keys.empty()) return out.MakeIdentity();
  if (keys.size() == 1) return out.MakeRotationQuat(keys[0].x, keys[0].y, keys[0].z, keys[0].w);
  float t = 0.0f;
  const std::size_t i = FindSegment(keys, frame, t);
  if (i == 0) return;
  const RotKey& a = keys[i - 1];
  const RotKey& b = keys[i];
  if (a.w == 1.0f && b.w == 1.0f) return out.MakeIdentity();
  RotKey k;
  k.Slerp(t, a, b, 0);
  out.MakeRotationQuat(k.x, k.y, k.z, k.w);
}

void ScaleKeyTrack::AddKey(std::int32_t frame, float sx, float sy, float sz, float ax, float ay, float az,
                           float angle) {
  const float half = angle / 2.0f;
  const float s = FloatSin(half);
  keys.push_back({frame, sx, sy, sz, ax * s, ay * s, az * s, FloatCos(half)});
}

bool ScaleKeyTrack::Read(SpanReader& in) {
  return ReadKeys(in, keys, kStoredScaleKeySize);
}

void ScaleKeyTrack::Evaluate(std::int32_t, Matrix3x4& out) const {
  if (keys.empty()) return out.MakeIdentity();
  if (keys.size() == 1) return out.MakeScale(keys[0].sx, keys[0].sy, keys[0].sz);
  // Scale keys are never interpolated: a track of two or more leaves the output as it is.
}
