#include "res/Res.h"

#include <cstdio>

#include "platform/api/Clock.h"

void CRes::OnLoadError(const char* path) {
  // The text is formatted for a debugger and kept nowhere.
  char text[512];
  std::snprintf(text, sizeof text, "ResourceError : Can't find file %s\n", path ? path : "");
}

int CRes::Unlock() {
  lastUse_ = plat::TimeGetTime();
  return --lockCount_;
}

void CRes::Touch() {
  lastUse_ = plat::TimeGetTime();
}

void CRes::SetName(const char* path, int typeIndex, std::uint32_t now) {
  name_.Set(path ? path : "");
  typeIndex_ = typeIndex;
  lastUse_ = now;
}
