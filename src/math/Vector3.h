#pragma once
// A point or direction in world space: three floats x, y, z in this order. y is the world's up axis.

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Vector3() = default;
  Vector3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

  void Clear() { x = y = z = 0.0f; }
  void Set(float ax, float ay, float az) {
    x = ax;
    y = ay;
    z = az;
  }
  void Add(const Vector3& v) {
    x += v.x;
    y += v.y;
    z += v.z;
  }
  // this = a x b.
  void Cross(const Vector3& a, const Vector3& b);
  float Length() const;
  // Scales to unit length. A zero-length (or non-finite) vector is left as it is: nothing divides
  // by zero.
  void Normalize();
};

// out = a - b.
void VectorSubtract(const Vector3& a, const Vector3& b, Vector3& out);
Vector3 operator-(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 CrossProduct(const Vector3& a, const Vector3& b);

static_assert(sizeof(Vector3) == 12, "Vector3 is three packed floats");
