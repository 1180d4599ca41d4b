#pragma once
// An affine transform of twelve floats m[0]..m[11]: rows 0, 1, 2 of the rotation/scale part (the
// images of the x, y and z axes), then the translation row. Points are row vectors multiplied on the
// left:  x' = x*m0 + y*m3 + z*m6 + m9,  y' = x*m1 + y*m4 + z*m7 + m10,  z' = x*m2 + y*m5 + z*m8 + m11,
// so A*B applies A first. "Post" operations multiply on the right (they apply after the current
// transform), "pre" operations on the left. Angles are radians.
#include "math/Vector3.h"

struct Matrix3x4 {
  float m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

  static const Matrix3x4& Identity();

  void MakeIdentity();
  // True when every element lies within 1e-5 of the identity's.
  bool IsIdentity() const;
  void MakeTranslation(float x, float y, float z);
  void MakeScale(float x, float y, float z);
  void MakeRotationX(float a);
  void MakeRotationY(float a);
  void MakeRotationZ(float a);
  // this = a * b (a first, then b); this must be neither a nor b.
  void Multiply(const Matrix3x4& a, const Matrix3x4& b);

  void RotateX(float a);                     // post
  void RotateY(float a);                     // post
  void RotateZ(float a);                     // post
  void Scale(float x, float y, float z);     // post: the translation row is scaled too
  void Translate(const Vector3& v);          // post: only the translation changes
  void PreScale(float x, float y, float z);  // pre: rows 0..2 scaled, translation unchanged
  void PreTranslate(const Vector3& v);       // pre

  // this = source^-1 for an affine source. A singular source (determinant 0 or an inverse that is not
  // finite) has no inverse: this becomes the identity and the answer is false.
  bool SetInverse(const Matrix3x4& source);
  // Inverse of a matrix with mutually orthogonal rows; a zero row leaves its column undivided.
  void SetInverseOrthogonal(const Matrix3x4& source);
  // Copy with column c and translation c divided by the length of row c (zero rows are kept).
  void SetUnscaled(const Matrix3x4& source);

  // Rotation of the quaternion (x, y, z, w) as stored (not normalised); translation 0.
  void MakeRotationQuat(float x, float y, float z, float w);
  // Rotation by angle about the (unnormalised) axis; translation 0.
  void MakeAxisAngle(const Vector3& axis, float angle);
  void MakeAxisAngleTranslation(const Vector3& translation, const Vector3& axis, float angle);
  // Left-handed view matrix.
  void MakeLookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
  void MakeLookAlong(const Vector3& eye, const Vector3& target, float roll);
  void MakeLookAlongView(const Vector3& eye, const Vector3& target, float roll);
  void MakeBasisFromNormal(float x, float y, float z);
  void MakeBasisFromDirection(const Vector3& d);
  // row 0 = d, row 1 = c, row 2 = b, translation = a.
  void SetRows(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
  // column 0 = a, column 1 = b, column 2 = c, translation = -(p.a, p.b, p.c).
  void MakeViewFromAxes(const Vector3& p, const Vector3& c, const Vector3& b, const Vector3& a);
  Vector3 GetColumnZ() const { return Vector3(m[2], m[5], m[8]); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 Row(int r) const { return Vector3(m[3 * r], m[3 * r + 1], m[3 * r + 2]); }
  void SetRow(int r, const Vector3& v);
  void SetColumn(int c, const Vector3& v);
};

static_assert(sizeof(Matrix3x4) == 48, "Matrix3x4 is twelve packed floats");
