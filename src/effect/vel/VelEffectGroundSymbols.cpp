// Textured shapes on or just above the ground at the effect: turning symbols (curse sign, lock-on
// marker, coloured discs), walls of glass panels, the shock ring with its burst, the lightning flash
// with rays and the rush of spinning rays with orbiting motes.
#include <algorithm>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

void VelGroundTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// Twenty screen rays around the owner's screen point (the flasher's and the adrenaline rush's).
void VelScreenRay(CEffectPrim* p, int duration) {
  p->m_duration = duration;
  p->m_anchorOffset.y = -40.0f;
  p->m_angle = static_cast<float>(std::rand() % 360);
  p->m_angleSpeed = static_cast<float>(10 + std::rand() % 60) / 10.0f;
  p->m_angleAccel = p->m_angleSpeed / static_cast<float>(p->m_duration) / -1.5f;
  p->m_segmentAngle = static_cast<float>(5 + std::rand() % 25) / 10.0f;
}

// The shock-ring settings of id 17's two rings.
void VelShockRing(CEffectPrim* p, int duration) {
  p->m_duration = duration;
  p->m_blend |= 0x200;
  p->m_pitch = 90.0f;
  p->m_radiusSpeed = 1.75f;
  p->m_radiusAccel = duration > 0 ? -0.5f * p->m_radiusSpeed / static_cast<float>(duration) : 0.0f;
  p->m_radiusMax = 12.0f;
  p->m_alpha = 0.0f;
  p->m_alphaSpeed = p->m_alphaMax / 15.0f;
  p->m_fadeOutFrame = p->m_duration - 15;
  p->CopyStateToParts();
  VelGroundTexture(p, "effect\\ring_yellow.tga");
}

}  // namespace

void CVelEffect::ProcessEffect196() {
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 9999;
  p->m_angle = 0.0f;
  p->m_angleSpeed = 4.5f;
  p->m_anchorOffset.y -= 30.0f;
  p->m_width = 4.0f;
  p->m_height = 4.0f;
  VelGroundTexture(p, "effect\\curse.bmp");
}

void CVelEffect::ProcessEffect119(int variant) {
  if (m_frame != 0) return;
  switch (variant) {
    case 0:
      PlayWaveAtEffect("effect\\hunter_detecting.wav");
      break;
    case 2:
      PlayWaveAtEffect("effect\\priest_benedictio.wav");
      break;
    case 4:
      PlayWaveAtEffect("effect\\cru_grand cross.wav");
      break;
    case 5:
      PlayWaveAtEffect("effect\\ANALYZE.wav");
      break;
    default:
      break;
  }
  CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 57;
  p->m_widthSpeed = 1.5f;
  p->m_heightSpeed = 1.5f;
  p->m_widthAccel = p->m_widthSpeed / 14.0f;
  p->m_heightAccel = p->m_heightSpeed / 14.0f;
  p->m_velocity.y = -0.5f;
  p->m_spin = 90.0f;
  const bool quick = variant == 3 || variant == 6;
  p->m_keyFrame = quick ? 10 : 17;
  p->m_fadeOutFrame = quick ? 30 : 40;
  struct Tint {
    int variant, red, green, blue;
  };
  static constexpr Tint kTints[] = {
      {4, 255, 140, 140}, {5, 210, 250, 210}, {6, 10, 10, 10}, {7, 250, 210, 140}, {8, 140, 255, 140}};
  for (const Tint& t : kTints) {
    if (t.variant != variant) continue;
    p->m_red = t.red;
    p->m_green = t.green;
    p->m_blue = t.blue;
  }
  p->m_widthSpeedTarget = 0.1f;
  p->m_heightSpeedTarget = 0.1f;
  p->m_widthAccelTarget = p->m_widthSpeedTarget / 30.0f;
  p->m_heightAccelTarget = p->m_heightSpeedTarget / 30.0f;
  p->m_anchorOffset.y = -5.0f;
  VelGroundTexture(p, "effect\\fashasha.tga");
}

void CVelEffect::ProcessEffect118() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\wizard_fire_ivy.wav");
  CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_flags = 0x140;
  p->m_blend |= 0x2;
  p->m_width = 3.5f;
  p->m_height = 3.5f;
  p->m_velocity.y = p->m_duration > 0 ? -25.0f / static_cast<float>(p->m_duration) : 0.0f;
  p->m_anchorOffset.y = -5.0f;
  VelGroundTexture(p, "effect\\fire_ivy.bmp");
}

void CVelEffect::ProcessEffect99() {
  if (m_frame == 0) PlayWaveAtEffect("effect\\hunter_flasher.wav");
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  if (CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f)) {
    p->m_duration = 70;
    p->m_flags = 0x41;
    p->m_blend |= 0x2;
    p->m_anchorOffset.y = -10.0f;
    p->m_width = 20.0f;
    p->m_height = 20.0f;
    p->m_alpha = 0.0f;
    p->m_alphaMax = 200.0f;
    p->m_alphaSpeed = p->m_alphaMax / 6.0f;
    p->m_alphaKeysSetAlpha = 1;
    p->m_alphaKeyTimes = {40.0f, 100.0f};
    p->m_alphaKeyValues = {120.0f, 0.0f};
    p->m_alphaKeyMaxValues = {200.0f, 80.0f};
    p->m_fadeOutFrame = p->m_duration - 10;
    VelGroundTexture(p, "effect\\thunder_center.bmp");
  }
  for (int i = 0; i < 20; ++i) {
    CEffectPrim* p = SpawnPrimitive(3, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    VelScreenRay(p, 70);
    p->m_height = static_cast<float>(20 + std::rand() % 40);
    p->m_heightSpeed = static_cast<float>(50 + std::rand() % 30) / 10.0f;
    p->m_alpha = 0.0f;
    p->m_alphaMax = 200.0f;
    p->m_alphaSpeed = p->m_alphaMax / 10.0f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
    VelGroundTexture(p, "EFFECT\\alpha_center.tga");
  }
}

