// Camera-facing motes, sparks and orbiting lights (kinds 94, 96, 109, 111, 115 and 138): small squares
// turned toward the camera that move on their own: hops outward (94), rising drifting motes (96), an orb
// crossing the view that leaves further effects on its target (109), threes of motes that rise, sink
// and drift (111), bursts of sparks (115) and lights orbiting their owner with a flickering halo (138).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "actor/AbleToMakeEffect.h"
#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// The message that hands a launched effect its offset (a pointer to three floats in the first value).
constexpr int kMoteMsgEffectOffset = 14;
// The effect the crossing orb starts on its target.
constexpr int kMoteTrailEffect = 506;

int MoteWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

float MoteCos(int angle) {
  return CosTable[MoteWrap(angle)];
}

float MoteSin(int angle) {
  return SinTable[MoteWrap(angle)];
}

// Whole degrees (or a whole number) of a float a slot keeps; 0 for a value without one.
int MoteWhole(float value) {
  if (!(value > -1e6f && value < 1e6f)) return 0;
  return static_cast<int>(value);
}

float MoteSinOf(float angle) {
  return MoteSin(MoteWhole(angle));
}

void MoteAge(PrimSlot& slot) {
  if (slot.age < std::numeric_limits<std::int32_t>::max()) ++slot.age;
}

// One wander pair (current, target) with its rates up and down, within 0..359; a target passed is drawn
// again on the far side of the current value.
void MoteWander(float& current, float& target, float up, float down) {
  if (target > current) {
    current = std::min(current + up, 359.0f);
    if (current > target) {
      const int n = std::clamp(MoteWhole(current), 0, 359);
      target = n == 0 ? 0.0f : static_cast<float>(std::rand() % n);
    }
  } else {
    current = std::max(current - down, 0.0f);
    if (target >= current) {
      const int n = std::clamp(MoteWhole(current), 0, 359);
      target = n == 0 ? 359.0f : static_cast<float>(359 - std::rand() % n);
    }
  }
}

Vector3 MoteAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

}  // namespace

// ---- Kind 94: hopping squares ----

bool CEffectPrim::ProcessKind94() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    MoteAge(s);
    if (s.age <= 0) continue;
    const float v = s.heightMax;
    Vector3& at = s.corners[2];
    if (s.age <= 90) {
      at.x += MoteCos(s.tilt) * v;
      at.z += MoteSin(s.tilt) * v;
      at.y = s.corners[0].y - MoteSin((2 * s.age) % 360) * v * 50.0f;
    }
    int alpha = s.alpha;
    if (s.age <= 25) alpha += 2;
    if (s.age > 70) alpha -= 1;
    s.alpha = static_cast<std::int16_t>(std::clamp(alpha, 0, 32767));
  }
  return true;
}

void CEffectPrim::RenderKind94(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    Vector3 q[4];
    FacingSquare(s.radius, s.corners[2], q);
    AddQuad(&counter, s.alpha, q[0], q[1], q[2], q[3], view, 1, 0, false, 255, 255, 255, 0.0f, 1.0f, 0.0f,
            1.0f, 0);
  }
}

// ---- Kind 96: rising motes ----

bool CEffectPrim::ProcessKind96() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    MoteAge(s);
    if (s.age <= 0) continue;
    const int alpha = s.age < 30 ? s.alpha + 5 : s.alpha - 2;
    s.alpha = static_cast<std::int16_t>(std::clamp(alpha, 0, 32767));
    MoteWander(s.heights[0], s.heights[1], 3.0f, 2.0f);
    MoteWander(s.heights[2], s.heights[3], 3.0f, 2.0f);
    Vector3& at = s.corners[2];
    if (at.y < 0.0f) {
      at.x += MoteSinOf(s.heights[0]) * 0.03f;
      at.z += MoteSinOf(s.heights[2]) * 0.03f;
    }
    at.y -= s.heightMax;
  }
  return true;
}

void CEffectPrim::RenderKind96(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    Vector3 q[4];
    FacingSquare(s.radius, s.corners[2], q);
    if (!(q[0].y <= 0.0f)) continue;  // below the primitive
    const int code = s.pointFlags[0];
    const int red = code == 2 ? 105 : (code == 3 ? 55 : 255);
    const int blue = code == 2 ? 225 : (code == 3 ? 55 : 255);
    AddQuad(&counter, s.alpha, q[0], q[1], q[2], q[3], view, 0, 0, false, red, red, blue, 0.0f, 1.0f, 0.0f,
            1.0f, 0);
  }
}

// ---- Kind 109: the crossing orb ----

