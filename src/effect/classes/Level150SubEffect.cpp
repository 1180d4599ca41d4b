#include "effect/classes/Level150SubEffect.h"

#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "math/AngleTables.h"

namespace {

constexpr int kLevel150ShockTag = 1;
constexpr int kLevel150ShockRenderFlags = 13;

// The colour of a shock quad of a group (0..3) for the id; false for another id.
bool Level150ShockColour(int effectId, int group, int& r, int& g, int& b) {
  static constexpr int kShades[4] = {105, 5, 55, 155};
  const int shade = kShades[group & 3];
  switch (effectId) {
    case 979:
      r = shade, g = shade, b = 255;
      return true;
    case 1023:
      r = 255, g = 255, b = shade;
      return true;
    case 1227:
      r = 255, g = shade, b = shade;
      return true;
    default:
      return false;
  }
}

}  // namespace

CLevel150SubEffect::CLevel150SubEffect() : CEffect(-1) {}

CLevel150SubEffect::~CLevel150SubEffect() = default;

void CLevel150SubEffect::Init() {
  SpawnShocks();
}

void CLevel150SubEffect::SpawnShocks() {
  for (int g = 0; g < 4; ++g) {
    for (int i = 0; i < 2; ++i) {
      CParticle* p = TakeEffectParticle(position, kLevel150ShockRenderFlags);
      if (!p) continue;
      p->SetTexture("effect\\emp shock.tga");
      p->userData[kSpin].f = static_cast<float>(std::rand() % 360);
      p->alpha = 200;
      p->userData[kGrowScale].f = 10.0f;
      p->userData[kLift].f = 10.0f;
      p->tags[0] = effectId;
      p->tags[3] = g;
      p->tags[2] = i;
      p->tags[1] = kLevel150ShockTag;
      p->age = -20 * g;
      particles.push_back(p);
      int r = 0, gr = 0, b = 0;
      if (Level150ShockColour(effectId, g, r, gr, b)) p->SetColor(r, gr, b);
    }
  }
}

void CLevel150SubEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    if (p->age > 0) {
      float grow = static_cast<float>(static_cast<double>(p->userData[kGrowScale].f) * 1.02);
      if (grow > 20.0f) {
        p->alpha -= 3;
        if (p->alpha <= 0) {
          p->alpha = 200;
          grow = 10.0f;
          p->userData[kSpin].f = static_cast<float>(std::rand() % 360);
        }
      }
      p->userData[kGrowScale].f = grow;
      UpdateShockMatrix(p);
    }
    ++p->age;
  }
}

void CLevel150SubEffect::UpdateShockMatrix(CParticle* p) {
  const float grow = p->userData[kGrowScale].f;
  const int spin = AuraWholeDegrees(p->userData[kSpin].f);
  const int longitude = AuraWholeDegrees(AuraCameraLongitude());
  Matrix3x4 scale, turn, scaled, lift;
  scale.MakeScale(grow * 0.5f, grow * 0.5f, 1.0f);
  turn.MakeRotationY(static_cast<float>(spin) / 180.0f * kTablePi -
                     static_cast<float>(longitude) / 180.0f * kTablePi);
  scaled.Multiply(scale, turn);
  lift.MakeTranslation(0.0f, -p->userData[kLift].f, 0.0f);
  p->transform.Multiply(scaled, lift);
}

void CLevel150SubEffect::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CLevel150SubEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

void CLevel150SubEffect::SetParticleColor(int r, int g, int b) {
  for (CParticle* p : particles) p->SetColor(r, g, b);
}

void CLevel150SubEffect::SetParticleBlend(int destBlend) {
  if (destBlend == -1) return;
  for (CParticle* p : particles) p->destBlend = destBlend;
}
