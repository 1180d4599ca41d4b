#include "math/Ray.h"

#include "math/FloatMath.h"

namespace {

constexpr float kEpsilon = 1e-5f;
constexpr float kFar = 999999.0f;

// The slab test; on success dist is the hit distance (near when in front, else far).
bool SlabTest(const Vector3& origin, const Vector3& direction, const OrientedBox& box, float& dist) {
  float nearT = -kFar;
  float farT = kFar;
  const Vector3 w = box.centre - origin;
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtent[i];
    const float f = Dot(direction, box.axis[i]);
    const float e = Dot(box.axis[i], w);
    if (FloatAbs(f) > kEpsilon) {
      const float t1 = (e + h) / f;
      const float t2 = (e - h) / f;
      const float lo = t1 < t2 ? t1 : t2;
      const float hi = t1 < t2 ? t2 : t1;
      if (lo > nearT) nearT = lo;
      if (hi < farT) farT = hi;
    } else if (-e - h > 0.0f || h - e < 0.0f) {
      return false;
    }
    if (farT < nearT || farT < 0.0f) return false;
  }
  dist = nearT > 0.0f ? nearT : farT;
  return true;
}

}  // namespace

bool IntersectRayTriangle(const Ray& ray, const Vector3& p0, const Vector3& p1, const Vector3& p2, float& u,
                          float& v, float& t) {
  const Vector3 e1 = p1 - p0;
  const Vector3 e2 = p2 - p0;
  const Vector3 p = CrossProduct(ray.direction, e2);
  const float det = Dot(e1, p);
  if (det > -kEpsilon && det < kEpsilon) return false;
  const Vector3 tv = ray.origin - p0;
  const float uu = Dot(tv, p) / det;
  if (uu < 0.0f || uu > 1.0f) return false;
  const Vector3 q = CrossProduct(tv, e1);
  const float vv = Dot(ray.direction, q) / det;
  if (vv < 0.0f || uu + vv > 1.0f) return false;
  u = uu;
  v = vv;
  t = Dot(e2, q) / det;
  return true;
}

bool IntersectRayTriangleBounded(const BoundedRay& ray, const Vector3& p0, const Vector3& p1,
                                 const Vector3& p2, float& u, float& v, float& t) {
  float uu, vv, tt;
  if (!IntersectRayTriangle(Ray{ray.origin, ray.direction}, p0, p1, p2, uu, vv, tt)) return false;
  if (tt < 0.0f || tt > ray.length) return false;
  u = uu;
  v = vv;
  t = tt;
  return true;
}

bool RayHitsOrientedBox(const BoundedRay& ray, const OrientedBox& box) {
  float dist;
  if (!SlabTest(ray.origin, ray.direction, box, dist)) return false;
  return !(ray.length < dist);
}

bool RayHitsOrientedBoxUnbounded(const Ray& ray, const OrientedBox& box) {
  float dist;
  return SlabTest(ray.origin, ray.direction, box, dist);
}

float RayLineDistanceSquared(const Ray& ray, const Vector3& p) {
  const Vector3 w = p - ray.origin;
  const float f = Dot(ray.direction, w);
  const Vector3 d(w.x - f * ray.direction.x, w.y - f * ray.direction.y, w.z - f * ray.direction.z);
  return Dot(d, d);
}
