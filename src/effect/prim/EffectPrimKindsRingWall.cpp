// Ring walls: up to four bands of 20 textured quads standing on circles round the primitive, their top
// edge raised by a height per point and leaning outward by a tilt. Sixteen kinds share the drawing
// (RenderKind23) and differ in how they spin the rings, fade them and animate radius, tilt and heights.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

constexpr int kRingSlots = 4;
constexpr int kRingPoints = 21;

// A float tilt as a whole-degree 16-bit value (truncated; 0 for one without a value in range).
std::int16_t RingWholeTilt(float degrees) {
  if (!(degrees > -32768.0f && degrees < 32768.0f)) return 0;
  return static_cast<std::int16_t>(degrees);
}

float RingSin(int degrees) {
  return SinDeg(degrees);
}

// One whole-degree step of a 16-bit angle, wrapped once it reaches 360.
void RingSpin(std::int16_t& angle, int step) {
  int a = angle + step;
  if (a >= 360) a -= 360;
  angle = static_cast<std::int16_t>(a);
}

// The alpha counter raised by a step up to a cap (left as it is when already at or above it), or
// lowered by a step, not below 0.
void RingFadeIn(std::int16_t& alpha, int step, int cap) {
  if (alpha >= cap) return;
  alpha = static_cast<std::int16_t>(std::min(alpha + step, cap));
}
void RingFadeOut(std::int16_t& alpha, int step) {
  alpha = static_cast<std::int16_t>(std::max(alpha - step, 0));
}

// The phase of the breathing kinds: (age + 90k) for slots 0 and 1, 2(age + 45k) for slots 2 and 3.
int RingBreathPhase(int age, int k) {
  return k < 2 ? (age + 90 * k) % 360 : (2 * (age + 45 * k)) % 360;
}

// Kind 23's growth: every point not yet grown rises as a half-sine arch over 90 ticks; a point that
// reaches its target is frozen.
void RingGrowArch(PrimSlot& s) {
  for (int j = 0; j < kRingPoints; ++j) {
    if (s.pointFlags[j] != 0 || s.age > 90) continue;
    const float target = s.heightMax * RingSin(9 * j);
    float h = target * RingSin(s.age);
    if (h > target) {
      h = target;
      s.pointFlags[j] = 1;
    }
    s.heights[j] = h < 0.0f ? 0.0f : h;
  }
}

// Kind 24's breathing arch at a phase.
void RingBreathe(PrimSlot& s, int phase) {
  for (int j = 0; j < kRingPoints; ++j)
    s.heights[j] = s.heightMax * RingSin(9 * j) * (1.0f + 0.3f * RingSin(phase));
}

// Kind 30's wave on a full wall at a phase.
void RingWave(PrimSlot& s, int phase) {
  for (int j = 0; j < kRingPoints; ++j)
    s.heights[j] = s.heightMax * (1.0f + 0.3f * RingSin(9 * j) * RingSin(phase));
}

// Every point not flagged gets the full height (never negative).
void RingFlatTop(PrimSlot& s) {
  for (int j = 0; j < kRingPoints; ++j)
    if (s.pointFlags[j] == 0) s.heights[j] = std::max(s.heightMax, 0.0f);
}

}  // namespace

void CEffectPrim::FollowOwnerPosition() {
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
}

void CEffectPrim::RenderRingWalls(const Matrix3x4& view, bool animatedTextures) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.arc < 0) continue;
    const int step = s.arc / 20;
    if (step <= 0) continue;  // an arc below 20 has no segment to draw
    const float lift = s.heightMax == 6.001f ? 2.0f : (s.heightMax == 24.001f ? 1.0f : 0.0f);
    const float ct = CosDeg(s.tilt), st = SinDeg(s.tilt);
    // Kind 144 shows the slot's age-th texture frame.
    const int texture =
        animatedTextures && m_frameCount > 0 ? ((s.age % m_frameCount) + m_frameCount) % m_frameCount : 0;
    Vector3 prevFoot, prevTop;
    for (int n = 0, a = 0; a <= s.arc; ++n, a += step) {
      const int theta = (s.arc == 360 && n == 20) ? s.startAngle : (s.startAngle + a) % 360;
      const int i = std::min(n, 20);
      const float c = CosDeg(theta), sn = SinDeg(theta);
      const float h = s.heights[i];
      const Vector3 foot(s.radius * c, -lift, s.radius * sn);
      const Vector3 top(foot.x + h * ct * c, foot.y - h * st, foot.z + h * ct * sn);
      if (n > 0) AddSchemeQuad(&counter, i - 1, s.alpha, prevFoot, foot, top, prevTop, view, texture);
      prevFoot = foot;
      prevTop = top;
    }
  }
}

