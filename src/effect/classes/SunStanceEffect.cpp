#include "effect/classes/SunStanceEffect.h"

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/AuraShared.h"
#include "math/FloatMath.h"

namespace {

constexpr int kStanceTag = 1;
constexpr int kStanceRenderFlags = 5;
constexpr float kStanceThirdTurn = 2.0943947f;
constexpr float kStanceTurnPerTick = 0.02f;
constexpr float kStanceFullTurn = 2.0f * 3.141592f;

const char* StanceTexture(int effectId, int emblem) {
  static constexpr const char* kSun = "effect\\sun_stance\\sun_stance.tga";
  static constexpr const char* kMoon = "effect\\sun_stance\\lunar_stance.tga";
  static constexpr const char* kStar = "effect\\sun_stance\\star_stance.tga";
  switch (effectId) {
    case 1215:
      return kMoon;
    case 1216:
      return kStar;
    case 1217:
      return emblem == 0 ? kSun : emblem == 1 ? kMoon : kStar;
    default:
      return kSun;
  }
}

}  // namespace

CSunStanceEffect::CSunStanceEffect() : CEffect(-1) {}

CSunStanceEffect::~CSunStanceEffect() = default;

void CSunStanceEffect::Init() {
  for (int j = 0; j < 3; ++j) {
    CParticle* p = TakeEffectParticle(position, kStanceRenderFlags);
    if (!p) continue;
    p->SetTexture(StanceTexture(effectId, j));
    p->tags[0] = effectId;
    p->tags[1] = kStanceTag;
    p->tags[2] = 1;
    p->tags[3] = 0;
    p->alpha = 255;
    p->size = 3.0f;
    p->userData[kOrbitAngle].f = static_cast<float>(j) * kStanceThirdTurn;
    CParticle::SetDefaultCorners(p->corners);
    particles.push_back(p);
  }
}

void CSunStanceEffect::Process() {
  for (CParticle* p : particles) StepOrbit(p);
}

void CSunStanceEffect::StepOrbit(CParticle* p) {
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationX(AuraRadians(AuraCameraLatitude()));
  p->transform.Multiply(scale, turn);
  float& a = p->userData[kOrbitAngle].f;
  a += kStanceTurnPerTick;
  // Kept within one turn, so that the step stays exact however long the stance lasts.
  if (a >= kStanceFullTurn) a -= kStanceFullTurn;
  p->position = Vector3(position.x + 8.0f * FloatSin(a), position.y - 10.0f, position.z + 8.0f * FloatCos(a));
}

void CSunStanceEffect::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CSunStanceEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}
