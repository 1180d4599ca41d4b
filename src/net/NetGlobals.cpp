#include "net/NetGlobals.h"

NetGlobals g_netGlobals;

void ResetNetGlobals() {
  g_netGlobals = NetGlobals();
}
