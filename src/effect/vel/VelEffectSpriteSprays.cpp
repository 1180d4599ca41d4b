// Effects made of sprite primitives of the effect-sprite folder: the poison hit, the trap removal
// sparks, the circling lights and flames with their shadows, the thunder storm sprite, the torch, the
// rising motes, the flames thrown out in eight directions, chimney smoke, snowfall around the player,
// the soul strike and water ball bolts, the spears, the rising spiral and the steal sparks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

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
  VelSpraySprite(p, VEL_SPRAY_FOLDER "\xBD\xE3\xB4\xF5\xBD\xBA\xC5\xE8.spr",
                 VEL_SPRAY_FOLDER "\xBD\xE3\xB4\xF5\xBD\xBA\xC5\xE8.act");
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

// ---- Flames thrown out, smoke, snow, bolts, spears, the spiral and the steal sparks ----

namespace {

// A divisor of a life in updates: at least 1, so that a life shortened to 0 by message 80 divides
// safely.
float VelSprayLife(int duration) {
  return static_cast<float>(std::max(1, duration));
}

// Aims a sprite at the effect's target point: it faces the point, the heading (minus the facing)
// builds the part matrix, and the sprite's own facing turns by 180 degrees.
void VelSprayAim(CEffectPrim* p, const CVelEffect* e) {
  p->FaceToward(e->m_offset.x, e->m_offset.z);
  const float yaw = -p->m_angle;
  float direction = 180.0f - p->m_angle;
  if (direction < 0.0f) direction += 360.0f;
  p->m_angle = direction;
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(yaw)));
}

// A bolt of kind 8 arcing to the target point (soul strike, water ball): 40 updates, its sideways
// swing turned about the heading by `roll`, with twelve trailing parts. The water ball loads its sprite
// before the flight is set (`spriteFirst`), the soul strike after.
void VelSprayBolt(CVelEffect* e, float roll, float size, const char* sprite, bool spriteFirst) {
  CEffectPrim* p = e->SpawnPrimitive(8, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  const std::string name = std::string(VEL_SPRAY_FOLDER) + sprite;
  const auto load = [p, &name] {
    p->LoadSprRes((name + ".spr").c_str());
    p->LoadActRes((name + ".act").c_str());
  };
  if (spriteFirst) load();
  p->m_duration = 40;
  p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
  p->m_radius = p->DistanceTo(e->m_offset.x, e->m_offset.z);
  // The bolt keeps the facing toward the target; the heading builds the part matrix.
  p->FaceToward(e->m_offset.x, e->m_offset.z);
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(-p->m_angle)));
  const float life = VelSprayLife(p->m_duration);
  p->m_speed = p->m_radius / life;
  p->m_riseSpeed = 3.5f;
  p->m_riseAccel = p->m_riseSpeed / life * -2.0f;
  p->m_pitchSpeed = -2.0f;
  p->m_pitchAccel = p->m_pitchSpeed / life * -2.0f;
  p->m_spin = roll;
  p->m_spinAxis = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, 1.0f));
  p->m_drift = p->m_spinAxis;
  p->m_size = size;
  if (!spriteFirst) load();
  p->m_partCount = 12;
  p->CopyStateToParts();
}

// The flame or the shadow of effect 62 at the whole-degree angle t, `d` units out.
void VelSprayThrownFlame(CVelEffect* e, int t, int d, bool shadow) {
  CEffectPrim* p = e->SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  const int f = e->m_frame;
  const float s = SinDeg(t), c = CosDeg(t), fd = static_cast<float>(d);
  p->m_duration = 85 - f;
  p->m_flags |= 0x400;
  p->m_anchorOffset = Vector3(fd * s, shadow ? 0.0f : static_cast<float>(f / 3 - 20), -(fd * c));
  p->m_velocity = Vector3(s, 0.0f, -c);
  if (shadow) {
    p->m_frameDelay = 3;
    p->m_size = 1.0f - static_cast<float>(f) / 30.0f;
  } else {
    p->m_frameDelay = std::rand() % 2 + 3;
    p->m_size = 2.5f - static_cast<float>(f) / 10.0f;
  }
  p->m_alpha = static_cast<float>((75 - f) * 2);
  if (!shadow) p->m_acceleration = Vector3(0.0f, 0.0f, 0.0f);
  p->m_velocityTarget = Vector3(0.5f * s, 0.0f, -0.5f * c);
  p->m_keyFrame = 35 - f;
  p->m_accelTarget = Vector3(-0.004f, 0.0f, 0.004f);
  p->m_fadeOutFrame = 65 - f;
  if (shadow)
    VelSpraySprite(p, "Shadow.spr", "Shadow.act");
  else
    VelSpraySprite(p, VEL_SPRAY_FOLDER "Sight.spr", VEL_SPRAY_FOLDER "Sight.act");
}

