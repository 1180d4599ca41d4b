#pragma once
// The client state as the application core asks for it (screenshots, the sound manager, the script
// functions, the main window): the selected character, the account, the chosen server, the saved
// options, the chat commands' on/off values and the skill-tree pages. The application installs it with
// SetClientStateLink at start-up.
#include "core/ClientStateLink.h"

class CClientState;

class CClientStateCoreLink : public IClientStateLink {
 public:
  explicit CClientStateCoreLink(CClientState& state) : state_(state) {}

  int SelectedCharacterId() override;
  std::uint32_t AccountId() override;
  std::string SelectedServerName() override;
  void SetCmdOnOffValue(const std::string& name, int value) override;
  int FindCmdOnOffValue(const std::string& name) override;
  int GetOptionValue(const std::string& name, int defaultValue) override;
  void AddSkillTreeEntry(int page, int skillId, const std::string& idName, int treeCell, int maxLevel,
                         int treeValue) override;
  void AddSkillTreeLink(int skillId, int neededSkillId, int neededLevel) override;

 private:
  CClientState& state_;
};
