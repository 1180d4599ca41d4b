// Camera-facing squares (kinds 33, 42, 45, 47, 49, 53, 58, 59, 87, 97, 116, 123 and 127): up to four
// textured squares, one per slot, each turned to face the camera at its own world position (the slot's
// centre), that glow, wander, rise, fly along a heading or an arc, some trailed by fading copies.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// The effect the player's own actor launches behind a kind-97 square.
constexpr int kFacingTrailEffect = 416;
// The game mode's camera-shake message.
constexpr int kFacingShakeMsg = 122;

// The colour, blend and corner order of a colour code.
struct FacingLook {
  int red, green, blue;
  int blendChoice;  // 0 additive, 1 alpha-blended
  bool bFirst;      // B, A, D, C (the texture mirrored)
  bool drawn;
};

FacingLook FacingLookFor(int code, int subCode) {
  switch (code) {
    case 0:
      return {255, 255, 255, 1, false, true};
    case 1:
      return {150, 150, 250, 0, false, true};
    case 2:
      return {130, 130, 250, 0, true, true};
    case 3:
      return {200, 200, 100, 0, true, true};
    case 4:
      return {255, 255, 255, 1, true, true};
    case 7:
    case 23:
    case 18:
    case 25:
      return {255, 255, 255, 0, true, true};
    case 8:
      return {135, 255, 135, 1, true, true};
    case 9:
      switch (subCode) {
        case 1:
          return {255, 135, 135, 1, true, true};
        case 2:
          return {255, 205, 135, 1, true, true};
        case 3:
          return {255, 255, 135, 1, true, true};
        case 4:
          return {255, 255, 255, 1, true, true};
        case 5:
          return {135, 135, 255, 1, true, true};
        case 6:
          return {255, 255, 255, 0, true, true};
        default:
          return {0, 0, 0, 0, true, false};
      }
    case 10:
      return {250, 250, 150, 0, true, true};
    case 11:
      return {220, 250, 220, 0, true, true};
    case 12:
      return {252, 171, 143, 1, true, true};
    case 13:
      return {250, 100, 100, 0, true, true};
    case 14:
      return {94, 0, 0, 1, true, true};
    case 15:
      return {255, 200, 255, 1, false, true};
    case 16:
      return {0, 0, 0, 1, true, true};
    case 17:
      return {255, 180, 180, 1, true, true};
    default:
      return {0, 0, 0, 0, false, false};
  }
}

// A whole-degree angle wrapped once into 0..359.
void FacingWrap(std::int16_t& angle, int step) {
  int a = angle + step;
  if (a >= 360) a -= 360;
  if (a < 0) a += 360;
  angle = static_cast<std::int16_t>(a);
}
void FacingWrapFloat(float& angle, float step) {
  angle += step;
  if (angle >= 360.0f) angle -= 360.0f;
  if (angle < 0.0f) angle += 360.0f;
}

void FacingFadeOut(std::int16_t& alpha, int step) {
  alpha = static_cast<std::int16_t>(std::max(alpha - step, 0));
}

// The heading from one point toward another over the ground, whole degrees 0..359.
std::int16_t FacingHeading(const Vector3& from, float toX, float toZ) {
  std::int16_t angle = 0;
  VectorToDegrees(toX - from.x, toZ - from.z, angle);
  return angle;
}

// Moves a square's centre by a speed along its heading.
void FacingAdvance(PrimSlot& s, float speed) {
  s.corners[0].x += CosDeg(s.startAngle) * speed;
  s.corners[0].z += SinDeg(s.startAngle) * speed;
}

// Whole degrees of a float for the tables.
int FacingDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

