// Panels and overlays (kinds 71, 72, 79 and 172): a dark framed square that dims the view round a spot,
// a faint camera-facing grid of tiles, a camera-facing wash of one colour and a vertical panel of
// stacked strips whose textures scroll.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

// A horizontal rectangle from two opposite corners (x, z) at a height.
void PanelRect(Vector3 (&c)[4], float x1, float z1, float x2, float z2, float y) {
  c[0] = Vector3(x1, y, z1);
  c[1] = Vector3(x2, y, z1);
  c[2] = Vector3(x2, y, z2);
  c[3] = Vector3(x1, y, z2);
}

}  // namespace

// ---- Kind 71: framed square ----

bool CEffectPrim::ProcessKind71() {
  UpdateViewAngles();
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.alpha < 255) ++s.alpha;
  }
  return true;
}

void CEffectPrim::RenderKind71(const Matrix3x4& view) {
  int shade = 10;
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    if (s.pointFlags[0] == 1) shade = 30;
    const float r = s.radius, out = r + 100.0f;
    auto draw = [&](Vector3(&c)[4], int texture) {
      RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
      AddQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, 1, texture, false, shade, shade, shade, 0.0f,
              1.0f, 0.0f, 1.0f, 0);
    };
    for (const auto& [sx, sz] :
         {std::pair{1.0f, 1.0f}, std::pair{1.0f, -1.0f}, std::pair{-1.0f, 1.0f}, std::pair{-1.0f, -1.0f}}) {
      Vector3 c[4] = {Vector3(), Vector3(0.0f, 0.0f, sz * r), Vector3(sx * r, 0.0f, sz * r),
                      Vector3(sx * r, 0.0f, 0.0f)};
      draw(c, 0);
    }
    const float strips[4][4] = {
        {r, -r, out, out}, {r, r, -out, out}, {-r, r, -out, -out}, {-r, -r, out, -out}};
    for (const auto& strip : strips) {
      Vector3 c[4];
      PanelRect(c, strip[0], strip[1], strip[2], strip[3], 0.0f);
      draw(c, 1);
    }
  }
}

// ---- Kinds 72 and 172: tile grid and colour wash ----

bool CEffectPrim::ProcessKind72() {
  UpdateViewAngles();
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.heightMax >= 30.0f) s.heightMax -= 30.0f;
    if (s.pointFlags[10] == 1) {
      if (s.age < 10 && s.alpha < 46) s.alpha = static_cast<std::int16_t>(s.alpha + 10);
      if (s.age > 65 && s.alpha > 9) s.alpha = static_cast<std::int16_t>(s.alpha - 10);
    } else if (s.alpha < 46) {
      s.alpha = static_cast<std::int16_t>(s.alpha + 5);
    }
  }
  return true;
}

void CEffectPrim::RenderKind72(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int colour = s.pointFlags[10];
    int red = 0, green = 0, blue = 255;
    if (colour == 0 || colour == 3) red = green = blue = 255;
    if (colour == 1) red = 255, green = blue = 0;
    const float c = s.heightMax, size = s.radius;
    for (int u = -120; u <= 60; u += 30) {
      for (int v = -90; v <= 60; v += 30) {
        Vector3 q[4];
        PanelRect(q, c + static_cast<float>(u), c + static_cast<float>(v), c + static_cast<float>(u) + size,
                  c + static_cast<float>(v) + size, -10.0f);
        RotateQuad(q[0], q[1], q[2], q[3], m_viewYaw, m_viewPitch);
        AddQuad(&counter, s.alpha, q[0], q[1], q[2], q[3], view, 1, 0, false, red, green, blue, 0.0f, 1.0f,
                0.0f, 1.0f, 0);
      }
    }
  }
}

void CEffectPrim::RenderKind172(const Matrix3x4& view) {
  const PrimSlot& s = m_slots[0];
  if (s.active != 1 || s.alpha <= 0) return;
  int counter = 0;
  AddFlatQuad(&counter, s.alpha, -200.0f, -200.0f, -10.0f, 400.0f, 400.0f, view, 0,
              static_cast<int>(m_argb & 0xFFu), static_cast<int>((m_argb >> 8) & 0xFFu),
              static_cast<int>((m_argb >> 16) & 0xFFu));
}

// ---- Kind 79: scrolling strip panel ----

bool CEffectPrim::ProcessKind79() {
  for (PrimSlot& s : m_slots)
    if (s.active > 0) ++s.age;
  return true;
}

void CEffectPrim::RenderKind79(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const int mode = static_cast<std::int8_t>(s.pointFlags[1]);
    const bool reverse = mode == 1 || mode == 10;
    int period = s.heightMax > -1e6f && s.heightMax < 1e6f ? static_cast<int>(s.heightMax) : 0;
    float o = 40.0f;
    int k0 = 0;
    // A period that is not positive scrolls nothing: one strip at the fixed offset.
    if (period <= 0) {
      period = 1;
    } else {
      k0 = s.age % (3 * period);
      if (k0 < 0) k0 += 3 * period;
      int phase = s.age % period;
      if (phase < 0) phase += period;
      o = 40.0f * static_cast<float>(phase) / static_cast<float>(period);
    }
    if (reverse) o = 40.0f - o;
    const int squeeze = static_cast<std::int8_t>(s.pointFlags[2]);
    const float f = 0.025f * o;
    const int strips = period == 1 ? 1 : 5;
    for (int j = 0; j < strips; ++j) {
      float y1 = o - s.heights[j], y2 = o - s.heights[j + 1];
      if (squeeze > 10) {
        y1 *= 10.0f / static_cast<float>(squeeze);
        y2 *= 10.0f / static_cast<float>(squeeze);
      }
      float vBottom = 0.0f, vTop = 1.0f;
      if (j == 0) {
        y1 += (y2 - y1) * f;
        vBottom = f;
      } else if (j == 4) {
        y2 += (y1 - y2) * (1.0f - f);
        vTop = f;
      }
      const int shift = k0 / period;
      const int texture = reverse ? ((j % 3 - shift) % 3 + 3) % 3 : (j % 3 + shift) % 3;
      const float half = s.radius / 2.0f, at = s.corners[0].z;
      Vector3 p1(-half, y1, at), p2(half, y1, at), p3(half, y2, at), p4(-half, y2, at);
      if (s.pointFlags[0] == 1) {
        p1 = Vector3(at, y1, -half), p2 = Vector3(at, y1, half), p3 = Vector3(at, y2, half),
        p4 = Vector3(at, y2, -half);
      }
      int red = 255, green = 255, blue = 255, blend = 1;
      if (mode == 1) red = green = 55, blend = 0;
      if (mode == 10) green = 55, blend = 0;
      AddQuad(&counter, s.alpha, p1, p2, p3, p4, view, blend, texture, false, red, green, blue, vBottom, vTop,
              0.0f, 1.0f, 0);
    }
  }
}
