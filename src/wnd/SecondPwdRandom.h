#pragma once
// The keypads' generator: a 32-bit linear congruential state with one fixed multiplier and addend, the
// same for every use (the server reads the typed cells of the seeded layout with them), and the shuffle
// that lays a keypad out from it.
#include <cstdint>

class CSecondPwdRandom {
 public:
  static constexpr std::uint32_t kMultiplier = 214013u;
  static constexpr std::uint32_t kAddend = 2531011u;

  explicit CSecondPwdRandom(std::uint32_t seed) : m_state(seed) {}
  virtual ~CSecondPwdRandom() = default;

  // The next state (state x multiplier + addend, wrapping at 32 bits).
  std::uint32_t Next();
  // The next state modulo n (n > 0).
  std::uint32_t Draw(std::uint32_t n);

 private:
  std::uint32_t m_state;
};

// For i = 1 to count - 1 in order: entry i is swapped with entry (next value) mod (i + 1).
void ShuffleDigits(std::uint8_t* entries, int count, CSecondPwdRandom& random);
