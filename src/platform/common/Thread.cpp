#include "platform/api/Thread.h"

#include <atomic>
#include <system_error>
#include <utility>

#include "platform/api/Crash.h"

namespace plat {
namespace {

class SystemThreadStarter : public IThreadStarter {
 public:
  std::thread Start(std::function<void()> body) override { return std::thread(std::move(body)); }
};

SystemThreadStarter g_systemThreadStarter;
std::atomic<IThreadStarter*> g_threadStarter{nullptr};

}  // namespace

IThreadStarter& ThreadStarter() {
  IThreadStarter* starter = g_threadStarter.load();
  return starter ? *starter : g_systemThreadStarter;
}

void SetThreadStarter(IThreadStarter* starter) {
  g_threadStarter.store(starter);
}

std::thread StartThread(std::function<void()> body, std::string* why) {
  auto run = [body = std::move(body)] {
    ThreadSignalStack signalStack;  // freed when the body returns
    body();
  };
  try {
    return ThreadStarter().Start(std::move(run));
  } catch (const std::system_error& e) {
    if (why) *why = e.what();
    return std::thread();
  }
}

}  // namespace plat
