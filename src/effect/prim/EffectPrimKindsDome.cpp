// Dome, funnel and sweeping bands before the caster (kinds 104, 105 and 106): shapes put beside the
// object that launched the effect and turned with it: a half dome, a spinning funnel opening away from
// the object, and rings sweeping over a dome one after another.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int DomeWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

int DomeWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

// Walks a ring: j from 0 by arc / 20 while within the arc, theta = tilt + j (an arc of 360 closes on
// tilt); calls visit(index, theta) with the point index capped at 20.
template <class Visit>
void DomeRingWalk(const PrimSlot& s, Visit visit) {
  const int step = s.arc / 20;
  if (step <= 0) return;
  int n = 0;
  for (int j = 0; j <= s.arc; j += step, ++n) {
    const int theta = (s.arc == 360 && j == 360) ? s.tilt : DomeWrap(s.tilt + j);
    visit(std::min(n, 20), theta);
  }
}

}  // namespace

void CEffectPrim::FaceLauncher(PrimSlot& s, float axisScale) {
  const auto* launcher = dynamic_cast<const CRenderObject*>(m_owner ? m_owner->PrimOwnerLauncher() : nullptr);
  const float facing = launcher ? launcher->m_angle : 0.0f;
  const int f = DomeWrap(DomeWhole(facing + 180.0f));
  s.startAngle = static_cast<std::int16_t>(f);
  const int g = DomeWrap(f + 90);
  s.corners[1].x = CosDeg(g) * axisScale;
  s.corners[1].z = SinDeg(g) * axisScale;
}

bool CEffectPrim::ProcessKind104() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    FaceLauncher(s, 5.0f);
    if (s.age <= 50 && s.alpha < 120) s.alpha = static_cast<std::int16_t>(s.alpha + 5);
  }
  return true;
}

bool CEffectPrim::ProcessKind105() {
  FollowOwnerPosition();
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (k < 2) s.tilt = static_cast<std::int16_t>(DomeWrap(s.tilt + 1));
    FaceLauncher(s, 5.0f);
    if (s.alpha < 40) s.alpha = static_cast<std::int16_t>(s.alpha + 5);
  }
  return true;
}

bool CEffectPrim::ProcessKind106() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.heights[1] < 90.0f) {
      s.heights[1] += 1.0f;
      s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 10, 60));
    } else {
      s.alpha = 10;
      s.heights[1] = 0.0f;
    }
    if (s.age > 30)
      s.alpha = static_cast<std::int16_t>(std::min<int>(s.alpha, std::max((45 - s.age) * 4, 0)));
    s.tilt = static_cast<std::int16_t>(DomeWrap(s.tilt + 1));
    FaceLauncher(s, 1.0f);
  }
  return true;
}

void CEffectPrim::RenderKind104(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int f = s.startAngle, step = s.arc / 10;
    if (step <= 0) continue;
    const float ax = s.corners[1].x, az = s.corners[1].z, r = s.radius, h = s.heightMax;
    for (int phi = 0; phi <= 162; phi += 18) {
      Vector3 prevA, prevB;
      for (int j = 0; j <= s.arc; j += step) {
        int theta = (s.arc == 360 && j == 360) ? f : f + j;
        if (theta > 359) theta -= 360;
        const Vector3 a(ax + SinDeg(phi) * r * CosDeg(theta), CosDeg(phi) * r - h,
                        az + SinDeg(phi) * r * SinDeg(theta));
        const Vector3 b(ax + SinDeg(phi + 18) * r * CosDeg(theta), CosDeg(phi + 18) * r - h,
                        az + SinDeg(phi + 18) * r * SinDeg(theta));
        if (j > 0) DrawPlainQuad(&counter, s.alpha, prevA, a, b, prevB, view, 1, false, 250, 250, 255, 0);
        prevA = a;
        prevB = b;
      }
    }
  }
}

void CEffectPrim::RenderKind105(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const int f = s.startAngle;
    const float ax = s.corners[1].x, az = s.corners[1].z, r = s.radius, h = s.heightMax, w = s.heights[0];
    const float r2 = r + w * r * 0.1f;
    Vector3 prevInner, prevOuter;
    bool first = true;
    DomeRingWalk(s, [&](int n, int theta) {
      const Vector3 inner(ax + r * SinDeg(theta) * CosDeg(f), r * CosDeg(theta) - h,
                          az + r * SinDeg(theta) * SinDeg(f));
      const Vector3 outer(r2 * SinDeg(theta) * CosDeg(f) - ax * w, r2 * CosDeg(theta) - h,
                          r2 * SinDeg(theta) * SinDeg(f) - az * w);
      if (!first) AddSchemeQuad(&counter, n - 1, s.alpha, prevInner, inner, outer, prevOuter, view, 0);
      first = false;
      prevInner = inner;
      prevOuter = outer;
    });
  }
}

void CEffectPrim::RenderKind106(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const int f = s.startAngle;
    const float ax = s.corners[1].x, az = s.corners[1].z, r = s.radius, h = s.heightMax;
    const int p = DomeWhole(s.heights[1]), q = std::min(p + 10, 90);
    auto point = [&](int lambda, int theta) {
      return Vector3(3.0f * ax + r * SinDeg(lambda) * SinDeg(theta) * CosDeg(f) + ax * CosDeg(lambda) * h,
                     r * SinDeg(lambda) * CosDeg(theta) - h,
                     3.0f * az + r * SinDeg(lambda) * SinDeg(theta) * SinDeg(f) + az * CosDeg(lambda) * h);
    };
    Vector3 prevInner, prevOuter;
    bool first = true;
    DomeRingWalk(s, [&](int n, int theta) {
      const Vector3 inner = point(p, theta), outer = point(q, theta);
      if (!first) {
        for (int twice = 0; twice < 2; ++twice)
          AddSchemeQuad(&counter, n - 1, s.alpha, prevInner, inner, outer, prevOuter, view, 0);
      }
      first = false;
      prevInner = inner;
      prevOuter = outer;
    });
  }
}
