#pragma once
// The windows of group C as the game mode asks for them (game/GroupCWindowsLink.h): the storage
// window's title from the server's storage name; the buying-store set-up window (174) writes its buy list
// into the chat when the server has opened the store, nothing while that window is closed.
#include <string>

#include "game/GroupCWindowsLink.h"

class CGroupCWindows : public IGroupCWindowsLink {
 public:
  void SetStorageTitle(const std::string& title) override;
  void PrintBuyList() override;
};
