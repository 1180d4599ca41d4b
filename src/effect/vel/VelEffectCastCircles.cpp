// The casting circles: coloured ring walls laid under a character that starts casting, most of them
// with the casting sound, and the two spawners that lay them (one circle, or a circle of four arcs).
#include <algorithm>
#include <iterator>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"

namespace {

constexpr const char* kVelCastSound = "effect\\EF_BeginSpell.wav";

// The primitive's texture list with the named texture in slot 0.
void VelCastTexture(CEffectPrim* prim, const char* name) {
  prim->m_textures.assign(static_cast<std::size_t>(std::max(1, prim->m_frameCount)), nullptr);
  prim->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// The ring textures of ids 172 to 179, which only lay a circle.
constexpr const char* kVelPlainCircleTextures[] = {
    "effect\\ring_black.tga", "effect\\ring_red.tga",   "effect\\ring_blue.tga",  "effect\\ring_yellow.tga",
    "effect\\ring_jadu.tga",  "effect\\ring_brown.tga", "effect\\ring_white.tga", "effect\\ring_purple.tga"};

}  // namespace

void CVelEffect::SpawnCastCircle(const char* texture, int variant) {
  MoveToOwner();
  if (m_duration < 70) m_duration = 70;
  CEffectPrim* p = SpawnPrimitive(variant == 33 ? 25 : 23, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_size = static_cast<float>(variant);
  // Three arched rings that spin and a wider, fainter fourth one; the walls grow from 0.
  const float radii[4] = {3.0f, 3.5f, 4.0f, 4.5f};
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = 0;
    s.arc = 360;
    s.radius = radii[k];
    s.heightMax = k == 3 ? 1.5f : 3.0f;
    s.tilt = 90;
    s.startAngle = static_cast<std::int16_t>(90 * k);
  }
  VelCastTexture(p, texture);
}

void CVelEffect::SpawnCastArcs(int startAngle, const char* texture, int variant) {
  if (m_frame != 0) return;
  if (m_duration < 56) m_duration = 56;
  CEffectPrim* p = SpawnPrimitive(30, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_size = static_cast<float>(variant);
  // Four arcs starting at the angle + 135, + 90, + 45 and + 0; the variant 1 makes them larger.
  const float radius = variant == 1 ? 3.37f : 2.5f;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.alpha = 0;
    s.param = static_cast<std::int16_t>(startAngle == 25 ? 22 : 0);
    s.arc = 90;
    s.radius = radius;
    s.heightMax = 2.0f;
    s.tilt = static_cast<std::int16_t>(startAngle == 25 ? 64 : 74);
    s.startAngle = static_cast<std::int16_t>(((startAngle + 135 - 45 * k) % 360 + 360) % 360);
  }
  VelCastTexture(p, texture);
}

void CVelEffect::CastOnOwner(const char* texture, int variant, bool arcs) {
  MoveToOwner();
  if (m_frame != 0) return;
  PlayWaveAtEffect(kVelCastSound);
  if (arcs) {
    SpawnCastArcs(45, texture, variant);
    SpawnCastArcs(25, texture, variant);
  } else {
    SpawnCastCircle(texture, variant);
  }
}

void CVelEffect::ProcessEffect54() {
  CastOnOwner("effect\\ring_blue.tga", 2, false);
}
void CVelEffect::ProcessEffect55() {
  CastOnOwner("effect\\ring_yellow.tga", 1, false);
}
void CVelEffect::ProcessEffect56() {
  CastOnOwner("effect\\Magic_Green.tga", 33, false);
}
void CVelEffect::ProcessEffect57() {
  CastOnOwner("effect\\ring_yellow.tga", 0, false);
}
void CVelEffect::ProcessEffect58() {
  CastOnOwner("effect\\ring_white.tga", 0, true);
}
void CVelEffect::ProcessEffect59() {
  CastOnOwner("effect\\Magic_Violet.tga", 33, false);
}
void CVelEffect::ProcessEffect12() {
  CastOnOwner("effect\\ring_yellow.tga", 1, true);
}
void CVelEffect::ProcessEffect1664() {
  CastOnOwner("effect\\ring_yellow.tga", 33, false);
}

void CVelEffect::ProcessEffect172() {
  const int index = m_effectId - 172;
  if (m_frame != 0 || index < 0 || index >= static_cast<int>(std::size(kVelPlainCircleTextures))) return;
  SpawnCastCircle(kVelPlainCircleTextures[index], 3);
}
