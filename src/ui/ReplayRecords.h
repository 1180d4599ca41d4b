#pragma once
// Window state records, the byte records in which the windows (and the game mode, the client state and
// the replay recorder) keep their state for a replay snapshot: a 16-bit id, a 32-bit length and that
// many data bytes, little-endian and packed, written one after the other. A group of records opens
// with a begin record and closes with an end record, both empty; a record's data may itself be a
// record sequence.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

constexpr std::size_t kReplayRecordHeader = 6;

// A record of the id holding a copy of the data (nothing copied for a length of 0).
std::vector<std::uint8_t> MakeReplayRecord(std::uint16_t id, const void* data, std::uint32_t length);
// The same with the bytes of a vector as data (nested sequences, packet images).
std::vector<std::uint8_t> MakeReplayRecordFromBytes(std::uint16_t id, const std::vector<std::uint8_t>& bytes);
// The source's bytes appended to the target.
void AppendBytes(std::vector<std::uint8_t>& target, const std::vector<std::uint8_t>& source);
// A value appended to the target as its little-endian bytes (records and replay events alike).
void AppendU16(std::vector<std::uint8_t>& target, std::uint16_t v);
void AppendU32(std::vector<std::uint8_t>& target, std::uint32_t v);

// Called for every record after the begin record, the end record included: its id and its data.
using ReplayRecordVisitor =
    std::function<void(std::uint16_t id, const std::uint8_t* data, std::uint32_t length)>;
// Walks a sequence: nothing (-1) for an empty one or one whose first record is not the begin id;
// otherwise every record after the begin record goes to the visitor until the end record (which goes
// too). Answers the position just behind the end record; a sequence without one is read to its last
// byte, and a record whose data would run past the end stops the walk there (it is not visited); both
// answer the size of the sequence.
long WalkReplayRecords(const std::uint8_t* data, std::size_t size, std::uint16_t beginId, std::uint16_t endId,
                       const ReplayRecordVisitor& visit);
inline long WalkReplayRecords(const std::vector<std::uint8_t>& data, std::uint16_t beginId,
                              std::uint16_t endId, const ReplayRecordVisitor& visit) {
  return WalkReplayRecords(data.data(), data.size(), beginId, endId, visit);
}
