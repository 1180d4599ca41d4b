// Effects of animated sprite particles: the steady rise of bubbles around a poisoned or cured character,
// one drifting glow, a puff of chimney smoke and a dark breath sprite.
#include <cstdlib>

#include "actor/AbleToMakeEffect.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"

namespace {

#define VEL_BUBBLE_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"

// The spread of a bubble's speed and size: (base + rand() % range) / divisor.
struct VelSpread {
  int base, range, divisor;
  float Draw() const { return static_cast<float>(base + std::rand() % range) / static_cast<float>(divisor); }
};

void VelBubble(CVelEffect* e, VelSpread speed, VelSpread size, const char* spr, const char* act) {
  CEffectPrim* p = e->SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 40;
  p->m_partMatrix.MakeRotationY(DegToRad(std::rand() % 360));
  p->m_anchorOffset =
      p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, static_cast<float>(2 + std::rand() % 6)));
  p->m_partMatrix.MakeRotationX(DegToRad(90));
  p->m_speed = speed.Draw();
  p->m_size = size.Draw();
  p->m_speedAccel = -0.5f * p->m_speed / static_cast<float>(p->m_duration);
  p->m_spinSpeed = 3.0f;
  p->m_alpha = 0.0f;
  p->m_alphaSpeed = p->m_alphaMax / 10.0f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 5;
  p->LoadSprRes(spr);
  p->LoadActRes(act);
  p->CopyStateToParts();
}

constexpr const char* kVelPoisonSpr = VEL_BUBBLE_FOLDER "particle3.spr";
constexpr const char* kVelPoisonAct = VEL_BUBBLE_FOLDER "particle3.act";
constexpr const char* kVelPoisonSound = "effect\\assasin_enchantpoison.wav";

}  // namespace

void CVelEffect::ProcessEffect21() {
  if (m_frame == 0) PlayWaveAtEffect("effect\\EF_Detoxication.wav");
  if (m_frame % (GameModeLink().SimplifiedEffects() ? 15 : 5) != 0) return;
  VelBubble(this, {30, 30, 100}, {40, 50, 100}, VEL_BUBBLE_FOLDER "particle2.spr",
            VEL_BUBBLE_FOLDER "particle2.act");
}

void CVelEffect::ProcessEffect493() {
  const int f = m_frame;
  if (f == 0 || f == 5 || f == 11 || f == 18 || f == 26 || f == 40) PlayWaveAtEffect(kVelPoisonSound);
  if (f % 3 == 0) VelBubble(this, {30, 50, 100}, {20, 20, 100}, kVelPoisonSpr, kVelPoisonAct);
}

void CVelEffect::ProcessEffect20(int variant) {
  if (variant == 0) {
    if (m_frame == 0) {
      PlayWaveAtEffect(kVelPoisonSound);
      PlayWaveAtEffect("effect\\EF_PoisonAttack.wav");
    }
    if (m_frame % 5 == 0) VelBubble(this, {30, 30, 100}, {40, 50, 100}, kVelPoisonSpr, kVelPoisonAct);
    return;
  }
  if (m_frame % 9 == 0) VelBubble(this, {30, 30, 100}, {40, 50, 170}, kVelPoisonSpr, kVelPoisonAct);
}

void CVelEffect::ProcessEffect45() {
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_flags |= 0x4;
  p->m_flags |= 0x80;
  p->m_duration = 140;
  m_duration = 140;
  p->m_speed = static_cast<float>(15 + std::rand() % 35) / 100.0f;
  p->m_angle = static_cast<float>(std::rand() % 360);
  p->m_pitch = static_cast<float>(std::rand() % 360);
  p->m_partMatrix.MakeRotationY(DegToRad(static_cast<int>(p->m_angle)));
  p->m_partMatrix.RotateX(DegToRad(static_cast<int>(p->m_pitch)));
  const float b = static_cast<float>(2 + std::rand() % 13);
  const Vector3 f = p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, b));
  p->m_anchorOffset = Vector3(f.x, f.y - 10.0f, f.z);
  p->m_stopFrame = 5 + std::rand() % 25;
  p->m_size = static_cast<float>(30 + std::rand() % 70) / 100.0f;
  p->m_alpha = 0.0f;
  p->m_alphaMax = 80.0f;
  p->m_alphaSpeed = p->m_alphaMax / 1.5f;
  p->m_alphaKeysSetAlpha = 1;
  p->m_alphaKeyIndex = 0;
  p->m_alphaKeyTimes = {40.0f, 100.0f};
  p->m_alphaKeyValues = {120.0f, 0.0f};
  p->m_alphaKeyMaxValues = {200.0f, 80.0f};
  p->LoadSprRes(VEL_BUBBLE_FOLDER "particle1.spr");
  p->LoadActRes(VEL_BUBBLE_FOLDER "particle1.act");
  p->CopyStateToParts();
}

void CVelEffect::ProcessEffect373() {
  MoveToOwner();
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(5, m_offset.x, m_offset.y, m_offset.z);
  if (!p) return;
  p->m_duration = m_duration;
  p->m_spinSpeed = 0.75f;
  p->m_partMatrix.MakeRotationX(DegToRad(75 + std::rand() % 30));
  p->m_partMatrix.RotateY(DegToRad(std::rand() % 360));
  p->m_anchorOffset.y = -9.0f;
  p->m_speed = static_cast<float>(3 + std::rand() % 3) / 10.0f;
  p->m_size = 1.5f;
  p->m_fadeOutFrame = p->m_duration - p->m_duration / 3;
  // "이팩트\굴뚝연기"
  p->LoadSprRes(VEL_BUBBLE_FOLDER "\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.spr");
  p->LoadActRes(VEL_BUBBLE_FOLDER "\xB1\xBC\xB6\xD2\xBF\xAC\xB1\xE2.act");
  p->CopyStateToParts();
}

void CVelEffect::ProcessEffect212() {
  if (m_frame != 0) return;
  CEffectPrim* p = SpawnPrimitive(5, 0.0f, 0.0f, 0.0f);
  if (!p) return;
  p->m_duration = 65;
  p->m_blend |= 0x200;
  p->m_anchorOffset.y -= 20.0f;
  p->m_size = 0.8f;
  p->m_frameDelay = 1;
  p->m_green = 0;
  p->m_blue = 0;
  p->m_fadeOutFrame = 60;
  p->LoadSprRes(VEL_BUBBLE_FOLDER "DarkBreath.spr");
  p->LoadActRes(VEL_BUBBLE_FOLDER "DarkBreath.act");
  p->CopyStateToParts();
}

#undef VEL_BUBBLE_FOLDER
