#include "wnd/SecondPwdRandom.h"

#include <utility>

std::uint32_t CSecondPwdRandom::Next() {
  m_state = m_state * kMultiplier + kAddend;
  return m_state;
}

std::uint32_t CSecondPwdRandom::Draw(std::uint32_t n) {
  return Next() % n;
}

void ShuffleDigits(std::uint8_t* entries, int count, CSecondPwdRandom& random) {
  for (int i = 1; i < count; ++i)
    std::swap(entries[i], entries[random.Draw(static_cast<std::uint32_t>(i) + 1)]);
}
