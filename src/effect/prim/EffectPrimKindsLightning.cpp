// Lightning tubes (kinds 100, 101, 102 and 135): polylines of up to 20 segments built from a history of
// angles kept in each slot, shaken by a fresh jitter every drawn frame and drawn as thin three-sided
// tubes: short sparks that follow the owner, an arch built on the first tick, a wavy bolt, and four
// arches swinging round the owner joined by red sheets.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int LightningWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

int LightningWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

// The segment count of a slot, within the 20 its history holds.
int LightningSegments(const PrimSlot& s) {
  return std::clamp(LightningWhole(s.corners[1].y), 0, 20);
}

void LightningShift(PrimSlot& s, bool withFlags) {
  for (int k = LightningSegments(s); k >= 1; --k) {
    s.heights[k] = s.heights[k - 1];
    if (withFlags) s.pointFlags[k] = s.pointFlags[k - 1];
  }
}

// Kinds 101 and 135 on their first tick: the arch, a0 stepping by 9 up to 180.
void LightningBuildArch(PrimSlot& s) {
  for (int i = 0; i < 21; ++i) {
    s.heights[0] += 9.0f;
    if (s.heights[0] > 180.0f)
      s.heights[0] = 180.0f;
    else
      LightningShift(s, true);
  }
}

void LightningClampAlpha(std::int16_t& alpha) {
  if (alpha < 0) alpha = 0;
}

float LightningJitter(int range, float shift) {
  return static_cast<float>(std::rand() % range) * 0.1f - shift;
}

std::uint8_t LightningByte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

bool CEffectPrim::ProcessKind100() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.age > 35) s.alpha = static_cast<std::int16_t>(s.alpha - 5);
    LightningClampAlpha(s.alpha);
    s.heights[0] = std::min(s.heights[0] + 6.0f, 180.0f);
    LightningShift(s, true);
    s.corners[0] = OwnerPosition();
  }
  return true;
}

bool CEffectPrim::ProcessKind101() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    s.radius += 0.4f;
    if (s.radius > 15.0f) s.alpha = static_cast<std::int16_t>(s.alpha - 2);
    if (s.age <= 25) s.alpha = static_cast<std::int16_t>(s.alpha + 5 + std::rand() % 4);
    LightningClampAlpha(s.alpha);
    if (s.age == 1) LightningBuildArch(s);
  }
  return true;
}

bool CEffectPrim::ProcessKind102() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    s.radius += 0.6f;
    if (s.age <= 10) s.alpha = static_cast<std::int16_t>(s.alpha + 15 + std::rand() % 6);
    if (s.age > 20) s.alpha = static_cast<std::int16_t>(s.alpha - 5);
    LightningClampAlpha(s.alpha);
    if (s.age == 1) {
      for (int i = 0; i < 21; ++i) {
        s.heights[0] += 18.0f;
        if (s.heights[0] >= 360.0f)
          s.heights[0] -= 360.0f;
        else
          LightningShift(s, false);
      }
    } else {
      for (int k = 0; k <= LightningSegments(s); ++k)
        s.heights[k] = static_cast<float>(LightningWrap(LightningWhole(s.heights[k]) + 8));
    }
  }
  return true;
}

bool CEffectPrim::ProcessKind135() {
  FollowOwnerPosition();
  const Vector3 owner = OwnerPosition();
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    s.corners[0] = Vector3(owner.x, owner.y - 10.0f, owner.z);
    if (s.age <= 0) continue;
    if (s.age > 10 * k) s.tilt = static_cast<std::int16_t>(LightningWrap(s.tilt + (s.param == 1 ? 2 : -2)));
    if (s.age > 60) s.alpha = static_cast<std::int16_t>(s.alpha - 6);
    LightningClampAlpha(s.alpha);
    if (s.age == 1) LightningBuildArch(s);
  }
  return true;
}

int CEffectPrim::LightningPoints(const PrimSlot& s, Vector3 (&points)[21]) const {
  if (s.active != 1 || s.alpha < 1 || s.age < 1) return 0;
  const int n = LightningSegments(s);
  const int h = s.tilt;
  const float length = s.radius, amplitude = s.corners[1].x;
  const Vector3& base = s.corners[0];
  for (int k = 0; k <= n; ++k) {
    const float a = s.heights[k];
    const int whole = LightningWhole(a);
    if (m_kind == 100) {
      const float d = a > 0.0f ? a / 90.0f * length : 0.0f;
      points[k] = Vector3(base.x + CosDeg(h) * d, base.y - SinDeg(whole) * length * amplitude,
                          base.z + SinDeg(h) * d);
    } else if (m_kind == 102) {
      const float jx = LightningJitter(11, 0.5f), jy = LightningJitter(11, 0.5f),
                  jz = LightningJitter(11, 0.5f);
      const float d = static_cast<float>(k) / 5.0f * length;
      points[k] = Vector3(base.x + jx + CosDeg(h) * d, base.y + jy - 8.0f - 15.0f * amplitude * SinDeg(whole),
                          base.z + jz + SinDeg(h) * d);
    } else {
      const float jx = LightningJitter(7, 0.3f), jy = LightningJitter(7, 0.3f), jz = LightningJitter(7, 0.3f);
      const float d = a > 0.0f ? a / 90.0f * length : 0.0f;
      points[k] =
          Vector3(base.x + jx + CosDeg(h) * d, base.y + jy - 2.0f - SinDeg(whole) * length * amplitude,
                  base.z + jz + SinDeg(h) * d);
    }
  }
  return n;
}

