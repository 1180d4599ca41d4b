// Bursts of small flashes and sparks: comet and thunder balls, white flashes rising from the owner,
// fireworks around the player with their bang, spark showers from a fire pillar and the scattered
// flashes of a dodge. Each routine spawns one spark primitive at fixed frames and fills its four
// layers, one flash each, with its size, place, delay and motion; the spark kinds move and fade them.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

constexpr const char* kVelSparkBurstPok1 = "effect\\pok1.tga";
constexpr const char* kVelSparkBurstPok3 = "effect\\pok3.tga";
constexpr const char* kVelSparkBurstWhiteLight = "effect\\whitelight.tga";
// The four flash pictures of the scattered flashes (each scattered over the four quarters).
constexpr const char* kVelSparkBurstPeong[4] = {"effect\\peong1.tga", "effect\\peong2.tga",
                                                "effect\\peong3.tga", "effect\\peong2.tga"};

// rand() % n as a float.
float VelSparkBurstRand(int n) {
  return static_cast<float>(std::rand() % n);
}

// The standard spawn (renderFlags 5, the effect's duration, draw size 0) with its textures.
CEffectPrim* VelSparkBurstSpawn(CVelEffect& e, int kind, std::initializer_list<const char*> textures) {
  CEffectPrim* p = e.SpawnStandard(kind, textures);
  if (p) p->m_size = 0.0f;
  return p;
}

// One rising flash of the comet and rising-flash routines: `radius` and `spread` set by the caller's
// random draws, the flash starting 6 above `centre` and rising by 0.1 to 0.29 a frame.
void VelSparkBurstRisingLayer(PrimSlot& s, float radiusBase, float radiusStep, int radiusSpread,
                              const Vector3& centre, int spread, std::uint8_t mode) {
  s.active = 1;
  s.age = 0;
  s.radius = radiusBase + radiusStep * VelSparkBurstRand(radiusSpread);
  s.heights[8] = 0.0f;
  s.alpha = 0;
  s.corners[0].x = centre.x + VelSparkBurstRand(2 * spread + 1) - static_cast<float>(spread);
  s.corners[0].y = centre.y - 6.0f;
  s.corners[0].z = centre.z + VelSparkBurstRand(2 * spread + 1) - static_cast<float>(spread);
  s.startAngle = 0;
  s.heights[1] = 0.0f;
  s.heights[2] = 0.1f + 0.01f * VelSparkBurstRand(20);
  s.arc = 0;
  s.pointFlags[0] = 0;
  s.pointFlags[1] = 1;
  s.pointFlags[2] = mode;
  s.heights[7] = 0.0f;
}

// The four spin angles of a flash, one draw each.
void VelSparkBurstSpins(PrimSlot& s) {
  for (int k = 0; k < 4; ++k) s.heights[k] = VelSparkBurstRand(360);
}

}  // namespace

void CVelEffect::ProcCometBurst(const char*, int style) {
  if (m_frame != 0) return;
  const char* first = "effect\\pok1.tga";
  const char* second = "effect\\pok3.tga";
  if (style == 1) {
    first = "effect\\thunder_ball_0002.bmp";
    second = "effect\\thunder_ball_0003.bmp";
  } else if (style == 2) {
    first = "effect\\meteo_comet_b.bmp";
    second = "effect\\meteo_comet_c.bmp";
  }
  CEffectPrim* p = VelSparkBurstSpawn(*this, 59, {first, second});
  if (!p) return;
  p->m_pos = m_pos;
  const std::uint8_t mode = style == 1 ? 1 : style == 2 ? 7 : 11;
  for (PrimSlot& s : p->m_slots) VelSparkBurstRisingLayer(s, 1.2f, 0.08f, 10, m_offset, 4, mode);
}

void CVelEffect::ProcRisingFlashes(const char*, int style) {
  MoveToOwner();
  const int first = style == 2 ? 40 : 0;
  if (m_frame < first || m_frame > first + 80 || m_frame % 4 != 0) return;
  CEffectPrim* p = VelSparkBurstSpawn(*this, 59, {kVelSparkBurstPok1, kVelSparkBurstPok3});
  if (!p) return;
  p->m_pos = m_pos;
  const std::uint8_t mode = style == 0 ? 11 : style == 3 ? 13 : 1;
  for (PrimSlot& s : p->m_slots) VelSparkBurstRisingLayer(s, 2.0f, 0.1f, 10, m_pos, 5, mode);
}

void CVelEffect::ProcPlayerFirework() {
  if (const CWorld* world = GameModeLink().GetWorld(); world && world->player)
    world->player->GetWorldPos(m_pos);
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(52, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = m_duration;
  p->m_frameCount = 3;
  p->m_textures = {g_texMgr.GetTexture(kVelSparkBurstPok1, false),
                   g_texMgr.GetTexture(kVelSparkBurstPok3, false),
                   g_texMgr.GetTexture("effect\\pok2.tga", false)};
  // The rockets start 15 to the side of the player; the next call follows the player again.
  m_pos.x -= 15.0f;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = -300 - std::rand() % 50;
    s.startAngle = static_cast<std::int16_t>(std::rand() % 360);
    s.corners[0] = s.corners[3] = s.corners[1] = s.corners[2] = m_pos;
    s.alpha = 0;
    s.heightMax = 2.0f;
    s.pointFlags[0] = static_cast<std::uint8_t>(std::rand() % 5);
    s.pointFlags[1] = 0;
    s.pointFlags[3] = 0;
    s.pointFlags[2] = static_cast<std::uint8_t>(20 * (std::rand() % 4));
    s.radius = 0.4f + 0.004f * VelSparkBurstRand(100);
    s.arc = static_cast<std::int16_t>(std::rand() % 360);
    s.tilt = static_cast<std::int16_t>(std::rand() % 360);
  }
}

