// Wind, slash and streak strokes: energy wisps and wind blades that rise round the owner, wind swirls
// and bursts, purple slashes in a circle, sonic waves, and the streaks of shots and arrows that fly
// from the owner toward the target point. Each routine follows the owner and, on its frames, spawns one
// primitive of a stroke kind and sets its four layer records, one stroke a layer, most of them delayed
// one after the other; the kinds move and draw the strokes.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

// "effect\270바람.tga", the wind stroke.
constexpr const char* kVelStrokeWind = "effect\\270\xB9\xD9\xB6\xF7.tga";
// "유저인터페이스\item\마사무네.bmp", the masamune blade.
constexpr const char* kVelStrokeMasamune =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xB8\xB6\xBB\xE7\xB9\xAB\xB3\xD7.bmp";
constexpr const char* kVelStrokePurple = "effect\\purpleslash.tga";

int VelStrokeRand(int n) {
  return std::rand() % n;
}

// The standard spawn with the draw size cleared.
CEffectPrim* VelStrokeSpawn(CVelEffect* e, int kind, const char* texture) {
  CEffectPrim* p = e->SpawnStandard(kind, texture);
  if (p) p->m_size = 0.0f;
  return p;
}

// The aimed spawn: the standard spawn that also takes the effect's offset (the target point) and
// position.
CEffectPrim* VelStrokeAimedSpawn(CVelEffect* e, int kind, const char* texture) {
  CEffectPrim* p = VelStrokeSpawn(e, kind, texture);
  if (!p) return nullptr;
  p->m_offset = e->m_offset;
  p->m_pos = e->m_pos;
  return p;
}

// The start point 10 above the effect, with a random lift below `spread` (none for 0).
Vector3 VelStrokeStart(const CVelEffect* e, int spread) {
  const float lift = spread > 0 ? static_cast<float>(VelStrokeRand(spread)) : 0.0f;
  return Vector3(e->m_pos.x, e->m_pos.y - 10.0f + lift, e->m_pos.z);
}

// What the three streak volleys differ in. A layer's age is -(ageBase + below ageSpread); its start
// is jittered by jitterStep x below 100 - jitterHalf in x and z; its length is lengthBase, plus
// lengthStep x below lengthSpread when lengthSpread is set; its first segment segBase + segStep x below
// 100; its radius the distance to the target (or radiusBase) plus radiusStep x below 100.
struct VelStrokeStreakShape {
  const char* texture;
  int ageBase, ageSpread;
  float jitterStep, jitterHalf;
  float lengthBase, lengthStep;
  int lengthSpread;
  float segBase, segStep;
  bool radiusFromDistance;
  float radiusBase, radiusStep;
  float mode;
};

constexpr VelStrokeStreakShape kVelStrokeShot = {
    "effect\\alpha_center.tga", 45, 20, 0.08f, 4.0f, 0.05f, 0.0f, 0, 8.0f, 0.04f, true, 0.0f, 0.6f, 2.0f};
constexpr VelStrokeStreakShape kVelStrokeArrow = {
    "effect\\alpha_center.tga", 30, 110, 0.08f, 4.0f, 0.02f, 0.008f, 11, 4.0f, 0.06f, true, 0.0f, 0.3f, 3.0f};
constexpr VelStrokeStreakShape kVelStrokeCloud = {
    "effect\\cloud11.tga", 0, 20, 0.06f, 3.0f, 0.25f, 0.0f, 0, 8.0f, 0.04f, false, 20.0f, 0.2f, 0.0f};

