#pragma once
// A little-endian reader over a block of bytes that it does not own. A read that would pass the end
// fails and leaves both its destination and the read position unchanged, as file reads do. Counts
// taken from a file are checked with Fits before anything is sized from them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

class ByteSpanReader {
 public:
  ByteSpanReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0) {}

  std::size_t Size() const { return size_; }
  std::size_t Pos() const { return pos_; }
  std::size_t Remaining() const { return size_ - pos_; }
  const std::uint8_t* Data() const { return data_; }
  const std::uint8_t* Here() const { return data_ + pos_; }

  // True when count records of recordSize bytes lie within what remains (64-bit arithmetic; negative
  // counts never fit).
  bool Fits(std::int64_t count, std::int64_t recordSize) const;

  bool Seek(std::size_t pos);
  bool Skip(std::size_t n);
  bool ReadBytes(void* out, std::size_t n);

  template <typename T>
  bool Read(T& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (sizeof(T) > Remaining()) return false;
    std::memcpy(&out, data_ + pos_, sizeof(T));  // the formats are little-endian, as is the host
    pos_ += sizeof(T);
    return true;
  }

  // A fixed-size text field: the bytes up to the first NUL, or the whole field when it holds none.
  bool ReadFixedText(std::size_t fieldSize, std::string& out);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