void CEffectPrim::RenderKind23(const Matrix3x4& view) {
  RenderRingWalls(view, false);
}

bool CEffectPrim::ProcessKind23() {
  FollowOwnerPosition();
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1 || (m_size == 3.0f && k != 3)) continue;
    ++s.age;
    if (k < 3) RingSpin(s.startAngle, k + 3);
    if (s.age >= m_duration - 40) {
      RingFadeOut(s.alpha, k < 3 ? 5 : 2);
    } else if (s.age < 20 && s.param != 1) {
      if (k < 3)
        RingFadeIn(s.alpha, 10, 180);
      else
        RingFadeIn(s.alpha, 8, 60);
    }
    RingGrowArch(s);
  }
  return true;
}

bool CEffectPrim::ProcessKind24() {
  FollowOwnerPosition();
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    RingSpin(s.startAngle, (k == 0 || k == 2) ? 1 : 2);
    if (s.age >= m_duration - 20)
      RingFadeOut(s.alpha, 5);
    else if (s.age < 100)
      RingFadeIn(s.alpha, 1, 80);
    RingBreathe(s, RingBreathPhase(s.age, k));
  }
  return true;
}

bool CEffectPrim::ProcessKind25() {
  FollowOwnerPosition();
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1 || (m_size == 3.0f && k != 3)) continue;
    ++s.age;
    if (k < 3) RingSpin(s.startAngle, k + 3);
    if (s.age >= m_duration - 40) {
      RingFadeOut(s.alpha, k < 3 ? 5 : 3);
    } else if (s.age < 20) {
      if (k < 3)
        RingFadeIn(s.alpha, 10, 180);
      else
        RingFadeIn(s.alpha, 8, 100);
    }
    if (k < 3) {
      RingGrowArch(s);
      continue;
    }
    // Slot 3 grows as the others, then pulses.
    for (int j = 0; j < kRingPoints; ++j) {
      const float target = s.heightMax * RingSin(9 * j);
      if (s.pointFlags[j] == 0) {
        float h = s.age <= 90 ? target * RingSin(s.age) : s.heights[j];
        if (s.age > 90 || h > target) s.pointFlags[j] = 1;
        if (h > target) h = target;
        s.heights[j] = h < 0.0f ? 0.0f : h;
      } else {
        s.heights[j] = target * (0.55f + 0.45f * RingSin(s.age % 360));
      }
    }
  }
  return true;
}

void CEffectPrim::ProcessLeaningWalls(bool cycleColours) {
  FollowOwnerPosition();
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    if (cycleColours) {
      switch (s.age % 100) {
        case 0:
          m_size = 4.0f;
          break;
        case 25:
          m_size = 6.0f;
          break;
        case 50:
          m_size = 7.0f;
          break;
        case 75:
          m_size = 8.0f;
          break;
        default:
          break;
      }
    }
    if (s.age <= 0) continue;
    --s.tilt;
    s.radius += 0.07f;
    if (s.tilt < 10) {
      s.tilt = 10;
      s.alpha = 0;
    }
    if (s.radius < 4.0f) {
      s.alpha = static_cast<std::int16_t>(s.alpha + (s.param == 22 ? 5 : 10));
    } else {
      s.alpha = static_cast<std::int16_t>(s.alpha - 3);
      if (s.alpha < 1) {
        s.alpha = 0;
        if (s.age < m_duration - 30) {
          s.radius = 3.37f;
          s.tilt = static_cast<std::int16_t>(s.param == 22 ? 64 : 74);
        }
      }
    }
    RingWave(s, RingBreathPhase(s.age, k));
  }
}

