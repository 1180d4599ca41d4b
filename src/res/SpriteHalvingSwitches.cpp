#include "res/SpriteHalvingSwitches.h"

SpriteHalvingSwitches SpriteHalvingSwitches::FromSpriteMode(int mode) {
  SpriteHalvingSwitches s;
  if (mode == 0) s.halveWidth = s.halveHeight = true;
  if (mode == 1) s.halveHeight = true;
  return s;
}

SpriteHalvingSwitches& GetSpriteHalvingSwitches() {
  static SpriteHalvingSwitches switches = SpriteHalvingSwitches::FromSpriteMode(2);
  return switches;
}
