// The resource cache used from two threads at once, as the world's model loader and the main thread
// use it: both load the same names and get one object each, and one thread unloads while the other
// loads, or holds its resources locked.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "res/File.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "support/TempWorkFolder.h"

namespace {

// A resource holding its file's text; loads are counted.
std::atomic<int> g_loads{0};

class CTextRes : public CRes {
 public:
  CRes* Clone() override { return new CTextRes; }
  bool Load(const char* path) override {
    ++g_loads;
    CFile f;
    if (!f.Open(path)) return false;
    text.assign(reinterpret_cast<const char*>(f.Data()), f.GetSize());
    return true;
  }
  void Reset() override { text.clear(); }
  std::string text;
};

std::string TextOf(CRes* r) {
  return r ? static_cast<CTextRes*>(r)->text : "<null>";
}

class CacheThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    GetFileStore().Clear();
    g_loads = 0;
    for (const char* ext : {"spr", "act", "rsw"}) cache.RegisterType(ext, "", &proto);
    for (int i = 0; i < kNames; ++i) {
      for (const char* ext : {"spr", "act", "rsw"}) {
        const std::string name = Name(ext, i);
        dir.Write("data/" + name, "text of " + name);
      }
    }
  }
  static std::string Name(const char* ext, int i) { return "n" + std::to_string(i) + "." + ext; }
  // Runs body(0) and body(1) at once on two threads.
  template <typename Body>
  static void OnTwoThreads(Body body) {
    std::thread a(body, 0);
    std::thread b(body, 1);
    a.join();
    b.join();
  }

  static constexpr int kNames = 16;
  TempWorkFolder dir;
  CTextRes proto;
  CResourceCache cache;
};

TEST_F(CacheThreads, BothThreadsLoadTheSameNamesAndGetOneObject) {
  std::vector<CRes*> got[2];
  int wrong[2] = {0, 0};
  OnTwoThreads([&](int t) {
    // The two threads walk the names in opposite orders, so they meet in the middle.
    for (int k = 0; k < kNames; ++k) {
      const int i = t == 0 ? k : kNames - 1 - k;
      for (const char* ext : {"spr", "act", "rsw"}) {
        CRes* r = cache.GetRes(Name(ext, i).c_str());
        if (TextOf(r) != "text of " + Name(ext, i)) ++wrong[t];
        got[t].push_back(r);
      }
    }
  });
  EXPECT_EQ(wrong[0], 0);
  EXPECT_EQ(wrong[1], 0);
  EXPECT_EQ(cache.GetLoadedCount(), 3u * kNames);
  for (CRes* r : got[0]) {
    EXPECT_NE(std::find(got[1].begin(), got[1].end(), r), got[1].end())
        << "a second object for " << r->GetName();
  }
  EXPECT_EQ(g_loads, 3 * kNames) << "a name was loaded twice";
}

TEST_F(CacheThreads, OneThreadUnloadsWhileTheOtherLoadsItsOwnType) {
  // Thread 0 owns the "spr" resources, thread 1 the "rsw" ones: each loads, checks and unloads its own
  // (one by one and by extension) while the other does the same.
  int wrong[2] = {0, 0};
  OnTwoThreads([&](int t) {
    const char* ext = t == 0 ? "spr" : "rsw";
    for (int round = 0; round < 40; ++round) {
      for (int i = 0; i < kNames; ++i) {
        CRes* r = cache.GetRes(Name(ext, i).c_str());
        if (TextOf(r) != "text of " + Name(ext, i)) ++wrong[t];
        if (i % 3 == round % 3) cache.Unload(r);
      }
      if (round % 4 == 3) cache.UnloadByExtension(ext);
      cache.UnloadExpired();
    }
  });
  EXPECT_EQ(wrong[0], 0);
  EXPECT_EQ(wrong[1], 0);
}

TEST_F(CacheThreads, BulkUnloadingKeepsWhatTheOtherThreadHoldsLocked) {
  // The "act" resources are loaded and locked up front. Thread 1 uses them, taking and giving back a
  // lock of its own each time, while thread 0 loads its "spr" resources and unloads everything that
  // is not locked: the locked resources must survive and keep their text.
  std::vector<CRes*> held;
  for (int i = 0; i < kNames; ++i) {
    held.push_back(cache.GetRes(Name("act", i).c_str()));
    ASSERT_NE(held.back(), nullptr);
    held.back()->Lock();
  }
  int wrong[2] = {0, 0};
  OnTwoThreads([&](int t) {
    for (int round = 0; round < 40; ++round) {
      for (int i = 0; i < kNames; ++i) {
        if (t == 0) {
          CRes* r = cache.GetRes(Name("spr", i).c_str());
          if (TextOf(r) != "text of " + Name("spr", i)) ++wrong[t];
          if (i % 4 == 0) cache.UnloadUnlocked();
        } else {
          CRes* r = cache.GetRes(Name("act", i).c_str());
          if (r != held[i]) {
            ++wrong[t];
            continue;
          }
          r->Lock();
          if (TextOf(r) != "text of " + Name("act", i)) ++wrong[t];
          r->Unlock();
        }
      }
    }
  });
  EXPECT_EQ(wrong[0], 0);
  EXPECT_EQ(wrong[1], 0);
  for (CRes* r : held) {
    EXPECT_EQ(r->GetLockCount(), 1);
    r->Unlock();
  }
  cache.UnloadUnlocked();
  EXPECT_EQ(cache.GetLoadedCount(), 0u);
}

}  // namespace

namespace {

// A resource whose load waits until the test lets it go, to hold a load open on another thread.
struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool entered = false;
  bool open = false;
};
Gate* g_gate = nullptr;

class CGatedRes : public CRes {
 public:
  CRes* Clone() override { return new CGatedRes; }
  bool Load(const char*) override {
    std::unique_lock<std::mutex> hold(g_gate->lock);
    g_gate->entered = true;
    g_gate->changed.notify_all();
    g_gate->changed.wait(hold, [] { return g_gate->open; });
    return true;
  }
  void Reset() override {}
};

}  // namespace

// A long load on one thread (a map's models on the loader thread) does not hold up the other thread's
// look-ups of loaded resources: the cache's lock is not held across the load. Loads still run one at
// a time, and the gated one lands once it is let go.
TEST_F(CacheThreads, ALongLoadDoesNotHoldUpLookUpsOfLoadedResources) {
  Gate gate;
  g_gate = &gate;
  CGatedRes gated;
  cache.RegisterType("gate", "", &gated);
  CRes* loaded = cache.GetRes(Name("spr", 0).c_str());
  ASSERT_NE(loaded, nullptr);

  CRes* slow = nullptr;
  std::thread loader([&] { slow = cache.GetRes("slow.gate"); });
  {
    std::unique_lock<std::mutex> hold(gate.lock);
    gate.changed.wait(hold, [&] { return gate.entered; });
  }
  // The load is under way and waits: look-ups of what is loaded answer all the same.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(cache.GetRes(Name("spr", 0).c_str()), loaded);
  EXPECT_TRUE(cache.Exists(Name("spr", 0).c_str()));
  {
    std::lock_guard<std::mutex> hold(gate.lock);
    gate.open = true;
  }
  gate.changed.notify_all();
  loader.join();
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(cache.GetRes("slow.gate"), slow);
  g_gate = nullptr;
}
