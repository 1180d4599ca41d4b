#pragma once
// The skill-list packet (0x010F, 0x0235, 0x029D) built from a list of skill entries: u16 id, u16
// length (4 + 37 per entry, low 16 bits), then per entry: u16 skill id, u32 target kind, u16 level,
// u16 SP cost, u16 range, a 24-byte name (at most 23 characters kept, zero-padded) and a byte that says
// whether the skill can be raised.
#include <cstdint>
#include <list>
#include <vector>

#include "state/SkillEntry.h"

constexpr std::size_t kSkillListEntrySize = 37;
constexpr std::uint16_t kCartStatusPacketId = 0x0983;
constexpr std::size_t kCartStatusPacketSize = 29;

std::vector<std::uint8_t> BuildSkillListPacket(std::uint16_t id, const std::list<SkillEntry>& skills);
