// Effects made of sprite primitives of the effect-sprite folder: the poison hit, the trap removal
// sparks, the circling lights and flames with their shadows, the thunder storm sprite, the torch and the
// rising motes.
#include <algorithm>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"

namespace {

#define VEL_SPRAY_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"  // "이팩트\"

// Loads the sprite and its actions and lets every part start from the state just set.
void VelSpraySprite(CEffectPrim* p, const char* spr, const char* act) {
  p->LoadSprRes(spr);
  p->LoadActRes(act);
  p->CopyStateToParts();
}

// The point of a circle of 15 units around the effect at the whole-degree angle t and height h.
Vector3 VelSprayCirclePoint(int t, float h) {
  return Vector3(15.0f * SinDeg(t), h, -15.0f * CosDeg(t));
}

// A kind 5 light or flame on the circle.
CEffectPrim* VelSprayCircler(CVelEffect* e, int duration, const Vector3& at) {
  CEffectPrim* p = e->SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_duration = duration;
  p->m_anchorOffset = at;
  return p;
}

}  // namespace

void CVelEffect::ProcessEffect53() {
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_size = 1.5f;
  p->m_frameDelay = 2;
  p->m_flags |= 0x200;
  p->m_loop = 0;
  VelSpraySprite(p, VEL_SPRAY_FOLDER "PoisonHit.spr", VEL_SPRAY_FOLDER "PoisonHit.act");
}

void CVelEffect::ProcessEffect100() {
  if (m_frame == 0) PlayWaveAtEffect("effect\\hunter_removetrap.wav");
  if (m_frame != 0 && m_frame != 7) return;
  for (int i = 0; i < 12; ++i) {
    CEffectPrim* p = SpawnPrimitive(7, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = 50;
    p->m_radiusSpeed = 0.2f;
    static_cast<void>(std::rand());  // drawn but not used
    p->m_riseSpeed = -2.0f;
    p->m_riseAccel = static_cast<float>(std::rand() % 10) / 1000.0f + 0.08f;
    p->m_angle = static_cast<float>(std::rand() % 360);
    p->m_size = 0.8f;
    p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
    p->m_fadeOutFrame = 35;
    VelSpraySprite(p, VEL_SPRAY_FOLDER "particle1.spr", VEL_SPRAY_FOLDER "particle1.act");
  }
}

void CVelEffect::ProcessEffect33() {
  MoveToOwner();
  if (m_frame % 3 != 0) return;
  const int t = static_cast<int>(static_cast<float>(m_frame) / 1.3f * -5.0f);
  if (CEffectPrim* p = VelSprayCircler(this, 25, VelSprayCirclePoint(t, -10.0f))) {
    p->m_size = 3.0f;
    p->m_sizeSpeed = -0.1f;
    p->m_alpha = 250.0f;
    p->m_alphaSpeed = -3.0f;
    p->m_fadeOutFrame = p->m_duration - 6;
    VelSpraySprite(p, VEL_SPRAY_FOLDER "particle2.spr", VEL_SPRAY_FOLDER "particle2.act");
  }
  if (CEffectPrim* p = VelSprayCircler(this, 25, VelSprayCirclePoint(t, 0.0f))) {
    p->m_frameDelay = 2;
    p->m_size = 1.5f;
    p->m_sizeSpeed = -0.06f;
    p->m_alpha = 150.0f;
    p->m_alphaSpeed = -2.5f;
    p->m_fadeOutFrame = p->m_duration - 6;
    VelSpraySprite(p, "Shadow.spr", "Shadow.act");
  }
}

void CVelEffect::ProcessEffect601(bool shadow) {
  MoveToOwner();
  if (m_frame % 2 != 0) return;
  const int t = m_frame * -5;
  if (CEffectPrim* p = VelSprayCircler(this, 20, VelSprayCirclePoint(t, -20.0f))) {
    p->m_acceleration = Vector3(0.0f, 0.1f, 0.0f);
    p->m_frameDelay = 3;
    p->m_size = 2.5f;
    p->m_sizeSpeed = -0.1f;
    p->m_alpha = shadow ? 150.0f : 50.0f;
    p->m_alphaSpeed = -3.0f;
    VelSpraySprite(p, VEL_SPRAY_FOLDER "Sight.spr", VEL_SPRAY_FOLDER "Sight.act");
  }
  if (!shadow) return;
  if (CEffectPrim* p = VelSprayCircler(this, 20, VelSprayCirclePoint(t, 0.0f))) {
    p->m_frameDelay = 2;
    p->m_size = 1.5f;
    p->m_sizeSpeed = -0.06f;
    p->m_alpha = 120.0f;
    p->m_alphaSpeed = -1.0f;
    VelSpraySprite(p, "Shadow.spr", "Shadow.act");
  }
}

void CVelEffect::ProcessEffect622() {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_ThunderStorm.wav");
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_blend += 512;
  p->m_flags |= 0x200;
  p->m_anchorOffset = Vector3(0.0f, -4.5f, 0.0f);
  p->m_frameDelay = 2;
  p->m_size = 2.5f;
  // "이팩트\썬더스톰"
  VelSpraySprite(p, VEL_SPRAY_FOLDER "\xBD\xE6\xB4\xF5\xBD\xBA\xC5\xE8.spr",
                 VEL_SPRAY_FOLDER "\xBD\xE6\xB4\xF5\xBD\xBA\xC5\xE8.act");
}

void CVelEffect::ProcessEffect47() {
  MoveToOwner();
  if (m_frame != 0) return;
  // The size and interval come from message 46: never 0 or less, never an interval below 1, and an
  // interval too large for a whole number is held at a million updates.
  if (!(m_param1 > 0.0f)) m_param1 = 1.0f;
  if (!(m_param2 >= 1.0f)) m_param2 = 1.0f;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_flags |= 0x200;
  p->m_duration = m_duration;
  p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
  p->m_size = m_param1;
  p->m_frameDelay = static_cast<int>(std::min(m_param2, 1.0e6f));
  VelSpraySprite(p, VEL_SPRAY_FOLDER "torch_01.spr", VEL_SPRAY_FOLDER "torch_01.act");
}

void CVelEffect::ProcessEffect171() {
  if (m_frame % 5 != 0) return;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 10;
  static_cast<void>(std::rand());  // a turn that the tilt below replaces
  p->m_partMatrix.MakeRotationX(DegToRad(90));
  p->m_speed = static_cast<float>(std::rand() % 20 + 20) / 80.0f;
  p->m_speedAccel = p->m_speed / static_cast<float>(p->m_duration) * -0.5f;
  p->m_size = 0.8f;
  p->m_spinSpeed = 3.0f;
  p->m_alpha = 70.0f;
  p->m_alphaSpeed = p->m_alphaMax / 10.0f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 5;
  VelSpraySprite(p, VEL_SPRAY_FOLDER "particle3.spr", VEL_SPRAY_FOLDER "particle3.act");
}
