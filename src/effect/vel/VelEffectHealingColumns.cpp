// Effects standing on the ground at the owner: columns of light made of rings, a flat ground ring,
// rising light motes and stacked turning rings (the healing lights, the yellow blessing, the blue rings
// and the stacked rings).
#include <algorithm>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"

namespace {

#define VEL_HEAL_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"

void VelColumnTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// A kind-7 mote rising from a random point 3 units out.
void VelRisingMote(CVelEffect* e, int duration, const char* spr, const char* act) {
  CEffectPrim* p = e->SpawnPrimitive(7, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_radius = 3.0f;
  p->m_duration = duration;
  p->m_angle = static_cast<float>(std::rand() % 360);
  p->m_riseSpeed = -1.2f;
  p->m_riseAccel = p->m_riseSpeed / static_cast<float>(p->m_duration) / -1.5f;
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, p->m_radius));
  p->m_size = 0.55f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  p->LoadSprRes(spr);
  p->LoadActRes(act);
  p->CopyStateToParts();
}

}  // namespace

void CVelEffect::ProcessEffect7() {
  MoveToOwner();
  if (m_frame == 0) {
    m_duration = 100;
    if (CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 100;
      p->m_topRadius = 4.5f;
      p->m_radiusMax = 4.5f;
      p->m_height = 35.0f;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 90.0f;
      p->m_alphaSpeed = p->m_alphaMax / 30.0f;
      p->m_fadeOutFrame = p->m_duration - 20;
      VelColumnTexture(p, "effect\\alpha_down.tga");
    }
    PlayWaveAtEffect("_heal_effect.wav");
  }
  if (!GameModeLink().SimplifiedEffects() && m_frame % 9 == 0)
    VelRisingMote(this, 50, VEL_HEAL_FOLDER "particle1.spr", VEL_HEAL_FOLDER "particle1.act");
}

void CVelEffect::ProcessEffect14() {
  MoveToOwner();
  if (m_frame == 0) {
    m_duration = 100;
    const float sizes[3][4] = {
        {2.5f, 2.5f, 15.0f, 16.0f}, {3.5f, 3.5f, 25.0f, 32.0f}, {4.5f, 4.5f, 35.0f, 64.0f}};
    for (const auto& s : sizes) {
      CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_duration = m_duration;
      p->m_angleSpeed = 5.0f;
      p->m_red = 32;
      p->m_green = 176;
      p->m_blue = 232;
      p->m_topRadius = s[0];
      p->m_radiusMax = s[1];
      p->m_height = s[2];
      p->m_alphaMax = s[3];
      p->m_alpha = 0.0f;
      p->m_alphaSpeed = p->m_alphaMax / 30.0f;
      p->m_fadeOutFrame = p->m_duration - 20;
      VelColumnTexture(p, "effect\\alpha_down.tga");
    }
    PlayWaveAtEffect("_heal_effect.wav");
  }
  if (m_frame % 2 == 0)
    VelRisingMote(this, 30, VEL_HEAL_FOLDER "particle2.spr", VEL_HEAL_FOLDER "particle2.act");
}

void CVelEffect::ProcessEffect9() {
  if (m_frame == 0) {
    if (CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = m_duration;
      p->m_segmentAngle = 22.5f;
      p->m_size = 7.0f;
      p->m_pitch = 90.0f;
      p->m_partMatrix.MakeRotationX(DegToRad(90));
      p->m_alpha = 128.0f;
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
      p->CopyStateToParts();
      VelColumnTexture(p, "effect\\ring_yellow.tga");
    }
    if (CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = m_duration;
      p->m_topRadius = 6.0f;
      p->m_radiusMax = 6.0f;
      p->m_heightSpeed = 2.0f;
      p->m_heightAccel =
          p->m_duration > 0 ? p->m_heightSpeed / static_cast<float>(p->m_duration) / -1.5f : 0.0f;
      p->m_heightMax = 50.0f;
      p->m_alpha = 128.0f;
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
      VelColumnTexture(p, "effect\\alpha_down.tga");
    }
  }
  if (m_frame % (GameModeLink().SimplifiedEffects() ? 15 : 5) != 0) return;
  CEffectPrim* p = SpawnPrimitive(16, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 50;
  p->m_partMatrix.MakeRotationY(DegToRad(std::rand() % 360));
  p->m_anchorOffset =
      p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, static_cast<float>(2 + std::rand() % 5)));
  p->m_partMatrix.MakeRotationX(DegToRad(90));
  p->m_speed = 2.0f;
  p->m_width = 7.0f;
  p->m_height = 0.25f;
  VelColumnTexture(p, "effect\\alpha_down.tga");
  p->m_mode = 0;
}

void CVelEffect::ProcessEffect6() {
  if (m_frame != 0) return;
  if (CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f)) {
    p->m_duration = 55;
    p->m_partMatrix.MakeRotationX(DegToRad(static_cast<int>(p->m_pitch)));
    p->m_partMatrix.RotateY(DegToRad(static_cast<int>(p->m_angle)));
    p->m_speedAccel = -0.00007f;
    p->m_angleSpeed = -10.0f;
    p->m_topRadius = 6.0f;
    p->m_topRadiusSpeed = 0.08f;
    p->m_radiusMax = 5.0f;
    p->m_height = 6.5f;
    p->m_heightSpeed = -0.1f;
    p->m_alpha = 5.0f;
    p->m_alphaMax = 245.0f;
    p->m_alphaSpeed = 10.0f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 5;
    VelColumnTexture(p, "effect\\ring_blue.tga");
  }
  if (CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f)) {
    p->m_duration = 55;
    p->m_segmentAngle = 45.0f;
    p->m_angleSpeed = 10.0f;
    p->m_topRadius = 4.5f;
    p->m_radiusMax = 4.5f;
    p->m_heightSpeed = 2.5f;
    p->m_heightAccel = -2.0f * p->m_heightSpeed / static_cast<float>(p->m_duration);
    p->m_alpha = 160.0f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
    VelColumnTexture(p, "effect\\ring_blue.tga");
  }
}

void CVelEffect::ProcessEffect138(int variant) {
  if (m_frame != 0) return;
  for (int i = 1; i <= 3; ++i) {
    CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    const int n = 4 - i;
    p->m_duration = m_duration;
    p->m_angleSpeed = -3.0f;
    p->m_spinSpeed = -0.5f;
    p->m_alpha = static_cast<float>(240 - 7 * m_frame);
    p->m_topRadius = static_cast<float>(i + 3);
    p->m_radiusMax = static_cast<float>(i) + 1.5f;
    p->m_height = static_cast<float>(2 * n * (n + 1) + 1) + 2.5f;
    VelColumnTexture(p, variant == 0 ? "effect\\magic_red.tga" : "effect\\ring_white.tga");
  }
}

#undef VEL_HEAL_FOLDER