bool CEffectPrim::ProcessKind109() {
  UpdateViewAngles();
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    MoteAge(s);
    if (s.age <= 0) continue;
    float& alpha = s.heights[13];
    if (s.age <= 10) alpha += 20.0f;
    if (s.age > 170) alpha = std::max(alpha - 5.0f, 0.0f);
    float& phase = s.corners[1].x;
    // The phase speeds up with the age (age / 30 a tick), so it runs round once in about 147 ticks.
    phase = std::min(phase + static_cast<float>(s.age) / 10.0f / 3.0f, 359.0f);
    const int whole = MoteWhole(phase);
    s.corners[2].x = static_cast<float>(whole / 6 - 30);
    s.corners[2].y = -20.0f * MoteSin(whole) - 40.0f;
  }
  return true;
}

void CEffectPrim::LaunchOnPrimTarget(float targetId, int effectId, const Vector3& offset) {
  CWorld* world = GameModeLink().GetWorld();
  if (!world) return;
  CGameObject* target = nullptr;
  if (targetId == static_cast<float>(g_clientState.m_accountId))
    target = world->player;
  else if (targetId >= 0.0f && targetId < 4294967296.0f)
    target = world->GetActor(static_cast<std::uint32_t>(targetId));
  auto* launcher = dynamic_cast<CAbleToMakeEffect*>(target);
  if (!launcher) return;
  ISkillEffect* effect = launcher->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
  if (!effect || !effect->Object()) return;
  Vector3 at = offset;  // the effect copies the three floats
  effect->Object()->SendMsg(this, kMoteMsgEffectOffset, reinterpret_cast<std::intptr_t>(&at.x), 0, 0, 0);
}

void CEffectPrim::RenderKind109(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const float d = s.corners[2].x;
    const Vector3 at(MoteCos(m_viewYaw) * d, s.corners[2].y, MoteSin(m_viewYaw) * d);
    Vector3 q[4];
    FacingSquare(s.radius, at, q);
    if (!(q[0].y <= 0.0f)) continue;
    if (s.age < 180) LaunchOnPrimTarget(s.heights[10], kMoteTrailEffect, at);
    AddQuad(&counter, MoteWhole(s.heights[13]), q[0], q[1], q[2], q[3], view, 0, 0, false, 125, 125, 255,
            0.0f, 1.0f, 0.0f, 1.0f, 0);
  }
}

// ---- Kinds 111 and 115: threes of motes and bursts of sparks ----

bool CEffectPrim::ProcessKind111() {
  UpdateViewAngles();
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    MoteAge(s);
    for (int pair = 0; pair < 6; ++pair) MoteWander(s.heights[2 * pair], s.heights[2 * pair + 1], 3.0f, 2.0f);
    for (int i = 12; i <= 14; ++i) {
      if (s.age < 10) s.heights[i] += 20.0f;
      if (s.age > 30) s.heights[i] = std::max(s.heights[i] - 3.0f, 0.0f);
    }
    const float v = s.heightMax;
    Vector3& a = s.corners[2];
    if (a.y < 0.0f) {
      a.x += MoteSinOf(s.heights[0]) * v;
      a.z += MoteSinOf(s.heights[2]) * v;
    }
    a.y -= v;
    Vector3& b = s.corners[0];
    if (b.y < 0.0f) {
      b.x -= MoteSinOf(s.heights[4]) * v;
      b.z -= MoteSinOf(s.heights[6]) * v;
    }
    b.y += v;
    Vector3& c = s.corners[3];
    if (c.y < 0.0f) {
      c.x += MoteSinOf(s.heights[8]) * 1.2f * v;
      c.z -= MoteSinOf(s.heights[10]) * 1.2f * v;
    }
  }
  return true;
}

bool CEffectPrim::ProcessKind115() {
  UpdateViewAngles();
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    MoteAge(s);
    const float v = s.heightMax;
    struct Spark {
      int yaw, pitch, corner;
    };
    static constexpr Spark kSparks[3] = {{0, 2, 2}, {4, 6, 0}, {8, 10, 3}};
    for (const Spark& k : kSparks) {
      const int yaw = MoteWhole(s.heights[k.yaw]), pitch = MoteWhole(s.heights[k.pitch]);
      Vector3& at = s.corners[k.corner];
      at.y -= MoteSin(pitch) * v;
      at.x += MoteSin(yaw) * MoteCos(pitch) * v;
      at.z += MoteCos(yaw) * MoteCos(pitch) * v;
    }
    if (s.age > 25) {
      s.heightMax *= 0.9f;
      for (int i = 12; i <= 14; ++i) s.heights[i] = std::max(s.heights[i] - 6.0f, 0.0f);
    }
  }
  return true;
}

