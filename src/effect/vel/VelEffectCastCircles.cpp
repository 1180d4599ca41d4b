// The casting circles: coloured ring walls laid under a character that starts casting, most of them
// with the casting sound, and the two spawners that lay them (one circle, or a circle of four arcs).
#include <algorithm>
#include <cstdint>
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
  // The variant 33 picks the kind and then counts as 0.
  p->m_size = variant == 33 ? 0.0f : static_cast<float>(variant);
  // Three open arcs leaning outward and one closed, nearly upright inner wall.
  static constexpr std::int16_t kArcs[4] = {315, 315, 315, 360};
  static constexpr float kLengths[4] = {25.0f, 22.0f, 19.0f, 250.0f};
  static constexpr std::int16_t kAngles[4] = {0, 90, 180, 0};
  static constexpr std::int16_t kAlphas[4] = {180, 180, 180, 70};
  static constexpr float kRadii[4] = {4.5f, 5.0f, 5.5f, 4.0f};
  static constexpr std::int16_t kTilts[4] = {70, 57, 45, 89};
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.age = 0;
    s.arc = kArcs[k];
    s.heightMax = kLengths[k];
    s.startAngle = kAngles[k];
    s.alpha = kAlphas[k];
    s.radius = kRadii[k];
    s.tilt = kTilts[k];
  }
  VelCastTexture(p, texture);
}

void CVelEffect::SpawnCastArcs(int opacity, const char* texture, int variant) {
  MoveToOwner();
  if (m_frame != 0) return;
  if (m_duration < 56) m_duration = 56;
  CEffectPrim* p = SpawnPrimitive(30, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_blend = 5;
  p->m_duration = m_duration;
  struct Size {
    int variant, size;
  };
  static constexpr Size kSizes[] = {{1, 8},   {3, 10},  {4, 11},  {5, 4},   {6, 12},  {15, 7}, {20, 24},
                                    {21, 25}, {22, 26}, {23, 27}, {31, 31}, {42, 42}, {43, 43}};
  int size = 5;
  for (const Size& s : kSizes)
    if (s.variant == variant) size = s.size;
  p->m_size = static_cast<float>(size);
  const float longest = variant == 2 ? 25.0f : variant == 22 ? 15.0f : 20.0f;
  static constexpr std::int16_t kAngles[4] = {180, 270, 0, 90};
  const bool brief = m_duration < 61;
  for (int k = 0; k < 4; ++k) {
    PrimSlot& s = p->m_slots[k];
    s.active = 1;
    s.arc = 360;
    s.heightMax = longest - static_cast<float>(k);
    s.startAngle = kAngles[k];
    // A short-lived circle fades its rings in one after another.
    s.alpha = brief ? 0 : static_cast<std::int16_t>(opacity + 45 * (3 - k));
    s.age = brief ? -5 * k : 0;
    s.radius = 4.1f;
    s.tilt = 80;
    s.param = static_cast<std::int16_t>(variant);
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
