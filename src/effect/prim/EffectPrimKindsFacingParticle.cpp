// Camera-facing particles and the orbiting launcher (kinds 150, 151, 155, 157 and 170): small squares
// turned toward the camera that move as particles, one group per work slot: rising sparks (150),
// wandering motes (155 within 45 degrees of a base direction, 170 anywhere), falling drops (157); and a
// point circling above the primitive that starts another effect on a target actor on every drawn frame
// (151).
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
constexpr int kParticleMsgEffectOffset = 14;

// Whole degrees of a float angle (truncated); 0 for a value without one.
int ParticleDegrees(float angle) {
  if (!(angle > -1e6f && angle < 1e6f)) return 0;
  return static_cast<int>(angle);
}

// A slot's tick counter plus one, held at its largest value.
void ParticleAge(PrimSlot& slot) {
  if (slot.age < std::numeric_limits<std::int32_t>::max()) ++slot.age;
}

// A float angle brought into 0 <= value < 360 by adding or subtracting 360 once.
void ParticleWrapOnce(float& angle) {
  if (angle < 0.0f)
    angle += 360.0f;
  else if (angle >= 360.0f)
    angle -= 360.0f;
}

// The spark field's wander step of one (value, target) pair: one degree a tick toward the target,
// within 0..359; a target reached is drawn again on the far side (359 once the value is down to 0).
void FacingParticleWander(float& value, float& target) {
  if (target <= value) {
    value = std::max(value - 1.0f, 0.0f);
    if (value <= target) {
      const int n = std::clamp(ParticleDegrees(value), 0, 359);
      target = n == 0 ? 359.0f : static_cast<float>(359 - std::rand() % n);
    }
  } else {
    value = std::min(value + 1.0f, 359.0f);
    if (target < value) {
      const int n = std::clamp(ParticleDegrees(value), 0, 359);
      target = n == 0 ? 0.0f : static_cast<float>(std::rand() % n);
    }
  }
}

// A mote's angle moving `by` degrees a tick toward its target the shorter way round; true when it
// reached or passed the target.
bool ParticleSteer(float& current, float target, float by) {
  const float d = current - target;
  if ((d >= 0.0f && d < 180.0f) || d < -180.0f) {
    current -= by;
    return current <= target;
  }
  current += by;
  return current >= target;
}

// An alpha or colour value as a whole number within 0..255.
int ParticleByte(float value) {
  if (!(value > 0.0f)) return 0;
  return value >= 255.0f ? 255 : static_cast<int>(value);
}

}  // namespace

void CEffectPrim::FacingSquare(float size, const Vector3& centre, Vector3 (&points)[4]) const {
  for (int i = 0; i < 4; ++i) {
    const int a = 45 + 90 * i;
    points[i] = Vector3(size * CosDeg(a), 0.0f, size * SinDeg(a));
  }
  RotateQuad(points[0], points[1], points[2], points[3], m_viewYaw, m_viewPitch);
  for (Vector3& p : points) p = Vector3(p.x + centre.x, p.y + centre.y, p.z + centre.z);
}

// ---- Kind 150: rising sparks ----

bool CEffectPrim::ProcessKind150() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    for (int pair = 0; pair < 8; ++pair) FacingParticleWander(s.heights[2 * pair], s.heights[2 * pair + 1]);
    const float scale = static_cast<float>(s.tilt) / 10.0f;
    const int yaw = s.arc;
    const float* w = s.heights;
    // Sparks A, B, C and D and the signs of their sway in x and z.
    struct Spark {
      int corner;
      float sx, sz;
    };
    static constexpr Spark kSparks[4] = {
        {2, 1.0f, 1.0f}, {0, -1.0f, -1.0f}, {3, 1.0f, -1.0f}, {1, -1.0f, 1.0f}};
    for (int k = 0; k < 4; ++k) {
      Vector3& p = s.corners[kSparks[k].corner];
      if (p.y < 0.0f) {
        p.x += kSparks[k].sx * 0.01f * SinDeg(ParticleDegrees(w[4 * k]));
        p.z += kSparks[k].sz * 0.01f * SinDeg(ParticleDegrees(w[4 * k + 2]));
        if (p.y < -8.0f * scale) {
          const float x = static_cast<float>(k == 0 && s.pointFlags[12] != 0 ? std::rand() % 25 - 12
                                                                             : std::rand() % 45 - 22) *
                          scale;
          const float y = static_cast<float>(std::rand() % 30) * scale;
          const float z = static_cast<float>(std::rand() % 11 - 5) * scale;
          p = Vector3(x * CosDeg(yaw) - z * SinDeg(yaw), y, z * CosDeg(yaw) + x * SinDeg(yaw));
        }
      }
      p.y -= s.heightMax;
    }
  }
  return true;
}

