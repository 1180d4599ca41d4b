// Camera-facing sprite slots (kinds 82, 95, 128 and 140) and layered glow squares (kinds 68 and 147):
// textured quads turned to the camera, one per slot, spinning, pulsing and tinted by a colour mode; and
// halos of ten concentric camera-facing squares per slot that brighten in and fade from the outside.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

struct GlowPass {
  int red, green, blue;
  int blendChoice;  // 0 additive, 1 blended
};

// The passes of a colour mode of the sprite slots; none for a mode that draws nothing.
std::vector<GlowPass> SpriteSlotPasses(int mode) {
  static const GlowPass kChain[6] = {{130, 130, 250, 0}, {255, 255, 255, 0}, {125, 255, 125, 0},
                                     {150, 150, 150, 0}, {50, 50, 50, 0},    {51, 153, 153, 0}};
  auto chainFrom = [](int first) { return std::vector<GlowPass>(kChain + first, kChain + 6); };
  switch (mode) {
    case 0:
    case 3:
    case 16:
      return {{255, 255, 255, 1}};
    case 2:
      return chainFrom(0);
    case 4:
      return chainFrom(1);
    case 5:
      return chainFrom(2);
    case 10:
      return chainFrom(3);
    case 12:
      return chainFrom(4);
    case 15:
      return chainFrom(5);
    case 17:
      return {{255, 255, 255, 0}};
    case 18:
      return {{5, 5, 255, 0}, {155, 155, 255, 0}};
    case 19:
      return {{5, 255, 5, 0}, {155, 255, 155, 0}};
    case 20:
      return {{255, 5, 5, 0}, {255, 155, 155, 0}};
    case 32:
      return {{255, 5, 5, 0}};
    default:
      return {};
  }
}

void GlowClampAlpha(std::int16_t& alpha) {
  alpha = static_cast<std::int16_t>(std::clamp<int>(alpha, 0, 255));
}

void GlowRaise(std::int16_t& alpha, int step, int cap) {
  if (alpha < cap) alpha = static_cast<std::int16_t>(std::min(alpha + step, cap));
}

void GlowWrap(std::int16_t& angle, int step) {
  int a = angle + step;
  if (a >= 360) a -= 360;
  if (a < 0) a += 360;
  angle = static_cast<std::int16_t>(a);
}

// A layer alpha raised by a step up to its cap, or lowered, not below 0.
void GlowLayerUp(float& alpha, float step, float cap) {
  if (alpha < cap) alpha = std::min(alpha + step, cap);
}
void GlowLayerDown(float& alpha, float step) {
  alpha = std::max(alpha - step, 0.0f);
}

int GlowWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

}  // namespace

// ---- Camera-facing sprite slots ----

void CEffectPrim::RenderKind82(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    const float r = s.radius + s.radius * 0.05f * SinDeg(GlowWhole(s.heights[8]));
    int offsets[4] = {0, 0, 0, 0};
    if (s.heights[10] == 0.0f) {
      offsets[1] = -90, offsets[2] = -180, offsets[3] = -270;
    } else if (s.heights[10] == 1.0f) {
      offsets[1] = -60, offsets[2] = -180, offsets[3] = -240;
    } else if (s.heights[10] == 2.0f) {
      offsets[1] = -130, offsets[2] = -180, offsets[3] = -310;
    }
    const int mode = static_cast<std::int8_t>(s.pointFlags[2]);
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) {
      int theta = s.arc + offsets[i];
      if (theta < 0) theta += 360;
      c[i] = Vector3(CosDeg(theta) * r, 0.0f, SinDeg(theta) * r);
      if (mode == 3) c[i] = Vector3(c[i].x + 3.1f, c[i].y, c[i].z + 6.0f);
      if (mode >= 17 && mode <= 31) c[i].z += 6.0f;
    }
    RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
    for (Vector3& p : c) p = Vector3(p.x + s.corners[0].x, p.y + s.corners[0].y, p.z + s.corners[0].z);
    const int texture = static_cast<std::int8_t>(s.pointFlags[0]);
    for (const GlowPass& pass : SpriteSlotPasses(mode))
      AddQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, pass.blendChoice, texture, true, pass.red,
              pass.green, pass.blue, 0.0f, 1.0f, 0.0f, 1.0f, 0);
  }
}

