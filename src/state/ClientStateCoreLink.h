#pragma once
// The client state as the application core asks for it (screenshots, the sound manager, the script
// functions): the selected character, the account and the chosen server. The application installs it
// with SetClientStateLink at start-up.
#include "app/core/ClientStateLink.h"

class CClientState;

class CClientStateCoreLink : public IClientStateLink {
 public:
  explicit CClientStateCoreLink(CClientState& state) : state_(state) {}

  int SelectedCharacterId() override;
  std::uint32_t AccountId() override;
  std::string SelectedServerName() override;

 private:
  CClientState& state_;
};
