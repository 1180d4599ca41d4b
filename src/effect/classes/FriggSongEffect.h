#pragma once
// CFriggSongEffect: a green ring wall of light around its owner that stays low for 20 ticks, grows into
// a tall pillar and sinks again; launched as effect id 715 it also plays the song.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CFriggSongEffect : public CEffect {
 public:
  static constexpr int kSongEffectId = 715;
  // The skill effects' default length of id 1059, in logic ticks.
  static constexpr int kSkillEffectDuration = 350;
  CFriggSongEffect();
  ~CFriggSongEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }
  void StartSounds() override;

  void BuildRingSegment(CParticle& p);

  Vector3 prevInner;
  Vector3 prevOuter;
  std::vector<CParticle*> particles;
};