void CVelEffect::ProcFireworkSound() {
  if (m_frame == 300) PlayWaveAtListener("effect\\\xC6\xF8\xC1\xD7.wav");  // "effect\폭죽.wav"
  // Back to the frame before the bang, so that it comes again every 2002 frames.
  if (m_frame > 2300) m_frame = 299;
}

void CVelEffect::ProcPillarSparks(const char* texture) {
  MoveToOwner();
  if (m_frame != 30) return;
  CEffectPrim* p = VelSparkBurstSpawn(*this, 115, {texture});
  if (!p) return;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.heightMax = 1.0f;
    s.radius = 2.5f + 0.1f * VelSparkBurstRand(6);
    s.age = 0;
    // Three sparks, each with a start point, a heading, a climb and a brightness.
    s.corners[2] = Vector3();
    s.heights[0] = VelSparkBurstRand(360);
    s.heights[2] = VelSparkBurstRand(180);
    s.heights[12] = 230.0f;
    s.corners[0] = Vector3();
    s.heights[4] = VelSparkBurstRand(360);
    s.heights[6] = VelSparkBurstRand(180);
    s.heights[13] = 230.0f;
    s.corners[3] = Vector3();
    s.heights[8] = VelSparkBurstRand(360);
    s.heights[10] = VelSparkBurstRand(180);
    s.heights[14] = 230.0f;
    s.heights[15] = 1.0f + VelSparkBurstRand(3);
  }
}

void CVelEffect::ProcScatterFlash(const char* texture, int angle, int mode) {
  if (m_frame != (mode == 0 ? 35 : 0)) return;
  CEffectPrim* p = VelSparkBurstSpawn(*this, 94, {texture});
  if (!p) return;
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.radius = 2.5f + 0.2f * VelSparkBurstRand(11);
    s.alpha = 0;
    int j = angle + std::rand() % 90;
    if (j >= 360) j -= 360;
    s.age = -(std::rand() % 11);
    s.tilt = static_cast<std::int16_t>(j);
    s.heightMax = 0.03f;
    s.corners[2] = Vector3(4.0f * CosDeg(j), 0.0f, 4.0f * SinDeg(j));
    s.corners[0].y = -4.0f;
    VelSparkBurstSpins(s);
  }
}

void CVelEffect::ProcBurstSparks(const char* texture, int mode) {
  if (m_frame != (mode == 0 ? 35 : 0)) return;
  CEffectPrim* p = VelSparkBurstSpawn(*this, 96, {texture});
  if (!p) return;
  for (PrimSlot& s : p->m_slots) s.active = 0;
  const int layers = mode == 0 ? 1 : 4;
  for (int i = 0; i < layers; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    if (mode == 0) {
      s.heightMax = 0.1f + 0.01f * VelSparkBurstRand(16);
      s.radius = 3.0f + 0.1f * VelSparkBurstRand(11);
    } else {
      s.heightMax = 0.08f + 0.005f * VelSparkBurstRand(11);
      s.radius = 2.0f + 0.05f * VelSparkBurstRand(11);
    }
    s.age = -(std::rand() % 26);
    s.alpha = 0;
    s.corners[2].y = -VelSparkBurstRand(8);
    const int d = std::rand() % 360;
    const float reach = mode == 0 ? 2.5f : 3.5f;
    s.corners[2].x = reach * CosDeg(d);
    s.corners[2].z = reach * SinDeg(d);
    VelSparkBurstSpins(s);
    s.pointFlags[0] = mode == 0 ? 1 : 2;
  }
}

bool CVelEffect::ProcessSparkBurstEntry() {
  switch (m_effectId) {
    case 556:
      ProcCometBurst("effect\\thunder_ball_0001.bmp", 1);
      return true;
    case 543:
      ProcRisingFlashes("effect\\white02.bmp", 1);
      return true;
    case 546:
      ProcRisingFlashes("effect\\white02.bmp", 2);
      return true;
    case 572:
      ProcRisingFlashes("effect\\white02.bmp", 3);
      return true;
    case 297:
      ProcPlayerFirework();
      return true;
    case 301:
      ProcFireworkSound();
      return true;
    case 518:
      for (int i = 0; i < 4; ++i) ProcPillarSparks(kVelSparkBurstWhiteLight);
      return true;
    case 411:
    case 1150: {
      // The sparks first, then each flash picture over the four quarters.
      const int mode = m_effectId == 1150 ? 1 : 0;
      for (int i = 0; i < 30; ++i) ProcBurstSparks(kVelSparkBurstWhiteLight, mode);
      for (int k = 0; k < 4; ++k)
        for (const char* texture : kVelSparkBurstPeong) ProcScatterFlash(texture, 90 * k, mode);
      return true;
    }
    case 462:
    case 463:
      for (int i = 0; i < 30; ++i) ProcBurstSparks(kVelSparkBurstWhiteLight, 1);
      return true;
    default:
      return false;
  }
}
