#pragma once
// CBash: a flash disc with radiating, swirling spikes, drawn flat on the screen 40 pixels above the
// point where the effect was launched; 40 ticks.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CBash : public CEffect {
 public:
  CBash();
  ~CBash() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  void AddDisc();
  void AddSparks();
  void DrawWedge(CParticle& p);
  void DrawSpark(CParticle& p);

  std::vector<CParticle*> discWedges;
  std::vector<CParticle*> sparks;
  float centerX = 0.0f;
  float centerY = 0.0f;
};
