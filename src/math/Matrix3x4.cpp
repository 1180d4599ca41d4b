#include "math/Matrix3x4.h"

#include <cmath>

#include "math/FloatMath.h"

namespace {

const Matrix3x4 kIdentity;

// Unit vector along (0, 1, 0): the world's up.
const Vector3 kWorldUp(0.0f, 1.0f, 0.0f);

Vector3 Normalized(Vector3 v) {
  v.Normalize();
  return v;
}

// Normalised up x d, or the x axis when d points straight up or down.
Vector3 RightOf(const Vector3& d) {
  if (d.x != 0.0f || d.z != 0.0f) return Normalized(CrossProduct(kWorldUp, d));
  return Vector3(1.0f, 0.0f, 0.0f);
}

}  // namespace

const Matrix3x4& Matrix3x4::Identity() {
  return kIdentity;
}

void Matrix3x4::MakeIdentity() {
  *this = kIdentity;
}

bool Matrix3x4::IsIdentity() const {
  for (int i = 0; i < 12; ++i) {
    if (FloatAbs(m[i] - kIdentity.m[i]) > 1e-5f) return false;
  }
  return true;
}

void Matrix3x4::MakeTranslation(float x, float y, float z) {
  MakeIdentity();
  m[9] = x;
  m[10] = y;
  m[11] = z;
}

void Matrix3x4::MakeScale(float x, float y, float z) {
  MakeIdentity();
  m[0] = x;
  m[4] = y;
  m[8] = z;
}

void Matrix3x4::MakeRotationX(float a) {
  const float c = FloatCos(a), s = FloatSin(a);
  MakeIdentity();
  m[4] = c;
  m[5] = s;
  m[7] = -s;
  m[8] = c;
}

void Matrix3x4::MakeRotationY(float a) {
  const float c = FloatCos(a), s = FloatSin(a);
  MakeIdentity();
  m[0] = c;
  m[2] = -s;
  m[6] = s;
  m[8] = c;
}

void Matrix3x4::MakeRotationZ(float a) {
  const float c = FloatCos(a), s = FloatSin(a);
  MakeIdentity();
  m[0] = c;
  m[1] = s;
  m[3] = -s;
  m[4] = c;
}

void Matrix3x4::Multiply(const Matrix3x4& a, const Matrix3x4& b) {
  const float* A = a.m;
  const float* B = b.m;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      m[3 * r + c] = A[3 * r] * B[c] + A[3 * r + 1] * B[3 + c] + A[3 * r + 2] * B[6 + c];
    }
  }
  for (int c = 0; c < 3; ++c) m[9 + c] = A[9] * B[c] + A[10] * B[3 + c] + A[11] * B[6 + c] + B[9 + c];
}

void Matrix3x4::RotateX(float a) {
  Matrix3x4 rot;
  rot.MakeRotationX(a);
  const Matrix3x4 cur = *this;
  Multiply(cur, rot);
}

void Matrix3x4::RotateY(float a) {
  Matrix3x4 rot;
  rot.MakeRotationY(a);
  const Matrix3x4 cur = *this;
  Multiply(cur, rot);
}

void Matrix3x4::RotateZ(float a) {
  Matrix3x4 rot;
  rot.MakeRotationZ(a);
  const Matrix3x4 cur = *this;
  Multiply(cur, rot);
}

void Matrix3x4::Scale(float x, float y, float z) {
  for (int r = 0; r < 4; ++r) {
    m[3 * r] *= x;
    m[3 * r + 1] *= y;
    m[3 * r + 2] *= z;
  }
}

void Matrix3x4::Translate(const Vector3& v) {
  m[9] += v.x;
  m[10] += v.y;
  m[11] += v.z;
}

void Matrix3x4::PreScale(float x, float y, float z) {
  const float k[3] = {x, y, z};
  for (int r = 0; r < 3; ++r) {
    m[3 * r] *= k[r];
    m[3 * r + 1] *= k[r];
    m[3 * r + 2] *= k[r];
  }
}

