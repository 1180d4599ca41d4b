// Camera-facing glows (kinds 145, 156 and 160): a wandering orb with spinning flakes, a flickering star
// with a four-way glow, and a badge hanging above the owner drawn twice, the second copy pulsing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

int GlowShapeWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

float GlowShapeSin(float degrees) {
  return SinDeg(GlowShapeWhole(degrees));
}

// One wander pair (value, target): a degree a tick toward the target, a new target once reached.
void GlowShapeWander(float& value, float& target) {
  if (target <= value) {
    value = std::max(value - 1.0f, 0.0f);
    if (value <= target) {
      const int n = GlowShapeWhole(value);
      target = n > 0 ? static_cast<float>(359 - std::rand() % n) : 359.0f;
    }
  } else {
    value = std::min(value + 1.0f, 359.0f);
    if (target < value) {
      const int n = GlowShapeWhole(value);
      target = n > 0 ? static_cast<float>(std::rand() % n) : 0.0f;
    }
  }
}

float GlowShapeWrap(float angle, float step) {
  angle += step;
  return angle >= 360.0f ? angle - 360.0f : angle;
}

}  // namespace

void CEffectPrim::FacingDiamond(Vector3 (&c)[4], float size, const Vector3& centre) const {
  c[0] = Vector3(size, 0.0f, 0.0f);
  c[1] = Vector3(0.0f, 0.0f, size);
  c[2] = Vector3(-size, 0.0f, 0.0f);
  c[3] = Vector3(0.0f, 0.0f, -size);
  RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
  for (Vector3& p : c) p = Vector3(p.x + centre.x, p.y + centre.y, p.z + centre.z);
}

// ---- Kind 145: wandering orb ----

bool CEffectPrim::ProcessKind145() {
  BeginFacingTick();
  PrimSlot& orb = m_slots[0];
  if (orb.active != 1) return true;
  ++orb.age;
  if (orb.age < 201) ++orb.alpha;
  for (int i = 0; i < 6; i += 2) GlowShapeWander(orb.heights[i], orb.heights[i + 1]);
  if (orb.age % 2 == 0) orb.heights[6] = GlowShapeWrap(orb.heights[6], 1.0f);
  const float k = orb.pointFlags[0] != 0 ? 0.5f : 1.0f;
  orb.corners[0] = Vector3(k * GlowShapeSin(orb.heights[0]) + 7.0f * GlowShapeSin(orb.heights[6]),
                           k * GlowShapeSin(orb.heights[4]) + orb.heights[7],
                           k * GlowShapeSin(orb.heights[2]) + 7.0f * CosDeg(GlowShapeWhole(orb.heights[6])));
  orb.heights[8] = GlowShapeWrap(orb.heights[8], static_cast<float>(5 + std::rand() % 5));
  for (int s = 0; s < 4; ++s) {
    PrimSlot& flake = m_slots[s];
    if (s > 0) ++flake.age;
    if (flake.age <= 0) continue;
    flake.arc = static_cast<std::int16_t>(flake.arc + 1 > 359 ? flake.arc + 1 - 360 : flake.arc + 1);
    flake.heightMax *= 1.02f;
    if (flake.heightMax > 6.0f) {
      flake.tilt = static_cast<std::int16_t>(flake.tilt - 3);
      if (flake.tilt < 1) {
        flake.heightMax = 3.0f;
        flake.startAngle = static_cast<std::int16_t>(std::rand() % 360);
        flake.tilt = 200;
      }
    }
    flake.heights[12] = std::max(0.9f * flake.heightMax + 0.1f * flake.heightMax * SinDeg(flake.arc), 0.0f);
  }
  return true;
}

void CEffectPrim::RenderKind145(const Matrix3x4& view) {
  const PrimSlot& orb = m_slots[0];
  if (orb.active != 1 || orb.alpha <= 0) return;
  const float r = orb.radius, pulse = GlowShapeSin(orb.heights[8]);
  const Vector3 c = orb.corners[0];
  int counter = 0;
  Vector3 q[4];
  FacingDiamond(q, r + 0.05f * r * pulse, c);
  DrawTextureQuad(&counter, orb.alpha, q, view, 0, 0, false, 68, 42, 255);
  FacingDiamond(q, 0.5f * r + 0.05f * r * pulse, c);
  DrawTextureQuad(&counter, orb.alpha, q, view, 0, 0, false, 155, 155, 255);
  static constexpr int kFlakeShade[4] = {105, 35, 75, 5};
  for (int k = 0; k < 4; ++k) {
    PrimSlot& flake = m_slots[k];
    const float s = flake.heights[12];
    if (!(s > 0.0f)) continue;
    const int a = flake.startAngle;
    const float h = s / 2.0f;
    const Vector3 v1(CosDeg(a) * h + c.x, h + c.y, SinDeg(a) * h + c.z);
    const Vector3 v2(CosDeg(a + 180) * h + c.x, h + c.y, SinDeg(a + 180) * h + c.z);
    flake.corners[3] = v1;
    flake.corners[1] = v2;
    Vector3 f[4] = {v1, v2, Vector3(v2.x, v2.y - s, v2.z), Vector3(v1.x, v1.y - s, v1.z)};
    DrawTextureQuad(&counter, flake.tilt, f, view, 0, 1, false, kFlakeShade[k], kFlakeShade[k], 255);
  }
}

// ---- Kind 156: flickering star ----

bool CEffectPrim::ProcessKind156() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  s.heights[8] = GlowShapeWrap(s.heights[8], 5.0f);
  s.startAngle =
      static_cast<std::int16_t>(s.startAngle + 1 > 359 ? s.startAngle + 1 - 360 : s.startAngle + 1);
  s.corners[0] = Vector3(m_pos.x, m_pos.y - 6.0f + 3.0f * SinDeg(s.startAngle), m_pos.z);
  s.corners[2].y = m_pos.y - 6.0f;
  return true;
}

