#pragma once
// Runs work items on a fixed set of worker threads and hands finished items back to the owner thread,
// which calls each item's completion in ProcessResponses. Items with equal keys never run at the same
// time. The worker threads register with the message manager (which must exist) and stop on the
// message kAsyncWorkStopMessage.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/nlib/NAsyncWork.h"
#include "core/nlib/NMessageMgr.h"
#include "core/nlib/NMessageQueue.h"
#include "core/nlib/NObject.h"
#include "core/nlib/NThread.h"

constexpr std::int32_t kAsyncWorkStopMessage = 0x50000;

class NAsyncWorkThread : public NObject, public NInter, public NThread {
 public:
  NAsyncWorkThread(NAsyncWorkRequestQueue* requests, NAsyncWorkResponseQueue* responses);
  ~NAsyncWorkThread() override;

  void PostMessage(std::int32_t id, std::int32_t value1, std::int32_t value2) override;
  bool IsReady() const { return ready_; }

 protected:
  int Run() override;
  void RequestStop() override;

 private:
  bool ready_ = false;
  NMessageQueue messages_;
  NAsyncWorkRequestQueue* requests_;
  NAsyncWorkResponseQueue* responses_;
};

class NAsyncWorkMgr {
 public:
  explicit NAsyncWorkMgr(int threadCount);
  virtual ~NAsyncWorkMgr();
  NAsyncWorkMgr(const NAsyncWorkMgr&) = delete;
  NAsyncWorkMgr& operator=(const NAsyncWorkMgr&) = delete;

  bool IsOk() const { return ok_; }
  // Starts every worker; false at the first that does not start.
  bool Start();
  // Stops every worker (each finishes the item it is running, then returns).
  void Stop();
  // Queues the item (the handle is moved).
  void Request(NAsyncWorkPtr handle);
  // Completes up to `count` finished items on the calling thread: OnComplete, then the item goes
  // back to its pool.
  virtual void ProcessResponses(int count);

  NAsyncWorkRequestQueue* Requests() { return requests_.get(); }
  NAsyncWorkResponseQueue* Responses() { return responses_.get(); }
  std::size_t ThreadCount() const { return threads_.size(); }
  NAsyncWorkThread* Thread(std::size_t i) { return threads_[i].get(); }

 private:
  bool Init(int threadCount);
  void Shutdown();

  bool ok_ = false;
  std::unique_ptr<NAsyncWorkRequestQueue> requests_;
  std::unique_ptr<NAsyncWorkResponseQueue> responses_;
  std::vector<std::unique_ptr<NAsyncWorkThread>> threads_;
};