// One primitive of four streaks from the owner toward the target point.
void VelStrokeSpawnStreaks(CVelEffect* e, const VelStrokeStreakShape& shape) {
  CEffectPrim* p = VelStrokeSpawn(e, 69, shape.texture);
  if (!p) return;
  p->m_offset = e->m_offset;
  const float dx = e->m_offset.x - e->m_pos.x, dz = e->m_offset.z - e->m_pos.z;
  std::int16_t aim = 0;
  VectorToDegrees(dx, dz, aim);
  const float distance = std::sqrt(dx * dx + dz * dz);
  for (PrimSlot& s : p->m_slots) {
    s.active = 1;
    s.age = -(shape.ageBase + VelStrokeRand(shape.ageSpread));
    s.startAngle = aim;
    s.alpha = 0;
    // Jittered round the owner, then pulled back along the aim by a random step of its own.
    s.corners[0].x =
        e->m_pos.x + shape.jitterStep * static_cast<float>(VelStrokeRand(100)) - shape.jitterHalf;
    s.corners[0].y = e->m_pos.y;
    s.corners[0].z =
        e->m_pos.z + shape.jitterStep * static_cast<float>(VelStrokeRand(100)) - shape.jitterHalf;
    s.heights[1] = 0.15f * static_cast<float>(VelStrokeRand(100));
    s.corners[0].x -= CosDeg(aim) * s.heights[1];
    s.corners[0].z -= SinDeg(aim) * s.heights[1];
    s.corners[1] = Vector3(s.corners[0].x, e->m_pos.y, s.corners[0].z);
    s.heightMax = shape.lengthBase;
    if (shape.lengthSpread > 0)
      s.heightMax += shape.lengthStep * static_cast<float>(VelStrokeRand(shape.lengthSpread));
    s.heights[0] = shape.segBase + shape.segStep * static_cast<float>(VelStrokeRand(100));
    s.radius = (shape.radiusFromDistance ? distance : shape.radiusBase) +
               shape.radiusStep * static_cast<float>(VelStrokeRand(100));
    s.heights[4] = shape.mode;
  }
}

}  // namespace

void CVelEffect::ProcEnergyWisps(int mode) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(120, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  // No texture, and the primitive's own render flags.
  p->m_duration = m_duration;
  p->m_frameCount = 0;
  p->m_textures.clear();
  p->m_size = 0.0f;
  p->m_offset = m_offset;
  p->m_pos = m_pos;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = i - 3;
    s.alpha = 0;
    s.corners[0] = VelStrokeStart(this, 5);
    s.startAngle = 0;
    s.heights[1] = 0.8f;
    s.pointFlags[0] = static_cast<std::uint8_t>(mode);
  }
}

void CVelEffect::ProcWindBlades(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelStrokeAimedSpawn(this, 122, texture);
  if (!p) return;
  const bool narrow = style == 2 || style == 3;
  const int look = style <= 1 ? 0 : (narrow ? 2 : 3);
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.radius = narrow ? 6.0f : 25.0f;
    s.pointFlags[3] = static_cast<std::uint8_t>(look);
    s.alpha = 0;
    s.corners[0] = VelStrokeStart(this, 0);
    s.startAngle = 0;
    s.tilt = static_cast<std::int16_t>(i);
    s.heights[1] = 2.0f;
    s.pointFlags[0] = 0;
    s.pointFlags[1] = 0;
    s.pointFlags[2] = static_cast<std::uint8_t>(style % 2 != 0 ? 1 : 0);
    s.pointFlags[4] = narrow ? 1 : 0;
  }
}

void CVelEffect::ProcWindSwirl(const char* texture, int style) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelStrokeAimedSpawn(this, 125, texture);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = 0;
    s.radius = 10.0f + 0.5f * static_cast<float>(VelStrokeRand(11));
    s.alpha = 0;
    s.corners[0] = VelStrokeStart(this, 0);
    s.startAngle = 0;
    s.tilt = static_cast<std::int16_t>(i);
    s.heights[1] = 1.0f + 0.1f * static_cast<float>(VelStrokeRand(21));
    s.pointFlags[0] = 0;
    s.pointFlags[1] = 0;
    if (style == 0 || style == 1) s.pointFlags[2] = static_cast<std::uint8_t>(style);
    s.pointFlags[3] = 1;
  }
}

void CVelEffect::ProcWindBurst(const char* texture) {
  MoveToOwner();
  // One burst a frame on frames 0 to 4, each but the first shifted 5 in one ground direction.
  static constexpr float kShift[5][2] = {
      {0.0f, 0.0f}, {5.0f, 0.0f}, {-5.0f, 0.0f}, {0.0f, 5.0f}, {0.0f, -5.0f}};
  if (m_frame < 0 || m_frame > 4) return;
  CEffectPrim* p = VelStrokeAimedSpawn(this, 126, texture);
  if (!p) return;
  const float(&shift)[2] = kShift[m_frame];
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = i - 3;
    s.radius = 20.0f;
    s.alpha = 0;
    s.corners[0] = VelStrokeStart(this, 5);
    s.corners[0].x += shift[0];
    s.corners[0].z += shift[1];
    s.startAngle = static_cast<std::int16_t>(VelStrokeRand(360));
    s.tilt = static_cast<std::int16_t>(i);
    s.heights[1] = 1.5f;
    s.pointFlags[0] = 0;
    s.pointFlags[3] = 1;
  }
}