// One wandering angle: a step of a degree toward the target; once reached a new target on the other
// side (0 when the angle is 0).
void FacingWander(float& angleValue, float& targetValue) {
  int angle = FacingDegrees(angleValue), target = FacingDegrees(targetValue);
  bool movedDown = false;
  if (angle > target) {
    --angle;
    movedDown = true;
  } else if (angle < target) {
    ++angle;
  }
  angle = std::clamp(angle, 0, 359);
  if (angle == target) {
    if (angle == 0)
      target = movedDown ? 359 : 0;
    else
      target = movedDown ? 359 - std::rand() % angle : std::rand() % angle;
  }
  angleValue = static_cast<float>(angle);
  targetValue = static_cast<float>(target);
}

}  // namespace

void CEffectPrim::BeginFacingTick() {
  UpdateViewAngles();
  FollowOwnerPosition();
}

void CEffectPrim::CopyFacingSquare(int from, int to, int fade, float grow) {
  const PrimSlot& src = m_slots[from];
  PrimSlot& dst = m_slots[to];
  dst.arc = src.arc;
  dst.radius = src.radius + grow;
  dst.heights[8] = src.heights[8];
  dst.corners[0] = src.corners[0];
  dst.pointFlags[0] = src.pointFlags[0];
  dst.alpha = static_cast<std::int16_t>(std::max(src.alpha - fade, 0));
}

void CEffectPrim::StepFacingTrail(int fadeFirst, int fadeRest) {
  const int age = m_slots[0].age;
  if (age > 3) CopyFacingSquare(2, 3, fadeRest, 0.0f);
  if (age > 2) CopyFacingSquare(1, 2, fadeRest, 0.0f);
  if (age > 1) CopyFacingSquare(0, 1, fadeFirst, 0.0f);
}

void CEffectPrim::RenderKind33(const Matrix3x4& view) {
  const int code = static_cast<std::int8_t>(m_slots[0].pointFlags[2]);
  const FacingLook look = FacingLookFor(code, m_slots[0].pointFlags[3]);
  if (!look.drawn) return;
  int counter = 0;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    if (s.heights[8] < 0.0f || s.heights[8] >= 360.0f || !std::isfinite(s.heights[8])) s.heights[8] = 0.0f;
    const float size = s.radius * (1.0f + 0.05f * SinDeg(static_cast<int>(s.heights[8])));
    Vector3 c[4];
    for (int i = 0; i < 4; ++i) {
      int a = s.arc + 90 * i;
      while (a >= 360) a -= 360;
      c[i] = Vector3(size * CosDeg(a), 0.0f, size * SinDeg(a));
      if (s.heights[9] == 10.0f) c[i].x += 4.0f;
    }
    RotateQuad(c[0], c[1], c[2], c[3], m_viewYaw, m_viewPitch);
    for (Vector3& p : c) {
      p.x += s.corners[0].x;
      p.y += s.corners[0].y - (code == 25 ? 110.0f : 0.0f);
      p.z += s.corners[0].z;
    }
    const int alpha = code == 18 ? s.alpha / 2 : s.alpha;
    const int slot = static_cast<std::int8_t>(s.pointFlags[0]);
    if (look.bFirst)
      AddQuad(&counter, alpha, c[1], c[0], c[3], c[2], view, look.blendChoice, slot, true, look.red,
              look.green, look.blue, 0.0f, 1.0f, 0.0f, 1.0f, 0);
    else
      AddQuad(&counter, alpha, c[0], c[1], c[2], c[3], view, look.blendChoice, slot, true, look.red,
              look.green, look.blue, 0.0f, 1.0f, 0.0f, 1.0f, 0);
  }
}

