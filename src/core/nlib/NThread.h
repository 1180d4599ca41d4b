#pragma once
// A named worker thread with start, stop, suspend and resume. Stop asks the body to return
// (RequestStop) and joins it: a stopped NThread never has its body still running. Suspending is
// cooperative: the body calls WaitWhileSuspended between its steps and blocks there while suspended.
// A class deriving from NThread calls Stop in its own destructor (its RequestStop is gone by the time
// ~NThread runs; ~NThread then can only join).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class NThread {
 public:
  enum State : std::int32_t { kStopped = 0, kRunning = 1, kSuspended = 2, kFinished = 3 };

  explicit NThread(std::string name);
  virtual ~NThread();
  NThread(const NThread&) = delete;
  NThread& operator=(const NThread&) = delete;

  // False when the thread is already started (any state but kStopped) or cannot be created.
  bool Start();
  void Stop();
  bool Suspend();
  bool Resume();

  std::int32_t GetState() const { return state_.load(); }
  std::uint32_t GetThreadId() const { return threadId_; }
  const std::string& GetName() const { return name_; }
  int GetExitCode() const { return exitCode_.load(); }

 protected:
  virtual int Run() = 0;
  virtual void RequestStop() = 0;
  void WaitWhileSuspended();

 private:
  void Body();

  std::uint32_t threadId_ = 0;
  std::atomic<std::int32_t> state_{kStopped};
  std::thread thread_;
  std::string name_;
  std::atomic<int> exitCode_{0};

  std::mutex gateMutex_;
  std::condition_variable gateCv_;
  bool suspended_ = false;
};
