// The short flashes where a blow lands: lens rings, screen-space star bursts and crosses, and sprays of
// small sparks in two opposite directions set by the owner's facing. Everything is spawned on the
// first update; the screen-space kinds keep the effect's screen point on the owner on every update.
#include <algorithm>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"

namespace {

#define VEL_HIT_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"

void VelHitTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// 180 minus the owner's facing in whole degrees, brought up by 360 when negative.
int VelHitAngle(const CRenderObject* owner) {
  const int a = 180 - static_cast<int>(owner ? owner->m_angle : 0.0f);
  return a < 0 ? a + 360 : a;
}

struct VelLens {
  int duration;
  float topRadius, radiusMax, height, heightSpeed, heightAccel;
  int fadeDivisor;  // m_fadeOutFrame = m_duration - m_duration / fadeDivisor
  const char* texture;
};

void VelLensRing(CVelEffect* e, int a, const VelLens& l) {
  CEffectPrim* p = e->SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = l.duration;
  p->m_angle = static_cast<float>(a);
  p->m_pitch = -90.0f;
  p->m_partMatrix.MakeRotationX(DegToRad(-90));
  p->m_partMatrix.RotateY(DegToRad(a));
  p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
  p->m_speed = 0.7f;
  p->m_speedAccel = -0.5f * p->m_speed / static_cast<float>(p->m_duration);
  p->m_topRadius = l.topRadius;
  p->m_radiusMax = l.radiusMax;
  if (l.height != 0.0f) p->m_height = l.height;
  p->m_heightSpeed = l.heightSpeed;
  p->m_heightAccel = l.heightAccel;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / l.fadeDivisor;
  VelHitTexture(p, l.texture);
}

// One spark of kind 5 (base -40) or 6 (base 140); `speedBase` and `speedRange` give its speed in
// hundredths. Answers it.
CEffectPrim* VelSpark(CVelEffect* e, int kind, int a, int speedBase, int speedRange) {
  CEffectPrim* p = e->SpawnPrimitive(kind, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_angle = static_cast<float>(a + (kind == 5 ? -40 : 140) + std::rand() % 80);
  p->m_pitch = static_cast<float>(-50 + std::rand() % 100);
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
  p->m_partMatrix.RotateX(DegToRad(static_cast<int>(p->m_pitch)));
  const float d = static_cast<float>(4 + std::rand() % 4);
  const Vector3 f = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, d));
  p->m_drift = f;
  p->m_anchorOffset = Vector3(f.x, f.y - 10.0f, f.z);
  p->m_duration = 6 + std::rand() % 24;
  p->m_speed = static_cast<float>(speedBase + std::rand() % speedRange) / 100.0f;
  p->m_speedAccel = -0.5f * p->m_speed / static_cast<float>(p->m_duration);
  p->m_size = static_cast<float>(60 + std::rand() % 100) / 100.0f;
  p->m_fadeOutFrame = 0;
  p->LoadSprRes(VEL_HIT_FOLDER "particle1.spr");
  p->LoadActRes(VEL_HIT_FOLDER "particle1.act");
  p->m_partCount = 3;
  p->CopyStateToParts();
  if (kind == 6) {
    p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
    p->m_riseSpeed = -static_cast<float>(30 + std::rand() % 90) / 100.0f;
    p->m_riseAccel = -2.0f * p->m_riseSpeed / static_cast<float>(p->m_duration);
  }
  return p;
}

// The cross of ids 4 and 5: two screen flares at right angles.
void VelCross(CVelEffect* e, int widthBase, int widthRange, int heightBase, int heightRange,
              float heightSpeed) {
  const int r = std::rand() % 360;
  for (int i = 0; i < 2; ++i) {
    CEffectPrim* p = e->SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_spin = static_cast<float>(r + 90 * i);
    p->m_duration = 17;
    p->m_anchorOffset.y = -20.0f;
    p->m_spinSpeed = -5.0f;
    p->m_spinAccel = p->m_spinSpeed / static_cast<float>(p->m_duration) / -1.5f;
    p->m_width = static_cast<float>(widthBase + std::rand() % widthRange);
    p->m_height = static_cast<float>(heightBase + std::rand() % heightRange);
    p->m_widthSpeed = -p->m_width / static_cast<float>(p->m_duration);
    p->m_heightSpeed = heightSpeed;
    p->m_heightAccel = 0.5f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
    p->m_mode = 0;
    VelHitTexture(p, "effect\\lens2.tga");
  }
}

