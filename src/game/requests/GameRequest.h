#pragma once
// A request packet of the game mode as it is built: the 16-bit id at offset 0 and little-endian fields
// at fixed offsets in a zero-filled buffer. The mode sends it with the length the packet-length table
// gives for the id, with a total length it writes at offset 2 (variable-length requests), or with a
// length of its own (CGameMode::SendFixedRequest, SendVariableRequest, SendRequestOfLength).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class GameRequest {
 public:
  // The buffer grows as fields are written past its end; `reserve` bytes are there from the start.
  explicit GameRequest(std::uint16_t id, std::size_t reserve = 2);

  std::uint16_t Id() const { return id_; }
  GameRequest& U8(std::size_t offset, std::uint32_t value);
  GameRequest& U16(std::size_t offset, std::uint32_t value);
  GameRequest& U32(std::size_t offset, std::uint32_t value);
  GameRequest& Bytes(std::size_t offset, const void* bytes, std::size_t count);
  // A text in a field of `width` bytes: at most width - 1 bytes of it, the rest zero.
  GameRequest& Text(std::size_t offset, std::string_view text, std::size_t width);
  // The buffer, at least `length` bytes long (zero-filled where nothing was written).
  std::uint8_t* Data(std::size_t length);
  std::size_t Size() const { return bytes_.size(); }

 private:
  std::uint8_t* At(std::size_t offset, std::size_t count);

  std::uint16_t id_;
  std::vector<std::uint8_t> bytes_;
};

// A map cell and a direction as the 3 bytes of a request: x bits 9..2; x bits 1..0 and y bits 9..4;
// y bits 3..0 and the direction. Bits of x and y above bit 9 are lost.
void EncodePosition(int x, int y, int dir, std::uint8_t* out);
