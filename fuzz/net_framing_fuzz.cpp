// Frames arbitrary received bytes the way the packet loops do: the first byte chooses the size of the
// pieces the bytes arrive in, the second a smaller packet limit; unknown ids reset the queues. Every
// packet handed out must be whole and agree with the packet-length table, and the queue never holds
// more than a packet buffer and one piece. An input is accepted when it yields a packet.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"
#include "net/Connection.h"
#include "net/PacketLengthMap.h"

namespace {

void Put(FuzzInput& in, int id, int length, bool variable) {
  std::size_t at = in.size();
  in.resize(at + static_cast<std::size_t>(length), 0x33);
  in[at] = static_cast<std::uint8_t>(id);
  in[at + 1] = static_cast<std::uint8_t>(id >> 8);
  if (variable) {
    in[at + 2] = static_cast<std::uint8_t>(length);
    in[at + 3] = static_cast<std::uint8_t>(length >> 8);
  }
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return false;
  int piece = 1 + data[0] % 64;
  CConnection conn;
  if (data[1] & 0x80) conn.SetMaxPacketLength(64 + (data[1] & 0x7F) * 16);
  const CPacketLengthMap& map = PacketLengthMap();
  std::vector<std::uint8_t> packet(CConnection::kPacketBufferSize);
  std::size_t packets = 0, framed = 0;
  for (std::size_t at = 2; at < size; at += static_cast<std::size_t>(piece)) {
    int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(piece), size - at));
    FUZZ_CHECK(conn.InjectReceived(data + at, n));
    std::uint16_t length = 0;
    while (conn.ReadPacket(packet.data(), &length)) {
      ++packets;
      framed += length;
      FUZZ_CHECK(length >= 2);
      int id = packet[0] | (packet[1] << 8);
      auto [kind, minimum] = map.GetInfo(id);
      if (kind == CPacketLengthMap::kFixed) {
        FUZZ_CHECK(length == minimum);
      } else {
        FUZZ_CHECK(length >= 4 && length >= minimum);
        FUZZ_CHECK((packet[2] | (packet[3] << 8)) == length);
        if (kind == CPacketLengthMap::kUnknown) conn.ResetQueues();
      }
    }
    FUZZ_CHECK(conn.GetReceiveQueue().GetSize() < CConnection::kPacketBufferSize + piece);
  }
  FUZZ_CHECK(framed <= size - 2);  // every byte handed out was received once
  return packets > 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  FuzzInput a = {7, 0};
  Put(a, 0x0064, 55, false);
  Put(a, 0x0069, 120, true);
  Put(a, 0x007F, 6, false);
  Put(a, 0x00B4, 8, true);
  seeds.push_back(a);
  FuzzInput b = {1, 0x85};
  Put(b, 0x0087, 12, false);
  Put(b, 0x02F7, 9, true);  // unknown: framed, then everything is dropped
  Put(b, 0x0065, 17, false);
  seeds.push_back(b);
  FuzzInput c = {63, 0};
  Put(c, 0x09C5, 1042, false);
  Put(c, 0x0B8C, 300, true);
  seeds.push_back(c);
}
