#pragma once
// CEvilsPawEffect (effect id 1039, placed by maps): a large camera-facing picture 40 units above the
// effect position playing a 20-frame animation for ever, six logic ticks a frame. The map scripts reach
// it (SetOtherEffectInfo): command 0 restarts the animation from its first frame.
#include <cstdint>
#include <string>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CEvilsPawEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1039;

  CEvilsPawEffect();
  ~CEvilsPawEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  // True while a paw has alpha above 0; false with no paw.
  bool IsAlive() override;
  void Restart() override;

  void AddPaw();
  void StepPaw(CParticle* particle);

  std::vector<CParticle*> particles;
  std::int32_t frameDelay = 5;  // a frame shows for frameDelay + 1 ticks
  std::int32_t pawSize = 50;
  std::int32_t frameCountdown = 5;
  Vector3 pawOffset{0.0f, -40.0f, 0.0f};
  std::vector<std::string> frameNames;
  std::int32_t frameIndex = 0;
};
