#pragma once
// Quaternions in w, x, y, z order and the operations on them. (Animation keys store theirs as
// x, y, z, w; see KeyTrack.h.)
#include "math/Matrix3x4.h"
#include "math/Vector3.h"

struct Quaternion {
  float w = 1.0f;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Quaternion() = default;
  Quaternion(float aw, float ax, float ay, float az) : w(aw), x(ax), y(ay), z(az) {}

  void Set(float aw, float ax, float ay, float az) {
    w = aw;
    x = ax;
    y = ay;
    z = az;
  }
  void ScaleBy(float k);
  void Add(const Quaternion& q);
  float Dot(const Quaternion& q) const;
};

// Hamilton product p*q.
Quaternion QuaternionMultiply(const Quaternion& p, const Quaternion& q);
// a about z, b about y, c about x.
Quaternion QuaternionFromEuler(float a, float b, float c);
Quaternion QuaternionFromAxisAngle(const Vector3& axis, float angle);
// Angle 2*acos(w); the axis is (x, y, z) / sin(angle / 2), or zero when the angle is 0 (or the
// division would be by zero).
void QuaternionToAxisAngle(const Quaternion& q, Vector3& axis, float& angle);
Matrix3x4 QuaternionToMatrix(const Quaternion& q);
Quaternion QuaternionFromMatrix(const Matrix3x4& m);
// Spherical interpolation along the shorter arc (the second quaternion negated when the dot product is
// negative); nearly equal quaternions (1 - |cos| <= 1e-5) blend linearly.
Quaternion QuaternionSlerp(float t, const Quaternion& q0, const Quaternion& q1);
