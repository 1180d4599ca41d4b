// Ring variants (kinds 34, 62, 73, 74, 77, 91 and 93): rings of quads along a circle like the ring
// walls, each with a drawing of its own: quarter-ring walls in a swirl set apart in a cross, a floating
// ring, a short ring flash, a crown drawn ten times over, a tilted band and a rainbow arch.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int VariantWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

// Walks the points of a slot's ring: step = arc / divisor, point n at startAngle + n·step (wrapped), while
// the accumulated angle is below the arc (strict) or at most it; with the full-ring rule point 20 of an
// arc of 360 lies at startAngle itself. Calls visit(n, theta, index) for each; nothing for a step of 0.
template <class Visit>
void WalkRing(const PrimSlot& s, int divisor, bool strict, bool fullRule, Visit visit, int firstN = 0) {
  const int step = s.arc / divisor;
  if (step <= 0) return;
  int n = firstN;
  for (int a = 0; strict ? a < s.arc : a <= s.arc; a += step, ++n) {
    const int theta = (fullRule && s.arc == 360 && n == 20) ? s.startAngle : VariantWrap(s.startAngle + a);
    visit(n, theta, std::min(n, 20));
  }
}

void VariantFadeOut(std::int16_t& alpha, int step) {
  alpha = static_cast<std::int16_t>(std::max(alpha - step, 0));
}

}  // namespace

// A wall point: foot on the circle (lifted by `lift`), top leaning outward by the tilt.
void CEffectPrim::RingWallPoint(const PrimSlot& s, int theta, float h, float lift, Vector3& foot,
                                Vector3& top) {
  const float c = CosDeg(theta), sn = SinDeg(theta), ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
  foot = Vector3(s.radius * c, -lift, s.radius * sn);
  top = Vector3(foot.x + ct * h * c, foot.y - st * h, foot.z + ct * h * sn);
}

// ---- Kind 34: quarter walls in a cross ----

void CEffectPrim::RenderKind34(const Matrix3x4& view) {
  static constexpr int kBase[4] = {450, 270, 90, 630};
  int counter = 0;
  for (int k = 0; k < 4; ++k) {
    const PrimSlot& s = m_slots[k];
    if (s.active != 1 || s.arc < 1) continue;
    const Vector3 shift(static_cast<float>(static_cast<std::int8_t>(s.pointFlags[0])), 0.0f,
                        static_cast<float>(static_cast<std::int8_t>(s.pointFlags[1])));
    Vector3 prevFoot, prevTop;
    WalkRing(s, 9, true, true, [&](int n, int theta, int i) {
      const float h = s.heights[i];
      const int psi = VariantWrap(kBase[k] - theta);
      const Vector3 foot(s.radius * CosDeg(theta) + shift.x, 0.0f, s.radius * SinDeg(theta) + shift.z);
      const Vector3 top(foot.x + CosDeg(psi) * CosDeg(s.tilt) * h, -SinDeg(s.tilt) * h,
                        foot.z + SinDeg(psi) * CosDeg(s.tilt) * h);
      if (n > 0) AddSchemeQuad(&counter, i - 1, s.alpha, prevFoot, foot, top, prevTop, view, 0);
      prevFoot = foot;
      prevTop = top;
    });
  }
}

bool CEffectPrim::ProcessKind34() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    s.radius -= 0.01f;
    if (s.age < 10) {
      s.alpha = static_cast<std::int16_t>(s.alpha + 10);
    } else {
      --s.alpha;
      if (s.alpha <= 0) {
        s.alpha = 0;
        if (s.age > 30) s.active = 0;
        s.radius = 20.0f;
        s.tilt = 90;
      }
    }
    const float h = SinDeg(s.age % 360) * s.heightMax;
    for (float& height : s.heights) height = h;
  }
  return true;
}

// ---- Kind 62: floating ring ----

void CEffectPrim::RenderKind62(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.arc < 1) continue;
    Vector3 prevFoot, prevTop;
    WalkRing(s, 21, true, true, [&](int n, int theta, int i) {
      Vector3 foot, top;
      RingWallPoint(s, theta, s.heights[i], s.heightMax, foot, top);
      if (n > 0) AddSchemeQuad(&counter, i - 1, s.alpha, prevFoot, foot, top, prevTop, view, 0);
      prevFoot = foot;
      prevTop = top;
    });
  }
}

bool CEffectPrim::ProcessKind62() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    const int v = s.param;
    s.startAngle = static_cast<std::int16_t>(VariantWrap(s.startAngle + 5));
    s.arc = static_cast<std::int16_t>(std::min(s.arc + 3, v == 2 ? 180 : 120));
    if (v == 1 && s.age >= 21) {
      VariantFadeOut(s.alpha, 2);
      s.radius += 0.1f;
    }
    if (v == 2) {
      if (s.age >= 51) VariantFadeOut(s.alpha, 1);
      if (s.age >= 13) s.radius += 0.1f;
    }
    if (v != 3 && s.age > 1400) VariantFadeOut(s.alpha, 3);
    if (s.age < 12) {
      if (v == 2)
        ++s.alpha;
      else if (s.alpha < 250)
        s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 10, 250));
    }
  }
  return true;
}

// ---- Kind 73: ring flash ----

