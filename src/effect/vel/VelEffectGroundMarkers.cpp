// Flat quads lying on the ground under a character or rising from it: the party and lock-on markers,
// which last until stopped, the rising water, the pond, the storm gust's ice shards and the shock-wave
// trap's burst flying to the target point.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

void VelMarkerTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// The flat marker quad under the owner.
CEffectPrim* VelMarkerQuad(CVelEffect* e) {
  CEffectPrim* p = e->SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_duration = 9999;
  p->m_angle = 0.0f;
  p->m_spin = 90.0f;
  p->m_width = 4.0f;
  p->m_height = 4.0f;
  return p;
}

}  // namespace

bool CVelEffect::RunGroundMarker(bool lockOn) {
  MoveToOwner();
  if (m_frame == 9998) m_frame = 0;
  if (m_frame == 0) {
    if (CEffectPrim* p = VelMarkerQuad(this)) {
      if (lockOn) {
        p->m_angleSpeed = 4.5f;
        if (m_level == 11) {
          p->m_red = 0;
          p->m_green = 250;
          p->m_blue = 0;
        } else {
          // Only the low 8 bits of the channel are drawn.
          const std::int64_t v = (10 - static_cast<std::int64_t>(m_level)) * 25;
          p->m_red = 250;
          p->m_green = p->m_blue = static_cast<int>(static_cast<std::uint8_t>(v & 0xFF));
        }
        VelMarkerTexture(p, "effect\\LockOn128.tga");
      } else {
        p->m_red = 50;
        p->m_blue = 253;
        p->m_green = 50;
        VelMarkerTexture(p, "effect\\party.tga");
      }
    }
  }
  const CWorld* world = GameModeLink().GetWorld();
  if (world && world->attr) m_pos.y = world->attr->GetHeight(m_pos.x, m_pos.z) - 2.0f;
  return true;
}

void CVelEffect::ProcessEffect116() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\wizard_waterball_chulung.wav");
  CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_flags = 0x40 | 0x100;
  p->m_blend += 2;
  p->m_loop = 1;
  p->m_width = 3.5f;
  p->m_height = 3.5f;
  p->m_velocity.y = p->m_duration > 0 ? -25.0f / static_cast<float>(p->m_duration) : 0.0f;
  p->m_anchorOffset = Vector3(0.0f, -5.0f, 0.0f);
  p->m_frameDelay = 5;
  p->m_frameCount = 3;
  p->m_textures = {g_texMgr.GetTexture("effect\\water_out_a.bmp", false),
                   g_texMgr.GetTexture("effect\\water_out_b.bmp", false),
                   g_texMgr.GetTexture("effect\\water_out_c.bmp", false)};
}

void CVelEffect::ProcessEffect48() {
  const auto waterAt = [](CEffectPrim* p, int a, float distance) {
    Matrix3x4 turn;
    turn.MakeRotationY(DegToRad(static_cast<int>(static_cast<float>(a) + 22.5f)));
    p->m_anchorOffset = turn.TransformPoint(Vector3(0.0f, 0.0f, distance));
  };
  if (m_frame == 0) {
    for (int a = 0; a < 360; a += 45) {
      CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_flags = 0x2;
      p->m_duration = 130;
      waterAt(p, a, 12.2f);
      p->m_anchorOffset.y -= 2.0f;
      p->m_rotation.MakeRotationY(DegToRad(static_cast<int>(static_cast<float>(a) + 90.0f + 22.5f)));
      p->m_alpha = 120.0f;
      p->m_width = 5.0f;
      p->m_height = 2.7f;
      VelMarkerTexture(p, "effect\\pond_water.bmp");
    }
  }
  if (m_frame % 10 == 0) {
    for (int a = 0; a < 360; a += 45) {
      CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      p->m_duration = 30;
      waterAt(p, a, 13.8f);
      p->m_rotation.MakeRotationZ(DegToRad(90));
      p->m_rotation.RotateY(DegToRad(static_cast<int>(static_cast<float>(a) + 90.0f + 22.5f)));
      p->m_alpha = 100.0f;
      p->m_fadeOutFrame = 0;
      p->m_width = 5.5f;
      p->m_height = 1.0f;
      VelMarkerTexture(p, "effect\\alpha_down.tga");
    }
  }
  if (m_frame % 20 != 0) return;
  CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 25;
  p->m_radius = 13.0f;
  p->m_segmentAngle = 10.0f;
  p->m_size = 1.25f;
  p->m_pitch = 90.0f;
  p->m_partMatrix.MakeRotationX(DegToRad(90));
  p->m_radiusSpeed = 0.25f;
  p->m_radiusAccel = -p->m_radiusSpeed / static_cast<float>(p->m_duration);
  p->m_alpha = 100.0f;
  p->m_fadeOutFrame = 0;
  p->CopyStateToParts();
  VelMarkerTexture(p, "effect\\alpha_center.tga");
}

