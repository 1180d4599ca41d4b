#pragma once
// Process-wide settings of the start-up (core dumps, floating-point precision, timer resolution) and
// what the machine offers (its physical memory).
#include <cstdint>
#include <string>

namespace plat {

// Turns core dumps off for this process (a dump would hold the password and the session).
void DisableCoreDumps();
// Whether core dumps are off (RLIMIT_CORE is 0).
bool CoreDumpsDisabled();

// Sets the x87 unit to 24-bit precision (precision bits only). On x86-64 the float arithmetic runs in
// SSE registers at the precision of its type, so this only matters on 32-bit x86.
void SetFloatPrecision24();

// The timer periods the system offers, in milliseconds.
struct TimerCaps {
  unsigned minPeriod = 1;
  unsigned maxPeriod = 1000000;
};
bool GetTimerCaps(TimerCaps& caps);

// Names the calling thread for debuggers and process listings (cut to what the system keeps).
void SetCurrentThreadName(const char* name);

// The machine's physical memory in bytes; 0 when it cannot be read.
std::uint64_t PhysicalMemoryBytes();
// Makes PhysicalMemoryBytes answer `bytes` (tests); 0 restores the machine's own answer.
void SetPhysicalMemoryBytes(std::uint64_t bytes);

// The user's interface language as a Windows language id (primary language in bits 0 to 9, sub-language
// above) from the locale of the messages (LC_ALL, then LC_MESSAGES, then LANG); English (0x0409) for
// "C", "POSIX", an unknown language or none.
std::uint16_t UserDefaultLangId();
// The language id of a locale name such as "de_DE.UTF-8" or "zh_TW".
std::uint16_t LangIdFromLocale(const std::string& name);
// Makes UserDefaultLangId read this locale name instead of the environment (tests); "" restores it.
void SetUserLocale(const std::string& name);

}  // namespace plat