void CEffectPrim::RenderKind73(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (counter >= 256) break;
    if (s.active != 1 || s.arc < 0) continue;
    Vector3 prevFoot, prevTop;
    WalkRing(s, 20, false, true, [&](int n, int theta, int i) {
      Vector3 foot, top;
      RingWallPoint(s, theta, s.heightMax, 3.0f, foot, top);
      if (n > 0 && s.alpha > 0)
        AddSchemeQuad(&counter, i - 1, s.alpha, prevFoot, foot, top, prevTop, view, 0);
      prevFoot = foot;
      prevTop = top;
    });
  }
}

bool CEffectPrim::ProcessKind73() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.tilt < 0) s.tilt = 0;
    if (s.startAngle >= 360) s.startAngle = static_cast<std::int16_t>(s.startAngle % 360);
    if (s.age < 9) {
      if (s.param == 0) {
        if (s.alpha < 80) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 10, 80));
      } else if (s.alpha < 40) {
        s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 5, 40));
      }
    } else {
      s.alpha = static_cast<std::int16_t>(s.alpha - 30);
      if (s.alpha < 0) {
        s.alpha = 0;
        s.active = 0;
      }
    }
  }
  return true;
}

// ---- Kind 74: crown ten times over ----

void CEffectPrim::RenderKind74(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.arc < 0) continue;
    Vector3 prevFoot, prevTop;
    int n = 0;
    for (int walk = 0; walk < 10; ++walk) {
      WalkRing(
          s, 10, false, false,
          [&](int point, int theta, int i) {
            Vector3 foot, top;
            RingWallPoint(s, theta, s.heights[i], 0.0f, foot, top);
            if (point > 0) AddSchemeQuad(&counter, i - 1, s.alpha, prevFoot, foot, top, prevTop, view, 0);
            prevFoot = foot;
            prevTop = top;
            n = point + 1;
          },
          n);
    }
  }
}

bool CEffectPrim::ProcessKind74() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 11 && s.alpha < 100) ++s.alpha;
  }
  return true;
}

// ---- Kinds 77 and 91: tilted band ----

void CEffectPrim::RenderKind77(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.arc < 0) continue;
    const float ct = CosDeg(s.tilt), st = SinDeg(s.tilt), h = s.heightMax, y0 = s.heights[0];
    Vector3 prevOuter, prevInner;
    WalkRing(s, 20, false, true, [&](int n, int theta, int i) {
      const Vector3 c(ct * s.radius * CosDeg(theta), st * s.radius * CosDeg(theta), s.radius * SinDeg(theta));
      const Vector3 outer(c.x - h * st, c.y + h * ct + y0, c.z);
      const Vector3 inner(c.x + h * st, c.y - h * ct + y0, c.z);
      if (n > 0) AddSchemeQuad(&counter, i - 1, s.alpha, prevOuter, outer, inner, prevInner, view, 0);
      prevOuter = outer;
      prevInner = inner;
    });
  }
}

void CEffectPrim::SpinBand(PrimSlot& s) {
  const float next = static_cast<float>(s.startAngle) + s.heights[1];
  const int whole = next > -1e6f && next < 1e6f ? static_cast<int>(next) : 0;
  s.startAngle = static_cast<std::int16_t>(VariantWrap(whole));
}

bool CEffectPrim::ProcessKind77() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    SpinBand(s);
  }
  return true;
}

bool CEffectPrim::ProcessKind91() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.age < 26) s.alpha = static_cast<std::int16_t>(s.alpha + 2);
    if (s.age >= 71) VariantFadeOut(s.alpha, 2);
    s.tilt = static_cast<std::int16_t>(VariantWrap(s.tilt + 1 + (std::rand() % 2 == 0 ? 1 : 0)));
    s.radius *= 1.01f;
    SpinBand(s);
  }
  return true;
}

// ---- Kind 93: rainbow arch ----

void CEffectPrim::RenderKind93(const Matrix3x4& view) {
  static constexpr int kBands[7][3] = {{255, 0, 0}, {255, 126, 0},  {255, 255, 0}, {0, 255, 0},
                                       {0, 0, 255}, {115, 50, 200}, {255, 0, 255}};
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int step = s.arc / 20;
    const float r = s.radius, ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    auto point = [&](int theta, float f) {
      return Vector3(ct * r * CosDeg(theta) * f, 2.0f * r * SinDeg(theta) * f, st * r * CosDeg(theta) * f);
    };
    WalkRing(s, 20, false, false, [&](int, int theta1, int i) {
      const int theta2 = VariantWrap(theta1 + step);
      for (int b = 0; b < 7; ++b) {
        const float fin = 1.0f - 0.05f * static_cast<float>(b),
                    fout = 1.0f - 0.05f * static_cast<float>(b + 1);
        AddRowQuad(&counter, i, s.alpha, point(theta2, fin), point(theta2, fout), point(theta1, fout),
                   point(theta1, fin), view, false, kBands[b][0], kBands[b][1], kBands[b][2]);
      }
    });
  }
}

bool CEffectPrim::ProcessKind93() {
  for (PrimSlot& s : m_slots) {
    if (s.active <= 0) continue;
    ++s.age;
    if (s.age < 181) {
      ++s.alpha;
      s.startAngle = static_cast<std::int16_t>(s.startAngle + 1);
    } else if (s.age <= 360) {
      --s.alpha;
      s.startAngle = static_cast<std::int16_t>(s.startAngle + 1);
    }
    s.alpha = static_cast<std::int16_t>(std::clamp<int>(s.alpha, 0, 250));
    if (s.tilt >= 360) s.tilt = static_cast<std::int16_t>(s.tilt % 360);
  }
  return true;
}
