#include "math/Quaternion.h"

#include <cmath>

#include "math/FloatMath.h"

void Quaternion::ScaleBy(float k) {
  w *= k;
  x *= k;
  y *= k;
  z *= k;
}

void Quaternion::Add(const Quaternion& q) {
  w += q.w;
  x += q.x;
  y += q.y;
  z += q.z;
}

float Quaternion::Dot(const Quaternion& q) const {
  return w * q.w + x * q.x + y * q.y + z * q.z;
}

Quaternion QuaternionMultiply(const Quaternion& p, const Quaternion& q) {
  Quaternion r;
  r.w = p.w * q.w - (p.x * q.x + p.y * q.y + p.z * q.z);
  r.x = p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y;
  r.y = p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x;
  r.z = p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w;
  return r;
}

Quaternion QuaternionFromEuler(float a, float b, float c) {
  const float ha = a / 2.0f, hb = b / 2.0f, hc = c / 2.0f;
  const float ca = FloatCos(ha), sa = FloatSin(ha);
  const float cb = FloatCos(hb), sb = FloatSin(hb);
  const float cc = FloatCos(hc), sc = FloatSin(hc);
  Quaternion r;
  r.w = ca * cb * cc + sa * sb * sc;
  r.x = ca * cb * sc - sa * sb * cc;
  r.y = ca * sb * cc + sa * cb * sc;
  r.z = sa * cb * cc - ca * sb * sc;
  return r;
}

Quaternion QuaternionFromAxisAngle(const Vector3& axis, float angle) {
  if (angle == 0.0f) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  const float half = angle / 2.0f;
  const float s = FloatSin(half);
  return Quaternion(FloatCos(half), axis.x * s, axis.y * s, axis.z * s);
}

void QuaternionToAxisAngle(const Quaternion& q, Vector3& axis, float& angle) {
  // acos of a w just outside [-1, 1] (rounding) would be NaN: clamp.
  const float w = q.w > 1.0f ? 1.0f : (q.w < -1.0f ? -1.0f : q.w);
  angle = 2.0f * static_cast<float>(std::acos(static_cast<double>(w)));
  const float s = FloatSin(angle / 2.0f);
  if (angle == 0.0f || s == 0.0f) {
    axis.Clear();
    return;
  }
  axis.Set(q.x / s, q.y / s, q.z / s);
}

Matrix3x4 QuaternionToMatrix(const Quaternion& q) {
  const float w = q.w, x = q.x, y = q.y, z = q.z;
  Matrix3x4 r;
  r.m[0] = 1.0f - 2.0f * (y * y + z * z);
  r.m[1] = 2.0f * (x * y - w * z);
  r.m[2] = 2.0f * (x * z + w * y);
  r.m[3] = 2.0f * (x * y + w * z);
  r.m[4] = 1.0f - 2.0f * (x * x + z * z);
  r.m[5] = 2.0f * (y * z - w * x);
  r.m[6] = 2.0f * (x * z - w * y);
  r.m[7] = 2.0f * (y * z + w * x);
  r.m[8] = 1.0f - 2.0f * (x * x + y * y);
  r.m[9] = r.m[10] = r.m[11] = 0.0f;
  return r;
}

Quaternion QuaternionFromMatrix(const Matrix3x4& mat) {
  const float* m = mat.m;
  const float X = 1.0f + m[0] - m[4] - m[8];
  const float Y = 1.0f - m[0] + m[4] - m[8];
  const float Z = 1.0f - m[0] - m[4] + m[8];
  const float W = 1.0f + m[0] + m[4] + m[8];
  float f = X;
  if (Y > f) f = Y;
  if (Z > f) f = Z;
  if (W > f) f = W;
  Quaternion q;
  if (!(f > 0.0f)) return q;  // not a rotation: no square root of a non-positive value
  const float s = 2.0f * FloatSqrt(f);
  if (X == f) {
    q.x = f / s;
    q.y = (m[3] + m[1]) / s;
    q.z = (m[6] + m[2]) / s;
    q.w = (m[7] - m[5]) / s;
  } else if (Y == f) {
    q.y = f / s;
    q.x = (m[3] + m[1]) / s;
    q.z = (m[7] + m[5]) / s;
    q.w = (m[2] - m[6]) / s;
  } else if (Z == f) {
    q.z = f / s;
    q.x = (m[6] + m[2]) / s;
    q.y = (m[7] + m[5]) / s;
    q.w = (m[3] - m[1]) / s;
  } else {
    q.w = f / s;
    q.x = (m[7] - m[5]) / s;
    q.y = (m[2] - m[6]) / s;
    q.z = (m[3] - m[1]) / s;
  }
  if (q.w < 0.0f) q.ScaleBy(-1.0f);
  return q;
}

Quaternion QuaternionSlerp(float t, const Quaternion& q0, const Quaternion& q1) {
  float c = q0.Dot(q1);
  bool flip = false;
  if (c < 0.0f) {
    c = -c;
    flip = true;
  }
  float w0, w1;
  if (1.0 - static_cast<double>(c) > 1e-5) {
    const float theta = static_cast<float>(std::acos(static_cast<double>(c)));
    const float st = FloatSin(theta);
    w0 = FloatSin(theta - theta * t) / st;
    w1 = FloatSin(theta * t) / st;
  } else {
    w0 = static_cast<float>(1.0 - static_cast<double>(t));
    w1 = t;
  }
  if (flip) w1 = -w1;
  return Quaternion(q0.w * w0 + q1.w * w1, q0.x * w0 + q1.x * w1, q0.y * w0 + q1.y * w1,
                    q0.z * w0 + q1.z * w1);
}
