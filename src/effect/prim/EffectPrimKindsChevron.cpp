// Beams, chevron trains and flowing ribbons (kinds 163, 164, 165 and 166): flat glowing shapes in a
// plane through the primitive that cycle their texture frames: a tapering beam, a train of chevrons
// travelling outward, two trains along a bending path, and a curving ribbon whose texture flows along it.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int ChevronWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

int ChevronTexture(const PrimSlot& s) {
  const float frame = s.heights[1];
  return (frame > -1e6f && frame < 1e6f) ? static_cast<int>(frame) & 0xFF : 0;
}

Vector3 ChevronAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

Vector3 ChevronScale(const Vector3& a, float k) {
  return Vector3(a.x * k, a.y * k, a.z * k);
}

}  // namespace

bool CEffectPrim::StepChevronFrame(PrimSlot& s) {
  if (s.active != 1) return false;
  if (++s.age <= 0) return false;
  s.heights[1] += 1.0f;
  if (s.heights[1] >= static_cast<float>(m_frameCount)) s.heights[1] = 0.0f;
  return true;
}

Vector3 CEffectPrim::ChevronPlanePoint(const PrimSlot& s, int angle, float distance) {
  const int a = ChevronWrap(angle), t = s.startAngle;
  return Vector3(CosDeg(t) * CosDeg(a) * distance, SinDeg(t) * CosDeg(a) * distance + s.heights[0],
                 SinDeg(a) * distance);
}

bool CEffectPrim::ProcessKind163() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) StepChevronFrame(s);
  return true;
}

bool CEffectPrim::ProcessKind164() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (!StepChevronFrame(s)) continue;
    s.radius -= 1.0f;
    if (s.radius < 0.0f) s.radius += s.heightMax;
  }
  return true;
}

bool CEffectPrim::ProcessKind165() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (s.age + 1 > 0) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 2, 255));
    if (!StepChevronFrame(s)) continue;
    s.radius -= 0.66f;
    s.heights[10] -= 1.0f;
    if (s.radius < 0.0f) s.radius += s.heightMax;
    if (s.heights[10] < 0.0f) s.heights[10] += s.heightMax;
  }
  return true;
}

bool CEffectPrim::ProcessKind166() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (!StepChevronFrame(s)) continue;
    s.heights[9] += s.heights[2];
    if (s.heights[9] >= 1.0f) s.heights[9] -= 1.0f;
  }
  return true;
}

void CEffectPrim::RenderKind163(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int b = s.tilt;
    const Vector3 q[4] = {ChevronPlanePoint(s, b - 90, 7.0f), ChevronPlanePoint(s, b - 7, s.radius),
                          ChevronPlanePoint(s, b + 7, s.radius), ChevronPlanePoint(s, b + 90, 7.0f)};
    DrawTextureQuad(&counter, s.alpha, q, view, 0, ChevronTexture(s), false, 105, 105, 255);
  }
}

void CEffectPrim::RenderKind164(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int b = s.tilt;
    const float l = s.heightMax;
    for (int i = 0; i < 6; ++i) {
      const float d = static_cast<float>(i) * l + s.radius;
      if (d > 100.0f) break;
      if (d <= 0.0f) continue;
      const Vector3 centre(d * CosDeg(b), 0.0f, d * SinDeg(b));
      const Vector3 q[4] = {ChevronAdd(centre, ChevronPlanePoint(s, b - 160, l)),
                            ChevronAdd(centre, ChevronPlanePoint(s, b - 20, l)),
                            ChevronAdd(centre, ChevronPlanePoint(s, b + 20, l)),
                            ChevronAdd(centre, ChevronPlanePoint(s, b + 160, l))};
      DrawTextureQuad(&counter, s.alpha, q, view, 0, ChevronTexture(s), false, 105, 105, 255);
    }
  }
}

