#pragma once
// What the application core (screenshots, the sound manager, the script functions, the main window)
// asks of the client state, which sits in a higher layer. The client state installs its link at
// start-up; until then the answers are those of a client with no account and no character.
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
  // A saved option as a whole number (the main window's saved position), or defaultValue when unset.
  virtual int GetOptionValue(const std::string& name, int defaultValue);
  // The skill-tree script's entries: a skill on a tree page (0 to 2), and a prerequisite pair attached
  // to a skill the tree holds (ignored when the tree holds no valid entry of it).
  virtual void AddSkillTreeEntry(int page, int skillId, const std::string& idName, int treeCell, int maxLevel,
                                 int treeValue);
  virtual void AddSkillTreeLink(int skillId, int neededSkillId, int neededLevel);
};

// The link in use; SetClientStateLink(nullptr) restores the default answers. The caller keeps
// ownership.
IClientStateLink& ClientStateLink();
void SetClientStateLink(IClientStateLink* link);