void CEffectPrim::RenderKind156(const Matrix3x4& view) {
  const int mode = m_slots[0].pointFlags[1];
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    if (!(s.heights[8] >= 0.0f && s.heights[8] < 360.0f)) s.heights[8] = 0.0f;
    const float size = s.radius + 0.05f * s.radius * GlowShapeSin(s.heights[8]);
    int angles[4] = {s.arc, 0, 0, 0};
    for (int i = 1; i < 4; ++i) {
      angles[i] = angles[i - 1] + 85 + std::rand() % 16;
      if (angles[i] >= 360) angles[i] -= 360;
    }
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) c[i] = Vector3(CosDeg(angles[i]) * size, 0.0f, SinDeg(angles[i]) * size);
    RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
    for (Vector3& p : c) p = Vector3(p.x + s.corners[0].x, p.y + s.corners[0].y, p.z + s.corners[0].z);
    const int texture = static_cast<std::int8_t>(s.pointFlags[0]);
    Vector3 q[4] = {c[1], c[0], c[3], c[2]};
    DrawTextureQuad(&counter, s.alpha, q, view, mode == 2 ? 0 : 1, texture, true, 255, 255, 255);
    static constexpr float kShift[4][2] = {{0.2f, 0.0f}, {-0.2f, 0.0f}, {0.0f, 0.2f}, {0.0f, -0.2f}};
    for (const auto& shift : kShift) {
      Vector3 g[4];
      for (int i = 0; i < 4; ++i) g[i] = Vector3(q[i].x + shift[0], q[i].y, q[i].z + shift[1]);
      if (mode == 1)
        DrawTextureQuad(&counter, s.alpha / 2, g, view, 0, texture, true, 5, 5, 255);
      else
        DrawTextureQuad(&counter, s.alpha / 2, g, view, 0, texture, true, 255, 255, 255);
    }
  }
}

// ---- Kind 160: badge ----

bool CEffectPrim::ProcessKind160() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age < 30) {
    if (s.pointFlags[4] == 31)
      s.alpha = static_cast<std::int16_t>(s.alpha + 8);
    else if (s.alpha < 60)
      s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 3, 60));
  }
  s.alpha = static_cast<std::int16_t>(std::clamp<int>(s.alpha, 0, 255));
  s.heights[8] = GlowShapeWrap(s.heights[8], 1.0f);
  s.corners[0] = Vector3(m_pos.x, s.corners[2].y, m_pos.z);
  return true;
}

void CEffectPrim::RenderKind160(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    int steps[3] = {0, 0, 0};
    if (s.heights[10] == 0.0f) steps[0] = 90, steps[1] = 90, steps[2] = 90;
    if (s.heights[10] == 1.0f) steps[0] = 60, steps[1] = 120, steps[2] = 60;
    if (s.heights[10] == 2.0f) steps[0] = 130, steps[1] = 50, steps[2] = 130;
    int angles[4] = {s.arc, 0, 0, 0};
    for (int i = 1; i < 4; ++i) {
      angles[i] = angles[i - 1] - steps[i - 1];
      if (angles[i] < 0) angles[i] += 360;
    }
    auto layer = [&](float size, Vector3(&c)[4]) {
      float top = -1e30f;
      for (int i = 0; i < 4; ++i) {
        c[i] = Vector3(CosDeg(angles[i]) * size, 0.0f, SinDeg(angles[i]) * size);
        top = std::max(top, c[i].z);
      }
      for (Vector3& p : c) p.z -= top;
      RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
      for (Vector3& p : c) p = Vector3(p.x + s.corners[0].x, p.y + s.corners[0].y, p.z + s.corners[0].z);
    };
    const int texture = static_cast<std::int8_t>(s.pointFlags[0]);
    const int scheme = s.pointFlags[2];
    const float size = s.radius;
    for (int pass = 0; pass < 2; ++pass) {
      Vector3 c[4];
      layer(pass == 0 ? size : size + 0.05f * size * GlowShapeSin(s.heights[8]), c);
      Vector3 swapped[4] = {c[1], c[0], c[3], c[2]};
      if (scheme == 0 || scheme == 3) {
        DrawTextureQuad(&counter, s.alpha, c, view, 1, texture, true, 255, 255, 255);
      } else if (scheme == 19) {
        if (pass == 0)
          DrawTextureQuad(&counter, s.alpha, swapped, view, 0, texture, true, 205, 255, 205);
        else
          DrawTextureQuad(&counter, s.alpha, swapped, view, 0, texture, true, 105, 255, 105);
      } else if (scheme == 20) {
        DrawTextureQuad(&counter, s.alpha, swapped, view, 0, texture, true, 255, 5, 5);
        DrawTextureQuad(&counter, s.alpha, swapped, view, 0, texture, true, 255, 155, 155);
      } else if (scheme == 21 && pass == 0) {
        DrawTextureQuad(&counter, s.alpha, swapped, view, 1, texture, true, 225, 255, 225);
      }
    }
  }
}

void CEffectPrim::DrawTextureQuad(int* counter, int alpha, const Vector3 (&p)[4], const Matrix3x4& view,
                                  int blendChoice, int texture, bool absolute, int red, int green, int blue) {
  AddQuad(counter, alpha, p[0], p[1], p[2], p[3], view, blendChoice, texture, absolute, red, green, blue,
          0.0f, 1.0f, 0.0f, 1.0f, 0);
}
