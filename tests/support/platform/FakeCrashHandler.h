#pragma once
// A crash-handler port that hooks no signal: it keeps the filter it was given, so a test can run it
// as a crash would, and can refuse the installation.
#include "platform/api/Crash.h"

namespace plat {

class FakeCrashHandler : public ICrashHandlerPort {
 public:
  bool Install(CrashFilter f) override {
    ++installs;
    if (failInstall) return false;
    filter = f;
    installed = true;
    return true;
  }
  void Remove() override {
    installed = false;
    filter = nullptr;
  }
  bool Installed() override { return installed; }

  bool failInstall = false;  // Install answers false
  bool installed = false;
  CrashFilter filter = nullptr;
  int installs = 0;
};

// Installs a fake handler port for the lifetime of a scope.
class ScopedFakeCrashHandler : public FakeCrashHandler {
 public:
  ScopedFakeCrashHandler() { SetCrashHandlerPort(this); }
  ~ScopedFakeCrashHandler() override { SetCrashHandlerPort(nullptr); }
  ScopedFakeCrashHandler(const ScopedFakeCrashHandler&) = delete;
  ScopedFakeCrashHandler& operator=(const ScopedFakeCrashHandler&) = delete;
};

}  // namespace plat
