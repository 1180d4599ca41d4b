#include "support/platform/RecordingProcessPort.h"

namespace plat {

ProcessHandle RecordingProcessPort::Launch(const std::string& commandLine) {
  launched.push_back(commandLine);
  return failLaunch ? 0 : answer;
}

void RecordingProcessPort::Wait(ProcessHandle process) {
  waited.push_back(process);
}

}  // namespace plat
