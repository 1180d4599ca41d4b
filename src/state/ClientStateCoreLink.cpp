#include "state/ClientStateCoreLink.h"

#include "state/ClientState.h"

int CClientStateCoreLink::SelectedCharacterId() {
  return state_.m_charId;
}
std::uint32_t CClientStateCoreLink::AccountId() {
  return static_cast<std::uint32_t>(state_.m_accountId);
}
std::string CClientStateCoreLink::SelectedServerName() {
  return state_.m_selectedServerName;
}
void CClientStateCoreLink::SetCmdOnOffValue(const std::string& name, int value) {
  state_.SetCmdOnOffValue(name, value);
}
int CClientStateCoreLink::FindCmdOnOffValue(const std::string& name) {
  return state_.FindCmdOnOffValue(name);
}
int CClientStateCoreLink::GetOptionValue(const std::string& name, int defaultValue) {
  return state_.GetLuaOptionValue(name, defaultValue);
}
void CClientStateCoreLink::AddSkillTreeEntry(int page, int skillId, const std::string& idName, int treeCell,
                                             int maxLevel, int treeValue) {
  state_.AddSkillTreeEntry(page, static_cast<std::uint32_t>(skillId), idName, treeCell, maxLevel, treeValue);
}
void CClientStateCoreLink::AddSkillTreeLink(int skillId, int neededSkillId, int neededLevel) {
  state_.AddSkillTreeLink(static_cast<std::uint32_t>(skillId), neededSkillId, neededLevel);
}