void Matrix3x4::PreTranslate(const Vector3& v) {
  const float tx = v.x * m[0] + v.y * m[3] + v.z * m[6] + m[9];
  const float ty = v.x * m[1] + v.y * m[4] + v.z * m[7] + m[10];
  const float tz = v.x * m[2] + v.y * m[5] + v.z * m[8] + m[11];
  m[9] = tx;
  m[10] = ty;
  m[11] = tz;
}

bool Matrix3x4::SetInverse(const Matrix3x4& source) {
  const float* s = source.m;
  const float c0 = s[4] * s[8] - s[5] * s[7];
  const float det = s[0] * c0 - s[1] * (s[3] * s[8] - s[6] * s[5]) + s[2] * (s[3] * s[7] - s[6] * s[4]);
  if (det == 0.0f || !std::isfinite(det)) {
    MakeIdentity();
    return false;
  }
  const float k = 1.0f / det;
  if (!std::isfinite(k)) {
    MakeIdentity();
    return false;
  }
  float r[12];
  r[0] = c0 * k;
  r[1] = -(s[1] * s[8] - s[7] * s[2]) * k;
  r[2] = (s[1] * s[5] - s[2] * s[4]) * k;
  r[3] = -(s[3] * s[8] - s[6] * s[5]) * k;
  r[4] = (s[0] * s[8] - s[6] * s[2]) * k;
  r[5] = -(s[0] * s[5] - s[3] * s[2]) * k;
  r[6] = (s[7] * s[3] - s[6] * s[4]) * k;
  r[7] = -(s[7] * s[0] - s[6] * s[1]) * k;
  r[8] = (s[4] * s[0] - s[3] * s[1]) * k;
  const float tx = s[9], ty = s[10], tz = s[11];
  r[9] = -(tx * r[0] + ty * r[3] + tz * r[6]);
  r[10] = -(tx * r[1] + ty * r[4] + tz * r[7]);
  r[11] = -(tx * r[2] + ty * r[5] + tz * r[8]);
  for (int i = 0; i < 12; ++i) m[i] = r[i];
  return true;
}

void Matrix3x4::SetInverseOrthogonal(const Matrix3x4& source) {
  const float* s = source.m;
  const Vector3 t(s[9], s[10], s[11]);
  float r[12];
  for (int row = 0; row < 3; ++row) {
    for (int c = 0; c < 3; ++c) r[3 * row + c] = s[3 * c + row];
  }
  for (int c = 0; c < 3; ++c) r[9 + c] = -Dot(t, source.Row(c));
  for (int c = 0; c < 3; ++c) {
    const Vector3 row = source.Row(c);
    const float sq = Dot(row, row);
    if (sq == 0.0f) continue;
    r[c] /= sq;
    r[3 + c] /= sq;
    r[6 + c] /= sq;
    r[9 + c] /= sq;
  }
  for (int i = 0; i < 12; ++i) m[i] = r[i];
}

void Matrix3x4::SetUnscaled(const Matrix3x4& source) {
  float r[12];
  for (int i = 0; i < 12; ++i) r[i] = source.m[i];
  for (int c = 0; c < 3; ++c) {
    const float len = source.Row(c).Length();
    if (len == 0.0f) continue;
    r[c] /= len;
    r[3 + c] /= len;
    r[6 + c] /= len;
    r[9 + c] /= len;
  }
  for (int i = 0; i < 12; ++i) m[i] = r[i];
}

void Matrix3x4::MakeRotationQuat(float x, float y, float z, float w) {
  m[0] = 1.0f - 2.0f * (y * y + z * z);
  m[1] = 2.0f * (x * y + w * z);
  m[2] = 2.0f * (x * z - w * y);
  m[3] = 2.0f * (x * y - w * z);
  m[4] = 1.0f - 2.0f * (x * x + z * z);
  m[5] = 2.0f * (y * z + w * x);
  m[6] = 2.0f * (x * z + w * y);
  m[7] = 2.0f * (y * z - w * x);
  m[8] = 1.0f - 2.0f * (x * x + y * y);
  m[9] = m[10] = m[11] = 0.0f;
}

