// Effects built in the world from growing flat rings (kind 12), textured cylinders and columns (kind
// 13), a spinning globe (kind 14) and small sprite sparks around them: the yellow rings with sparks, the
// blue spinning columns and portal rings, the shrinking columns, the sonic blow slash, the teleport
// column, the orbiting sparks and the water splash. They stay where they were launched.
#include <algorithm>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

#define VEL_CYL_SPRITE "\xC0\xCC\xC6\xD1\xC6\xAE\\particle1"  // "이팩트\particle1"

void VelCylTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

float VelCylRandom(int span, int base, float divisor) {
  return static_cast<float>(std::rand() % span + base) / divisor;
}

// The whole-degree angle the owner faces away from: 180 - its facing, within 0 to 359.
int VelCylOwnerAngle(const CVelEffect* e) {
  int a = 180 - static_cast<int>(e->m_owner->m_angle);
  if (a < 0) a += 360;
  return a;
}

// The orientation the moving kinds rebuild every update: about x by the pitch, then about the vertical
// axis by the yaw.
void VelCylOrient(CEffectPrim* p) {
  p->m_partMatrix.MakeRotationX(DegToRad(static_cast<int>(p->m_pitch)));
  p->m_partMatrix.RotateY(DegToRad(static_cast<int>(p->m_angle)));
}

// A sprite of the effect-sprite folder with all parts starting from the state just set.
void VelCylSprite(CEffectPrim* p) {
  p->LoadSprRes(VEL_CYL_SPRITE ".spr");
  p->LoadActRes(VEL_CYL_SPRITE ".act");
  p->CopyStateToParts();
}

// A kind 12 ring laid flat.
CEffectPrim* VelCylFlatRing(CVelEffect* e, int duration) {
  CEffectPrim* p = e->SpawnPrimitive(12, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_duration = duration;
  p->m_pitch = 90.0f;
  VelCylOrient(p);
  return p;
}

// The blue ground ring of the portal effects.
void VelCylBlueGroundRing(CVelEffect* e) {
  CEffectPrim* p = VelCylFlatRing(e, 30);
  if (!p) return;
  p->m_anchorOffset = Vector3(0.0f, -1.0f, 0.0f);
  p->m_radiusMax = 8.0f;
  p->m_radiusSpeed = 1.0f;
  p->m_radiusAccel = p->m_radiusSpeed / static_cast<float>(p->m_duration) * -0.5f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
  p->CopyStateToParts();
  VelCylTexture(p, "effect\\ring_blue.tga");
}

// A spark of id 81 starting at a point d units out along its heading, 10 units up.
void VelCylSparkPoint(CEffectPrim* p, int yaw, int pitch) {
  p->m_angle = static_cast<float>(yaw);
  p->m_pitch = static_cast<float>(pitch);
  p->m_partMatrix.MakeRotationY(DegToRad(yaw));
  p->m_partMatrix.RotateX(DegToRad(pitch));
  const float d = static_cast<float>(std::rand() % 4 + 4);
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, d));
  p->m_anchorOffset.y -= 10.0f;
}

void VelCylYellowSparks(CVelEffect* e, int a) {
  for (int i = 0; i < 4; ++i) {
    CEffectPrim* p = e->SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    const int yaw = a - 40 + std::rand() % 80;
    VelCylSparkPoint(p, yaw, std::rand() % 100 - 50);
    p->m_speed = VelCylRandom(90, 60, 100.0f);
    p->m_duration = std::rand() % 24 + 6;
    p->m_speedAccel = p->m_speed / static_cast<float>(p->m_duration) * -0.5f;
    p->m_size = VelCylRandom(100, 60, 100.0f);
    p->m_sizeSpeed = -p->m_size / static_cast<float>(p->m_duration);
    p->m_fadeOutFrame = 0;
    p->m_partCount = 3;
    VelCylSprite(p);
  }
  for (int i = 0; i < 4; ++i) {
    CEffectPrim* p = e->SpawnPrimitive(6, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    const int yaw = a + 140 + std::rand() % 80;
    VelCylSparkPoint(p, yaw, std::rand() % 100 - 50);
    p->m_partMatrix.MakeRotationY(DegToRad(yaw));
    p->m_duration = std::rand() % 24 + 6;
    const float life = static_cast<float>(p->m_duration);
    p->m_speed = VelCylRandom(90, 60, 100.0f);
    p->m_speedAccel = p->m_speed / life * -0.5f;
    p->m_riseSpeed = static_cast<float>(std::rand() % 90 + 30) / -100.0f;
    p->m_riseAccel = -(p->m_riseSpeed / life * 2.0f);
    p->m_size = VelCylRandom(100, 60, 100.0f);
    p->m_sizeSpeed = -p->m_size / life;
    p->m_fadeOutFrame = 0;
    p->m_partCount = 3;
    VelCylSprite(p);
  }
}

// A spark of kind 7 circling the effect `radius` units out.
CEffectPrim* VelCylOrbitSpark(CVelEffect* e, int duration) {
  CEffectPrim* p = e->SpawnPrimitive(7, 0.0f, 0.0f, 0.0f);
  if (p) p->m_duration = duration;
  return p;
}

void VelCylPlaceOrbitSpark(CEffectPrim* p) {
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, p->m_radius));
}

}  // namespace

