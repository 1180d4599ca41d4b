#pragma once
// What the game mode asks of the windows of group C beyond making and messaging them by id through the
// window manager: the storage window's title. The windows install their object when they are built;
// until then the application's stand-in answers, and with nothing installed every call does nothing.
// Main thread only.
#include <string>

class IGroupCWindowsLink {
 public:
  virtual ~IGroupCWindowsLink() = default;
  // The title control of the open storage window (33) shows the text, cut with an ellipsis when it
  // is wider than the control.
  virtual void SetStorageTitle(const std::string& title);
};

// The link in use; SetGroupCWindowsLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IGroupCWindowsLink& GroupCWindowsLink();
void SetGroupCWindowsLink(IGroupCWindowsLink* link);