void Matrix3x4::MakeAxisAngle(const Vector3& axis, float angle) {
  const float half = angle / 2.0f;
  const float s = FloatSin(half), c = FloatCos(half);
  MakeRotationQuat(axis.x * s, axis.y * s, axis.z * s, c);
}

void Matrix3x4::MakeAxisAngleTranslation(const Vector3& translation, const Vector3& axis, float angle) {
  MakeAxisAngle(axis, angle);
  m[9] = translation.x;
  m[10] = translation.y;
  m[11] = translation.z;
}

void Matrix3x4::MakeLookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  const Vector3 d = Normalized(target - eye);
  const Vector3 right = Normalized(CrossProduct(up, d));
  const Vector3 up2 = Normalized(CrossProduct(d, right));
  SetColumn(0, right);
  SetColumn(1, up2);
  SetColumn(2, d);
  m[9] = -Dot(eye, right);
  m[10] = -Dot(eye, up2);
  m[11] = -Dot(eye, d);
}

void Matrix3x4::MakeLookAlong(const Vector3& eye, const Vector3& target, float roll) {
  const Vector3 d = Normalized(target - eye);
  const Vector3 row0 = RightOf(d);
  SetRow(0, row0);
  SetRow(1, Normalized(CrossProduct(d, row0)));
  SetRow(2, d);
  SetRow(3, eye);
  RotateZ(roll);
}

void Matrix3x4::MakeLookAlongView(const Vector3& eye, const Vector3& target, float roll) {
  const Vector3 d = Normalized(target - eye);
  const Vector3 right = RightOf(d);
  const Vector3 up = Normalized(CrossProduct(d, right));
  SetColumn(0, right);
  SetColumn(1, up);
  SetColumn(2, d);
  m[9] = -Dot(eye, right);
  m[10] = -Dot(eye, up);
  m[11] = -Dot(eye, d);
  RotateZ(roll);
}

void Matrix3x4::MakeBasisFromNormal(float x, float y, float z) {
  const Vector3 n = Normalized(Vector3(x, y, z));
  const Vector3 row0 = Normalized(CrossProduct(n, Vector3(0.0f, 0.0f, 1.0f)));
  SetRow(0, row0);
  SetRow(1, n);
  SetRow(2, Normalized(CrossProduct(row0, n)));
  SetRow(3, Vector3());
}

void Matrix3x4::MakeBasisFromDirection(const Vector3& d) {
  const Vector3 col0 = RightOf(d);
  SetColumn(0, col0);
  SetColumn(1, Normalized(CrossProduct(d, col0)));
  SetColumn(2, d);
  SetRow(3, Vector3());
}

void Matrix3x4::SetRows(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  SetRow(0, d);
  SetRow(1, c);
  SetRow(2, b);
  SetRow(3, a);
}

void Matrix3x4::MakeViewFromAxes(const Vector3& p, const Vector3& c, const Vector3& b, const Vector3& a) {
  SetColumn(0, a);
  SetColumn(1, b);
  SetColumn(2, c);
  m[9] = -Dot(p, a);
  m[10] = -Dot(p, b);
  m[11] = -Dot(p, c);
}

Vector3 Matrix3x4::TransformPoint(const Vector3& p) const {
  return Vector3(p.x * m[0] + p.y * m[3] + p.z * m[6] + m[9], p.x * m[1] + p.y * m[4] + p.z * m[7] + m[10],
                 p.x * m[2] + p.y * m[5] + p.z * m[8] + m[11]);
}

void Matrix3x4::SetRow(int r, const Vector3& v) {
  m[3 * r] = v.x;
  m[3 * r + 1] = v.y;
  m[3 * r + 2] = v.z;
}

void Matrix3x4::SetColumn(int c, const Vector3& v) {
  m[c] = v.x;
  m[3 + c] = v.y;
  m[6 + c] = v.z;
}
