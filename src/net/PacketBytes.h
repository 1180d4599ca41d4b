#pragma once
// Little-endian fields of packets and wire records, read and written at byte offsets. The callers keep
// every offset inside the bytes they pass (a packet's framed length, a record's fixed size).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

inline std::uint8_t GetU8(const std::uint8_t* p, std::size_t at) {
  return p[at];
}
inline std::uint16_t GetU16(const std::uint8_t* p, std::size_t at) {
  return static_cast<std::uint16_t>(p[at] | (p[at + 1] << 8));
}
inline std::int16_t GetI16(const std::uint8_t* p, std::size_t at) {
  return static_cast<std::int16_t>(GetU16(p, at));
}
inline std::uint32_t GetU32(const std::uint8_t* p, std::size_t at) {
  return static_cast<std::uint32_t>(p[at]) | (static_cast<std::uint32_t>(p[at + 1]) << 8) |
         (static_cast<std::uint32_t>(p[at + 2]) << 16) | (static_cast<std::uint32_t>(p[at + 3]) << 24);
}
inline std::int32_t GetI32(const std::uint8_t* p, std::size_t at) {
  return static_cast<std::int32_t>(GetU32(p, at));
}

inline void PutU8(std::uint8_t* p, std::size_t at, std::uint32_t v) {
  p[at] = static_cast<std::uint8_t>(v);
}
inline void PutU16(std::uint8_t* p, std::size_t at, std::uint32_t v) {
  p[at] = static_cast<std::uint8_t>(v);
  p[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void PutU32(std::uint8_t* p, std::size_t at, std::uint32_t v) {
  p[at] = static_cast<std::uint8_t>(v);
  p[at + 1] = static_cast<std::uint8_t>(v >> 8);
  p[at + 2] = static_cast<std::uint8_t>(v >> 16);
  p[at + 3] = static_cast<std::uint8_t>(v >> 24);
}

// The text of a field `width` bytes wide: up to its first zero byte, or the whole width when the field
// holds none. Never reads past the field.
inline std::string GetFieldText(const std::uint8_t* p, std::size_t at, std::size_t width) {
  const char* s = reinterpret_cast<const char*>(p + at);
  const void* zero = std::memchr(s, 0, width);
  return std::string(s, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - s) : width);
}

// Writes a text into a field `width` bytes wide: zero-filled, the text cut to `width` - 1 bytes so that
// it stays zero-terminated within the field.
inline void PutFieldText(std::uint8_t* p, std::size_t at, std::size_t width, const std::string& text) {
  if (width == 0) return;
  std::memset(p + at, 0, width);
  std::memcpy(p + at, text.data(), text.size() < width - 1 ? text.size() : width - 1);
}
