#pragma once
// The windows of group C as the game mode asks for them (game/GroupCWindowsLink.h): the buying-store
// set-up window (174) writes its buy list into the chat when the server has opened the store; nothing
// while that window is closed. The storage window's title is not built here: it does nothing, and the
// application answers it where it stands in for that window.
#include "game/GroupCWindowsLink.h"

class CGroupCWindows : public IGroupCWindowsLink {
 public:
  void PrintBuyList() override;
};
