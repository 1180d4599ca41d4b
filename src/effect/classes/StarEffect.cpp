#include "effect/classes/StarEffect.h"

#include <cstdio>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"
#include "world/View.h"

namespace {

// One drift pair: the angle steps toward its target; once it passes it (going up) or reaches it (going
// down) a new target is drawn on the other side.
void StepDriftPair(float& angleValue, float& targetValue) {
  int angle = static_cast<int>(angleValue);
  const int target = static_cast<int>(targetValue);
  if (target > angle) {
    angle = angle + 1 > 359 ? 359 : angle + 1;
    if (angle > target) targetValue = angle > 0 ? static_cast<float>(std::rand() % angle) : 0.0f;
  } else {
    angle = angle - 1 < 0 ? 0 : angle - 1;
    if (angle <= target) targetValue = angle > 0 ? static_cast<float>(359 - std::rand() % angle) : 359.0f;
  }
  angleValue = static_cast<float>(angle);
}

}  // namespace

CStarEffect::CStarEffect() : CEffect(kDefaultId) {}

CStarEffect::~CStarEffect() = default;

void CStarEffect::Init() {
  using namespace ringstrip;
  for (int g = 0; g < 65; ++g) {
    for (int i = 0; i < 4; ++i) {
      CParticle* p = TakeStripParticle(position);
      if (!p) continue;
      Int(p, kEffectId) = effectId;
      Int(p, kTag) = 1;
      Int(p, kSegment) = i;
      Int(p, kRing) = g;
      SetUpStar(p);
      particles.push_back(p);
    }
  }
}

void CStarEffect::SetUpStar(CParticle* p) {
  using namespace ringstrip;
  p->age = 0;
  p->alpha = 0;
  Float(p, kDriftAngleX) = static_cast<float>(std::rand() % 360);
  Float(p, kDriftTargetX) = static_cast<float>(std::rand() % 360);
  Float(p, kDriftAngleZ) = static_cast<float>(std::rand() % 360);
  Float(p, kDriftTargetZ) = static_cast<float>(std::rand() % 360);
  Int(p, kStarFrame) = 1;
  Float(p, kLifetime) = static_cast<float>(300 + std::rand() % 200);
  Float(p, kBaseSize) = static_cast<float>(20 + std::rand() % 20);
  Float(p, kPulse) = static_cast<float>(std::rand() % 360);
  p->SetTexture("effect\\star01.bmp");
  const int c = std::rand() % 200;
  const int b = std::rand() % 10;
  const int a = std::rand() % 200;
  const float x = static_cast<float>(25 + a);
  const float z = static_cast<float>(25 + c);
  const float signX = std::rand() % 2 == 1 ? 1.0f : -1.0f;
  const float signZ = std::rand() % 2 == 1 ? 1.0f : -1.0f;
  p->offset = Vector3(signX * x, static_cast<float>(80 + b), signZ * z);
}

void CStarEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepStar(p);
    ++p->age;
  }
}

void CStarEffect::StepStar(CParticle* p) {
  using namespace ringstrip;
  Twinkle(p);
  if (p->age < 80) p->alpha += 3;
  if (p->age > static_cast<int>(Float(p, kLifetime))) {
    --p->alpha;
    if (p->alpha <= 0) {
      const int spent = p->alpha;
      SetUpStar(p);
      p->alpha = spent;
    }
  }
  Drift(p);
  int pulse = static_cast<int>(Float(p, kPulse) + 1.0f);
  if (pulse >= 360) pulse -= 360;
  if (pulse < 0) pulse = 0;
  const float base = Float(p, kBaseSize);
  p->size = base + 0.05f * base * SinDeg(pulse);
  Float(p, kPulse) = static_cast<float>(pulse);
  FaceCamera(p);
}

void CStarEffect::Twinkle(CParticle* p) {
  using namespace ringstrip;
  if (p->age % 14 != 0) return;
  int frame = Int(p, kStarFrame) + 1;
  if (frame > 6) frame = 1;
  Int(p, kStarFrame) = frame;
  char name[32];
  std::snprintf(name, sizeof name, "effect\\star%02d.bmp", frame);
  p->SetTexture(name);
}

void CStarEffect::Drift(CParticle* p) {
  using namespace ringstrip;
  StepDriftPair(Float(p, kDriftAngleX), Float(p, kDriftTargetX));
  StepDriftPair(Float(p, kDriftAngleZ), Float(p, kDriftTargetZ));
  p->offset.x += 0.05f * SinDeg(static_cast<int>(Float(p, kDriftAngleX)));
  p->offset.z += 0.05f * SinDeg(static_cast<int>(Float(p, kDriftAngleZ)));
  // The offset's height is a world y of its own, not one relative to the effect.
  p->position = Vector3(position.x + p->offset.x, p->offset.y, position.z + p->offset.z);
}

void CStarEffect::FaceCamera(CParticle* p) {
  const CView* view = EffectView();
  const float latitude = view ? view->latitude : 0.0f;
  Matrix3x4 scale, turn;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationX(latitude * 3.141592f / 180.0f);
  p->transform.Multiply(scale, turn);
}

void CStarEffect::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CStarEffect::Release() {
  ringstrip::GiveBackAll(particles);
}
