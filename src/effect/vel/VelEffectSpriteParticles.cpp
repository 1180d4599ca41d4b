// Effects built from animated sprites: the holy-water splash, the aspersio sparkles, the Christmas
// sprites, the three thrown sparks, the coin burst, the rising spiral and the blessing. Each sprite is a
// primitive of a sprite kind (5 to 8) with its .spr sprite and .act actions.
#include <algorithm>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"

namespace {

// "이팩트\..." sprite files.
#define VEL_EFFECT_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"
constexpr const char* kVelParticle1Spr = VEL_EFFECT_FOLDER "particle1.spr";
constexpr const char* kVelParticle1Act = VEL_EFFECT_FOLDER "particle1.act";

// Turns the primitive's parts by whole degrees about the vertical axis.
void VelTurnPrim(CEffectPrim* p, float degrees) {
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(degrees)));
}

// The anchor offset at a point through the part matrix.
void VelPlacePrim(CEffectPrim* p, float u, float v, float w) {
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(u, v, w));
}

void VelSprite(CEffectPrim* p, const char* spr, const char* act) {
  p->LoadSprRes(spr);
  p->LoadActRes(act);
}

}  // namespace

void CVelEffect::ProcessEffect39() {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_Aqua.wav");
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_anchorOffset.y = -20.0f;
  p->m_frameDelay = 2;
  p->m_loop = 0;
  // "이팩트\성수뜨기"
  VelSprite(p, VEL_EFFECT_FOLDER "\xBC\xBA\xBC\xF6\xB6\xDF\xB1\xE2.spr",
            VEL_EFFECT_FOLDER "\xBC\xBA\xBC\xF6\xB6\xDF\xB1\xE2.act");
  p->CopyStateToParts();
}

bool CVelEffect::ProcessEffect86() {
  if (m_frame == 70) PlayWaveAtEffect("effect\\priest_aspersio.wav");
  if (m_frame % 5 == 0 && m_frame > 61 && m_frame < 139) {
    m_duration = 400;
    if (CEffectPrim* p = SpawnPrimitive(7, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 40;
      p->m_radius = 1.5f;
      p->m_riseSpeed = 0.19f;
      p->m_riseAccel = 0.01f;
      p->m_angle = static_cast<float>(std::rand() % 360);
      p->m_size = 1.2f;
      VelTurnPrim(p, p->m_angle);
      VelPlacePrim(p, 0.0f, -30.0f, p->m_radius);
      p->m_fadeOutFrame = 30;
      VelSprite(p, kVelParticle1Spr, kVelParticle1Act);
      p->CopyStateToParts();
    }
  }
  if (m_frame == m_duration) return false;
  ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
  return true;
}

void CVelEffect::ProcessEffect165() {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_flags |= 0x200;
  p->m_duration = 125;
  p->m_anchorOffset.y = -10.0f;
  if (m_param2 < 1.0f) m_param2 = 1.0f;
  // A delay from outside: at most a large whole number of ticks.
  p->m_frameDelay = static_cast<int>(std::min(m_param2, 1.0e6f));
  // "이팩트\크리스마스"
  VelSprite(p, VEL_EFFECT_FOLDER "\xC5\xA9\xB8\xAE\xBD\xBA\xB8\xB6\xBD\xBA.spr",
            VEL_EFFECT_FOLDER "\xC5\xA9\xB8\xAE\xBD\xBA\xB8\xB6\xBD\xBA.act");
  const int r = std::rand() % 10;
  p->m_size = r % 3 == 1 ? 0.01f : 1.0f;
  p->SetAction(r / 2, 1, 1);
  p->CopyStateToParts();
}

void CVelEffect::ProcessEffect216(int count) {
  if (m_frame != 0 || count <= 0) return;
  for (int i = 0, spin = -90; i < count; ++i, spin += 90) {
    CEffectPrim* p = SpawnPrimitive(8, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = 60;
    p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
    p->m_radius = p->DistanceTo(m_offset.x, m_offset.z);
    p->FaceToward(m_offset.x, m_offset.z);
    p->m_angle = -p->m_angle;
    const float life = static_cast<float>(p->m_duration);
    p->m_speed = 2.0f * p->m_radius / life;
    p->m_riseSpeed = 2.0f;
    p->m_riseAccel = -2.0f * p->m_riseSpeed / life;
    p->m_pitchSpeed = -2.0f;
    p->m_pitchAccel = -2.0f * p->m_pitchSpeed / life;
    p->m_spin = static_cast<float>(spin);
    VelTurnPrim(p, p->m_angle);
    p->m_drift = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, 1.0f));
    p->m_spinAxis = p->m_drift;
    p->m_red = 250;
    p->m_green = 100;
    p->m_blue = 100;
    p->m_size = 1.7f;
    VelSprite(p, kVelParticle1Spr, kVelParticle1Act);
    p->m_partCount = 7;
    p->CopyStateToParts();
  }
}

