// Decodes an arbitrary captured byte stream the way `velmoria-tool login decode` does, as the servers'
// packets or (first byte odd) the client's, through the packet table's field descriptions. The text
// must be printable ASCII lines (every other byte of a packet is escaped), one head line per packet
// framed; a stream is accepted when at least one packet was described. Every row with fields gives a
// seed: one zero-filled packet of its length rule, its variable packets with a record or text tail.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "net/PacketText.h"
#include "test-server/LoginPackets.h"

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return false;
  const PacketWay way = (data[0] & 1) != 0 ? kToServer : kToClient;
  const std::vector<std::uint8_t> stream(data + 1, data + size);
  const std::string text = DecodePacketStream(stream, way);
  FUZZ_CHECK(text.empty() || text.back() == '\n');
  for (unsigned char c : text) FUZZ_CHECK(c == '\n' || (c >= 0x20 && c < 0x7F));
  // Every line that starts with an id stands for at least the two bytes of that id.
  std::size_t heads = 0;
  for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
    if (text.compare(at, 2, "0x") == 0) ++heads;
  }
  FUZZ_CHECK(heads <= stream.size() / 2);
  return text.rfind("0x", 0) == 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  using namespace login_packets;
  for (const PacketRow& row : PacketTable().Rows()) {
    if (row.fields[0] == '\0') continue;
    const auto [kind, size] = PacketLengthMap().GetInfo(row.id);
    Bytes packet = kind == CPacketLengthMap::kFixed
                       ? Fixed(row.id, static_cast<std::size_t>(std::max(size, 2)))
                       : Variable(row.id, static_cast<std::size_t>(std::max(size, 4)) + 160);
    // Texts with bytes to escape.
    for (std::size_t i = 2; i < packet.size(); i += 7) packet[i] = static_cast<std::uint8_t>(0x7E + i);
    if (kind != CPacketLengthMap::kFixed) Put16(packet, 2, static_cast<std::uint32_t>(packet.size()));
    const std::uint8_t way = (row.way & kToClient) != 0 ? 0 : 1;
    FuzzInput seed = {way};
    seed.insert(seed.end(), packet.begin(), packet.end());
    seeds.push_back(seed);
  }
  // A few packets in a row, the last one cut short.
  FuzzInput stream = {0};
  const Bytes parts = Concat({Fixed(0x023D, 6), WithRecords(0x006B, 7, {CharRecord(5, 0, "a\x01.gat")}, 3),
                              LoginAccept(0x0AC9, 1, 2, 3, 1, {ServerRecordBytes(127, 0, 0, 1, 6900, "one")}),
                              Fixed(0x0071, 20)});
  stream.insert(stream.end(), parts.begin(), parts.end());
  seeds.push_back(stream);
}
