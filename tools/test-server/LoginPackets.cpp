#include "test-server/LoginPackets.h"

#include <cstring>

namespace login_packets {

void Put8(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
}
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutText(Bytes& b, std::size_t at, const std::string& text) {
  std::memcpy(b.data() + at, text.data(), text.size());
}

Bytes Fixed(std::uint16_t id, std::size_t length) {
  Bytes b(length, 0);
  Put16(b, 0, id);
  return b;
}

Bytes Variable(std::uint16_t id, std::size_t length) {
  Bytes b = Fixed(id, length);
  Put16(b, 2, static_cast<std::uint32_t>(length));
  return b;
}

Bytes CharRecord(std::int32_t charId, int slot, const std::string& mapName, std::int32_t deleteDate,
                 const std::string& name) {
  Bytes b(145, 0);
  Put32(b, 0, static_cast<std::uint32_t>(charId));
  PutText(b, 78, name.substr(0, 23));
  Put8(b, 108, static_cast<std::uint32_t>(slot));
  PutText(b, 112, mapName.substr(0, 16));
  Put32(b, 128, static_cast<std::uint32_t>(deleteDate));
  return b;
}

Bytes ServerRecordBytes(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, int port,
                        const std::string& name, int users, int state, int newFlag,
                        const std::string& domain) {
  Bytes r(160, 0);
  r[0] = a;
  r[1] = b;
  r[2] = c;
  r[3] = d;
  Put16(r, 4, static_cast<std::uint32_t>(port));
  PutText(r, 6, name.substr(0, 19));
  Put16(r, 26, static_cast<std::uint32_t>(users));
  Put16(r, 28, static_cast<std::uint32_t>(state));
  Put16(r, 30, static_cast<std::uint32_t>(newFlag));
  PutText(r, 32, domain.substr(0, 127));
  return r;
}

Bytes WithRecords(std::uint16_t id, std::size_t at, const std::vector<Bytes>& records, std::size_t extra) {
  std::size_t length = at + extra;
  for (const Bytes& r : records) length += r.size();
  Bytes b = Variable(id, length);
  std::size_t pos = at;
  for (const Bytes& r : records) {
    std::memcpy(b.data() + pos, r.data(), r.size());
    pos += r.size();
  }
  return b;
}

Bytes LoginAccept(std::uint16_t id, std::int32_t loginId1, std::int32_t accountId, std::int32_t loginId2,
                  int sex, const std::vector<Bytes>& servers) {
  const std::size_t at = id == 0x0AC4 ? 64 : 47;
  Bytes b = WithRecords(id, at, id == 0x0B07 ? std::vector<Bytes>() : servers);
  Put32(b, 4, static_cast<std::uint32_t>(loginId1));
  Put32(b, 8, static_cast<std::uint32_t>(accountId));
  Put32(b, 12, static_cast<std::uint32_t>(loginId2));
  Put8(b, 46, static_cast<std::uint32_t>(sex));
  return b;
}

Bytes Concat(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace login_packets
