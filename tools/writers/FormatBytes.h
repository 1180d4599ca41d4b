#pragma once
// Little-endian byte building for the file-format writers.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

class ByteBuilder {
 public:
  ByteBuilder& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  ByteBuilder& U16(std::uint16_t v) { return Raw(&v, 2); }
  ByteBuilder& I16(std::int16_t v) { return Raw(&v, 2); }
  ByteBuilder& I32(std::int32_t v) { return Raw(&v, 4); }
  ByteBuilder& U32(std::uint32_t v) { return Raw(&v, 4); }
  ByteBuilder& F32(float v) { return Raw(&v, 4); }
  ByteBuilder& Vec(float x, float y, float z) { return F32(x).F32(y).F32(z); }
  ByteBuilder& Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
    return *this;
  }
  ByteBuilder& Append(const Bytes& b) { return Raw(b.data(), b.size()); }
  ByteBuilder& Zeros(std::size_t n) {
    bytes.insert(bytes.end(), n, 0);
    return *this;
  }
  // A text in a field of n bytes, NUL-padded (cut to n bytes, with no NUL when it fills the field).
  ByteBuilder& Text(const std::string& s, std::size_t n) {
    const std::size_t k = s.size() < n ? s.size() : n;
    Raw(s.data(), k);
    return Zeros(n - k);
  }
  Bytes bytes;
};

// Overwrites 4 bytes at an offset (for making broken files from good ones).
inline void PutI32(Bytes& b, std::size_t at, std::int32_t v) {
  if (at + 4 <= b.size()) std::memcpy(b.data() + at, &v, 4);
}
inline void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
  if (at + 2 <= b.size()) std::memcpy(b.data() + at, &v, 2);
}

}  // namespace fixtures