bool CEffectPrim::ProcessKind33() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const float v = s.heights[7];
    if (v < 99.0f) {
      ++s.age;
      if (s.pointFlags[2] == 23 && s.age % 14 == 0)
        s.pointFlags[0] = s.pointFlags[0] >= 5 ? 0 : s.pointFlags[0] + 1;
      if (s.age < (v == 3.0f ? 170 : 80)) {
        int step = 3;
        if (v == 0.0f) step = s.heights[6] > m_pos.y ? 2 : 0;
        if (v == 2.0f || v == 5.0f) step = 2;
        if (v == 3.0f) step = 1;
        s.alpha = static_cast<std::int16_t>(s.alpha + step);
      }
      if (s.age > s.startAngle) {
        --s.alpha;
        if (s.alpha < 1) {
          s.alpha = 0;
          s.age = (v == 0.0f && s.heights[6] < m_pos.y) ? 300 : 0;
          float dx, dz;
          if (v == 0.0f || v == 2.0f || v == 5.0f || v == 3.0f) {
            dx = static_cast<float>(std::rand() % 300 - 150);
            dz = static_cast<float>(std::rand() % 300 - 150);
          } else {
            dx = static_cast<float>(std::rand() % 200 + 25);
            if (std::rand() % 2 == 0) dx = -dx;
            dz = static_cast<float>(std::rand() % 200 + 25);
            if (std::rand() % 2 == 0) dz = -dz;
          }
          s.corners[0].x = m_pos.x + dx;
          s.corners[0].z = m_pos.z + dz;
          if (v == 3.0f) {
            CWorld* world = GameModeLink().GetWorld();
            const float ground =
                world && world->attr ? world->attr->GetHeight(s.corners[0].x, s.corners[0].z) : 0.0f;
            s.corners[0].y = ground - 20.0f - static_cast<float>(std::rand() % 5);
          }
        }
      }
      FacingWander(s.heights[0], s.heights[1]);
      FacingWander(s.heights[2], s.heights[3]);
      const float sx = SinDeg(FacingDegrees(s.heights[0])), sz = SinDeg(FacingDegrees(s.heights[2]));
      if (v == 3.0f) {
        s.corners[0].x += 0.015f * sx;
        s.corners[0].z += 0.015f * sz;
      } else if (v == 4.0f) {
        s.corners[0].x += 0.2f * std::fabs(sx);
        s.corners[0].z += 0.05f * sz;
      } else {
        const float d = v == 5.0f ? 0.035f : 0.05f;
        s.corners[0].x += d * sx;
        s.corners[0].z += d * sz;
      }
    }
    s.heights[8] += 1.0f;
    if (s.heights[8] >= 360.0f) s.heights[8] -= 360.0f;
  }
  return true;
}

void CEffectPrim::FlyFacingSquareStart(bool toTarget) {
  PrimSlot& s = m_slots[0];
  const bool codeOne = m_slots[0].pointFlags[2] == 1;
  if (codeOne) {
    if (s.age < 11) s.alpha = static_cast<std::int16_t>(s.alpha + 25);
    if (s.alpha > 255) s.alpha = 255;
  }
  if (codeOne || s.age % 3 == 0) StepFacingTrail(150, 25);
  FacingWrap(s.arc, -15);
  if (s.age == 1 && toTarget) s.startAngle = FacingHeading(s.corners[0], m_offset.x, m_offset.z);
}

bool CEffectPrim::ProcessKind42() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age < 1) return true;
  FlyFacingSquareStart(true);
  float& speed = s.heights[1];
  switch (s.pointFlags[1]) {
    case 0:
      s.corners[0].y += s.heights[2];
      if (static_cast<float>(s.age) * speed > s.heightMax) {
        if (m_slots[0].pointFlags[2] == 1) {
          s.pointFlags[1] = 2;
          speed *= 3.0f;
          const int first = std::rand();
          const int turn = std::rand() % 45;
          FacingWrap(s.startAngle, first % 2 ? -turn : turn);
        } else {
          s.pointFlags[1] = 1;
        }
      }
      break;
    case 1: {
      const int home = FacingHeading(s.corners[0], m_pos.x, m_pos.z);
      int diff = std::abs(s.startAngle - home) % 360;
      if (diff > 180) diff = 360 - diff;
      if (diff <= 4) {
        s.pointFlags[1] = 2;
      } else {
        FacingWrap(s.startAngle, 5);
      }
      break;
    }
    default:
      FacingFadeOut(s.alpha, 12);
      s.corners[0].y -= s.heights[2];
      break;
  }
  FacingAdvance(s, speed);
  return true;
}

