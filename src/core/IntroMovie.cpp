#include "core/IntroMovie.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/SetupRegistry.h"
#include "platform/api/Registry.h"
#include "platform/api/Window.h"

IntroMoviePlayer g_introMovie;

namespace {

constexpr unsigned kVkNumpad7 = 0x67;

struct PaceState {
  bool once = false;
  std::int32_t pendingUs = 0;
  std::int32_t oversleepUs = 0;
} g_pace;

}  // namespace

int ReadIntroSkipValue() {
  std::uint32_t value = 0;
  if (plat::RegGetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "BINKMODE", value))
    g_introMovie.skip = static_cast<std::int32_t>(value);
  return 1;
}

int WriteIntroSkipValue() {
  plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, "BINKMODE",
                    static_cast<std::uint32_t>(g_introMovie.skip));
  return 1;
}

bool OpenIntroMovie() {
  plat::IMoviePort& port = plat::MoviePort();
  port.SetSoundOutput();
  g_introMovie.movie = port.Open(kIntroMovieFile, 0);
  return g_introMovie.movie != 0;
}

void CloseIntroMovie() {
  if (g_introMovie.movie) plat::MoviePort().Close(g_introMovie.movie);
  g_introMovie.movie = 0;
}

void PlayIntroMovie(int checkSkip) {
  ReadIntroSkipValue();
  if (g_introMovie.skip == 1 && checkSkip == 1) return;
  if (!OpenIntroMovie()) return;

  plat::IMoviePort& movies = plat::MoviePort();
  plat::IWindowPort& windows = plat::WindowPort();
  g_introMovie.playing = 1;
  for (;;) {
    plat::Msg msg;
    if (windows.PeekMessage(msg)) {
      if (msg.message == plat::kWmQuit) break;
      windows.DispatchMessage(msg);
      continue;
    }
    if (!movies.Wait(g_introMovie.movie)) break;
    PaceIntroMovie(500);
  }
  g_introMovie.playing = 0;
  CloseIntroMovie();
  WriteIntroSkipValue();
}

int OnIntroMovieKey(unsigned virtualKey) {
  if (!g_introMovie.playing) return 1;
  if (virtualKey == kVkNumpad7) {
    if (g_introMovie.movie) plat::MoviePort().Goto(g_introMovie.movie, kIntroJumpFrame, 1);
    g_introMovie.skip = 1;
  } else {
    g_introMovie.playing = 0;
    g_introMovie.skip = virtualKey == 'R' ? 0 : 1;
  }
  return 0;
}

void PauseIntroMovie(int pause) {
  if (g_introMovie.movie) plat::MoviePort().Pause(g_introMovie.movie, pause);
}

bool IsIntroMoviePlaying() {
  return g_introMovie.playing != 0;
}

void PaceIntroMovie(int microseconds) {
  using Clock = std::chrono::steady_clock;
  g_pace.once = true;
  g_pace.pendingUs += microseconds;
  const std::int32_t ahead = g_pace.pendingUs - g_pace.oversleepUs;
  if (ahead <= 1000) return;
  g_pace.pendingUs = ahead;
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(g_pace.pendingUs / 1000));
  const auto slept = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
  g_pace.oversleepUs = IntroMovieOversleep(slept, g_pace.pendingUs);
  g_pace.pendingUs %= 1000;
}

std::int32_t IntroMovieOversleep(std::int64_t sleptUs, std::int32_t pendingUs) {
  // The measure is held well inside the 64-bit range first, so that taking the delay off cannot overflow.
  constexpr std::int64_t kMeasureBound = std::int64_t{1} << 40;
  const std::int64_t over = std::clamp(sleptUs, -kMeasureBound, kMeasureBound) - std::int64_t{pendingUs};
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(over, -kIntroMaxOversleepUs, kIntroMaxOversleepUs));
}
