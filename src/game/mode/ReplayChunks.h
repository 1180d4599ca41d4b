#pragma once
// The snapshot chunks the game mode writes when a recording starts and reads back when a playback
// starts: their numbers and their records. A chunk is a run of records (u16 id, u32 payload length,
// payload) from its start record to its end record, which is the start + 1. One list for the writers
// and the readers, so the two cannot drift apart.
#include <cstdint>

namespace replaychunk {

// The chunks.
enum : std::uint16_t {
  kSkipped = 21,       // the client state's part the mode leaves alone: an empty chunk
  kStatusTimes = 17,   // the player's status list with the remaining times
  kPackets = 14,       // the actors in sight with their signs, as stored packets
  kGroundItems = 15,   // the ground items, as stored packets
  kSkillObjects = 16,  // the skill objects, as stored packets
  kClickLock = 22,     // the world-click lock
};
// Their start records and the records that hold values.
enum : std::uint16_t {
  kSkippedStart = 13000,
  kStatusTimesStart = 19000,
  kStatusTimesRecord = 19011,
  kPacketsStart = 10000,
  kGroundItemsStart = 15000,
  kSkillObjectsStart = 17000,
  kClickLockStart = 14000,
  kClickLockRecord = 14011,
};
// A status entry whose end is this is listed without a time and shows no display.
constexpr std::uint32_t kNoEnd = 999999;
// The recording option that says whether chat is recorded.
constexpr int kOptionChat = 6;

}  // namespace replaychunk
