// Flat squares, blades, wedges and homing streaks (kinds 148, 154, 159 and 162): shapes that do not face
// the camera: a horizontal square cross-fading between two textures, two flashing blades in a V, a
// needle of light flying home and circling, and a thin wedge of blue light on a tilted plane.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int FlatShapeWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

}  // namespace

bool CEffectPrim::ProcessKind148() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots)
    if (s.active == 1) ++s.age;
  return true;
}

bool CEffectPrim::ProcessKind162() {
  return ProcessKind148();
}

void CEffectPrim::RenderKind148(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const float r = s.radius;
    const float size = 0.8f * r + 0.1f * r * (SinDeg(s.tilt) + 1.0f);
    for (int i = 0; i < 4; ++i) {
      const int a = s.startAngle + 90 * i;
      s.corners[i] = Vector3(size * CosDeg(a), s.heights[0], size * SinDeg(a));
    }
    const int q = s.age % 256;
    const int w = 2 * q > 255 ? 511 - 2 * q : 2 * q;
    const Vector3(&c)[4] = s.corners;
    DrawTextureQuad(&counter, w, c, view, 1, 0, false, 255, 255, 255);
    DrawTextureQuad(&counter, 255 - w, c, view, 1, 1, false, 255, 255, 255);
  }
}

bool CEffectPrim::ProcessKind154() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 16) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 13, 255));
    if (s.age > 20) {
      s.alpha = static_cast<std::int16_t>(s.alpha - 3);
      if (s.alpha < 0) {
        s.alpha = 0;
        s.active = 0;
      }
    }
  }
  return true;
}

void CEffectPrim::RenderKind154(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int colour = s.pointFlags[0];
    for (int side : {-25, 25}) {
      const int c = FlatShapeWrap(s.tilt + side);
      const float r = s.heights[0], w = s.heightMax;
      const Vector3 tip(r * CosDeg(c), -6.0f, r * SinDeg(c));
      const Vector3 edge(tip.x + w * CosDeg(c - 90), -6.0f, tip.z + w * SinDeg(c - 90));
      const Vector3 centre(0.0f, -6.0f, 0.0f);
      const bool red = colour == 1;
      DrawPlainQuad(&counter, s.alpha / 4, centre, edge, tip, centre, view, 1, false, 255, red ? 89 : 255,
                    red ? 182 : 255, 1);
      if (red)
        DrawPlainQuad(&counter, s.alpha, centre, edge, tip, centre, view, 0, false, 255, 25, 25, 1);
      else if (colour == 2)
        DrawPlainQuad(&counter, s.alpha, centre, edge, tip, centre, view, 0, false, 255, 255, 255, 1);
      else
        DrawPlainQuad(&counter, s.alpha, centre, edge, tip, centre, view, 0, false, 25, 25, 255, 1);
    }
  }
}

bool CEffectPrim::ProcessKind159() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.age < 20) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 5, 255));
    Vector3& p = s.corners[0];
    const float distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (s.pointFlags[0] == 0 && distance < 12.0f) {
      s.pointFlags[0] = 1;
      s.pointFlags[1] = 0;
    }
    if (s.pointFlags[0] == 1) {
      s.tilt = static_cast<std::int16_t>(FlatShapeWrap(s.tilt + 9));
      s.pointFlags[1] = static_cast<std::uint8_t>(s.pointFlags[1] + 1);
      if (s.pointFlags[1] > 9) s.pointFlags[0] = 2;
      s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 2, 0));
      s.radius *= 0.99f;
    }
    if (s.pointFlags[0] == 2) {
      s.tilt = static_cast<std::int16_t>(FlatShapeWrap(s.tilt - 3));
      s.startAngle = static_cast<std::int16_t>(FlatShapeWrap(s.startAngle + 1));
      if (s.age > 300) {
        s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 1, 0));
        s.radius *= 0.99f;
      }
    }
    const float v = s.heights[1];
    p.x -= v * CosDeg(s.tilt) * CosDeg(s.startAngle);
    p.y -= v * CosDeg(s.tilt) * SinDeg(s.startAngle);
    p.z -= v * SinDeg(s.tilt);
  }
  return true;
}

void CEffectPrim::RenderKind159(const Matrix3x4& view) {
  static constexpr int kLooks[4][6] = {{0, 250, 250, 250, 0, 0},
                                       {250, 250, 250, 250, 250, 0},
                                       {250, 100, 100, 255, 166, 210},
                                       {200, 200, 255, 5, 5, 255}};
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int mode = s.pointFlags[2];
    if (mode > 3) continue;
    const int b = s.tilt, p = s.startAngle;
    const float len = s.radius;
    auto q = [&](int alpha) {
      return Vector3(s.corners[0].x + len * CosDeg(p) * CosDeg(alpha),
                     s.corners[0].y + len * SinDeg(p) * CosDeg(alpha) + s.heights[0],
                     s.corners[0].z + len * SinDeg(alpha));
    };
    const int* look = kLooks[mode];
    DrawPlainQuad(&counter, s.alpha, q(b - 2), q(b + 2), q(b - 182), q(b + 182), view, 0, false, look[0],
                  look[1], look[2], 0);
    DrawPlainQuad(&counter, s.alpha, q(b - 8), q(b + 8), q(b - 188), q(b + 188), view, 0, false, look[3],
                  look[4], look[5], 0);
  }
}

void CEffectPrim::RenderKind162(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int b = s.tilt, t = s.startAngle;
    const float r = s.radius, y0 = s.heights[0];
    auto rim = [&](int c) {
      return Vector3(r * CosDeg(t) * CosDeg(c), r * SinDeg(t) * CosDeg(c) + y0, r * SinDeg(c));
    };
    const Vector3 centre(0.0f, y0, 0.0f);
    DrawPlainQuad(&counter, s.alpha, rim(b - 5), rim(b + 5), centre, centre, view, 0, false, 0, 0, 255, 1);
  }
}
