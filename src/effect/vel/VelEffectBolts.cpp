// Things fired at a target: the volleys of fire and ice bolts that fall onto the effect (each bolt
// reports its landing through m_workFlag, which brings the impact ring), the fireballs flying to the
// target point, the fan of three coloured fireball streams and the three sweeping sprite streams.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

// "이팩트\..." sprite files.
#define VEL_BOLT_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"

struct VelVolley {
  const char* soundFormat;
  float width, height;
  const char* ringTexture;
  bool fire;  // six animated frames and trailing sparks
};

constexpr VelVolley kVelFireVolley = {"effect\\EF_FireArrow%d.wav", 14.0f, 3.5f, "effect\\ring_yellow.tga",
                                      true};
constexpr VelVolley kVelIceVolley = {"effect\\EF_IceArrow%d.wav", 11.5f, 3.8f, "effect\\ring_blue.tga",
                                     false};

void VelBoltTexture(CEffectPrim* p, int slot, const char* name) {
  if (p->m_textures.size() < static_cast<std::size_t>(std::max(1, p->m_frameCount)))
    p->m_textures.resize(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[static_cast<std::size_t>(slot)] = g_texMgr.GetTexture(name, false);
}

void VelPitchThenYaw(CEffectPrim* p) {
  p->m_partMatrix.MakeRotationX(DegToRad(static_cast<int>(p->m_pitch)));
  p->m_partMatrix.RotateY(DegToRad(static_cast<int>(p->m_angle)));
}

// A fireball of ids 24 and 751 toward the effect's target point, turned by `turn` degrees; answers it.
CEffectPrim* VelFireball(CVelEffect* e, int turn, float size) {
  CEffectPrim* p = e->SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_duration = 20;
  p->m_flags |= 0x120;
  p->m_anchorOffset = Vector3(0.0f, -15.0f, 0.0f);
  p->FaceToward(e->m_offset.x, e->m_offset.z);
  if (turn != 0) {
    p->m_angle = std::fmod(p->m_angle + static_cast<float>(turn), 360.0f);
    if (p->m_angle < 0.0f) p->m_angle += 360.0f;
  }
  const float facing = p->m_angle;
  float turned = 180.0f - facing;
  if (turned < 0.0f) turned += 360.0f;
  p->m_angle = turned;
  const float heading = -facing;
  p->m_speed = -p->DistanceTo(e->m_offset.x, e->m_offset.z) / static_cast<float>(p->m_duration);
  // m_angle is the render object's facing (the sprite's direction); the heading of the motion, minus
  // the facing toward the target, lives in the part matrix.
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(heading)));
  p->m_size = size;
  p->m_frameDelay = 1;
  return p;
}

void VelFireballSprite(CEffectPrim* p) {
  p->LoadSprRes(VEL_BOLT_FOLDER "fireball.spr");
  p->LoadActRes(VEL_BOLT_FOLDER "fireball.act");
  p->CopyStateToParts();
}

}  // namespace

