#pragma once
// Key-frame tracks of the model nodes: position keys (linear), rotation keys (spherical) and scale keys
// (never interpolated). Evaluating a track at a frame either writes a transform or leaves the output
// untouched (at or after the last key of a track of two or more keys).
#include <cstdint>
#include <vector>

#include "math/Matrix3x4.h"

class SpanReader;

struct PosKey {
  std::int32_t frame = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;

  // x, y, z = a * (1 - t) + b * t with 1 - t computed in float, or in double.
  void LerpFloat(float t, const PosKey& a, const PosKey& b);
  void LerpDouble(float t, const PosKey& a, const PosKey& b);
};

struct RotKey {
  std::int32_t frame = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;  // quaternion, x y z w order

  // Writes the interpolation of a and b (spin extra half turns) into x, y, z, w; the frame is kept.
  void Slerp(float t, const RotKey& a, const RotKey& b, int spin);
};

struct ScaleKey {
  std::int32_t frame = 0;
  float sx = 1.0f, sy = 1.0f, sz = 1.0f;
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;  // orientation of the scale axes

  void Interpolate(float t, const ScaleKey& a, const ScaleKey& b, int spin);
};

static_assert(sizeof(PosKey) == 16 && sizeof(RotKey) == 20 && sizeof(ScaleKey) == 32, "key record sizes");

// Stored record sizes: a position key carries four ignored bytes after its x, y, z.
constexpr std::size_t kStoredPosKeySize = 20;
constexpr std::size_t kStoredRotKeySize = 20;
constexpr std::size_t kStoredScaleKeySize = 32;

class PosKeyTrack {
 public:
  void AddKey(std::int32_t frame, float x, float y, float z);
  // Appends an i32 count and that many stored keys. A count of 0 or less reads nothing more; a count
  // the remaining bytes cannot hold fails with nothing appended.
  bool Read(SpanReader& in);
  void Evaluate(std::int32_t frame, Matrix3x4& out) const;

  std::vector<PosKey> keys;
};

class RotKeyTrack {
 public:
  // The key of a rotation by angle (radians) about the (unnormalised) axis.
  void AddKey(std::int32_t frame, float ax, float ay, float az, float angle);
  bool Read(SpanReader& in);
  void Evaluate(std::int32_t frame, Matrix3x4& out) const;

  std::vector<RotKey> keys;
};

class ScaleKeyTrack {
 public:
  void AddKey(std::int32_t frame, float sx, float sy, float sz, float ax, float ay, float az, float angle);
  bool Read(SpanReader& in);
  void Evaluate(std::int32_t frame, Matrix3x4& out) const;

  std::vector<ScaleKey> keys;
};