bool CEffectPrim::ProcessKind30() {
  ProcessLeaningWalls(false);
  return true;
}

bool CEffectPrim::ProcessKind139() {
  ProcessLeaningWalls(true);
  return true;
}

bool CEffectPrim::ProcessKind31() {
  FollowOwnerPosition();
  const bool slow = m_speedAccel == 99.0f;
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    RingSpin(s.startAngle, slow ? 3 : 5);
    s.tilt = static_cast<std::int16_t>(std::max(s.tilt - 1, slow ? 30 : 40));
    s.radius += slow ? 0.1f : 0.3f;
    if (s.age < 11)
      s.alpha = static_cast<std::int16_t>(s.alpha + (s.param == 1 ? 10 : 20));
    else
      RingFadeOut(s.alpha, s.param == 2 ? 8 : ((s.param == 3 || s.param == 4) ? 5 : 2));
    for (int j = 0; j < kRingPoints; ++j)
      s.heights[j] = s.heightMax * RingSin(9 * j) * (1.0f + 0.15f * RingSin((s.age + 90 * k) % 360));
  }
  return true;
}

bool CEffectPrim::ProcessKind41() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    RingSpin(s.startAngle, 1);
    if (s.param == 1 && s.age > 250) RingFadeOut(s.alpha, 1);
    if (s.age > 799) s.heightMax = std::max(s.heightMax - 1.0f, 0.0f);
    float h = s.heightMax;
    if (s.age < 200)
      h = 0.0f;
    else if (s.age <= 290)
      h = s.heightMax * RingSin(s.age - 200);
    for (float& height : s.heights) height = h < 0.0f ? 0.0f : h;
  }
  return true;
}

bool CEffectPrim::ProcessKind50() {
  FollowOwnerPosition();
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    RingSpin(s.param, 1);
    s.radius = 3.0f + RingSin(s.param);
    RingSpin(s.startAngle, 3);
    RingBreathe(s, RingBreathPhase(s.age, k));
  }
  return true;
}

bool CEffectPrim::ProcessKind57() {
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    RingSpin(s.startAngle, 5 - k);
    ++s.age;
    if (s.age <= 0) continue;
    if (s.pointFlags[0] == 0) {
      const int amplitude = static_cast<std::int8_t>(s.pointFlags[1]);
      s.heightMax = static_cast<float>(amplitude) * RingSin(2 * s.age);
      if (2 * s.age > 134) RingFadeOut(s.alpha, 1);
      if (2 * s.age >= 180) s.pointFlags[0] = 1;
    } else {
      RingFadeOut(s.alpha, 10);
    }
    const int phase = k < 2 ? (s.age + 90 * k) % 360 : (3 * (s.age + 30 * k)) % 360;
    RingWave(s, phase);
  }
  return true;
}

bool CEffectPrim::ProcessKind60() {
  FollowOwnerPosition();
  if (m_slots[0].pointFlags[0] == 33) {
    if (const CView* view = GameModeLink().GetView()) {
      const float yaw = 360.0f - view->longitude;
      m_slots[2].param =
          static_cast<std::int16_t>(yaw > -32768.0f && yaw < 32768.0f ? static_cast<int>(yaw) : 0);
    }
  }
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    const int code = s.pointFlags[0];
    if (code == 1) RingSpin(s.startAngle, k + 8);
    if (code == 2) RingSpin(s.startAngle, k < 2 ? k + 4 : k + 2);
    if (code == 3) RingSpin(s.startAngle, k + 6);
    if (s.age < s.param || s.param < 0) {
      if (s.age < 16) RingFadeIn(s.alpha, code == 2 ? 3 : (code == 3 ? 2 : 5), 180);
    } else {
      RingFadeOut(s.alpha, 2);
    }
    const int m = k == 0 ? 4 : (k == 1 ? 3 : 2);
    const float rise = s.age <= 90 ? RingSin(s.age) : 1.0f;
    for (int j = 0; j < kRingPoints; ++j) {
      switch (s.pointFlags[j]) {
        case 0:
        case 33: {
          const float h = s.heightMax * (0.75f + 0.25f * RingSin((34 * j + m * s.age) % 360)) * rise;
          s.heights[j] = h < 0.0f ? 0.0f : h;
          break;
        }
        case 1:
        case 3:
          s.heights[j] = s.heightMax * rise;
          break;
        case 2:
          s.heights[j] = s.age < 46 ? s.heightMax * RingSin(4 * s.age) : 0.0f;
          break;
        default:
          break;
      }
    }
  }
  return true;
}

