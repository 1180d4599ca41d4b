#pragma once
// Little-endian reads from a memory image that the reader does not own, with
// every read bounded by its end. A read that does not fit fails without
// touching its destination or moving the read position, and marks the reader
// failed: every later read fails too, so a parser can read a whole record and
// test once. Counts taken from a file are checked with Fits against the bytes
// that remain before anything is sized from them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "math/Vector3.h"

class SpanReader {
 public:
  SpanReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0) {}

  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return size_; }
  std::size_t Remaining() const { return size_ - pos_; }
  bool Failed() const { return failed_; }
  const std::uint8_t* Data() const { return data_; }
  // The bytes at the read position.
  const std::uint8_t* Here() const { return data_ + pos_; }

  bool Read(void* dst, std::size_t n) {
    if (failed_ || n > Remaining()) {
      failed_ = true;
      return false;
    }
    if (n) std::memcpy(dst, data_ + pos_, n);
    pos_ += n;
    return true;
  }
  // Reads one value of a plain type (the formats are little-endian, as is the
  // host).
  template <typename T>
  bool Read(T& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the file formats are little-endian");
    return Read(&out, sizeof(T));
  }
  // The next n bytes in place, or null (and failed) when they are not all
  // there.
  const std::uint8_t* Take(std::size_t n) {
    if (failed_ || n > Remaining()) {
      failed_ = true;
      return nullptr;
    }
    const std::uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  bool Skip(std::size_t n) { return Take(n) != nullptr; }
  // Reads a file's magic, the N - 1 characters of `magic`: true when they are all there and equal.
  template <std::size_t N>
  bool ReadMagic(const char (&magic)[N]) {
    const std::uint8_t* p = Take(N - 1);
    return p && std::memcmp(p, magic, N - 1) == 0;
  }
  // Moves the read position to an offset from the start; past the end it fails.
  bool Seek(std::size_t pos) {
    if (failed_ || pos > size_) {
      failed_ = true;
      return false;
    }
    pos_ = pos;
    return true;
  }

  // Reads of one value; on failure the value is 0.
  std::uint8_t U8() { return Value<std::uint8_t>(); }
  std::uint16_t U16() { return Value<std::uint16_t>(); }
  std::int16_t I16() { return Value<std::int16_t>(); }
  std::uint32_t U32() { return Value<std::uint32_t>(); }
  std::int32_t I32() { return Value<std::int32_t>(); }
  float F32() { return Value<float>(); }

  // A text field of `width` bytes: the text up to its first zero byte. The text
  // always ends inside its field, so it keeps at most width - 1 bytes even when
  // the field holds no zero. Empty on failure.
  std::string FieldText(std::size_t width) { return Text(width, width ? width - 1 : 0); }
  // A text field of `width` bytes: the text up to its first zero byte, or the
  // whole field when it holds none. Empty on failure.
  std::string FixedText(std::size_t width) { return Text(width, width); }

  // True when `count` records of `recordSize` bytes can still follow (count may
  // come from the file; a negative count never fits).
  bool Fits(std::int64_t count, std::size_t recordSize) const {
    if (failed_ || count < 0) return false;
    if (recordSize == 0) return true;
    return static_cast<std::uint64_t>(count) <= Remaining() / recordSize;
  }

 private:
  template <typename T>
  T Value() {
    T v{};
    Read(v);
    return v;
  }
  std::string Text(std::size_t width, std::size_t longest) {
    const std::uint8_t* p = Take(width);
    if (!p) return std::string();
    const void* nul = std::memchr(p, 0, longest);
    const std::size_t len =
        nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - p) : longest;
    return std::string(reinterpret_cast<const char*>(p), len);
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// Three floats: x, y, z (a file's vector; zero where the input ran out).
inline Vector3 ReadVector(SpanReader& in) {
  Vector3 v;
  v.x = in.F32();
  v.y = in.F32();
  v.z = in.F32();
  return v;
}
