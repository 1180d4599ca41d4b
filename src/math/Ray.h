#pragma once
// Rays, bounded rays and oriented boxes, and the intersection tests the picking code uses. Directions
// are used as given (unnormalised).
#include "math/Vector3.h"

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

struct BoundedRay {
  Vector3 origin;
  Vector3 direction;
  float length = 0.0f;  // the largest distance along the direction that counts as a hit
};

struct OrientedBox {
  float halfExtent[3] = {0, 0, 0};
  Vector3 centre;
  Vector3 axis[3];
};

static_assert(sizeof(OrientedBox) == 60, "OrientedBox is fifteen packed floats");

// Moller-Trumbore against both faces of the triangle. On a hit writes u, v and t (t may be negative:
// a triangle behind the origin also hits; callers compare t themselves).
bool IntersectRayTriangle(const Ray& ray, const Vector3& p0, const Vector3& p1, const Vector3& p2, float& u,
                          float& v, float& t);
// As above, but also missing when t < 0 or t > length.
bool IntersectRayTriangleBounded(const BoundedRay& ray, const Vector3& p0, const Vector3& p1,
                                 const Vector3& p2, float& u, float& v, float& t);

// Slab test of the ray segment against the box.
bool RayHitsOrientedBox(const BoundedRay& ray, const OrientedBox& box);
// The same slab test without the final length check.
bool RayHitsOrientedBoxUnbounded(const Ray& ray, const OrientedBox& box);

// Squared distance from p to the ray's line, the direction taken as unit length.
float RayLineDistanceSquared(const Ray& ray, const Vector3& p);
