#pragma once
// CEmitterEffect (effect id 974): a particle emitter. It holds a fixed number of pooled billboards and
// every logic tick brings some of them to life at its position, with a random life, size, velocity and
// start offset drawn from its ranges (RandomInRange), moves the living ones under a constant
// acceleration, fades them in and out, and draws all of them every frame. Its ranges are plain fields:
// the map scripts set them (SetEffectInfo), and so does the launcher of the smoke of effect packet 0x1F3
// (CEffectMgr::LaunchEmitter). Out of range of the listener it stops emitting, and once its last living
// particle has died it is culled. It ends after `lifetime` unculled ticks when that is above 0, or when
// its owner goes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CEmitterEffect : public CEffect {
 public:
  static constexpr int kEffectId = 974;
  // The most particles one emitter holds (a script's count is held to it).
  static constexpr int kMaxParticles = 2000;

  CEmitterEffect();
  ~CEmitterEffect() override;

  // Takes `particleCount` particles, none of them live.
  void Init() override;
  // Out of range it stops emitting; it is culled once no particle lives.
  void UpdateVisibility() override;
  // Emits (unless out of range), then moves every particle a tick.
  void Process() override;
  void Render() override;
  void Release() override;
  // False after `lifetime` ticks (when above 0); else while the owner is there.
  bool IsAlive() override;
  // Starts every particle afresh; the live marks stay.
  void Restart() override;

  // Starts a particle afresh at the emitter with values drawn from the ranges.
  virtual void InitParticle(CParticle* particle);
  // One tick of one particle: moved and faded while it lives.
  virtual void UpdateParticle(CParticle* particle);

  // Another count gives every particle back and takes the new number (at most kMaxParticles).
  void SetParticleCount(int count);
  void SetSpeedScale(float scale);
  void SetColor(int r, int g, int b, int fourth);
  void SetTextureName(const std::string& name);

  Vector3 velocityFrom{-2.0f, 2.0f, -2.0f};  // world units per second
  Vector3 velocityTo{2.0f, -1.0f, 2.0f};
  Vector3 acceleration{0.7f, -2.0f, 1.0f};  // per second
  Vector3 spread{-1.0f, 2.0f, -1.0f};       // start offsets between -spread and +spread
  float emitRemainder = 0.0f;
  float timeStep = 1.0f / 60.0f;
  float sizeFrom = 3.0f, sizeTo = 8.0f;
  float lifeFrom = 5.0f, lifeTo = 10.0f;                  // seconds
  float rateFrom = 20.0f, rateTo = 100.0f;                // particles per second
  std::int32_t colorR = 255, colorG = 255, colorB = 255;  // -1 keeps the particles' channel
  std::int32_t colorA = 255;                              // stored, never read
  std::string textureName = "smoke2.bmp";
  std::int32_t blendSource = 5, blendDest = 2;  // -1 keeps the particle's own
  std::int32_t particleCount = 40;
  float speedScale = 1.0f;
  bool useDepth = true;
  std::vector<CParticle*> particles;
  std::map<CParticle*, bool> particleStates;  // live or not
  std::int32_t liveCount = 0;
  std::int32_t lifetime = -1;  // ticks; 0 or less: never ends by time
  bool outOfRange = false;

 private:
  void Emit();
  void Move(CParticle* particle);
};