void CEffectPrim::RenderKind111(const Matrix3x4& view) {
  int counter = 0;
  static constexpr int kSchemes[4][3] = {{80, 80, 255}, {255, 200, 200}, {255, 160, 160}, {255, 120, 120}};
  static constexpr int kScheme4[3] = {40, 10, 70};
  static constexpr int kCorner[3] = {2, 0, 3};
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int scheme = MoteWhole(s.heights[15]);
    if (scheme < 0 || scheme > 4) continue;
    for (int k = 0; k < 3; ++k) {
      Vector3 q[4];
      FacingSquare(s.radius, s.corners[kCorner[k]], q);
      if (!(q[0].y <= 0.0f)) continue;
      const int alpha = std::max(MoteWhole(s.heights[12 + k]), 0);
      const int red = scheme == 4 ? kScheme4[k] : kSchemes[scheme][0];
      const int green = scheme == 4 ? kScheme4[k] : kSchemes[scheme][1];
      const int blue = scheme == 4 ? 255 : kSchemes[scheme][2];
      AddQuad(&counter, alpha, q[0], q[1], q[2], q[3], view, 0, 0, false, red, green, blue, 0.0f, 1.0f, 0.0f,
              1.0f, 0);
    }
  }
}

// ---- Kind 138: an orbiting light ----

bool CEffectPrim::ProcessKind138() {
  UpdateViewAngles();
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  MoteAge(s);
  if (s.age <= 100) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 2, 255));
  for (int pair = 0; pair < 3; ++pair) MoteWander(s.heights[2 * pair], s.heights[2 * pair + 1], 1.0f, 1.0f);
  const int code = s.pointFlags[0];
  const bool step = code == 0 || (code >= 10 ? s.age % (code - 9) == 0 : s.age % 2 == 0);
  if (step) s.heights[6] = static_cast<float>(MoteWrap(MoteWhole(s.heights[6]) + 1));
  const bool small = s.heights[10] == 1.0f;
  const float jitter = small ? 0.7f : (code != 0 ? 0.5f : 1.0f);
  const float r = small ? 5.5f : 7.0f;
  const int orbit = MoteWhole(s.heights[6]);
  s.corners[0] = Vector3(MoteSinOf(s.heights[0]) * jitter + MoteSin(orbit) * r,
                         MoteSinOf(s.heights[4]) * jitter + s.heights[7],
                         MoteSinOf(s.heights[2]) * jitter + MoteCos(orbit) * r);
  s.heights[8] = static_cast<float>(MoteWrap(MoteWhole(s.heights[8]) + 5 + std::rand() % 5));
  return true;
}

void CEffectPrim::RenderKind138(const Matrix3x4& view) {
  const PrimSlot& s = m_slots[0];
  if (s.active != 1 || s.alpha < 1) return;
  int counter = 0;
  struct Look {
    int code;
    int core[3];
    int coreBlend;
    int halo[3];
    int haloTexture;
  };
  static constexpr Look kLooks[] = {{10, {255, 255, 255}, 1, {255, 20, 20}, 1},
                                    {11, {200, 200, 50}, 0, {200, 200, 50}, 0},
                                    {12, {50, 50, 255}, 0, {50, 50, 255}, 0},
                                    {13, {100, 150, 100}, 0, {100, 150, 100}, 0}};
  static constexpr Look kOther = {0, {0, 0, 255}, 0, {255, 255, 0}, 0};
  const Look* look = &kOther;
  for (const Look& l : kLooks)
    if (l.code == s.pointFlags[0]) look = &l;
  const int sigma = static_cast<int>((2LL * s.age) % 360);
  const float pulse = MoteSinOf(s.heights[8]);
  const float size = s.radius;
  const auto square = [&](int first, float r, Vector3(&c)[4]) {
    for (int i = 0; i < 4; ++i) {
      const int a = MoteWrap(first + 90 * i);
      c[i] = Vector3(MoteCos(a) * r, 0.0f, MoteSin(a) * r);
    }
    RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
    for (Vector3& p : c) p = MoteAdd(p, s.corners[0]);
  };
  Vector3 c[4];
  square(sigma, size * (1.0f + 0.05f * pulse), c);
  AddQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, look->coreBlend, 0, false, look->core[0],
          look->core[1], look->core[2], 0.0f, 1.0f, 0.0f, 1.0f, 0);
  const int flicker = static_cast<int>((5LL * s.age) % 90);
  square(sigma + 90, size * (2.0f * MoteSin(flicker) + 1.0f) + 0.05f * size * pulse, c);
  AddQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, 0, look->haloTexture, false, look->halo[0],
          look->halo[1], look->halo[2], 0.0f, 1.0f, 0.0f, 1.0f, 0);
}
