// Frames arbitrary received bytes the way the packet loops do: the first byte chooses the size of the
// pieces the bytes arrive in, the second a smaller packet limit; unknown ids reset the queues. Every
// packet handed out must be whole and agree with the packet-length table.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSeeds.h"
#include "net/Connection.h"
#include "net/PacketLengthMap.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  int piece = 1 + data[0] % 64;
  CConnection conn;
  if (data[1] & 0x80) conn.SetMaxPacketLength(64 + (data[1] & 0x7F) * 16);
  const CPacketLengthMap& map = PacketLengthMap();
  std::vector<std::uint8_t> packet(CConnection::kPacketBufferSize);
  for (std::size_t at = 2; at < size; at += static_cast<std::size_t>(piece)) {
    int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(piece), size - at));
    Check(conn.InjectReceived(data + at, n));
    std::uint16_t length = 0;
    while (conn.ReadPacket(packet.data(), &length)) {
      Check(length >= 2);
      int id = packet[0] | (packet[1] << 8);
      auto [kind, minimum] = map.GetInfo(id);
      if (kind == CPacketLengthMap::kFixed) {
        Check(length == minimum);
      } else {
        Check(length >= 4 && length >= minimum);
        Check((packet[2] | (packet[3] << 8)) == length);
        if (kind == CPacketLengthMap::kUnknown) conn.ResetQueues();
      }
    }
    Check(conn.GetReceiveQueue().GetSize() < CConnection::kPacketBufferSize + piece);
  }
  return 0;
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