bool CEffectPrim::ProcessKind82() {
  UpdateViewAngles();
  FollowOwnerPosition();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  const int n = ++s.age;
  const int v = static_cast<std::int8_t>(s.pointFlags[4]);
  if (n < 300) {
    if (v == 1 || v == 3) {
      if (n < 200)
        GlowRaise(s.alpha, 10, 220);
      else
        s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 5, 0));
    } else if (v == 22) {
      GlowRaise(s.alpha, 10, 220);
    } else if (v == 0) {
      s.alpha = static_cast<std::int16_t>(s.alpha + 1);
    } else if (v == 20) {
      GlowRaise(s.alpha, 5, 200);
    } else if (v >= 16 && v <= 18) {
      s.alpha = 100;
    } else if (v >= 10 && v <= 12) {
      s.alpha = 150;
    } else if (v == 14) {
      s.alpha = 50;
    } else if (v == 13 || v == 15 || v == 19 || v == 21 || v > 22) {
      s.alpha = 250;
    }
  }
  if (v == 2 && n > 40) {
    s.alpha = static_cast<std::int16_t>(s.alpha + (n < 62 ? 8 : -8));
    if (s.alpha > 0) s.radius += 0.7f;
  }
  if (n % 2 == 0) {
    if (v == 11 || v == 12 || v == 16 || v == 17) GlowWrap(s.arc, -1);
    if (v == 10 || v == 13 || v == 14 || v == 15 || v == 19) GlowWrap(s.arc, 1);
  }
  if (v <= 9 && n > 300 && s.alpha > 0) --s.alpha;
  GlowClampAlpha(s.alpha);
  if (v < 30) {
    s.heights[8] += 2.0f;
    if (s.heights[8] >= 360.0f) s.heights[8] -= 360.0f;
  }
  s.corners[0] = Vector3(m_pos.x, s.corners[2].y, m_pos.z);
  return true;
}

bool CEffectPrim::ProcessKind95() {
  UpdateViewAngles();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.heights[8] >= 360.0f) s.heights[8] -= 360.0f;
  if (s.age <= 30) {
    s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 10, 255));
  } else {
    s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 3, 0));
  }
  s.corners[0].y = s.corners[2].y;
  return true;
}

bool CEffectPrim::ProcessKind128() {
  UpdateViewAngles();
  FollowOwnerPosition();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age % (s.pointFlags[4] != 0 ? 6 : 8) == 0) {
    int frame = static_cast<std::int8_t>(s.pointFlags[0]) + 1;
    if (frame >= m_frameCount || frame < 0) frame = 0;
    s.pointFlags[0] = static_cast<std::uint8_t>(frame);
  }
  GlowClampAlpha(s.alpha);
  s.corners[0] = Vector3(m_pos.x, s.corners[2].y, m_pos.z);
  return true;
}

bool CEffectPrim::ProcessKind140() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age % 3 == 0) {
      int frame = static_cast<std::int8_t>(s.pointFlags[0]) + 1;
      if (frame >= m_frameCount) {
        frame = std::max(m_frameCount - 1, 0);
        s.alpha = static_cast<std::int16_t>(s.alpha - 15);
      }
      s.pointFlags[0] = static_cast<std::uint8_t>(std::clamp(frame, 0, 127));
    }
    GlowClampAlpha(s.alpha);
  }
  return true;
}

// ---- Layered glow squares ----

