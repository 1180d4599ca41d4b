#pragma once
// A shell port that opens nothing and records the addresses it was given.
#include <string>
#include <vector>

#include "platform/api/Shell.h"

namespace plat {

class RecordingShellPort : public IShellPort {
 public:
  bool OpenUrl(const std::string& url) override;
  std::vector<std::string> opened;  // accepted addresses
  std::vector<std::string> refused;
};

// Installs a fresh recorder for the lifetime of a scope.
class ScopedRecordingShellPort : public RecordingShellPort {
 public:
  ScopedRecordingShellPort() { SetShellPort(this); }
  ~ScopedRecordingShellPort() override { SetShellPort(nullptr); }
  ScopedRecordingShellPort(const ScopedRecordingShellPort&) = delete;
  ScopedRecordingShellPort& operator=(const ScopedRecordingShellPort&) = delete;
};

}  // namespace plat
