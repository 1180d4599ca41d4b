#include "ui/ReplayRecords.h"

#include <cstring>

namespace {

std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::vector<std::uint8_t> MakeReplayRecord(std::uint16_t id, const void* data, std::uint32_t length) {
  std::vector<std::uint8_t> out(kReplayRecordHeader + (data ? length : 0));
  if (!data) length = 0;
  out[0] = static_cast<std::uint8_t>(id);
  out[1] = static_cast<std::uint8_t>(id >> 8);
  for (int i = 0; i < 4; ++i) out[2 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  if (length) std::memcpy(out.data() + kReplayRecordHeader, data, length);
  return out;
}

std::vector<std::uint8_t> MakeReplayRecordFromBytes(std::uint16_t id,
                                                    const std::vector<std::uint8_t>& bytes) {
  return MakeReplayRecord(id, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

void AppendBytes(std::vector<std::uint8_t>& target, const std::vector<std::uint8_t>& source) {
  target.insert(target.end(), source.begin(), source.end());
}

void AppendU16(std::vector<std::uint8_t>& target, std::uint16_t v) {
  target.push_back(static_cast<std::uint8_t>(v));
  target.push_back(static_cast<std::uint8_t>(v >> 8));
}

void AppendU32(std::vector<std::uint8_t>& target, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) target.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

long WalkReplayRecords(const std::uint8_t* data, std::size_t size, std::uint16_t beginId, std::uint16_t endId,
                       const ReplayRecordVisitor& visit) {
  if (!data || size < kReplayRecordHeader || U16(data) != beginId) return -1;
  std::size_t pos = kReplayRecordHeader;
  while (pos < size) {
    if (size - pos < kReplayRecordHeader) break;  // half a header: the rest is not a record
    const std::uint16_t id = U16(data + pos);
    const std::uint32_t length = U32(data + pos + 2);
    if (length > size - pos - kReplayRecordHeader) break;  // runs past the sequence
    if (visit) visit(id, data + pos + kReplayRecordHeader, length);
    pos += kReplayRecordHeader + length;
    if (id == endId) return static_cast<long>(pos);
  }
  return static_cast<long>(size);
}
