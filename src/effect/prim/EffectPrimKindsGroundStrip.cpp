// Ground strips (kinds 55 and 56): flat textured rectangles on the ground: a fixed rectangle that fades
// in and out, and a stripe that slides along a direction and starts again from behind.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

Vector3 StripDir(int degrees, float length) {
  return Vector3(CosDeg(degrees) * length, 0.0f, SinDeg(degrees) * length);
}

Vector3 StripAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

}  // namespace

bool CEffectPrim::ProcessKind55() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 21) s.alpha = static_cast<std::int16_t>(s.alpha + 4);
    if (s.age > 50) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 2, 0));
  }
  return true;
}

void CEffectPrim::RenderKind55(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int a = s.tilt;
    const Vector3 centre = StripDir(a - 90, s.heights[0]);
    const Vector3 nearEdge = StripAdd(centre, StripDir(a + 90, s.heightMax));
    const Vector3 farEdge = StripAdd(centre, StripDir(a - 90, s.heightMax));
    DrawPlainQuad(&counter, s.alpha, StripAdd(nearEdge, StripDir(a, s.radius)),
                  StripAdd(nearEdge, StripDir(a - 180, s.radius)),
                  StripAdd(farEdge, StripDir(a - 180, s.radius)), StripAdd(farEdge, StripDir(a, s.radius)),
                  view, 1, false, 255, 255, 255, 0);
  }
}

bool CEffectPrim::ProcessKind56() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    const int colour = static_cast<std::int8_t>(s.pointFlags[0]);
    if (s.age < 11) s.alpha = static_cast<std::int16_t>(s.alpha + (colour < 10 ? 12 : 20));
    if (colour >= 10) s.heights[3] += 0.05f;
    s.heights[1] += s.heights[3];
    if (s.heights[1] >= 200.0f) s.heights[1] -= 200.0f;
    if (s.age > 20) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - (colour < 10 ? 4 : 2), 0));
  }
  return true;
}

void CEffectPrim::RenderKind56(const Matrix3x4& view) {
  struct Look {
    int colour, red, green, blue, blend, depth;
  };
  static constexpr Look kLooks[] = {
      {0, 225, 225, 255, 1, 0},  {1, 205, 205, 255, 1, 0},  {2, 185, 185, 255, 1, 0},
      {10, 255, 255, 225, 1, 0}, {11, 255, 255, 205, 1, 0}, {12, 255, 255, 185, 1, 0},
      {20, 225, 255, 225, 1, 0}, {21, 205, 255, 205, 1, 0}, {22, 185, 255, 185, 1, 0},
      {30, 105, 105, 255, 0, 1}, {31, 65, 65, 255, 0, 1},   {32, 25, 25, 255, 0, 1},
  };
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int colour = static_cast<std::int8_t>(s.pointFlags[0]);
    const Look* look = nullptr;
    for (const Look& l : kLooks)
      if (l.colour == colour) look = &l;
    if (!look) continue;
    const int a = s.tilt;
    const Vector3 centre = StripDir(a - 90, s.heights[0]);
    Vector3 left = StripAdd(centre, StripDir(a - 90, s.heightMax));
    Vector3 right = StripAdd(centre, StripDir(a + 90, s.heightMax));
    left.y = right.y = -6.0f;
    const float s1 = s.heights[1] - s.radius, s2 = s.heights[1] + s.heights[2] - s.radius;
    DrawPlainQuad(&counter, s.alpha, StripAdd(right, StripDir(a, s2)), StripAdd(right, StripDir(a, s1)),
                  StripAdd(left, StripDir(a, s1)), StripAdd(left, StripDir(a, s2)), view, look->blend, false,
                  look->red, look->green, look->blue, look->depth);
  }
}
