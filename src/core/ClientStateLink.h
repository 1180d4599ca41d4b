#pragma once
// What the layers below the client state ask of it: the application core (screenshots, the sound
// manager, the script functions, the main window) and the window manager (the script's window
// placement, friends, the party recruitment list's flag, hot keys, shortcut slots and names, chat
// shortcuts, emotion words, the chat-command parser). The client state installs its link at start-up;
// until then the answers are those of a client with no account, no character, no script, no hot keys
// and no chat shortcuts.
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

  // ---- The window manager's questions ----
  // The script's "GetWindowInfo" of a window id ("d>dddd"): width, height and default place for a
  // 1024 x 768 screen; false when the script has none.
  virtual bool GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y);
  // Whether the name is on the friend list.
  virtual bool IsFriend(const char* name);
  // The party booking registration window (164) was made (true) or closed (false); the party
  // recruitment list keeps the flag.
  virtual void PartyBookingWindowChanged(bool open);
  // The hot-key script's "GetBehaviorOfHotKey" ("dd>d") of a key and its modifier; -1 for none.
  virtual int GetBehaviorOfHotKey(int key, int modifier);
  // The number of entries of a hot-key list and the key code of one (0 when none).
  virtual int GetHotKeyListSize(int list);
  virtual int GetHotKeyCode(int list, int index);
  // Whether shortcut-bar slot n (0 to 35) holds a skill.
  virtual bool ShortcutSlotHoldsSkill(int slot);
  // Chat shortcut text n (0 to 9; "" when there is none).
  virtual std::string GetChatShortcutText(int n);
  // Whether the first word of a line is an emotion word.
  virtual bool IsEmotionText(const char* text);
  // A line beginning with "/" parsed as a chat command: its command id and up to three argument texts;
  // -1 when the line is no command the parser knows. `offset` receives where the line's message part
  // begins (the text a broadcast or a greeting sends), -1 when it has none.
  virtual int ParseChatCommand(const char* text, std::string args[3], int& offset);
  // The separate list of 36 shortcut names and use levels (kept for the registry).
  virtual std::string GetShortcutName(int slot);
  virtual void SetShortcutName(int slot, const std::string& name);
  virtual int GetShortcutUseLevel(int slot);
  virtual void SetShortcutUseLevel(int slot, int level);
};

// The link in use; SetClientStateLink(nullptr) restores the default answers. The caller keeps
// ownership.
IClientStateLink& ClientStateLink();
void SetClientStateLink(IClientStateLink* link);
