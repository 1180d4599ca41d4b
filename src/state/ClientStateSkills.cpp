// The skill lists of the player, the homunculus, the mercenary and the guild, kept in step with the
// tree pages that the skill-tree script laid out and the list of player skills no page holds; look-ups
// by id and by position.
#include <list>

#include "state/ClientState.h"
#include "state/SkillQueries.h"

namespace {

enum class SkillOwner { kPlayer, kHomun, kMerc };

SkillOwner OwnerOf(std::uint32_t id) {
  if (id >= 8000 && id <= 8044) return SkillOwner::kHomun;
  if ((id >= 8200 && id <= 8241) || (id >= 8400 && id <= 8457)) return SkillOwner::kMerc;
  return SkillOwner::kPlayer;
}

// The fields a skill packet changes.
void CopyServerFields(SkillEntry& to, const SkillEntry& from, bool withType) {
  to.level = from.level;
  to.spCost = from.spCost;
  to.range = from.range;
  to.upgradable = from.upgradable;
  if (withType) to.targetType = from.targetType;
}

// Updates the first entry of the id, or appends a copy; true when appended.
bool UpdateOrAppend(std::list<SkillEntry>& list, const SkillEntry& entry, bool withType) {
  for (SkillEntry& e : list) {
    if (e.skillId == entry.skillId) {
      CopyServerFields(e, entry, withType);
      return false;
    }
  }
  list.push_back(entry);
  return true;
}

SkillEntry FindIn(const std::list<SkillEntry>& list, std::uint32_t skillId) {
  for (const SkillEntry& e : list)
    if (e.skillId == skillId) return e;
  return SkillEntry();
}

SkillEntry At(const std::list<SkillEntry>& list, int n) {
  if (n < 0) return SkillEntry();
  for (const SkillEntry& e : list)
    if (n-- == 0) return e;
  return SkillEntry();
}

bool EraseFirst(std::list<SkillEntry>& list, std::uint32_t skillId) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->skillId == skillId) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

// Brings the tree pages (or the list of other skills) in step with a player skill update.
void SyncSkillTree(CClientState& state, SkillEntry copy) {
  if (SkillEntry* tree = state.FindSkillTreeEntry(copy.skillId)) {
    CopyServerFields(*tree, copy, true);
    const std::int32_t id = static_cast<std::int32_t>(copy.skillId);
    if (QueryIsLevelUseSkill(state.m_luaHost, id) && copy.level != 0) {
      const std::int32_t stored = state.GetSkillUseLevel(id);
      if (stored <= 0 || stored > copy.level) state.SetSkillUseLevel(id, copy.level);
    }
    state.RefreshSkillWnds();
    return;
  }
  if (copy.valid == 0) return;
  for (SkillEntry& other : state.m_skillTreeIndex) {
    if (other.skillId == copy.skillId) {
      CopyServerFields(other, copy, true);
      state.RefreshSkillWnds();
      return;
    }
  }
  copy.treeCell = -1;
  copy.treeValue = 0;
  state.m_skillTreeIndex.push_back(std::move(copy));
}

}  // namespace

bool CClientState::UpdatePlayerSkill(const SkillEntry& entry, bool refresh) {
  SyncSkillTree(*this, entry);
  const bool appended = UpdateOrAppend(m_playerSkills, entry, false);
  if (refresh) RefreshSkillWnds();
  return appended;
}

bool CClientState::UpdatePlayerSkillAndType(const SkillEntry& entry, bool refresh) {
  SyncSkillTree(*this, entry);
  const bool appended = UpdateOrAppend(m_playerSkills, entry, true);
  if (refresh) RefreshSkillWnds();
  return appended;
}

bool CClientState::UpdateHomunSkill(const SkillEntry& entry, bool refresh) {
  const bool appended = UpdateOrAppend(m_homunSkills, entry, true);
  if (refresh) RefreshHomunSkillWnds();
  return appended;
}

bool CClientState::UpdateMercSkill(const SkillEntry& entry, bool refresh) {
  const bool appended = UpdateOrAppend(m_mercSkills, entry, true);
  if (refresh) RefreshMercSkillWnds();
  return appended;
}

bool CClientState::UpdateGuildSkill(const SkillEntry& entry) {
  return UpdateOrAppend(m_guildSkills, entry, false);
}

void CClientState::ClearSkillList(SkillList list) {
  switch (list) {
    case SkillList::kPlayer:
      m_playerSkills.clear();
      break;
    case SkillList::kHomun:
      m_homunSkills.clear();
      break;
    case SkillList::kMerc:
      m_mercSkills.clear();
      break;
    case SkillList::kGuild:
      m_guildSkills.clear();
      break;
  }
}

SkillEntry CClientState::FindPlayerSkill(std::uint32_t skillId) const {
  return FindIn(m_playerSkills, skillId);
}
SkillEntry CClientState::FindHomunSkill(std::uint32_t skillId) const {
  return FindIn(m_homunSkills, skillId);
}
SkillEntry CClientState::FindMercSkill(std::uint32_t skillId) const {
  return FindIn(m_mercSkills, skillId);
}
SkillEntry CClientState::GetGuildSkillAt(int n) const {
  return At(m_guildSkills, n);
}
SkillEntry CClientState::GetHomunSkillAt(int n) const {
  return At(m_homunSkills, n);
}
SkillEntry CClientState::GetMercSkillAt(int n) const {
  return At(m_mercSkills, n);
}

SkillEntry CClientState::GetSkillInfo(std::uint32_t skillId) const {
  switch (OwnerOf(skillId)) {
    case SkillOwner::kHomun:
      return FindHomunSkill(skillId);
    case SkillOwner::kMerc:
      return FindMercSkill(skillId);
    default:
      return FindPlayerSkill(skillId);
  }
}

std::int32_t CClientState::GetSkillValueById(std::uint32_t skillId) const {
  const std::int32_t id = static_cast<std::int32_t>(skillId);
  switch (OwnerOf(skillId)) {
    case SkillOwner::kHomun:
      return GetHomunSkillValue(id);
    case SkillOwner::kMerc:
      return GetMercSkillValue(id);
    default:
      return GetSkillUseLevel(id);
  }
}

void CClientState::RemovePlayerSkill(std::uint32_t skillId) {
  for (std::list<SkillEntry>& page : m_skillTreeMaps) {
    if (EraseFirst(page, skillId)) {
      RefreshSkillWnds();
      return;
    }
  }
  EraseFirst(m_playerSkills, skillId);
  if (EraseFirst(m_skillTreeIndex, skillId)) RefreshSkillWnds();
}
