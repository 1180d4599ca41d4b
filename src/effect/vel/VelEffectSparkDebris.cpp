// Things thrown about the owner: electric spokes, sprays of glowing particles toward or around a target,
// a torch flame, floating ghosts and bats, flying stones and ice with a camera shake, an explosion
// flash, orbiting star sparks, falling cherry petals and maple leaves, and the sprite that marks a
// stopped or confined target. The routines spawn sprite or layered primitives at fixed frames and set
// their starting values; the primitive kinds move, animate and fade them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"

namespace {

#define VEL_DEBRIS_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"  // "이팩트\"

constexpr const char* kVelDebrisParticleSpr = VEL_DEBRIS_FOLDER "particle1.spr";
constexpr const char* kVelDebrisParticleAct = VEL_DEBRIS_FOLDER "particle1.act";
// The game mode's camera shake and its three amplitudes (floats passed by their bits).
constexpr int kVelDebrisMsgShake = 122;
constexpr int kVelDebrisMsgShakeAmplitudes = 135;
// The second values of the four spark groups of a star-spark layer.
constexpr float kVelDebrisOrbFade[4] = {70.0f, 130.0f, 190.0f, 250.0f};

// A sprite kind: no textures, the default renderFlags and the effect's duration.
CEffectPrim* VelDebrisSpriteSpawn(CVelEffect* e, int kind) {
  CEffectPrim* p = e->SpawnPrimitive(kind, 0.0f, 0.0f, 0.0f);
  if (p) p->m_duration = e->m_duration;
  return p;
}

void VelDebrisSprite(CEffectPrim* p, const char* name) {
  const std::string base = std::string(VEL_DEBRIS_FOLDER) + name;
  p->LoadSprRes((base + ".spr").c_str());
  p->LoadActRes((base + ".act").c_str());
}

void VelDebrisLayersOff(CEffectPrim* p, int from) {
  for (int k = from; k < 4; ++k) p->m_slots[k].active = 0;
}

float VelDebrisRand(int n) {
  return static_cast<float>(std::rand() % n);
}

// The arc of a thrown particle of kind 8 once its `m_radius` (the distance) and facing are set: it
// turns away from its facing, flies the distance twice over its life, rises and falls, swings out
// sideways and is rolled about its heading by `roll` degrees.
void VelDebrisThrow(CEffectPrim* p, int roll) {
  const float life = static_cast<float>(p->m_duration);
  p->m_angle = -p->m_angle;
  p->m_speed = 2.0f * p->m_radius / life;
  p->m_riseSpeed = 2.0f;
  p->m_riseAccel = -2.0f * p->m_riseSpeed / life;
  p->m_pitchSpeed = -2.0f;
  p->m_pitchAccel = -2.0f * p->m_pitchSpeed / life;
  p->m_spin = static_cast<float>(roll);
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
  p->m_drift = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, 1.0f));
  p->m_spinAxis = p->m_drift;
}

std::int64_t VelDebrisFloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return static_cast<std::int64_t>(bits);
}

}  // namespace

void CVelEffect::ProcElectricSpokes(int fade, int baseAngle) {
  MoveToOwner();
  if (m_frame < 20 || m_frame > 23) return;
  CEffectPrim* p = SpawnStandard(101, "effect\\elec1.tga");
  if (!p) return;
  p->m_size = 0.0f;
  VelDebrisLayersOff(p, 0);
  const auto fadeFrame = static_cast<std::int16_t>(static_cast<std::uint32_t>(fade) >> 16);
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.age = 0;
    s.heightMax = 0.1f;
    s.alpha = 0;
    s.tilt = static_cast<std::int16_t>(static_cast<std::int16_t>(baseAngle) + 45 * k);
    s.radius = 0.0f;
    s.corners[1].x = 0.01f * VelDebrisRand(11);
    s.corners[0] = m_pos;
    s.corners[1].y = 20.0f;
    s.param = fadeFrame;
    s.arc = 0;
  }
}

