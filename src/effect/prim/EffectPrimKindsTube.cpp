// Tubes and beams (kinds 38, 66, 69 and 70): open prisms of a few flat sides stretched between two
// points: a beam shooting from the owner to a target actor, a pillar of light between two points, a
// straight beam of given length and heading, and a glowing trail behind a ball bouncing away.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

Vector3 TubeAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

void TubeFadeOut(std::int16_t& alpha, int step) {
  alpha = static_cast<std::int16_t>(std::max(alpha - step, 0));
}

}  // namespace

bool CEffectPrim::FindTargetActor(float idValue, Vector3& out) {
  if (!(idValue > 0.0f && idValue < 4294967296.0f)) return false;
  CWorld* world = GameModeLink().GetWorld();
  if (!world) return false;
  const CGameObject* target = nullptr;
  if (idValue == static_cast<float>(g_clientState.m_accountId))
    target = world->player;
  else
    target = world->GetActor(static_cast<std::uint32_t>(idValue));
  return target && target->GetWorldPos(out);
}

void CEffectPrim::DrawTube(int* counter, const Vector3& start, const Vector3& end, const Vector3* offsets,
                           int points, int alpha, const Matrix3x4& view, int blendChoice, int red, int green,
                           int blue, int depthMode) {
  for (int i = 1; i < points; ++i) {
    DrawPlainQuad(counter, alpha, TubeAdd(start, offsets[i - 1]), TubeAdd(start, offsets[i]),
                  TubeAdd(end, offsets[i]), TubeAdd(end, offsets[i - 1]), view, blendChoice, true, red, green,
                  blue, depthMode);
  }
}

// ---- Kind 38: beam to a target actor ----

bool CEffectPrim::ProcessKind38() {
  FollowOwnerPosition();
  PrimSlot& s = m_slots[0];
  ++s.age;
  s.corners[1] = Vector3(m_pos.x, m_pos.y - 8.0f, m_pos.z);
  const float v = s.heights[4];
  if (v == 2.0f) {
    if (s.age < 20) s.alpha = static_cast<std::int16_t>(s.alpha + 6);
    if (s.age >= 41) TubeFadeOut(s.alpha, 3);
  } else if (v == 3.0f) {
    if (s.age < 81) s.alpha = static_cast<std::int16_t>(s.alpha + 1);
    s.heightMax += 0.005f * SinDeg(s.age % 360);
  } else {
    s.alpha = static_cast<std::int16_t>(s.alpha + (s.age % 10 < 5 ? 2 : -2));
  }
  Vector3 target;
  if (FindTargetActor(s.heights[0], target)) {
    s.corners[3] = Vector3(target.x, target.y - 8.0f, target.z);
  } else {
    s.alpha = 0;
    s.active = 0;
  }
  return true;
}

void CEffectPrim::RenderKind38(const Matrix3x4& view) {
  const PrimSlot& s = m_slots[0];
  if (s.active != 1 || s.alpha <= 0) return;
  const Vector3 start = s.corners[1], target = s.corners[3];
  std::int16_t heading = 0;
  VectorToDegrees(start.x - target.x, start.z - target.z, heading);
  const int delta = (heading + 90) % 360;
  Vector3 end = target;
  if (s.age < 15) {
    const float f = SinDeg(6 * s.age);
    end = Vector3(start.x + (target.x - start.x) * f, start.y + (target.y - start.y) * f,
                  start.z + (target.z - start.z) * f);
  }
  const float v = s.heights[4];
  int counter = 0;
  for (int pass = 0; pass < 2; ++pass) {
    const float rho = s.heightMax * (pass == 0 ? 1.0f : 2.0f);
    Vector3 offsets[11];
    for (int i = 0; i <= 10; ++i) {
      const int psi = 36 * i;
      offsets[i] =
          Vector3(CosDeg(psi) * rho * CosDeg(delta), SinDeg(psi) * rho, CosDeg(psi) * rho * SinDeg(delta));
    }
    int red = pass == 0 ? 255 : 0, green = pass == 0 ? 255 : 0, blue = pass == 0 ? 0 : 255, blend = 0;
    int alpha = pass == 0 ? s.alpha : s.alpha * 2;
    if (v == 2.0f) {
      red = pass == 0 ? 0 : 255, green = pass == 0 ? 100 : 50, blue = pass == 0 ? 150 : 0;
    } else if (v == 3.0f) {
      red = 255, green = 89, blue = 182;
    } else if (v == 4.0f) {
      red = green = blue = 50, blend = 1, alpha = s.alpha / 2;
    }
    DrawTube(&counter, start, end, offsets, 11, alpha, view, blend, red, green, blue, 0);
  }
}

// ---- Kind 66: pillar of light ----

bool CEffectPrim::ProcessKind66() {
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active <= 0) continue;
    ++s.age;
    if (s.startAngle >= 360) s.startAngle = static_cast<std::int16_t>(s.startAngle % 360);
    const int colour = static_cast<std::int8_t>(s.pointFlags[0]);
    if (colour == 13) {
      if (s.age < 41) ++s.alpha;
    } else if (colour == 11 || colour == 12 || colour > 13) {
      if (s.age < 41) ++s.alpha;
      if (s.age > 140) --s.alpha;
    }
    if (s.alpha < 0) s.alpha = 0;
    if (k == 1 || k == 3) s.heightMax = s.heights[0] + 0.5f * SinDeg((s.age % 720) / 2);
  }
  return true;
}

