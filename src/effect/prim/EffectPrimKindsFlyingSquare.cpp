// Flying squares with trails (kinds 119, 120, 122, 125 and 126): a flat spinning square, an upright
// rolling square or an invisible emitter sent across the ground from the spawn point, slot 0 the head
// and slots 1 to 3 a trail of older, dimmer copies; some fly straight at a point, some steer round a
// target actor, and the emitter leaves further effects behind it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

int FlyingWrap(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

std::int16_t FlyingHeading(float x, float z) {
  std::int16_t angle = 0;
  VectorToDegrees(x, z, angle);
  return angle;
}

// Whether a heading lies within 3 degrees of another, round the circle.
bool FlyingLinedUp(int heading, int target) {
  const int diff = FlyingWrap(heading - target + 180) - 180;
  return diff >= -3 && diff <= 3;
}

void FlyingTurn(PrimSlot& s, int amount) {
  s.startAngle =
      static_cast<std::int16_t>(FlyingWrap(s.startAngle + (s.pointFlags[2] == 1 ? amount : -amount)));
}

void FlyingMove(PrimSlot& s) {
  s.corners[0].x += CosDeg(s.startAngle) * s.heights[1];
  s.corners[0].z += SinDeg(s.startAngle) * s.heights[1];
}

}  // namespace

void CEffectPrim::StepSquareTrail() {
  if (m_slots[0].age % 3 != 0) return;
  for (int k = 3; k >= 1; --k) {
    m_slots[k].corners[0] = m_slots[k - 1].corners[0];
    m_slots[k].alpha =
        static_cast<std::int16_t>(static_cast<int>(static_cast<float>(m_slots[k - 1].alpha) * 0.8f));
    m_slots[k].tilt = m_slots[k - 1].tilt;
  }
}

void CEffectPrim::FlyStraight(int fadeInStep, int fadeInCap, int fadeOutStep) {
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return;
  if (++s.age <= 0) return;
  s.tilt = static_cast<std::int16_t>(FlyingWrap(s.tilt + 30));
  if (s.age == 1) s.startAngle = FlyingHeading(m_offset.x - m_pos.x, m_offset.z - m_pos.z);
  if (s.age >= 2 && s.age <= 10) {
    s.alpha = static_cast<std::int16_t>(std::min(s.alpha + fadeInStep, fadeInCap));
    s.heights[1] *= 1.02f;
  } else if (s.age >= 11) {
    s.alpha = static_cast<std::int16_t>(s.alpha - fadeOutStep);
    s.heights[1] *= 1.04f;
    if (s.alpha < 0) {
      s.alpha = 0;
      s.active = 0;
    }
  }
  FlyingMove(s);
  StepSquareTrail();
}

bool CEffectPrim::ProcessKind119() {
  FlyStraight(25, 250, 5);
  return true;
}

bool CEffectPrim::ProcessKind126() {
  FlyStraight(6, 60, 3);
  return true;
}

void CEffectPrim::SteerSquare(bool returns) {
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return;
  if (++s.age <= 0) return;
  Vector3 actor;
  const bool found = FindTargetActor(m_offset.y, actor);
  if (!found) {
    if (!returns)
      s.pointFlags[1] = 10;
    else if (s.pointFlags[1] < 10)
      s.pointFlags[1] = 20;
    if (s.age == 1) return;
  }
  s.tilt = static_cast<std::int16_t>(FlyingWrap(s.tilt + 30));
  if (s.age == 1) {
    const int aside = returns ? 90 : 25 + std::rand() % 21;
    const int heading = FlyingHeading(actor.x - m_pos.x, actor.z - m_pos.z);
    s.startAngle = static_cast<std::int16_t>(FlyingWrap(heading + (s.pointFlags[2] == 0 ? aside : -aside)));
  } else if (s.age <= 20) {
    if (returns)
      s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 15, 250));
    else
      s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 8, 120));
  } else if (!returns) {
    s.pointFlags[1] = 10;
  } else if (s.age > 140 || (s.age > 90 && s.pointFlags[4] == 1)) {
    s.pointFlags[1] = 10;
  }
  if (s.age > 5) {
    switch (s.pointFlags[1]) {
      case 0: {
        const int toward = FlyingHeading(actor.x - s.corners[0].x, actor.z - s.corners[0].z);
        if (FlyingLinedUp(s.startAngle, toward)) {
          if (!returns) s.pointFlags[1] = 10;
        } else {
          FlyingTurn(s, 5);
        }
        break;
      }
      case 10:
        for (PrimSlot& slot : m_slots) {
          slot.alpha = static_cast<std::int16_t>(slot.alpha - 5);
          if (slot.alpha < 0) {
            slot.alpha = 0;
            slot.active = 0;
          }
        }
        FlyingTurn(s, 1);
        break;
      case 20: {
        const int back = FlyingHeading(m_pos.x - s.corners[0].x, m_pos.z - s.corners[0].z);
        if (!FlyingLinedUp(s.startAngle, back)) FlyingTurn(s, 5);
        if (s.age > 50) s.pointFlags[1] = 10;
        break;
      }
      default:
        break;
    }
  }
  FlyingMove(s);
  StepSquareTrail();
}

