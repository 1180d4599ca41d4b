#include "core/nlib/NThread.h"

#include "platform/api/System.h"
#include "platform/api/Thread.h"

namespace {
std::atomic<std::uint32_t> g_lastThreadId{0};
}  // namespace

NThread::NThread(std::string name) : name_(std::move(name)) {}

NThread::~NThread() {
  if (thread_.joinable()) thread_.join();
}

bool NThread::Start() {
  if (thread_.joinable() || state_.load() != kStopped) return false;
  {
    std::lock_guard<std::mutex> lock(gateMutex_);
    suspended_ = false;
  }
  state_.store(kRunning);
  thread_ = plat::StartThread([this] { Body(); });
  if (!thread_.joinable()) {  // the system refused the thread
    state_.store(kStopped);
    return false;
  }
  threadId_ = ++g_lastThreadId;
  return true;
}

void NThread::Body() {
  plat::SetCurrentThreadName(name_.c_str());
  exitCode_.store(Run());
  state_.store(kFinished);
}

void NThread::Stop() {
  std::int32_t s = state_.load();
  if (s == kStopped) return;
  if (s == kSuspended) Resume();
  if (state_.load() == kRunning) RequestStop();
  // Joined without a time limit: the body touches this object and what it owns, so it must have
  // returned before Stop does.
  if (thread_.joinable()) thread_.join();
  state_.store(kStopped);
}

bool NThread::Suspend() {
  std::lock_guard<std::mutex> lock(gateMutex_);
  std::int32_t expected = kRunning;
  if (!state_.compare_exchange_strong(expected, kSuspended)) return false;
  suspended_ = true;
  return true;
}

bool NThread::Resume() {
  std::lock_guard<std::mutex> lock(gateMutex_);
  std::int32_t expected = kSuspended;
  if (!state_.compare_exchange_strong(expected, kRunning)) return false;
  suspended_ = false;
  gateCv_.notify_all();
  return true;
}

void NThread::WaitWhileSuspended() {
  std::unique_lock<std::mutex> lock(gateMutex_);
  gateCv_.wait(lock, [&] { return !suspended_; });
}