bool CEffectPrim::ProcessKind45() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age <= 0) continue;
    FacingWrap(s.arc, -5);
    if (s.age == 1) {
      const int heading = FacingHeading(m_pos, m_offset.x, m_offset.z) + std::rand() % 60 - 30;
      s.startAngle = static_cast<std::int16_t>((heading % 360 + 360) % 360);
    }
    if (s.age >= 2 && s.age <= 10) s.alpha = static_cast<std::int16_t>(s.alpha + 15);
    if (s.age >= 11) {
      s.alpha = static_cast<std::int16_t>(s.alpha - 3);
      if (s.alpha < 0) s.active = 0;
    }
    s.corners[0].y += s.heights[2];
    FacingAdvance(s, s.heights[1]);
  }
  return true;
}

bool CEffectPrim::ProcessKind47() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age % 6 == 0) {
    for (int to = 3; to >= 1; --to)
      if (m_slots[to].active > 0) CopyFacingSquare(to - 1, to, 50, 0.5f);
  }
  FacingWrapFloat(s.heights[8], 5.0f);
  FacingWrap(s.startAngle, 1);
  s.corners[0] = Vector3(m_pos.x, m_pos.y - 6.0f + 3.0f * SinDeg(s.startAngle), m_pos.z);
  if (s.pointFlags[2] == 7) FacingWrap(s.arc, 10);
  return true;
}

bool CEffectPrim::ProcessKind49() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 11) {
      s.alpha = static_cast<std::int16_t>(s.alpha + 25);
    } else {
      s.alpha = static_cast<std::int16_t>(s.alpha - 5);
      s.corners[0].y -= 0.2f;
      if (s.alpha < 1) {
        s.alpha = 0;
        s.age = 0;
        s.corners[0].y = m_pos.y - (s.pointFlags[1] != 0 ? 5.0f : 0.0f);
      }
    }
    FacingWrapFloat(s.heights[8], 5.0f);
    if (s.pointFlags[1] == 1) FacingWrap(s.arc, 5);
  }
  return true;
}

bool CEffectPrim::ProcessKind53() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age % 2 == 1) StepFacingTrail(150, 25);
  const int code = m_slots[0].pointFlags[2];
  FacingWrap(s.arc, code == 15 ? 45 : 10);
  if (s.age == 1) s.startAngle = FacingHeading(s.corners[0], m_offset.x, m_offset.z);
  const int length = static_cast<std::int8_t>(s.pointFlags[1]);
  // A flight length of 0 has no flight: the square only fades.
  float f = length != 0 ? static_cast<float>(s.age) / static_cast<float>(length) : 2.0f;
  if (f > 1.05f) {
    FacingFadeOut(s.alpha, 20);
    return true;
  }
  if (f > 1.0f) f = 1.0f;
  s.corners[2].y += s.heights[2];
  const float scale = code == 0 ? 10.0f : (code == 15 ? 1.0f : 30.0f);
  s.corners[0].y = s.corners[2].y - SinDeg(FacingDegrees(f * 180.0f)) * scale;
  FacingAdvance(s, s.heights[1]);
  return true;
}

bool CEffectPrim::ProcessKind58() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  FacingWrapFloat(s.heights[8], 3.0f);
  if (s.age < 21) s.alpha = static_cast<std::int16_t>(s.alpha + 4);
  if (s.age > 100) FacingFadeOut(s.alpha, 1);
  return true;
}

bool CEffectPrim::ProcessKind59() {
  BeginFacingTick();
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = m_slots[k];
    if (s.active != 1) continue;
    ++s.age;
    if (s.age <= 0) continue;
    FacingWrap(s.arc, -5);
    if (s.age == 1) s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    if (s.age >= 2 && s.age <= 10) s.alpha = static_cast<std::int16_t>(s.alpha + 15);
    if (s.age >= 11) {
      if (s.pointFlags[1] == 1) s.pointFlags[0] = (s.age == 35 - 7 * k || s.age == 36 - 7 * k) ? 1 : 0;
      s.alpha = static_cast<std::int16_t>(s.alpha - 3);
      if (s.alpha < 0) s.active = 0;
    }
    s.corners[0].y -= s.heights[2];
    FacingAdvance(s, s.heights[1]);
  }
  return true;
}

