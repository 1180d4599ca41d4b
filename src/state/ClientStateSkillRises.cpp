// Skill level rises the player has asked for: a map from skill id to (old level, new level), the set
// of skills whose rise is expected, and the ids queued to be forgotten. The skill packets reconcile
// the received levels with them.
#include "state/ClientState.h"

void CClientState::NoteSkillRaise(std::uint32_t skillId, std::int32_t newLevel) {
  if (newLevel == 0) return;
  for (const std::list<SkillEntry>& page : m_skillTreeMaps) {
    for (const SkillEntry& e : page) {
      if (e.skillId != skillId) continue;
      if (e.level < newLevel) {
        const auto id = static_cast<std::int32_t>(skillId);
        m_skillLevelPairs[id] = {e.level, newLevel};
        m_skillRaisePending.insert(id);
      }
      return;
    }
  }
}

void CClientState::ForgetPendingSkills() {
  for (std::int32_t id : m_skillIdsToForget)
    if (m_skillLevelPairs.erase(id) != 0) m_skillRaisePending.erase(id);
  m_skillIdsToForget.clear();
}

void CClientState::ReconcileSkillLevel(SkillEntry& received) {
  const auto id = static_cast<std::int32_t>(received.skillId);
  const auto it = m_skillLevelPairs.find(id);
  if (it == m_skillLevelPairs.end()) return;
  std::pair<std::int32_t, std::int32_t>& levels = it->second;
  if (received.level == levels.first || received.level > levels.second) {
    m_skillIdsToForget.push_back(id);
  } else if (received.level > levels.first && received.level < levels.second) {
    levels.first = received.level;
    received.level = levels.second;
  }
  // Every pending id leaves the map and the set.
  for (std::int32_t pending : m_skillIdsToForget) {
    m_skillLevelPairs.erase(pending);
    m_skillRaisePending.erase(pending);
  }
  m_skillIdsToForget.clear();
}

void CClientState::ApplySkillLevelReply(std::uint32_t skillId, std::int32_t level, SkillEntry& entry) {
  const auto it = m_skillLevelPairs.find(static_cast<std::int32_t>(entry.skillId));
  if (it == m_skillLevelPairs.end()) return;
  entry.level = it->second.first;
  if (level == it->second.second) m_skillIdsToForget.push_back(static_cast<std::int32_t>(skillId));
}

void CClientState::TakeSkillLevelResult(std::int32_t& out, std::uint32_t skillId,
                                        std::uint32_t secondSkillId) {
  const auto second = static_cast<std::int32_t>(secondSkillId);
  const auto it = m_skillLevelPairs.find(second);
  if (it == m_skillLevelPairs.end()) return;
  if (skillId == secondSkillId) {
    if (m_skillRaisePending.erase(second) != 0) out = it->second.first;
  } else {
    out = it->second.first;
  }
}

void CClientState::ArmRaisedLevelRecords() {
  for (const auto& record : m_skillLevelPairs) m_skillRaisePending.insert(record.first);
}

void CClientState::ClearFirstSkillRise() {
  if (!m_skillLevelPairs.empty()) m_skillLevelPairs.begin()->second.first = 0;
}
