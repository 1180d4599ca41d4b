#pragma once
// What the application core (screenshots, the sound manager, the script functions) asks of the client
// state, which sits in a higher layer. The client state installs its link at start-up; until then the
// answers are those of a client with no account and no character.
#include <cstdint>
#include <string>

class IClientStateLink {
 public:
  virtual ~IClientStateLink() = default;

  // The selected character's id (0: none) and the logged-in account's id (0: none).
  virtual int SelectedCharacterId();
  virtual std::uint32_t AccountId();
  // The name of the server chosen at login ("" before one is chosen).
  virtual std::string SelectedServerName();
  // The chat commands' on/off values: set one by name; the first byte of the option variable a name
  // toggles, or -1 when the name toggles none.
  virtual void SetCmdOnOffValue(const std::string& name, int value);
  virtual int FindCmdOnOffValue(const std::string& name);
};

// The link in use; SetClientStateLink(nullptr) restores the default answers. The caller keeps
// ownership.
IClientStateLink& ClientStateLink();
void SetClientStateLink(IClientStateLink* link);