bool CEffectPrim::ProcessKind87() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age < 1) return true;
  StepFacingTrail(100, 25);
  if (s.age < 11) s.alpha = static_cast<std::int16_t>(s.alpha + 20);
  const int mode = s.pointFlags[4];
  auto place = [&] {
    s.corners[0] = Vector3(m_pos.x + s.corners[2].x, m_pos.y + s.corners[2].y, m_pos.z + s.corners[2].z);
  };
  if (mode == 4) {
    FacingWrap(s.arc, -15);
    s.corners[2].y += s.heights[1];
    place();
    if (s.corners[2].y >= -60.0f && s.arc >= 250 && s.arc <= 280) {
      s.pointFlags[4] = 0;
      GameModeLink().SendMsg(kFacingShakeMsg, 0, 0, 0, 0);
    }
  } else if (s.age < 33) {
    if (mode == 0 || s.age < 25) {
      FacingWrap(s.arc, -15);
      s.corners[2].y += s.heights[1];
    }
    place();
  } else {
    if (s.age == 33 && mode == 0) GameModeLink().SendMsg(kFacingShakeMsg, 0, 0, 0, 0);
    FacingFadeOut(s.alpha, 5);
  }
  return true;
}

bool CEffectPrim::ProcessKind97() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age < 1) return true;
  FlyFacingSquareStart(true);
  FacingAdvance(s, s.heights[1]);
  if (s.age % 4 == 0) {
    CWorld* world = GameModeLink().GetWorld();
    if (auto* player = dynamic_cast<CAbleToMakeEffect*>(world ? world->player : nullptr)) {
      if (ISkillEffect* effect = player->LaunchEffect(kFacingTrailEffect, 0.0f, 0.0f, 0.0f, 0)) {
        Vector3 centre = s.corners[0];
        effect->SendMsg(14, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&centre)));
      }
    }
  }
  return true;
}

bool CEffectPrim::ProcessKind116() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age <= 0) return true;
  if (s.age % 3 == 0) StepFacingTrail(150, 25);
  FacingWrap(s.arc, -15);
  if (s.age < 6) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 45, 255));
  if (s.age > 14) FacingFadeOut(s.alpha, 10);
  FacingAdvance(s, s.heights[1]);
  return true;
}

bool CEffectPrim::ProcessKind123() {
  BeginFacingTick();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ++s.age;
    if (s.age < 50) s.alpha = static_cast<std::int16_t>(s.alpha + 5);
    if (s.age > s.startAngle) s.alpha = static_cast<std::int16_t>(s.alpha - 5);
    FacingWander(s.heights[0], s.heights[1]);
    FacingWander(s.heights[2], s.heights[3]);
    s.corners[0].x += 0.1f * SinDeg(FacingDegrees(s.heights[0]));
    s.corners[0].z += 0.1f * SinDeg(FacingDegrees(s.heights[2]));
    FacingWrapFloat(s.heights[8], 1.0f);
    FacingWrap(s.arc, 1);
  }
  return true;
}

bool CEffectPrim::ProcessKind127() {
  BeginFacingTick();
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return true;
  ++s.age;
  if (s.age <= 0) return true;
  StepFacingTrail(100, 25);
  if (s.age < 11) s.alpha = static_cast<std::int16_t>(s.alpha + 20);
  const int length = static_cast<std::int8_t>(s.pointFlags[4]);
  if (s.age < length) {
    FacingWrap(s.arc, -15);
    s.corners[2].y += s.heights[1];
    s.corners[0] = Vector3(m_pos.x + s.corners[2].x, m_pos.y + s.corners[2].y, m_pos.z + s.corners[2].z);
  } else {
    FacingFadeOut(s.alpha, 10);
  }
  return true;
}
