#pragma once
// What the window manager asks of the layers above the UI framework (the script host, the client state,
// the friend list, the party recruitment list). The application installs the link at start-up; until
// then the defaults answer: no script placement, no friends, no hot keys, no chat shortcuts, empty
// shortcut names.
#include <string>

class IWindowMgrUpLink {
 public:
  virtual ~IWindowMgrUpLink() = default;
  // The script's "GetWindowInfo" of a window id ("d>dddd"): width, height and default place for a
  // 1024 x 768 screen; false when the script has none.
  virtual bool GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y);
  // Whether the name is on the friend list.
  virtual bool IsFriend(const char* name);
  // The party booking registration window (164) was made (true) or closed (false); the party
  // recruitment list keeps the flag.
  virtual void PartyBookingWindowChanged(bool open);

  // ---- Hot keys ----
  // The hot-key script's "GetBehaviorOfHotKey" ("dd>d") of a key and its modifier; -1 for none.
  virtual int GetBehaviorOfHotKey(int key, int modifier);
  // The number of entries of a hot-key list and the key code of one (0 when none).
  virtual int GetHotKeyListSize(int list);
  virtual int GetHotKeyCode(int list, int index);
  // Whether shortcut-bar slot n (0 to 35) holds a skill.
  virtual bool ShortcutSlotHoldsSkill(int slot);

  // ---- Chat ----
  // Chat shortcut text n (0 to 9; "" when there is none).
  virtual std::string GetChatShortcutText(int n);
  // Whether the first word of a line is an emotion word.
  virtual bool IsEmotionText(const char* text);
  // A line beginning with "/" parsed as a chat command: its command id and up to three argument texts;
  // -1 when the line is no command the parser knows.
  virtual int ParseChatCommand(const char* text, std::string args[3]);

  // ---- The separate list of 36 shortcut names and use levels (kept for the registry) ----
  virtual std::string GetShortcutName(int slot);
  virtual void SetShortcutName(int slot, const std::string& name);
  virtual int GetShortcutUseLevel(int slot);
  virtual void SetShortcutUseLevel(int slot, int level);
};

IWindowMgrUpLink& WindowMgrUpLink();
// nullptr restores the defaults. The caller keeps ownership.
void SetWindowMgrUpLink(IWindowMgrUpLink* link);
