#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/nlib/NAsyncWorkMgr.h"

namespace {

// What the work items of a test share.
struct Probe {
  std::mutex mutex;
  std::condition_variable cv;
  bool gateOpen = true;
  int executing = 0;  // items of the watched key inside Execute now
  int maxExecuting = 0;
  std::atomic<int> executed{0};
  std::atomic<int> startedBlocking{0};
  std::vector<std::thread::id> executeThreads;
  std::vector<std::thread::id> completeThreads;
  std::vector<int> completed;  // item tags in completion order
};

class TestWork : public NAsyncWork {
 public:
  Probe* probe = nullptr;
  int tag = 0;
  int reruns = 0;      // Execute answers true this many times first
  bool watch = false;  // counts overlap within the watched key
  bool block = false;  // waits for the probe's gate

  bool Execute() override {
    {
      std::unique_lock<std::mutex> lock(probe->mutex);
      probe->executeThreads.push_back(std::this_thread::get_id());
      if (watch) probe->maxExecuting = std::max(probe->maxExecuting, ++probe->executing);
    }
    if (block) {
      ++probe->startedBlocking;
      std::unique_lock<std::mutex> lock(probe->mutex);
      probe->cv.wait(lock, [&] { return probe->gateOpen; });
    }
    for (int i = 0; i < 50; ++i) std::this_thread::yield();
    {
      std::unique_lock<std::mutex> lock(probe->mutex);
      if (watch) --probe->executing;
    }
    ++probe->executed;
    return reruns-- > 0;
  }
  void OnComplete() override {
    std::unique_lock<std::mutex> lock(probe->mutex);
    probe->completeThreads.push_back(std::this_thread::get_id());
    probe->completed.push_back(tag);
  }
};

class AsyncWorkTest : public testing::Test {
 protected:
  AsyncWorkTest() {
    EXPECT_TRUE(NMessageMgr::CreateInstance());
    pools_.RegisterPool("TestWork", &pool_);
  }
  ~AsyncWorkTest() override { NMessageMgr::DestroyInstance(); }

  NAsyncWorkPtr Make(int tag, std::int32_t keyA, std::int32_t keyB = 0) {
    NAsyncWorkPtr h(&pools_, "TestWork");
    auto* w = static_cast<TestWork*>(h.Get());
    w->probe = &probe_;
    w->tag = tag;
    w->reruns = 0;
    w->watch = false;
    w->block = false;
    w->SetKey(keyA, keyB);
    return h;
  }
  // Processes responses on this thread until `count` items have completed.
  void CompleteAll(NAsyncWorkMgr& mgr, std::size_t count) {
    for (;;) {
      mgr.ProcessResponses(8);
      std::unique_lock<std::mutex> lock(probe_.mutex);
      if (probe_.completed.size() >= count) return;
      lock.unlock();
      std::this_thread::yield();
    }
  }

