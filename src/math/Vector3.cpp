#include "math/Vector3.h"

#include <cmath>

#include "math/FloatMath.h"

void Vector3::Cross(const Vector3& a, const Vector3& b) {
  const float cx = a.y * b.z - a.z * b.y;
  const float cy = a.z * b.x - a.x * b.z;
  const float cz = a.x * b.y - a.y * b.x;
  x = cx;
  y = cy;
  z = cz;
}

float Vector3::Length() const {
  return FloatSqrt(x * x + y * y + z * z);
}

void Vector3::Normalize() {
  const float len = Length();
  if (!(len > 0.0f) || !std::isfinite(len)) return;
  const float k = 1.0f / len;
  if (!std::isfinite(k)) return;
  x *= k;
  y *= k;
  z *= k;
}

void VectorSubtract(const Vector3& a, const Vector3& b, Vector3& out) {
  out.x = a.x - b.x;
  out.y = a.y - b.y;
  out.z = a.z - b.z;
}

Vector3 operator-(const Vector3& a, const Vector3& b) {
  return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
}

float Dot(const Vector3& a, const Vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 CrossProduct(const Vector3& a, const Vector3& b) {
  Vector3 r;
  r.Cross(a, b);
  return r;
}
