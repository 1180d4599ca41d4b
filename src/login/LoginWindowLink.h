#pragma once
// What the login mode's packet handlers and operations ask of the windows: modal boxes, windows made,
// found and closed by window id, window messages, the server-select list's lines, the menu's place,
// the wait window's text, the saved shortcut items, and the interface language. The application
// implements it over the window manager and installs it at start-up; until then there are no windows
// (boxes answer OK at once, nothing opens).
#include <cstdint>
#include <string>

#include "core/WindowIds.h"
#include "core/WindowMessages.h"

class ILoginWindowLink {
 public:
  virtual ~ILoginWindowLink() = default;

  // Runs a modal box (280 x 120) until a button closes it, running the mode's frames meanwhile;
  // answers the button. Without windows: 169 at once.
  virtual int RunModalMessageBox(const std::string& text, int kind, const std::string& caption);
  // Opens the window of an id (the open one when it is open); true when it is open afterwards.
  virtual bool MakeWindow(int windowId);
  virtual bool IsWindowOpen(int windowId);
  // Closes the window of an id when it is open.
  virtual void DeleteWindow(int windowId);
  // A window message to the open window of an id; 0 when it is not open.
  virtual std::int64_t SendToWindow(int windowId, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                                    std::int64_t v3 = 0);
  // Adds one line to the list of a list window, with its tooltip.
  virtual void AddListLine(int windowId, const std::string& text, const std::string& tooltip);
  virtual void MoveWindow(int windowId, int x, int y);
  // The size of the open window of an id; false when it is not open.
  virtual bool GetWindowSize(int windowId, int& width, int& height);
  // The text of the wait window (id 6) when it is open.
  virtual void SetWaitMessage(const std::string& text);
  // The shortcut-bar items and the skill use levels saved for the selected character.
  virtual void LoadShortcutItems();
  virtual void LoadSkillUseLevels();
  // The interface language of the service with a language choice: its flag, number and folder (the
  // client state then reloads its language-dependent texts).
  virtual void SetInterfaceLanguage(bool flag, int number, const std::string& folder);

  // Every window closed.
  virtual void DestroyAllWindows();
  // Whether a modal box is running now (sub-state changes wait until it is gone).
  virtual bool IsModalBoxOpen();
  // The picture file shown behind every window ("" removes it).
  virtual void SetWallpaper(const std::string& fileName);
  // Every window redrawn (after the display surfaces were restored).
  virtual void RefreshAllWindows();
};

// The link in use; SetLoginWindowLink(nullptr) restores the default (no windows). The caller keeps
// ownership.
ILoginWindowLink& LoginWindowLink();
void SetLoginWindowLink(ILoginWindowLink* link);
