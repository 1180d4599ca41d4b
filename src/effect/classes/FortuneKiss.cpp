#include "effect/classes/FortuneKiss.h"

namespace {

const floatpic::Look kFortuneKissLook = {"effect\\kiss.bmp", 255, 255, 255, 255, 0.05, 0.02, 10.0f, 20.0f};

}  // namespace

CFortuneKiss::CFortuneKiss() : CFloatingPictureEffect(293, kFortuneKissLook) {}
