#pragma once
// The client state as the application core and the window manager ask for it: the selected character,
// the account, the chosen server, the friend list, the saved options, the chat commands' on/off values and
// the skill-tree pages; the script host's window placement and hot keys, the shortcut slots and names, the
// chat shortcuts, the emotion words and the chat-command parser, the party recruitment list's flag.
// The application installs it with SetClientStateLink at start-up.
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

  // "GetWindowInfo" of the state's script host, once the data scripts are loaded.
  bool GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y) override;
  // Whether a friend of the friend list has the name.
  bool IsFriend(const char* name) override;
  // The registration window's flag of the party recruitment list.
  void PartyBookingWindowChanged(bool open) override;
  // The hot-key script ("GetBehaviorOfHotKey", the hot-key lists) and the shortcut slots.
  int GetBehaviorOfHotKey(int key, int modifier) override;
  int GetHotKeyListSize(int list) override;
  int GetHotKeyCode(int list, int index) override;
  bool ShortcutSlotHoldsSkill(int slot) override;
  // The chat shortcut texts, emotion words and chat-command parser (an unknown command answers its id
  // 3, ordinary chat -1).
  std::string GetChatShortcutText(int n) override;
  bool IsEmotionText(const char* text) override;
  int ParseChatCommand(const char* text, std::string args[3], int& offset) override;
  // The separate list of 36 shortcut names and use levels.
  std::string GetShortcutName(int slot) override;
  void SetShortcutName(int slot, const std::string& name) override;
  int GetShortcutUseLevel(int slot) override;
  void SetShortcutUseLevel(int slot, int level) override;

 private:
  CClientState& state_;
};