bool CVelEffect::ProcessEffect10() {
  if (!GameModeLink().SimplifiedEffects() && m_frame == 20) {
    for (int i = 0; i < 5; ++i) {
      CEffectPrim* p = SpawnPrimitive(6, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_duration = 40 + std::rand() % 30;
      p->m_angle = static_cast<float>(30 * (std::rand() % 12));
      VelTurnPrim(p, p->m_angle);
      VelPlacePrim(p, 0.0f, 0.0f, static_cast<float>(2 + std::rand() % 2));
      p->m_anchorOffset.y -= 10.0f;
      VelTurnPrim(p, p->m_angle);
      const float life = static_cast<float>(p->m_duration);
      p->m_speed = static_cast<float>(50 + std::rand() % 50) / 100.0f;
      p->m_speedAccel = p->m_speed / life / -3.5f;
      p->m_riseSpeed = static_cast<float>(50 + std::rand() % 100) / -25.0f;
      p->m_riseAccel = -4.0f * p->m_riseSpeed / life;
      p->m_size = 2.0f;
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
      p->m_bounceSound = 1;
      p->m_frameDelay = 1;
      // "이팩트\동전"
      VelSprite(p, VEL_EFFECT_FOLDER "\xB5\xBF\xC0\xFC.spr", VEL_EFFECT_FOLDER "\xB5\xBF\xC0\xFC.act");
      p->m_partCount = 2;
      p->CopyStateToParts();
    }
  }
  ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
  return m_frame < 100;
}

void CVelEffect::ProcessEffect71() {
  if (m_frame % 130 != 0) return;
  m_duration = 200;
  CEffectPrim* p = SpawnPrimitive(7, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 300;
  p->m_radius = 0.1f;
  p->m_radiusSpeed = 0.2f;
  p->m_riseSpeed = 0.1f;
  p->m_riseAccel = 0.005f;
  p->m_angle = 2.0f;
  p->m_angleSpeed = 15.0f;
  p->m_angleAccel = -0.01f;
  p->m_size = 1.2f;
  VelTurnPrim(p, p->m_angle);
  VelPlacePrim(p, 0.0f, -30.0f, p->m_radius);
  VelSprite(p, kVelParticle1Spr, kVelParticle1Act);
  p->CopyStateToParts();
}

void CVelEffect::ProcessEffect42() {
  MoveToOwner();
  if (m_frame == 0) {
    PlayWaveAtEffect("effect\\EF_Blessing.wav");
    if (CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = m_duration;
      p->m_flags |= 1;
      p->m_blend |= 0x200;
      p->m_radius = 10.0f;
      p->m_pitch = 90.0f;
      p->m_red = 32;
      p->m_green = 176;
      p->m_blue = 232;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 100.0f;
      p->m_alphaSpeed = p->m_alphaMax / 30.0f;
      p->m_fadeOutFrame = p->m_duration - 30;
      p->CopyStateToParts();
      p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
      p->m_textures[0] = g_texMgr.GetTexture("effect\\alpha_down.tga", false);
    }
  }
  if (m_frame == 0 || m_frame == 3 || m_frame == 6 || m_frame == 9) {
    if (CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = m_duration;
      p->m_frameDelay = 2;
      p->m_alpha = static_cast<float>(200 - 6 * m_frame);
      p->m_anchorOffset = Vector3(0.0f, -25.0f, 0.0f);
      // "이팩트\축복"
      VelSprite(p, VEL_EFFECT_FOLDER "\xC3\xE0\xBA\xB9.spr", VEL_EFFECT_FOLDER "\xC3\xE0\xBA\xB9.act");
      p->CopyStateToParts();
    }
  }
  if (m_frame % 4 != 0) return;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 80;
  p->m_flags |= 0x80;
  VelTurnPrim(p, static_cast<float>(std::rand() % 360));
  VelPlacePrim(p, 0.0f, -25.0f, static_cast<float>(2 + std::rand() % 7));
  p->m_partMatrix.MakeRotationX(DegToRad(-90));
  p->m_speed = static_cast<float>(20 + std::rand() % 20) / 100.0f;
  p->m_speedAccel = -0.5f * p->m_speed / static_cast<float>(p->m_duration);
  p->m_alpha = 0.0f;
  p->m_size = 0.5f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 5;
  p->m_alphaSpeed = p->m_alphaMax / 10.0f;
  p->LoadActRes(VEL_EFFECT_FOLDER "particle6.act");
  p->LoadSprRes(VEL_EFFECT_FOLDER "particle6.spr");
  p->CopyStateToParts();
}

#undef VEL_EFFECT_FOLDER
