#pragma once
// A read-only view of one received packet as its handler reads it: little-endian fields at fixed
// offsets, where every byte at or past the packet's length reads as 0 (never a byte of an earlier
// packet), and texts of fixed-width fields that always end within the field and the packet.
#include <cstdint>
#include <string>

class PacketView {
 public:
  PacketView(const std::uint8_t* bytes, int length)
      : bytes_(bytes), length_(bytes && length > 0 ? length : 0) {}

  int Length() const { return length_; }
  const std::uint8_t* Bytes() const { return bytes_; }
  int Id() const { return U16(0); }

  std::uint8_t U8(int at) const { return at >= 0 && at < length_ ? bytes_[at] : 0; }
  std::uint16_t U16(int at) const { return static_cast<std::uint16_t>(U8(at) | U8(at + 1) << 8); }
  std::int16_t I16(int at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(int at) const {
    return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }
  std::int32_t I32(int at) const { return static_cast<std::int32_t>(U32(at)); }
  // An unsigned 32-bit field (a price, a balance) for a signed 32-bit store: a value beyond the
  // signed range is held at the largest rather than wrapped below zero.
  std::int32_t U32Held(int at) const {
    const std::uint32_t v = U32(at);
    return v > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<std::int32_t>(v);
  }

  // The text of a `width`-byte field: up to its first zero, its end or the packet's end.
  std::string Text(int at, int width) const {
    std::string text;
    for (int i = 0; i < width && at + i < length_ && at + i >= 0; ++i) {
      const std::uint8_t c = bytes_[at + i];
      if (c == 0) break;
      text.push_back(static_cast<char>(c));
    }
    return text;
  }

  // A packed cell (3 bytes): x and y of 10 bits, then a 4-bit direction.
  struct Position {
    int x = 0, y = 0, direction = 0;
  };
  Position PackedPosition(int at) const {
    const int b0 = U8(at), b1 = U8(at + 1), b2 = U8(at + 2);
    return {b0 << 2 | b1 >> 6, (b1 & 0x3F) << 4 | b2 >> 4, b2 & 0x0F};
  }

 private:
  const std::uint8_t* bytes_;
  int length_;
};
