#pragma once
// What the client state asks of the window manager and its windows, which sit above it: refreshes of
// the windows that show client-state values, window messages to an open window, chat lines, the modal
// message box and the pending chat text. The window side installs its link at start-up; until then
// there are no windows and nothing happens.
#include <cstdint>

class IStateWindowLink {
 public:
  // Window ids the state addresses.
  enum : int {
    kBasicInfoWnd = 0,
    kInventoryWnd = 8,
    kShortcutBarWnd = 36,
    kHomunInfoWnd = 113,
    kMercInfoWnd = 125,
    kQuickSlotWnd = 159,
  };
  // Window messages the state sends: read the data again, refresh.
  enum : int { kMsgReadDataAgain = 23, kMsgRefresh = 60 };
  // Buttons a modal message box answers with.
  enum : int { kBoxOk = 169, kBoxCancel = 170, kBoxYes = 172, kBoxNo = 173 };

  virtual ~IStateWindowLink() = default;

  // Message 23 to the inventory, the shortcut bar and the quick-slot window when they are open.
  virtual void RefreshItemWindows();
  // Every open window that shows client data reloads (at most once a frame).
  virtual void RefreshDataWindows();
  // Message 60 to the open guild windows.
  virtual void RefreshGuildWindows();
  // Sends a window message (23 or 60, further values 0) to the open window of an id; false when no
  // window of that id is open.
  virtual bool SendToWindow(int windowId, int message);
  virtual bool WindowExists(int windowId);
  // Invalidates and redraws the open window of an id (nothing when it is not open).
  virtual void RedrawWindow(int windowId);
  // A line in the chat window (colour 0x00BBGGRR as the window manager takes it; 0 is white).
  virtual void AddChatLine(const char* text, std::uint32_t colour);
  // Runs a modal message box and answers the button pressed (169 without a window manager).
  virtual int RunModalMessageBox(const char* text, int kind, const char* title);
  // The text that game-mode messages 11 (whisper) and 42 (chat) send next.
  virtual void SetPendingChatText(const char* text);
};

// The link in use; SetStateWindowLink(nullptr) restores the default (no windows). The caller keeps
// ownership.
IStateWindowLink& StateWindowLink();
void SetStateWindowLink(IStateWindowLink* link);