bool CVelEffect::ProcessEffect13() {
  if (m_frame == 0) {
    PlayWaveAtEffect("effect\\EF_GlassWall.wav");
    int c = 180 - static_cast<int>(m_owner ? m_owner->m_angle : 0.0f);
    if (c < 0) c += 360;
    Matrix3x4 l;
    l.MakeRotationY(DegToRad(c));
    for (const float n : {1.0f, -1.0f}) {
      for (int side = 0; side < 2; ++side) {
        CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
        if (!p) break;
        p->m_duration = m_duration;
        p->m_flags = 40;
        if (side == 0) {
          p->m_anchorOffset = l.TransformPoint(Vector3(0.0f, 0.0f, 2.6f * n));
          p->m_angle = static_cast<float>(c + 90);
          p->m_width = 3.0f;
        } else {
          p->m_anchorOffset = l.TransformPoint(Vector3(3.0f * n, 0.0f, 0.0f));
          p->m_angle = static_cast<float>(c);
          p->m_width = 2.6f;
        }
        p->m_height = 40.0f;
        p->m_heightSpeed = 0.25f;
        p->m_alpha = 0.0f;
        p->m_alphaMax = 180.0f;
        p->m_alphaSpeed = p->m_alphaMax / 6.0f;
        p->m_fadeOutFrame = p->m_duration - 6;
        VelGroundTexture(p, "effect\\ring_blue.tga");
      }
    }
  }
  ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
  return m_frame != m_duration;
}

void CVelEffect::ProcessEffect60() {
  MoveToOwner();
  if (m_frame == 0) {
    for (const float angle : {0.0f, 45.0f}) {
      CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_angle = angle;
      p->m_duration = m_duration;
      p->m_flags |= 0x800;
      p->m_angleSpeed = 4.5f;
      p->m_spin = 90.0f;
      p->m_width = 30.0f;
      p->m_height = 30.0f;
      p->m_widthSpeed = -1.0f;
      p->m_heightSpeed = -1.0f;
      p->m_keyFrame = 20;
      p->m_widthSpeedTarget = 0.0f;
      p->m_heightSpeedTarget = 0.0f;
      p->m_widthAccelTarget = 0.0f;
      p->m_heightAccelTarget = 0.0f;
      p->m_red = 250;
      p->m_green = 150;
      p->m_blue = 150;
      p->m_greenStep = -15;
      p->m_blueStep = -15;
      VelGroundTexture(p, "effect\\LockOn128.tga");
    }
  }
  // On the ground under the owner (where there is a loaded map).
  const CWorld* world = GameModeLink().GetWorld();
  if (world && world->attr) m_pos.y = world->attr->GetHeight(m_pos.x, m_pos.z) - 2.0f;
}

void CVelEffect::ProcessEffect17() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_MagnumBreak.wav");
  if (CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f)) VelShockRing(p, m_duration);
  if (CEffectPrim* p = SpawnPrimitive(14, 0.0f, 0.0f, 0.0f)) {
    p->m_duration = m_duration;
    p->m_radiusSpeed = 1.15f;
    p->m_radiusAccel = m_duration > 0 ? -0.5f * p->m_radiusSpeed / static_cast<float>(m_duration) : 0.0f;
    p->m_angleSpeed = 3.0f;
    p->m_alpha = 0.0f;
    p->m_alphaSpeed = p->m_alphaMax / 15.0f;
    p->m_fadeOutFrame = p->m_duration - 15;
    VelGroundTexture(p, "effect\\\xB4\xEB\xC6\xF8\xB9\xDF.tga");  // "effect\대폭발.tga"
  }
  if (CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f)) VelShockRing(p, 30);
}

void CVelEffect::ProcessEffect98() {
  if (m_frame == 0) {
    m_duration = 300;
    PlayWaveAtEffect("effect\\black_adrenalinerush_a.wav");
  }
  if (m_frame == 30) PlayWaveAtEffect("effect\\black_adrenalinerush_b.wav");
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  for (int i = 0; i < 20; ++i) {
    CEffectPrim* p = SpawnPrimitive(3, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    VelScreenRay(p, 80);
    p->m_height = 0.0f;
    p->m_heightSpeed = static_cast<float>(50 + std::rand() % 20) / 13.0f;
    p->m_keyFrame = 40;
    p->m_speedTarget = static_cast<float>(15 + std::rand() % 10) / 10.0f;
    p->m_speedAccelTarget = 0.0f;
    p->m_heightSpeedTarget = 0.0f;
    VelGroundTexture(p, "EFFECT\\alpha_center.tga");
  }
  for (const int a : {0, 90, 180, 270}) {
    CEffectPrim* p = SpawnPrimitive(7, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = 100;
    p->m_radius = 7.0f;
    p->m_riseSpeed = -0.1f;
    p->m_riseAccel = -0.002f;
    p->m_angle = static_cast<float>(a);
    p->m_angleAccel = 0.2f;
    p->m_angleSpeed = 0.2f * static_cast<float>(m_frame) + 0.3f;
    p->m_size = 1.2f;
    p->m_partMatrix.MakeRotationY(DegToRad(a));
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 10;
    p->LoadSprRes("\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.spr");  // "이팩트\particle1.spr"
    p->LoadActRes("\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.act");
    p->CopyStateToParts();
  }
}
