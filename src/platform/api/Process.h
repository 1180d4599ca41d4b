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
void SetProcessPort(IProcessPort* port);  // nullptr restores the headless port, which starts nothing

// Splits a command line at blanks; double quotes group and are removed.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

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
