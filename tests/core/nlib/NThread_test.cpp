#include "core/nlib/NThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/nlib/NMessageMgr.h"
#include "core/nlib/NMessageQueue.h"
#include "core/nlib/NObject.h"
#include "support/platform/RefusingThreadStarter.h"

namespace {

// Steps until asked to stop, passing the suspension gate between steps; or returns at once when told.
class StepThread : public NThread {
 public:
  explicit StepThread(bool returnAtOnce = false) : NThread("StepThread"), returnAtOnce_(returnAtOnce) {}
  ~StepThread() override { Stop(); }
  std::atomic<int> steps{0};
  std::atomic<int> stopRequests{0};
  std::atomic<bool> done{false};

 protected:
  int Run() override {
    while (!returnAtOnce_ && !stop_.load()) {
      WaitWhileSuspended();
      ++steps;
      std::this_thread::yield();
    }
    done = true;
    return 5;
  }
  void RequestStop() override {
    ++stopRequests;
    stop_ = true;
  }

 private:
  bool returnAtOnce_;
  std::atomic<bool> stop_{false};
};

TEST(NThreadTest, StartStopAndRestart) {
  StepThread t;
  EXPECT_EQ(t.GetState(), NThread::kStopped);
  t.Stop();  // never started: nothing
  EXPECT_EQ(t.stopRequests.load(), 0);
  ASSERT_TRUE(t.Start());
  EXPECT_EQ(t.GetState(), NThread::kRunning);
  EXPECT_NE(t.GetThreadId(), 0u);
  EXPECT_FALSE(t.Start());  // already running: nothing new starts
  t.Stop();
  EXPECT_EQ(t.GetState(), NThread::kStopped);
  EXPECT_TRUE(t.done.load());  // joined: the body has returned
  EXPECT_EQ(t.GetExitCode(), 5);
  EXPECT_EQ(t.stopRequests.load(), 1);
  EXPECT_TRUE(t.Start());  // a stopped thread can start again
}

TEST(NThreadTest, AStartTheSystemRefusesLeavesItStopped) {
  StepThread t;
  {
    plat::ScopedRefusingThreadStarter refusing;
    EXPECT_FALSE(t.Start());
    EXPECT_EQ(refusing.refusals.load(), 1);
    EXPECT_EQ(t.GetState(), NThread::kStopped);
    EXPECT_EQ(t.GetThreadId(), 0u);
    t.Stop();  // nothing to stop or join
    EXPECT_EQ(t.stopRequests.load(), 0);
    refusing.refuse = false;
    ASSERT_TRUE(t.Start());  // the next start may succeed
    EXPECT_EQ(t.GetState(), NThread::kRunning);
  }
  t.Stop();
  EXPECT_TRUE(t.done.load());
}

TEST(NThreadTest, StopOnASuspendedThreadResumesAndWaits) {
  StepThread t;
  EXPECT_FALSE(t.Suspend());  // only from running
  EXPECT_FALSE(t.Resume());
  ASSERT_TRUE(t.Start());
  ASSERT_TRUE(t.Suspend());
  EXPECT_EQ(t.GetState(), NThread::kSuspended);
  EXPECT_FALSE(t.Suspend());
  t.Stop();
  EXPECT_EQ(t.GetState(), NThread::kStopped);
  EXPECT_EQ(t.stopRequests.load(), 1);
  EXPECT_TRUE(t.done.load());
}

TEST(NThreadTest, SuspendedBodyWaitsAtItsGate) {
  StepThread t;
  ASSERT_TRUE(t.Start());
  while (t.steps.load() < 3) std::this_thread::yield();
  ASSERT_TRUE(t.Suspend());
  // At most the step already past the gate completes.
  int seen = t.steps.load();
  for (int i = 0; i < 2000; ++i) std::this_thread::yield();
  EXPECT_LE(t.steps.load(), seen + 1);
  ASSERT_TRUE(t.Resume());
  EXPECT_EQ(t.GetState(), NThread::kRunning);
  int resumedAt = t.steps.load();
  while (t.steps.load() < resumedAt + 3) std::this_thread::yield();
  t.Stop();
}

TEST(NThreadTest, BodyThatReturnsByItselfIsOnlyClosed) {
  StepThread t(true);
  ASSERT_TRUE(t.Start());
  while (t.GetState() != NThread::kFinished) std::this_thread::yield();
  EXPECT_FALSE(t.Start());  // finished but not yet stopped
  t.Stop();
  EXPECT_EQ(t.stopRequests.load(), 0);
  EXPECT_EQ(t.GetState(), NThread::kStopped);
}

TEST(NObjectTest, SerialsCountFromOne) {
  NObject::ResetSerials();
  NObject a;
  NObject b;
  EXPECT_EQ(a.GetSerial(), 1);
  EXPECT_EQ(b.GetSerial(), 2);
}

TEST(NMessageQueueTest, FifoWithACountPerMessage) {
  NMessageQueue q;
  EXPECT_TRUE(q.IsOk());
  NMessageResult empty = q.Get();
  EXPECT_FALSE(empty.valid);
  EXPECT_EQ(empty.id | empty.value1 | empty.value2, 0);
  q.Post(1, 10, 100);
  q.Post(2, 20, 200);
  q.Post(3, 30, 300);
  EXPECT_EQ(q.GetSemaphore().Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    q.GetSemaphore().Acquire();
    NMessageResult r = q.Get();
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.id, i);
    EXPECT_EQ(r.value1, i * 10);
    EXPECT_EQ(r.value2, i * 100);
  }
  EXPECT_FALSE(q.GetSemaphore().TryAcquire());
}

TEST(NMessageQueueTest, PostsFromManyThreadsAllArrive) {
  NMessageQueue q;
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t)
    posters.emplace_back([&q, t] {
      for (int i = 0; i < 500; ++i) q.Post(t, i, 0);
    });
  int next[4] = {0, 0, 0, 0};
  for (int n = 0; n < 2000; ++n) {
    q.GetSemaphore().Acquire();
    NMessageResult r = q.Get();
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.value1, next[r.id]++);  // each poster's messages stay in order
  }
  for (auto& p : posters) p.join();
}

struct RecordingReceiver : NInter {
  void PostMessage(std::int32_t id, std::int32_t v1, std::int32_t v2) override { got.Post(id, v1, v2); }
  NMessageQueue got;
};

TEST(NMessageMgrTest, RegisterPostUnregister) {
  ASSERT_TRUE(NMessageMgr::CreateInstance());
  EXPECT_FALSE(NMessageMgr::CreateInstance());
  NMessageMgr& m = *NMessageMgr::GetInstance();
  RecordingReceiver a, b;
  EXPECT_TRUE(m.Register(7, &a));
  EXPECT_FALSE(m.Register(7, &b));  // the first receiver stays
  EXPECT_TRUE(m.Post(7, 42, 1, 2));
  EXPECT_EQ(a.got.Get().id, 42);
  EXPECT_FALSE(b.got.Get().valid);
  m.Unregister(7, &b);  // not its receiver: stays
  EXPECT_TRUE(m.Post(7, 43, 0, 0));
  m.Unregister(7, &a);
  EXPECT_FALSE(m.Post(7, 44, 0, 0));
  EXPECT_FALSE(m.Post(8, 44, 0, 0));
  NMessageMgr::DestroyInstance();
  EXPECT_EQ(NMessageMgr::GetInstance(), nullptr);
  NMessageMgr::DestroyInstance();  // nothing to delete
}

}  // namespace
