#pragma once
// The intro movie, "openning.bik", offered once before the login mode. The registry value
// "BINKMODE" (1: skip it next time) is read at the start and written back after the movie; a key
// pressed during the movie ends it and decides that value.
#include <cstdint>

#include "platform/api/Movie.h"

struct IntroMoviePlayer {
  plat::MovieHandle movie = 0;  // 0 when no movie is open
  std::uint8_t playing = 0;     // 1 while the movie's loop runs
  std::int32_t skip = 0;        // "BINKMODE"
};
extern IntroMoviePlayer g_introMovie;

inline constexpr const char* kIntroMovieFile = "openning.bik";
inline constexpr std::uint32_t kIntroJumpFrame = 1500;

// Plays the movie unless checkSkip is 1 and "BINKMODE" is 1.
void PlayIntroMovie(int checkSkip);
// 1 when no movie plays (the key goes on); otherwise the key is taken (0).
int OnIntroMovieKey(unsigned virtualKey);
void PauseIntroMovie(int pause);
bool IsIntroMoviePlaying();
// Accumulates a delay in microseconds and sleeps it away in whole milliseconds.
void PaceIntroMovie(int microseconds);
// How much longer than the pending delay a sleep took (negative: shorter), carried into the next pacing.
// A sleep the process was stopped in (a debugger, a suspended terminal) can take minutes: what is
// carried stays within a second either way, so that the movie neither runs unpaced for as long nor
// sleeps that long afterwards, and the 64-bit measure never overflows the 32-bit count.
inline constexpr std::int64_t kIntroMaxOversleepUs = 1000000;
std::int32_t IntroMovieOversleep(std::int64_t sleptUs, std::int32_t pendingUs);

// Single steps, unused by the program itself.
bool OpenIntroMovie();
void CloseIntroMovie();
int ReadIntroSkipValue();
int WriteIntroSkipValue();
