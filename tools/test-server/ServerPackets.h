#pragma once
// Packets as the test server builds and reads them: lengths come from the client's packet-length
// table, so the server never sends an id or a length the client does not know.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/PacketLengthMap.h"
#include "test-server/LoginPackets.h"

namespace testserver {

using login_packets::Put16;
using login_packets::Put32;
using login_packets::Put8;
using login_packets::PutText;

// A little-endian u16 of the bytes (0 past their end).
inline int U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b.size() >= at + 2 ? b[at] | (b[at + 1] << 8) : 0;
}

// A little-endian u32 of the bytes (the bytes past their end read as 0).
inline std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4 && at + i < b.size(); ++i)
    v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

// A zero-filled packet of the table's fixed length for the id.
inline std::vector<std::uint8_t> FixedPacket(int id) {
  const auto info = PacketLengthMap().GetInfo(id);
  std::vector<std::uint8_t> b(static_cast<std::size_t>(std::max(info.second, 2)), 0);
  Put16(b, 0, static_cast<std::uint32_t>(id));
  return b;
}

inline std::vector<std::uint8_t> VariablePacket(int id, std::size_t length) {
  std::vector<std::uint8_t> b(length, 0);
  Put16(b, 0, static_cast<std::uint32_t>(id));
  Put16(b, 2, static_cast<std::uint32_t>(length));
  return b;
}

// A text field of the packet, up to its terminator, the field's width or the packet's end.
inline std::string FieldText(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t width) {
  std::string text;
  for (std::size_t i = at; i < at + width && i < b.size() && b[i] != 0; ++i) text += static_cast<char>(b[i]);
  return text;
}

// A text the client sent, as the log shows it: one log line whatever it holds, bytes outside printable
// ASCII, quotes and backslashes written as \xNN.
inline std::string LoggedText(const std::string& text) {
  std::string logged;
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      logged += static_cast<char>(c);
      continue;
    }
    static const char kHex[] = "0123456789ABCDEF";
    logged += "\\x";
    logged += kHex[c >> 4];
    logged += kHex[c & 15];
  }
  return logged;
}

// A cell move as the map server packs it (start and end cells, the start's sub-cell in sixteenths).
inline void PutPackedMove(std::vector<std::uint8_t>& b, std::size_t at, int x0, int y0, int x1, int y1) {
  b[at] = static_cast<std::uint8_t>(x0 >> 2);
  b[at + 1] = static_cast<std::uint8_t>((x0 & 3) << 6 | (y0 >> 4 & 0x3F));
  b[at + 2] = static_cast<std::uint8_t>((y0 & 0x0F) << 4 | (x1 >> 6 & 0x0F));
  b[at + 3] = static_cast<std::uint8_t>((x1 & 0x3F) << 2 | (y1 >> 8 & 3));
  b[at + 4] = static_cast<std::uint8_t>(y1 & 0xFF);
  b[at + 5] = 0x88;  // the cell's centre
}

}  // namespace testserver