void CEffectPrim::RenderKind165(const Matrix3x4& view) {
  static constexpr float kBends[6] = {20.0f, 33.0f, 46.0f, 59.0f, 71.0f, 84.0f};
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int b = s.tilt;
    const float l = s.heightMax;
    for (int train = 0; train < 2; ++train) {
      const float offset = train == 0 ? s.radius : s.heights[10];
      const int spread = train == 0 ? 15 : 25;
      for (int i = 0; i < 7; ++i) {
        const float d = static_cast<float>(i) * l + offset;
        if (d > 100.0f) break;
        if (d <= 0.0f) continue;
        int n = 0;
        while (n < 6 && d > kBends[n]) ++n;
        Vector3 centre;
        float start = 0.0f;
        for (int j = 0; j < n; ++j) {
          const float length = kBends[j] - start;
          centre = ChevronAdd(centre, Vector3(CosDeg(b + 5 * j) * length, 0.0f, SinDeg(b + 5 * j) * length));
          start = kBends[j];
        }
        const int a = b + 5 * n;
        centre = ChevronAdd(centre, Vector3(CosDeg(a) * (d - start), 0.0f, SinDeg(a) * (d - start)));
        const Vector3 q[4] = {ChevronAdd(centre, ChevronPlanePoint(s, a - 180 + spread, l)),
                              ChevronAdd(centre, ChevronPlanePoint(s, a - spread, l)),
                              ChevronAdd(centre, ChevronPlanePoint(s, a + spread, l)),
                              ChevronAdd(centre, ChevronPlanePoint(s, a + 180 - spread, l))};
        const int shade = train == 0 ? 65 : 35;
        DrawTextureQuad(&counter, s.alpha, q, view, 0, ChevronTexture(s), false, shade, shade, 255);
      }
    }
  }
}

void CEffectPrim::RenderKind166(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int b = s.tilt;
    const float w = s.radius, phase = s.heights[9], y = s.heights[0];
    auto dir = [&](int angle) { return Vector3(CosDeg(angle), 0.0f, SinDeg(angle)); };
    const Vector3 f = dir(b), g = dir(b + 90), e1 = dir(b + 70), e2 = dir(b + 50);
    const int shade = s.heights[3] == 1.0f ? 30 : 155;
    const int texture = ChevronTexture(s);
    auto at = [&](const Vector3& p) { return Vector3(p.x, y, p.z); };
    auto segment = [&](const Vector3& plus, const Vector3& minus, const Vector3& along, float lengthPlus,
                       float lengthMinus) {
      const Vector3 midPlus = ChevronAdd(plus, ChevronScale(along, lengthPlus * (1.0f - phase)));
      const Vector3 midMinus = ChevronAdd(minus, ChevronScale(along, lengthMinus * (1.0f - phase)));
      const Vector3 endPlus = ChevronAdd(plus, ChevronScale(along, lengthPlus));
      const Vector3 endMinus = ChevronAdd(minus, ChevronScale(along, lengthMinus));
      AddQuad(&counter, s.alpha, at(plus), at(midPlus), at(midMinus), at(minus), view, 0, texture, false,
              shade, shade, 255, 0.0f, 1.0f, phase, 1.0f, 0);
      AddQuad(&counter, s.alpha, at(midPlus), at(endPlus), at(endMinus), at(midMinus), view, 0, texture,
              false, shade, shade, 255, 0.0f, 1.0f, 0.0f, phase, 0);
    };
    const Vector3 start1 = ChevronScale(f, w), start2 = ChevronScale(f, -w);
    segment(start1, start2, g, 24.0f, 24.0f);
    const Vector3 b1 = ChevronAdd(start1, ChevronScale(g, 24.0f)),
                  c1 = ChevronAdd(start2, ChevronScale(g, 24.0f));
    segment(b1, c1, e1, 32.0f, 40.0f);
    const Vector3 b2 = ChevronAdd(b1, ChevronScale(e1, 32.0f)), c2 = ChevronAdd(c1, ChevronScale(e1, 40.0f));
    segment(b2, c2, e2, 32.0f, 40.0f);
  }
}