void CVelEffect::ProcWindMagic(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelStrokeAimedSpawn(this, 119, texture);
  if (!p) return;
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = i - 3;
    s.radius = 20.0f;
    s.alpha = 0;
    s.corners[0] = VelStrokeStart(this, 5);
    s.startAngle = 0;
    s.tilt = static_cast<std::int16_t>(i);
    s.heights[1] = 0.8f;
    s.pointFlags[0] = 0;
    s.pointFlags[3] = 0;
  }
}

void CVelEffect::ProcPurpleSlash(int angle) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelStrokeSpawn(this, 92, kVelStrokePurple);
  if (!p) return;
  // One delay for the whole primitive, so that the eight slashes of the circle start apart.
  const int delay = VelStrokeRand(6);
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.age = -28 - delay + i;
    s.radius = 20.0f;
    s.alpha = 0;
    s.corners[0] = VelStrokeStart(this, 5);
    s.startAngle = static_cast<std::int16_t>(angle);
    s.heights[1] = 0.8f;
    s.pointFlags[0] = 0;
    s.pointFlags[1] = 0;
  }
}

void CVelEffect::ProcSonicWave(int mode) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelStrokeAimedSpawn(this, 86, kVelStrokePurple);
  if (!p) return;
  if (mode == 1) {
    static constexpr const char* kWaves[4] = {"effect\\sonic_wave1.tga", "effect\\sonic_wave2.tga",
                                              "effect\\sonic_wave3.tga", "effect\\sonic_wave4.tga"};
    p->m_frameCount = 4;
    p->m_textures.clear();
    for (const char* name : kWaves) p->m_textures.push_back(g_texMgr.GetTexture(name, false));
  }
  for (int i = 0; i < 4; ++i) {
    PrimSlot& s = p->m_slots[i];
    s.active = 1;
    s.alpha = 0;
    s.age = i - 28;
    s.radius = 20.0f;
    s.corners[0] = VelStrokeStart(this, 5);
    s.startAngle = 0;
    s.heights[1] = 0.8f;
    s.pointFlags[0] = 0;
    s.pointFlags[1] = static_cast<std::uint8_t>(mode);
  }
}

void CVelEffect::ProcShotStreaks() {
  MoveToOwner();
  if (m_frame >= 0 && m_frame <= 3) VelStrokeSpawnStreaks(this, kVelStrokeShot);
}

void CVelEffect::ProcArrowVolleyStreaks() {
  MoveToOwner();
  if (m_frame >= 0 && m_frame <= 8) VelStrokeSpawnStreaks(this, kVelStrokeArrow);
}

void CVelEffect::ProcCloudStreaks() {
  MoveToOwner();
  if (m_frame == 0 || m_frame == 1) VelStrokeSpawnStreaks(this, kVelStrokeCloud);
  if (m_frame == 10 || m_frame == 30) PlayWaveAtEffect("effect\\EF_hit2.wav");
  if (m_frame == 20) PlayWaveAtEffect("effect\\EF_hit4.wav");
}

bool CVelEffect::ProcessWindStreakEntry() {
  switch (m_effectId) {
    case 551:
      ProcEnergyWisps(0);
      return true;
    case 555:
      ProcEnergyWisps(1);
      return true;
    case 1204:
      ProcEnergyWisps(99);
      return true;
    case 553:
      ProcWindBlades(kVelStrokeWind, 0);
      ProcWindBlades(kVelStrokeWind, 1);
      return true;
    case 769:
      ProcWindBlades(kVelStrokeMasamune, 2);
      ProcWindBlades(kVelStrokeMasamune, 3);
      return true;
    case 1206:
      ProcWindBlades(kVelStrokeWind, 4);
      ProcWindBlades(kVelStrokeWind, 5);
      return true;
    case 621:
      // One swirl a level, the styles taking turns.
      for (int k = 0; k < m_level; ++k) ProcWindSwirl(kVelStrokeWind, k % 2);
      return true;
    case 624:
      ProcWindBurst(kVelStrokeWind);
      return true;
    case 547:
      ProcWindMagic(kVelStrokeWind);
      return true;
    case 409:
      for (int a = 0; a < 360; a += 45) ProcPurpleSlash(a);
      return true;
    case 361:
      ProcSonicWave(0);
      return true;
    case 720:
    case 733:
      ProcSonicWave(1);
      return true;
    case 388:
      ProcShotStreaks();
      return true;
    case 393:
      ProcArrowVolleyStreaks();
      return true;
    case 329:
      ProcCloudStreaks();
      return true;
    default:
      return false;
  }
}
