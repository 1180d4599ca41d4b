#pragma once
// A little-endian byte builder for the map and model file writers.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace mapfiles {

class Bytes {
 public:
  Bytes& U8(std::uint8_t v) { return Raw(&v, 1); }
  Bytes& U16(std::uint16_t v) { return Raw(&v, 2); }
  Bytes& I16(std::int16_t v) { return Raw(&v, 2); }
  Bytes& U32(std::uint32_t v) { return Raw(&v, 4); }
  Bytes& I32(std::int32_t v) { return Raw(&v, 4); }
  Bytes& F32(float v) { return Raw(&v, 4); }
  Bytes& Vec(float x, float y, float z) { return F32(x).F32(y).F32(z); }
  Bytes& Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    data.insert(data.end(), b, b + n);
    return *this;
  }
  Bytes& Text(const std::string& s) { return Raw(s.data(), s.size()); }
  // A text in a zero-padded field of `width` bytes (cut at the width, so it may fill the field).
  Bytes& Field(const std::string& s, std::size_t width) {
    const std::size_t n = s.size() < width ? s.size() : width;
    Raw(s.data(), n);
    data.insert(data.end(), width - n, 0);
    return *this;
  }
  Bytes& Zeros(std::size_t n) {
    data.insert(data.end(), n, 0);
    return *this;
  }

  std::vector<std::uint8_t> data;
};

}  // namespace mapfiles
