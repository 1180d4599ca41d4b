// Effects built from textured shape primitives: the explosion disc, the bash flash with its rays, the
// falcon's blitz of streaks and bolts, the boxes of four glowing walls, the cone rings, the magnum-break
// double ring and the ice burst with its puffs of smoke.
#include <algorithm>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

// "effect\대폭발.tga", the explosion disc.
constexpr const char* kVelBlastTexture = "effect\\\xB4\xEB\xC6\xF8\xB9\xDF.tga";
// Files the primitive in the renderer's last list, drawn without the depth test.
constexpr int kVelLastList = 0x200;

// The bolts of every running blitz, counted together: each new blitz resets the count on its first
// update, and each stops adding bolts once the count has reached its own level.
int velBlitzBolts = 0;

void VelRingTexture(CEffectPrim* prim, const char* name) {
  prim->m_textures.assign(static_cast<std::size_t>(std::max(1, prim->m_frameCount)), nullptr);
  prim->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// 180 minus the facing angle in whole degrees, within 0..359 (the facing stays within 0..360).
int VelOwnerAngle(const CRenderObject* owner) {
  const int a = 180 - static_cast<int>(owner ? owner->m_angle : 0.0f);
  return a < 0 ? a + 360 : a;
}

}  // namespace

void CVelEffect::ProjectOwnerToScreen() {
  const CView* view = GameModeLink().GetView();
  if (!g_renderer || !view || !m_owner) return;
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(m_owner->m_pos, view->viewMatrix, sx, sy, rhw);
  m_screenPos.x = sx;
  m_screenPos.y = sy;
}