bool CVelEffect::ProcessEffect89() {
  if (m_frame == 0) PlayWaveAtEffect("effect\\wizard_stormgust.wav");
  if (!GameModeLink().SimplifiedEffects() && m_frame > 30 && m_frame <= 150 && m_frame % 29 == 0) {
    for (int i = 0; i < 2; ++i) {
      CEffectPrim* p = SpawnPrimitive(9, 0.0f, 0.0f, 0.0f);
      if (!p) break;
      const int y0 = std::rand() % 360;
      const int r = std::rand() % 25 + 3;
      const int t = std::rand() % 360;
      p->m_duration = 215 - m_frame;
      p->m_flags |= 0x1;
      p->m_anchorOffset =
          Vector3(static_cast<float>(r) * SinDeg(t), 20.0f, -(static_cast<float>(r) * CosDeg(t)));
      p->m_size = static_cast<float>(std::rand() % 100 + 400) / 100.0f;
      p->m_height = 20.0f;
      p->m_angle = static_cast<float>(y0);
      p->m_pitch = 100.0f;
      p->m_partMatrix.MakeRotationX(DegToRad(100));
      p->m_partMatrix.RotateY(DegToRad(y0));
      p->m_rotation = p->m_partMatrix;
      p->m_speed = 1.5f;
      p->m_speedAccel = 0.0f;
      p->m_alpha = 250.0f;
      p->m_stopFrame = 3;
      p->m_fadeOutFrame = p->m_duration - 10;
      VelMarkerTexture(p, "effect\\ice.tga");
    }
  }
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

void CVelEffect::ProcessEffect94(int variant) {
  static constexpr const char* kBallTextures[2][5] = {
      {"effect\\thunder_plazma_blast_a.bmp", "effect\\thunder_plazma_blast_b.bmp",
       "effect\\thunder_ball_d.bmp", "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"},
      {"effect\\twirl_soft.bmp", "effect\\thunder_ball_b.bmp", "effect\\twirl_soft.bmp",
       "effect\\thunder_ball_c.bmp", "effect\\twirl_soft.bmp"}};
  const int v = variant == 1 ? 1 : 0;
  MoveToOwner();
  if (m_frame % 20 == 0) {
    if (CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 10;
      p->m_flags |= 0x40;
      p->m_blend += 2 + 512;
      p->m_anchorOffset = Vector3(0.0f, -5.0f, 0.0f);
      p->m_widthSpeed = 2.5f;
      p->m_heightSpeed = 2.5f;
      p->m_keyFrame = 10;
      p->m_widthSpeedTarget = 0.0f;
      p->m_heightSpeedTarget = 0.0f;
      p->m_widthAccelTarget = 0.0f;
      p->m_heightAccelTarget = 0.0f;
      p->m_fadeOutFrame = 1;
      VelMarkerTexture(p, v == 0 ? "effect\\thunder_pang.bmp" : "effect\\pokjuk_d.bmp");
    }
  }
  if (m_frame != 10) return;
  CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 300;
  p->m_flags |= 0x40;
  p->m_blend += 512 + 2;
  p->m_anchorOffset = Vector3(0.0f, -5.0f, 0.0f);
  p->m_loop = 1;
  p->m_width = 7.5f;
  p->m_height = 7.5f;
  p->m_frameDelay = 1;
  p->m_frameCount = 5;
  p->m_textures.clear();
  for (const char* name : kBallTextures[v]) p->m_textures.push_back(g_texMgr.GetTexture(name, false));
}

void CVelEffect::ProcessEffect93(int) {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\hunter_shockwavetrap.wav");
  // The centre quad and the ball both fly to the target point in 20 updates and end there.
  for (int quad = 0; quad < 2; ++quad) {
    CEffectPrim* p = SpawnPrimitive(15, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = 20;
    p->m_flags = 0x40 | 0x400;
    p->m_blend += 2;
    p->FaceToward(m_offset.x, m_offset.z);
    const float yaw = -p->m_angle;
    float direction = 180.0f - p->m_angle;
    if (direction < 0.0f) direction += 360.0f;
    p->m_angle = direction;
    p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(yaw)));
    p->m_speed = -(p->DistanceTo(m_offset.x, m_offset.z) / static_cast<float>(p->m_duration));
    p->m_anchorOffset = Vector3(0.0f, -5.0f, 0.0f);
    if (quad == 0) {
      p->m_width = 3.5f;
      p->m_height = 3.5f;
      p->m_alpha = 170.0f;
      VelMarkerTexture(p, "effect\\thunder_center.bmp");
    } else {
      static constexpr const char* kBall[6] = {"effect\\thunder_ball_a.bmp", "effect\\thunder_ball_b.bmp",
                                               "effect\\thunder_ball_c.bmp", "effect\\thunder_ball_d.bmp",
                                               "effect\\thunder_ball_e.bmp", "effect\\thunder_ball_f.bmp"};
      p->m_loop = 1;
      p->m_width = 4.5f;
      p->m_height = 4.5f;
      p->m_frameDelay = 1;
      p->m_frameCount = 6;
      p->m_textures.clear();
      for (const char* name : kBall) p->m_textures.push_back(g_texMgr.GetTexture(name, false));
    }
  }
}
