// Light made of layered primitives: the heal flash, the white half-disc, bundles of white rays shooting
// up in random directions (kinds 70 and 100), white orbs, the white swirl and rising thunder sparks.
// Most layers start with a random negative age, which delays each by its own amount.
#include <cstdint>
#include <cstdlib>

#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

constexpr const char* kVelLrWhite = "effect\\white02.bmp";

// A primitive of the kind at the effect, drawn with render flags 5 for the effect's duration, with its
// textures (`count` entries, all the one picture) and every layer off.
CEffectPrim* VelLrSpawn(CVelEffect& e, int kind, const char* texture, int count = 1) {
  CEffectPrim* p = e.SpawnStandard(kind, texture);
  if (!p) return nullptr;
  p->m_frameCount = count;
  p->m_textures.assign(static_cast<std::size_t>(count), p->m_textures.front());
  CVelEffect::ClearLayers(p);
  return p;
}

PrimSlot& VelLrLayer(CEffectPrim* p, int k) {
  PrimSlot& s = p->m_slots[k];
  s = PrimSlot{};
  s.active = 1;
  return s;
}

int VelLrRand(int below) {
  return std::rand() % below;
}

}  // namespace

void CVelEffect::ProcessEffect309() {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect("_heal_effect.wav", 150.0f);
  CEffectPrim* p = VelLrSpawn(*this, 58, "effect\\pikapika2.bmp");
  if (!p) return;
  p->m_size = 0.0f;
  PrimSlot& s = VelLrLayer(p, 0);
  s.radius = 10.0f;
  s.corners[0] = Vector3(m_pos.x, m_pos.y - 12.0f, m_pos.z);
  s.heights[6] = 0.02f;
  s.arc = static_cast<std::int16_t>(VelLrRand(360));
  s.pointFlags[2] = 1;
  s.heights[8] = static_cast<float>(VelLrRand(360));
}

void CVelEffect::ProcessEffect436(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelLrSpawn(*this, 104, texture);
  if (!p) return;
  p->m_blend = 513;
  p->m_size = 0.0f;
  PrimSlot& s = VelLrLayer(p, 0);
  s.heightMax = 8.0f;
  s.radius = 8.0f;
  s.arc = 180;
}

// One bundle of four rays of kind 100 (or kind 70 for the bursts) at the effect.
void CVelEffect::SpawnWhiteRays(int kind, const RaySpread& r, int variant) {
  CEffectPrim* p = VelLrSpawn(*this, kind, kVelLrWhite);
  if (!p) return;
  p->m_size = 0.0f;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLrLayer(p, k);
    s.age = -r.ageBase - VelLrRand(r.ageSpread);
    s.heightMax = r.length;
    s.alpha = static_cast<std::int16_t>(125 + VelLrRand(r.alphaSpread));
    s.tilt = static_cast<std::int16_t>(VelLrRand(360));
    s.radius = static_cast<float>(r.radiusBase + VelLrRand(r.radiusSpread));
    if (kind == 100) {
      s.corners[1].y = static_cast<float>(r.trail);
      s.corners[1].x = r.speedBase + 0.1f * static_cast<float>(VelLrRand(7));
    }
    s.corners[0] = m_pos;
    s.param = static_cast<std::int16_t>(variant);
  }
}

void CVelEffect::ProcessEffect428(int variant) {
  MoveToOwner();
  // Only variants 1 and 3 have a window of frames; the others spawn nothing.
  const int last = variant == 1 ? 1 : (variant == 3 ? 4 : -1);
  if (m_frame < 0 || m_frame > last) return;
  const RaySpread r =
      variant == 1 ? RaySpread{0, 11, 0.1f, 51, 5, 5, 3, 0.6f} : RaySpread{30, 41, 0.07f, 121, 6, 6, 4, 0.6f};
  SpawnWhiteRays(100, r, variant);
  if (variant != 1 || !m_lastPrim) return;
  for (PrimSlot& s : m_lastPrim->m_slots) {
    for (int step = 0; step < 10; ++step) {
      s.heights[0] = s.heights[0] + 6.0f > 180.0f ? 180.0f : s.heights[0] + 6.0f;
      for (int j = 3; j >= 1; --j) s.heights[j] = s.heights[j - 1];
    }
  }
}

