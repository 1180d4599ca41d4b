#include "math/Matrix3x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "math/Quaternion.h"

namespace {

constexpr float kHalfPi = 1.5707963f;

void ExpectNearMatrix(const Matrix3x4& a, const Matrix3x4& b, float tol) {
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

void ExpectNearVec(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

Matrix3x4 Sample() {
  Matrix3x4 m;
  const float v[12] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};
  for (int i = 0; i < 12; ++i) m.m[i] = v[i];
  return m;
}

TEST(Matrix3x4Test, RowVectorsMultiplyOnTheLeft) {
  Matrix3x4 m = Sample();
  const Vector3 p = m.TransformPoint(Vector3(1, 2, 3));
  EXPECT_EQ(p.x, 1 * 1 + 2 * 4 + 3 * 7 + 11.0f);
  EXPECT_EQ(p.y, 1 * 2 + 2 * 5 + 3 * 8 + 12.0f);
  EXPECT_EQ(p.z, 1 * 3 + 2 * 6 + 3 * 10 + 13.0f);
  // A*B applies A first.
  Matrix3x4 a, b, ab;
  a.MakeTranslation(1, 0, 0);
  b.MakeScale(2, 2, 2);
  ab.Multiply(a, b);
  ExpectNearVec(ab.TransformPoint(Vector3()), Vector3(2, 0, 0), 0);
}

TEST(Matrix3x4Test, TranslateScaleAndPreScaleTouchDifferentRows) {
  struct Case {
    const char* name;
    void (*op)(Matrix3x4&);
    float expect[12];
  };
  const Case cases[] = {
      {"Translate",
       [](Matrix3x4& m) { m.Translate(Vector3(1, 2, 3)); },
       {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16}},
      {"Scale", [](Matrix3x4& m) { m.Scale(2, 3, 4); }, {2, 6, 12, 8, 15, 24, 14, 24, 40, 22, 36, 52}},
      {"PreScale", [](Matrix3x4& m) { m.PreScale(2, 3, 4); }, {2, 4, 6, 12, 15, 18, 28, 32, 40, 11, 12, 13}},
      {"PreTranslate",
       [](Matrix3x4& m) { m.PreTranslate(Vector3(1, 0, 1)); },
       {1, 2, 3, 4, 5, 6, 7, 8, 10, 19, 22, 26}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Matrix3x4 m = Sample();
    c.op(m);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(m.m[i], c.expect[i]) << "element " << i;
  }
}

TEST(Matrix3x4Test, RotateAfterTranslateTurnsAboutTheOrigin) {
  Matrix3x4 m;
  m.MakeIdentity();
  m.Translate(Vector3(1, 0, 0));
  m.RotateY(kHalfPi);
  ExpectNearVec(m.TransformPoint(Vector3()), Vector3(0, 0, -1), 1e-6f);
  // Rotations follow the documented element layout.
  Matrix3x4 rx, ry, rz;
  rx.MakeRotationX(0.5f);
  ry.MakeRotationY(0.5f);
  rz.MakeRotationZ(0.5f);
  EXPECT_EQ(rx.m[5], std::sin(0.5f));
  EXPECT_EQ(rx.m[7], -std::sin(0.5f));
  EXPECT_EQ(ry.m[2], -std::sin(0.5f));
  EXPECT_EQ(ry.m[6], std::sin(0.5f));
  EXPECT_EQ(rz.m[1], std::sin(0.5f));
  EXPECT_EQ(rz.m[3], -std::sin(0.5f));
}

TEST(Matrix3x4Test, IdentityToleranceIsOneE5) {
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    Matrix3x4 m;
    // 1 + 1e-5 is not a float; the diagonal gets the nearest one below it.
    m.m[i] += (i % 4 == 0) ? 0.99e-5f : 1e-5f;
    EXPECT_TRUE(m.IsIdentity());
    m.MakeIdentity();
    m.m[i] -= 1.1e-5f;
    EXPECT_FALSE(m.IsIdentity());
  }
}

TEST(Matrix3x4Test, InverseUndoesAnAffineTransform) {
  Matrix3x4 m, inv, prod;
  m.MakeRotationY(0.7f);
  m.PreScale(2, 3, 0.5f);  // rows stay orthogonal
  m.Translate(Vector3(4, -5, 6));
  ASSERT_TRUE(inv.SetInverse(m));
  prod.Multiply(m, inv);
  EXPECT_TRUE(prod.IsIdentity());
  Matrix3x4 ortho;
  ortho.SetInverseOrthogonal(m);
  ExpectNearMatrix(ortho, inv, 1e-5f);
}

TEST(Matrix3x4Test, SingularInverseIsTheIdentityNotInfinity) {
  Matrix3x4 zero, flat, inv;
  for (float& e : zero.m) e = 0;
  flat.MakeScale(1, 0, 1);
  flat.Translate(Vector3(3, 3, 3));
  for (const Matrix3x4* m : {&zero, &flat}) {
    EXPECT_FALSE(inv.SetInverse(*m));
    EXPECT_TRUE(inv.IsIdentity());
  }
  // A zero row in the orthogonal and unscaled forms divides nothing.
  Matrix3x4 o;
  o.SetInverseOrthogonal(flat);
  o.SetUnscaled(flat);
  for (float e : o.m) EXPECT_TRUE(std::isfinite(e));
}

TEST(Matrix3x4Test, QuaternionMatrixFormsAreTransposes) {
  const Quaternion q = QuaternionFromAxisAngle(Vector3(0, 1, 0), 0.9f);
  Matrix3x4 a;
  a.MakeRotationQuat(q.x, q.y, q.z, q.w);
  const Matrix3x4 b = QuaternionToMatrix(q);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(a.m[3 * r + c], b.m[3 * c + r]);
  Matrix3x4 ry;
  ry.MakeRotationY(0.9f);
  ExpectNearMatrix(a, ry, 1e-6f);
  Matrix3x4 aa;
  aa.MakeAxisAngle(Vector3(0, 1, 0), 0.9f);
  ExpectNearMatrix(aa, ry, 1e-6f);
  const Quaternion back = QuaternionFromMatrix(b);
  EXPECT_NEAR(back.w, q.w, 1e-6f);
  EXPECT_NEAR(back.y, q.y, 1e-6f);
}

TEST(Matrix3x4Test, LookAtBuildsAnOrthonormalView) {
  Matrix3x4 v;
  v.MakeLookAt(Vector3(0, 0, -10), Vector3(0, 0, 0), Vector3(0, 1, 0));
  ExpectNearVec(v.TransformPoint(Vector3(0, 0, 0)), Vector3(0, 0, 10), 1e-6f);
  ExpectNearVec(v.TransformPoint(Vector3(1, 0, 0)), Vector3(1, 0, 10), 1e-6f);
  // Looking straight down picks the x axis instead of a zero cross product.
  Matrix3x4 down;
  down.MakeLookAlong(Vector3(0, 10, 0), Vector3(0, 0, 0), 0.0f);
  ExpectNearVec(down.Row(0), Vector3(1, 0, 0), 0);
  for (float e : down.m) EXPECT_TRUE(std::isfinite(e));
}

TEST(Vector3Test, NormalizeLeavesAZeroVectorAlone) {
  Vector3 z;
  z.Normalize();
  EXPECT_EQ(z.x, 0.0f);
  EXPECT_EQ(z.y, 0.0f);
  EXPECT_EQ(z.z, 0.0f);
  Vector3 tiny(1e-45f, 0, 0);
  tiny.Normalize();
  EXPECT_TRUE(std::isfinite(tiny.x));
  Vector3 v(3, 0, 4);
  v.Normalize();
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.z, 0.8f);
  Vector3 c;
  c.Cross(Vector3(1, 0, 0), Vector3(0, 1, 0));
  ExpectNearVec(c, Vector3(0, 0, 1), 0);
}

TEST(QuaternionTest, ProductSlerpAndAxisAngle) {
  const Quaternion a = QuaternionFromAxisAngle(Vector3(0, 0, 1), 0.4f);
  const Quaternion b = QuaternionFromAxisAngle(Vector3(0, 0, 1), 0.6f);
  const Quaternion ab = QuaternionMultiply(a, b);
  Vector3 axis;
  float angle;
  QuaternionToAxisAngle(ab, axis, angle);
  EXPECT_NEAR(angle, 1.0f, 1e-6f);
  EXPECT_NEAR(axis.z, 1.0f, 1e-6f);
  QuaternionToAxisAngle(Quaternion(), axis, angle);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis.x, 0.0f);
  const Quaternion mid = QuaternionSlerp(0.5f, a, b);
  EXPECT_NEAR(mid.w, std::cos(0.25f), 1e-6f);
  Quaternion nb = b;
  nb.ScaleBy(-1);  // same rotation, other sign: still the short way
  const Quaternion mid2 = QuaternionSlerp(0.5f, a, nb);
  EXPECT_NEAR(mid2.w, std::cos(0.25f), 1e-6f);
  const Quaternion e = QuaternionFromEuler(0.3f, 0, 0);  // about z
  EXPECT_NEAR(e.z, std::sin(0.15f), 1e-6f);
  EXPECT_NEAR(e.w, std::cos(0.15f), 1e-6f);
}

}  // namespace