// The bolts of a soul strike level and the roll of bolt i (1-based); 0 bolts outside 1 to 7.
int VelSpraySoulBolts(int level) {
  return level >= 1 && level <= 7 ? level : 0;
}
float VelSpraySoulRoll(int level, int i) {
  static constexpr int kStep[8] = {0, 0, 180, 90, 60, 45, 30, 25};
  if (level == 1) return 1.0f;
  return static_cast<float>(kStep[level] * i - 90);
}

}  // namespace

void CVelEffect::ProcessEffect62() {
  const int f = m_frame;
  if (f == 0) {
    if (m_owner) m_owner->SendMsg(this, 109, 22, 0, 0, 0);
    PlayWaveAtEffect("effect\\wizard_sightrasher.wav");
  }
  if (f == 0 || f == 5 || f == 10 || f == 15) {
    const int d = f / 5 + 5;
    for (int i = 0; i < 8; ++i) VelSprayThrownFlame(this, i * -45, d, false);
    for (int i = 0; i < 8; ++i) VelSprayThrownFlame(this, i * -45, d, true);
  }
  if (f != 10) return;
  CEffectPrim* p = SpawnPrimitive(12, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 30;
  p->m_pitch = 90.0f;
  p->m_partMatrix.MakeRotationX(DegToRad(90));
  p->m_radiusSpeed = 2.5f;
  p->m_radiusAccel = p->m_radiusSpeed / static_cast<float>(p->m_duration) / -1.5f;
  p->m_radiusMax = -10.0f;
  p->m_alpha = 150.0f;
  p->m_fadeOutFrame = p->m_duration - 10;
  p->CopyStateToParts();
  p->m_frameCount = 1;
  p->m_textures.assign(1, g_texMgr.GetTexture("effect\\ring_yellow.tga", false));
}

void CVelEffect::ProcessEffect44() {
  MoveToOwner();
  if (m_frame != 0) return;
  const int puffs = std::rand() % 4 + 1;
  for (int i = 0; i < puffs; ++i) {
    CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = m_duration;
    p->m_partMatrix.MakeRotationX(DegToRad(std::rand() % 30 + 75));
    p->m_partMatrix.RotateY(DegToRad(std::rand() % 360));
    p->m_anchorOffset = Vector3(0.0f, -9.0f, 0.0f);
    p->m_spinSpeed = 0.75f;
    p->m_speed = static_cast<float>(std::rand() % 3 + 3) / 10.0f;
    p->m_size = 1.5f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
    // "이팩트\굴뚝연기", chimney smoke.
    VelSpraySprite(p, VEL_SPRAY_FOLDER "\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.spr",
                   VEL_SPRAY_FOLDER "\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.act");
  }
}

void CVelEffect::ProcessEffect162() {
  const CWorld* world = GameModeLink().GetWorld();
  Vector3 at;
  if (world && world->player && world->player->GetWorldPos(at)) m_pos = at;
  // Flakes only while more than 160 updates of the life remain (counted wide: message 80 may set any
  // duration).
  if (static_cast<std::int64_t>(m_duration) - m_frame <= 160) return;
  const float ground = world && world->attr ? world->attr->GetHeight(m_pos.x, m_pos.z) : m_pos.y;
  for (int i = 0; i < 2; ++i) {
    CEffectPrim* p = SpawnPrimitive(21, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_anchor = m_pos;
    p->m_duration = 320;
    p->m_partMatrix.MakeRotationY(DegToRad(std::rand() % 360));
    const int r = std::rand() % 300;
    p->m_anchorOffset =
        p->m_partMatrix.TransformPoint(Vector3(0.0f, ground - 100.0f, static_cast<float>(r - 300)));
    p->m_partMatrix.MakeRotationX(DegToRad(90));
    p->m_speed = -0.5f;
    p->m_speedAccel = 0.0f;
    p->m_size = static_cast<float>(std::rand() % 15 + 25) / 50.0f;
    p->m_spinSpeed = 0.0f;
    p->m_alpha = 0.0f;
    p->m_alphaSpeed = p->m_alphaMax / 10.0f;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 5;
    VelSpraySprite(p, VEL_SPRAY_FOLDER "ef_snow.spr", VEL_SPRAY_FOLDER "ef_snow.act");
  }
}

void CVelEffect::ProcessEffect15(int variant) {
  const int bolts = VelSpraySoulBolts(m_level);
  for (int i = 1; i <= bolts; ++i) {
    if (m_frame != 11 * i - 5) continue;
    PlayWaveAtEffect("effect\\EF_SoulStrike.wav");
    VelSprayBolt(this, VelSpraySoulRoll(m_level, i), 2.75f, variant == 1 ? "particle5" : "particle1", false);
  }
}

void CVelEffect::ProcessEffect80() {
  const int f = m_frame;
  if (f != 0 && f != 4 && f != 8 && f != 12) return;
  PlayWaveAtEffect("effect\\EF_FireBall.wav");
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 15;
  p->m_flags |= 0x120;
  p->m_anchorOffset = Vector3(0.0f, -15.0f, 0.0f);
  VelSprayAim(p, this);
  p->m_speed = -(p->DistanceTo(m_offset.x, m_offset.z) / static_cast<float>(p->m_duration));
  p->m_size = 1.0f;
  p->m_frameDelay = 1;
  static constexpr float kAlpha[4] = {255.0f, 180.0f, 130.0f, 80.0f};
  p->m_alpha = kAlpha[f / 4];
  // "이팩트\창", the spear.
  VelSpraySprite(p, VEL_SPRAY_FOLDER "\xC3\xA2.spr", VEL_SPRAY_FOLDER "\xC3\xA2.act");
}

void CVelEffect::ProcessEffect72() {
  MoveToOwner();
  if (m_frame % 10 != 0) return;
  m_duration = 500 - m_frame;
  CEffectPrim* p = SpawnPrimitive(7, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 300;
  p->m_radius = 0.1f;
  p->m_radiusSpeed = 0.15f;
  p->m_riseSpeed = 0.15f;
  p->m_angle = 2.0f;
  p->m_angleSpeed = 8.0f;
  p->m_angleAccel = -0.01f;
  p->m_size = 1.2f;
  p->m_partMatrix.MakeRotationY(DegToRad(2));
  p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, -30.0f, p->m_radius));
  // One size key: at frame 95 the spiral starts to close.
  p->m_radiusKeysOn = 1;
  p->m_alphaKeyIndex = 0;
  p->m_alphaKeyTimes = {95.0f};
  p->m_alphaKeyValues = {-0.15f};
  p->m_alphaKeyMaxValues = {p->m_radiusAccel};
  VelSpraySprite(p, VEL_SPRAY_FOLDER "particle1.spr", VEL_SPRAY_FOLDER "particle1.act");
}

void CVelEffect::ProcessEffect18() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\EF_Steal.wav");
  for (int i = 0; i < 10; ++i) {
    CEffectPrim* p = SpawnPrimitive(6, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_angle = static_cast<float>(std::rand() % 360);
    p->m_pitch = static_cast<float>(std::rand() % 100 - 50);
    p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
    p->m_partMatrix.RotateX(DegToRad(static_cast<int>(p->m_pitch)));
    const float d = static_cast<float>(std::rand() % 4 + 4);
    p->m_anchorOffset = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, d));
    p->m_anchorOffset.y -= 10.0f;
    p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
    p->m_duration = m_duration;
    const float life = VelSprayLife(p->m_duration);
    p->m_speed = static_cast<float>(std::rand() % 50 + 50) / 100.0f;
    p->m_speedAccel = p->m_speed / life * -0.5f;
    p->m_riseSpeed = static_cast<float>(std::rand() % 90 + 60) / -100.0f;
    p->m_riseAccel = p->m_riseSpeed / life * -2.0f;
    p->m_size = static_cast<float>(std::rand() % 100 + 100) / 100.0f;
    p->m_sizeSpeed = -p->m_size / life;
    p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
    VelSpraySprite(p, VEL_SPRAY_FOLDER "particle7.spr", VEL_SPRAY_FOLDER "particle7.act");
  }
}

void CVelEffect::ProcessEffect2301() {
  ProcessEffect171();
  const CWorld* world = GameModeLink().GetWorld();
  if (world && world->attr) m_pos.y = world->attr->GetHeight(m_pos.x, m_pos.z) - 4.5f;
}

void CVelEffect::ProcessEffect117() {
  if (m_frame != 0) return;
  PlayWaveAtEffect("effect\\wizard_waterball_chulung.wav");
  VelSprayBolt(this, 0.0f, 0.75f, "Waterball", true);
}
