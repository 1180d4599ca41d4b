#include "effect/classes/RichManKim.h"

namespace {

const floatpic::Look kRichManKimLook = {"effect\\pocket.bmp", 200, 200, 200, 200, 0.08, 0.003, 2.0f, 5.0f};

}  // namespace

CRichManKim::CRichManKim() : CFloatingPictureEffect(279, kRichManKimLook) {}
