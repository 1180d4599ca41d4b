// Flashing sparks (kinds 35 and 99): four camera-facing sparks per active slot, 4 units round the
// primitive at random angles and heights, that flash up, fade and reappear elsewhere with another
// texture; kind 99 draws each three times, larger and dimmer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

// The corner that holds spark s's position.
constexpr int kSparkCorner[4] = {2, 0, 3, 1};

}  // namespace

bool CEffectPrim::ProcessKind35() {
  BeginFacingTick();
  for (PrimSlot& slot : m_slots) {
    if (slot.active != 1) continue;
    ++slot.age;
    for (int s = 0; s < 4; ++s) {
      float& timer = slot.heights[4 * s];
      float& bright = slot.heights[4 * s + 1];
      timer += 1.0f;
      if (timer < 10.0f) {
        bright += 25.0f;
        continue;
      }
      bright -= 12.0f;
      if (bright < 12.0f) {
        timer = 0.0f;
        bright = 0.0f;
        slot.heights[4 * s + 3] = static_cast<float>(std::rand() % 360);
        slot.heights[4 * s + 2] = static_cast<float>(std::rand() % 5);
        slot.corners[kSparkCorner[s]].y = -3.0f - static_cast<float>(std::rand() % 8);
      }
    }
  }
  return true;
}

void CEffectPrim::DrawSparks(PrimSlot& slot, int* counter, const Matrix3x4& view, float sizeFactor, int red,
                             int green, int blue, int alphaCap) {
  const float r = slot.radius * sizeFactor;
  for (int s = 0; s < 4; ++s) {
    const float angleValue = slot.heights[4 * s + 3];
    const int angle = angleValue > -1e6f && angleValue < 1e6f ? static_cast<int>(angleValue) : 0;
    Vector3& at = slot.corners[kSparkCorner[s]];
    at.x = 4.0f * CosDeg(angle);
    at.z = 4.0f * SinDeg(angle);
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) c[i] = Vector3(r * CosDeg(45 + 90 * i), 0.0f, r * SinDeg(45 + 90 * i));
    RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
    for (Vector3& p : c) p = Vector3(p.x + at.x, p.y + at.y, p.z + at.z);
    const float texValue = slot.heights[4 * s + 2];
    const int texture = texValue > -128.0f && texValue < 128.0f ? static_cast<int>(texValue) : 0;
    const int d = angle - m_viewYaw;
    const bool front = (d > -80 && d < 70) || d > 270 || d < -270;
    const bool aFirst = front == (texture == 0 || texture == 2);
    const float brightValue = slot.heights[4 * s + 1];
    int alpha = brightValue > -1e6f && brightValue < 1e6f ? static_cast<int>(brightValue) : 0;
    alpha = std::min(alpha, alphaCap);
    if (aFirst)
      AddQuad(counter, alpha, c[0], c[1], c[2], c[3], view, 0, texture, false, red, green, blue, 0.0f, 1.0f,
              0.0f, 1.0f, 0);
    else
      AddQuad(counter, alpha, c[1], c[0], c[3], c[2], view, 0, texture, false, red, green, blue, 0.0f, 1.0f,
              0.0f, 1.0f, 0);
  }
}

void CEffectPrim::RenderKind35(const Matrix3x4& view, float sizeFactor, int red, int green, int blue) {
  int counter = 0;
  for (PrimSlot& slot : m_slots) {
    if (slot.active != 1) continue;
    if (slot.pointFlags[4] == 1)
      DrawSparks(slot, &counter, view, sizeFactor, 255, 20, 20, 0x7FFFFFFF);
    else
      DrawSparks(slot, &counter, view, sizeFactor, red, green, blue, 0x7FFFFFFF);
  }
}

void CEffectPrim::RenderKind35Default(const Matrix3x4& view) {
  RenderKind35(view, 1.0f, 100, 100, 255);
}

void CEffectPrim::RenderKind99(const Matrix3x4& view) {
  struct Pass {
    float size;
    int red, green, blue;
  };
  static constexpr Pass kBlue[3] = {{1.0f, 100, 100, 255}, {1.2f, 0, 0, 120}, {2.0f, 0, 0, 120}};
  static constexpr Pass kBrown[3] = {{1.0f, 90, 90, 80}, {1.2f, 60, 60, 50}, {2.0f, 30, 30, 20}};
  static constexpr Pass kRed[3] = {{1.0f, 255, 100, 100}, {1.2f, 120, 0, 0}, {2.0f, 120, 0, 0}};
  int counter = 0;
  for (PrimSlot& slot : m_slots) {
    if (slot.active != 1) continue;
    const Pass* passes = slot.pointFlags[4] == 0 ? kBlue : (slot.pointFlags[4] == 1 ? kBrown : kRed);
    for (int i = 0; i < 3; ++i)
      DrawSparks(slot, &counter, view, passes[i].size, passes[i].red, passes[i].green, passes[i].blue,
                 slot.age);
  }
}
