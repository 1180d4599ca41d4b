#pragma once
// A process port that starts nothing and records the command lines it was given.
#include <string>
#include <vector>

#include "platform/api/Process.h"

namespace plat {

// Answers `answer` to every launch (0 by default: nothing started).
class RecordingProcessPort : public IProcessPort {
 public:
  ProcessHandle Launch(const std::string& commandLine) override;
  void Wait(ProcessHandle process) override;
  std::vector<std::string> launched;
  std::vector<ProcessHandle> waited;
  ProcessHandle answer = 0;
  bool failLaunch = false;  // every launch answers 0 whatever `answer` holds
};

// Installs a fresh recorder for the lifetime of a scope.
class ScopedRecordingProcessPort : public RecordingProcessPort {
 public:
  ScopedRecordingProcessPort() { SetProcessPort(this); }
  ~ScopedRecordingProcessPort() override { SetProcessPort(nullptr); }
  ScopedRecordingProcessPort(const ScopedRecordingProcessPort&) = delete;
  ScopedRecordingProcessPort& operator=(const ScopedRecordingProcessPort&) = delete;
};

}  // namespace plat
