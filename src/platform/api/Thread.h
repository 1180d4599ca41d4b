#pragma once
// Starting the client's own threads (the music fades, the music feeder, the map's model loader, the
// host look-ups, the N worker threads). Each body runs on an alternate signal stack of its own
// (ThreadSignalStack, platform/api/Crash.h), so that the crash handler reports a stack overflow on it as it
// does on the main thread. When the system refuses a thread (std::thread throws std::system_error, EAGAIN at
// the process's thread limit), StartThread answers a thread that is not joinable and the reason, and the
// caller goes on without one.
#include <functional>
#include <string>
#include <thread>

namespace plat {

// Starts `body` on a new thread; a thread that is not joinable when the system refuses, with the
// reason in *why (when given).
std::thread StartThread(std::function<void()> body, std::string* why = nullptr);

// What makes the threads: std::thread unless a test installs its own (one that refuses).
class IThreadStarter {
 public:
  virtual ~IThreadStarter() = default;
  // Starts body on a new thread; throws std::system_error when it cannot, as std::thread does.
  virtual std::thread Start(std::function<void()> body) = 0;
};
IThreadStarter& ThreadStarter();
void SetThreadStarter(IThreadStarter* starter);  // nullptr restores std::thread

}  // namespace plat