void CVelEffect::ProcessEffect429(int variant) {
  MoveToOwner();
  if (m_frame < 6 || m_frame > 9) return;
  SpawnWhiteRays(100, RaySpread{0, 31, variant == 3 ? 0.05f : 0.1f, 121, 6, 6, 4, 0.8f}, variant);
}

void CVelEffect::ProcessEffect430(int variant) {
  MoveToOwner();
  if (m_frame < 0 || m_frame > 2) return;
  const RaySpread r = variant == 3 ? RaySpread{25, 21, 0.06f, 121, 6, 7, 3, 0.8f}
                                   : RaySpread{15, 26, 0.07f, 121, 6, 7, 3, 0.8f};
  // Aimed from the target point back through the effect, within 60 degrees either side.
  std::int16_t aim = 0;
  VectorToDegrees(m_pos.x - m_offset.x, m_pos.z - m_offset.z, aim);
  CEffectPrim* p = VelLrSpawn(*this, 100, kVelLrWhite);
  if (!p) return;
  p->m_size = 0.0f;
  p->m_offset = m_offset;
  p->m_pos = m_pos;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLrLayer(p, k);
    s.age = -r.ageBase - VelLrRand(r.ageSpread);
    s.heightMax = r.length;
    s.alpha = static_cast<std::int16_t>(125 + VelLrRand(r.alphaSpread));
    int tilt = aim + VelLrRand(121) - 60;
    tilt = ((tilt % 360) + 360) % 360;
    s.tilt = static_cast<std::int16_t>(tilt);
    s.radius = static_cast<float>(r.radiusBase + VelLrRand(r.radiusSpread));
    s.corners[1].x = r.speedBase + 0.1f * static_cast<float>(VelLrRand(7));
    s.corners[0] = m_pos;
    s.corners[1].y = static_cast<float>(r.trail);
    s.param = static_cast<std::int16_t>(variant);
  }
}

void CVelEffect::ProcessEffect330(int variant) {
  MoveToOwner();
  if (m_frame < 0 || m_frame > 3) return;
  SpawnWhiteRays(70, RaySpread{0, 26, 0.1f, 51, 6, 8, 0, 0.0f}, variant);
}

void CVelEffect::ProcessEffect798(int variant) {
  if (m_frame != 0) return;
  MoveToOwner();
  CEffectPrim* p = VelLrSpawn(*this, 43, variant == 4 ? "effect\\white03.bmp" : "effect\\white01.bmp");
  if (!p) return;
  m_pos.y -= 9.0f;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLrLayer(p, k);
    s.corners[0] = m_offset;
    if (variant == 2) {
      s.age = -2 * VelLrRand(26);
      s.pointFlags[0] = 2;
      s.heights[1] = 2.5f;
    } else if (variant == 3 || variant == 4) {
      s.age = variant == 3 ? -70 - VelLrRand(30) : -30 - VelLrRand(20);
      s.pointFlags[0] = static_cast<std::uint8_t>(3 + VelLrRand(3));
      s.heights[1] = variant == 3 ? 4.0f : 3.0f;
    } else {
      s.age = -70 - VelLrRand(30);
      s.heights[1] = 3.5f;
    }
    s.radius = 12.0f;
    s.heights[0] = 1.5f;
    s.tilt = static_cast<std::int16_t>(VelLrRand(360));
    s.arc = static_cast<std::int16_t>(VelLrRand(360));
    s.startAngle = static_cast<std::int16_t>(VelLrRand(360));
    s.heights[2] = static_cast<float>(VelLrRand(360));
  }
}

void CVelEffect::SpawnKind81Sparks(const char* texture) {
  MoveToOwner();
  if (m_frame != 0) return;
  // Two texture entries, both filled, so no drawing step meets an empty one.
  CEffectPrim* p = VelLrSpawn(*this, 81, texture, 2);
  if (!p) return;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLrLayer(p, k);
    s.alpha = 40;
    s.radius = 1.0f;
    s.heights[3] = 10.0f;
    s.tilt = static_cast<std::int16_t>(VelLrRand(360));
    s.startAngle = static_cast<std::int16_t>(VelLrRand(360));
    s.arc = static_cast<std::int16_t>(VelLrRand(360));
    s.heightMax = 1.0f + static_cast<float>(VelLrRand(2));
    const bool odd = std::rand() % 2 == 1;
    s.heights[0] = s.heights[1] = odd ? 55.0f : 105.0f;
    s.heights[2] = odd ? 225.0f : 255.0f;
  }
}

