#pragma once
// The floating picture that CFortuneKiss and CRichManKim share: one quad above the owner whose height
// and width swing with a whole-degree sway angle. Each class gives its own values.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

namespace floatpic {

struct Look {
  const char* texture;
  int alpha;
  int red, green, blue;
  double liftFactor;  // A
  double swayFactor;  // B
  float width;        // W
  float height;       // H
};

// userData of the picture.
constexpr int kLift = 0;
constexpr int kSway = 1;

// The picture's look, its sway 0 and a lift of 5 to 9 units up (one rand draw).
void Setup(CParticle& p, const Look& look);
// One tick: the sway angle moves a degree (0 after 360) and the lift, width and transform follow.
void Step(CParticle& p, const Look& look, std::int32_t& swayAngle);

}  // namespace floatpic

// The effect both classes are: one floating picture of their look on the owner's place; it lives as
// long as its owner.
class CFloatingPictureEffect : public CEffect {
 public:
  CFloatingPictureEffect(int effectId, const floatpic::Look& look);
  ~CFloatingPictureEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  void SetupParticle(CParticle& p);
  void StepParticle(CParticle& p);

  std::int32_t swayAngle = 0;
  std::vector<CParticle*> particles;

 private:
  const floatpic::Look& m_look;
};
