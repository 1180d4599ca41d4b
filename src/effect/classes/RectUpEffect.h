#pragma once
// CRectUpEffect (effect id 1088): nine square walls of yellow light in a 3 x 3 grid, 5 units apart,
// around the effect position, that rise from the ground, waver in height and colour and fade out after
// about 31 seconds; a fire-wall sound plays at the start. Each square is a chain of five posts whose
// neighbours make its four sides.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CRectUpEffect : public CEffect {
 public:
  static constexpr int kEffectId = 1088;
  // What a post keeps in its user values.
  enum : int { kHeight = 0, kHeightPhase = 1, kColourPhase = 2, kBlueBase = 3 };

  CRectUpEffect();
  ~CRectUpEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;
  void StartSounds() override;
  // The colour pulse of one post (id 1088).
  virtual void UpdateParticleColor(CParticle* particle);
  // A new post's texture (id 1088).
  virtual void InitParticle(CParticle* particle);

  // The five posts of one square around an offset from the effect position.
  void AddSquare(const Vector3& offset);
  void UpdatePost(CParticle* particle);
  // Builds and draws the side that ends at this post.
  void RenderPost(CParticle* particle);

  Vector3 prevBottom;
  Vector3 prevTop;
  std::int32_t fadeStartAge = 0;
  std::vector<CParticle*> posts;
};