void CVelEffect::ProcessEffect310() {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelLrSpawn(*this, 59, "effect\\thunder_center.bmp");
  if (!p) return;
  p->m_size = 0.0f;
  p->m_pos = m_pos;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = VelLrLayer(p, k);
    s.age = VelLrRand(10) - 10;
    s.radius = 0.1f + 0.03f * static_cast<float>(VelLrRand(16));
    const float x = m_pos.x - 4.0f + static_cast<float>(VelLrRand(9));
    const float z = m_pos.z - 4.0f + static_cast<float>(VelLrRand(9));
    s.corners[0] = Vector3(x, m_pos.y, z);
    s.heights[1] = 0.01f * static_cast<float>(VelLrRand(10));
    s.heights[2] = 0.2f + 0.01f * static_cast<float>(VelLrRand(40));
    s.pointFlags[2] = 10;
  }
}

void CVelEffect::SpawnBeam(const char* texture, std::int16_t alpha, float length, float mode) {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = VelLrSpawn(*this, 38, texture);
  if (!p) return;
  PrimSlot& s = VelLrLayer(p, 0);
  s.alpha = alpha;
  s.heightMax = length;
  s.heights[4] = mode;
  s.corners[1] = m_pos;
  // The target actor's id rides in the y of the offset.
  s.heights[0] = m_offset.y;
  const float id = s.heights[0];
  CGameObject* target = nullptr;
  CWorld* world = GameModeLink().GetWorld();
  // An id that no 32-bit actor id can hold (it may come from outside) names no actor.
  if (world && id > 0.0f && id < 4294967296.0f) {
    if (id == static_cast<float>(g_clientState.m_accountId) && world->player)
      target = world->player;
    else
      target = world->GetActor(static_cast<std::uint32_t>(id));
  }
  if (target)
    target->GetWorldPos(s.corners[3]);
  else
    s.active = 0;
}

bool CVelEffect::ProcessLightRayEntry(int id) {
  switch (id) {
    case 309:
      ProcessEffect309();
      return true;
    case 436:
    case 437:
      ProcessEffect436(kVelLrWhite);
      return true;
    case 428:
      ProcessEffect428(0);
      return true;
    case 431:
      ProcessEffect428(3);
      return true;
    case 434:
      ProcessEffect428(1);
      return true;
    case 429:
      ProcessEffect429(3);
      return true;
    case 430:
      ProcessEffect430(3);
      return true;
    case 330:
      ProcessEffect330(0);
      return true;
    case 887:
      ProcessEffect330(8);
      return true;
    // The orb bundles: each call lays one more bundle on the first update.
    case 798:
      for (int i = 0; i < 16; ++i) ProcessEffect798(2);
      return true;
    case 807:
      for (int i = 0; i < 20; ++i) ProcessEffect798(3);
      return true;
    case 810:
      for (int i = 0; i < 10; ++i) ProcessEffect798(4);
      return true;
    case 348:
    case 381:
      for (int i = 0; i < 80; ++i) SpawnKind81Sparks(kVelLrWhite);
      return true;
    case 376:
      ProcessEffect330(2);
      return true;
    case 227:
      for (int i = 0; i < 20; ++i) ProcessEffect798(0);
      return true;
    case 310:
      for (int i = 0; i < 20; ++i) ProcessEffect310();
      return true;
    case 384:
      SpawnBeam("effect\\alpha_center.tga", 0, 0.2f, 2.0f);
      return true;
    case 395:
      SpawnBeam("effect\\alpha_center.tga", 0, 0.7f, 3.0f);
      return true;
    case 232:
    case 1210:
      SpawnBeam("effect\\cloud11.tga", 45, 0.4f, 0.0f);
      return true;
    case 819:
      SpawnBeam("effect\\cloud11.tga", 45, 0.4f, 4.0f);
      return true;
    default:
      return false;
  }
}