void CVelEffect::ProcTargetSpray() {
  if (m_frame != 0) return;
  const float midX = (m_pos.x + m_offset.x) / 2.0f, midZ = (m_pos.z + m_offset.z) / 2.0f;
  for (const int roll : {-90, 0, 90}) {
    CEffectPrim* p = SpawnPrimitive(8, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = 60;
    p->m_anchorOffset = Vector3(m_offset.x - m_pos.x, -10.0f, m_offset.z - m_pos.z);
    p->m_radius = p->DistanceTo(midX, midZ);
    p->FaceToward(2.0f * m_pos.x - m_offset.x, 2.0f * m_pos.z - m_offset.z);
    VelDebrisThrow(p, roll);
    p->m_red = 160 + std::rand() % 81;
    p->m_green = 160 + std::rand() % 81;
    p->m_blue = 255;
    p->m_size = 1.5f + 0.1f * VelDebrisRand(6);
    p->LoadSprRes(kVelDebrisParticleSpr);
    p->LoadActRes(kVelDebrisParticleAct);
    p->m_partCount = 7;
    p->CopyStateToParts();
  }
}

void CVelEffect::ProcRisingSpray(int colour) {
  if (m_frame < 0 || m_frame > 4) return;
  const int c = static_cast<std::int8_t>(colour);
  for (const int roll : {-90, 0, 90}) {
    CEffectPrim* p = SpawnPrimitive(8, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_duration = 60;
    p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
    p->m_radius = p->DistanceTo(m_pos.x, m_pos.z);
    const float dz = VelDebrisRand(7);
    const float dx = VelDebrisRand(7);
    p->FaceToward(m_pos.x + dx - 3.0f, m_pos.z + dz - 3.0f);
    VelDebrisThrow(p, roll);
    if (c == 0) {
      p->m_red = 160 + std::rand() % 81;
      p->m_green = 255;
      p->m_blue = 160 + std::rand() % 81;
    } else if (c == 1 || c == 2) {
      const int grey = c == 1 ? 200 + std::rand() % 55 : 20 + std::rand() % 100;
      p->m_red = p->m_green = p->m_blue = grey;
    }
    p->m_size = 1.0f + 0.1f * VelDebrisRand(6);
    p->LoadSprRes(kVelDebrisParticleSpr);
    p->LoadActRes(kVelDebrisParticleAct);
    p->m_partCount = 7;
    p->CopyStateToParts();
  }
}

void CVelEffect::ProcTorchFlame(int mode) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(133, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = m_duration;
  p->m_frameCount = 13;
  p->m_textures.clear();
  for (int i = 1; i <= 13; ++i) {
    const std::string name =
        "effect\\torch_red" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".bmp";
    p->m_textures.push_back(g_texMgr.GetTexture(name.c_str(), false));
  }
  p->m_size = 0.0f;
  VelDebrisLayersOff(p, 0);
  PrimSlot& s = p->m_slots[0];
  s.age = 0;
  s.active = 1;
  s.radius = 12.0f;
  s.corners[2].y = m_pos.y - 12.0f;
  s.pointFlags[2] = 4;
  s.arc = 135;
  s.alpha = 0;
  s.heights[8] = s.heights[10] = 0.0f;
  p->m_offset = m_offset;
  std::int16_t heading = 0;
  VectorToDegrees(m_pos.x - m_offset.x, m_pos.z - m_offset.z, heading);
  const int tilt = heading + 180;
  s.tilt = static_cast<std::int16_t>(tilt >= 360 ? tilt - 360 : tilt);
  s.corners[0] = Vector3(m_offset.x, s.corners[2].y, m_offset.z);
  s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
  s.pointFlags[0] = 0;
  s.pointFlags[4] = static_cast<std::uint8_t>(mode);
}

void CVelEffect::ProcGhostSprites(int variant) {
  MoveToOwner();
  if (m_frame < 0 || m_frame > 9) return;
  const int v = static_cast<std::int8_t>(variant);
  CEffectPrim* p = VelDebrisSpriteSpawn(this, 84);
  if (!p) return;
  PrimSlot& s = p->m_slots[0];
  s.age = 0;
  s.active = 1;
  p->m_size = 1.5f;
  s.corners[0] = m_pos;
  s.startAngle = 0;
  s.tilt = 0;
  const float fadeIn = static_cast<float>(3 * (10 - m_frame));
  if (v == 2) {
    s.pointFlags[0] = 2;
    s.heights[1] = m_frame == 0 ? 250.0f : fadeIn;
  } else {
    s.pointFlags[0] = 1;
    s.heights[1] = fadeIn;
  }
  s.pointFlags[2] = static_cast<std::uint8_t>(v);
  s.radius = 16.0f;
  s.heightMax = 4.0f;
  p->m_alpha = 0.0f;
  VelDebrisSprite(p, v == 0 ? "\xC0\xAF\xB7\xC9" : "\xB9\xDA\xC1\xE3");  // "유령" or "박쥐"
  p->m_frameDelay = 2;
  p->m_blend |= 0x200;
  p->SetAction(0, 16, 1);
  p->CopyStateToParts();
  VelDebrisLayersOff(p, 1);
}

void CVelEffect::ProcStoneBurst() {
  if (m_frame != 0) return;
  // The view shakes for 200 ms with the amplitudes 1.0, 0.24 and 0.2.
  GameModeLink().SendMsg(kVelDebrisMsgShake, 1);
  GameModeLink().SendMsg(kVelDebrisMsgShakeAmplitudes, VelDebrisFloatBits(1.0f), VelDebrisFloatBits(0.24f),
                         VelDebrisFloatBits(0.2f));
  for (int i = 0; i < 4; ++i) {
    CEffectPrim* p = SpawnPrimitive(117, 0.0f, 0.0f, 0.0f);
    if (!p) return;
    p->m_flags = 1;
    // Two values of the generator that the pieces do not use.
    static_cast<void>(std::rand());
    static_cast<void>(std::rand());
    p->m_anchorOffset = Vector3(0.0f, 10.0f, 0.0f);
    p->m_duration = m_duration;
    p->m_size = static_cast<float>(300 + std::rand() % 50) / 100.0f;
    p->m_height = 18.0f;
    const int yaw = std::rand() % 360;
    const int pitch = 60 + std::rand() % 40;
    p->m_angle = static_cast<float>(yaw);
    p->m_pitch = static_cast<float>(pitch);
    p->m_partMatrix.MakeRotationX(DegToRad(pitch));
    p->m_partMatrix.RotateY(DegToRad(yaw));
    p->m_rotation = p->m_partMatrix;
    p->m_speed = 1.0f;
    p->m_speedAccel = 0.01f;
    p->m_alpha = 20.0f;
    p->m_stopFrame = 15;
    p->m_keyFrame = 12;
    p->m_speedTarget = -1.2f;
    p->m_speedAccelTarget = 0.0f;
    p->m_fadeOutFrame = p->m_duration - 10;
    p->m_frameCount = 1;
    p->m_textures.assign(1, g_texMgr.GetTexture(i < 2 ? "effect\\stone.bmp" : "effect\\ice.tga", false));
  }
}

void CVelEffect::ProcExplosionFlash(const char* texture, int startAge, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnStandard(88, texture);
  if (!p) return;
  const int s = static_cast<std::int8_t>(style);
  switch (s) {
    case 1:
      p->m_size = 101.0f;
      break;
    case 2:
      p->m_size = 102.0f;
      break;
    case 3:
      p->m_size = 111.0f;
      break;
    case 4:
      p->m_size = 113.0f;
      break;
    case 10:
      p->m_size = 114.0f;
      break;
    default:
      break;
  }
  PrimSlot& l = p->m_slots[0];
  l.active = 1;
  l.age = startAge;
  if (s == 3) {
    l.radius = 13.0f;
    l.heights[0] = -5.0f - VelDebrisRand(6);
  } else {
    l.radius = 15.0f;
    l.heights[0] = -5.0f;
  }
  l.tilt = 0;
  l.alpha = 0;
}

void CVelEffect::ProcSuperOrbs(int layers, int mode) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(35, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = m_duration;
  p->m_frameCount = 5;
  p->m_textures.clear();
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "effect\\super" + std::to_string(i) + ".bmp";
    p->m_textures.push_back(g_texMgr.GetTexture(name.c_str(), false));
  }
  VelDebrisLayersOff(p, 0);
  // A count from the case: at most the four layers a primitive has.
  const int n = static_cast<std::int8_t>(layers);
  for (int k = 0; k < n && k < 4; ++k) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.radius = 3.5f;
    const float lowest = -VelDebrisRand(10);
    for (int g = 0; g < 4; ++g) {
      s.heights[4 * g] = 10.0f;
      s.heights[4 * g + 1] = kVelDebrisOrbFade[g];
      s.heights[4 * g + 2] = VelDebrisRand(5);
      s.heights[4 * g + 3] = VelDebrisRand(360);
      switch (g) {
        case 0:
          s.corners[0].y = -VelDebrisRand(10);
          break;
        case 1:
          s.corners[3].y = -VelDebrisRand(10);
          break;
        case 2:
          s.corners[1].y = -VelDebrisRand(10);
          break;
        default:
          s.corners[2].y = lowest;
          break;
      }
    }
    s.pointFlags[4] = static_cast<std::uint8_t>(mode);
  }
}

