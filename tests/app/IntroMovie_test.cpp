// The intro movie over a scripted movie port, with keys going through the main window procedure.
#include "core/IntroMovie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainWndProc.h"
#include "app/Startup.h"
#include "core/MainWindow.h"
#include "platform/api/Movie.h"
#include "platform/api/Registry.h"
#include "platform/api/Window.h"
#include "support/platform/ScopedHeadlessWindow.h"
#include "support/platform/ScopedMemoryRegistry.h"

namespace {

class ScriptedMovie : public plat::IMoviePort {
 public:
  ScriptedMovie() { plat::SetMoviePort(this); }
  ~ScriptedMovie() override { plat::SetMoviePort(nullptr); }
  void SetSoundOutput() override { calls.push_back("sound"); }
  plat::MovieHandle Open(const std::string& path, unsigned flags) override {
    calls.push_back("open " + path + " " + std::to_string(flags));
    return failOpen ? 0 : 7;
  }
  bool Wait(plat::MovieHandle) override { return waitsLeft-- > 0; }
  void Goto(plat::MovieHandle m, std::uint32_t frame, unsigned flags) override {
    calls.push_back("goto " + std::to_string(m) + " " + std::to_string(frame) + " " + std::to_string(flags));
  }
  void Pause(plat::MovieHandle, int pause) override { calls.push_back("pause " + std::to_string(pause)); }
  void Close(plat::MovieHandle m) override { calls.push_back("close " + std::to_string(m)); }

  bool failOpen = false;
  int waitsLeft = 3;
  std::vector<std::string> calls;
};

// Counts every value written.
class CountingRegistry : public plat::ScopedMemoryRegistry {
 public:
  bool SetValue(plat::RegRoot root, const std::string& path, const std::string& name,
                const plat::RegValue& value) override {
    ++writes;
    return MemoryRegistry::SetValue(root, path, name, value);
  }
  int writes = 0;
};

class IntroMovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_introMovie = IntroMoviePlayer();
    ResetMainWindowGlobals();
    ASSERT_TRUE(CreateMainWindow(plat::kSwShow, &MainWndProc));
    window.queue.clear();
  }
  void TearDown() override {
    DestroyMainWindow();
    ResetMainWindowGlobals();
    g_introMovie = IntroMoviePlayer();
  }
  bool ReadBinkMode(std::uint32_t& v) {
    return plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "BINKMODE", v);
  }
  void Key(unsigned vk) {
    window.Push(plat::kWmKeyDown, vk, plat::MakeKeyLparam(0, false, false, false, false));
  }

  plat::ScopedHeadlessWindow window;
  CountingRegistry registry;
  ScriptedMovie movie;
};

TEST_F(IntroMovieTest, BinkModeAndKeys) {
  struct Case {
    const char* what;
    int stored;  // -1: no value
    int checkSkip;
    std::vector<unsigned> keys;
    bool plays;
    int written;  // -1: nothing written
  } cases[] = {
      {"1 skips", 1, 1, {}, false, -1},
      {"1 without skip checking plays and keeps 1", 1, 0, {}, true, 1},
      {"absent, no key: 0 written", -1, 1, {}, true, 0},
      {"0, no key", 0, 1, {}, true, 0},
      {"a key sets 1", 0, 1, {'A'}, true, 1},
      {"escape sets 1", 0, 1, {plat::kVkEscape}, true, 1},
      {"R sets 0", 1, 0, {'R'}, true, 0},
      {"the first key decides, later ones pass on", 0, 1, {'R', 'X'}, true, 0},
      {"numpad 7 sets 1", 0, 1, {0x67}, true, 1},
      {"2 is not 1: plays", 2, 1, {}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::ScopedMemoryRegistry fresh;
    g_introMovie = IntroMoviePlayer();
    movie.calls.clear();
    movie.waitsLeft = 3;
    if (c.stored >= 0)
      plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "BINKMODE",
                        static_cast<std::uint32_t>(c.stored));
    for (unsigned k : c.keys) Key(k);
    PlayIntroMovie(c.checkSkip);
    EXPECT_EQ(!movie.calls.empty(), c.plays);
    std::uint32_t v = 99;
    bool present = ReadBinkMode(v);
    if (c.written < 0) {
      EXPECT_EQ(present, c.stored >= 0);
      EXPECT_EQ(static_cast<int>(v), c.stored);
    } else {
      ASSERT_TRUE(present);
      EXPECT_EQ(static_cast<int>(v), c.written);
      EXPECT_EQ(movie.calls.front(), "sound");
      EXPECT_EQ(movie.calls[1], "open openning.bik 0");
      EXPECT_EQ(movie.calls.back(), "close 7");
    }
    EXPECT_FALSE(IsIntroMoviePlaying());
    EXPECT_EQ(g_introMovie.movie, 0u);
    window.queue.clear();
  }
}

