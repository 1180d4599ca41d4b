#include "state/SkillEntry.h"

SkillEntry SkillEntry::Missing(std::uint32_t skillId) {
  SkillEntry e;
  e.skillId = skillId;
  return e;
}