  Probe probe_;
  TRecycleObjectPool<TestWork> pool_;  // outlives every handle
  NRecycleObjectPoolMgr pools_;
};

TEST_F(AsyncWorkTest, HandlesMoveAndGiveTheirItemBack) {
  NAsyncWorkPtr a = Make(1, 1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetTypeName(), "TestWork");
  NAsyncWork* item = a.Get();
  NAsyncWorkPtr b(std::move(a));
  EXPECT_FALSE(a);  // moved, not copied
  EXPECT_EQ(b.Get(), item);
  b.Release();
  EXPECT_EQ(pool_.Idle(), 1u);
  EXPECT_FALSE(NAsyncWorkPtr(nullptr, "TestWork"));
  EXPECT_FALSE(NAsyncWorkPtr(&pools_, "Unknown"));
  NAsyncWorkPtr again = Make(2, 1);
  EXPECT_EQ(again.Get(), item);  // recycled
}

TEST_F(AsyncWorkTest, PopLooksAtMostFortyItemsAndDefersTheWakeUp) {
  struct Case {
    int blocked;     // pending items of a running key, in front
    bool takesFree;  // whether the free item after them is taken
  };
  const Case cases[] = {{0, true}, {39, true}, {40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    NAsyncWorkRequestQueue q;
    q.Push(Make(0, 1));
    NAsyncWorkPtr running = q.Pop();  // key 1 is running from now on
    ASSERT_TRUE(running);
    for (int i = 0; i < c.blocked; ++i) q.Push(Make(100 + i, 1));
    q.Push(Make(999, 2));
    NAsyncWorkPtr got = q.Pop();
    EXPECT_EQ(static_cast<bool>(got), c.takesFree);
    EXPECT_EQ(q.DeferredWakeUps(), c.takesFree ? 0 : 1);
    if (got) {
      EXPECT_EQ(static_cast<TestWork*>(got.Get())->tag, 999);
      continue;
    }
    const std::int64_t before = q.GetSemaphore().Count();
    q.Done(running->GetKey());  // key 1 finishes: the deferred wake-up comes back
    EXPECT_EQ(q.DeferredWakeUps(), 0);
    EXPECT_EQ(q.GetSemaphore().Count(), before + 1);
    NAsyncWorkPtr next = q.Pop();
    ASSERT_TRUE(next);
    EXPECT_EQ(static_cast<TestWork*>(next.Get())->tag, 100);  // the front item, now runnable
  }
  NAsyncWorkRequestQueue empty;
  EXPECT_FALSE(empty.Pop());
  EXPECT_EQ(empty.DeferredWakeUps(), 0);  // nothing pending: no deferred wake-up
}

TEST_F(AsyncWorkTest, SameKeyNeverRunsTwiceAtOnce) {
  NAsyncWorkMgr mgr(4);
  ASSERT_TRUE(mgr.IsOk());
  ASSERT_TRUE(mgr.Start());
  constexpr int kSame = 40, kOther = 40;
  for (int i = 0; i < kSame + kOther; ++i) {
    NAsyncWorkPtr h = i % 2 ? Make(i, 100 + i) : Make(i, 7, 7);
    static_cast<TestWork*>(h.Get())->watch = i % 2 == 0;
    mgr.Request(std::move(h));
  }
  CompleteAll(mgr, kSame + kOther);
  EXPECT_EQ(probe_.maxExecuting, 1);
  // Items of one key complete in the order they were requested.
  std::vector<int> sameOrder;
  for (int tag : probe_.completed)
    if (tag % 2 == 0) sameOrder.push_back(tag);
  EXPECT_TRUE(std::is_sorted(sameOrder.begin(), sameOrder.end()));
}

TEST_F(AsyncWorkTest, CompletionRunsOnTheOwnerThread) {
  NAsyncWorkMgr mgr(3);
  ASSERT_TRUE(mgr.Start());
  for (int i = 0; i < 12; ++i) mgr.Request(Make(i, i));
  CompleteAll(mgr, 12);
  for (std::thread::id id : probe_.completeThreads) EXPECT_EQ(id, std::this_thread::get_id());
  for (std::thread::id id : probe_.executeThreads) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_EQ(pool_.Idle(), pool_.Created());  // every item is back in its pool
}

TEST_F(AsyncWorkTest, UnfinishedItemRunsAgainBeforeCompleting) {
  NAsyncWorkMgr mgr(2);
  ASSERT_TRUE(mgr.Start());
  NAsyncWorkPtr h = Make(1, 5);
  static_cast<TestWork*>(h.Get())->reruns = 3;
  mgr.Request(std::move(h));
  CompleteAll(mgr, 1);
  EXPECT_EQ(probe_.executed.load(), 4);
  EXPECT_EQ(probe_.completed.size(), 1u);
}

TEST_F(AsyncWorkTest, ProcessResponsesCountsAndEmptyQueue) {
  NAsyncWorkMgr mgr(1);
  mgr.ProcessResponses(5);  // empty: returns at once
  mgr.Responses()->Push(Make(1, 1));
  mgr.Responses()->Push(Make(2, 2));
  mgr.Responses()->Push(Make(3, 3));
  mgr.ProcessResponses(0);
  EXPECT_TRUE(probe_.completed.empty());
  mgr.ProcessResponses(2);
  EXPECT_EQ(probe_.completed, (std::vector<int>{1, 2}));
  EXPECT_EQ(mgr.Responses()->Count(), 1u);
}

TEST_F(AsyncWorkTest, ShutDownWithWorkPendingReturnsItemsToTheirPool) {
  auto mgr = std::make_unique<NAsyncWorkMgr>(1);
  ASSERT_TRUE(mgr->Start());
  probe_.gateOpen = false;
  NAsyncWorkPtr blocker = Make(0, 1);
  static_cast<TestWork*>(blocker.Get())->block = true;
  mgr->Request(std::move(blocker));
  while (probe_.startedBlocking.load() == 0) std::this_thread::yield();
  for (int i = 1; i <= 10; ++i) mgr->Request(Make(i, 100 + i));
  // The stop request is queued while the worker is busy: it is served before the pending items.
  ASSERT_TRUE(NMessageMgr::GetInstance()->Post(mgr->Thread(0)->GetSerial(), kAsyncWorkStopMessage, 0, 0));
  {
    std::lock_guard<std::mutex> lock(probe_.mutex);
    probe_.gateOpen = true;
  }
  probe_.cv.notify_all();
  mgr.reset();
  EXPECT_EQ(probe_.executed.load(), 1);
  EXPECT_TRUE(probe_.completed.empty());  // finished but never processed: released, not completed
  EXPECT_EQ(pool_.Idle(), pool_.Created());
  EXPECT_EQ(pool_.Created(), 11u);
}

TEST_F(AsyncWorkTest, IdleWorkersStopWhenTheManagerIsDestroyed) {
  std::vector<std::int32_t> serials;
  {
    NAsyncWorkMgr mgr(3);
    ASSERT_TRUE(mgr.Start());
    EXPECT_EQ(mgr.ThreadCount(), 3u);
    EXPECT_EQ(mgr.Thread(0)->GetName(), "AsyncWorkThread");
    for (std::size_t i = 0; i < mgr.ThreadCount(); ++i) {
      serials.push_back(mgr.Thread(i)->GetSerial());
      EXPECT_EQ(mgr.Thread(i)->GetState(), NThread::kRunning);
    }
  }
  // The workers stopped and unregistered themselves: nothing is left to post to.
  for (std::int32_t serial : serials) EXPECT_FALSE(NMessageMgr::GetInstance()->Post(serial, 1, 0, 0));
}

TEST_F(AsyncWorkTest, WorkersNeedTheMessageManager) {
  NMessageMgr::DestroyInstance();
  NAsyncWorkMgr mgr(2);
  EXPECT_FALSE(mgr.IsOk());
  EXPECT_TRUE(NMessageMgr::CreateInstance());
}

}  // namespace
