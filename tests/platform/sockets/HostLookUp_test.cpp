// Host look-ups that do not hold up the caller: the worker-thread look-up with a resolver the test holds
// back (answering late, or after its handle was given up), and the system backend's look-ups of address
// text, which answer at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/api/Sockets.h"
#include "support/platform/RefusingThreadStarter.h"

namespace {

// A resolver that answers only once the test releases it. The worker lets the resolver go after it has
// stored the answer; WaitUntilDropped waits for that, so a test knows the worker is done with the result.
class HeldResolver {
 public:
  plat::HostResolver Make(bool resolves, std::uint32_t address) {
    auto token = std::make_shared<Token>(gate_);
    return [gate = gate_, token, resolves, address](const std::string& name, std::uint32_t* out) {
      std::unique_lock<std::mutex> lock(gate->mutex);
      gate->asked = name;
      gate->cv.notify_all();
      gate->cv.wait(lock, [&] { return gate->open; });
      *out = address;
      return resolves;
    };
  }
  void WaitUntilAsked() {
    std::unique_lock<std::mutex> lock(gate_->mutex);
    gate_->cv.wait(lock, [&] { return !gate_->asked.empty(); });
  }
  std::string Asked() {
    std::lock_guard<std::mutex> lock(gate_->mutex);
    return gate_->asked;
  }
  void Release() {
    std::lock_guard<std::mutex> lock(gate_->mutex);
    gate_->open = true;
    gate_->cv.notify_all();
  }
  void WaitUntilDropped() {
    std::unique_lock<std::mutex> lock(gate_->mutex);
    gate_->cv.wait(lock, [&] { return gate_->dropped; });
  }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    std::string asked;
    bool open = false;
    bool dropped = false;
  };
  // Marks the resolver let go when the last copy of it goes.
  struct Token {
    explicit Token(std::shared_ptr<Gate> g) : gate(std::move(g)) {}
    ~Token() {
      std::lock_guard<std::mutex> lock(gate->mutex);
      gate->dropped = true;
      gate->cv.notify_all();
    }
    std::shared_ptr<Gate> gate;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

TEST(HostLookUp, ALateAnswerIsFoundByThePollAfterIt) {
  const struct {
    bool resolves;
    plat::LookUpStatus status;
  } cases[] = {{true, plat::LookUpStatus::kResolved}, {false, plat::LookUpStatus::kFailed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resolves);
    HeldResolver resolver;
    std::unique_ptr<plat::IHostLookUp> lookUp =
        plat::StartThreadLookUp("late.velmoria.test", resolver.Make(c.resolves, 0x0A00A8C0u));
    ASSERT_NE(lookUp, nullptr);
    resolver.WaitUntilAsked();
    EXPECT_EQ(resolver.Asked(), "late.velmoria.test");
    std::uint32_t address = 7;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lookUp->Poll(&address), plat::LookUpStatus::kPending);
    EXPECT_EQ(address, 7u);
    resolver.Release();
    resolver.WaitUntilDropped();
    EXPECT_EQ(lookUp->Poll(&address), c.status);
    EXPECT_EQ(address, c.resolves ? 0x0A00A8C0u : 7u);
    EXPECT_EQ(lookUp->Poll(&address), c.status);  // it stays so
  }
}

// The caller gives up while the resolver still works (or before it has even been asked): the handle goes
// at once, and the worker's late answer lands in memory the worker still owns.
TEST(HostLookUp, AHandleGivenUpNeverWaitsForTheResolver) {
  for (bool waitUntilAsked : {true, false}) {
    SCOPED_TRACE(waitUntilAsked);
    HeldResolver resolver;
    std::unique_ptr<plat::IHostLookUp> lookUp =
        plat::StartThreadLookUp("silent.velmoria.test", resolver.Make(true, 0x0100007Fu));
    if (waitUntilAsked) resolver.WaitUntilAsked();
    lookUp.reset();
    resolver.Release();
    resolver.WaitUntilDropped();
  }
}

// A worker the system refuses makes a failed look-up at once; the resolver is never asked. A refused
// worker holds no place among the live workers: more refusals than the cap all reach the thread starter.
TEST(HostLookUp, ARefusedWorkerFailsTheLookUp) {
  plat::ScopedRefusingThreadStarter refusing;
  for (int i = 0; i <= plat::kMaxLookUpWorkers; ++i) {
    SCOPED_TRACE(i);
    bool asked = false;
    std::unique_ptr<plat::IHostLookUp> lookUp =
        plat::StartThreadLookUp("refused.velmoria.test", [&asked](const std::string&, std::uint32_t*) {
          asked = true;
          return true;
        });
    std::uint32_t address = 7;
    EXPECT_EQ(lookUp->Poll(&address), plat::LookUpStatus::kFailed);
    EXPECT_EQ(address, 7u);
    EXPECT_EQ(refusing.refusals.load(), i + 1);
    EXPECT_FALSE(asked);
  }
}

// Workers whose resolver never answers hold their places, even once their handles are given up; a
// look-up beyond the cap fails at once as a refused one does (no thread asked for, the resolver never
// asked, one line on stderr), and a worker that has its answer frees its place for the next look-up.
TEST(HostLookUp, LookUpsOverTheWorkerCapFailUntilAWorkerFinishes) {
  plat::ScopedRefusingThreadStarter starter;
  starter.refuse = false;
  constexpr int kCap = plat::kMaxLookUpWorkers;
  HeldResolver held[kCap + 1];
  std::unique_ptr<plat::IHostLookUp> lookUps[kCap + 1];
  std::uint32_t address = 7;
  for (int i = 0; i < kCap; ++i) {
    lookUps[i] = plat::StartThreadLookUp("dead.velmoria.test", held[i].Make(true, 0x0A00A8C0u));
    held[i].WaitUntilAsked();
    EXPECT_EQ(lookUps[i]->Poll(&address), plat::LookUpStatus::kPending);
  }
  EXPECT_EQ(starter.starts.load(), kCap);
  lookUps[1].reset();  // given up: its worker still waits for the resolver

  // A look-up over the cap: failed at once, without a thread or the resolver, with one line on stderr.
  auto startRefused = [&] {
    auto asked = std::make_shared<std::atomic<bool>>(false);
    const int startsBefore = starter.starts.load();
    testing::internal::CaptureStderr();
    std::unique_ptr<plat::IHostLookUp> extra =
        plat::StartThreadLookUp("extra.velmoria.test", [asked](const std::string&, std::uint32_t*) {
          asked->store(true);
          return true;
        });
    const std::string said = testing::internal::GetCapturedStderr();
    std::uint32_t extraAddress = 7;
    EXPECT_EQ(extra->Poll(&extraAddress), plat::LookUpStatus::kFailed);
    EXPECT_EQ(extraAddress, 7u);
    EXPECT_EQ(starter.starts.load(), startsBefore);
    EXPECT_FALSE(asked->load());
    EXPECT_NE(said.find("host look-up of extra.velmoria.test not started"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    startRefused();
  }

  // One worker gets its answer: its place comes back, taken by the next look-up, and then none is left.
  held[0].Release();
  held[0].WaitUntilDropped();
  EXPECT_EQ(lookUps[0]->Poll(&address), plat::LookUpStatus::kResolved);
  EXPECT_EQ(address, 0x0A00A8C0u);
  lookUps[kCap] = plat::StartThreadLookUp("next.velmoria.test", held[kCap].Make(false, 0));
  held[kCap].WaitUntilAsked();
  EXPECT_EQ(held[kCap].Asked(), "next.velmoria.test");
  EXPECT_EQ(lookUps[kCap]->Poll(&address), plat::LookUpStatus::kPending);
  EXPECT_EQ(starter.starts.load(), kCap + 1);
  startRefused();

  // Every worker done: all the places are free again, each taken by a new worker.
  for (int i = 1; i <= kCap; ++i) {
    held[i].Release();
    held[i].WaitUntilDropped();
  }
  HeldResolver again[kCap];
  for (int i = 0; i < kCap; ++i) {
    lookUps[i] = plat::StartThreadLookUp("again.velmoria.test", again[i].Make(true, 0x0100007Fu));
    again[i].WaitUntilAsked();
  }
  EXPECT_EQ(starter.starts.load(), 2 * kCap + 1);
  for (int i = 0; i < kCap; ++i) {
    again[i].Release();
    again[i].WaitUntilDropped();
    EXPECT_EQ(lookUps[i]->Poll(&address), plat::LookUpStatus::kResolved);
  }
}

TEST(HostLookUp, EndedLookUpsAndTheSystemBackendsAddressText) {
  std::uint32_t address = 0;
  EXPECT_EQ(plat::FinishedLookUp(true, 0x04030201u)->Poll(&address), plat::LookUpStatus::kResolved);
  EXPECT_EQ(address, 0x04030201u);
  EXPECT_EQ(plat::FinishedLookUp(false)->Poll(&address), plat::LookUpStatus::kFailed);
  EXPECT_EQ(plat::StartThreadLookUp("x", nullptr)->Poll(&address), plat::LookUpStatus::kFailed);

  const struct {
    const char* text;
    std::uint32_t address;  // network order
  } numeric[] = {{"127.0.0.1", 0x0100007Fu}, {"10.1.2.3", 0x0302010Au}, {"127.1", 0x0100007Fu}};
  for (const auto& n : numeric) {
    SCOPED_TRACE(n.text);
    address = 0;
    // Answered in the call: the first poll has it, with no worker to wait for.
    EXPECT_EQ(plat::SystemSockets().StartLookUp(n.text)->Poll(&address), plat::LookUpStatus::kResolved);
    EXPECT_EQ(address, n.address);
  }
}

}  // namespace