bool CEffectPrim::ProcessKind122() {
  SteerSquare(true);
  return true;
}

bool CEffectPrim::ProcessKind125() {
  SteerSquare(false);
  return true;
}

bool CEffectPrim::ProcessKind120() {
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    if (++s.age <= 0) continue;
    if (s.age == 1) s.startAngle = FlyingHeading(m_offset.x - m_pos.x, m_offset.z - m_pos.z);
    FlyingMove(s);
  }
  return true;
}

void CEffectPrim::RenderKind119(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    int red, green, blue, blend;
    switch (s.pointFlags[3]) {
      case 0:
        red = 80, green = 80, blue = 255, blend = 0;
        break;
      case 1:
        red = 80, green = 255, blue = 80, blend = 0;
        break;
      case 2:
        red = green = blue = 255, blend = 1;
        break;
      case 3:
        red = green = blue = 70, blend = 1;
        break;
      default:
        continue;
    }
    Vector3 c[4];
    for (int k = 1; k <= 4; ++k) {
      const int a = FlyingWrap(s.tilt + 90 * k);
      c[k - 1] = Vector3(s.corners[0].x + CosDeg(a) * s.radius, s.corners[0].y,
                         s.corners[0].z + SinDeg(a) * s.radius);
    }
    DrawPlainQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, blend, true, red, green, blue, 0);
  }
}

void CEffectPrim::RenderKind126(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1 || s.alpha < 1) continue;
    Vector3 c[4];
    for (int k = 1; k <= 4; ++k) {
      const int a = FlyingWrap(s.tilt + 90 * k);
      c[k - 1] = Vector3(s.corners[0].x + CosDeg(a) * s.radius * CosDeg(s.startAngle),
                         s.corners[0].y + SinDeg(a) * s.radius,
                         s.corners[0].z + CosDeg(a) * s.radius * SinDeg(s.startAngle));
    }
    DrawPlainQuad(&counter, s.alpha, c[0], c[1], c[2], c[3], view, 0, true, 80, 255, 80, 0);
  }
}

void CEffectPrim::RenderKind120(const Matrix3x4&) {
  PrimSlot& s = m_slots[0];
  if (s.active != 1) return;
  const int mode = static_cast<std::int8_t>(s.pointFlags[0]);
  int effectId = 0;
  if ((mode == 0 || mode == 99) && s.age % 8 == 0) effectId = mode == 0 ? 552 : 1205;
  if (mode == 1) effectId = 556;
  if (effectId == 0) return;
  CWorld* world = GameModeLink().GetWorld();
  auto* player = dynamic_cast<CAbleToMakeEffect*>(world ? world->player : nullptr);
  if (!player) return;
  ISkillEffect* effect = player->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
  if (!effect || !effect->Object()) return;
  Vector3 values(static_cast<float>(s.age), s.age % 16 == 0 ? 0.0f : 1.0f, 0.0f);
  const auto centre = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&s.corners[0]));
  const auto second = mode == 1 ? 0 : static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&values));
  effect->Object()->SendMsg(this, 14, centre, second, 0, 0);
}
