// Effects that show only their .str animation, with their sounds at fixed frames and, for two of them,
// screen shakes: each steps the animation after the frame's sounds and shake and passes its result on.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "effect/vel/VelEffect.h"

namespace {

// One timed step: on `frame`, a sound (with its height) or, without a sound, a screen shake.
struct VelStrCue {
  int id;
  int frame;
  const char* wave;
  float height;
};

// Sorted by id; the cues of one id in the order they run within a frame (sounds before shakes).
constexpr VelStrCue kVelStrCues[] = {
    {65, 0, "effect\\thief_invenom.wav", 0.0f},
    {68, 0, "effect\\st_mvp.wav", 0.0f},
    {75, 0, "effect\\priest_gloria.wav", 1.0f},
    {76, 0, "effect\\priest_magnificat.wav", 0.0f},
    {84, 60, "effect\\priest_impositio.wav", 0.0f},
    {85, 15, "effect\\priest_lexaeterna.wav", 0.0f},
    {87, 0, "effect\\priest_lexdivina.wav", 0.0f},
    {87, 20, "effect\\priest_lexdivina.wav", 0.0f},
    {87, 35, "effect\\priest_lexdivina.wav", 0.0f},
    {87, 60, "effect\\priest_lexdivina.wav", 0.0f},
    {87, 70, "effect\\priest_lexdivina.wav", 0.0f},
    {90, 0, "effect\\wizard_meteo.wav", 0.0f},
    {90, 0, "effect\\hunter_blastmine.wav", 0.0f},
    {90, 10, "effect\\hunter_blastmine.wav", 0.0f},
    {90, 20, "effect\\wizard_meteo.wav", 0.0f},
    {90, 50, "effect\\wizard_meteo.wav", 0.0f},
    {90, 80, "effect\\wizard_meteo.wav", 0.0f},
    {90, 100, "effect\\wizard_meteo.wav", 0.0f},
    {90, 130, "effect\\wizard_meteo.wav", 0.0f},
    {90, 140, "effect\\wizard_meteo.wav", 0.0f},
    {90, 180, "effect\\wizard_meteo.wav", 0.0f},
    {90, 200, "effect\\wizard_meteo.wav", 0.0f},
    {90, 50, nullptr, 0.0f},
    {90, 100, nullptr, 0.0f},
    {90, 150, nullptr, 0.0f},
    {90, 200, nullptr, 0.0f},
    {90, 250, nullptr, 0.0f},
    {92, 0, "effect\\wizard_meteor.wav", 0.0f},
    {92, 40, nullptr, 0.0f},
    {96, 75, "effect\\wizard_fire_pillar_a.wav", 0.0f},
    {97, 0, "effect\\wizard_fire_pillar_b.wav", 0.0f},
    {104, 0, "effect\\black_maximize_power_circle.wav", 0.0f},
    {104, 40, "effect\\black_maximize_power_sword.wav", 0.0f},
    {104, 47, "effect\\black_maximize_power_sword.wav", 0.0f},
    {104, 65, "effect\\black_maximize_power_sword_bic.wav", 0.0f},
    {108, 0, "effect\\hunter_freezingtrap.wav", 0.0f},
    {112, 0, "effect\\priest_kyrie_eleison_b.wav", 0.0f},
    {112, 15, "effect\\priest_kyrie_eleison_a.wav", 0.0f},
    {113, 0, "effect\\priest_magnus.wav", 1.0f},
};

}  // namespace

bool CVelEffect::PlayStrWithCues() {
  const auto [first, last] = std::equal_range(
      std::begin(kVelStrCues), std::end(kVelStrCues), VelStrCue{m_effectId, 0, nullptr, 0.0f},
      [](const VelStrCue& a, const VelStrCue& b) { return a.id < b.id; });
  for (const VelStrCue* c = first; c != last; ++c)
    if (c->frame == m_frame && c->wave) PlayWaveAtEffect(c->wave, c->height);
  for (const VelStrCue* c = first; c != last; ++c)
    if (c->frame == m_frame && !c->wave) ShakeScreen();
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::ProcessEffect25() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect29() {
  return PlayStrWithCues();
}

bool CVelEffect::ProcessEffect49() {
  // Either fire hit sound, with an even chance.
  if (m_frame == 0) PlayWaveAtEffect(std::rand() % 2 == 0 ? "_enemy_hit_fire1.wav" : "_enemy_hit_fire2.wav");
  return PlayStrWithCues();
}

bool CVelEffect::ProcessEffect65() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect68() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect75() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect76() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect84() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect85() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect87() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect90() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect92() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect96() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect97() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect104() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect108() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect112() {
  return PlayStrWithCues();
}
bool CVelEffect::ProcessEffect113() {
  return PlayStrWithCues();
}

bool CVelEffect::ProcessEffect133() {
  if (ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f)) return true;
  m_frame = 9999;
  return false;
}
