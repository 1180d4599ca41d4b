#pragma once
// One party member or friend of the client state's party and friend lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PartyMemberInfo {
  std::int32_t valid = 0;      // 1 in an entry built from a packet; 0 in the cleared record of a miss
  std::int32_t accountId = 0;  // key of the party look-ups
  std::int32_t charId = 0;     // key of the friend removal
  std::string name;            // character name
  std::string mapName;         // the member's map as its world file name
  std::uint32_t role = 0;      // 0 party leader, 1 member
  std::uint32_t state = 0;     // 0 counts as present
  std::uint32_t color = 0;     // marker colour (ARGB) by list position

  // The record as a replay snapshot's member group (251 to 252).
  std::vector<std::uint8_t> MakeRecords() const;
  // Reads one member group into the record: -1 when the data is empty or does not begin with record
  // 251; otherwise the bytes used (up to the end record 252, or all of them when it is missing).
  long ReadRecords(const std::uint8_t* data, std::size_t size);
};