void CEffectPrim::LightningRing(const Vector3& from, const Vector3& to, float w, float lift, Vector3 (&a)[4],
                                Vector3 (&b)[4]) {
  std::int16_t heading = 0;
  VectorToDegrees(from.x - to.x, from.z - to.z, heading);
  const int p = LightningWrap(heading + 90);
  for (int i = 0; i < 4; ++i) {
    const int m = 120 * i;
    const Vector3 o(CosDeg(m) * w * CosDeg(p), SinDeg(m) * w - lift, CosDeg(m) * w * SinDeg(p));
    a[i] = Vector3(from.x + o.x, from.y + o.y, from.z + o.z);
    b[i] = Vector3(to.x + o.x, to.y + o.y, to.z + o.z);
  }
}

void CEffectPrim::RenderLightning(const Matrix3x4& view) {
  int counter = 0;
  Vector3 keptA[19], keptB[19];
  for (int k = 0; k < 4; ++k) {
    const PrimSlot& s = m_slots[k];
    Vector3 points[21];
    const int n = LightningPoints(s, points);
    if (n <= 0) continue;
    const float w = s.heightMax;
    const int last = std::min(18, n - 1);
    for (int i = 1; i <= last; ++i) {
      Vector3 a[4], b[4];
      LightningRing(points[i], points[i + 1], w, m_kind == 100 ? 5.0f : 0.0f, a, b);
      if (m_kind == 135 && k > 0) {
        const int alpha = k == 1 ? s.alpha / 3 : (k == 2 ? s.alpha / 2 : s.alpha);
        DrawPlainQuad(&counter, alpha, a[3], b[3], keptB[i], keptA[i], view, 0, true, 255, 0, 0, 0);
        continue;
      }
      if (m_kind == 135) {
        keptA[i] = a[3];
        keptB[i] = b[3];
      }
      int alpha = s.alpha - 10 * i;
      if (m_kind == 101 || m_kind == 135) alpha = s.alpha - 5 * i;
      if (m_kind == 102) alpha = 150 - 15 * i > 0 ? s.alpha + (15 * i - 135) : s.alpha + 150 - 15 * i;
      if (m_kind == 100 && s.param < 0) continue;
      for (int m = 1; m <= 3; ++m) {
        if (alpha <= 0) break;
        int red = 255, green = 255, blue = 255;
        switch (m_kind) {
          case 100:
            if (s.param == 0) red = 255, green = 200, blue = LightningByte(30 * i);
            if (s.param == 1) red = green = LightningByte(22 * i + 10), blue = 255;
            if (s.param == 2) red = 255, green = 200, blue = LightningByte(50 * i);
            if (s.param >= 3) red = green = blue = LightningByte(30 * i + 105);
            break;
          case 101:
            if (s.arc == 3) {
              red = LightningByte(200 + std::rand() % 50);
              green = std::rand() % 100;
            } else {
              red = green = LightningByte(6 * i);
            }
            blue = 255;
            break;
          case 102:
            red = std::rand() % 121;
            green = std::rand() % 121;
            blue = 255;
            break;
          default:
            if (m_slots[0].arc == 3) {
              green = std::rand() % 51;
              blue = LightningByte(100 + std::rand() % 26);
            } else {
              green = blue = LightningByte(3 * i);
            }
            break;
        }
        DrawPlainQuad(&counter, alpha, a[m], b[m], b[m - 1], a[m - 1], view, 0, true, red, green, blue, 0);
      }
      if (m_kind == 100 && s.param > 2) {
        Vector3 wa[4], wb[4];
        LightningRing(points[i], points[i + 1], 4.0f * w, 5.0f, wa, wb);
        const int outer = static_cast<int>(static_cast<float>(alpha) * 0.5f);
        if (s.param == 3 && outer > 0) {
          for (int m = 1; m <= 3; ++m)
            DrawPlainQuad(&counter, outer, wa[m], wb[m], wb[m - 1], wa[m - 1], view, 0, true, 0, 0, 255, 0);
        }
      }
    }
  }
}

void CEffectPrim::RenderKind100(const Matrix3x4& view) {
  RenderLightning(view);
}

void CEffectPrim::RenderKind101(const Matrix3x4& view) {
  RenderLightning(view);
}

void CEffectPrim::RenderKind102(const Matrix3x4& view) {
  RenderLightning(view);
}

void CEffectPrim::RenderKind135(const Matrix3x4& view) {
  RenderLightning(view);
}