void CEffectPrim::RenderKind150(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int red = std::min(static_cast<int>(s.pointFlags[10] * 2.57f), 255);
    const int green = std::min(static_cast<int>(s.pointFlags[11] * 2.57f), 255);
    const int blue = std::min(static_cast<int>(s.pointFlags[12] * 2.57f), 255);
    for (int corner : {2, 0, 3, 1}) {
      Vector3 q[4];
      FacingSquare(s.radius, s.corners[corner], q);
      const float y1 = q[0].y;
      if (!(y1 <= 0.0f)) continue;  // below the primitive: not yet risen
      float alpha = 50.0f;
      if (y1 < -4.0f)
        alpha = (y1 + 4.0f) * 15.0f + 50.0f;
      else if (y1 > -0.5f)
        alpha = -100.0f * y1;
      AddQuad(&counter, ParticleByte(alpha), q[0], q[1], q[2], q[3], view, 0, 0, false, red, green, blue,
              0.0f, 1.0f, 0.0f, 1.0f, 0);
    }
  }
}

// ---- Kinds 155 and 170: wandering motes ----

void CEffectPrim::ProcessMotes(bool anywhere) {
  UpdateViewAngles();
  const int riseUntil = anywhere ? 50 : 10;
  const int fadeAfter = anywhere ? 60 : 20;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ParticleAge(s);
    for (int m = 0; m < 2; ++m) {
      float* h = s.heights + 5 * m;  // base, yaw target, yaw, pitch target, pitch
      if (ParticleSteer(h[2], h[1], 2.0f)) {
        const int base = ParticleDegrees(h[0]);
        h[1] = static_cast<float>(anywhere ? base + std::rand() % 360 : base - 45 + std::rand() % 91);
      }
      if (ParticleSteer(h[4], h[3], 1.0f)) h[3] = static_cast<float>(175 + std::rand() % 11);
    }
    for (int i = 0; i < 10; ++i) ParticleWrapOnce(s.heights[i]);
    for (int i : {12, 13}) {
      float& alpha = s.heights[i];
      if (s.age < riseUntil) alpha = std::min(alpha + 25.0f, 255.0f);
      if (s.age > fadeAfter) {
        alpha -= 3.0f;
        if (alpha < 0.0f) {
          alpha = 0.0f;
          s.active = 0;
        }
      }
    }
    const float l = s.heightMax;
    const int yaw1 = ParticleDegrees(s.heights[2]), pitch1 = ParticleDegrees(s.heights[4]);
    const int yaw2 = ParticleDegrees(s.heights[7]), pitch2 = ParticleDegrees(s.heights[9]);
    s.corners[2].x += l * CosDeg(yaw1);
    s.corners[2].z += l * SinDeg(yaw1);
    s.corners[2].y -= l * SinDeg(pitch1);
    s.corners[0].x += l * CosDeg(yaw2);
    s.corners[0].z += l * SinDeg(yaw2);
    s.corners[0].y += l * SinDeg(pitch2);
  }
}

bool CEffectPrim::ProcessKind155() {
  ProcessMotes(false);
  return true;
}

bool CEffectPrim::ProcessKind170() {
  ProcessMotes(true);
  return true;
}

void CEffectPrim::RenderKind155(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int mode = s.pointFlags[0];
    const Vector3* centres[2] = {&s.corners[2], &s.corners[0]};
    for (int m = 0; m < 2; ++m) {
      if (mode == 3 && m == 1) break;  // mode 3 draws mote 1 only
      const int alpha = ParticleByte(s.heights[12 + m]);
      Vector3 q[4];
      FacingSquare(s.radius, *centres[m], q);
      if (mode == 2 || mode == 3) {
        AddQuad(&counter, alpha, q[1], q[0], q[3], q[2], view, 0, 0, false, 255, 255, 255, 0.0f, 1.0f, 0.0f,
                1.0f, 1);
        continue;
      }
      AddQuad(&counter, alpha / 3, q[0], q[1], q[2], q[3], view, 1, 0, false, 255, 255, 255, 0.0f, 1.0f, 0.0f,
              1.0f, 1);
      if (mode == 1)
        AddQuad(&counter, alpha, q[0], q[1], q[2], q[3], view, 0, 0, false, 255, 50, 50, 0.0f, 1.0f, 0.0f,
                1.0f, 1);
      else
        AddQuad(&counter, alpha, q[0], q[1], q[2], q[3], view, 0, 0, false, 50, 50, 255, 0.0f, 1.0f, 0.0f,
                1.0f, 1);
    }
  }
}

