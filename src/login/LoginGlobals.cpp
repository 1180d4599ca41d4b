#include "login/LoginGlobals.h"

LoginGlobals g_loginGlobals;

void ResetLoginGlobals() {
  g_loginGlobals = LoginGlobals();
}
