#pragma once
// One party member or friend of the client state's party and friend lists.
#include <cstdint>
#include <string>

struct PartyMemberInfo {
  std::int32_t valid = 0;      // 1 in an entry built from a packet; 0 in the cleared record of a miss
  std::int32_t accountId = 0;  // key of the party look-ups
  std::int32_t charId = 0;     // key of the friend removal
  std::string name;            // character name
  std::string mapName;         // the member's map as its world file name
  std::uint32_t role = 0;      // 0 party leader, 1 member
  std::uint32_t state = 0;     // 0 counts as present
  std::uint32_t color = 0;     // marker colour (ARGB) by list position
};