bool CEffectPrim::ProcessKind63() {
  FollowOwnerPosition();
  PrimSlot& control = m_slots[3];
  const int v = control.param;
  for (int k = 0; k < 3; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    if (k == 0) ++control.age;
    if (s.age <= 0) continue;
    const int total = control.age;
    if (v == 3) {
      s.radius -= 0.25f;
      if (s.radius < 7.0f) {
        if (s.radius < 0.0f) s.radius = 0.0f;
        s.alpha = static_cast<std::int16_t>(s.alpha - 7);
        if (s.alpha < 0) {
          s.alpha = 0;
          if (total < 1401) {
            s.age = 0;
            s.radius = 14.0f;
          } else {
            s.active = 0;
          }
        }
      }
    } else {
      s.radius += 0.5f;
      if (s.radius > 7.0f) {
        s.alpha = static_cast<std::int16_t>(s.alpha - (v == 4 ? 5 : (v == 5 ? 8 : 15)));
        if (s.alpha < 0) {
          s.alpha = 0;
          if ((v == 1 || v == 4 || v == 5) && total >= 121) {
            s.active = 0;
          } else if (total < 1401) {
            s.age = 0;
            s.radius = 0.0f;
          } else {
            s.active = 0;
          }
        }
      }
    }
    if (v == 3) {
      if (s.age < 20) RingFadeIn(s.alpha, 12, 240);
    } else if (v == 4) {
      if (s.age < 10) RingFadeIn(s.alpha, 4, 40);
    } else if (v == 5) {
      if (s.age < 10) RingFadeIn(s.alpha, 24, 120);
    } else if (s.age < 10) {
      RingFadeIn(s.alpha, 24, 240);
    }
    const float h = s.heightMax * (s.age < 11 ? RingSin(9 * s.age) : 1.0f);
    for (float& height : s.heights) height = h;
  }
  return true;
}

bool CEffectPrim::ProcessKind65() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    s.radius -= 0.05f;
    if (s.radius <= 0.0f) {
      s.radius = 10.0f;
      s.alpha = 0;
    }
    s.heightMax = s.radius;
    s.tilt = RingWholeTilt(90.0f - 9.0f * s.radius);
    if (s.age < m_duration - 40) {
      if (s.alpha < 70) ++s.alpha;
    } else {
      RingFadeOut(s.alpha, 3);
    }
    RingFlatTop(s);
  }
  return true;
}

bool CEffectPrim::ProcessKind107() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    s.radius += 0.1f;
    if (s.radius >= 13.0f) {
      s.radius = 3.0f;
      s.alpha = 0;
      if (s.age > 50) s.active = 0;
    }
    const float t = s.radius - 3.0f;
    if (t <= 5.0f) {
      s.heightMax = 2.0f * t;
      s.alpha = static_cast<std::int16_t>(s.alpha + 2);
    } else {
      s.heightMax = 2.0f * (10.0f - t);
      if (s.alpha > 0) s.alpha = static_cast<std::int16_t>(s.alpha - 2);
    }
    s.tilt = RingWholeTilt(90.0f - 5.0f * t);
    RingFlatTop(s);
  }
  return true;
}

bool CEffectPrim::ProcessKind108() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.startAngle >= 360) s.startAngle = static_cast<std::int16_t>(s.startAngle - 360);
    if (s.tilt < 0) s.tilt = static_cast<std::int16_t>(s.tilt + 360);
    if (s.tilt >= 360) s.tilt = static_cast<std::int16_t>(s.tilt - 360);
    s.heightMax = s.corners[1].y + 2.5f * RingSin(4 * (s.age % 90));
    if (s.age < 20) RingFadeIn(s.alpha, 5, 180);
    if (s.age >= 111) RingFadeOut(s.alpha, 1);
    const float rise = s.age <= 90 ? RingSin(s.age) : 1.0f;
    for (int j = 0; j < kRingPoints; ++j) {
      if (s.pointFlags[j] != 0) continue;
      const float target = s.heightMax * RingSin(9 * j);
      float h = target * rise;
      if (h > target) {
        h = target;
        s.pointFlags[j] = 1;
      }
      s.heights[j] = h < 0.0f ? 0.0f : h;
    }
  }
  return true;
}

