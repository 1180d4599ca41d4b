#pragma once
// A number that names one state of some content (an image's pixels, say) for the life of the process:
// taken from one 64-bit counter when the holder is made, copied, moved or told its content changed, so
// that caches can key on it instead of reading the content; a holder made later at the address of a
// freed one never shows an old number.
#include <cstdint>

class ContentSerial {
 public:
  ContentSerial() : value_(Next()) {}
  // A copy or a move is new content as far as caches know: it takes its own number.
  ContentSerial(const ContentSerial&) : value_(Next()) {}
  ContentSerial& operator=(const ContentSerial&) {
    value_ = Next();
    return *this;
  }
  ~ContentSerial() = default;

  // The content changed in place.
  void Bump() { value_ = Next(); }
  std::uint64_t Value() const { return value_; }

  // The next number of the process-wide counter (never 0).
  static std::uint64_t Next();

 private:
  std::uint64_t value_;
};