void CVelEffect::ProcSakuraPetals() {
  MoveToOwner();
  if (m_frame >= 12 && m_frame <= 15) {
    const std::string wave = "effect\\EF_FireArrow" + std::to_string(1 + std::rand() % 3) + ".wav";
    PlayWaveAtEffect(wave.c_str());
  }
  if (m_frame < 0 || m_frame > 19) return;
  CEffectPrim* p = VelDebrisSpriteSpawn(this, 124);
  if (!p) return;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 0.15f * static_cast<float>(2 + std::rand() % 3);
  p->m_size = static_cast<float>(22 + std::rand() % 6) / 70.0f;
  s.corners[2].y = m_pos.y;
  const int t = std::rand() % 360;
  s.corners[2].x = m_pos.x + 8.0f * CosDeg(t);
  s.corners[2].z = m_pos.z + 8.0f * SinDeg(t);
  for (int i = 0; i < 4; ++i) s.heights[i] = VelDebrisRand(360);
  VelDebrisLayersOff(p, 1);
  p->m_alpha = 250.0f;
  VelDebrisSprite(p, "sakura01");
  p->SetAction(std::rand() % 3, 36, 0);
  p->CopyStateToParts();
}

void CVelEffect::ProcMapleLeaves() {
  MoveToOwner();
  if (m_frame == 99999998) {
    m_frame = 0;
    m_duration = 99999999;
  }
  if (m_frame < 0 || m_frame >= 200 || m_frame % 2 != 0) return;
  CEffectPrim* p = VelDebrisSpriteSpawn(this, 40);
  if (!p) return;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 0.03f * static_cast<float>(2 + std::rand() % 4);
  p->m_size = static_cast<float>(35 + std::rand() % 6) / 100.0f;
  s.corners[2].x = m_pos.x - 150.0f + VelDebrisRand(300);
  for (int i = 0; i < 4; ++i) s.heights[i] = VelDebrisRand(360);
  s.corners[2].y = m_pos.y - 200.0f;
  s.corners[2].z = m_pos.z - 150.0f + VelDebrisRand(300);
  s.pointFlags[0] = 1;
  p->m_alpha = 200.0f;
  // The action file first, then the sprite: "이팩트\단풍".
  p->LoadActRes(VEL_DEBRIS_FOLDER "\xB4\xDC\xC7\xB3.act");
  p->LoadSprRes(VEL_DEBRIS_FOLDER "\xB4\xDC\xC7\xB3.spr");
  p->SetAction(0, 36, 0);
  p->CopyStateToParts();
  VelDebrisLayersOff(p, 1);
}

void CVelEffect::ProcStopSprite(int variant) {
  MoveToOwner();
  if (m_frame != 0) return;
  const int v = static_cast<std::int8_t>(variant);
  CEffectPrim* p = VelDebrisSpriteSpawn(this, 51);
  if (!p) return;
  p->m_blend |= 0x200;
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.age = 0;
  s.heightMax = 0.0f;
  p->m_size = 1.0f;
  s.corners[2] = m_pos;
  if (v != 2) s.corners[2].y -= 7.0f;
  s.pointFlags[4] = 1;
  if (v == 2) {
    p->m_alpha = 100.0f;
    VelDebrisSprite(p, "cconfine");
    p->m_frameDelay = 12;
    p->m_loop = 0;
    p->m_flags = 0x800;
  } else {
    p->m_alpha = 200.0f;
    VelDebrisSprite(p, "\xBD\xBA\xC5\xE9");  // "스톱"
    p->m_frameDelay = 4;
    p->SetAction(0, 16, 0);
  }
  p->CopyStateToParts();
  VelDebrisLayersOff(p, 1);
}

#undef VEL_DEBRIS_FOLDER