void CVelEffect::ProcessEffect63() {
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(14, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 250;
  p->m_radius = 13.5f;
  p->m_anchorOffset.y = -10.0f;
  p->m_angle = 2.0f;
  p->m_alpha = 100.0f;
  VelRingTexture(p, kVelBlastTexture);
}

void CVelEffect::ProcessEffect16() {
  if (GameModeLink().SimplifiedEffects()) return;
  ProjectOwnerToScreen();
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_Bash.wav");
  if (CEffectPrim* p = SpawnPrimitive(4, 0.0f, 0.0f, 0.0f)) {
    p->m_duration = 40;
    p->m_flags |= 1;
    p->m_anchorOffset.y = -40.0f;
    p->m_radius = 100.0f;
    p->m_alpha = 0.0f;
    p->m_alphaMax = 170.0f;
    p->m_alphaSpeed = p->m_alphaMax / 6.0f;
    p->m_fadeOutFrame = 30;
    VelRingTexture(p, "effect\\alpha_down.tga");
  }
  for (int i = 0; i < 20; ++i) {
    CEffectPrim* p = SpawnPrimitive(3, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = 40;
    p->m_anchorOffset.y = -40.0f;
    p->m_angle = static_cast<float>(std::rand() % 360);
    p->m_angleSpeed = static_cast<float>(10 + std::rand() % 60) / 10.0f;
    p->m_angleAccel = p->m_angleSpeed / static_cast<float>(p->m_duration) / -1.5f;
    p->m_segmentAngle = static_cast<float>(5 + std::rand() % 25) / 10.0f;
    p->m_height = static_cast<float>(20 + std::rand() % 40);
    p->m_heightSpeed = static_cast<float>(20 + std::rand() % 30) / 10.0f;
    p->m_alpha = 0.0f;
    p->m_alphaMax = 200.0f;
    p->m_alphaSpeed = p->m_alphaMax / 10.0f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
    VelRingTexture(p, "EFFECT\\alpha_center.tga");
  }
}

void CVelEffect::ProcessEffect115() {
  if (m_frame == 5) PlayWaveAtEffect("effect\\hunter_blitzbeat_1st.wav");
  if (m_frame == 30) PlayWaveAtEffect("effect\\hunter_blitzbeat.wav");
  MoveToOwner();
  const float facing = m_owner ? m_owner->m_angle : 0.0f;
  if (m_frame == 0) {
    velBlitzBolts = 0;
    for (int i = 0; i < 10; ++i) {
      CEffectPrim* p = SpawnPrimitive(16, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_duration = 20;
      p->m_blend |= kVelLastList;
      p->m_angle = facing;
      p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
      const int b = std::rand() % 360;
      p->m_velocity = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, 15.0f));
      p->m_offset.x += p->m_velocity.x;
      p->m_offset.y += p->m_velocity.y;
      p->m_offset.z += p->m_velocity.z;
      p->m_anchorOffset = Vector3(3.5f * SinDeg(b), -7.0f, -3.5f * CosDeg(b));
      p->m_speed = -1.2f;
      p->m_speedAccel = -0.1f;
      p->m_width = static_cast<float>(20 + std::rand() % 40) / 10.0f;
      p->m_height = 0.2f;
      p->m_widthSpeed = 0.1f;
      p->m_widthAccel = -0.01f;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 250.0f;
      p->m_keyFrame = 10;
      p->m_speedTarget = -0.3f;
      p->m_speedAccelTarget = 0.001f;
      p->m_alphaSpeed = 0.5f * p->m_alphaMax;
      p->m_fadeOutFrame = p->m_duration - 2;
      VelRingTexture(p, "effect\\ac_center2.tga");
      p->m_mode = 0;
    }
  }
  if (m_frame < 36 || m_frame % 3 != 0 || velBlitzBolts >= m_level) return;
  const int x = std::rand() % 10;
  const int y = std::rand() % 20;
  static_cast<void>(std::rand());
  CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 12;
  p->m_angle = static_cast<float>(static_cast<int>(facing));
  p->m_pitch = -90.0f;
  p->m_partMatrix.MakeRotationX(DegToRad(static_cast<int>(p->m_pitch)));
  p->m_partMatrix.RotateY(DegToRad(static_cast<int>(p->m_angle)));
  p->m_velocity = p->m_partMatrix.TransformPoint(Vector3(0.0f, -2.0f, 1.0f));
  p->m_offset.x += p->m_velocity.x;
  p->m_offset.y += p->m_velocity.y;
  p->m_offset.z += p->m_velocity.z;
  p->m_anchorOffset = Vector3(static_cast<float>((x + 1) / 5), static_cast<float>((y + 1) / 2 - 12), 0.0f);
  p->m_speed = 0.4f;
  p->m_speedAccel = -0.5f * p->m_speed / static_cast<float>(p->m_duration);
  p->m_topRadius = 1.5f;
  p->m_radiusMax = 0.5f;
  p->m_height = 3.5f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
  VelRingTexture(p, "effect\\magic_green.tga");
  ++velBlitzBolts;
}

void CVelEffect::SpawnWallBox(float half, bool fadeIn, const char* texture) {
  if (m_frame != 0) return;
  m_duration = 9999;
  const int a0 = VelOwnerAngle(m_owner);
  Matrix3x4 r;
  r.MakeRotationY(DegToRad(a0));
  for (const float n : {1.0f, -1.0f}) {
    for (int side = 0; side < 2; ++side) {
      CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
      if (!p) return;
      if (side == 0) {
        p->m_anchorOffset = r.TransformPoint(Vector3(0.0f, 0.0f, half * n));
        p->m_angle = static_cast<float>(a0 + 90);
      } else {
        p->m_anchorOffset = r.TransformPoint(Vector3(half * n, 0.0f, 0.0f));
        p->m_angle = static_cast<float>(a0);
      }
      p->m_duration = 9999;
      p->m_flags = 0x28;
      p->m_bobPeriod = 50;
      p->m_height = 15.0f;
      p->m_heightSpeed = 0.25f;
      p->m_width = half;
      if (fadeIn) {
        p->m_alpha = 0.0f;
        p->m_alphaMax = 180.0f;
        p->m_alphaSpeed = 30.0f;
        p->m_fadeOutFrame = p->m_duration - 35;
      } else {
        p->m_alpha = 180.0f;
        p->m_fadeOutFrame = 9964;
      }
      VelRingTexture(p, texture);
    }
  }
}

void CVelEffect::ProcessEffect137() {
  SpawnWallBox(2.5f, false, "effect\\magic_green.tga");
}
void CVelEffect::ProcessEffect114() {
  SpawnWallBox(5.0f, true, "effect\\magic_violet.tga");
}

void CVelEffect::ProcessEffect73() {
  if (m_frame == 0 || m_frame == 5) {
    if (CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 20 - m_frame;
      p->m_angle = static_cast<float>(VelOwnerAngle(m_owner) + 20 * m_frame);
      p->m_partMatrix.MakeRotationX(DegToRad(static_cast<int>(p->m_pitch)));
      p->m_partMatrix.RotateY(DegToRad(static_cast<int>(p->m_angle)));
      p->m_topRadius = 8.0f;
      p->m_topRadiusSpeed = 0.5f;
      p->m_topRadiusAccel = -0.03f;
      p->m_radiusMax = 3.0f;
      p->m_radiusMaxSpeed = 0.5f;
      p->m_radiusMaxAccel = -0.03f;
      p->m_height = 3.5f;
      p->m_alpha = static_cast<float>(240 - 7 * m_frame);
      p->m_fadeOutFrame = p->m_duration - p->m_duration / 2;
      VelRingTexture(p, "effect\\ring_blue.tga");
    }
  }
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 50;
  p->m_blend |= kVelLastList;
  p->m_pitch = 90.0f;
  p->m_radius = 8.0f;
  p->m_radiusSpeed = 0.7f;
  p->m_radiusAccel = -p->m_radiusSpeed / 30.0f;
  p->m_radiusMax = 5.0f;
  p->m_keyFrame = 20;
  p->m_speedAccelTarget = 0.0f;
  p->m_speedTarget = 0.08f;
  p->m_alpha = 45.0f;
  p->m_fadeOutFrame = 35;
  p->CopyStateToParts();
  VelRingTexture(p, "effect\\ring_yellow.tga");
}

bool CVelEffect::ProcessEffect170() {
  if (m_frame == 7 || m_frame == 20) {
    PlayWaveAtEffect("effect\\EF_MagnumBreak.wav");
    if (CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 20;
      p->m_blend |= kVelLastList;
      p->m_alphaMax = 180.0f;
      p->m_pitch = 90.0f;
      p->m_radiusSpeed = 1.75f;
      p->m_radiusAccel = -0.5f * p->m_radiusSpeed / static_cast<float>(p->m_duration);
      p->m_radiusMax = 5.0f;
      p->m_alpha = 0.0f;
      p->m_alphaSpeed = p->m_alphaMax / 15.0f;
      p->m_fadeOutFrame = p->m_duration - 15;
      p->CopyStateToParts();
      VelRingTexture(p, "effect\\ring_yellow.tga");
    }
    if (CEffectPrim* p = SpawnPrimitive(14, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 20;
      p->m_radiusSpeed = 1.35f;
      p->m_radiusAccel = -0.5f * p->m_radiusSpeed / static_cast<float>(p->m_duration);
      p->m_angleSpeed = 3.0f;
      p->m_alpha = 0.0f;
      p->m_alphaMax = 240.0f;
      p->m_alphaSpeed = p->m_alphaMax / 7.0f;
      p->m_fadeOutFrame = p->m_duration - 15;
      VelRingTexture(p, kVelBlastTexture);
    }
  }
  if (m_frame > 299) return false;
  ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
  return true;
}

void CVelEffect::ProcessEffect51() {
  if (m_frame == 0) {
    for (int i = 0, a = 0; a <= 320; ++i, a += 40) {
      CEffectPrim* p = SpawnPrimitive(2, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_duration = 15;
      p->m_angle = static_cast<float>(a - 15 + std::rand() % 60);
      p->m_spin = p->m_angle;
      float base = 4.8f;
      if (i % 3 == 0) {
        p->m_height = static_cast<float>(100 + std::rand() % 10);
        p->m_width = 10.0f;
        base = 12.8f;
      } else {
        p->m_height = static_cast<float>(45 + std::rand() % 5);
        p->m_width = 4.0f;
      }
      p->m_speed = static_cast<float>((std::rand() % 45) / 10) + base;
      p->m_speedAccel = -(p->m_speed / static_cast<float>(p->m_duration)) / 1.5f;
      const float u = static_cast<float>(std::rand() % 5);
      p->m_anchorOffset.x = u * SinDeg(a);
      p->m_anchorOffset.y = -u * CosDeg(a) - 20.0f;
      p->m_partMatrix.MakeRotationX(DegToRad(static_cast<int>(p->m_pitch)));
      p->m_partMatrix.RotateY(DegToRad(static_cast<int>(p->m_angle)));
      p->m_rotation = p->m_partMatrix;
      p->m_stopFrame = 20;
      p->m_alpha = 200.0f;
      p->m_fadeOutFrame = p->m_duration - 10;
      VelRingTexture(p, "effect\\ice.tga");
    }
  }
  ProjectOwnerToScreen();
  if (m_frame != 0 && m_frame != 7) return;
  CEffectPrim* p = SpawnPrimitive(0, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 25;
  p->m_speed = 0.85f;
  p->m_angle = static_cast<float>(std::rand() % 40 - 20);
  p->m_width = 1.0f;
  p->m_height = 1.0f;
  p->m_widthSpeedTarget = 0.5f;
  p->m_heightSpeedTarget = 0.5f;
  p->m_heightSpeed = 6.0f;
  p->m_widthSpeed = 6.0f;
  p->m_keyFrame = 10;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  VelRingTexture(p, "effect\\smoke.tga");
  p->m_mode = 0;
}
