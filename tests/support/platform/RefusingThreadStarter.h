#pragma once
// A thread starter that refuses as a system at its thread limit does (std::system_error, EAGAIN) while
// `refuse` is set, and starts the thread otherwise; installed for the lifetime of a scope.
#include <atomic>
#include <system_error>
#include <utility>

#include "platform/api/Thread.h"

namespace plat {

class ScopedRefusingThreadStarter : public IThreadStarter {
 public:
  ScopedRefusingThreadStarter() { SetThreadStarter(this); }
  ~ScopedRefusingThreadStarter() override { SetThreadStarter(nullptr); }
  ScopedRefusingThreadStarter(const ScopedRefusingThreadStarter&) = delete;
  ScopedRefusingThreadStarter& operator=(const ScopedRefusingThreadStarter&) = delete;

  std::thread Start(std::function<void()> body) override {
    ++starts;
    if (refuse.load()) {
      ++refusals;
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                              "thread refused");
    }
    return std::thread(std::move(body));
  }

  std::atomic<bool> refuse{true};
  std::atomic<int> starts{0};    // every start asked for
  std::atomic<int> refusals{0};  // the starts refused
};

}  // namespace plat