bool CEffectPrim::ProcessKind113() {
  FollowOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    RingSpin(s.startAngle, 4);
    ++s.age;
    if (s.age < 31) RingFadeIn(s.alpha, 8, 160);
    s.radius -= 0.2f;
    RingGrowArch(s);
  }
  return true;
}

bool CEffectPrim::ProcessKind118() {
  FollowOwnerPosition();
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    const int draw = std::rand();
    RingSpin(s.startAngle, k == 3 ? 2 + draw % 2 : 4 + draw % 3);
    if (s.age < 20) RingFadeIn(s.alpha, 5, 80);
    if (s.age >= 40) RingFadeOut(s.alpha, 15);
    s.heightMax *= k == 3 ? 1.025f : 1.005f;
    if (s.age <= 90) {
      for (int j = 0; j < kRingPoints; ++j) {
        const float h = s.heightMax * RingSin(9 * j) * RingSin(s.age);
        s.heights[j] = h < 0.0f ? 0.0f : h;
      }
    }
  }
  return true;
}

// ---- Ten-segment ring walls (kinds 36, 110 and 169) ----

void CEffectPrim::RenderKind36(const Matrix3x4& view) {
  const int turn = m_slots[2].param;
  const float ct = CosDeg(turn), st = SinDeg(turn);
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.arc < 0) continue;
    const int step = s.arc / 10;
    if (step <= 0) continue;  // an arc below 10 has no segment to draw
    const bool shifted = s.corners[0].y == 1234.5f;
    const float dx = ct * s.corners[0].x - st * s.corners[0].z;
    const float dz = st * s.corners[0].x + ct * s.corners[0].z;
    const float cTilt = CosDeg(s.tilt), sTilt = SinDeg(s.tilt);
    Vector3 prevFoot, prevTop;
    for (int n = 0, a = 0; a <= s.arc; ++n, a += step) {
      const int theta = (s.arc == 360 && n == 10) ? s.startAngle : (s.startAngle + a) % 360;
      const int i = std::min(n, 10);
      const float c = CosDeg(theta), sn = SinDeg(theta);
      const float h = s.heights[i];
      Vector3 foot(s.radius * c, 0.0f, s.radius * sn);
      Vector3 top(foot.x + h * cTilt * c, -h * sTilt, foot.z + h * cTilt * sn);
      if (shifted) {
        foot.x += dx;
        foot.z += dz;
        top.x += dx;
        top.z += dz;
      }
      if (n > 0) AddSchemeQuad(&counter, i - 1, s.alpha, prevFoot, foot, top, prevTop, view, 0);
      prevFoot = foot;
      prevTop = top;
    }
  }
}

void CEffectPrim::ProcessNarrowWalls(bool ownRestart) {
  FollowOwnerPosition();
  for (int k = 0; k < kRingSlots; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    --s.tilt;
    s.radius += 0.04f;
    if (s.tilt < 10) {
      s.tilt = 10;
      s.alpha = 0;
    }
    const float bright = ownRestart ? s.corners[1].x + 1.0f : 2.5f;
    if (s.radius < bright) {
      if (ownRestart)
        RingFadeIn(s.alpha, 10, 200);
      else
        s.alpha = static_cast<std::int16_t>(s.alpha + 20);
    } else {
      s.alpha = static_cast<std::int16_t>(s.alpha - 2);
      if (s.alpha < 1) {
        s.alpha = 0;
        s.radius = ownRestart ? s.corners[1].x : 2.14f;
        s.tilt = 74;
      }
    }
    RingWave(s, RingBreathPhase(s.age, k));
  }
}

bool CEffectPrim::ProcessKind36() {
  ProcessNarrowWalls(false);
  return true;
}

bool CEffectPrim::ProcessKind169() {
  ProcessNarrowWalls(true);
  return true;
}
