#include "game/requests/GameRequest.h"

#include <algorithm>
#include <cstring>

#include "game/mode/GameModeMessageTable.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"

namespace {

// The first characters of a text that fit in `max` bytes, in the service's code page.
std::string_view WholeCharacters(std::string_view text, std::size_t max) {
  return WholeCharsPrefix(static_cast<unsigned>(ServiceCodePage), text, max);
}

}  // namespace

GameRequest::GameRequest(std::uint16_t id, std::size_t reserve)
    : id_(id), bytes_(std::max<std::size_t>(reserve, 2)) {
  U16(0, id);
}

std::uint8_t* GameRequest::At(std::size_t offset, std::size_t count) {
  if (bytes_.size() < offset + count) bytes_.resize(offset + count);
  return bytes_.data() + offset;
}

GameRequest& GameRequest::U8(std::size_t offset, std::uint32_t value) {
  *At(offset, 1) = static_cast<std::uint8_t>(value);
  return *this;
}

GameRequest& GameRequest::U16(std::size_t offset, std::uint32_t value) {
  std::uint8_t* p = At(offset, 2);
  p[0] = static_cast<std::uint8_t>(value);
  p[1] = static_cast<std::uint8_t>(value >> 8);
  return *this;
}

GameRequest& GameRequest::U32(std::size_t offset, std::uint32_t value) {
  std::uint8_t* p = At(offset, 4);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return *this;
}

GameRequest& GameRequest::Bytes(std::size_t offset, const void* bytes, std::size_t count) {
  std::uint8_t* p = At(offset, count);
  if (count) std::memcpy(p, bytes, count);
  return *this;
}

GameRequest& GameRequest::Text(std::size_t offset, std::string_view text, std::size_t width) {
  if (width == 0) return *this;
  std::uint8_t* p = At(offset, width);
  std::memset(p, 0, width);
  const std::string_view kept = WholeCharacters(text, width - 1);
  if (!kept.empty()) std::memcpy(p, kept.data(), kept.size());
  return *this;
}

std::uint8_t* GameRequest::Data(std::size_t length) {
  return At(0, length);
}

void EncodePosition(int x, int y, int dir, std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(x >> 2);
  out[1] = static_cast<std::uint8_t>((x << 6) | ((y >> 4) & 0x3F));
  out[2] = static_cast<std::uint8_t>((y << 4) | (dir & 0x0F));
}

std::string FieldName(std::string_view name) {
  return std::string(WholeCharacters(name.substr(0, name.find('\0')), kNameFieldBytes));
}

void PutName(GameRequest& request, std::size_t offset, std::string_view name) {
  const std::string kept = FieldName(name);
  const std::uint8_t zeros[kNameFieldBytes] = {};
  request.Bytes(offset, zeros, kNameFieldBytes);
  request.Bytes(offset, kept.data(), kept.size());
}

void FillSimpleRequest(GameRequest& request, const SimpleRequestRow& row, const GameMessage& message) {
  for (const SimpleRequestRow::Field& field : row.fields) {
    const std::int64_t value = message.v[field.value & 3];
    const auto bits = static_cast<std::uint32_t>(value);
    switch (field.kind) {
      case SimpleField::kNone:
        break;
      case SimpleField::kU8:
        request.U8(field.offset, bits);
        break;
      case SimpleField::kU16:
        request.U16(field.offset, bits);
        break;
      case SimpleField::kU32:
        request.U32(field.offset, bits);
        break;
      case SimpleField::kFlag8:
        request.U8(field.offset, value != 0 ? 1 : 0);
        break;
      case SimpleField::kName: {
        const char* text = message.Text(field.value & 3);
        PutName(request, field.offset, text ? std::string_view(text) : std::string_view());
        break;
      }
    }
  }
}

std::optional<GameRequest> BuildSimpleRequest(std::span<const SimpleRequestRow> rows,
                                              const GameMessage& message) {
  for (const SimpleRequestRow& row : rows) {
    if (row.message != message.id) continue;
    GameRequest request(row.id);
    FillSimpleRequest(request, row, message);
    return request;
  }
  return std::nullopt;
}
