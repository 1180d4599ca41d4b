#include "render/RenderGlobals.h"

#include "render/Presentation.h"
#include "render/TextDC.h"
#include "res/RemakeGlobal.h"

RenderGlobals g_renderGlobals;

void ResetRenderGlobals() {
  g_renderGlobals = RenderGlobals();
  RemakeGlobal(g_presenter);
  g_ageNotice = AgeNotice();
  ReleaseFontCache();
}
