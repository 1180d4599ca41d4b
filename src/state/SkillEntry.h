#pragma once
// One skill of the player's, the homunculus's, the mercenary's, the guild's and the skill-tree lists
// of the client state. A fresh entry stands for a missing skill: look-ups that find nothing return
// one, and callers test `valid` or `skillId`.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SkillEntry {
  std::int32_t valid = 0;        // 1 for a skill received or built; 0 in a fresh entry
  std::uint32_t skillId = 0;     // the key within a list
  std::uint32_t targetType = 0;  // from the server's skill list
  std::int32_t level = 0;
  std::int32_t spCost = 0;      // at the current level
  std::int32_t upgradable = 0;  // not 0 when the skill can be raised
  std::int32_t range = 0;       // in cells
  std::string idName = "Unknown-Skill";
  std::int32_t treeCell = 0;  // cell in the skill-tree grid; -1 outside the tree
  std::int32_t maxLevel = 0;
  std::int32_t treeValue = 0;  // a further value of the skill-tree script; 0 outside the tree
  std::vector<std::pair<std::int32_t, std::int32_t>> treeLinks;  // pairs the skill-tree script attaches

  // The entry a failed look-up answers: fresh, with the given skill id.
  static SkillEntry Missing(std::uint32_t skillId);
};

// The skill lists of the client state that a whole-list packet replaces.
enum class SkillList : std::uint8_t { kPlayer, kHomun, kMerc, kGuild };
