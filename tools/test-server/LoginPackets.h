#pragma once
// Server replies and wire records of the login flow, built for tests, fuzz seeds and tools. Every
// packet starts with its id; variable packets carry their total length at offset 2.
#include <cstdint>
#include <string>
#include <vector>

namespace login_packets {

using Bytes = std::vector<std::uint8_t>;

void Put8(Bytes& b, std::size_t at, std::uint32_t v);
void Put16(Bytes& b, std::size_t at, std::uint32_t v);
void Put32(Bytes& b, std::size_t at, std::uint32_t v);
void PutText(Bytes& b, std::size_t at, const std::string& text);

// A zero-filled packet of `length` bytes with its id (and, variable, its length field).
Bytes Fixed(std::uint16_t id, std::size_t length);
Bytes Variable(std::uint16_t id, std::size_t length);

// A 145-byte character record.
Bytes CharRecord(std::int32_t charId, int slot, const std::string& mapName = "prontera.gat",
                 std::int32_t deleteDate = 0, const std::string& name = "Hero");
// A 160-byte server record.
Bytes ServerRecordBytes(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, int port,
                        const std::string& name, int users = 0, int state = 0, int newFlag = 0,
                        const std::string& domain = "");

// A variable packet of `id` whose records start at `at` (header bytes zero but the length).
Bytes WithRecords(std::uint16_t id, std::size_t at, const std::vector<Bytes>& records, std::size_t extra = 0);
// A login accept (0x0AC4, 0x0AC9 or 0x0B07) with its ids, sex byte and server records.
Bytes LoginAccept(std::uint16_t id, std::int32_t loginId1, std::int32_t accountId, std::int32_t loginId2,
                  int sex, const std::vector<Bytes>& servers);
Bytes Concat(const std::vector<Bytes>& parts);

}  // namespace login_packets
