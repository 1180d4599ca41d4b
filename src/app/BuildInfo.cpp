#include "app/BuildInfo.h"

const char* BuildVersion() { return "0.1"; }
