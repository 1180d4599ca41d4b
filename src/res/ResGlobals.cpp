#include "res/ResGlobals.h"

ResGlobals g_resGlobals;

void ResetResGlobals() {
  g_resGlobals = ResGlobals();
}
