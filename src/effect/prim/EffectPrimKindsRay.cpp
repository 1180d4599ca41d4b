// Rays, fins and blades (kinds 43, 44, 54, 75, 81 and 89): thin bright shapes radiating from the
// primitive: rays and wedges that shoot out and fade, fins sweeping outward over the ground, a pulsing
// two-plane spike, pitched blades in a vertical plane and spinning squares thrown along a heading.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

Vector3 RayDir(int degrees, float length) {
  return Vector3(CosDeg(degrees) * length, 0.0f, SinDeg(degrees) * length);
}

int RayWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

void RayFadeOut(std::int16_t& alpha, int step) {
  alpha = static_cast<std::int16_t>(std::max(alpha - step, 0));
}

void RayWrap(std::int16_t& angle, int step) {
  int a = angle + step;
  while (a >= 360) a -= 360;
  while (a < 0) a += 360;
  angle = static_cast<std::int16_t>(a);
}

}  // namespace

void CEffectPrim::DrawPlainQuad(int* counter, int alpha, const Vector3& p1, const Vector3& p2,
                                const Vector3& p3, const Vector3& p4, const Matrix3x4& view, int blendChoice,
                                bool absolute, int red, int green, int blue, int depthMode) {
  AddQuad(counter, alpha, p1, p2, p3, p4, view, blendChoice, 0, absolute, red, green, blue, 0.0f, 1.0f, 0.0f,
          1.0f, depthMode);
}

// ---- Kind 89: rays ----

bool CEffectPrim::ProcessKind89() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    const float v = s.heights[4];
    if (v == 2.0f || v == 6.0f) {
      if (s.age <= 10) s.alpha = static_cast<std::int16_t>(s.alpha + 10);
      if (s.age >= 12) RayFadeOut(s.alpha, 3);
      s.radius += 3.0f;
    } else if (v == 3.0f) {
      if (s.age <= 10) s.alpha = static_cast<std::int16_t>(s.alpha + 6);
      if (s.age >= 12) RayFadeOut(s.alpha, 1);
      s.radius += 3.0f;
    } else {
      if (s.age <= 10) s.alpha = static_cast<std::int16_t>(s.alpha + 20);
      if (s.age >= 13) RayFadeOut(s.alpha, 15);
      s.radius *= 1.15f;
    }
  }
  return true;
}

void CEffectPrim::RenderKind89(const Matrix3x4& view) {
  struct Look {
    int red, green, blue, blend, depth;
  };
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const float v = s.heights[4];
    const float h = s.heights[0], r = s.radius;
    const int a = s.tilt, b = s.startAngle;
    auto point = [&](int theta) {
      return Vector3(CosDeg(b) * CosDeg(theta) * r, SinDeg(b) * CosDeg(theta) * r + h, SinDeg(theta) * r);
    };
    Look inner{0, 250, 250, 0, 0}, outer{250, 0, 0, 0, 0};
    if (v == 2.0f) {
      inner = {0, 0, 250, 0, 0}, outer = {250, 250, 0, 0, 0};
    } else if (v == 3.0f) {
      inner = {250, 250, 250, 0, 0}, outer = {250, 250, 250, 1, 0};
    } else if (v == 4.0f) {
      inner = {0, 0, 250, 0, 0}, outer = {250, 250, 0, 1, 0};
    } else if (v == 5.0f) {
      inner = {50, 50, 50, 0, 0}, outer = {250, 250, 250, 1, 0};
    } else if (v == 6.0f) {
      inner = {0, 0, 255, 0, 1}, outer = {50, 50, 255, 0, 1};
    }
    const Vector3 centre(0.0f, h, 0.0f);
    const int innerHalf = v == 2.0f ? 1 : 2, outerHalf = v == 2.0f ? 2 : 5;
    for (const auto& [half, look] : {std::pair{innerHalf, inner}, std::pair{outerHalf, outer}}) {
      const Vector3 left = point(a - half), right = point(a + half);
      DrawPlainQuad(&counter, s.alpha, centre, left, right, right, view, look.blend, false, look.red,
                    look.green, look.blue, look.depth);
    }
  }
}