// ---- Kind 157: falling drops ----

bool CEffectPrim::ProcessKind157() {
  UpdateViewAngles();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ParticleAge(s);
    if (s.age < 10) s.alpha = static_cast<std::int16_t>(std::min(s.alpha + 25, 32767));
    if (s.alpha > 254) s.alpha = 255;
    Vector3& drop = s.corners[0];
    if (drop.y < 0.0f)
      drop.y += s.heightMax;
    else
      s.alpha = static_cast<std::int16_t>(s.alpha - 15);
    drop.x = s.heights[0] * CosDeg(s.arc);
    drop.z = s.heights[0] * SinDeg(s.arc);
    if (s.alpha < 0) {
      s.alpha = 0;
      s.active = 0;
    }
    if (s.arc > 359) s.arc = static_cast<std::int16_t>(s.arc - 360);
  }
  return true;
}

void CEffectPrim::RenderKind157(const Matrix3x4& view) {
  int counter = 0;
  for (const PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    const int alpha = std::max<int>(s.alpha, 0);
    static constexpr int kColours[3][3] = {{255, 255, 255}, {255, 160, 160}, {255, 90, 90}};
    const int mode = s.pointFlags[0];
    Vector3 q[4];
    if (mode <= 2) {
      FacingSquare(s.radius, s.corners[0], q);
      AddQuad(&counter, alpha, q[0], q[1], q[2], q[3], view, 0, 0, false, kColours[mode][0],
              kColours[mode][1], kColours[mode][2], 0.0f, 1.0f, 0.0f, 1.0f, 1);
    }
    FacingSquare(s.radius * 1.1f, s.corners[0], q);
    AddQuad(&counter, alpha, q[0], q[1], q[2], q[3], view, 0, 0, false, 255, 1, 1, 0.0f, 1.0f, 0.0f, 1.0f, 1);
  }
}

// ---- Kind 151: the orbiting launcher ----

bool CEffectPrim::ProcessKind151() {
  UpdateViewAngles();
  if (m_owner) m_pos = m_owner->PrimOwnerPosition();
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    ParticleAge(s);
    if (s.age <= 0) continue;  // a delayed slot
    float& strength = s.heights[13];
    // The switch is a signed byte: 0 or below fades late.
    const int fadeAfter = static_cast<std::int8_t>(s.pointFlags[0]) >= 1 ? 90 : 270;
    if (s.age < 11)
      strength += 20.0f;
    else if (s.age > fadeAfter)
      strength = std::max(strength - 5.0f, 0.0f);
    const float r = s.corners[1].x + 0.05f;
    s.corners[1].x = r;
    int k = s.age % 60;
    if (s.pointFlags[0] == 1) k = 60 - k;
    const float whole = r > -1e6f && r < 1e6f ? static_cast<float>(static_cast<int>(r)) : 0.0f;
    s.corners[2] = Vector3(SinDeg(6 * k) * whole, -25.0f, CosDeg(6 * k) * whole);
  }
  return true;
}

void CEffectPrim::RenderKind151(const Matrix3x4&) {
  CWorld* world = GameModeLink().GetWorld();
  if (!world) return;
  for (PrimSlot& s : m_slots) {
    if (s.active != 1) continue;
    Vector3 q[4];
    FacingSquare(s.radius, s.corners[2], q);
    if (!(q[0].y <= 0.0f) || s.age >= 300 || ParticleDegrees(s.heights[13]) <= 0) continue;
    // The target: the player for the player's own account id, else the actor of that id.
    const float id = s.heights[10];
    CGameObject* target = nullptr;
    if (id == static_cast<float>(g_clientState.m_accountId))
      target = world->player;
    else if (id >= 0.0f && id < 4294967296.0f)
      target = world->GetActor(static_cast<std::uint32_t>(id));
    auto* launcher = dynamic_cast<CAbleToMakeEffect*>(target);
    if (!launcher) continue;
    ISkillEffect* effect = launcher->LaunchEffect(s.pointFlags[0] == 0 ? 850 : 932, 0.0f, 0.0f, 0.0f, 0);
    if (!effect || !effect->Object()) continue;
    // Message 14 hands the effect the circling point (relative to the primitive) as its offset.
    effect->Object()->SendMsg(this, kParticleMsgEffectOffset,
                              reinterpret_cast<std::intptr_t>(&s.corners[2].x), 0, 0, 0);
  }
}