void CVelEffect::ProcessEffect81() {
  if (m_frame % 20 != 0 || m_frame / 20 >= m_repeatCount) return;
  const int a = VelCylOwnerAngle(this);
  if (CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f)) {
    p->m_duration = 15;
    p->m_angle = static_cast<float>(a);
    p->m_pitch = -90.0f;
    VelCylOrient(p);
    p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
    p->m_speed = 0.7f;
    p->m_speedAccel = p->m_speed / static_cast<float>(p->m_duration) * -0.5f;
    p->m_topRadius = static_cast<float>(m_frame) * 0.1f + 11.0f;
    p->m_radiusMax = static_cast<float>(m_frame) * 0.1f + 6.0f;
    p->m_height = 2.5f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
    VelCylTexture(p, "effect\\ring_yellow.tga");
  }
  if (m_frame > 0) VelCylYellowSparks(this, a);
}

void CVelEffect::ProcessEffect36() {
  if (m_frame == 0) {
    const struct { float radius, yawSpeed, height; } columns[2] = {{3.5f, 4.0f, 40.0f}, {4.0f, 5.0f, 50.0f}};
    for (const auto& c : columns) {
      CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_duration = m_duration;
      p->m_segmentAngle = 36.0f;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 128.0f;
      p->m_alphaSpeed = p->m_alphaMax / 6.0f;
      p->m_fadeOutFrame = p->m_duration - 6;
      p->m_topRadius = c.radius;
      p->m_radiusMax = c.radius;
      p->m_angleSpeed = c.yawSpeed;
      p->m_height = c.height;
      VelCylTexture(p, "effect\\ring_blue.tga");
    }
  }
  if (m_frame % 14 == 0) VelCylBlueGroundRing(this);
}

void CVelEffect::ProcessEffect35() {
  if (m_frame % 14 != 0) return;
  PlayWaveAtEffect("effect\\EF_ReadyPortal.wav");
  VelCylBlueGroundRing(this);
}

void CVelEffect::ProcessEffect140() {
  if (m_frame % 25 != 0) return;
  CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_angleSpeed = 1.5f;
  p->m_angleAccel = 0.03f;
  p->m_radiusMax = 7.5f;
  p->m_height = 7.5f;
  p->m_alpha = 240.0f;
  if (m_frame == 0) {
    // The first column stands as long as the effect and keeps its size; it spins up like the rest.
    p->m_duration = m_duration;
    p->m_topRadius = 11.0f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 10;
  } else {
    p->m_duration = 60;
    p->m_topRadius = 10.5f;
    p->m_radiusMaxSpeed = -0.12f;
    p->m_radiusMaxAccel = 0.003f;
    p->m_topRadiusSpeed = -0.12f;
    p->m_topRadiusAccel = 0.003f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
  }
  VelCylTexture(p, "effect\\ring_yellow.tga");
}

void CVelEffect::ProcessEffect122() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\assasin_sonicblow.wav");
  const int r1 = std::rand() % 10 + 1;
  const int r2 = std::rand() % 20;
  static_cast<void>(std::rand());  // a third value that the slash does not use
  CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 12;
  p->m_angle = static_cast<float>(VelCylOwnerAngle(this));
  p->m_pitch = -90.0f;
  VelCylOrient(p);
  p->m_velocity = p->m_partMatrix.TransformPoint(Vector3(0.0f, -2.0f, 0.0f));
  p->m_offset.x += p->m_velocity.x;
  p->m_offset.y += p->m_velocity.y;
  p->m_offset.z += p->m_velocity.z;
  p->m_anchorOffset = Vector3(static_cast<float>(r1 / 4), static_cast<float>((r2 + 1) / 2 - 11), 0.0f);
  p->m_speed = 0.4f;
  p->m_speedAccel = p->m_speed / static_cast<float>(p->m_duration) * -0.5f;
  p->m_topRadius = 7.0f;
  p->m_radiusMax = 4.0f;
  p->m_height = 3.5f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
  VelCylTexture(p, "effect\\magic_red.tga");
}

void CVelEffect::ProcessEffect34() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_Teleportation.wav");
  CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 60;
  p->m_flags = 0x1;
  p->m_topRadius = 4.0f;
  p->m_radiusMax = 4.0f;
  p->m_heightSpeed = 5.0f;
  p->m_heightAccel = 0.25f;
  p->m_angleSpeed = 2.0f;
  p->m_fadeOutFrame = 0;
  VelCylTexture(p, "effect\\ring_blue.tga");
}

