#pragma once
// The window manager as the client state's window side (the state sits above the UI framework and
// reaches the windows through IStateWindowLink), and the answers the manager asks of the layers above
// it (the script's window placement).
#include "state/StateWindowLink.h"
#include "ui/WindowMgrUpLink.h"

class CStateWindowMgrLink : public IStateWindowLink {
 public:
  void RefreshItemWindows() override;
  void RefreshDataWindows() override;
  void RefreshGuildWindows() override;
  bool SendToWindow(int windowId, int message) override;
  bool WindowExists(int windowId) override;
  void RedrawWindow(int windowId) override;
  void AddChatLine(const char* text, std::uint32_t colour) override;
  void AddChatLineOfKind(const char* text, std::uint32_t colour, int kind) override;
  int RunModalMessageBox(const char* text, int kind, const char* title) override;
  void SetPendingChatText(const char* text) override;
};

class CWindowMgrUpLink : public IWindowMgrUpLink {
 public:
  // "GetWindowInfo" of the client state's script host, once the data scripts are loaded.
  bool GetScriptWindowInfo(int windowId, int& width, int& height, int& x, int& y) override;
  // The registration window's flag of the client state's party recruitment list.
  void PartyBookingWindowChanged(bool open) override;
  // The hot-key script ("GetBehaviorOfHotKey", the hot-key lists) and the shortcut slots of the client
  // state.
  int GetBehaviorOfHotKey(int key, int modifier) override;
  int GetHotKeyListSize(int list) override;
  int GetHotKeyCode(int list, int index) override;
  bool ShortcutSlotHoldsSkill(int slot) override;
  // The client state's chat shortcut texts, emotion words and chat-command parser (an unknown command
  // answers its id 3, ordinary chat -1).
  std::string GetChatShortcutText(int n) override;
  bool IsEmotionText(const char* text) override;
  int ParseChatCommand(const char* text, std::string args[3]) override;
  // The client state's separate list of 36 shortcut names and use levels.
  std::string GetShortcutName(int slot) override;
  void SetShortcutName(int slot, const std::string& name) override;
  int GetShortcutUseLevel(int slot) override;
  void SetShortcutUseLevel(int slot, int level) override;
};
