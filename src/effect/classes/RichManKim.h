#pragma once
// CRichManKim: a grey-tinted pocket picture floating above the owner, bobbing and breathing in width; it
// lives as long as its owner.
#include "effect/classes/FloatingPicture.h"

class CRichManKim : public CFloatingPictureEffect {
 public:
  CRichManKim();
};
