// Flat squares (kinds 26, 28, 39, 67, 88 and 161): up to four horizontal textured squares centred on the
// primitive at a set height, one per active slot, that turn, pulse, grow or fade; m_size picks their
// colour and blend.
#include <algorithm>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"

namespace {

// The colour, blend and depth mode of a flat square's colour selector, and how often it is drawn.
struct FlatSquareLook {
  float selector;
  int red, green, blue;
  int blendChoice;  // 0 additive, 1 alpha-blended
  int depthMode;
  int passes;
};
constexpr FlatSquareLook kFlatSquareLooks[] = {
    {100.0f, 255, 255, 255, 0, 0, 2}, {101.0f, 255, 0, 0, 0, 0, 2},    {102.0f, 255, 255, 0, 0, 0, 1},
    {110.0f, 255, 255, 255, 1, 0, 1}, {0.0f, 255, 255, 255, 1, 0, 1},  {111.0f, 55, 55, 255, 0, 0, 1},
    {112.0f, 105, 225, 105, 0, 0, 1}, {113.0f, 5, 5, 255, 0, 1, 1},    {114.0f, 155, 5, 5, 0, 1, 1},
    {15.0f, 35, 255, 35, 0, 0, 1},    {17.0f, 105, 105, 255, 0, 0, 1}, {18.0f, 35, 35, 255, 0, 0, 1},
};
constexpr FlatSquareLook kFlatSquareDefault = {-1.0f, 255, 255, 255, 0, 0, 1};

const FlatSquareLook& FlatSquareLookFor(float selector) {
  for (const FlatSquareLook& l : kFlatSquareLooks)
    if (l.selector == selector) return l;
  return kFlatSquareDefault;
}

void FlatSquareWrap(std::int16_t& angle, int step) {
  int a = angle + step;
  if (a >= 360) a -= 360;
  if (a < 0) a += 360;
  angle = static_cast<std::int16_t>(a);
}

}  // namespace

void CEffectPrim::RenderKind26(const Matrix3x4& view) {
  const FlatSquareLook& look = FlatSquareLookFor(m_size);
  const bool ownTurn = m_size == 100.0f || m_size == 10.0f || m_size == 0.0f || m_size >= 110.0f;
  int counter = 0;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    const int a = (ownTurn || (m_size == 4.0f && s.heights[4] == 4.0f)) ? s.startAngle : 23 * k;
    const float size = s.radius * 0.8f + (SinDeg(s.tilt) + 1.0f) * s.radius * 0.1f;
    for (int c = 0; c < 4; ++c) {
      int angle = a + 90 * c;
      while (angle >= 360) angle -= 360;
      s.corners[c] = Vector3(size * CosDeg(angle), s.heights[0], size * SinDeg(angle));
    }
    for (int pass = 0; pass < look.passes; ++pass) {
      AddQuad(&counter, s.alpha, s.corners[0], s.corners[1], s.corners[2], s.corners[3], view,
              look.blendChoice, 0, false, look.red, look.green, look.blue, 0.0f, 1.0f, 0.0f, 1.0f,
              look.depthMode);
    }
  }
}

bool CEffectPrim::ProcessKind26() {
  FollowOwnerPosition();
  FlatSquareWrap(m_slots[0].startAngle, m_slots[0].heights[4] == 14.0f ? -1 : 1);
  return true;
}

bool CEffectPrim::ProcessKind28() {
  FollowOwnerPosition();
  FlatSquareWrap(m_slots[0].tilt, 3);
  FlatSquareWrap(m_slots[1].tilt, 3);
  return true;
}

bool CEffectPrim::ProcessKind39() {
  FollowOwnerPosition();
  for (int k = 0; k < 2; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    const float v = s.heights[4];
    if (v == 4.0f) FlatSquareWrap(s.startAngle, 6);
    if (v == 10.0f || v == 11.0f || v == 12.0f) FlatSquareWrap(s.startAngle, 3);
    if (v == 2.0f) {
      FlatSquareWrap(s.tilt, 1);
    } else if (v == 10.0f) {
      s.radius += s.startAngle <= 180 ? -0.3f : 0.3f;
    } else if (v != 11.0f && v != 12.0f) {
      FlatSquareWrap(s.tilt, 3);
    }
  }
  return true;
}

bool CEffectPrim::ProcessKind67() {
  FollowOwnerPosition();
  PrimSlot& s = m_slots[0];
  ++s.age;
  if (s.age > 0 && s.age % 2 == 1) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 1, 0));
  return true;
}

bool CEffectPrim::ProcessKind88() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active <= 0) continue;
    ++s.age;
    if (s.age <= 0) continue;
    if (s.age < 11) s.alpha = static_cast<std::int16_t>(s.alpha + (m_size == 113.0f ? 6 : 2));
    s.radius *= 1.07f;
    if (s.age > 10) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 1, 0));
  }
  return true;
}

bool CEffectPrim::ProcessKind161() {
  FollowOwnerPosition();
  for (int k = 0; k < 2; ++k) {
    PrimSlot& s = m_slots[k];
    FlatSquareWrap(s.tilt, 3);
    ++s.age;
    if (s.age > m_duration - 25) s.alpha = static_cast<std::int16_t>(std::max(s.alpha - 8, 0));
  }
  return true;
}
