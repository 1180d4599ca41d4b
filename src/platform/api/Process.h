#pragma once
// The process-start port. The program only ever starts programs that were explicitly allowed (a full
// path given to AllowProgram); a command line naming anything else is refused and nothing runs. The
// command line is split at blanks (double quotes group) and started directly, never through a shell.
#include <string>
#include <vector>

namespace plat {

using ProcessHandle = long;  // 0: none

class IProcessPort {
 public:
  virtual ~IProcessPort() = default;
  virtual ProcessHandle Launch(const std::string& commandLine) = 0;
  // Waits for the process to end (no time limit).
  virtual void Wait(ProcessHandle process) = 0;
};

IProcessPort& ProcessPort();
void SetProcessPort(IProcessPort* port);  // nullptr restores the default recording port

// Splits a command line at blanks; double quotes group and are removed.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// Records every command line and starts nothing; answers `answer` (0 by default: nothing started).
class RecordingProcessPort : public IProcessPort {
 public:
  ProcessHandle Launch(const std::string& commandLine) override;
  void Wait(ProcessHandle process) override;
  std::vector<std::string> launched;
  std::vector<ProcessHandle> waited;
  ProcessHandle answer = 0;
};

RecordingProcessPort& DefaultRecordingProcessPort();

class ScopedRecordingProcessPort : public RecordingProcessPort {
 public:
  ScopedRecordingProcessPort() { SetProcessPort(this); }
  ~ScopedRecordingProcessPort() override { SetProcessPort(nullptr); }
  ScopedRecordingProcessPort(const ScopedRecordingProcessPort&) = delete;
  ScopedRecordingProcessPort& operator=(const ScopedRecordingProcessPort&) = delete;
};

// Starts allowed programs with posix_spawn.
class PosixProcessPort : public IProcessPort {
 public:
  ProcessHandle Launch(const std::string& commandLine) override;
  void Wait(ProcessHandle process) override;
  void AllowProgram(const std::string& path) { allowed_.push_back(path); }

 private:
  std::vector<std::string> allowed_;
};

}  // namespace plat
