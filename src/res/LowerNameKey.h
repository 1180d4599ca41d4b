#pragma once
// A name as a look-up key: the text with "A" to "Z" lowered (no other byte changes, so the second
// byte of a double-byte character is lowered like any other) and a 32-bit hash of the lowered text.
// Archive entries and loaded resources are found by it.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class LowerNameKey {
 public:
  static constexpr std::size_t kMaxLength = 251;  // bytes of text, a terminating zero follows

  LowerNameKey() { Clear(); }
  explicit LowerNameKey(std::string_view name) { Set(name); }

  // Sets the key from a name. A name longer than kMaxLength bytes does not fit: the key is then
  // cleared and the result is false.
  bool Set(std::string_view name);
  void Clear();
  // Sets the key from text that is already lowered and its hash (archive records keep both).
  bool SetLowered(std::string_view lowered, std::uint32_t hash);

  std::uint32_t Hash() const { return hash_; }
  const char* Text() const { return text_; }
  std::size_t Length() const { return length_; }
  std::string_view View() const { return std::string_view(text_, length_); }

  // Hash over already lowered bytes: 5381, then hash * 33 + the byte read as signed 8-bit.
  static std::uint32_t HashOf(std::string_view lowered);

  friend bool operator==(const LowerNameKey& a, const LowerNameKey& b) {
    return a.hash_ == b.hash_ && a.length_ == b.length_ && std::memcmp(a.text_, b.text_, a.length_) == 0;
  }
  // By hash as an unsigned number, then by text as unsigned bytes.
  friend bool operator<(const LowerNameKey& a, const LowerNameKey& b) {
    if (a.hash_ != b.hash_) return a.hash_ < b.hash_;
    return std::strcmp(a.text_, b.text_) < 0;
  }

 private:
  std::uint32_t hash_;
  std::uint32_t length_;
  char text_[kMaxLength + 1];
};

// Lowers "A" to "Z" in place (the lower-casing table of the resource cache).
void LowerAsciiInPlace(char* text);
void LowerAsciiInPlace(std::string& text);
