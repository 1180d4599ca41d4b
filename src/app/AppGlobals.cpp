#include "app/AppGlobals.h"

AppGlobals g_appGlobals;

void ResetAppGlobals() {
  g_appGlobals = AppGlobals();
}
