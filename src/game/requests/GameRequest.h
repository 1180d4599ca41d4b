#pragma once
// A request packet of the game mode as it is built: the 16-bit id at offset 0 and little-endian fields
// at fixed offsets in a zero-filled buffer. The mode sends it with the length the packet-length table
// gives for the id, with a total length it writes at offset 2 (variable-length requests), or with a
// length of its own (CGameMode::SendFixedRequest, SendVariableRequest, SendRequestOfLength).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct GameMessage;

class GameRequest {
 public:
  // The buffer grows as fields are written past its end; `reserve` bytes are there from the start.
  explicit GameRequest(std::uint16_t id, std::size_t reserve = 2);

  std::uint16_t Id() const { return id_; }
  GameRequest& U8(std::size_t offset, std::uint32_t value);
  GameRequest& U16(std::size_t offset, std::uint32_t value);
  GameRequest& U32(std::size_t offset, std::uint32_t value);
  GameRequest& Bytes(std::size_t offset, const void* bytes, std::size_t count);
  // A text in a field of `width` bytes: at most width - 1 bytes of it (whole characters of the
  // service's code page), the rest zero.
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

// A name as a 24-byte field holds it: at most 24 bytes of it (up to its first zero), whole characters
// of the service's code page (a double-byte character that would not fit whole is left out).
constexpr std::size_t kNameFieldBytes = 24;
std::string FieldName(std::string_view name);
// A name in a 24-byte field: its `FieldName`, the rest zero.
void PutName(GameRequest& request, std::size_t offset, std::string_view name);

// A request of a message whose fields are plain copies of the message's values: each field an offset,
// a kind and the index of the value (0 to 3) it takes.
enum class SimpleField : std::uint8_t {
  kNone,
  kU8,     // the value's low byte
  kU16,    // its low 16 bits
  kU32,    // its low 32 bits
  kFlag8,  // 1 when the value is not 0, else 0 (a byte)
  kName,   // the value is a text: its name in a 24-byte field (zeros for none)
};
struct SimpleRequestRow {
  int message = 0;
  std::uint16_t id = 0;
  struct Field {
    std::uint8_t offset = 0;
    SimpleField kind = SimpleField::kNone;
    std::uint8_t value = 0;
  } fields[3] = {};
};
// Writes the row's fields from the message's values.
void FillSimpleRequest(GameRequest& request, const SimpleRequestRow& row, const GameMessage& message);
// The request of the message's row in a family's table, built; none when the table has no row for it.
std::optional<GameRequest> BuildSimpleRequest(std::span<const SimpleRequestRow> rows,
                                              const GameMessage& message);
