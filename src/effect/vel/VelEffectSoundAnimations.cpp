// Effects drawn by their .str animation with a few timed sounds, camera shakes, an owner tint or a
// small set of primitives: the trap, priest and smith sounds, the looping shock wave, the self-destruct
// explosions, the rising columns and the berserk glow with its sparks.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "render/TextureMgr.h"

namespace {

// One sound of an animation effect on a frame.
struct VelSoundCue {
  int id;
  int frame;
  const char* wave;
};

// Sorted by id; the cues of one id in frame order. Ids 23 and 195 have the animation only.
constexpr VelSoundCue kVelSoundCues[] = {
    {30, 0, "effect\\magician_thunderstorm.wav"},    {67, 5, "effect\\swordman_provoke.wav"},
    {67, 30, "effect\\swordman_provoke.wav"},        {69, 0, "effect\\hunter_skidtrap.wav"},
    {77, 0, "effect\\priest_resurrection.wav"},      {78, 0, "effect\\priest_recovery.wav"},
    {83, 0, "effect\\priest_sanctuary.wav"},         {88, 0, "effect\\priest_suffragium.wav"},
    {101, 20, "effect\\black_weapon_repair_a.wav"},  {101, 55, "effect\\black_weapon_repair_a.wav"},
    {103, 0, "effect\\black_weapon_perfection.wav"}, {111, 0, "effect\\hunter_springtrap.wav"},
    {124, 0, "effect\\assasin_poisonreact.wav"},     {127, 0, "effect\\assasin_poisonreact.wav"},
    {129, 10, "effect\\assasin_venomsplasher.wav"},  {154, 15, "effect\\bs_refinesuccess.wav"},
    {155, 5, "effect\\bs_refinefailed.wav"},
};

constexpr const char* kVelConcentrationWave = "effect\\ac_concentration.wav";

void VelSoundTexture(CEffectPrim* p, const char* name) {
  p->m_textures.assign(static_cast<std::size_t>(std::max(1, p->m_frameCount)), nullptr);
  p->m_textures[0] = g_texMgr.GetTexture(name, false);
}

// The berserk sparks of this frame: one kind-16 streak every fourth frame from 16 to 108, 2 to 8 units
// out in a random direction.
void VelBerserkSparks(CVelEffect* e, int red, int green, int blue) {
  const int f = e->m_frame;
  if (f <= 12 || f >= 110 || f % 4 != 0) return;
  CEffectPrim* p = e->SpawnPrimitive(16, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 40;
  p->m_partMatrix.MakeRotationY(DegToRad(std::rand() % 360));
  p->m_anchorOffset =
      p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, static_cast<float>(std::rand() % 7 + 2)));
  p->m_partMatrix.MakeRotationX(DegToRad(90));
  p->m_speed = static_cast<float>(std::rand() % 50 + 20) / 60.0f;
  p->m_width = static_cast<float>(std::rand() % 60 + 30) / 10.0f;
  p->m_height = 0.2f;
  p->m_red = red;
  p->m_green = green;
  p->m_blue = blue;
  p->m_alpha = 0.0f;
  p->m_alphaMax = 180.0f;
  p->m_alphaSpeed = p->m_alphaMax / 20.0f;
  p->m_fadeOutFrame = p->m_duration - 20;
  VelSoundTexture(p, "effect\\ac_center2.tga");
  p->m_mode = 0;
}

}  // namespace

void CVelEffect::SpawnRisingColumn(float heightSpeed, int duration) {
  CEffectPrim* p = SpawnPrimitive(13, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = duration;
  p->m_topRadius = 4.5f;
  p->m_radiusMax = 4.5f;
  p->m_height = 10.0f;
  p->m_heightSpeed = heightSpeed;
  p->m_heightAccel = 0.01f;
  p->m_alpha = 0.0f;
  p->m_alphaMax = 90.0f;
  p->m_alphaSpeed = p->m_alphaMax / 20.0f;
  p->m_fadeOutFrame = duration - 10;
  VelSoundTexture(p, "effect\\alpha_down.tga");
}

bool CVelEffect::ProcessEffect23() {
  const auto [first, last] = std::equal_range(
      std::begin(kVelSoundCues), std::end(kVelSoundCues), VelSoundCue{m_effectId, 0, nullptr},
      [](const VelSoundCue& a, const VelSoundCue& b) { return a.id < b.id; });
  for (const VelSoundCue* c = first; c != last; ++c)
    if (c->frame == m_frame) PlayWaveAtEffect(c->wave);
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::ProcessEffect95() {
  // Heard in about one launch out of twelve, 100 units up.
  if (m_frame == 0 && std::rand() % 12 == 0) PlayWaveAtEffect("effect\\wizard_quagmire.wav", -100.0f);
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

void CVelEffect::ProcessEffect130() {
  if (m_frame == 0) {
    m_duration = 9999;
    PlayWaveAtEffect("effect\\knight_twohandquicken.wav");
  }
  ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

void CVelEffect::ProcessEffect145() {
  if (!ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f)) RestartStrAnimation();
}

bool CVelEffect::ProcessEffect183() {
  PlayHitSparks(1);
  // Three short shakes.
  if (m_frame == 3 || m_frame == 7 || m_frame == 9) ShakeScreen(1);
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::ProcessEffect185() {
  // The animation is drawn around the owner's screen point: the owner stands at the target point for
  // the step and goes back to where it was right after.
  const Vector3 saved = m_owner->m_pos;
  m_owner->m_pos = m_offset;
  const bool result = ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
  m_owner->m_pos = saved;
  return result;
}

void CVelEffect::ProcessEffect221() {
  SpawnRisingColumn(1.0f, 50);
}

bool CVelEffect::ProcessEffect218() {
  MoveToOwner();
  if (m_frame == 0) {
    PlayWaveAtListener(kVelConcentrationWave);
    SpawnRisingColumn(2.0f, 50);
  }
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::ProcessEffect219() {
  MoveToOwner();
  if (m_frame == 30) {
    PlayWaveAtListener(kVelConcentrationWave);
    SpawnRisingColumn(1.9f, 30);
  }
  return ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
}

bool CVelEffect::ProcessEffect220(bool yellow) {
  MoveToOwner();
  if (m_frame == 0) {
    if (yellow)
      TintOwner(250, 250, 200);
    else
      TintOwner(250, 120, 120);
    SpawnRisingColumn(1.0f, 50);
  }
  if (m_frame == 18) {
    ShakeScreen(1);  // a short shake
    if (!yellow) PlayWaveAtListener(kVelConcentrationWave);
  }
  if (yellow)
    VelBerserkSparks(this, 240, 240, 120);
  else
    VelBerserkSparks(this, 240, 0, 0);
  ProcessStrAnimation(0.0f, kStrOffsetY, 0.0f);
  if (m_frame > 150) {
    TintOwner(255, 255, 255);
    return false;
  }
  return true;
}