TEST_F(IntroMovieTest, SkipWritesNothing) {
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "BINKMODE", 1);
  registry.writes = 0;
  PlayIntroMovie(1);
  EXPECT_EQ(registry.writes, 0);
  EXPECT_TRUE(movie.calls.empty());
}

TEST_F(IntroMovieTest, AMovieThatDoesNotOpenIsSkippedSilently) {
  movie.failOpen = true;
  Key('A');
  PlayIntroMovie(1);
  EXPECT_EQ(registry.writes, 0);
  EXPECT_EQ(window.queue.size(), 1u);  // no message was pumped
  // Without a decoder (the port of this platform) nothing opens either.
  plat::SetMoviePort(nullptr);
  PlayIntroMovie(1);
  EXPECT_EQ(registry.writes, 0);
  plat::SetMoviePort(&movie);
}

TEST_F(IntroMovieTest, KeysDuringTheMovie) {
  movie.waitsLeft = 2;
  Key(0x67);  // numpad 7: jump, the movie goes on
  PlayIntroMovie(1);
  EXPECT_EQ(movie.calls[2], "goto 7 1500 1");
  EXPECT_EQ(g_introMovie.skip, 1);

  // A key ends the playing flag but not the loop: the loop runs until the movie needs no wait.
  movie.calls.clear();
  movie.waitsLeft = 5;
  g_introMovie.skip = 0;
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "BINKMODE", 0);
  Key('B');
  Key('C');
  PlayIntroMovie(1);
  EXPECT_EQ(movie.waitsLeft, -1);  // every wait was used up
  EXPECT_EQ(g_introMovie.skip, 1);
}

TEST_F(IntroMovieTest, QuitEndsTheLoopAndFocusPauses) {
  movie.waitsLeft = 1000000;
  window.Push(plat::kWmKillFocus);
  window.Push(plat::kWmSetFocus);
  window.Push(plat::kWmQuit);
  PlayIntroMovie(1);
  EXPECT_EQ(movie.calls[2], "pause 1");
  EXPECT_EQ(movie.calls[3], "pause 0");
  EXPECT_EQ(movie.calls.back(), "close 7");
  EXPECT_GT(movie.waitsLeft, 0);
}

TEST_F(IntroMovieTest, KeysPassThroughWithoutAMovie) {
  EXPECT_EQ(OnIntroMovieKey('A'), 1);
  EXPECT_EQ(OnIntroMovieKey(0x67), 1);
  EXPECT_EQ(g_introMovie.skip, 0);
  EXPECT_TRUE(movie.calls.empty());
  PauseIntroMovie(1);  // nothing open
  EXPECT_TRUE(movie.calls.empty());
}

// The oversleep carried to the next pacing is the sleep's excess over the pending delay, held within a
// second either way however long the process was stopped in the sleep.
TEST(IntroMoviePace, OversleepStaysWithinASecond) {
  const struct {
    std::int64_t slept;
    std::int32_t pending, over;
  } rows[] = {
      {2000, 1500, 500},
      {1000, 1500, -500},
      {0, 2000, -2000},
      {5000000, 1500, 1000000},               // a 5 s stall
      {0x80000000LL, 1500, 1000000},          // 35.8 minutes: past the 32-bit count
      {0x80000000LL + 1000, 1500, 1000000},   // would wrap to just above INT32_MIN
      {0x7FFFFFFFFFFFFFFFLL, 1500, 1000000},  // the longest measure
      {-5000000, 0, -1000000},                // a clock that stepped back
      {-0x7FFFFFFFFFFFFFFFLL, 1500, -1000000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.slept);
    EXPECT_EQ(IntroMovieOversleep(row.slept, row.pending), row.over);
  }
}

}  // namespace