void CEffectPrim::RenderKind68(const Matrix3x4& view) {
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int v = static_cast<std::int8_t>(s.pointFlags[4]);
    const int texture = static_cast<std::int8_t>(s.pointFlags[0]);
    const bool wide = v == 6 || v == 7;
    const int angles[4] = {wide ? 35 : 45, wide ? 145 : 135, wide ? 215 : 225, wide ? 325 : 315};
    const float rise = (v == 2 || v == 4 || v == 6 || v == 7) ? 40.0f : 30.0f;
    for (int layer = 10; layer >= 1; --layer) {
      const float offset = (v == 2 || v == 4 || v == 5) ? static_cast<float>(10 - layer)
                                                        : 3.0f * static_cast<float>(10 - layer);
      const float r = s.radius + offset;
      Vector3 flat[4];
      for (int i = 0; i < 4; ++i)
        flat[i] = Vector3(CosDeg(angles[i]) * r + s.heights[0], 0.0f, SinDeg(angles[i]) * r);
      Vector3* c = s.corners;
      for (int i = 0; i < 4; ++i) c[i] = flat[i];
      RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
      for (int i = 0; i < 4; ++i) c[i].y -= rise;
      const int alpha = GlowWhole(s.heights[layer]);
      if (alpha <= 0) continue;
      auto quad = [&](const Vector3* p, int a, int blend, int red, int green, int blue) {
        AddQuad(&counter, a, p[0], p[1], p[2], p[3], view, blend, texture, false, red, green, blue, 0.0f,
                1.0f, 0.0f, 1.0f, 0);
      };
      if (v == 0) {
        quad(c, alpha, 1, 0, 0, 0);
      } else if (v == 3) {
        if (layer == 10) quad(c, alpha / 2, 1, 10, 10, 10);
        quad(c, alpha, 1, 10, 10, 10);
      } else if (wide) {
        quad(c, alpha, 0, 255, 255, 255);
      } else {
        quad(c, alpha, 1, 255, 255, 255);
      }
      if (v == 5 || wide) {
        Vector3 twin[4];
        for (int i = 0; i < 4; ++i)
          twin[i] = Vector3(flat[i].x * 1.1f + s.heights[0], flat[i].y * 1.1f, flat[i].z * 1.1f);
        RotateQuad(twin[0], twin[1], twin[2], twin[3], m_viewYaw, m_viewPitch);
        for (Vector3& p : twin) p.y -= v == 5 ? 30.0f : 40.0f;
        if (v == 7)
          quad(twin, alpha, 0, 255, 5, 5);
        else
          quad(twin, alpha, 0, 5, 5, 255);
      }
    }
  }
}

bool CEffectPrim::ProcessKind68() {
  UpdateViewAngles();
  if (m_slots[0].pointFlags[4] == 1) FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    const int v = static_cast<std::int8_t>(s.pointFlags[4]);
    if (v == 2) {
      if (s.age < 20) {
        for (int l = 1; l <= 10; ++l)
          GlowLayerUp(s.heights[l], 13.0f, 33.0f + 23.0f * static_cast<float>(l - 1));
      } else {
        for (int l = 1; l <= 8; ++l) GlowLayerDown(s.heights[l], 2.0f);
        if (s.age > 100) {
          for (int l = 9; l <= 10; ++l) {
            GlowLayerDown(s.heights[l], 5.0f);
            if (s.heights[l] > 0.0f) s.radius *= 1.005f;
          }
        }
      }
      continue;
    }
    if (s.age < 20) {
      for (int l = 1; l <= 10; ++l)
        GlowLayerUp(s.heights[l], 13.0f, 70.0f + 20.0f * static_cast<float>(l - 1));
    } else {
      for (int l = 1; l <= 9; ++l) GlowLayerDown(s.heights[l], 5.0f);
      if (s.age > (v == 4 ? 25 : 140)) {
        GlowLayerDown(s.heights[10], 5.0f);
        if (s.heights[10] > 0.0f) s.radius *= 1.01f;
      }
    }
    if (s.age < 50 && v != 4) s.radius -= 0.1f;
  }
  return true;
}

bool CEffectPrim::ProcessKind147() {
  UpdateViewAngles();
  if (m_slots[0].pointFlags[4] == 1) FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    const int v = static_cast<std::int8_t>(s.pointFlags[4]);
    if (s.age < 20) {
      for (int l = 1; l <= 10; ++l)
        GlowLayerUp(s.heights[l], 10.0f, 70.0f + 20.0f * static_cast<float>(l - 1));
    } else {
      for (int l = 1; l <= 9; ++l) GlowLayerDown(s.heights[l], 4.0f);
      if ((v == 6 || v == 7) && s.age > 90) {
        GlowLayerDown(s.heights[10], 5.0f);
        if (s.heights[10] > 0.0f) s.radius *= 1.01f;
      }
    }
    if (s.age < 50) s.radius -= 0.2f;
  }
  return true;
}
