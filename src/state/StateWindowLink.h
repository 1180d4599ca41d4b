#pragma once
// What the client state asks of the window manager and its windows, which sit above it: refreshes of
// the windows that show client-state values, window messages to an open window, chat lines, the modal
// message box and the pending chat text. The window side installs its link at start-up; until then
// there are no windows and nothing happens.
#include <cstdint>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"

struct PartyBookingEntry;

class IStateWindowLink {
 public:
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
  // The same with the line's kind (the chat tabs filter by it: 6 equipment changes); the default
  // drops the kind.
  virtual void AddChatLineOfKind(const char* text, std::uint32_t colour, int kind);
  // Runs a modal message box and answers the button pressed (169 without a window manager).
  virtual int RunModalMessageBox(const char* text, int kind, const char* title);
  // The text that game-mode messages 11 (whisper) and 42 (chat) send next.
  virtual void SetPendingChatText(const char* text);
  // The basic information window, when open, lays itself out again in its current layout.
  virtual void ReapplyBasicInfoLayout();
  // The party booking list window (169): whether a recruitment fits its current search (false while it
  // is closed), and its own alarm for a new recruitment (sound and chat line when its alarm box is
  // ticked).
  virtual bool SeekPartyListMatches(const PartyBookingEntry& entry);
  virtual void SeekPartyListNewRecruitment();
};

// The link in use; SetStateWindowLink(nullptr) restores the default (no windows). The caller keeps
// ownership.
IStateWindowLink& StateWindowLink();
void SetStateWindowLink(IStateWindowLink* link);
