#include "effect/classes/AnimatedEmitterEffect.h"

#include <cstdlib>

#include "effect/Particle.h"

CAnimatedEmitterEffect::CAnimatedEmitterEffect() {
  velocityFrom = Vector3(-3.0f, -1.0f, -3.0f);
  velocityTo = Vector3(3.0f, 1.0f, 3.0f);
  acceleration = Vector3(0.0f, 0.0f, 0.0f);
  spread = Vector3(0.0f, 0.0f, 0.0f);
  sizeFrom = 10.0f;
  sizeTo = 20.0f;
  lifeFrom = 3.0f;
  lifeTo = 4.0f;
  rateFrom = 1.0f;
  rateTo = 3.0f;
  particleCount = 4;
}

CAnimatedEmitterEffect::~CAnimatedEmitterEffect() = default;

void CAnimatedEmitterEffect::Init() {
  for (const char* name : {"EFFECT\\shockwave_a.bmp", "EFFECT\\shockwave_b.bmp", "EFFECT\\shockwave_c.bmp",
                           "EFFECT\\shockwave_d.bmp", "EFFECT\\shockwave_e.bmp"})
    textureSets[0].emplace_back(name);
  for (const char* name : {"EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp", "EFFECT\\plazma_c.bmp",
                           "EFFECT\\plazma_a.bmp", "EFFECT\\plazma_b.bmp"})
    textureSets[1].emplace_back(name);
  CEmitterEffect::Init();
}

void CAnimatedEmitterEffect::InitParticle(CParticle* particle) {
  if (particle) particle->userData[0].f = static_cast<float>(std::rand() % 2);
  CEmitterEffect::InitParticle(particle);
}

void CAnimatedEmitterEffect::UpdateParticle(CParticle* particle) {
  if (particle) {
    const int set = particle->userData[0].f == 1.0f ? 1 : 0;
    const std::vector<std::string>& pictures = textureSets[set];
    // A particle that has not started yet (negative age) shows the first picture.
    const int age = particle->age > 0 ? particle->age : 0;
    if (!pictures.empty()) particle->SetTexture(pictures[(age / kFramesPerPicture) % pictures.size()]);
  }
  CEmitterEffect::UpdateParticle(particle);
}