void CVelEffect::ProcessBoltVolley(bool fire) {
  const VelVolley& v = fire ? kVelFireVolley : kVelIceVolley;
  MoveToOwner();
  if (m_frame == 12) {
    char sound[64];
    std::snprintf(sound, sizeof sound, v.soundFormat, 1 + std::rand() % 3);
    PlayWaveAtEffect(sound);
    // The level comes from outside: the volley length saturates instead of overflowing.
    m_level = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{m_level} * 10, INT32_MIN, INT32_MAX));
  }
  if (m_frame >= 12 && (m_frame - 12) % 10 == 0 && m_frame - 12 < m_level) {
    if (CEffectPrim* p = SpawnPrimitive(16, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 70;
      p->m_flags = 0x14;
      const float sx = static_cast<float>(25 + std::rand() % 10);
      const float sz = static_cast<float>(15 + std::rand() % 10);
      p->m_anchorOffset = Vector3(sx, -60.0f, sz);
      const float tx = static_cast<float>(std::rand() % 4 - 2);
      const float tz = static_cast<float>(std::rand() % 4 - 2);
      const float heading = AngleBetweenPoints(sx, sz, tx, tz);
      p->m_angle = -heading;
      m_angle = -heading;
      const float descent =
          AngleBetweenPoints(-std::fabs(p->m_anchorOffset.y), std::sqrt(sx * sx + sz * sz), 0.0f, 0.0f);
      p->m_pitch = descent;
      m_pitch = descent;
      VelPitchThenYaw(p);
      p->m_speed = -2.75f;
      p->m_width = v.width;
      p->m_height = v.height;
      p->m_fadeOutFrame = p->m_duration - 20;
      if (v.fire) {
        p->m_frameCount = 6;
        p->m_frameDelay = 1;
        char name[32];
        for (int i = 0; i < 6; ++i) {
          // "effect\불화살N.tga"
          std::snprintf(name, sizeof name, "effect\\\xBA\xD2\xC8\xAD\xBB\xEC%d.tga", i + 1);
          VelBoltTexture(p, i, name);
        }
      } else {
        VelBoltTexture(p, 0, "effect\\icearrow.tga");
      }
      p->m_mode = 0;
    }
  }
  if (v.fire && m_frame > 0 && m_frame % 4 == 0) {
    if (CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f)) {
      p->m_duration = 6 + std::rand() % 24;
      p->m_angle = m_angle - 20.0f + static_cast<float>(std::rand() % 40);
      p->m_pitch = m_pitch - 10.0f + static_cast<float>(std::rand() % 20);
      VelPitchThenYaw(p);
      p->m_anchorOffset = m_offset;
      p->m_speed = static_cast<float>(60 + std::rand() % 90) / 100.0f;
      p->m_speedAccel = p->m_speed / static_cast<float>(p->m_duration) / -1.5f;
      p->m_size = static_cast<float>(20 + std::rand() % 30) / 100.0f;
      p->m_sizeSpeed = -p->m_size / static_cast<float>(p->m_duration);
      p->m_fadeOutFrame = 0;
      p->LoadSprRes(VEL_BOLT_FOLDER "particle4.spr");
      p->LoadActRes(VEL_BOLT_FOLDER "particle4.act");
      p->CopyStateToParts();
    }
  }
  if (m_workFlag == 0) return;
  m_workFlag = 0;
  CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 30;
  p->m_pitch = 90.0f;
  p->m_radiusSpeed = 1.2f;
  p->m_radiusAccel = -2.0f * p->m_radiusSpeed / static_cast<float>(p->m_duration + 40);
  p->m_radiusMax = 10.0f;
  p->m_alpha = 0.0f;
  p->m_alphaSpeed = p->m_alphaMax / 10.0f;
  p->m_fadeOutFrame = p->m_duration - 10;
  p->CopyStateToParts();
  VelBoltTexture(p, 0, v.ringTexture);
}

void CVelEffect::ProcessEffect31() {
  ProcessBoltVolley(true);
}
void CVelEffect::ProcessEffect26() {
  ProcessBoltVolley(false);
}

void CVelEffect::ProcessEffect24() {
  if (m_frame != 20 && m_frame != 24 && m_frame != 28 && m_frame != 32) return;
  PlayWaveAtEffect("effect\\EF_FireBall.wav");
  CEffectPrim* p = VelFireball(this, 0, 1.3f);
  if (!p) return;
  if (m_frame != 20) {
    p->m_red = 246;
    p->m_green = 199;
    p->m_blue = 76;
    p->m_alpha = static_cast<float>(180 - 50 * ((m_frame - 24) / 4));
  }
  VelFireballSprite(p);
}

void CVelEffect::ProcessEffect751() {
  if (m_frame == 5) PlayWaveAtListener("effect\\EF_FireBall.wav");
  if (m_frame < 0 || m_frame > 15 || m_frame % 6 > 3) return;
  const int group = m_frame / 6;
  static constexpr int kTurns[3] = {0, -5, 5};
  static constexpr int kColours[3][3] = {{155, 155, 255}, {155, 255, 155}, {255, 155, 155}};
  CEffectPrim* p = VelFireball(this, kTurns[group], 1.0f);
  if (!p) return;
  p->m_red = kColours[group][0];
  p->m_green = kColours[group][1];
  p->m_blue = kColours[group][2];
  p->m_alpha = static_cast<float>(200 + 240 * group - 40 * m_frame);
  VelFireballSprite(p);
}

void CVelEffect::ProcessEffect217() {
  if (m_frame != 0) return;
  for (const int spin : {-90, 0, 90}) {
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
    p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
    p->m_drift = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, 1.0f));
    p->m_spinAxis = p->m_drift;
    p->m_red = 100;
    p->m_green = 100;
    p->m_blue = 250;
    p->m_size = 1.7f;
    p->LoadSprRes(VEL_BOLT_FOLDER "particle1.spr");
    p->LoadActRes(VEL_BOLT_FOLDER "particle1.act");
    p->m_partCount = 7;
    p->CopyStateToParts();
  }
}

#undef VEL_BOLT_FOLDER
