#include "core/BuildInfo.h"

#ifndef VELMORIA_VERSION
#define VELMORIA_VERSION "0.0.0"
#endif
#ifndef VELMORIA_BUILD_TYPE
#define VELMORIA_BUILD_TYPE "unknown"
#endif

const char* ProgramVersion() {
  return VELMORIA_VERSION;
}

const char* ProgramBuildType() {
  return VELMORIA_BUILD_TYPE;
}
