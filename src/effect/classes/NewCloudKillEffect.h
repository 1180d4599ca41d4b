#pragma once
// CNewCloudKillEffect (effect id 1196): a lasting, churning cloud over the ground around the effect
// position, in five groups of billboards: a spinning ring on the ground and a hundred rising puffs that
// replay every five seconds of wall-clock time, thirty large clouds and thirty small wisps that fade in,
// rise and fade out endlessly, and a storm cloud that flashes at random intervals. It runs until its
// owner goes or it is stopped.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CNewCloudKillEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1196;
  static constexpr int kBurstCount = 100;
  static constexpr int kCloudCount = 30;
  static constexpr int kWispCount = 30;
  static constexpr std::uint32_t kReplayMs = 5000;
  // What a particle keeps in its user values: a state (0 showing, 1 hidden or fading; the lightning's
  // flash countdown), an atlas tile, a maximum alpha and the lightning's cycle length.
  enum : int { kState = 0, kTile = 1, kMaxAlpha = 2, kCycle = 3 };

  CNewCloudKillEffect();
  ~CNewCloudKillEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  void AddRing();
  void AddBursts();
  void AddClouds();
  void AddLightning();
  void AddWisps();
  void ResetBurst(CParticle* particle);
  void ResetCloud(CParticle* particle);
  void ResetLightning(CParticle* particle);
  void ResetWisp(CParticle* particle);
  void UpdateRing(CParticle* particle);
  void UpdateBurst(CParticle* particle);
  void UpdateCloud(CParticle* particle);
  void UpdateLightning(CParticle* particle);
  void UpdateWisp(CParticle* particle);

  std::vector<CParticle*> ringParticles;
  std::vector<CParticle*> burstParticles;
  std::vector<CParticle*> cloudParticles;
  std::vector<CParticle*> lightningParticles;
  std::vector<CParticle*> wispParticles;
  std::uint32_t ringStartTime = 0;
  std::uint32_t burstStartTime = 0;

 private:
  CParticle* Take(const char* texture, int index);
  // The transforms of the groups: facing the camera, spinning while facing it, lying on the ground.
  static void Facing(CParticle* particle);
  static void Spinning(CParticle* particle);
  static void Lying(CParticle* particle);
  void RestartRing(CParticle* particle);
};
