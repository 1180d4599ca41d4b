#pragma once
// The floating picture that CFortuneKiss and CRichManKim share: one quad above the owner whose height
// and width swing with a whole-degree sway angle. Each class gives its own values.
#include <cstdint>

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
