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
