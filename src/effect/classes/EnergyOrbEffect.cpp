#include "effect/classes/EnergyOrbEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "world/View.h"

namespace {

// userData slots of an orb quad.
constexpr int kOrbRadius = 0;  // float
constexpr int kOrbPhase = 1;   // whole degrees
constexpr int kOrbStep = 2;    // float
constexpr int kOrbHeight = 3;  // float

// The orbs an effect builds are held to this many (the count comes from the server).
constexpr int kMaxOrbs = 100;
constexpr float kOrbPi = 3.141592f;

}  // namespace

CEnergyOrbEffect::CEnergyOrbEffect() : CEffect(-1) {}

CEnergyOrbEffect::~CEnergyOrbEffect() = default;

void CEnergyOrbEffect::SetOrbCount(int count) {
  count = std::clamp(count, 0, kMaxOrbs);
  if (count == orbCount) return;
  orbCount = count;
  Init();
}

void CEnergyOrbEffect::Init() {
  for (int i = 0; i < orbCount; ++i) {
    const int phase = std::rand() % 360;
    const int step = std::rand() % 3;
    for (int j = 0; j < quadsPerOrb; ++j) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = j;
      p->tags[3] = i;
      p->angle = static_cast<float>((360 / orbCount) * i);
      p->SetTexture("effect\\thunder_center.bmp");
      p->alpha = 0;
      p->size = 0.8f;
      p->speed = 0.15f;
      p->userData[kOrbRadius].f = 8.0f;
      p->userData[kOrbPhase].i = phase;
      p->userData[kOrbStep].f = static_cast<float>(step);
      p->userData[kOrbHeight].f = -12.0f;
      if (j == 0) p->destBlend = 6;
      StyleOrb(p);
      orbQuads.push_back(p);
    }
  }
}

void CEnergyOrbEffect::StyleOrb(CParticle* p) {
  const char* texture = nullptr;
  float size = 2.3f;
  switch (effectId) {
    case 228:
      size = 0.8f;
      if (p->tags[2] == 0)
        p->SetColor(0, 0, 255);
      else
        p->SetColor(255, 255, 0);
      break;
    case 735:
      texture = "effect\\FireOrb.bmp";
      break;
    case 736:
      texture = "effect\\LightningOrb.bmp";
      break;
    case 737:
      texture = "effect\\WaterOrb.bmp";
      size = 1.3f;
      break;
    case 738:
      texture = "effect\\StoneOrb.bmp";
      break;
    case 1005:
      texture = "effect\\fog1.tga";
      size = 6.0f;
      p->speed = 0.05f;
      p->userData[kOrbRadius].f = 4.0f;
      p->userData[kOrbStep].f = 0.0f;
      p->userData[kOrbHeight].f = -8.0f;
      p->destBlend = 6;
      break;
    default:
      return;
  }
  if (texture) {
    p->SetTexture(texture);
    p->SetColor(255, 255, 255);
  }
  p->size = size;
}

void CEnergyOrbEffect::Process() {
  for (CParticle* p : orbQuads) {
    p->position = position;
    StepOrb(p);
    ++p->age;
  }
}

void CEnergyOrbEffect::StepOrb(CParticle* p) {
  if (p->age <= 200) ++p->alpha;
  p->angle += p->speed * 5.0f;
  if (p->angle > 360.0f) p->angle -= 360.0f;
  if (p->alpha <= 0) return;
  const CView* view = EffectView();
  Matrix3x4 turn;
  turn.MakeRotationX(DegreesToRadians(view ? view->latitude : 0.0f));
  turn.RotateX(kOrbPi);
  const float step = p->userData[kOrbStep].f;
  int& phase = p->userData[kOrbPhase].i;
  phase = static_cast<int>(static_cast<float>(phase) + step) % 360;
  float pulse = p->size * 0.1f * SinDeg(phase);
  if (quadsPerOrb > 1 && p->tags[2] == 0)
    pulse = static_cast<float>(static_cast<double>(p->size) * 0.1 + static_cast<double>(pulse));
  Matrix3x4 scale;
  const float s = p->size + pulse;
  scale.MakeScale(s, s, s);
  const float r = p->userData[kOrbRadius].f + SinDeg(phase) * 0.6f;
  const int a = static_cast<int>(p->angle);
  Matrix3x4 move;
  move.MakeTranslation(CosDeg(a) * r, step * SinDeg(phase) * 0.6f + p->userData[kOrbHeight].f, SinDeg(a) * r);
  Matrix3x4 scaled;
  scaled.Multiply(scale, turn);
  p->transform.Multiply(scaled, move);
}

void CEnergyOrbEffect::Render() {
  for (CParticle* p : orbQuads) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CEnergyOrbEffect::Release() {
  for (CParticle* p : orbQuads) GiveBackEffectParticle(p);
  orbQuads.clear();
}