// ---- Kind 54: wedges ----

bool CEffectPrim::ProcessKind54() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 11) s.alpha = static_cast<std::int16_t>(s.alpha + 18);
    if (s.age >= 21) RayFadeOut(s.alpha, 15);
  }
  return true;
}

void CEffectPrim::RenderKind54(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    for (int pass = 0; pass < 2; ++pass) {
      const int half = pass == 0 ? 3 : 5;
      std::int16_t left = s.tilt, right = s.tilt;
      RayWrap(left, -half);
      RayWrap(right, half);
      Vector3 p1, p2 = RayDir(left, s.radius), p3 = RayDir(right, s.radius), p4;
      RotateQuad(p1, p2, p3, p4, m_viewYaw, m_viewPitch);
      if (pass == 0)
        DrawPlainQuad(&counter, s.alpha / 2, p1, p2, p3, p4, view, 0, false, 255, 255, 255, 0);
      else
        DrawPlainQuad(&counter, s.alpha, p1, p2, p3, p4, view, 0, false, 130, 130, 255, 0);
    }
  }
}

// ---- Kind 75: radial fins ----

bool CEffectPrim::ProcessKind75() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    s.heights[0] += 1.0f;
    if (s.heights[0] > 10.0f) {
      s.alpha = static_cast<std::int16_t>(s.alpha - 2);
      if (s.alpha < 0) {
        s.alpha = 0;
        s.active = 0;
      }
    }
    const bool small = s.pointFlags[0] == 1;
    s.radius += small ? 1.0f : 2.0f;
    if (s.heightMax < (small ? 2.0f : 4.0f)) s.heightMax += small ? 0.2f : 0.4f;
    if (s.age <= (small ? 5 : 7)) s.alpha = static_cast<std::int16_t>(s.alpha + 5);
  }
  return true;
}

void CEffectPrim::RenderKind75(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const float r1 = s.heights[0], r2 = r1 + s.radius, h = s.heightMax;
    for (int k = 0; k < 3; ++k) {
      std::int16_t theta = s.startAngle;
      RayWrap(theta, k - 1);
      const bool middle = k == 1;
      const float hi = middle ? 0.2f * h : 0.1f * h, ho = middle ? h : 0.4f * h;
      const Vector3 a = RayDir(theta, r1), b = RayDir(theta, r2);
      DrawPlainQuad(&counter, middle ? s.alpha : s.alpha / 3, a, b, Vector3(b.x, b.y - ho, b.z),
                    Vector3(a.x, a.y - hi, a.z), view, 0, false, 255, 255, 255, 0);
    }
  }
}

// ---- Kind 81: pulsing spike ----

bool CEffectPrim::ProcessKind81() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active <= 0) continue;
    ++s.age;
    if (s.radius < 10.0f) s.radius *= 1.02f;
    if (s.age > 500 && s.alpha > 0) --s.alpha;
    RayWrap(s.arc, RayWhole(s.heightMax) % 360);
  }
  return true;
}

void CEffectPrim::RenderKind81(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const float rho = s.radius * (1.0f + SinDeg(s.arc));
    const float h = s.heights[3];
    const int phi = s.startAngle, tau = s.tilt;
    const Vector3 tip(CosDeg(phi) * CosDeg(tau) * rho, SinDeg(tau) * rho - h,
                      SinDeg(phi) * CosDeg(tau) * rho);
    const int red = RayWhole(s.heights[0]) & 0xFF, green = RayWhole(s.heights[1]) & 0xFF;
    const int blue = RayWhole(s.heights[2]) & 0xFF;
    DrawPlainQuad(&counter, s.alpha, Vector3(0.5f, -h, 0.0f), tip, tip, Vector3(-0.5f, -h, 0.0f), view, 0,
                  false, red, green, blue, 0);
    DrawPlainQuad(&counter, s.alpha, Vector3(0.0f, -h, 0.5f), tip, tip, Vector3(0.0f, -h, -0.5f), view, 0,
                  false, red, green, blue, 0);
  }
}

// ---- Kind 44: pitched blades ----