constexpr VelLens kVelBlueLens = {10, 10.0f, 5.0f, 3.5f, 0.0f, 0.0f, 2, "effect\\ring_blue.tga"};

}  // namespace

void CVelEffect::ProcessHitRingWithSparks(bool dark) {
  if (m_frame != 0) return;
  const int a = VelHitAngle(m_owner);
  VelLensRing(this, a, kVelBlueLens);
  if (!dark && GameModeLink().SimplifiedEffects()) return;
  for (const int kind : {5, 5, 6, 6}) {
    CEffectPrim* p = VelSpark(this, kind, a, 60, 90);
    if (p && dark) {
      p->m_red = 20;
      p->m_green = 20;
      p->m_blue = 20;
    }
  }
}

void CVelEffect::ProcessEffect0() {
  ProcessHitRingWithSparks(false);
}
void CVelEffect::ProcessEffect180() {
  ProcessHitRingWithSparks(true);
}

void CVelEffect::ProcessEffect2() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_hit3.wav");
  const int a = VelHitAngle(m_owner);
  VelLensRing(this, a, {15, 1.5f, 1.5f, 0.0f, 0.5f, 0.2f, 3, "effect\\lens2.tga"});
  VelLensRing(this, a, {15, 4.0f, 1.5f, 0.0f, 0.25f, 0.2f, 3, "effect\\lens2.tga"});
  for (int i = 0; i < 8; ++i) {
    if (CEffectPrim* p = VelSpark(this, 5, a, 80, 120))
      p->m_sizeSpeed = -p->m_size / static_cast<float>(p->m_duration);
  }
}

void CVelEffect::ProcessEffect3() {
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_hit4.wav");
  const int a = VelHitAngle(m_owner);
  VelLensRing(this, a, {15, 4.0f, 0.5f, 0.0f, 0.25f, 0.15f, 3, "effect\\lens2.tga"});
  for (int i = 0; i < 5; ++i) {
    if (CEffectPrim* p = VelSpark(this, 5, a, 60, 90))
      p->m_sizeSpeed = -p->m_size / static_cast<float>(p->m_duration);
  }
}

void CVelEffect::ProcessEffect1() {
  PlayHitSparks(0);
}

void CVelEffect::PlayHitSparks(int flag) {
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_hit2.wav");
  for (int i = 0; i < 8; ++i) {
    const int d = 45 * i;
    CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_flags = 1;
    p->m_duration = 10 + std::rand() % 20;
    p->m_angle = static_cast<float>(d - 15 + std::rand() % 30);
    p->m_spin = p->m_angle;
    p->m_speed = static_cast<float>(5 + std::rand() % 45) / 10.0f;
    p->m_speedAccel = -0.5f * p->m_speed / static_cast<float>(p->m_duration);
    p->m_width = static_cast<float>(5 + std::rand() % 15);
    p->m_widthSpeed = -p->m_width / static_cast<float>(p->m_duration);
    p->m_height = static_cast<float>(20 + std::rand() % 20);
    p->m_heightSpeed = 1.5f;
    p->m_heightAccel = 0.25f;
    const float v = static_cast<float>(std::rand() % 5);
    p->m_anchorOffset.x = SinDeg(d) * v;
    p->m_anchorOffset.y = -CosDeg(d) * v - 20.0f;
    p->m_alpha = 0.0f;
    p->m_alphaSpeed = p->m_alphaMax * 0.125f;
    p->m_mode = 0;
    if (flag != 0) {
      p->m_red = 120;
      p->m_green = 120;
    }
    VelHitTexture(p, i % 2 == 0 ? "effect\\lens1.tga" : "effect\\lens2.tga");
  }
}

void CVelEffect::ProcessEffect4() {
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_hit5.wav");
  VelCross(this, 20, 5, 30, 10, 2.5f);
}

void CVelEffect::ProcessEffect5() {
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_hit6.wav");
  VelCross(this, 10, 5, 15, 5, 1.7f);
}

#undef VEL_HIT_FOLDER
