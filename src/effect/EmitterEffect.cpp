#include "effect/EmitterEffect.h"

#include <algorithm>
#include <cmath>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "world/View.h"

namespace {

// A float truncated toward zero into 32 bits, held within them.
std::int64_t EmitterTrunc(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<std::int64_t>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}

// A colour channel as the particle takes it: -1 keeps its own, anything else within 0 to 255.
int EmitterChannel(int value) {
  return value == -1 ? -1 : std::clamp(value, 0, 255);
}

}  // namespace

CEmitterEffect::CEmitterEffect() : CEffect(kEffectId) {}

CEmitterEffect::~CEmitterEffect() = default;

void CEmitterEffect::Init() {
  for (int i = 0; i < particleCount; ++i) {
    CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
    if (!p) continue;
    p->speed = speedScale;
    InitParticle(p);
    particleStates[p] = false;
    particles.push_back(p);
  }
}

void CEmitterEffect::InitParticle(CParticle* p) {
  p->position = position;
  p->SetTexture(textureName);
  p->life = RandomInRange(lifeFrom, lifeTo);
  p->size = RandomInRange(sizeFrom, sizeTo);
  p->velocity.x = RandomInRange(velocityFrom.x, velocityTo.x);
  p->velocity.y = RandomInRange(velocityFrom.y, velocityTo.y);
  p->velocity.z = RandomInRange(velocityFrom.z, velocityTo.z);
  p->offset.x = RandomInRange(-spread.x, spread.x);
  p->offset.y = RandomInRange(-spread.y, spread.y) - 10.0f;
  p->offset.z = RandomInRange(-spread.z, spread.z);
  p->alpha = 0;
  p->age = 0;
  if (blendSource != -1) p->srcBlend = blendSource;
  if (blendDest != -1) p->destBlend = blendDest;
}

void CEmitterEffect::UpdateVisibility() {
  if (IsNearListener()) {
    culled = false;
    outOfRange = false;
  } else {
    outOfRange = true;
  }
  if (outOfRange && liveCount == 0) culled = true;
}

void CEmitterEffect::Process() {
  if (!outOfRange) Emit();
  for (CParticle* p : particles) UpdateParticle(p);
}

void CEmitterEffect::Emit() {
  const std::int64_t rate = EmitterTrunc(RandomInRange(rateFrom, rateTo));
  const float x = timeStep * static_cast<float>(rate);
  std::int64_t n = EmitterTrunc(x);
  const float f = x - static_cast<float>(n) + emitRemainder;
  emitRemainder = f;
  if (f > 1.0f) {
    const std::int64_t whole = EmitterTrunc(f);
    n += whole;
    emitRemainder = f - static_cast<float>(whole);
  }
  for (std::int64_t i = 0; i < n; ++i) {
    const auto free = std::find_if(particleStates.begin(), particleStates.end(),
                                   [](const auto& entry) { return !entry.second; });
    if (free == particleStates.end()) break;  // every particle lives: the rest is dropped
    free->second = true;
    ++liveCount;
    InitParticle(free->first);
  }
}

void CEmitterEffect::UpdateParticle(CParticle* p) {
  p->position = position;
  const auto state = particleStates.find(p);
  if (state != particleStates.end() && state->second) {
    if (p->life == 0.0f || p->life * 60.0f > static_cast<float>(p->age)) {
      Move(p);
    } else {
      state->second = false;
      --liveCount;
    }
  }
  ++p->age;
}

void CEmitterEffect::Move(CParticle* p) {
  p->SetColor(EmitterChannel(colorR), EmitterChannel(colorG), EmitterChannel(colorB));
  const float left = p->life * 60.0f - static_cast<float>(p->age);
  const float step = 255.0f * timeStep;
  if (left < 60.0f)
    p->alpha = std::max<std::int32_t>(
        0, static_cast<std::int32_t>(EmitterTrunc(static_cast<float>(p->alpha) - step)));
  else
    p->alpha = std::min<std::int32_t>(
        255, static_cast<std::int32_t>(EmitterTrunc(static_cast<float>(p->alpha) + step)));

  Matrix3x4 scale, tilt;
  scale.MakeScale(p->size, p->size, 1.0f);
  const CView* view = EffectView();
  tilt.MakeRotationX((view ? view->latitude : 0.0f) / 180.0f * 3.141592f);
  p->transform.Multiply(scale, tilt);

  const float k = timeStep * p->speed;
  p->offset.x += k * p->velocity.x;
  p->offset.y += k * p->velocity.y;
  p->offset.z += k * p->velocity.z;
  p->position.x += p->offset.x;
  p->position.y += p->offset.y;
  p->position.z += p->offset.z;
  p->velocity.x += timeStep * acceleration.x;
  p->velocity.y += timeStep * acceleration.y;
  p->velocity.z += timeStep * acceleration.z;
}

void CEmitterEffect::Render() {
  for (CParticle* p : particles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, useDepth);
}

void CEmitterEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
  particleStates.clear();
  liveCount = 0;
}

bool CEmitterEffect::IsAlive() {
  if (lifetime > 0 && frameCount > lifetime) return false;
  return IsOwnerAlive();
}

void CEmitterEffect::Restart() {
  for (CParticle* p : particles) InitParticle(p);
}

void CEmitterEffect::SetParticleCount(int count) {
  const int wanted = std::min(count, kMaxParticles);
  if (wanted == particleCount) return;
  particleCount = wanted;
  Release();
  Init();
}

void CEmitterEffect::SetSpeedScale(float scale) {
  if (scale == speedScale) return;
  speedScale = scale;
  for (CParticle* p : particles) p->speed = scale;
}

void CEmitterEffect::SetColor(int r, int g, int b, int fourth) {
  colorR = r;
  colorG = g;
  colorB = b;
  colorA = fourth;
}

void CEmitterEffect::SetTextureName(const std::string& name) {
  textureName = name;
}
