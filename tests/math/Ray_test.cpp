#include "math/Ray.h"

#include <gtest/gtest.h>

namespace {

const Vector3 kP0(0, 0, 0), kP1(1, 0, 0), kP2(0, 1, 0);

TEST(RayTest, TriangleCases) {
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float t;
  };
  const Case cases[] = {
      {"front", {{0.25f, 0.25f, -2}, {0, 0, 1}}, true, 2.0f},
      {"back face", {{0.25f, 0.25f, 2}, {0, 0, -1}}, true, 2.0f},
      {"behind the origin", {{0.25f, 0.25f, 3}, {0, 0, 1}}, true, -3.0f},
      {"parallel", {{0.25f, 0.25f, 0}, {1, 0, 0}}, false, 0},
      {"outside u", {{1.5f, 0.25f, -1}, {0, 0, 1}}, false, 0},
      {"outside u+v", {{0.75f, 0.75f, -1}, {0, 0, 1}}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float u = -7, v = -7, t = -7;
    EXPECT_EQ(IntersectRayTriangle(c.ray, kP0, kP1, kP2, u, v, t), c.hit);
    if (c.hit) {
      EXPECT_FLOAT_EQ(t, c.t);
    }
  }
  float u, v, t;
  BoundedRay b{{0.25f, 0.25f, 3}, {0, 0, 1}, 10};
  EXPECT_FALSE(IntersectRayTriangleBounded(b, kP0, kP1, kP2, u, v, t));  // t < 0
  b = {{0.25f, 0.25f, -3}, {0, 0, 1}, 2};
  EXPECT_FALSE(IntersectRayTriangleBounded(b, kP0, kP1, kP2, u, v, t));  // t > length
  b.length = 3;
  EXPECT_TRUE(IntersectRayTriangleBounded(b, kP0, kP1, kP2, u, v, t));
}

OrientedBox UnitBox() {
  OrientedBox box;
  box.halfExtent[0] = box.halfExtent[1] = box.halfExtent[2] = 1;
  box.centre = Vector3(0, 0, 10);
  box.axis[0] = Vector3(1, 0, 0);
  box.axis[1] = Vector3(0, 1, 0);
  box.axis[2] = Vector3(0, 0, 1);
  return box;
}

TEST(RayTest, OrientedBoxCases) {
  struct Case {
    const char* name;
    BoundedRay ray;
    bool hit;
  };
  const Case cases[] = {
      {"straight at it", {{0, 0, 0}, {0, 0, 1}, 100}, true},
      {"too short", {{0, 0, 0}, {0, 0, 1}, 8.9f}, false},
      {"just long enough", {{0, 0, 0}, {0, 0, 1}, 9}, true},
      {"pointing away", {{0, 0, 0}, {0, 0, -1}, 100}, false},
      {"parallel outside the slab", {{5, 0, 0}, {0, 0, 1}, 100}, false},
      {"parallel inside the slab", {{0.5f, 0.5f, 0}, {0, 0, 1}, 100}, true},
      {"from inside", {{0, 0, 10}, {0, 0, 1}, 1}, true},
      {"from inside, far beyond the length", {{0, 0, 10}, {0, 0, 1}, 0.5f}, false},
      {"diagonal miss", {{0, 0, 0}, {1, 0, 1}, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RayHitsOrientedBox(c.ray, UnitBox()), c.hit);
  }
  EXPECT_TRUE(RayHitsOrientedBoxUnbounded(Ray{{0, 0, 0}, {0, 0, 1}}, UnitBox()));
  EXPECT_FLOAT_EQ(RayLineDistanceSquared(Ray{{0, 0, 0}, {0, 0, 1}}, Vector3(3, 4, 7)), 25.0f);
}

}  // namespace
