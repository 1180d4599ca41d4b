#pragma once
// CFortuneKiss: a kiss picture floating above the owner, bobbing and breathing in width; it lives as long as
// its owner.
#include "effect/classes/FloatingPicture.h"

class CFortuneKiss : public CFloatingPictureEffect {
 public:
  CFortuneKiss();
};
