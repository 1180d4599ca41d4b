#pragma once
// Little-endian reads from a memory image with every read bounded by its end. A read that does not
// fit fails without touching its destination and marks the reader failed, so a parser can read a
// whole record and test once. Counts from a file are checked against the bytes that remain before
// anything is allocated for them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class SpanReader {
 public:
  SpanReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return size_; }
  std::size_t Remaining() const { return size_ - pos_; }
  bool Failed() const { return failed_; }
  const std::uint8_t* Data() const { return data_; }

  bool Read(void* dst, std::size_t n) {
    if (failed_ || n > Remaining()) {
      failed_ = true;
      return false;
    }
    if (n) std::memcpy(dst, data_ + pos_, n);
    pos_ += n;
    return true;
  }
  // The next n bytes in place, or null (and failed) when they are not all there.
  const std::uint8_t* Take(std::size_t n) {
    if (failed_ || n > Remaining()) {
      failed_ = true;
      return nullptr;
    }
    const std::uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  bool Skip(std::size_t n) { return Take(n) != nullptr || n == 0; }

  // Reads of one value; on failure the value is 0.
  std::uint8_t U8() { return Value<std::uint8_t>(); }
  std::uint16_t U16() { return Value<std::uint16_t>(); }
  std::int16_t I16() { return Value<std::int16_t>(); }
  std::uint32_t U32() { return Value<std::uint32_t>(); }
  std::int32_t I32() { return Value<std::int32_t>(); }
  float F32() { return Value<float>(); }

  // A text field of `width` bytes: the text up to its first zero byte. The text always ends inside
  // its field, so it keeps at most width - 1 bytes even when the field holds no zero.
  std::string FieldText(std::size_t width) {
    const std::uint8_t* p = Take(width);
    if (!p || width == 0) return std::string();
    std::size_t len = 0;
    while (len + 1 < width && p[len] != 0) ++len;
    return std::string(reinterpret_cast<const char*>(p), len);
  }

  // True when `count` records of `recordSize` bytes can still follow (count may come from the file).
  bool Fits(std::int64_t count, std::size_t recordSize) const {
    if (failed_ || count < 0) return false;
    if (recordSize == 0) return true;
    return static_cast<std::uint64_t>(count) <= Remaining() / recordSize;
  }

 private:
  template <typename T>
  T Value() {
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the file formats are little-endian");
    T v{};
    Read(&v, sizeof(T));
    return v;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};