bool CEffectPrim::ProcessKind44() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int previous = s.age++;
    s.radius += s.heights[0];
    if (previous >= 10 && previous <= 19)
      s.alpha = static_cast<std::int16_t>(s.alpha + 15);
    else
      RayFadeOut(s.alpha, 5);
  }
  return true;
}

void CEffectPrim::RenderKind44(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const float w = s.heights[1];
    const float n = static_cast<float>(static_cast<std::int8_t>(s.pointFlags[1]));
    const float l1 = s.radius + n * w, l2 = s.radius - n * w;
    const float cb = CosDeg(s.arc), sb = SinDeg(s.arc), ca = CosDeg(s.tilt), sa = SinDeg(s.tilt);
    auto place = [&](float p, float q) {
      const float h = p * cb - q * sb, y = p * sb + q * cb;
      return Vector3(ca * h, y, sa * h);
    };
    const Vector3 c1 = place(l1, -w), c2 = place(l1, w), c3 = place(l2, w), c4 = place(l2, -w);
    switch (s.pointFlags[0]) {
      case 0:
        DrawPlainQuad(&counter, s.alpha, c1, c2, c3, c4, view, 0, false, 225, 225, 80, 0);
        break;
      case 1:
        DrawPlainQuad(&counter, s.alpha, c1, c2, c3, c4, view, 0, false, 255, 255, 255, 0);
        break;
      case 2:
        DrawPlainQuad(&counter, s.alpha, c1, c2, c3, c4, view, 0, false, 55, 55, 255, 1);
        break;
      default:
        DrawPlainQuad(&counter, s.alpha, c1, c2, c3, c4, view, 1, false, 200, 200, 255, 0);
        break;
    }
  }
}

// ---- Kind 43: thrown spinning squares ----

bool CEffectPrim::ProcessKind43() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int variant = static_cast<std::int8_t>(s.pointFlags[0]);
    const int previous = s.age++;
    if (s.age > 0) s.radius += s.heights[0];
    if (previous < 10) s.alpha = static_cast<std::int16_t>(s.alpha + (variant == 0 ? 15 : 25));
    if (s.age >= 26) RayFadeOut(s.alpha, 7);
    if (variant == 2) RayWrap(s.startAngle, 3);
    s.heights[2] += variant == 2 ? 3.0f : 5.0f;
    if (s.heights[2] >= 360.0f) s.heights[2] -= 360.0f;
  }
  return true;
}

void CEffectPrim::RenderKind43(const Matrix3x4& view) {
  struct Look {
    int red, green, blue, depth;
  };
  static constexpr Look kLooks[8] = {{100, 150, 255, 0}, {250, 250, 155, 0}, {250, 100, 100, 0},
                                     {50, 50, 255, 0},   {255, 50, 50, 0},   {50, 255, 50, 0},
                                     {250, 100, 100, 1}, {5, 5, 255, 1}};
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int variant = static_cast<std::int8_t>(s.pointFlags[0]);
    if (variant < 0 || variant > 7) continue;
    const float d = s.radius;
    const Vector3 throwOffset(CosDeg(s.tilt) * CosDeg(s.arc) * d, SinDeg(s.arc) * d,
                              SinDeg(s.tilt) * CosDeg(s.arc) * d);
    const float r = s.heights[1];
    const int phi = RayWhole(s.heights[2]);
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) {
      const int theta = s.startAngle + 90 * i;
      if (variant == 2)
        c[i] = Vector3(CosDeg(theta) * r, 0.0f, SinDeg(theta) * r);
      else
        c[i] = Vector3(CosDeg(phi) * CosDeg(theta) * r, SinDeg(theta) * r, SinDeg(phi) * CosDeg(theta) * r);
    }
    if (variant == 2) RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
    for (Vector3& p : c)
      p = Vector3(p.x + throwOffset.x + s.corners[0].x, p.y + throwOffset.y + s.corners[0].y,
                  p.z + throwOffset.z + s.corners[0].z);
    const Look& look = kLooks[variant];
    DrawPlainQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, 0, true, look.red, look.green, look.blue,
                  look.depth);
  }
}
