#pragma once
// What the layers below the windows ask of the window manager and the windows it makes by id (the
// window classes live in the top layers): manager messages, chat lines and modal boxes; windows found,
// messaged and redrawn by window id; the loading window's percentage and the few windows the client
// state asks a question of; the mode base's balloon. The core, the client state and the world ask
// through it; the login mode, above the windows, calls the window manager itself. The window manager
// installs its link at start-up; until one is installed there are no windows: boxes answer OK at once.
#include <cstdint>
#include <string>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"

struct PartyBookingEntry;  // a client-state record, handed to the party booking list window

class IWindowMgrLink {
 public:
  virtual ~IWindowMgrLink() = default;

  // ---- The manager ----
  virtual std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                               std::int64_t v4);
  // A line in the chat window (colour 0x00BBGGRR as the window manager takes it; 0 is white) with the
  // line's kind (the chat tabs filter by it: 6 equipment changes; -1 for none).
  virtual void AddChatLine(const char* text, std::uint32_t colour, int kind = -1);
  // Runs a modal box (280 x 120) until a button closes it, running the mode's frames meanwhile;
  // answers the button. Without windows: 169 at once.
  virtual int RunModalMessageBox(const char* text, int kind, const char* title);
  // The text that game-mode messages 11 (whisper) and 42 (chat) send next.
  virtual void SetPendingChatText(const char* text);
  // Message 23 to the inventory, the shortcut bar and the quick-slot window when they are open; every
  // open window that shows client data reloads (at most once a frame); message 60 to the open guild
  // windows.
  virtual void RefreshItemWindows();
  virtual void RefreshDataWindows();
  virtual void RefreshGuildWindows();
  // Every window redrawn (after the display's surfaces were restored).
  virtual void RefreshAllWindows();
  // Draws a bitmap of the resource cache with its top-left corner at (x, y) (the fade-out's logo).
  virtual void DrawBitmap(const char* name, int x, int y);
  // The picture behind every window centred again; every shown window drawn (the map load does both
  // each time its whole percentage changes).
  virtual void RecenterWallpaper();
  virtual void RenderWindows();
  // An error the system could not show in a box of its own, in the interface's message box (OK only)
  // over the client's windows, run until it is answered. False when no box can be run now (no
  // window manager, no running mode, another box running): the caller keeps the text for later.
  virtual bool RunErrorBox(const char* title, const char* text);
  // The texts the shown windows drew, one a line (beside a dumped screenshot); "" without windows.
  virtual std::string DrawnTexts();

  // ---- Windows by id ----
  virtual bool IsWindowOpen(int windowId);
  // A window message to the open window of an id; 0 when it is not open.
  virtual std::int64_t SendToWindow(int windowId, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                                    std::int64_t v3 = 0);
  // Invalidates and redraws the open window of an id (nothing when it is not open).
  virtual void RedrawWindow(int windowId);
  // The manager's display mode (2: the player's status effect is not refreshed); 0 without windows.
  virtual int DisplayMode();

  // ---- Windows with a question or a value of their own ----
  // The loading window's percentage (window manager message 4, the loading window's message 17).
  virtual void ShowLoadingPercent(int percent);
  // The basic information window, when open, lays itself out again in its current layout.
  virtual void ReapplyBasicInfoLayout();
  // The party booking list window (169): whether a recruitment fits its current search (false while it
  // is closed), and its own alarm for a new recruitment (sound and chat line when its alarm box is
  // ticked).
  virtual bool SeekPartyListMatches(const PartyBookingEntry& entry);
  virtual void SeekPartyListNewRecruitment();

  // ---- The mode base's balloon ----
  // The balloon text window of the mode base (a window the window manager owns once made); null when
  // it cannot be made. The colour is a GDI colour (0x00BBGGRR).
  virtual void* BalloonCreate();
  virtual void BalloonBringToTop(void* balloon);
  virtual void BalloonSet(void* balloon, const char* text, std::uint32_t gdiColour, std::uint8_t flag);
  virtual void BalloonSize(void* balloon, int& width, int& height);
  virtual void BalloonMove(void* balloon, int x, int y);
  virtual void BalloonPostDestroy(void* balloon);
};

// The link in use; SetWindowMgrLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IWindowMgrLink& WindowMgrLink();
void SetWindowMgrLink(IWindowMgrLink* link);

// Tells a window to read the client state again (message 23), when it is open.
inline void ReadWindowAgain(int windowId) {
  WindowMgrLink().SendToWindow(windowId, kWndMsgReadDataAgain);
}
