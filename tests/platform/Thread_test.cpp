// Starting the client's threads: each body runs on an alternate signal stack of its own, freed when it
// returns, and a thread the system refuses comes back as a thread that is not joinable, with the reason.
#include "platform/api/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/api/Crash.h"
#include "support/platform/RefusingThreadStarter.h"

namespace {

TEST(StartThread, TheBodyRunsOnAThreadWithItsOwnSignalStack) {
  bool ran = false;
  bool hadStack = false;
  std::thread t = plat::StartThread([&] {
    ran = true;
    hadStack = plat::ThreadHasSignalStack();
  });
  ASSERT_TRUE(t.joinable());
  t.join();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(hadStack);
}

TEST(StartThread, ARefusedThreadIsNotJoinableAndSaysWhy) {
  plat::ScopedRefusingThreadStarter refusing;
  std::atomic<bool> ran{false};
  struct Row {
    const char* what;
    bool askWhy;
  } rows[] = {{"with the reason", true}, {"without", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string why;
    std::thread t = plat::StartThread([&] { ran = true; }, row.askWhy ? &why : nullptr);
    EXPECT_FALSE(t.joinable());
    if (row.askWhy) {
      EXPECT_NE(why.find("thread refused"), std::string::npos) << why;
    }
  }
  EXPECT_EQ(refusing.refusals.load(), 2);
  EXPECT_FALSE(ran.load());
  refusing.refuse = false;
  std::thread t = plat::StartThread([&] { ran = true; });
  ASSERT_TRUE(t.joinable());
  t.join();
  EXPECT_TRUE(ran.load());
}

// The stack is the helper's for its lifetime: installed where the thread had none, taken down again at
// its end; a thread that has one (a sanitizer's) keeps it.
TEST(ThreadSignalStack, InstalledForItsLifetimeOnly) {
  std::thread([] {
    const bool before = plat::ThreadHasSignalStack();
    {
      plat::ThreadSignalStack stack;
      EXPECT_TRUE(plat::ThreadHasSignalStack());
      EXPECT_EQ(stack.Installed(), !before);
      {
        plat::ThreadSignalStack inner;
        EXPECT_FALSE(inner.Installed()) << "the thread has one already";
      }
      EXPECT_TRUE(plat::ThreadHasSignalStack()) << "the inner helper left the outer one in place";
    }
    EXPECT_EQ(plat::ThreadHasSignalStack(), before);
  }).join();
}

}  // namespace