void CVelEffect::ProcessEffect8() {
  if (m_frame % 20 == 0) {
    if (CEffectPrim* p = VelCylFlatRing(this, m_duration)) {
      p->m_blend += 512;
      p->m_radius = 2.0f;
      p->m_segmentAngle = 22.5f;
      p->m_radiusMax = 10.0f;
      p->m_radiusSpeed = 1.25f;
      p->m_radiusAccel = p->m_radiusSpeed / static_cast<float>(std::max(1, p->m_duration)) * -0.5f;
      p->m_alpha = 200.0f;
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
      p->CopyStateToParts();
      VelCylTexture(p, "EFFECT\\RING_YELLOW.TGA");
    }
  }
  if (m_frame % 2 != 0) return;
  const int s = (std::rand() % 200) / 100;
  CEffectPrim* p = VelCylOrbitSpark(this, 40);
  if (!p) return;
  p->m_radius = static_cast<float>(s) * 0.7f + 1.0f;
  p->m_angle = static_cast<float>(std::rand() % 360);
  p->m_angleSpeed = static_cast<float>(s * 3 + 3);
  p->m_riseSpeed = static_cast<float>(60 - std::rand() % 240) / 100.0f;
  p->m_riseAccel = p->m_riseSpeed / static_cast<float>(p->m_duration) * -0.5f;
  VelCylPlaceOrbitSpark(p);
  p->m_size = 0.2f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  VelCylSprite(p);
}

void CVelEffect::ProcessEffect61() {
  if (m_frame == 145) m_frame = 0;
  if (m_frame == 0) {
    if (CEffectPrim* p = VelCylFlatRing(this, 158)) {
      p->m_flags = 0x1;
      p->m_radius = 15.0f;
      p->m_anchorOffset = Vector3(0.0f, -1.0f, 0.0f);
      p->m_alpha = 0.0f;
      p->m_alphaMax = 128.0f;
      p->m_alphaSpeed = p->m_alphaMax / 10.0f;
      p->m_fadeOutFrame = p->m_duration - 10;
      p->CopyStateToParts();
      VelCylTexture(p, "effect\\alpha_down.tga");
    }
  }
  if (m_frame % 28 == 0 && m_frame < 117) {
    if (CEffectPrim* p = VelCylFlatRing(this, 80)) {
      p->m_radiusMax = 4.0f;
      p->m_anchorOffset = Vector3(0.0f, -1.0f, 0.0f);
      p->m_radius = 14.0f;
      p->m_radiusSpeed = -0.15f;
      p->m_alpha = 5.0f;
      p->m_alphaMax = 200.0f;
      p->m_alphaSpeed = 10.0f;
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 5;
      p->CopyStateToParts();
      VelCylTexture(p, "effect\\ring_blue.tga");
    }
  }
  if (m_frame % 10 != 0) return;
  const int s = (std::rand() % 200) / 100;
  CEffectPrim* p = VelCylOrbitSpark(this, 130);
  if (!p) return;
  p->m_radius = static_cast<float>(s) * 0.75f + 5.0f;
  p->m_radiusSpeed = 0.0005f;
  p->m_angle = static_cast<float>(std::rand() % 360);
  static_cast<void>(std::rand());  // drawn but not used
  p->m_angleSpeed = 2.0f;
  p->m_riseSpeed = -0.2f;
  p->m_riseAccel = p->m_riseSpeed / static_cast<float>(p->m_duration) / -1.5f;
  VelCylPlaceOrbitSpark(p);
  static_cast<void>(std::rand());  // drawn but not used
  p->m_size = 0.7f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  VelCylSprite(p);
}

void CVelEffect::ProcessEffect942() {
  if (m_frame != 0) return;
  PlayWaveAtListener("effect\\wizard_waterball_chulung.wav");
  auto splashRing = [this](int duration) {
    CEffectPrim* p = VelCylFlatRing(this, duration);
    if (!p) return;
    p->m_blend += 512;
    p->m_radiusSpeed = 1.75f;
    p->m_radiusAccel = p->m_radiusSpeed / static_cast<float>(p->m_duration) * -0.5f;
    p->m_radiusMax = 12.0f;
    p->m_alpha = 0.0f;
    p->m_alphaSpeed = p->m_alphaMax / 15.0f;
    p->m_fadeOutFrame = 10;
    p->CopyStateToParts();
    VelCylTexture(p, "effect\\ring_blue.tga");
  };
  splashRing(30);
  if (CEffectPrim* p = SpawnPrimitive(14, 0.0f, 0.0f, 0.0f)) {
    p->m_duration = 30;
    p->m_radiusSpeed = 1.15f;
    p->m_radiusAccel = p->m_radiusSpeed / static_cast<float>(p->m_duration) * -0.5f;
    p->m_angleSpeed = 3.0f;
    p->m_alpha = 0.0f;
    p->m_alphaSpeed = p->m_alphaMax / 15.0f;
    p->m_fadeOutFrame = 10;
    VelCylTexture(p, "effect\\ice.tga");
  }
  splashRing(20);
}