void CEffectPrim::RenderKind66(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const float r = s.heightMax;
    Vector3 offsets[6];
    for (int k = 0; k <= 5; ++k) {
      int theta = s.startAngle + 72 * k;
      if (theta >= 360) theta -= 360;
      offsets[k] = Vector3(CosDeg(theta) * r, 0.0f, SinDeg(theta) * r);
    }
    const bool blue = s.pointFlags[0] == 13;
    DrawTube(&counter, s.corners[1], s.corners[3], offsets, 6, s.alpha, view, 0, blue ? 80 : 230,
             blue ? 80 : 255, blue ? 255 : 230, 0);
  }
}

// ---- Kind 69: straight beam ----

bool CEffectPrim::ProcessKind69() {
  for (PrimSlot& s : m_slots) {
    if (s.active <= 0) continue;
    ++s.age;
    if (s.age > 0) {
      const float v = s.heights[4];
      if (v == 5.0f) {
        if (s.age < 21)
          s.alpha = static_cast<std::int16_t>(s.alpha + 8);
        else
          TubeFadeOut(s.alpha, 2);
      } else if (s.age <= 5) {
        s.alpha = static_cast<std::int16_t>(s.alpha + (v == 2.0f ? 2 : 8));
      } else {
        TubeFadeOut(s.alpha, v == 2.0f ? 1 : 4);
      }
    }
    s.corners[1].x = s.corners[0].x + CosDeg(s.startAngle) * s.radius;
    s.corners[1].z = s.corners[0].z + SinDeg(s.startAngle) * s.radius;
  }
  return true;
}

void CEffectPrim::RenderKind69(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0) continue;
    const float v = s.heights[4];
    const int delta = ((s.startAngle + 90) % 360 + 360) % 360;
    for (int pass = 0; pass < 2; ++pass) {
      const float rho = pass == 0 ? s.heightMax : (v == 3.0f ? 2.0f * s.heightMax : s.heightMax + 0.25f);
      Vector3 offsets[6];
      for (int i = 0; i <= 5; ++i) {
        const int psi = 72 * i;
        offsets[i] = Vector3(CosDeg(delta) * CosDeg(psi) * rho, SinDeg(psi) * rho - s.heights[0],
                             SinDeg(delta) * CosDeg(psi) * rho);
      }
      int red = 255, green = 255, blue = pass == 0 ? 55 : 200, depth = 0;
      if (v == 2.0f) {
        blue = 255;
      } else if (v == 3.0f) {
        green = 89, blue = 182;
      } else if (v == 4.0f) {
        red = green = 55, blue = 255, depth = 1;
      } else if (v == 5.0f) {
        red = green = blue = 55, depth = 1;
      }
      DrawTube(&counter, s.corners[0], s.corners[1], offsets, 6, s.alpha, view, pass == 0 ? 1 : 0, red, green,
               blue, depth);
    }
  }
}

// ---- Kind 70: bouncing trail ----

bool CEffectPrim::ProcessKind70() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.age > 35) TubeFadeOut(s.alpha, 5);
    s.heights[0] += 8.0f;
    if (s.heights[0] > 180.0f) {
      s.pointFlags[0] = static_cast<std::uint8_t>(s.pointFlags[0] + 1);
      s.heights[0] -= 180.0f;
    }
    for (int j = 20; j >= 1; --j) {
      s.heights[j] = s.heights[j - 1];
      s.pointFlags[j] = s.pointFlags[j - 1];
    }
  }
  return true;
}

void CEffectPrim::RenderKind70(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha <= 0 || s.age <= 0) continue;
    const float r = s.radius, w = s.heightMax;
    const int tau = s.tilt;
    Vector3 points[21];
    for (int j = 0; j <= 20; ++j) {
      const int hop = s.pointFlags[j];
      const float phi = s.heights[j];
      float distance = 0.0f, scale = 1.0f;
      for (int k = 0; k < hop; ++k, scale *= 0.7f) distance += 2.0f * r * scale;
      if (phi > 0.0f) distance += (phi / 90.0f) * r * scale;
      const int wholePhi = phi > -1e6f && phi < 1e6f ? static_cast<int>(phi) : 0;
      const float y = -1.5f * r * SinDeg(wholePhi) * scale;
      points[j] = TubeAdd(s.corners[0], Vector3(CosDeg(tau) * distance, y, SinDeg(tau) * distance));
    }
    for (int j = 0; j < 20; ++j) {
      const int alpha = s.alpha - 5 * j;
      if (alpha <= 0) break;
      std::int16_t heading = 0;
      VectorToDegrees(points[j].x - points[j + 1].x, points[j].z - points[j + 1].z, heading);
      const int side = heading + 90;
      Vector3 offsets[4];
      for (int i = 0; i <= 3; ++i) {
        const int psi = 120 * i;
        offsets[i] = Vector3(CosDeg(side) * CosDeg(psi) * w, SinDeg(psi) * w, SinDeg(side) * CosDeg(psi) * w);
      }
      const int fade = 7 * j;
      int red = 255, green = 200, blue = 10 + fade;
      if (s.param == 2) {
        green = blue = 60 + fade;
      } else if (s.param == 8) {
        red = green = 10 + fade;
        blue = 255;
      }
      DrawTube(&counter, points[j], points[j + 1], offsets, 4, alpha, view, 0, red, green, blue, 0);
    }
  }
}
