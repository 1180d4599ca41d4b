#pragma once
// Skill names, SP costs and item properties asked of the data scripts through the client state's
// script host, each with a fixed answer when the script cannot tell ("Zero Skill", "Unknown-Skill",
// SP 0, false), and the three built-in skill id lists that decide how a skill is aimed and cast. The
// forms without a host use the program's client state's.
#include <cstdint>
#include <string>

class CLuaBridge;
struct SkillEntry;

// "GetLevelUseSpAmount": the SP cost of the entry's skill at a level; 0 when the script cannot tell.
std::int32_t QuerySkillSpCost(const SkillEntry& entry, std::int32_t level);
std::int32_t QuerySkillSpCost(CLuaBridge* host, const SkillEntry& entry, std::int32_t level);
// "GetSkillIdName": the skill's id name; "Zero Skill" without one.
std::string QuerySkillIdName(std::int32_t skillId);
std::string QuerySkillIdName(CLuaBridge* host, std::int32_t skillId);
// "GetSkillName": the skill's display name; "Unknown-Skill" without one.
std::string QuerySkillName(std::int32_t skillId);
std::string QuerySkillName(CLuaBridge* host, std::int32_t skillId);
std::string GetSkillEntryIdName(const SkillEntry& entry);
std::string GetSkillEntryName(const SkillEntry& entry);
// "IsLevelUseSkill": whether the skill's use level can be chosen; false when the script cannot tell.
bool QueryIsLevelUseSkill(std::int32_t skillId);
bool QueryIsLevelUseSkill(CLuaBridge* host, std::int32_t skillId);
// "IsPetAccessory": whether an item is a pet accessory; false when the script cannot tell.
bool QueryIsPetAccessory(CLuaBridge* host, std::int32_t itemId);

// List A: skills that may be cast on a friendly actor.
bool IsFriendlyTargetSkill(std::int32_t skillId);
// List B: the same while the shift key is held.
bool IsFriendlyTargetSkillShift(std::int32_t skillId);
// False for the skills of list C, true for every other.
bool IsSkillOutsideSpecialList(std::int32_t skillId);
